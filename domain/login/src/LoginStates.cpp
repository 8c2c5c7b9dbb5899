#include "login/LoginStates.h"

#include "cloud/api/CommonAPI.h"
#include "cloud/api/OrganizationsAPI.h"
#include "cloud/common/CloudSettings.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"
#include "cloud/services/AuthenticationService.h"
#include "common/Product.h"
#include "core/ApplicationSettings.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "localization/Language.h"
#include "localization/LocalizationService.h"
#include "localization/LocalizationSettings.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <QTimer>

namespace login::entities {

using cloud::GenericStatus;
using notification::Code;

namespace {

void notifyError(Code code) { NotificationService::instance()->notify(notification::Type::ERROR, code); }

// The notification of a failed cloud answer of the signed-in flow; a cancelled answer shows none.
void notifyLoginFailure(GenericStatus status, Code generic)
{
    switch (status) {
    case GenericStatus::NETWORK_ERROR: notifyError(Code::LOGIN_FAILED_NETWORK_PROBLEM); break;
    case GenericStatus::SSL_ERROR: notifyError(Code::LOGIN_FAILED_SSL_PROBLEM); break;
    case GenericStatus::AUTHENTICATION_ERROR:
    case GenericStatus::AUTHORIZATION_ERROR:
    case GenericStatus::JSON_ERROR:
    case GenericStatus::OTHER_ERROR: notifyError(generic); break;
    default: break;
    }
}

} // namespace

StateBase::StateBase(BusyStateController* busyStateController, QState* parent)
    : QState(parent), m_busyStateController(busyStateController)
{
}

void StateBase::onEntry(QEvent* event)
{
    QState::onEntry(event);
    CORV_LOG(3) << metaObject()->className() << ": Entered";
    if (m_busyStateController) {
        m_busyHandle = m_busyStateController->createHandle();
        m_busyHandle->setBusyState(BusyStateController::BUSY);
    }
}

void StateBase::onExit(QEvent* event)
{
    QState::onExit(event);
    CORV_LOG(5) << metaObject()->className() << ": Exited";
    releaseBusyState();
}

void StateBase::releaseBusyState()
{
    if (!m_busyHandle)
        return;
    m_busyHandle->setBusyState(BusyStateController::IDLE);
    m_busyHandle.reset();
}

LoginPageState::LoginPageState(LocalizationService*, QState* parent) : StateBase(nullptr, parent) {}

void LoginPageState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    const auto token = cloud::entities::ZoVuvovToken::fromSettings();
    const auto user = cloud::entities::UserInfo::fromSettings();
    const auto organization = cloud::entities::Organization::fromSettings();
    const bool hasEmail = !ApplicationSettings::instance()->userEmail().isEmpty();
    const bool complete =
        token.isValid() && token.hasJwtHeader() && user.isValid() && hasEmail && organization.isValid();
    CORV_LOG(5) << "LoginPageState: entered";
    CORV_LOG(5) << "    token complete: " << token.isValid();
    CORV_LOG(5) << "    token is JWT: " << token.hasJwtHeader();
    CORV_LOG(5) << "    user info complete: " << user.isValid();
    CORV_LOG(5) << "    hasEmail: " << hasEmail;
    CORV_LOG(5) << "    organization complete: " << organization.isValid();
    CORV_LOG(5) << "    ok to proceed without login: " << complete;
    if (complete)
        emit finishedAllLoginDataPresent();
    else
        emit switchToPage(application::ApplicationPage::LOGIN);
}

bool LoginPageState::userEnteredCredentials(const QString& email, const QString& password)
{
    CORV_LOG(5) << "LoginPageState: User entered credentials";
    if (email.isEmpty() || password.isEmpty())
        return false;
    emit finishedStartAuthentication();
    return true;
}

TokenRefreshCheckState::TokenRefreshCheckState(BusyStateController* busy,
                                               cloud::services::AuthenticationService* authentication, QState* parent)
    : StateBase(busy, parent), m_authentication(authentication)
{
}

