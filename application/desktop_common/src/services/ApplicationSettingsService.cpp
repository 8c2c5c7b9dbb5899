#include "services/ApplicationSettingsService.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "dashboard/Dashboard.h"
#include "migration/Migrators.h"
#include "mixpanel/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <QDir>
#include <QStorageInfo>

namespace application::services {

namespace {

QUrl folderUrl(const QString& path) { return QUrl::fromLocalFile(path); }

} // namespace

namespace {

// One migrator of the storage pass: kept alive until it reports.
template <typename M>
ApplicationSettingsService::Migrator storageMigrator()
{
    return [](QObject* parent, std::function<void(bool)> done) {
        auto migrator = std::make_shared<M>();
        migrator->migrateIfNeeded(parent, [migrator, done = std::move(done)](bool ok) mutable { done(ok); }, QUuid());
    };
}

} // namespace

ApplicationSettingsService::ApplicationSettingsService()
    : m_migrators{{QStringLiteral("MultiPolygonGeometryMigrator"), storageMigrator<migration::services::MultiPolygonGeometryMigrator>()},
                  {QStringLiteral("VisualGeometryTypeMigrator"), storageMigrator<migration::services::VisualGeometryTypeMigrator>()},
                  {QStringLiteral("BoundaryMigrator"), storageMigrator<migration::services::BoundaryMigrator>()}}
{
    connect(this, &ApplicationSettingsService::storageFolderChanged, this, &ApplicationSettingsService::onStorageFolderChanged);
}

void ApplicationSettingsService::setBusyStateController(BusyStateController* controller) { m_busy = controller; }

void ApplicationSettingsService::setDashboard(Dashboard* dashboard)
{
    QPointer<Dashboard> guarded(dashboard);
    setProjectsUsableHandler([guarded](bool usable) {
        if (guarded)
            guarded->setCanInteractWithProjects(usable);
    });
}

// Every change of folder runs the storage migrators over the projects found there, one after
// the other whatever each one answers, under a "Migrating…" progress without a cancel button.
void ApplicationSettingsService::onStorageFolderChanged()
{
    if (m_migrators.empty())
        return;
    ++m_migrationPass;
    // Nothing opens or changes a project while the migrators rewrite them.
    m_migrationBusy = m_busy ? m_busy->createHandle() : nullptr;
    if (m_migrationBusy)
        m_migrationBusy->setBusyState(BusyStateController::BLOCKED);
    auto* progress = ProgressService::instance();
    progress->startProgress(2u);
    progress->setProgressMessage(tr("Migrating…"));
    runMigrationStep(0, true);
}

void ApplicationSettingsService::runMigrationStep(int step, bool allSucceeded)
{
    if (step >= int(m_migrators.size())) {
        m_migrationStep = -1;
        m_migrationBusy.reset();
        ProgressService::instance()->completeProgress();
        CORV_LOG(corv::log::Info) << "ApplicationSettingsService: " << "process finished with " << (allSucceeded ? 1 : 0);
        emit storageMigrationFinished(allSucceeded);
        return;
    }
    m_migrationStep = step;
    ProgressService::instance()->setProgress(float(step) / float(m_migrators.size()));
    QPointer<ApplicationSettingsService> self(this);
    const int pass = m_migrationPass;
    const QString name = m_migrators[step].first;
    m_migrators[step].second(this, [self, step, pass, name, allSucceeded](bool ok) {
        if (!self || pass != self->m_migrationPass)
            return;  // a newer change of folder runs its own pass
        if (!ok)
            CORV_LOG(corv::log::Error) << name.toStdString() << ": data storage folder "
                                       << ApplicationPaths::projectLocation().toStdString() << " migration failed!";
        // The next migrator starts from the event loop, never inside the one that reported.
        QMetaObject::invokeMethod(self, [self, step, allSucceeded, ok] {
            if (self)
                self->runMigrationStep(step + 1, allSucceeded && ok);
        }, Qt::QueuedConnection);
    });
}

QUrl ApplicationSettingsService::storageFolder() const { return folderUrl(ApplicationPaths::projectLocation()); }

QString ApplicationSettingsService::storageFolderPath() const
{
    return QDir::toNativeSeparators(QDir::cleanPath(ApplicationPaths::projectLocation()));
}

QUrl ApplicationSettingsService::lastFileImportPath() const
{
    return folderUrl(ApplicationSettings::instance()->latestImportFilesLocation());
}

void ApplicationSettingsService::setLastFileImportPath(const QUrl& folder)
{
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

bool ApplicationSettingsService::hasUsableSpace(const QString& path)
{
    // The volume of the nearest existing folder: a folder about to be made counts by its parent's.
    QString existing = QDir::cleanPath(path);
    while (!existing.isEmpty() && !QFileInfo(existing).exists() && !QDir(existing).isRoot())
        existing = QFileInfo(existing).absolutePath();
    const QStorageInfo volume(existing);
    return volume.isValid() && volume.bytesAvailable() > 0;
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
    if (path.isEmpty())
        return;
    if (!hasUsableSpace(path)) {
        NotificationData question = NotificationService::composeNotification(
            notification::Type::WARNING, notification::Code::FAILED_TO_DETECT_DISK_SPACE, 0);
        question.optionCallbacks[notification::OK] = [this, storageFolder] { applyStorageFolder(storageFolder); };
        NotificationService::publish(question);
        return;
    }
    if (QDir(path).isRoot()) {
        NotificationService::showNotificationWithArgument(notification::Type::ERROR,
                                                          notification::Code::CONFIRM_STORAGE_FOLDER_AT_ROOT, path);
        return;
    }
    applyStorageFolder(storageFolder);
}

bool ApplicationSettingsService::applyStorageFolder(const QUrl& storageFolder)
{
    const QString path = QDir::cleanPath(storageFolder.toLocalFile());
    bool usable = !path.isEmpty() && QDir().mkpath(path);
    if (usable) {
        ApplicationSettings::instance()->setProjectsLocation(path);
        usable = ApplicationPaths::createProjectFolders();
    }
    if (m_projectsUsable)
        m_projectsUsable(usable);
    if (!usable) {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
        return false;
    }
    LoggingService::resumeApplicationLogging(QStringLiteral("Projects location changed to %1").arg(path));
    emit storageFolderChanged();
    MixpanelEventsHelper::setEventFlag(application::mixpanel::MixpanelEventType::APP_SETTINGS_CLOSED,
                                       application::mixpanel::MixpanelProperty::PROJECT_LOCATION_CHANGED);
    return true;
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
