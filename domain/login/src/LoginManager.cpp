#include "login/LoginManager.h"

#include "core/EnumNames.h"

#include "cloud/entities/Organization.h"
#include "cloud/services/AuthenticationService.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "localization/LocalizationService.h"
#include "login/CommandLineOptionsHelper.h"
#include "mixpanel/MixpanelService.h"
#include "utils/Log.h"

#include <QMetaEnum>
#include <QSignalTransition>

namespace login {

using namespace login::entities;

namespace {
const char* kLog = "LoginManager: ";
}

LoginManager::LoginManager(const corv::config::Config* config, LocalizationService* localizationService,
                           BusyStateController* busyStateController,
                           cloud::interfaces::CloudAPIProviderInterface* apiProvider,
                           cloud::services::AuthenticationService* authenticationService, QObject* parent)
    : QObject(parent), m_organizationModel(new cloud::models::OrganizationModel(this)),
      m_localizationService(localizationService), m_busyStateController(busyStateController),
      m_apiProvider(apiProvider), m_authenticationService(authenticationService), m_config(config)
{
    cloud::registerCloudMetaTypes();
    m_commandLineCredentials = [] {
        const auto* options = helpers::CommandLineOptionsHelper::instance();
        return std::make_pair(options->username(), options->password());
    };
    auto* machine = &m_machine;
    m_loginPage = new LoginPageState(localizationService, machine);
    m_authenticate = new AuthenticateState(busyStateController, authenticationService, machine);
    m_startupPage = new StartupPageState(machine);
    m_tokenRefreshCheck = new TokenRefreshCheckState(busyStateController, authenticationService, machine);
    m_startupOnlineCheck = new OnlineCheckState(busyStateController, apiProvider, machine);
    m_userInfo = new UserInfoState(apiProvider, busyStateController, machine);
    m_localizationPage = new LocalizationPageState(localizationService, machine);
    m_listOrganizations = new ListOrganizationsState(apiProvider, busyStateController, machine);
    m_logoutOnlineCheck = new OnlineCheckState(busyStateController, apiProvider, machine);
    m_checkNewVersion = new CheckNewVersionState(apiProvider, config, machine);

    for (StateBase* state : machine->findChildren<StateBase*>(Qt::FindDirectChildrenOnly))
        connect(state, &StateBase::switchToPage, this,
                [this](application::ApplicationPage page) {
                    CORV_LOG(5) << kLog << "Switching to page "
                                << application::applicationPageName(page).toStdString();
                    emit switchToPage(page);
                },
                Qt::QueuedConnection);

    // Hooks: run before the machine takes a transition on the same signal.
    connect(m_authenticate, &AuthenticateState::finishedAuthenticationFailed, this, &LoginManager::clearAllLoginData);
    connect(m_loginPage, &StateBase::switchToPage, this, [this](application::ApplicationPage page) {
        if (page == application::ApplicationPage::LOGIN)
            clearAllLoginData();
    });
    connect(m_loginPage, &LoginPageState::finishedAllLoginDataPresent, m_listOrganizations,
            &ListOrganizationsState::requestOrganizationCheck);
    connect(m_localizationPage, &LocalizationPageState::finishedLoggedOut, this, &LoginManager::clearAllLoginData);
    connect(m_listOrganizations, &ListOrganizationsState::finishedError, this, &LoginManager::clearAllLoginData);
    connect(m_tokenRefreshCheck, &TokenRefreshCheckState::refreshFailed, this, &LoginManager::clearAllLoginData);
    connect(m_authenticate, &AuthenticateState::finishedAuthenticationFailed, this, &LoginManager::clearPassword);
    connect(m_loginPage, &QAbstractState::entered, this, &LoginManager::clearPassword);
    connect(m_listOrganizations, &QAbstractState::entered, m_organizationModel, &cloud::models::OrganizationModel::clear);
    connect(this, &LoginManager::switchedToStartupPage, m_organizationModel, &cloud::models::OrganizationModel::clear);
    connect(m_listOrganizations, &ListOrganizationsState::organizationListReady, this,
            [this](const QList<cloud::entities::Organization>& organizations) {
                m_showOrganizationSwitch = organizations.size() > 1;
                m_organizationModel->setOrganizations(organizations);
            });
    connect(m_startupPage, &StartupPageState::switchToStartupPage, this,
            &LoginManager::handleSwitchToStartupPageRequest, Qt::QueuedConnection);
    for (QAbstractState* state : {static_cast<QAbstractState*>(m_loginPage)}) {
        connect(state, &QAbstractState::entered, this, &LoginManager::canLoginChanged, Qt::QueuedConnection);
        connect(state, &QAbstractState::exited, this, &LoginManager::canLoginChanged, Qt::QueuedConnection);
    }
    for (QAbstractState* state : {static_cast<QAbstractState*>(m_startupPage), static_cast<QAbstractState*>(m_localizationPage)}) {
        connect(state, &QAbstractState::entered, this, &LoginManager::canLogoutChanged, Qt::QueuedConnection);
        connect(state, &QAbstractState::exited, this, &LoginManager::canLogoutChanged, Qt::QueuedConnection);
    }
    connect(m_logoutOnlineCheck, &OnlineCheckState::finishedOnline, this, [this] {
        emit logoffDone(true);
        storeEmail(QString());
        clearAllLoginData();
    });
    connect(m_logoutOnlineCheck, &OnlineCheckState::finishedOffline, this, [this] {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::FAILED_LOGOFF_WHILE_OFFLINE);
        m_startupPage->suppressNextStartupSwitch();
        emit logoffDone(false);
    });
    connect(m_userInfo, &UserInfoState::finishedSuccess, this, &LoginManager::userInfoChanged);

