#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace cloud::helpers {

// Addresses of the account cloud and the other web services. Hosts are deployment settings
// (group "Deployment", empty by default); the development hosts are used while
// "Development"/"StagingServers" is set, read at every call. An unset host leaves the path alone
// (the request then fails as an unknown protocol) and logs the missing setting.
QString cloudBaseUrl();
QString oauthTokenUrl();
QString currentUserV4Url();
QString currentUserV3Url();
QString resendVerificationEmailUrl();
QString latestProductReleaseUrl();
QString analyticsBulkUrl();
QString organizationsUrl();
QString organizationPermissionsUrl(const QString& organizationId);
QString projectsUrl();
QString projectUrl(const QString& projectId);
QString s3CredentialsUrl(const QString& projectId);
QString outputsBulkRegisterUrl(const QString& projectId);
QString webGisAnnotationsUrl();
// The sharing protocol's name for it.
inline QString annotationsUrl() { return webGisAnnotationsUrl(); }
QString satelliteQuotasUrl();
QString satelliteTokensUrl();
QString duzuzUvoDatasetsUrl();
QString duzuzUvoPresignedTileUrl();
QString vadiDuraDatasetsUrl();
QString vadiDuraPresignedLabelUrl();

// The value of a deployment setting, or empty.
QString deploymentSetting(const QString& key);
// An origin from the settings: "https", or "http" on a loopback address only; else empty.
QString hostSetting(const QString& key);
// Whether hostSetting would give an origin for the key; logs nothing, for callers that ask often.
bool hostConfigured(const QString& key);
// The same for the account cloud's host (its development host while staging servers are set).
bool cloudHostConfigured();
// Whether usage events have a host to go to (their own, or the cloud's); asking logs nothing.
bool analyticsHostConfigured();

// HMAC-SHA256 (lowercase hex) of the values joined by U+001F.
QString sign(const QStringList& values, const QByteArray& key);
// The words' bytes in memory order.
QByteArray keyBytes(const std::vector<std::uint64_t>& words);
// The dataset signing key: "Deployment"/"DatasetSigningKey" as 64 hex digits; empty when unset.
QByteArray datasetSigningKey();
// The "sub" claim of a JWT access token, empty when malformed.
QString userIdFromAccessToken(const QString& accessToken);
bool isPresignedRequestExpiring(const QDateTime& expiration, const QDateTime& now);

} // namespace cloud::helpers
