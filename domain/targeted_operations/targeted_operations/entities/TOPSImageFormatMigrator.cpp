#include "targeted_operations/entities/TOPSImageFormatMigrator.h"

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "targeted_operations/services/ZoneGridFile.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QLoggingCategory>

namespace tops::entities {
namespace {
constexpr const char* kPrefix = "TOPSImageFormatMigrator: ";
} // namespace

TOPSImageFormatMigrator::TOPSImageFormatMigrator(QObject* parent) : QObject(parent) {}

TOPSImageFormatMigrator::~TOPSImageFormatMigrator() = default;

void TOPSImageFormatMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    WorkflowSettings settings;
    settings.progressMessage = QCoreApplication::translate("tops::entities::TOPSImageFormatMigrator", "Migrating…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = false;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The previous run's workflow goes (it waits for its task).
    m_workflow = std::make_unique<Workflow>(settings);
    Workflow* workflow = m_workflow.get();
    connect(workflow, &Workflow::uiProcessFinished, parent ? parent : this, [workflow, done = std::move(done)] {
        const bool success = workflow->report().result() == application::Result::SUCCESS;
        CORV_LOG(corv::log::Info) << kPrefix << "process finished with " << (success ? 1 : 0);
        if (done)
            done(success);
    });
    workflow->addTask({settings.weight, false, false}, [project](WorkflowTask&) {
        return project.isNull() ? migrateAllProjects() : migrateProject(project);
    });
    workflow->start();
}

bool TOPSImageFormatMigrator::migrateAllProjects()
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        CORV_LOG(corv::log::Critical) << kPrefix << "db connection is not setup!";
        return false;
    }
    for (const auto& record : storage->projects())
        if (record && !migrateProject(record->uuid()))
            return false;
    return true;
}

bool TOPSImageFormatMigrator::migrateProject(const QUuid& projectId)
{
    const auto storage = StorageProvider::storage();
    if (!storage)
        return false;
    const auto project = storage->project(projectId);
    if (!project)
        return true;
    CORV_LOG(corv::log::Info) << kPrefix << "going to run migration for project "
                              << projectId.toString(QUuid::WithoutBraces).toStdString();
    // A zone grid file that is missing (WARNING) or cannot be read or written again (ERROR) is
    // logged and left as it is (a damaged file is never written over, so it can still be
    // recovered). The other layers are migrated and the project counts as migrated. Without the
    // lines a layer whose zones no longer show would leave no trace of why.
    for (const QUuid& id : project->layers()) {
        const auto layer = storage->layer(id);
        if (!layer || layer->layerType() != static_cast<int>(application::LayerType::TARGETED_OPERATION))
            continue;
        const QString name = layer->targetedOperationsSettings().zonesGridFileName();
        // The file name comes from the stored layer: a name with a folder part, "..", or an absolute
        // path would make the migration read and overwrite a file outside the projects data folder,
        // so such a layer is left out and said so.
        const std::string layerId = id.toString(QUuid::WithoutBraces).toStdString();
        if (!fileService::isSingleSafeComponent(name)) {
            CORV_LOG(corv::log::Warning) << kPrefix << "layer " << layerId << " has no usable zone grid file name";
            continue;
        }
        using services::zonegridfile::MigrationResult;
        switch (services::zonegridfile::migrateToGrayscale(ApplicationPaths::projectsDataPath() + name)) {
        case MigrationResult::Missing:
            CORV_LOG(corv::log::Warning) << kPrefix << "the zone grid file " << name.toStdString() << " of layer "
                                         << layerId << " is missing";
            break;
        case MigrationResult::Failed:
            CORV_LOG(corv::log::Error) << kPrefix << "could not read or rewrite the zone grid file " << name.toStdString()
                                       << " of layer " << layerId << ": it is left as it is";
            break;
        case MigrationResult::Rewritten:
            break;
        }
    }
    return true;
}

} // namespace tops::entities
