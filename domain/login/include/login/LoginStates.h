#pragma once

#include "cloud/GenericStatus.h"
#include "cloud/entities/Organization.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/entities/ZoVuvovToken.h"
#include "common/enums/ApplicationEnums.h"

#include <QList>
#include <QState>

#include <memory>

class BusyStateController;
class BusyStateHandle;
class LocalizationService;

namespace corv::config {
class Config;
}
namespace cloud::interfaces {
class CloudAPIProviderInterface;
}
namespace cloud::services {
class AuthenticationService;
}

namespace login::entities {

// A state of the login flow: does its work on entry, reports the outcome by its own signals and
// holds the busy indicator while it waits, when given a busy-state controller.
class StateBase : public QState {
    Q_OBJECT
public:
    explicit StateBase(BusyStateController* busyStateController, QState* parent);
    void releaseBusyState();

signals:
    void switchToPage(application::ApplicationPage page);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    BusyStateController* m_busyStateController = nullptr;
    std::shared_ptr<BusyStateHandle> m_busyHandle;
};

// The stored-session check; shows the login page when the session cannot be reused.
class LoginPageState : public StateBase {
    Q_OBJECT
public:
    LoginPageState(LocalizationService* localizationService, QState* parent);
    bool userEnteredCredentials(const QString& email, const QString& password);

signals:
    void finishedStartAuthentication();
    void finishedAllLoginDataPresent();

protected:
    void onEntry(QEvent* event) override;
};

class TokenRefreshCheckState : public StateBase {
    Q_OBJECT
public:
    TokenRefreshCheckState(BusyStateController* busy, cloud::services::AuthenticationService* authentication,
                           QState* parent);

signals:
    void refreshSucceeded();
    void refreshNetworkUnavailable();
    void refreshFailed();

protected:
    void onEntry(QEvent* event) override;

private:
    cloud::services::AuthenticationService* m_authentication;
};

class OnlineCheckState : public StateBase {
    Q_OBJECT
public:
    OnlineCheckState(BusyStateController* busy, cloud::interfaces::CloudAPIProviderInterface* api, QState* parent);

signals:
    void finishedOnline();
    void finishedOffline();

protected:
    void onEntry(QEvent* event) override;

private:
    cloud::interfaces::CloudAPIProviderInterface* m_api;
};

class AuthenticateState : public StateBase {
    Q_OBJECT
public:
    AuthenticateState(BusyStateController* busy, cloud::services::AuthenticationService* authentication, QState* parent);
    void setCredentials(const QString& email, const QString& password);

public slots:
    void handleAuthenticationResponse(cloud::AuthenticationStatus status, const cloud::entities::ZoVuvovToken& token);

signals:
    void finishedAuthenticationSucceeded();
    void finishedAuthenticationFailed();

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    cloud::services::AuthenticationService* m_authentication;
    QString m_email;
    QString m_password;
};

class UserInfoState : public StateBase {
    Q_OBJECT
public:
    UserInfoState(cloud::interfaces::CloudAPIProviderInterface* api, BusyStateController* busy, QState* parent);

signals:
    void finishedSuccess(const cloud::entities::UserInfo& userInfo);
    void finishedRetrieveUserInfo(const cloud::entities::UserInfo& userInfo);
    void finishedError();

protected:
    void onEntry(QEvent* event) override;

private:
    void handleUserInfo(cloud::GenericStatus status, const cloud::entities::UserInfo& userInfo);
    cloud::interfaces::CloudAPIProviderInterface* m_api;
};

class LocalizationPageState : public StateBase {
    Q_OBJECT
public:
    LocalizationPageState(LocalizationService* localizationService, QState* parent);
    void userSavedLocalization();
    void logout();

signals:
    void finishedUserSavedLocalization();
    void finishedLocalizationPageSkipped();
    void finishedLoggedOut();

protected:
    void onEntry(QEvent* event) override;

private:
    LocalizationService* m_localization;
};

class ListOrganizationsState : public StateBase {
    Q_OBJECT
public:
    ListOrganizationsState(cloud::interfaces::CloudAPIProviderInterface* api, BusyStateController* busy, QState* parent);
    void requestOrganizationCheck() { m_checkRequested = true; }

public slots:
    void handleOrganizationsListResponse(cloud::GenericStatus status,
                                         const QList<cloud::entities::Organization>& organizations);

signals:
    void finishedEumNotSupported();
    void finishedNoOrganizations();
    void organizationListReady(const QList<cloud::entities::Organization>& organizations);
    void finishedSuccess();
    void finishedError();
    void organizationCheckSuccess();
    void organizationCheckFail();

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    cloud::interfaces::CloudAPIProviderInterface* m_api;
    bool m_checkRequested = false;
};

class CheckNewVersionState : public StateBase {
    Q_OBJECT
public:
    CheckNewVersionState(cloud::interfaces::CloudAPIProviderInterface* api, const corv::config::Config* config,
                         QState* parent);

signals:
    void finishedStartedCheck();

protected:
    void onEntry(QEvent* event) override;

private:
    cloud::interfaces::CloudAPIProviderInterface* m_api;
    const corv::config::Config* m_config;
};

class StartupPageState : public StateBase {
    Q_OBJECT
public:
    explicit StartupPageState(QState* parent);
    void logout();
    void suppressNextStartupSwitch() { m_suppressed = true; }

signals:
    void switchToStartupPage();
    void finishedLoggedOut();
    void switchToOrganizations();

protected:
    void onEntry(QEvent* event) override;

private:
    bool m_suppressed = false;
};

} // namespace login::entities
