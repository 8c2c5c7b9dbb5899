#pragma once

#include "cloud/entities/UserInfo.h"
#include "cloud/models/OrganizationModel.h"
#include "common/enums/ApplicationEnums.h"
#include "login/LoginStates.h"

#include <QObject>
#include <QStateMachine>

#include <functional>

namespace login {

// Leads the user from the login page to the start page and back: reuses a stored session or
// signs in, loads the user record, asks a new user for localization once, lists organizations,
// starts the new-version check and announces the start page.
class LoginManager : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY userEmailChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY userInfoChanged)
    Q_PROPERTY(bool canLogin READ canLogin NOTIFY canLoginChanged)
    Q_PROPERTY(bool canLogout READ canLogout NOTIFY canLogoutChanged)
    Q_PROPERTY(cloud::models::OrganizationModel* organizationModel READ organizationModel CONSTANT)
    Q_PROPERTY(bool showWelcome READ showWelcome CONSTANT)
    Q_PROPERTY(bool showOrganizationSwitch READ showOrganizationSwitch CONSTANT)
    Q_PROPERTY(QString organizationName READ organizationName CONSTANT)
    Q_PROPERTY(QString userInitials READ userInitials CONSTANT)

public:
    LoginManager(const corv::config::Config* config, LocalizationService* localizationService,
                 BusyStateController* busyStateController, cloud::interfaces::CloudAPIProviderInterface* apiProvider,
                 cloud::services::AuthenticationService* authenticationService, QObject* parent = nullptr);
    ~LoginManager() override;

    QString userEmail() const;
    QString userId() const;
    bool canLogin() const;
    bool canLogout() const;
    cloud::models::OrganizationModel* organizationModel() const { return m_organizationModel; }
    bool showWelcome() const { return m_showWelcome; }
    bool showOrganizationSwitch() const { return m_showOrganizationSwitch; }
    QString organizationName() const;
    QString userInitials() const;

    void start();
    void forceLogout();
    virtual bool isLoggedIn() const;
    // True while the start page or the online check after a logout is the machine's state: a
    // project named on the command line can be opened now rather than at the next start page. A
    // start without an account host shows the start page with the machine not running: there the
    // start page, once shown, counts.
    bool isAtStartupPage() const;
    cloud::entities::UserInfo userInfo() const;

    Q_INVOKABLE void userEnteredCredentials(const QString& userEmail, const QString& password);
    Q_INVOKABLE void userSavedLocalization();
    Q_INVOKABLE void logout();
    Q_INVOKABLE void switchOrganization();

public slots:
    void clearAllLoginData();
    void handleSwitchToStartupPageRequest();

signals:
    void clearPassword();
    void logoffDone(bool success);
    void switchToStartupPage();
    void switchedToStartupPage();
    void switchToPage(application::ApplicationPage page);
    void userEmailChanged();
    void canLoginChanged();
    void canLogoutChanged();
    void userInfoChanged();

private:
    // Lets the tests give the command-line credentials without parsing a command line.
    friend struct LoginManagerTestAccess;

    void storeEmail(const QString& email);
    void leaveOrganizationList();

    cloud::models::OrganizationModel* m_organizationModel = nullptr;
    LocalizationService* m_localizationService;
    BusyStateController* m_busyStateController;
    cloud::interfaces::CloudAPIProviderInterface* m_apiProvider;
    cloud::services::AuthenticationService* m_authenticationService;
    const corv::config::Config* m_config;
    QStateMachine m_machine;
    bool m_showOrganizationSwitch = false;
    bool m_startPageShownWithoutMachine = false;
    bool m_showWelcome = true;
    std::function<std::pair<QString, QString>()> m_commandLineCredentials;

    entities::LoginPageState* m_loginPage = nullptr;
    entities::AuthenticateState* m_authenticate = nullptr;
    entities::StartupPageState* m_startupPage = nullptr;
    entities::TokenRefreshCheckState* m_tokenRefreshCheck = nullptr;
    entities::OnlineCheckState* m_startupOnlineCheck = nullptr;
    entities::UserInfoState* m_userInfo = nullptr;
    entities::LocalizationPageState* m_localizationPage = nullptr;
    entities::ListOrganizationsState* m_listOrganizations = nullptr;
    entities::OnlineCheckState* m_logoutOnlineCheck = nullptr;
    entities::CheckNewVersionState* m_checkNewVersion = nullptr;
};

} // namespace login
