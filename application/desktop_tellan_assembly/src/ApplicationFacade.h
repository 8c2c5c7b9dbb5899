#pragma once

#include "common/Product.h"
#include "common/enums/ApplicationEnums.h"
#include "common/interfaces/migration/MigratorImplInterface.h"
#include "core/BusyStateController.h"
#include "core/NotificationWindowBackend.h"
#include "core/ProgressBackend.h"
#include "core/StatusMessageService.h"
#include "dashboard/Dashboard.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "desktop_common/archives/ProjectsIOBackend.h"
#include "localization/LocalizationService.h"
#include "login/LoginManager.h"
#include "services/ApplicationPageService.h"
#include "services/ApplicationProjectsService.h"
#include "services/ApplicationSettingsService.h"

#include <QObject>
#include <QString>

#include <functional>

namespace plant_counting::duzuz_uvo {
class DuzuzUvoManager;
}
namespace didar_adar::vadi_dura {
class VadiDuraManager;
}
#include <memory>

class UIApplication;
class NotificationWindowBackend;
class StatusMessageWindowBackend;
class ProgressBackend;
class BusyStateController;
class LocalizationService;
class Product;
namespace login {
class LoginManager;
}
namespace login::services {
class SessionValidationService;
}
namespace cloud::services {
class AuthenticationService;
class CloudAPIProvider;
}
namespace cloud::interfaces {
class CloudAPIProviderInterface;
class AuthenticationProviderInterface;
}
namespace core::helpers {
class FootprintAreaService;
}
namespace migration::services {
class MigrationService;
}
namespace application::services {
class ApplicationPageService;
class ApplicationProjectsService;
}

namespace application {

// What QML reaches as "AppManager": the application-wide services, the post-sign-in sequence
// (the user's storage opened and migrated, the dashboard shown) and the current project.
class ApplicationFacade : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* currentProject READ currentProject NOTIFY currentProjectChanged)
    Q_PROPERTY(NotificationWindowBackend* notificationWindowBackend READ notificationWindowBackend CONSTANT)
    Q_PROPERTY(StatusMessageWindowBackend* statusMessageWindowBackend READ statusMessageWindowBackend CONSTANT)
    Q_PROPERTY(ProgressBackend* progressBackend READ progressBackend CONSTANT)
    Q_PROPERTY(login::LoginManager* loginController READ loginController CONSTANT)
    Q_PROPERTY(BusyStateController* busyStateController READ busyStateController CONSTANT)
    Q_PROPERTY(LocalizationService* localizationService READ localizationService CONSTANT)
    Q_PROPERTY(Product* product READ product NOTIFY productChanged)
    Q_PROPERTY(application::services::ApplicationPageService* pages READ pages CONSTANT)
    Q_PROPERTY(application::services::ApplicationProjectsService* projects READ projects CONSTANT)
    Q_PROPERTY(application::services::ApplicationSettingsService* settings READ settings CONSTANT)
    Q_PROPERTY(Dashboard* dashboard READ dashboard CONSTANT)
    Q_PROPERTY(projectsIO::ProjectsIOBackend* projectsIOBackend READ projectsIOBackend CONSTANT)
    Q_PROPERTY(QObject* mapSettings READ mapSettings CONSTANT)
    // The cloud API provider and the authentication service, for the screens that call the cloud.
    Q_PROPERTY(QObject* apiProvider READ apiProviderObject CONSTANT)
    Q_PROPERTY(QObject* authProvider READ authProviderObject CONSTANT)
    Q_PROPERTY(QObject* overlayController READ overlayController CONSTANT)
    Q_PROPERTY(QObject* mediaController READ mediaController CONSTANT)
    Q_PROPERTY(MeasurementSystemHelper* measurementSystemHelper READ measurementSystemHelper NOTIFY measurementSystemHelperChanged)
    // The account's usage report; none in this build (the report page says so).
    Q_PROPERTY(QObject* userStaticDataController READ userStaticDataController CONSTANT)
    Q_PROPERTY(bool cloudConfigured READ cloudConfigured CONSTANT)
    Q_PROPERTY(QString userStorageFolder READ userStorageFolder NOTIFY storageOpened)

