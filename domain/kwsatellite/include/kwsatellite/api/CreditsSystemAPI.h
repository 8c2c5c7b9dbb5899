#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"

#include <QJsonObject>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace kwsatellite::api {

// The credit balance of the selected organisation, read from the satellite-data service.
class CreditsSystemAPI : public QObject {
public:
    explicit CreditsSystemAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~CreditsSystemAPI() override;

    // The callback runs once with the status and the balance (0 unless SUCCESS). A reply for
    // another organisation is OTHER_ERROR: its balance is not this organisation's.
    void requestBalance(QObject* context, std::function<void(SatelliteStatus, int)> callback);

private:
    // The balance of the reply object when it belongs to the selected organisation; none (logged)
    // otherwise.
    static std::optional<int> parseBalance(const QJsonObject& object);

    cloud::interfaces::AuthenticationProviderInterface* m_provider = nullptr;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

} // namespace kwsatellite::api