    // Transitions.
    m_loginPage->addTransition(m_loginPage, &LoginPageState::finishedStartAuthentication, m_authenticate);
    m_authenticate->addTransition(m_authenticate, &AuthenticateState::finishedAuthenticationSucceeded, m_userInfo);
    m_userInfo->addTransition(m_userInfo, &UserInfoState::finishedSuccess, m_localizationPage);
    m_localizationPage->addTransition(m_localizationPage, &LocalizationPageState::finishedUserSavedLocalization,
                                      m_listOrganizations);
    QList<QAbstractTransition*> toNewVersion{
        m_listOrganizations->addTransition(m_listOrganizations, &ListOrganizationsState::finishedSuccess, m_checkNewVersion),
        m_listOrganizations->addTransition(m_listOrganizations, &ListOrganizationsState::finishedEumNotSupported,
                                           m_checkNewVersion),
        m_listOrganizations->addTransition(m_listOrganizations, &ListOrganizationsState::finishedNoOrganizations,
                                           m_checkNewVersion)};
    m_checkNewVersion->addTransition(m_checkNewVersion, &CheckNewVersionState::finishedStartedCheck, m_startupPage);
    m_listOrganizations->addTransition(m_listOrganizations, &ListOrganizationsState::finishedError, m_loginPage);
    m_authenticate->addTransition(m_authenticate, &AuthenticateState::finishedAuthenticationFailed, m_loginPage);
    m_userInfo->addTransition(m_userInfo, &UserInfoState::finishedError, m_loginPage);
    m_loginPage->addTransition(m_loginPage, &LoginPageState::finishedAllLoginDataPresent, m_tokenRefreshCheck);
    m_tokenRefreshCheck->addTransition(m_tokenRefreshCheck, &TokenRefreshCheckState::refreshSucceeded, m_startupOnlineCheck);
    m_tokenRefreshCheck->addTransition(m_tokenRefreshCheck, &TokenRefreshCheckState::refreshNetworkUnavailable,
                                       m_startupOnlineCheck);
    m_tokenRefreshCheck->addTransition(m_tokenRefreshCheck, &TokenRefreshCheckState::refreshFailed, m_loginPage);
    m_startupOnlineCheck->addTransition(m_startupOnlineCheck, &OnlineCheckState::finishedOffline, m_startupPage);
    m_startupOnlineCheck->addTransition(m_startupOnlineCheck, &OnlineCheckState::finishedOnline, m_listOrganizations);
    toNewVersion.append(m_listOrganizations->addTransition(m_listOrganizations,
                                                           &ListOrganizationsState::organizationCheckSuccess,
                                                           m_checkNewVersion));
    toNewVersion.append(m_listOrganizations->addTransition(m_listOrganizations,
                                                           &ListOrganizationsState::organizationCheckFail,
                                                           m_checkNewVersion));
    m_localizationPage->addTransition(m_localizationPage, &LocalizationPageState::finishedLocalizationPageSkipped,
                                      m_listOrganizations);
    m_startupPage->addTransition(m_startupPage, &StartupPageState::switchToOrganizations, m_listOrganizations);
    m_localizationPage->addTransition(m_localizationPage, &LocalizationPageState::finishedLoggedOut, m_loginPage);
    m_startupPage->addTransition(m_startupPage, &StartupPageState::finishedLoggedOut, m_logoutOnlineCheck);
    m_logoutOnlineCheck->addTransition(m_logoutOnlineCheck, &OnlineCheckState::finishedOnline, m_loginPage);
    m_logoutOnlineCheck->addTransition(m_logoutOnlineCheck, &OnlineCheckState::finishedOffline, m_startupPage);
    for (QAbstractTransition* transition : toNewVersion)
        connect(transition, &QAbstractTransition::triggered, this, &LoginManager::leaveOrganizationList);
    m_machine.setInitialState(m_loginPage);
}

