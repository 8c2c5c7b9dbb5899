#include "targeted_operations/entities/TOPSImageFormatMigrator.h"

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "json_storage/DataStorageInterface.h"
#include "targeted_operations/services/ZoneGridFile.h"

#include <QFutureWatcher>
#include <QLoggingCategory>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace tops::entities {
namespace {
constexpr const char* kPrefix = "TOPSImageFormatMigrator: ";
} // namespace

void TOPSImageFormatMigrator::migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project)
{
    auto* watcher = new QFutureWatcher<bool>(parent);
    connect(watcher, &QFutureWatcher<bool>::finished, parent, [watcher, done = std::move(done)] {
        const bool success = watcher->result();
        qInfo().noquote() << kPrefix << "process finished with" << (success ? 1 : 0);
        watcher->deleteLater();
        if (done)
            done(success);
    });
    watcher->setFuture(QtConcurrent::run([project] { return project.isNull() ? migrateAllProjects() : migrateProject(project); }));
}

bool TOPSImageFormatMigrator::migrateAllProjects()
{
    const auto storage = StorageProvider::storage();
    if (!storage) {
        qCritical().noquote() << kPrefix << "db connection is not setup!";
        return false;
    }
    bool success = true;
    for (const auto& record : storage->projects())
        if (record)
            success = migrateProject(record->uuid()) && success; // a failed project does not stop the others
    return success;
}

bool TOPSImageFormatMigrator::migrateProject(const QUuid& projectId)
{
    const auto storage = StorageProvider::storage();
    if (!storage)
        return false;
    const auto project = storage->project(projectId);
    if (!project)
        return true;
    qInfo().noquote() << kPrefix << "going to run migration for project" << projectId.toString(QUuid::WithoutBraces);
    bool success = true;
    for (const QUuid& id : project->layers()) {
        const auto layer = storage->layer(id);
        if (!layer || layer->layerType() != static_cast<int>(application::LayerType::TARGETED_OPERATION))
            continue;
        const QString name = layer->targetedOperationsSettings().zonesGridFileName();
        if (!fileService::isSingleSafeComponent(name)) {
            qWarning().noquote() << kPrefix << "layer" << id.toString(QUuid::WithoutBraces)
                                 << "has no usable zone grid file name";
            continue;
        }
        const auto result = services::zonegridfile::migrateToGrayscale(ApplicationPaths::projectsDataPath() + name);
        if (result == services::zonegridfile::MigrationResult::Failed) {
            qCritical().noquote() << kPrefix << "could not rewrite the zone grid file" << name;
            success = false;
        }
    }
    return success;
}

} // namespace tops::entities
