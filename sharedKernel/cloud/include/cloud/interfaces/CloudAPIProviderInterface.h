#pragma once

#include <QObject>

#include <functional>
#include <memory>

namespace cloud::api {
class CommonAPI;
class OrganizationsAPI;
class ThirdPartyServicesAPI;
} // namespace cloud::api

namespace cloud::interfaces {

// The way into the account cloud's REST API.
class CloudAPIProviderInterface : public QObject {
    Q_OBJECT
public:
    explicit CloudAPIProviderInterface(QObject* parent = nullptr) : QObject(parent) {}

    virtual std::shared_ptr<cloud::api::CommonAPI> commonAPI() { return {}; }
    virtual std::shared_ptr<cloud::api::OrganizationsAPI> organizationsAPI() { return {}; }
    virtual std::shared_ptr<cloud::api::ThirdPartyServicesAPI> thirdPartyServicesAPI() { return {}; }
    // Whether the account cloud answers; the callback runs once unless the context dies first.
    virtual void isAlive(QObject* /*context*/, std::function<void(bool)> /*callback*/) {}
};

} // namespace cloud::interfaces