void TokenRefreshCheckState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    const auto token = cloud::entities::ZoVuvovToken::fromSettings();
    if (!token.isValid() || token.refreshToken().isEmpty()) {
        CORV_LOG(5) << "TokenRefreshCheckState: " << "Token incomplete or missing refresh token, forcing logout.";
        releaseBusyState();
        emit refreshFailed();
        return;
    }
    CORV_LOG(5) << "TokenRefreshCheckState: " << "Refreshing token...";
    connect(m_authentication, &cloud::services::AuthenticationService::tokenRefreshFinish, this,
            [this](GenericStatus status, const QString&) {
                if (!active())
                    return;
                CORV_LOG(5) << "TokenRefreshCheckState: " << "Token refresh finished, status = " << int(status);
                releaseBusyState();
                if (status == GenericStatus::SUCCESS) {
                    emit refreshSucceeded();
                } else if (status == GenericStatus::NETWORK_ERROR || status == GenericStatus::SSL_ERROR) {
                    CORV_LOG(5) << "TokenRefreshCheckState: " << "Token refresh unavailable, proceeding with cached session.";
                    emit refreshNetworkUnavailable();
                } else {
                    emit refreshFailed();
                }
            },
            Qt::SingleShotConnection);
    m_authentication->refreshToken();
}

OnlineCheckState::OnlineCheckState(BusyStateController* busy, cloud::interfaces::CloudAPIProviderInterface* api,
                                   QState* parent)
    : StateBase(busy, parent), m_api(api)
{
}

void OnlineCheckState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    m_api->isAlive(this, [this](bool online) {
        if (!active())
            return;
        CORV_LOG(5) << "OnlineCheckState: Online check finished, online = " << online;
        releaseBusyState();
        if (online)
            emit finishedOnline();
        else
            emit finishedOffline();
    });
}

AuthenticateState::AuthenticateState(BusyStateController* busy, cloud::services::AuthenticationService* authentication,
                                     QState* parent)
    : StateBase(busy, parent), m_authentication(authentication)
{
    connect(authentication, &cloud::services::AuthenticationService::authenticationFinished, this,
            &AuthenticateState::handleAuthenticationResponse);
}

void AuthenticateState::setCredentials(const QString& email, const QString& password)
{
    m_email = email;
    m_password = password;
}

void AuthenticateState::onEntry(QEvent* event)
{
    // Token keys of old releases at the top level of the settings.
    ApplicationSettings::instance()->removeRootTokenEntries();
    StateBase::onEntry(event);
    CORV_LOG(5) << "AuthenticateState: Authenticating...";
    m_authentication->logIn(m_email, m_password);
}

void AuthenticateState::onExit(QEvent* event)
{
    StateBase::onExit(event);
    setCredentials({}, {});
}

void AuthenticateState::handleAuthenticationResponse(cloud::AuthenticationStatus status,
                                                     const cloud::entities::ZoVuvovToken& token)
{
    if (!active())
        return;
    releaseBusyState();
    using cloud::AuthenticationStatus;
    switch (status) {
    case AuthenticationStatus::SUCCESS:
        CORV_LOG(5) << "AuthenticateState: Storing OAuth2 token in settings.";
        token.save();
        emit finishedAuthenticationSucceeded();
        return;
    case AuthenticationStatus::NO_CREDENTIALS_PROVIDED:
    case AuthenticationStatus::INVALID_JSON:
    case AuthenticationStatus::OTHER_ERROR: notifyError(Code::AUTHENTICATION_FAILED); break;
    case AuthenticationStatus::INVALID_CREDENTIALS: notifyError(Code::AUTHENTICATION_FAILED_INVALID_CREDENTIALS); break;
    case AuthenticationStatus::NETWORK_ERROR: notifyError(Code::AUTHENTICATION_FAILED_NETWORK_PROBLEM); break;
    case AuthenticationStatus::SSL_ERROR: notifyError(Code::AUTHENTICATION_FAILED_SSL_PROBLEM); break;
    default: break;
    }
    emit finishedAuthenticationFailed();
}

UserInfoState::UserInfoState(cloud::interfaces::CloudAPIProviderInterface* api, BusyStateController* busy,
                             QState* parent)
    : StateBase(busy, parent), m_api(api)
{
    connect(this, &UserInfoState::finishedRetrieveUserInfo, this, [this](const cloud::entities::UserInfo& user) {
        m_api->commonAPI()->retrieveUserId(user.uuid(), this, [this, user](GenericStatus status, int userId) {
            if (status == GenericStatus::SUCCESS) {
                CORV_LOG(3) << "UserInfoState: Retrieved valid user ID from user information.";
                cloud::entities::UserInfo::storeUserId(userId);
            } else {
                CORV_LOG(2) << "UserInfoState: Retrieved user ID from user information is falied. The language and "
                               "country settings will not be able to change.";
            }
            emit finishedSuccess(user);
        });
    });
}

