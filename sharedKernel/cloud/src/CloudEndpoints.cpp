#include "cloud/helpers/CloudEndpoints.h"

#include "common/Product.h"
#include "common/helpers/SettingsBase.h"
#include "utils/Log.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QUrl>

#include <cstring>

namespace cloud::helpers {

namespace {

QString stagedHost(const QString& key)
{
    const bool staging = ::common::helpers::CommonSettings::instance()->stagingServers();
    return hostSetting(staging ? key + QStringLiteral("Staging") : key);
}

QString cloudHost() { return stagedHost(QStringLiteral("AccountHost")); }

} // namespace

QString deploymentSetting(const QString& key)
{
    return ::common::helpers::CommonSettings::instance()->value(QStringLiteral("Deployment"), key, QString()).toString();
}

namespace {

enum class HostProblem { NONE, EMPTY, NOT_HTTPS };

// The origin of the setting without trailing slashes, empty with the reason when unusable.
QString checkedHost(const QString& key, HostProblem& problem)
{
    QString value = deploymentSetting(key);
    while (value.endsWith(QLatin1Char('/')))
        value.chop(1);
    problem = HostProblem::NONE;
    if (value.isEmpty()) {
        problem = HostProblem::EMPTY;
        return {};
    }
    const QUrl url(value);
    const bool loopback = QHostAddress(url.host()).isLoopback() || url.host() == QLatin1String("localhost");
    if (url.scheme() == QLatin1String("https") || (url.scheme() == QLatin1String("http") && loopback))
        return value;
    problem = HostProblem::NOT_HTTPS;
    return {};
}

} // namespace

QString hostSetting(const QString& key)
{
    HostProblem problem = HostProblem::NONE;
    const QString value = checkedHost(key, problem);
    if (problem == HostProblem::EMPTY)
        CORV_LOG(2) << "CloudEndpoints: " << "no host configured: setting Deployment/" << key.toStdString() << " is empty.";
    else if (problem == HostProblem::NOT_HTTPS)
        CORV_LOG(1) << "CloudEndpoints: " << "setting Deployment/" << key.toStdString()
                    << " is not an https address; ignored.";
    return value;
}

bool hostConfigured(const QString& key)
{
    HostProblem problem = HostProblem::NONE;
    return !checkedHost(key, problem).isEmpty();
}

bool cloudHostConfigured()
{
    const bool staging = ::common::helpers::CommonSettings::instance()->stagingServers();
    return hostConfigured(staging ? QStringLiteral("AccountHostStaging") : QStringLiteral("AccountHost"));
}

QString cloudBaseUrl() { return cloudHost(); }
QString oauthTokenUrl() { return cloudHost() + QStringLiteral("/oauth2/token/"); }
QString currentUserV4Url() { return cloudHost() + QStringLiteral("/rest/accounts/v4/users/current/"); }
QString currentUserV3Url() { return cloudHost() + QStringLiteral("/accounts/api/v3/users/current/"); }
QString resendVerificationEmailUrl() { return cloudHost() + QStringLiteral("/accounts/api/v3/resend-verification-email/"); }
QString latestProductReleaseUrl()
{
    const Product* product = Product::instance();
    return cloudHost() + QStringLiteral("/rest/releases/v4/product_release/%1/latest/")
                             .arg(product ? product->cloudProductKey() : QString());
}
bool analyticsHostConfigured()
{
    const bool ownHost = !deploymentSetting(QStringLiteral("AnalyticsProxyHost")).isEmpty();
    return ownHost ? hostConfigured(QStringLiteral("AnalyticsProxyHost")) : cloudHostConfigured();
}

QString analyticsBulkUrl()
{
    // The logging proxy sits on the cloud's web host unless a host of its own is configured.
    const bool ownHost = !deploymentSetting(QStringLiteral("AnalyticsProxyHost")).isEmpty();
    return (ownHost ? hostSetting(QStringLiteral("AnalyticsProxyHost")) : cloudHost()) +
           QStringLiteral("/events_proxy/api/v3/mp-bulk/");
}
QString organizationsUrl() { return cloudHost() + QStringLiteral("/accounts/api/v3/organizations/"); }
QString organizationPermissionsUrl(const QString& organizationId)
{
    return cloudHost() + QStringLiteral("/accounts/api/v3/organizations/") +
           QStringLiteral("%1/permissions/").arg(organizationId);
}
QString projectsUrl() { return cloudHost() + QStringLiteral("/project/api/v3") + QStringLiteral("/projects/"); }
QString projectUrl(const QString& projectId) { return projectsUrl() + projectId; }
QString s3CredentialsUrl(const QString& projectId) { return projectsUrl() + projectId + QStringLiteral("/s3_credentials/"); }
QString outputsBulkRegisterUrl(const QString& projectId)
{
    return projectsUrl() + projectId + QStringLiteral("/outputs/bulk_register/");
}
QString webGisAnnotationsUrl() { return stagedHost(QStringLiteral("WebGisHost")) + QStringLiteral("/v1/annotations/"); }
QString satelliteQuotasUrl() { return stagedHost(QStringLiteral("SatelliteHost")) + QStringLiteral("/quotas"); }
QString satelliteTokensUrl() { return stagedHost(QStringLiteral("SatelliteHost")) + QStringLiteral("/tokens"); }
QString duzuzUvoDatasetsUrl() { return hostSetting(QStringLiteral("DuzuzUvoHost")) + QStringLiteral("/v1/datasets"); }
QString duzuzUvoPresignedTileUrl()
{
    return hostSetting(QStringLiteral("DuzuzUvoHost")) + QStringLiteral("/v1/datasets/presigned-post-requests-for-tile");
}
QString vadiDuraDatasetsUrl() { return hostSetting(QStringLiteral("VadiDuraHost")) + QStringLiteral("/v1/datasets"); }
QString vadiDuraPresignedLabelUrl()
{
    return hostSetting(QStringLiteral("VadiDuraHost")) + QStringLiteral("/v1/datasets/presigned-post-requests-for-label");
}

QString sign(const QStringList& values, const QByteArray& key)
{
    const QByteArray message = values.join(QChar(0x1F)).toUtf8();
    return QString::fromLatin1(QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256).toHex());
}

QByteArray keyBytes(const std::vector<std::uint64_t>& words)
{
    QByteArray bytes(qsizetype(words.size() * sizeof(std::uint64_t)), Qt::Uninitialized);
    if (!words.empty())
        std::memcpy(bytes.data(), words.data(), words.size() * sizeof(std::uint64_t));
    return bytes;
}

QByteArray datasetSigningKey()
{
    const QByteArray hex = deploymentSetting(QStringLiteral("DatasetSigningKey")).toLatin1();
    const QByteArray key = QByteArray::fromHex(hex);
    return key.size() == 32 ? key : QByteArray();
}

QString userIdFromAccessToken(const QString& accessToken)
{
    const QStringList parts = accessToken.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return {};
    const QByteArray claims =
        QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const QJsonObject object = QJsonDocument::fromJson(claims).object();
    const QJsonValue sub = object.value(QStringLiteral("sub"));
    return sub.isString() ? sub.toString() : QString();
}

bool isPresignedRequestExpiring(const QDateTime& expiration, const QDateTime& now)
{
    if (!expiration.isValid())
        return false;
    return now.secsTo(expiration) < 120;
}

} // namespace cloud::helpers