LoginManager::~LoginManager()
{
    m_machine.stop();
}

void LoginManager::leaveOrganizationList()
{
    m_showWelcome = false;
    m_organizationModel->saveSelectedOrganization();
}

QString LoginManager::userEmail() const { return ApplicationSettings::instance()->userEmail(); }

QString LoginManager::userId() const { return cloud::entities::UserInfo::fromSettings().uuid(); }

bool LoginManager::canLogin() const { return m_loginPage->active(); }

bool LoginManager::canLogout() const { return m_startupPage->active() || m_localizationPage->active(); }

QString LoginManager::organizationName() const { return cloud::entities::Organization::fromSettings().companyName(); }

QString LoginManager::userInitials() const { return cloud::entities::UserInfo::fromSettings().initials(); }

bool LoginManager::isLoggedIn() const
{
    return m_startupPage->active() || m_logoutOnlineCheck->active();
}

bool LoginManager::isAtStartupPage() const
{
    if (!m_machine.isRunning())
        return m_startPageShownWithoutMachine;
    return m_startupPage->active() || m_logoutOnlineCheck->active();
}

cloud::entities::UserInfo LoginManager::userInfo() const { return cloud::entities::UserInfo::fromSettings(); }

void LoginManager::start()
{
    CORV_LOG(5) << kLog << "Starting...";
    m_machine.start();
    CORV_LOG(5) << kLog << "Started.";
    // The machine reports started from the event loop, after it has entered its initial state.
    connect(&m_machine, &QStateMachine::started, this,
            [this] {
                if (!m_commandLineCredentials)
                    return;
                const auto [user, password] = m_commandLineCredentials();
                if (!user.isEmpty() && !password.isEmpty())
                    userEnteredCredentials(user, password);
            },
            Qt::SingleShotConnection);
}

void LoginManager::storeEmail(const QString& email)
{
    auto* settings = ApplicationSettings::instance();
    if (settings->userEmail() == email)
        return;
    settings->setUserEmail(email);
    emit userEmailChanged();
}

void LoginManager::userEnteredCredentials(const QString& email, const QString& password)
{
    CORV_LOG(5) << kLog << "User entered credentials.";
    m_authenticate->setCredentials(email, password);
    if (m_loginPage->userEnteredCredentials(email, password))
        storeEmail(email);
    else
        m_authenticate->setCredentials({}, {});
}

void LoginManager::userSavedLocalization()
{
    CORV_LOG(5) << kLog << "User set localization settings.";
    m_localizationPage->userSavedLocalization();
}

void LoginManager::logout()
{
    CORV_LOG(5) << kLog << "User logged out.";
    MixpanelService::instance()->disableSending();
    if (m_startupPage->active())
        m_startupPage->logout();
    else if (m_localizationPage->active())
        m_localizationPage->logout();
}

void LoginManager::switchOrganization() { emit m_startupPage->switchToOrganizations(); }

void LoginManager::clearAllLoginData()
{
    CORV_LOG(5) << kLog << "Clearing all login data.";
    m_authenticationService->logOut();
    m_authenticate->setCredentials({}, {});
    m_organizationModel->clear();
}

void LoginManager::forceLogout()
{
    if (!m_startupPage->active() && !m_localizationPage->active()) {
        CORV_LOG(1) << kLog << "Can not continue to force logout.";
        return;
    }
    CORV_LOG(5) << kLog << "Force user logout.";
    NotificationData notification = NotificationService::composeNotification(
        notification::Type::ERROR, notification::Code::LOGOUT_CANNOT_READ_USERSETTINGS, 0);
    QPointer<LoginManager> self(this);
    notification.optionCallbacks[notification::Option::OK] = [self] {
        if (self)
            self->logout();
    };
    NotificationService::publish(notification);
}

void LoginManager::handleSwitchToStartupPageRequest()
{
    CORV_LOG(5) << kLog << "Switching to startup page...";
    emit switchToStartupPage();
    CORV_LOG(5) << kLog << "Done switching to startup page.";
    MixpanelService::instance()->enableSending();
    if (!m_machine.isRunning())
        m_startPageShownWithoutMachine = true;
    emit switchedToStartupPage();
}

} // namespace login
