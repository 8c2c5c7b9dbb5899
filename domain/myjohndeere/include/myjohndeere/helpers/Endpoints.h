#pragma once

#include "cloud/entities/CloudRequest.h"

#include <QJsonObject>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <memory>

namespace cloud::entities {
class CloudChannel;
}

// Addresses of the John Deere Operations Center. The hosts, the client identifier and the
// contribution definition are deployment settings (empty by default); "Development"/
// "StagingServers" picks the sandbox API host at every call.
namespace myjohndeere::helpers::urlGenerator {

QString apiBaseUrl();
QUrl authorizationUrl();
QUrl tokenUrl();
QString clientId();
QUrl organizationConnectionUrl();
QString uuidToString(const QUuid& id);

QString currentUserUrl();
QString organizationsUrl();
QString organizationUrl(const QString& organizationId);
QString partnershipsUrl();
QString partnershipPermissionsUrl(const QUuid& partnershipId);
QString clientsUrl(const QString& organizationId);
QString farmsUrl(const QString& organizationId, const QUuid& clientId);
QString fieldsUrl(const QString& organizationId, const QUuid& farmId);
QString boundariesUrl(const QString& organizationId, const QUuid& fieldId);
QString boundaryListUrl(const QString& organizationId, const QUuid& fieldId);
QString filesUrl(const QString& organizationId);
QString mapLayerSummariesUrl(const QString& organizationId, const QUuid& fieldId);
QString mapLayersUrl(const QString& mapLayerSummaryLocation);
QString fileResourcesUrl(const QString& mapLayerLocation);
QString contributionDefinitionUrl();

// True when the sign-in host and the client identifier are configured.
bool isSignInConfigured();
// Whether a bearer token (and an uploaded file) may go to this address: an https address on the
// configured API host of the current environment; plain http only when that host is a loopback
// address. Links and Location answers of the platform are followed only when this holds: they
// come from the server's replies, and one naming another host would otherwise receive the
// user's access token (and the uploaded file).
bool isApiUrl(const QUrl& url);

} // namespace myjohndeere::helpers::urlGenerator

namespace myjohndeere::helpers::requestGenerator {

using Callback = cloud::entities::CloudRequest::Callback;

std::shared_ptr<cloud::entities::CloudRequest> generateGetRequest(const QString& url, const QJsonObject& body,
                                                                  Callback callback, QObject* context);
// With returnLocation the callback receives the first "Location" answer header (any letter case)
// instead of the body; a success without one is OTHER_ERROR. Failures carry an empty answer.
std::shared_ptr<cloud::entities::CloudRequest> generatePostRequest(const QString& url, const QJsonObject& body,
                                                                   Callback callback, QObject* context,
                                                                   bool returnLocation);
std::shared_ptr<cloud::entities::CloudRequest> generatePutRequest(const QString& url, const QFileInfo& file,
                                                                  Callback callback, QObject* context);

// Sends the request on the channel when its address passes isApiUrl; otherwise the callback
// gets OTHER_ERROR (from the event loop) and nothing leaves the program, so that an address
// taken from a reply never carries the bearer token to a host other than the API's.
void sendToApi(cloud::entities::CloudChannel& channel, const std::shared_ptr<cloud::entities::CloudRequest>& request);

} // namespace myjohndeere::helpers::requestGenerator
