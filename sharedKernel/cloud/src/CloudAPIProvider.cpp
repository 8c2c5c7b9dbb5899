#include "cloud/services/CloudAPIProvider.h"

#include "cloud/helpers/ReachabilityProbe.h"


namespace cloud::services {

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
    helpers::probeReachability(*m_channel, context, 15000, std::move(callback));
}

} // namespace cloud::services
