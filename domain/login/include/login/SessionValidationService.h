#pragma once

#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace login {
class LoginManager;
}

namespace login::services {

// Makes sure the session is usable before cloud features run, refreshes silently for background
// uploads, and tells the uploaders when a usable session is there again.
class SessionValidationService : public QObject {
    Q_OBJECT
public:
    SessionValidationService(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* parent = nullptr);

    // Refreshes the token and runs the work, or tells the user the session has expired and offers
    // to log out.
    static void ensureValidSession(QObject* context, cloud::interfaces::AuthenticationProviderInterface* provider,
                                   login::LoginManager* loginManager, std::function<void()> work);
    void trySilentRefresh(QObject* context, std::function<void(bool)> callback);
    static bool isTokenExpiringSoon();
    static bool isExampleUploadAllowed();

signals:
    void sessionBecameValid();

private:
    // The test at the moment `nowSecsSinceEpoch` (seconds since the Unix epoch, UTC): the tests
    // check the day's edge at a moment of their own.
    friend struct SessionValidationTestAccess;
    static bool isTokenExpiringSoon(qint64 nowSecsSinceEpoch);

    QPointer<cloud::interfaces::AuthenticationProviderInterface> m_provider;
};

} // namespace login::services

namespace login {

// The uploaders' name for the token-expiry test: true when the stored access-token expiry is
// unknown or less than a day away.
inline bool isAccessTokenExpiringSoon()
{
    return services::SessionValidationService::isTokenExpiringSoon();
}

// Whether this build and user may share data with us: the example-upload rule of the session check.
inline bool isDataSharingAllowed() { return services::SessionValidationService::isExampleUploadAllowed(); }
} // namespace login
