#pragma once

#include "myjohndeere/interfaces/MyJohnDeereAPIProviderInterface.h"

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace myjohndeere::services {

class MyJohnDeereAPIProvider : public interfaces::MyJohnDeereAPIProviderInterface {
public:
    explicit MyJohnDeereAPIProvider(cloud::interfaces::AuthenticationProviderInterface* authProvider);
    ~MyJohnDeereAPIProvider() override;

    std::shared_ptr<api::UploadTargetAPI> uploadTargetAPI() override { return m_uploadTargetAPI; }
    std::shared_ptr<api::ItemUploadAPI> itemUploadAPI() override { return m_itemUploadAPI; }
    // Probes the API base of the current environment: the callback runs exactly once, true for
    // any successful answer, false for a failure or no answer within the timeout.
    void isAlive(QObject* context, AliveCallback callback) override;

private:
    friend struct MyJohnDeereAPIProviderTestAccess; // tests shorten the probe's timeout

    // Time after which an unanswered reachability probe counts as a failure.
    static constexpr int kAliveTimeoutMs = 15000;

    std::shared_ptr<api::UploadTargetAPI> m_uploadTargetAPI;
    std::shared_ptr<api::ItemUploadAPI> m_itemUploadAPI;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
    int m_aliveTimeoutMs = kAliveTimeoutMs;
};

} // namespace myjohndeere::services
