#include "cloud/api/ThirdPartyServicesAPI.h"

#include "cloud/helpers/CloudEndpoints.h"

#include <QJsonDocument>

namespace cloud::api {

using cloud::entities::CloudRequest;

ThirdPartyServicesAPI::ThirdPartyServicesAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

void ThirdPartyServicesAPI::getSentinelHubToken(QObject* context, std::function<void(GenericStatus, QJsonObject)> callback)
{
    auto request = std::make_shared<CloudRequest>(
        [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray& body) {
            callback(status, status == GenericStatus::SUCCESS ? QJsonDocument::fromJson(body).object() : QJsonObject());
        },
        context);
    request->method = CloudRequest::Method::GET;
    request->url = QUrl(helpers::satelliteTokensUrl());
    m_channel->send(request);
}

void ThirdPartyServicesAPI::getSentinelHubQuota(double quota, QObject* context,
                                                std::function<void(GenericStatus, double)> callback)
{
    auto request = std::make_shared<CloudRequest>(
        [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray& body) {
            callback(status, status == GenericStatus::SUCCESS ? QString::fromUtf8(body).toDouble() : 0.0);
        },
        context);
    request->method = CloudRequest::Method::POST;
    request->url = QUrl(helpers::satelliteQuotasUrl());
    request->body = QJsonObject{{QStringLiteral("quota"), quota}};
    m_channel->send(request);
}

} // namespace cloud::api