void UserInfoState::onEntry(QEvent* event)
{
    auto* settings = cloud::common::CloudSettings::instance();
    settings->setUserInfo(QByteArray());
    settings->setUserId(QByteArray());
    StateBase::onEntry(event);
    CORV_LOG(5) << "UserInfoState: Retrieving user info...";
    m_api->commonAPI()->retrieveUserInfo(
        this, [this](GenericStatus status, const cloud::entities::UserInfo& user) { handleUserInfo(status, user); });
}

void UserInfoState::handleUserInfo(GenericStatus status, const cloud::entities::UserInfo& user)
{
    if (!active())
        return;
    releaseBusyState();
    if (status != GenericStatus::SUCCESS) {
        notifyLoginFailure(status, Code::LOGIN_FAILED_USER_INFO);
        emit finishedError();
        return;
    }
    if (!user.isValid()) {
        CORV_LOG(1) << "UserInfoState: Retrieved user information is incomplete.";
        notifyError(Code::LOGIN_FAILED_USER_INFO);
        emit finishedError();
        return;
    }
    if (!user.isConfirmed()) {
        CORV_LOG(1) << "UserInfoState: Retrieved user information is not confirmed.";
        NotificationData notification =
            NotificationService::composeNotification(notification::Type::ERROR, Code::LOGIN_FAILED_UNCONFIRMED_ACCOUNT, 0);
        QPointer<UserInfoState> self(this);
        const QString email = user.email();
        notification.optionCallbacks[notification::Option::YES] = [self, email] {
            if (!self)
                return;
            self->m_api->commonAPI()->resendConfirmationEmail(email, self, [](GenericStatus resent) {
                if (resent != GenericStatus::SUCCESS)
                    notifyError(Code::RESEND_CONFIRMATION_EMAIL_FAIL);
            });
            emit self->finishedError();
        };
        notification.optionCallbacks[notification::Option::NO] = [self] {
            if (self)
                emit self->finishedError();
        };
        NotificationService::publish(notification);
        return;
    }
    CORV_LOG(5) << "UserInfoState: Storing user info in settings.";
    user.saveToSettings();
    emit finishedRetrieveUserInfo(user);
}

LocalizationPageState::LocalizationPageState(LocalizationService* localizationService, QState* parent)
    : StateBase(nullptr, parent), m_localization(localizationService)
{
}

void LocalizationPageState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    if (!localization::isUserSignedIn() || localization::isUserLocalizationStored()) {
        if (m_localization)
            m_localization->applyStoredLocalization();
        emit finishedLocalizationPageSkipped();
        return;
    }
    if (m_localization) {
        const auto user = cloud::entities::UserInfo::fromSettings();
        if (!user.country().isEmpty())
            m_localization->setTerritoryCode(user.country(), LocalizationService::NO_SAVE);
        const auto language = localization::languageFromBcp47Name(user.preferredLanguage());
        if (language != localization::Language::NONE)
            m_localization->setLanguage(language, LocalizationService::NO_SAVE);
        const int system = int(localization::common::LocalizationSettings::systemMeasurementSystem());
        if (system != -1)
            m_localization->setMeasurementSystemIndex(system);
    }
    emit switchToPage(application::ApplicationPage::LOCALIZATION);
}

void LocalizationPageState::userSavedLocalization()
{
    CORV_LOG(5) << "LocalizationPageState: " << "User selected apply button.";
    if (m_localization) {
        m_localization->trackLocalizationSaved();
        m_localization->updateLocalizationFromModels();
    }
    emit finishedUserSavedLocalization();
}

void LocalizationPageState::logout()
{
    CORV_LOG(5) << "LocalizationPageState: " << "User selected log out button.";
    emit finishedLoggedOut();
}

ListOrganizationsState::ListOrganizationsState(cloud::interfaces::CloudAPIProviderInterface* api,
                                               BusyStateController* busy, QState* parent)
    : StateBase(busy, parent), m_api(api)
{
}

