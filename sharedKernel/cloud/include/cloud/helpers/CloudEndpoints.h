#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace cloud::helpers {

// Addresses of the account cloud and the other web services. The hosts are deployment settings;
// the development hosts are used while "Development"/"StagingServers" is set, read at every call.
// An unset host leaves the path alone (the request then fails as an unknown protocol).
QString cloudBaseUrl();
QString oauthTokenUrl();
QString currentUserV4Url();
QString currentUserV3Url();
QString resendVerificationEmailUrl();
QString latestProductReleaseUrl();
QString analyticsBulkUrl();
QString organizationsUrl();
QString organizationPermissionsUrl(QString organizationId);
QString projectsUrl();
QString projectUrl(QString projectId);
QString s3CredentialsUrl(QString projectId);
QString outputsBulkRegisterUrl(QString projectId);
QString webGisAnnotationsUrl();
// The sharing protocol's name for it.
inline QString annotationsUrl() { return webGisAnnotationsUrl(); }
QString satelliteQuotasUrl();
QString satelliteTokensUrl();
QString duzuzUvoDatasetsUrl();
QString duzuzUvoPresignedTileUrl();
QString vadiDuraDatasetsUrl();
QString vadiDuraPresignedLabelUrl();

// HMAC-SHA256 (lowercase hex) of the values joined by U+001F.
QString sign(QStringList values, QByteArray key);
// The words' bytes in memory order.
QByteArray keyBytes(const std::vector<std::uint64_t>& words);
// The "sub" claim of a JWT access token, empty when malformed.
QString userIdFromAccessToken(QString accessToken);
// Fewer than 120 seconds left (or already past); false for an invalid expiration.
bool isPresignedRequestExpiring(QDateTime expiration, QDateTime now);

} // namespace cloud::helpers
