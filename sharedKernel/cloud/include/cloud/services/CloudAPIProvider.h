#pragma once

#include "cloud/api/CommonAPI.h"
#include "cloud/api/OrganizationsAPI.h"
#include "cloud/api/ThirdPartyServicesAPI.h"
#include "cloud/interfaces/CloudAPIProviderInterface.h"

namespace cloud::services {

class CloudAPIProvider : public cloud::interfaces::CloudAPIProviderInterface {
    Q_OBJECT
public:
    explicit CloudAPIProvider(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~CloudAPIProvider() override;

    std::shared_ptr<cloud::api::CommonAPI> commonAPI() override { return m_commonAPI; }
    std::shared_ptr<cloud::api::OrganizationsAPI> organizationsAPI() override { return m_organizationsAPI; }
    std::shared_ptr<cloud::api::ThirdPartyServicesAPI> thirdPartyServicesAPI() override { return m_thirdPartyServicesAPI; }
    void isAlive(QObject* context, std::function<void(bool)> callback) override;


private:
    std::shared_ptr<cloud::api::CommonAPI> m_commonAPI;
    std::shared_ptr<cloud::api::OrganizationsAPI> m_organizationsAPI;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
    std::shared_ptr<cloud::api::ThirdPartyServicesAPI> m_thirdPartyServicesAPI;
};

} // namespace cloud::services