void ListOrganizationsState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    if (!m_checkRequested && !cloud::entities::UserInfo::fromSettings().isEumEnabled()) {
        CORV_LOG(5) << "ListOrganizationsState: " << "EUM is not supported";
        emit finishedEumNotSupported();
        return;
    }
    CORV_LOG(5) << "ListOrganizationsState: " << "Retrieving organizations...";
    m_api->organizationsAPI()->retrieveOrganizations(
        this, [this](GenericStatus status, const QList<cloud::entities::Organization>& organizations) {
            handleOrganizationsListResponse(status, organizations);
        });
}

void ListOrganizationsState::onExit(QEvent* event)
{
    StateBase::onExit(event);
    m_checkRequested = false;
}

void ListOrganizationsState::handleOrganizationsListResponse(GenericStatus status,
                                                             const QList<cloud::entities::Organization>& organizations)
{
    if (!active())
        return;
    releaseBusyState();
    if (status != GenericStatus::SUCCESS) {
        notifyLoginFailure(status, Code::LOGIN_FAILED_LIST_ORGANIZATIONS);
        emit finishedError();
        return;
    }
    CORV_LOG(5) << "ListOrganizationsState: " << "Listing organizations finished, found " << organizations.size()
                << " organizations.";
    if (organizations.isEmpty()) {
        emit finishedNoOrganizations();
        return;
    }
    emit organizationListReady(organizations);
    if (!m_checkRequested) {
        emit finishedSuccess();
        return;
    }
    const QUuid stored = cloud::entities::Organization::fromSettings().uuid();
    for (const auto& organization : organizations) {
        if (organization.uuid() == stored) {
            CORV_LOG(5) << "ListOrganizationsState: " << "Organization check was successfull.";
            emit organizationCheckSuccess();
            return;
        }
    }
    CORV_LOG(5) << "ListOrganizationsState: " << "Organization check failed.";
    emit organizationCheckFail();
}

CheckNewVersionState::CheckNewVersionState(cloud::interfaces::CloudAPIProviderInterface* api,
                                           const corv::config::Config* config, QState* parent)
    : StateBase(nullptr, parent), m_api(api), m_config(config)
{
}

void CheckNewVersionState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    CORV_LOG(5) << "CheckNewVersionState: " << "Retrieving Latest version info...";
    const corv::config::Config* config = m_config;
    m_api->commonAPI()->retrieveLatestVersionInfo(
        this, [config](GenericStatus status, const cloud::entities::LatestVersionInfo& info) {
            if (status != GenericStatus::SUCCESS) {
                CORV_LOG(1) << "CheckNewVersionState: " << "Error retrieving new version string.";
                return;
            }
            if (!info.isValid()) {
                CORV_LOG(1) << "CheckNewVersionState: " << "The response is not complete";
                return;
            }
            common::Version current = Product::applicationVersion();
            common::Version newest = common::Version::fromString(info.version());
            CORV_LOG(4) << "New version info: " << info.version().toStdString() << ", current app version "
                        << current.toString().toStdString();
            if (config && config->hasKey("testing", "currentVersionString"))
                current = common::Version::fromString(
                    QString::fromStdString(config->getString("testing", "currentVersionString", "")));
            if (config && config->hasKey("testing", "newVersionString"))
                newest = common::Version::fromString(
                    QString::fromStdString(config->getString("testing", "newVersionString", "")));
            if (current > common::Version() && newest > current) {
                CORV_LOG(5) << "CheckNewVersionState: " << "Detected newer version " << newest.toString().toStdString();
                if (Product* product = Product::instance())
                    product->setAvailableNewVersion(newest.toString());
            }
        });
    QTimer::singleShot(0, this, [this] { emit finishedStartedCheck(); });
}

StartupPageState::StartupPageState(QState* parent) : StateBase(nullptr, parent) {}

void StartupPageState::onEntry(QEvent* event)
{
    StateBase::onEntry(event);
    if (!m_suppressed)
        emit switchToStartupPage();
    m_suppressed = false;
}

void StartupPageState::logout()
{
    CORV_LOG(5) << "StartupPageState: User logged out.";
    emit finishedLoggedOut();
}

} // namespace login::entities