public:
    // The user id under which the storage of local use (no account host) is kept.
    static constexpr const char* kLocalUserId = "local";

    explicit ApplicationFacade(UIApplication* application);
    ~ApplicationFacade() override;

    void init();

    QObject* currentProject() const;
    NotificationWindowBackend* notificationWindowBackend() const { return m_notificationWindowBackend; }
    StatusMessageWindowBackend* statusMessageWindowBackend() const { return m_statusMessageWindowBackend; }
    ProgressBackend* progressBackend() const { return m_progressBackend; }
    login::LoginManager* loginController() const { return m_loginManager; }
    BusyStateController* busyStateController() const { return m_busyStateController; }
    LocalizationService* localizationService() const;
    Product* product() const;
    services::ApplicationPageService* pages() const { return m_pages.get(); }
    services::ApplicationProjectsService* projects() const { return m_projects.get(); }
    services::ApplicationSettingsService* settings() const { return m_settings.get(); }
    Dashboard* dashboard() const { return m_dashboard; }
    projectsIO::ProjectsIOBackend* projectsIOBackend() const { return m_projectsIOBackend; }
    QObject* mapSettings() const;
    MeasurementSystemHelper* measurementSystemHelper() const;
    QObject* overlayController() const { return m_overlayController; }
    QObject* mediaController() const { return m_mediaController; }
    QObject* userStaticDataController() const { return nullptr; }
    const std::shared_ptr<migration::services::MigrationService>& migrationService() const { return m_migrationService; }
    cloud::interfaces::CloudAPIProviderInterface* apiProvider() const;
    cloud::interfaces::AuthenticationProviderInterface* authProvider() const;
    bool cloudConfigured() const;
    QObject* apiProviderObject() const;
    QObject* authProviderObject() const;
    QString userStorageFolder() const { return m_userStorageFolder; }

    // Runs the data migrations over the user's freshly opened storage and calls `done` with the
    // outcome on the GUI thread. The migration service plugs in here (see the .cpp).
    using MigrationRunner = std::function<void(const QString& storageFolder, std::function<void(bool)> done)>;
    void setStorageMigrationRunner(MigrationRunner runner) { m_migrationRunner = std::move(runner); }

    // The analytics of a session's start (run once the user's storage is open): the session, an
    // update since the last session, and the pending end of the session.
    void reportSessionStart();

    Q_INVOKABLE void exitCurrentMode();
    // The log files support needs about the project, gathered into a folder the user chose.
    Q_INVOKABLE void exportLogs(const QString& projectId, const QString& projectName, const QUrl& destinationPath);
    Q_INVOKABLE void askCloseApplication(bool askForConfirmation = true);

public slots:
    void switchToStartupPage();

signals:
    void currentProjectChanged();
    void measurementSystemHelperChanged();
    void productChanged();
    void storageOpened();
    void showSplashScreen();
    void isReadyAfterLogin();
    // The post-sign-in sequence stopped; the reason is one line (headless runs end with it).
    void startupFailed(const QString& reason);

private:
    // The migrators the facade registers, in registration order.
    static std::vector<std::shared_ptr<common::interfaces::migration::MigratorImplInterface>> registeredMigrators();
    void migrateUserStorage(const QString& storageFolder, std::function<void(bool)> done);
    void onStorageMigrated(bool success);
    // The release notes of this version, once, in English, until the user turns them off.
    void showReleaseNotesIfNew();
    void onLogoffDone(bool success);

    UIApplication* m_application;
    NotificationWindowBackend* m_notificationWindowBackend = nullptr;
    StatusMessageWindowBackend* m_statusMessageWindowBackend = nullptr;
    ProgressBackend* m_progressBackend = nullptr;
    login::LoginManager* m_loginManager = nullptr;
    BusyStateController* m_busyStateController = nullptr;
    std::unique_ptr<services::ApplicationPageService> m_pages;
    std::unique_ptr<services::ApplicationProjectsService> m_projects;
    std::unique_ptr<services::ApplicationSettingsService> m_settings;
    std::shared_ptr<cloud::services::AuthenticationService> m_authentication;
    std::unique_ptr<cloud::services::CloudAPIProvider> m_apiProvider;
    login::services::SessionValidationService* m_sessionValidation = nullptr;
    // The queues of contributed magic tool runs and shared plant counting datasets, each on a
    // thread of its own.
    didar_adar::vadi_dura::VadiDuraManager* m_vadiDuraManager = nullptr;
    plant_counting::duzuz_uvo::DuzuzUvoManager* m_duzuzUvoManager = nullptr;
    std::shared_ptr<migration::services::MigrationService> m_migrationService;
    Dashboard* m_dashboard = nullptr;
    projectsIO::ProjectsIOBackend* m_projectsIOBackend = nullptr;
    MigrationRunner m_migrationRunner;
    QString m_userStorageFolder;
    std::unique_ptr<core::helpers::FootprintAreaService> m_footprints;
    QObject* m_overlayController = nullptr;
    QObject* m_mediaController = nullptr;
};

} // namespace application
