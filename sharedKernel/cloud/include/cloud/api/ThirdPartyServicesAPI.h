#pragma once

#include "cloud/entities/CloudChannel.h"

#include <QJsonObject>

#include <functional>
#include <memory>

namespace cloud::interfaces {

class ThirdPartyServicesAPIInterface {
public:
    virtual ~ThirdPartyServicesAPIInterface() = default;
    virtual void getSentinelHubToken(QObject* context, std::function<void(GenericStatus, QJsonObject)> callback) = 0;
    virtual void getSentinelHubQuota(double quota, QObject* context, std::function<void(GenericStatus, double)> callback) = 0;
};

} // namespace cloud::interfaces

namespace cloud::api {

// The satellite back end's imagery-service token and quota, with the account's bearer token.
class ThirdPartyServicesAPI : public QObject, public cloud::interfaces::ThirdPartyServicesAPIInterface {
    Q_OBJECT
public:
    explicit ThirdPartyServicesAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    void getSentinelHubToken(QObject* context, std::function<void(GenericStatus, QJsonObject)> callback) override;
    void getSentinelHubQuota(double quota, QObject* context, std::function<void(GenericStatus, double)> callback) override;

private:
    cloud::interfaces::AuthenticationProviderInterface* m_provider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace cloud::api
