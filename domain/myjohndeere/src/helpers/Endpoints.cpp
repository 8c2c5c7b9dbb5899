#include "myjohndeere/helpers/Endpoints.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/helpers/RequestHelper.h"
#include "common/helpers/SettingsBase.h"
#include "myjohndeere/common/MyJohnDeereDeploymentSettings.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"
#include "utils/Log.h"

#include <QHostAddress>
#include <QTimer>

namespace myjohndeere::helpers::urlGenerator {

using myjohndeere::common::MyJohnDeereDeploymentSettings;
using myjohndeere::common::MyJohnDeereSettings;

namespace {

const QString kSignInPath = QStringLiteral("/oauth2/ckc40rzwzvvAtlSqB0h1/v1");
const QString kPlatformPath = QStringLiteral("/platform");
const QString kConnectionPath = QStringLiteral("/connections/%1/select-organizations");
const QString kItemLimit = QStringLiteral("?itemLimit=100");
const QString kRecordFilter = QStringLiteral("&recordFilter=all");

QString hostBase(QString host)
{
    while (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

QString signInBase() { return hostBase(MyJohnDeereDeploymentSettings::instance()->signInHost()) + kSignInPath; }

// One path segment: organisation identifiers come from the platform.
QString segment(const QString& id) { return QString::fromLatin1(QUrl::toPercentEncoding(id)); }

bool isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

QString apiBaseUrl()
{
    const bool sandbox = ::common::helpers::CommonSettings::instance()->stagingServers();
    auto* settings = MyJohnDeereDeploymentSettings::instance();
    return hostBase(sandbox ? settings->sandboxApiHost() : settings->apiHost()) + kPlatformPath;
}

QUrl authorizationUrl() { return QUrl(signInBase() + QStringLiteral("/authorize")); }
QUrl tokenUrl() { return QUrl(signInBase() + QStringLiteral("/token")); }
QString clientId() { return MyJohnDeereDeploymentSettings::instance()->clientId(); }

QUrl organizationConnectionUrl()
{
    const QString host = hostBase(MyJohnDeereDeploymentSettings::instance()->connectionsHost());
    if (host.isEmpty())
        return {};
    return QUrl(host + kConnectionPath.arg(clientId()), QUrl::TolerantMode);
}

QString uuidToString(const QUuid& id) { return id.toString(QUuid::WithoutBraces); }

QString currentUserUrl() { return apiBaseUrl() + QStringLiteral("/users/@currentUser") + kItemLimit; }
QString organizationsUrl() { return apiBaseUrl() + QStringLiteral("/organizations") + kItemLimit; }
QString organizationUrl(const QString& organizationId)
{
    return apiBaseUrl() + QStringLiteral("/organizations/") + segment(organizationId);
}
QString partnershipsUrl() { return apiBaseUrl() + QStringLiteral("/partnerships") + kItemLimit; }
QString partnershipPermissionsUrl(const QUuid& partnershipId)
{
    return apiBaseUrl() + QStringLiteral("/partnerships/") + uuidToString(partnershipId) + QStringLiteral("/permissions");
}
QString clientsUrl(const QString& organizationId)
{
    return organizationUrl(organizationId) + QStringLiteral("/clients") + kItemLimit;
}
QString farmsUrl(const QString& organizationId, const QUuid& clientId)
{
    return organizationUrl(organizationId) + QStringLiteral("/clients/") + uuidToString(clientId) +
           QStringLiteral("/farms") + kItemLimit;
}
QString fieldsUrl(const QString& organizationId, const QUuid& farmId)
{
    return organizationUrl(organizationId) + QStringLiteral("/farms/") + uuidToString(farmId) +
           QStringLiteral("/fields") + kItemLimit;
}
QString boundariesUrl(const QString& organizationId, const QUuid& fieldId)
{
    return organizationUrl(organizationId) + QStringLiteral("/fields/") + uuidToString(fieldId) +
           QStringLiteral("/boundaries");
}
QString boundaryListUrl(const QString& organizationId, const QUuid& fieldId)
{
    return boundariesUrl(organizationId, fieldId) + kItemLimit + kRecordFilter;
}
QString filesUrl(const QString& organizationId) { return organizationUrl(organizationId) + QStringLiteral("/files"); }
QString mapLayerSummariesUrl(const QString& organizationId, const QUuid& fieldId)
{
    return organizationUrl(organizationId) + QStringLiteral("/fields/") + uuidToString(fieldId) +
           QStringLiteral("/mapLayerSummaries");
}
QString mapLayersUrl(const QString& mapLayerSummaryLocation) { return mapLayerSummaryLocation + QStringLiteral("/mapLayers"); }
QString fileResourcesUrl(const QString& mapLayerLocation) { return mapLayerLocation + QStringLiteral("/fileResources"); }
QString contributionDefinitionUrl()
{
    return apiBaseUrl() + QStringLiteral("/contributionDefinitions/") +
           segment(MyJohnDeereDeploymentSettings::instance()->contributionDefinitionId());
}

bool isSignInConfigured()
{
    auto* settings = MyJohnDeereDeploymentSettings::instance();
    return !settings->signInHost().isEmpty() && !settings->clientId().isEmpty();
}

bool isApiUrl(const QUrl& url)
{
    const QUrl base(apiBaseUrl());
    if (!url.isValid() || !base.isValid() || base.host().isEmpty() || url.host().isEmpty())
        return false;
    if (!cloud::helpers::RequestHelper::sameOrigin(base, url) || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

} // namespace myjohndeere::helpers::urlGenerator

namespace myjohndeere::helpers::requestGenerator {

using cloud::GenericStatus;
using cloud::entities::CloudRequest;

namespace {

const QString kMediaType = QStringLiteral("application/vnd.deere.axiom.v3+json");

std::shared_ptr<CloudRequest> makeRequest(const QString& url, CloudRequest::Method method, Callback callback,
                                          QObject* context)
{
    auto request = std::make_shared<CloudRequest>(std::move(callback), context);
    request->method = method;
    request->url = QUrl(url, QUrl::TolerantMode);
    request->rawHeaders.append({QStringLiteral("Accept"), kMediaType});
    request->headers.append({QNetworkRequest::LocationHeader, QVariant(1)});
    return request;
}

} // namespace

std::shared_ptr<CloudRequest> generateGetRequest(const QString& url, const QJsonObject& body, Callback callback,
                                                 QObject* context)
{
    auto request = makeRequest(url, CloudRequest::Method::GET, std::move(callback), context);
    request->body = body;
    return request;
}

std::shared_ptr<CloudRequest> generatePostRequest(const QString& url, const QJsonObject& body, Callback callback,
                                                  QObject* context, bool returnLocation)
{
    Callback wrapped = [callback = std::move(callback), returnLocation](const CloudRequest& request,
                                                                        GenericStatus status, QByteArray answer) {
        if (status != GenericStatus::SUCCESS) {
            callback(request, status, {});
            return;
        }
        if (!returnLocation) {
            callback(request, status, answer);
            return;
        }
        const auto headers = request.replyHandle ? request.replyHandle->rawHeaderPairs()
                                                 : QList<QNetworkReply::RawHeaderPair>();
        for (const auto& [name, value] : headers) {
            if (name.toLower() == "location") {
                callback(request, GenericStatus::SUCCESS, value);
                return;
            }
        }
        callback(request, GenericStatus::OTHER_ERROR, {});
    };
    auto request = makeRequest(url, CloudRequest::Method::POST, std::move(wrapped), context);
    request->body = body;
    request->headers.append({QNetworkRequest::ContentTypeHeader, kMediaType});
    return request;
}

std::shared_ptr<CloudRequest> generatePutRequest(const QString& url, const QFileInfo& file, Callback callback,
                                                 QObject* context)
{
    auto request = makeRequest(url, CloudRequest::Method::PUT, std::move(callback), context);
    request->body = file;
    request->headers.append({QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream")});
    return request;
}

void sendToApi(cloud::entities::CloudChannel& channel, const std::shared_ptr<CloudRequest>& request)
{
    if (urlGenerator::isApiUrl(request->url)) {
        channel.sendRequest(request);
        return;
    }
    CORV_LOG(corv::log::Error) << "MyJohnDeere: " << "request not sent, address outside the configured API host: "
                               << cloud::helpers::RequestHelper::loggableUrl(request->url).toStdString();
    QObject* context = request->context ? request->context : &channel;
    QTimer::singleShot(0, context, [request] {
        if (request->callback && !request->replyHandle->isContextLost())
            request->callback(*request, GenericStatus::OTHER_ERROR, {});
    });
}

} // namespace myjohndeere::helpers::requestGenerator
