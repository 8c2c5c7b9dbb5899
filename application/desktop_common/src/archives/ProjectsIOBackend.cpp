#include "desktop_common/archives/ProjectsIOBackend.h"

#include "ProjectsIOResults.h"

#include "core/BusyStateController.h"
#include "core/FileService.h"
#include "export/utils/ExportWorkflowHelpers.h"
#include "core/NotificationService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/OverlayController.h"
#include "kwproject/services/project/ProjectService.h"
#include "migration/MigrationService.h"
#include "qtgenerics/services/BackgroundService.h"

#include "export/project/ProjectExporter.h"

#include "common/Product.h"
#include "common/storage/StorageObject.h"

#include "mixpanel/helpers/MixpanelEventsHelper.h"

#include "utils/Log.h"

#include <QCoreApplication>
#include <QDir>

namespace projectsIO {

using application::Result;

namespace {

// The listing, the packing and the clean-up share the bar: 1 %, 95 % by bytes, 4 %.
constexpr float kListingWeight = 0.01f;
constexpr float kPackingWeight = 0.95f;
constexpr float kCleanUpWeight = 0.04f;

// The listing task's result: what each selected project packs, in the order of the selection.
struct CollectedProjectFiles {
    qint64 totalSize = 0;
    QList<::ProjectFileList> lists;
    QList<QUuid> projectIds; // the id of each list's project
};

// A job on the background service's own pool, not awaited.
template <typename Job>
void runInBackground(Job job)
{
    qtgenerics::services::BackgroundService::instance()->runInThread(static_cast<QObject*>(nullptr), std::move(job));
}

} // namespace

ProjectsIOBackend::ProjectsIOBackend(std::shared_ptr<migration::services::MigrationService> migrationService,
                                     OverlayController* overlayController, BusyStateController* busyStateController,
                                     QObject* parent)
    : QObject(parent), m_migrationService(std::move(migrationService)), m_overlayController(overlayController),
      m_busyStateController(busyStateController)
{
}

ProjectsIOBackend::~ProjectsIOBackend()
{
    // Cancels a running operation and waits for its tasks.
    delete m_workflow;
    m_workflow = nullptr;
    busyState.reset();
    m_migrationService.reset();
}

Workflow* ProjectsIOBackend::newWorkflow(const QString& progressMessage, int cancelNotificationCode,
                                         const QString& cancelButtonText)
{
    // Replacing a running workflow would cancel it without its completion: its folder, its
    // projects and its busy state would be left behind.
    if (m_workflow && m_workflow->isRunning()) {
        CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: an operation is running already";
        return nullptr;
    }
    m_timer.start();
    WorkflowSettings settings;
    settings.progressMessage = progressMessage;
    settings.cancelNotificationCode = cancelNotificationCode;
    settings.cancelable = true;
    settings.cancelButtonText = cancelButtonText;
    settings.busyState = BusyStateController::BLOCKED;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The previous one may be the sender of the completion that starts this operation.
    if (m_workflow)
        m_workflow->deleteLater();
    m_workflow = new Workflow(settings);
    if (m_busyStateController) {
        busyState = m_busyStateController->createHandle();
        busyState->setBusyState(BusyStateController::BLOCKED);
    }
    return m_workflow;
}

void ProjectsIOBackend::showErrorList(const QStringList& list, const QString& title, const QString& subtitle) const
{
    if (!m_overlayController)
        return;
    m_overlayController->showDialog(application::OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST,
                                    {{QStringLiteral("projectsList"), list},
                                     {QStringLiteral("title"), title},
                                     {QStringLiteral("subtitle"), subtitle}});
}

void ProjectsIOBackend::showListingErrors(const QStringList& files)
{
    showErrorList(files, tr("Import errors"), tr("The following project files encountered errors during import") + ":");
}

void ProjectsIOBackend::exportProjects(const QUrl& destination, const QVariantList& projects, bool excludeData)
{
    Workflow* workflow =
        newWorkflow(QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…"),
                    int(notification::Code::CONFIRM_CANCEL_EXPORT), tr("Stop exporting"));
    if (!workflow) {
        emit exportFinished();
        return;
    }
    connect(workflow, &Workflow::uiProcessFinished, this,
            [this, projects, destination] { onExportFinished(projects, destination); });

    // A folder of its own, even for two exports within one second: the clean-up and a cancel
    // then delete only what this export wrote.
    const QString root = destination.isLocalFile() ? destination.toLocalFile() : destination.toString();
    exportFolder = newFolderPath(QDir::cleanPath(root) + QLatin1Char('/') +
                                   exportFolderName(Product::instance()->name(), QDateTime::currentDateTime())) +
                     QLatin1Char('/');
    fileService::makePath(exportFolder);

    const auto listing =
        workflow->addTask({kListingWeight, false, true}, [this, projects, excludeData](WorkflowTask& task) {
            return collectProjectFiles(task, projects, excludeData);
        });
    const QString folder = exportFolder;
    listing->then({0.0f, false, true}, [workflow, folder, excludeData](WorkflowTask& task) {
        const CollectedProjectFiles* collected =
            task.previousTask() ? task.previousTask()->resultPointer<CollectedProjectFiles>() : nullptr;
        if (!collected)
            return true;
        // Names are decided here, in the order of the selection, before the packings run side by side.
        QSet<QString> usedNames;
        ArchiveOwners owners;
        const auto count = float(collected->lists.size());
        for (qsizetype i = 0; i < collected->lists.size(); ++i) {
            // The files take the project's name made a safe file name, unique within the export.
            ::ProjectFileList list = collected->lists[i];
            list.projectName = uniqueFileBase(usedNames, list.projectName);
            // With nothing to pack anywhere each project gets an equal share.
            const float weight = collected->totalSize > 0
                                     ? float(double(list.totalSize) * kPackingWeight / double(collected->totalSize))
                                     : kPackingWeight / count;
            owners.insert(QDir::cleanPath(folder) + QLatin1Char('/') + list.projectName + QLatin1Char('.') +
                              Product::instance()->projectsIOFileSuffix(),
                          collected->projectIds[i]);
            workflow->addTask({weight, false, true}, [list, folder, excludeData](WorkflowTask& packing) {
                const ArchiveStatus pack = projectExporter::exportProjectArchive(list, folder, packing, excludeData);
                packing.setResult(pack);
                return pack.second == Result::SUCCESS;
            });
        }
        task.setResult(owners);
        return true;
    });
    workflow->addTask(std::make_shared<WorkflowTask>(WorkflowTaskOptions{kCleanUpWeight, false, true},
                                                     WorkflowTask::makeBody([this](WorkflowTask& task) {
                                                         return removeNonArchiveFiles(task);
                                                     }),
                                                     0, workflow->progressWeight()),
                      true);
    workflow->start();
}

bool ProjectsIOBackend::collectProjectFiles(WorkflowTask& task, const QVariantList& projects, bool excludeData)
{
    CollectedProjectFiles collected;
    for (const QVariant& entry : projects) {
        const QUuid id = entry.toHash().value(QStringLiteral("projectId")).toUuid();
        // Every kind, each file counted once; files gone from disk stay listed so that the records
        // of their layers stay in the document (the packing leaves such files out).
        ::ProjectFileList list =
            ProjectService::listProjectFiles(data::storage::uuidToString(id), true, excludeData, 1 | 8, 0);
        if (list.failed) {
            CORV_LOG(corv::log::Warning) << "ProjectsIOBackend: failed to list files for "
                                         << data::storage::uuidToStdString(id);
            return false;
        }
        collected.totalSize += list.totalSize;
        collected.lists << std::move(list);
        collected.projectIds << id;
    }
    task.setResult(std::move(collected));
    return true;
}

bool ProjectsIOBackend::removeNonArchiveFiles(WorkflowTask&)
{
    projectsIO::removeNonArchiveFiles(exportFolder);
    return true;
}

void ProjectsIOBackend::onExportFinished(const QVariantList& projects, const QUrl&)
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    const WorkflowReport report = m_workflow->report();
    const Result result = report.result();
    m_lastResult = result;
    const MixpanelEventType event = MixpanelEventType::PROJECTS_EXPORT;
    MixpanelEventsHelper::updateEventProperties(
        event, {{MixpanelProperty::PROJECTS_OPERATION_RESULT, resultKey(result)},
                {MixpanelProperty::PROJECTS_OPERATION_DURATION, double(m_timer.elapsed()) / 1000.0}});
    const QString folder = exportFolder;

