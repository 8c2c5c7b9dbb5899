/*
 * Serves settings to QML by reading and writing the application's shared settings and paths, with
 * no copy of its own, so a getter reflects the stored value at the time of the call. A change of
 * storage folder is the one long path: the checks come first, then the folder is created and
 * stored, the dashboard is refilled and a signal is emitted. The service listens to that signal
 * itself and answers it with a workflow that runs the storage migrators one after another. That
 * workflow is the only state a pass leaves behind, and the next pass replaces it.
 */
#include "services/ApplicationSettingsService.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/FileService.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "dashboard/Dashboard.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "migration/Migrators.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStorageInfo>

#include <typeinfo>

namespace application::services {

namespace {

QUrl folderUrl(const QString& path) { return QUrl::fromLocalFile(path); }

// The folder's volume information; a folder that does not exist yet has none.
bool hasUsableSpace(const QString& path)
{
    // Asks about the volume that holds the path, not the folder itself. A full volume fails just
    // like one that cannot be read.
    const QStorageInfo volume(path);
    return volume.isValid() && volume.bytesAvailable() > 0;
}

} // namespace

ApplicationSettingsService::ApplicationSettingsService(Dashboard* dashboard)
    : m_dashboard(dashboard),
      m_makeMigrators([] {
          // Builds new instances on each call, so a pass shares no migrator with an earlier one
          // whose answer may still be pending.
          return std::vector<Migrator>{std::make_shared<migration::services::MultiPolygonGeometryMigrator>(),
                                       std::make_shared<migration::services::VisualGeometryTypeMigrator>(),
                                       std::make_shared<migration::services::BoundaryMigrator>()};
      })
{
    connect(this, &ApplicationSettingsService::storageFolderChanged, this, &ApplicationSettingsService::onStorageFolderChanged);
}

// Defined here because the header only forward-declares Workflow, and destroying the unique_ptr to
// it needs the complete type.
ApplicationSettingsService::~ApplicationSettingsService() = default;

QUrl ApplicationSettingsService::storageFolder() const { return folderUrl(ApplicationPaths::projectLocation()); }

QUrl ApplicationSettingsService::lastFileImportPath() const
{
    return folderUrl(ApplicationSettings::instance()->latestImportFilesLocation());
}

void ApplicationSettingsService::setLastFileImportPath(const QUrl& folder)
{
    // An unchanged folder returns without a signal, so setting the same folder twice notifies QML
    // once and a two-way binding settles.
    if (!folder.isValid() || folder.isEmpty() || folder == lastFileImportPath())
        return;
    ApplicationSettings::instance()->setLatestImportFilesLocation(folder.toLocalFile());
    emit lastFileImportPathChanged();
}

QUrl ApplicationSettingsService::lastExportPath() const { return folderUrl(ApplicationSettings::instance()->lastExportPath()); }

void ApplicationSettingsService::setLastExportPath(const QUrl& folder)
{
    if (!folder.isValid() || folder.isEmpty() || folder == lastExportPath())
        return;
    ApplicationSettings::instance()->setLastExportPath(folder.toLocalFile());
    emit lastExportPathChanged();
}

bool ApplicationSettingsService::validStorageFolder() const { return hasUsableSpace(ApplicationPaths::projectLocation()); }

bool ApplicationSettingsService::plantCountingEnabled() const { return ApplicationSettings::instance()->plantCountingEnabled; }

bool ApplicationSettingsService::isCombinedRGBandMSPEnabled() const
{
    return ApplicationSettings::instance()->isCombinedRGBandMSPEnabled();
}

void ApplicationSettingsService::setStorageFolder(const QUrl& storageFolder)
{
    const QString path = storageFolder.toLocalFile();
    // A folder that has yet to be created also ends up here, since it has no volume information;
    // it is made only once the user agrees.
    if (!hasUsableSpace(path)) {
        NotificationData question = NotificationService::composeNotification(
            notification::Type::WARNING, notification::Code::FAILED_TO_DETECT_DISK_SPACE, 0);
        // The URL is captured by value because the answer can come after this call has returned
        // and its argument is gone.
        question.optionCallbacks[notification::OK] = [this, storageFolder] { applyStorageFolder(storageFolder); };
        NotificationService::publish(question);
        return;
    }
    // For example "/" or "C:/" is a root and is refused, while "C:/data" goes on.
    if (QDir(path).isRoot()) {
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::CONFIRM_STORAGE_FOLDER_AT_ROOT, path);
        return;
    }
    applyStorageFolder(storageFolder);
}

