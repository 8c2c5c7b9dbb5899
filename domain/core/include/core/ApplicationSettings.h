#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"

#include <QColor>
#include <QMetaEnum>
#include <QString>
#include <QVariant>

// The application's settings facade over the platform's native settings store (an INI file
// here). Every operation opens its own QSettings for the product's organisation and name (with
// "-" + suffix when a suffix is set) and closes it again: nothing is cached, any thread may call.
class ApplicationSettings {
public:
    enum class Group : int { INTERNAL, DEVELOPMENT, PROJECT_INFO, SETTINGS, LOGIN_INFO, USER_SETTINGS, NOTIFICATIONS };
    enum class Key : int {
        PROJECT_LOCATION,
        LAST_LOADING_PROJECT,
        LAST_FAILED_PROJECT_ID,
        COORDINATES_FORMAT,
        CAMERA_PARAMETERS_FILE,
        LAST_ANNOTATION_COLOR,
        LAST_ATTACHMENT_IMPORT_PATH,
        LAST_EXPORT_PATH,
        LATEST_IMPORT_FILES_LOCATION,
        LAST_APPLICATION_VERSION,
        NOTIFIED_FOR_PROJECTS_OWNERSHIP,
        APPLICATION_ID,
        SENDING_FOOTPRINT_AREA_NEEDED,
        CUSTOM_APP_LOCAL_DATA_FOLDER,
        LOG_LEVEL,
        LOG_TO_CONSOLE,
        STAGING_SERVERS,
        USER_EMAIL,
        USER_INFO,
        DISABLED_NOTIFICATIONS,
        H,
        N,
        S,
        T,
        FREE_DISK_SPACE_BYTES,
        PAGE,
        SYSTEM,
        PROJECT,
        PROJECT_STATE,
        PRODUCT,
        LOAD_ON_START,
    };

    ApplicationSettings() = default;
    virtual ~ApplicationSettings() = default;

    static ApplicationSettings* instance();

    void setSuffix(const QString& suffix) { nameSuffix = suffix; }
    // The name the command-line option handler knows it by.
    void setSettingsSuffix(const QString& suffix) { setSuffix(suffix); }

    // An empty group addresses the top-level key and ignores subKey.
    virtual void setValue(const QString& group, const QString& key, const QVariant& value,
                          const QString& subKey = {});
    virtual QVariant value(const QString& group, const QString& key, const QVariant& defaultValue = {},
                           const QString& subKey = {}) const;
    virtual void remove(const QString& name);
    virtual void removeGroup(const QString& name);

    static QString groupName(Group group);
    static QString keyName(Key key);

    application::CoordinatesFormat coordinatesFormat() const;
    void setCoordinatesFormat(application::CoordinatesFormat format);
    QString cameraParametersFile() const;
    void setCameraParametersFile(const QString& path);
    QColor lastAnnotationColor() const;
    void setLastAnnotationColor(const QColor& color);
    QString lastAttachmentImportPath() const;
    void setLastAttachmentImportPath(const QString& path);
    QString lastExportPath();
    void setLastExportPath(const QString& path);
    QString latestImportFilesLocation();
    void setLatestImportFilesLocation(const QString& path);
    QString lastApplicationVersion() const;
    void setLastApplicationVersion(const QString& version);
    bool isSendingFootprintAreaNeeded() const;
    void setSendingFootprintAreaNeeded(bool needed);
    QString customAppLocalDataFolder() const;
    int logLevel() const;
    bool logToConsole() const;
    bool stagingServers() const;
    QString projectsLocation();
    void setProjectsLocation(const QString& location);
    // The working-folder name of the running image processing; empty text clears it.
    void setLastLoadingProject(const QString& folderName);
    // The older "LastFailedProjectId" once (it is removed), otherwise "LastLoadingProject".
    QString takeLoadingProjectId();
    QString userEmail() const;
    void setUserEmail(const QString& email);

    // Installation identifier: 64 lower-case hexadecimal digits, made and stored on first use.
    QString applicationId();
    // The name the crash reporter's set-up knows it by.
    QString getOrCreateApplicationId() { return applicationId(); }
    QString storedApplicationId() const;
    void regenerateApplicationId();

    bool isDialogDisabled(application::OverlayControllerDialog dialog, const QString& version = {}) const;
    void disableDialog(application::OverlayControllerDialog dialog, const QString& version = {});
    bool isMessageDisabled(const QString& messageId, const QString& version = {}) const;
    void disableMessage(const QString& messageId, const QString& version = {});
    bool isNotificationDisabled(notification::Code code, const QString& version = {}) const;
    void disableNotification(notification::Code code, const QString& version = {});
    bool isInDisabledList(const QString& key) const;
    void addToDisabledList(const QString& key);

    bool isNotifiedForProjectsOwnership() const;
    void markNotifiedForProjectsOwnership();

    // The settings file holds the account's e-mail and the cloud login entries, and the umask
    // would leave them readable by every other account of the machine: file and folder become
    // the user's alone.
    void makeSettingsFilePrivate() const;

    void removeObsoleteKeys();
    // The name the start-up sequence knows it by.
    void removeObsoleteSettings() { removeObsoleteKeys(); }
    void removeLegacyLoginKeys();
    // The name the sign-in knows it by: the login keys of older versions stored at the top level.
    void removeRootTokenEntries() { removeLegacyLoginKeys(); }

    void enableCombinedRGBandMSP() { combinedRGBandMSPEnabled = true; }
    bool isCombinedRGBandMSPEnabled() const { return combinedRGBandMSPEnabled; }

private:
    template <typename E>
    static QString enumKey(E value)
    {
        const char* key = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
        return key ? QString::fromLatin1(key) : QString();
    }
    static QString generateApplicationId();
    QString userOwnershipEntry() const;
    QString text(Group group, Key key, const QString& defaultValue = {}) const;
    void setText(Group group, Key key, const QString& value);
    // The store's application name: the product name, with "-" + suffix when a suffix is set.
    QString applicationName() const;
    QString settingsFilePath() const;

    QString nameSuffix;

public:
    // Run-time switch of the plant-counting command-line option; never stored.
    bool plantCountingEnabled = false;

private:
    bool combinedRGBandMSPEnabled = false;
};

// The dashboard's own keys in "ProjectInfo"; a separate process-wide instance without suffix.
class DashboardSettings : public ApplicationSettings {
public:
    static DashboardSettings* instance();

    // Stored as the key name ("FARM"); a missing or unknown text reads as NONE.
    application::ProjectGroupType projectGroupFilter() const;
    void setProjectGroupFilter(application::ProjectGroupType kind);
    // Stored as the key name; a missing or unknown text reads as INVALID.
    application::ProjectSortOption projectSortOption() const;
    void setProjectSortOption(application::ProjectSortOption option);
    // Display order of the values of one group kind; NONE has none (empty, never written).
    QStringList groupOrder(application::ProjectGroupType kind) const;
    void setGroupOrder(application::ProjectGroupType kind, const QStringList& order);
};
