#include "services/ApplicationSettingsService.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/LoggingService.h"
#include "core/NotificationService.h"

#include <QDir>
#include <QStorageInfo>

namespace application::services {

namespace {

QUrl folderUrl(const QString& path) { return QUrl::fromLocalFile(path); }

} // namespace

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
