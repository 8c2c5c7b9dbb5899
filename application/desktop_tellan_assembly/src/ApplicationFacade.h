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
class Project;
class OverlayController;
class MediaController;
class MapSettings;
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
    Q_PROPERTY(Project* currentProject READ currentProject NOTIFY currentProjectChanged)
    Q_PROPERTY(Dashboard* dashboard READ dashboard CONSTANT)
    Q_PROPERTY(NotificationWindowBackend* notificationWindowBackend READ notificationWindowBackend CONSTANT)
    Q_PROPERTY(StatusMessageWindowBackend* statusMessageWindowBackend READ statusMessageWindowBackend CONSTANT)
    Q_PROPERTY(ProgressBackend* progressBackend READ progressBackend CONSTANT)
    Q_PROPERTY(MediaController* mediaController READ mediaController CONSTANT)
    Q_PROPERTY(OverlayController* overlayController READ overlayController CONSTANT)
    Q_PROPERTY(login::LoginManager* loginController READ loginController CONSTANT)
    Q_PROPERTY(BusyStateController* busyStateController READ busyStateController CONSTANT)
    Q_PROPERTY(LocalizationService* localizationService READ localizationService CONSTANT)
    Q_PROPERTY(Product* product READ product NOTIFY productChanged)
    Q_PROPERTY(MeasurementSystemHelper* measurementSystemHelper READ measurementSystemHelper NOTIFY measurementSystemHelperChanged)
    Q_PROPERTY(application::services::ApplicationPageService* pages READ pages CONSTANT)
    Q_PROPERTY(application::services::ApplicationProjectsService* projects READ projects CONSTANT)
    Q_PROPERTY(application::services::ApplicationSettingsService* settings READ settings CONSTANT)
    // The cloud API provider and the authentication service, for the screens that call the cloud.
    Q_PROPERTY(cloud::interfaces::CloudAPIProviderInterface* apiProvider READ apiProvider CONSTANT)
    Q_PROPERTY(cloud::interfaces::AuthenticationProviderInterface* authProvider READ authProvider CONSTANT)
    Q_PROPERTY(MapSettings* mapSettings READ mapSettings CONSTANT)
    Q_PROPERTY(projectsIO::ProjectsIOBackend* projectsIOBackend READ projectsIOBackend CONSTANT)
    // Whether cloud hosts are configured (they are deployment settings, empty by default): the
    // cloud screens say so rather than offer what cannot be reached.
    Q_PROPERTY(bool cloudConfigured READ cloudConfigured CONSTANT)
    Q_MOC_INCLUDE("cloud/interfaces/CloudAPIProviderInterface.h")
    Q_MOC_INCLUDE("cloud/interfaces/AuthenticationProviderInterface.h")
    Q_MOC_INCLUDE("kwproject/entities/Project.h")
    Q_MOC_INCLUDE("kwproject/services/OverlayController.h")
    Q_MOC_INCLUDE("kwmap/MapSettings.h")

public:
    explicit ApplicationFacade(UIApplication* application);
    ~ApplicationFacade() override;

    void init();

    Project* currentProject() const;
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
    MapSettings* mapSettings() const;
    MeasurementSystemHelper* measurementSystemHelper() const;
    OverlayController* overlayController() const { return m_overlayController; }
    MediaController* mediaController() const { return m_mediaController; }
    cloud::interfaces::CloudAPIProviderInterface* apiProvider() const;
    cloud::interfaces::AuthenticationProviderInterface* authProvider() const;
    bool cloudConfigured() const;

    Q_INVOKABLE void exitCurrentMode();
    Q_INVOKABLE void askCloseApplication(bool askForConfirmation = true);
    // The log files support needs about the project, gathered into a folder the user chose.
    Q_INVOKABLE void exportLogs(const QString& projectId, const QString& projectName, const QUrl& destinationPath);

public slots:
    void switchToStartupPage();

signals:
    void currentProjectChanged();
    void measurementSystemHelperChanged();
    void productChanged();
    void storageOpened();
    void showSplashScreen();
    void isReadyAfterLogin();
    // The post-sign-in sequence stopped; the reason is one line. Without it a headless run, which
    // has no window to confirm the failure notice, would wait forever.
    void startupFailed(const QString& reason);

private:
    // The tests report a session start without opening a user's storage.
    friend struct ApplicationFacadeTestAccess;

    // The migrators the facade registers, in registration order.
    static std::vector<std::shared_ptr<common::interfaces::migration::MigratorImplInterface>> registeredMigrators();
    // The analytics of a session's start (run once the user's storage is open): the session, an
    // update since the last session, and the pending end of the session.
    void reportSessionStart();
    void onStorageMigrated(bool success);
    // The release notes of this version, once, in English, until the user turns them off.
    void showReleaseNotesIfNew();
    void onLogoffDone(bool success);

    UIApplication* m_application;
    Dashboard* m_dashboard = nullptr;
    NotificationWindowBackend* m_notificationWindowBackend = nullptr;
    StatusMessageWindowBackend* m_statusMessageWindowBackend = nullptr;
    ProgressBackend* m_progressBackend = nullptr;
    MediaController* m_mediaController = nullptr;
    login::LoginManager* m_loginManager = nullptr;
    BusyStateController* m_busyStateController = nullptr;
    OverlayController* m_overlayController = nullptr;
    projectsIO::ProjectsIOBackend* m_projectsIOBackend = nullptr;
    std::unique_ptr<services::ApplicationPageService> m_pages;
    std::unique_ptr<services::ApplicationProjectsService> m_projects;
    std::unique_ptr<services::ApplicationSettingsService> m_settings;
    std::unique_ptr<cloud::services::CloudAPIProvider> m_apiProvider;
    std::shared_ptr<cloud::services::AuthenticationService> m_authentication;
    std::unique_ptr<core::helpers::FootprintAreaService> m_footprints;
    login::services::SessionValidationService* m_sessionValidation = nullptr;
    // The queues of contributed magic tool runs and shared plant counting datasets, each on a
    // thread of its own.
    didar_adar::vadi_dura::VadiDuraManager* m_vadiDuraManager = nullptr;
    plant_counting::duzuz_uvo::DuzuzUvoManager* m_duzuzUvoManager = nullptr;
    std::shared_ptr<migration::services::MigrationService> m_migrationService;
};

} // namespace application
