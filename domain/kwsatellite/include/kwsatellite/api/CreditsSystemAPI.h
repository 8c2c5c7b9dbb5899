#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>

namespace kwsatellite::api {

// The credit balance of the selected organisation, read from the satellite-data service.
class CreditsSystemAPI : public QObject {
public:
    explicit CreditsSystemAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~CreditsSystemAPI() override;

    // The callback runs once with the status and the balance (0 unless SUCCESS).
    void requestBalance(QObject* context, std::function<void(SatelliteStatus, int)> callback);

private:
    // The balance of the reply object; 0 (logged) when it belongs to another organisation.
    static int parseBalance(const QJsonObject& object);

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace kwsatellite::api
