#include "cloud/helpers/CloudEndpoints.h"

#include "cloud/helpers/DeploymentHosts.h"

#include "common/Product.h"
#include "common/helpers/SettingsBase.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>

#include <cstring>

namespace cloud::helpers {

namespace {

const QString kOauthTokenPath = QStringLiteral("/oauth2/token/");
const QString kOrganizationPermissionsPath = QStringLiteral("%1/permissions/");

QString stagedHost(const QString& key)
{
    const bool staging = ::common::helpers::CommonSettings::instance()->stagingServers();
    return configuredHost(staging ? key + QStringLiteral("Staging") : key);
}

QString cloudHost() { return stagedHost(QStringLiteral("AccountHost")); }

} // namespace

QString cloudBaseUrl() { return cloudHost(); }
QString oauthTokenUrl() { return cloudHost() + kOauthTokenPath; }
QString currentUserV4Url() { return cloudHost() + QStringLiteral("/rest/accounts/v4/users/current/"); }
QString currentUserV3Url() { return cloudHost() + QStringLiteral("/accounts/api/v3/users/current/"); }
QString resendVerificationEmailUrl() { return cloudHost() + QStringLiteral("/accounts/api/v3/resend-verification-email/"); }
QString latestProductReleaseUrl()
{
    const Product* product = Product::instance();
    return cloudHost() + QStringLiteral("/rest/releases/v4/product_release/%1/latest/")
                             .arg(product ? product->cloudProductKey() : QString());
}
QString analyticsBulkUrl() { return cloudHost() + QStringLiteral("/events_proxy/api/v3/mp-bulk/"); }
QString organizationsUrl() { return cloudHost() + QStringLiteral("/accounts/api/v3/organizations/"); }
QString organizationPermissionsUrl(QString organizationId)
{
    return cloudHost() + QStringLiteral("/accounts/api/v3/organizations/") +
           kOrganizationPermissionsPath.arg(organizationId);
}
QString projectsUrl() { return cloudHost() + QStringLiteral("/project/api/v3") + QStringLiteral("/projects/"); }
QString projectUrl(QString projectId) { return projectsUrl() + projectId; }
QString s3CredentialsUrl(QString projectId) { return projectsUrl() + projectId + QStringLiteral("/s3_credentials/"); }
QString outputsBulkRegisterUrl(QString projectId)
{
    return projectsUrl() + projectId + QStringLiteral("/outputs/bulk_register/");
}
QString webGisAnnotationsUrl() { return stagedHost(QStringLiteral("WebGisHost")) + QStringLiteral("/v1") + QStringLiteral("/annotations/"); }
QString satelliteQuotasUrl() { return stagedHost(QStringLiteral("SatelliteHost")) + QStringLiteral("/quotas"); }
QString satelliteTokensUrl() { return stagedHost(QStringLiteral("SatelliteHost")) + QStringLiteral("/tokens"); }
QString duzuzUvoDatasetsUrl() { return configuredHost(QStringLiteral("DuzuzUvoHost")) + QStringLiteral("/v1/datasets"); }
QString duzuzUvoPresignedTileUrl()
{
    return configuredHost(QStringLiteral("DuzuzUvoHost")) + QStringLiteral("/v1/datasets/presigned-post-requests-for-tile");
}
QString vadiDuraDatasetsUrl() { return configuredHost(QStringLiteral("VadiDuraHost")) + QStringLiteral("/v1/datasets"); }
QString vadiDuraPresignedLabelUrl()
{
    return configuredHost(QStringLiteral("VadiDuraHost")) + QStringLiteral("/v1/datasets/presigned-post-requests-for-label");
}

QString sign(QStringList values, QByteArray key)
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

QString userIdFromAccessToken(QString accessToken)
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

bool isPresignedRequestExpiring(QDateTime expiration, QDateTime now)
{
    if (!expiration.isValid())
        return false;
    return now.secsTo(expiration) < 120;
}

} // namespace cloud::helpers
