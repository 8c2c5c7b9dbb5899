#pragma once

#include "dashboard/DashboardBackend.h"
#include "dashboard/DashboardSidebarController.h"

#include "common/enums/ApplicationEnums.h"

#include "kwproject/models/ThirdPartyLicenseModel.h"

#include <QObject>
#include <QUrl>

class LocalizationService;
namespace login {
class LoginManager;
}

// The service behind the start screen: fills the project list from the local storage, carries
// out the project-group operations of the screen and keeps the camera parameters file setting.
// The back end exists only while the dashboard page is current.
class Dashboard : public QObject {
    Q_OBJECT
    Q_CLASSINFO("QML.Creatable", "false")
    Q_CLASSINFO("QML.UncreatableReason", "Only creatable in c++")
    Q_PROPERTY(DashboardSidebarController* dashboardSidebarController READ dashboardSidebarController CONSTANT)
    Q_PROPERTY(DashboardBackend* dashboardBackend READ dashboardBackend NOTIFY dashboardBackendChanged)
    Q_PROPERTY(ThirdPartyLicenseModel* thirdPartyLicenseModel READ thirdPartyLicenseModel NOTIFY thirdPartyLicenseModelChanged)
    Q_PROPERTY(QUrl cameraParametersFile READ cameraParametersFile WRITE setCameraParametersFile NOTIFY
                   cameraParametersFileChanged)
    Q_PROPERTY(bool canInteractWithProjects READ canInteractWithProjects NOTIFY canInteractWithProjectsChanged)
public:
    explicit Dashboard(LocalizationService* localizationService = nullptr, login::LoginManager* loginManager = nullptr,
                       QObject* parent = nullptr);

    DashboardSidebarController* dashboardSidebarController() const { return m_sidebar; }
    DashboardBackend* dashboardBackend() const { return m_backend; }
    // The open-source licence list, present while the settings page is shown.
    ThirdPartyLicenseModel* thirdPartyLicenseModel() const { return m_licenseModel; }
    QUrl cameraParametersFile() const;
    bool canInteractWithProjects() const { return m_canInteractWithProjects; }

    void fillProjectModel();
    void initializeBackend();
    void setCanInteractWithProjects(bool value);
    bool leaveSidebarSubPage();
    void removeProjectGroupConfirmed(application::ProjectGroupType groupType, const QString& value);

    Q_INVOKABLE void validAndSetCameraParametersFile(const QUrl& newFile);
    Q_INVOKABLE void setProjectGroup(const QString& projectId, application::ProjectGroupType groupType,
                                     const QString& value);
    Q_INVOKABLE void moveProjectGroup(application::ProjectGroupType groupType, int oldIndex, int newIndex);
    Q_INVOKABLE void appendProjectGroup(application::ProjectGroupType groupType, const QString& value);
    Q_INVOKABLE void deleteProjectGroup(application::ProjectGroupType groupType, const QString& value);
    Q_INVOKABLE bool renameProjectGroup(application::ProjectGroupType groupType, const QString& oldValue,
                                        const QString& newValue);

public slots:
    void setCameraParametersFile(const QUrl& cameraParametersFile);
    void initializeFromApplicationPage(application::ApplicationPage appPage);

signals:
    void dashboardBackendChanged();
    void thirdPartyLicenseModelChanged();
    void projectModelFilled(QStringList projectNames);
    void cameraParametersFileChanged();
    void canInteractWithProjectsChanged();

private slots:
    void updateModelsForDashboardSidebar();
    // Opens the usage event of a settings-page visit when the sidebar is shown on that page and
    // sends it when the sidebar is hidden from it.
    void updateSidebarMixpanelEvent();

private:
    LocalizationService* m_localizationService = nullptr;
    login::LoginManager* m_loginManager = nullptr;
    DashboardSidebarController* m_sidebar = nullptr;
    DashboardBackend* m_backend = nullptr;
    ThirdPartyLicenseModel* m_licenseModel = nullptr;
    bool m_canInteractWithProjects = true;
};
