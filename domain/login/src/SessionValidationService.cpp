/*
 * Refreshes the login session through the authentication provider, and answers from stored
 * settings whether the token is near its end and whether examples may be uploaded. One refresh
 * road tells the user about a failure and offers a logout, the other only hands the outcome to its
 * caller. Both report through a callback, so work that depends on the refresh belongs in that
 * callback and not after the call.
 */
#include "login/SessionValidationService.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "login/LoginManager.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace login::services {

namespace {

// Built when the program starts and kept for the run.
const QRegularExpression kReleaseVersion(QStringLiteral(R"(
        ^(?!0\.0\.0(?:\s|$))   # development builds carry 0.0.0
        \d+\.\d+\.\d+(?:\s|$)  # three numbers, then white space or the end
    )"),
                                         QRegularExpression::ExtendedPatternSyntaxOption);

// The staff mail domains are a deployment setting ("Deployment"/"StaffMailDomains", comma
// separated, empty by default: no development build may upload examples then).
QRegularExpression buildStaffAddress()
{
    QStringList domains;
    // Each domain is taken literally: staff.example becomes staff\.example, so its dot cannot
    // stand for another character. Blank entries, as in "a.example,,b.example", are dropped.
    for (const QString& domain : cloud::helpers::deploymentSetting(QStringLiteral("StaffMailDomains")).split(QLatin1Char(',')))
        if (!domain.trimmed().isEmpty())
            domains << QRegularExpression::escape(domain.trimmed());
    // An empty list must not reach the pattern below, where @(?:)$ would accept "ada@". The
    // pattern (?!) matches nothing, so no address counts as staff.
    if (domains.isEmpty())
        return QRegularExpression(QStringLiteral("(?!)"));
    return QRegularExpression(QStringLiteral(R"(
        ^[^@\s]+     # the local part
        @(?:%1)$     # one of the staff mail domains
    )").arg(domains.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::ExtendedPatternSyntaxOption);
}

// Built on first use, once the settings store it reads from is set up, and kept for the run.
const QRegularExpression& staffAddress()
{
    static const QRegularExpression expression = buildStaffAddress();
    return expression;
}

} // namespace

SessionValidationService::SessionValidationService(cloud::interfaces::AuthenticationProviderInterface* provider,
                                                   QObject* parent)
    : QObject(parent), m_provider(provider)
{
}

void SessionValidationService::ensureValidSession(QObject* context,
                                                  cloud::interfaces::AuthenticationProviderInterface* provider,
                                                  login::LoginManager* loginManager, std::function<void()> work)
{
    // The manager may be gone when the refresh answers or when OK is pressed. The guarded pointer
    // is null by then, which the OK callback checks at the moment it runs.
    QPointer<login::LoginManager> manager(loginManager);
    provider->refreshAccessToken(context, [work = std::move(work), manager](cloud::GenericStatus status, const QString&) {
        if (status == cloud::GenericStatus::SUCCESS) {
            work();
            return;
        }
        NotificationData notification = NotificationService::composeNotification(
            notification::Type::ERROR, notification::Code::SESSION_EXPIRED, 0);
        notification.optionCallbacks[notification::Option::CANCEL] = [] {};
        notification.optionCallbacks[notification::Option::OK] = [manager] {
            if (manager && manager->canLogout())
                manager->logout();
        };
        NotificationService::publish(notification);
    });
}

void SessionValidationService::trySilentRefresh(QObject* context, std::function<void(bool)> callback)
{
    // Without a provider the callback runs before this method returns, so callers must be ready
    // for an answer during the call.
    if (!m_provider) {
        callback(false);
        return;
    }
    m_provider->refreshAccessToken(context, [callback = std::move(callback)](cloud::GenericStatus status, const QString&) {
        callback(status == cloud::GenericStatus::SUCCESS);
    });
}

bool SessionValidationService::isTokenExpiringSoon()
{
    return isTokenExpiringSoon(QDateTime::currentSecsSinceEpoch());
}

bool SessionValidationService::isTokenExpiringSoon(qint64 nowSecsSinceEpoch)
{
    const qint64 expiry = cloud::common::CloudSettings::instance()->tokenExpiry();
    // An expiry of zero or less counts as expiring.
    if (expiry < 1)
        return true;
    // The margin is 86400 seconds, one day. With an expiry of 1000000, a clock at 913600 still
    // gives false, and 913601 gives true.
    return nowSecsSinceEpoch + 86400 > expiry;
}

// The order decides: staging servers rule uploads out even for a release build, a release version
// admits any user, and the staff address matters only for the builds left over.
bool SessionValidationService::isExampleUploadAllowed()
{
    if (ApplicationSettings::instance()->stagingServers())
        return false;
    if (kReleaseVersion.match(QCoreApplication::applicationVersion().trimmed()).hasMatch())
        return true;
    return staffAddress().match(cloud::entities::UserInfo::fromSettings().email().trimmed()).hasMatch();
}

} // namespace login::services