    switch (result) {
    case Result::SUCCESS:
        MixpanelEventsHelper::setEventProperty(event, MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, int(projects.size()));
        exportWorkflow::showExportedFiles(folder);
        break;
    case Result::FAILED:
        if (report.messages.empty()) {
            NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
        } else {
            for (const QString& message : report.messages)
                NotificationService::showNotificationWithArgument(
                    notification::Type::ERROR, notification::Code::EXPORT_FAILED_WITH_MESSAGE, message);
        }
        break;
    case Result::CANCELLED:
        CORV_LOG(corv::log::Info) << "ProjectsIOBackend: exportProjects cancelled. cleaning up folder "
                                  << folder.toStdString();
        runInBackground([folder] { fileService::deleteDirectory(folder); });
        break;
    case Result::INCOMPLETE: {
        QStringList failedArchives;
        int packed = 0;
        for (const ArchiveStatus& archive : report.results<ArchiveStatus>()) {
            ++packed;
            if (archive.second != Result::SUCCESS)
                failedArchives << archive.first;
        }
        const int processed = packed - int(failedArchives.size());
        MixpanelEventsHelper::setEventProperty(event, MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, processed);
        runInBackground([folder, failedArchives, processed] {
            if (processed == 0) {
                fileService::deleteDirectory(folder);
                return;
            }
            for (const QString& archive : failedArchives)
                fileService::deleteFile(archive);
        });
        // Archive names are made safe and unique per export: a failed archive names its project
        // through the owner recorded when the names were decided.
        ArchiveOwners owners;
        for (const ArchiveOwners& recorded : report.results<ArchiveOwners>())
            owners.insert(recorded);
        QSet<QUuid> failedIds;
        for (const QString& archive : std::as_const(failedArchives))
            failedIds.insert(owners.value(archive));
        QStringList names;
        for (const QVariant& entry : projects) {
            const QVariantHash project = entry.toHash();
            if (failedIds.contains(project.value(QStringLiteral("projectId")).toUuid()))
                names << project.value(QStringLiteral("projectName")).toString();
        }
        showErrorList(names, tr("Export errors"), tr("The following projects encountered errors during export") + ":");
        break;
    }
    }
    MixpanelEventsHelper::finishEvent(event);
    busyState.reset();
    emit exportFinished();
}

} // namespace projectsIO
