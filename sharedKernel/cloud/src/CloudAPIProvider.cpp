#include "cloud/services/CloudAPIProvider.h"

#include "cloud/helpers/CloudEndpoints.h"

#include <QTimer>

namespace cloud::services {

using cloud::entities::CloudRequest;

CloudAPIProvider::CloudAPIProvider(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_commonAPI(std::make_shared<cloud::api::CommonAPI>(provider)),
      m_organizationsAPI(std::make_shared<cloud::api::OrganizationsAPI>(provider)),
      m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, false, true)),
      m_thirdPartyServicesAPI(std::make_shared<cloud::api::ThirdPartyServicesAPI>(provider))
{
}

CloudAPIProvider::~CloudAPIProvider() = default;

void CloudAPIProvider::isAlive(QObject* context, std::function<void(bool)> callback)
{
    auto request = std::make_shared<CloudRequest>(
        [callback](const CloudRequest& request, GenericStatus status, const QByteArray&) {
            if (request.replyHandle->isSettled())
                return;
            request.replyHandle->settle();
            callback(status == GenericStatus::SUCCESS);
        },
        context);
    request->method = CloudRequest::Method::GET;
    request->url = QUrl(helpers::cloudBaseUrl());
    std::weak_ptr<CloudRequest> weak = request;
    m_channel->send(request);
    QTimer::singleShot(m_aliveTimeout, context ? context : this, [weak, callback] {
        const auto request = weak.lock();
        if (!request || request->replyHandle->isSettled())
            return;
        request->replyHandle->settle();
        callback(false);
    });
}

} // namespace cloud::services