bool ApplicationSettingsService::applyStorageFolder(const QUrl& storageFolder)
{
    const QString path = storageFolder.toLocalFile();
    // Stays true only if the folder can be made and the project folders inside it as well; the
    // second step is not tried when the first fails.
    bool usable = fileService::makePath(path);
    if (usable) {
        ApplicationSettings::instance()->setProjectsLocation(path);
        usable = ApplicationPaths::createProjectFolders();
    }
    // Runs on failure too: projects are then locked in the dashboard until a later call succeeds
    // and unlocks them. The dashboard may be null.
    if (m_dashboard)
        m_dashboard->setCanInteractWithProjects(usable);
    if (!usable) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
        return false;
    }
    if (m_dashboard)
        m_dashboard->fillProjectModel();
    LoggingService::resumeApplicationLogging(QStringLiteral("Projects location changed to %1").arg(path));
    // Emitted after the new location is stored, because the getters behind the notified properties
    // and the migration read it from there.
    emit storageFolderChanged();
    MixpanelEventsHelper::setEventFlag(application::mixpanel::MixpanelEventType::APP_SETTINGS_CLOSED,
                                       application::mixpanel::MixpanelProperty::PROJECT_LOCATION_CHANGED);
    return true;
}

void ApplicationSettingsService::onStorageFolderChanged()
{
    WorkflowSettings settings;
    settings.progressMessage = tr("Migrating…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = false;
    settings.cancelButtonText = QString();
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    // The new workflow is built first, then the assignment destroys the one from the previous
    // pass, including any steps still waiting.
    m_workflow = std::make_unique<Workflow>(settings);
    Workflow* workflow = m_workflow.get();
    // Connected before start() so that an end reported during the start is not missed. The raw
    // pointer is enough, as the connection disappears together with the workflow that emits the
    // signal.
    connect(workflow, &Workflow::uiProcessFinished, this, [workflow] {
        const bool success = workflow->report().result() == application::Result::SUCCESS;
        CORV_LOG(corv::log::Info) << "ApplicationSettingsService: " << "process finished with " << (success ? 1 : 0);
    });
    const std::vector<Migrator> migrators = m_makeMigrators();
    WorkflowTaskSettings step;
    // An equal share for three steps: 3 × 0.333 = 0.999, close to the full weight of 1. Changing
    // the number of migrators calls for a new value here.
    step.weight = 0.333f;
    step.abortOnFailure = false;
    step.cancelable = true;
    std::shared_ptr<WorkflowTask> last;
    for (const Migrator& migrator : migrators) {
        // Copies the shared pointer, since the local list is gone once this method returns while
        // steps may still have to run.
        auto body = [this, migrator](WorkflowTask& task) { migrateIfNeeded(task, migrator); };
        // Only the first step is added to the workflow directly; each later one is chained to the
        // step before it, which keeps the migrators in list order and stops two from working on
        // the storage at once.
        last = last ? last->then(step, body) : workflow->addTask(step, body);
    }
    workflow->start();
}

void ApplicationSettingsService::migrateIfNeeded(WorkflowTask& task, Migrator migrator)
{
    // A later pass deletes this pass's workflow and its steps: a late answer then finishes nothing.
    QPointer<WorkflowTask> running(&task);
    // The step ends when the callback calls finish, not when this method returns. The callback
    // also holds the migrator, keeping it alive until it has answered.
    migrator->migrateIfNeeded(
        this,
        [migrator, running](bool ok) {
            // Logged before the check on the step, so a failure is recorded even if its pass has
            // since been replaced.
            if (!ok)
                CORV_LOG(corv::log::Error) << typeid(*migrator).name() << ": data storage folder "
                                           << ApplicationPaths::projectLocation().toStdString() << " migration failed!";
            if (running)
                running->finish(ok);
        },
        QUuid());
}

void ApplicationSettingsService::disableDialog(application::OverlayControllerDialog dialog, const QString& version)
{
    ApplicationSettings::instance()->disableDialog(dialog, version);
}

void ApplicationSettingsService::disableMessage(const QString& id, const QString& version)
{
    ApplicationSettings::instance()->disableMessage(id, version);
}

bool ApplicationSettingsService::messageDisabled(const QString& id, const QString& version) const
{
    return ApplicationSettings::instance()->isMessageDisabled(id, version);
}

} // namespace application::services
