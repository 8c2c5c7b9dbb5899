#include "kwsatellite/api/CreditsSystemAPI.h"

#include "kwsatellite/api/Endpoints.h"

#include "cloud/entities/CloudRequest.h"
#include "cloud/entities/Organization.h"
#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace kwsatellite::api {

namespace {
const char* const kLog = "CreditsSystemAPI: ";
}

CreditsSystemAPI::CreditsSystemAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

CreditsSystemAPI::~CreditsSystemAPI() = default;

std::optional<int> CreditsSystemAPI::parseBalance(const QJsonObject& object)
{
    const QString uuid = object.value("uuid").toString();
    // The balance of another account is none of this one's: answered as a failed request rather
    // than as a successful balance of 0, which the screens showed as the user's credits (and
    // which blocked the purchase).
    if (uuid != cloud::entities::Organization::selectedOrganizationId()) {
        CORV_LOG(corv::log::Error) << kLog << "Received unexpected account ID";
        return std::nullopt;
    }
    const QJsonValue value = object.value("credit_balance");
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
        number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

void CreditsSystemAPI::requestBalance(QObject* context, std::function<void(SatelliteStatus, int)> callback)
{
    const QString url = endpoints::balance();
    // Without a configured service there is no address to ask (a relative URL would be sent with
    // the user's token): the call fails from the event loop, as a failed request would.
    if (url.isEmpty()) {
        QTimer::singleShot(0, context ? context : this, [callback] { callback(SatelliteStatus::OTHER_ERROR, 0); });
        return;
    }
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [callback](const cloud::entities::CloudRequest& sent, cloud::GenericStatus outcome, QByteArray body) {
            SatelliteStatus status = statusFromCloud(outcome);
            int balance = 0;
            if (status == SatelliteStatus::SUCCESS) {
                const auto reply = cloud::helpers::RequestHelper::parseJsonReply(kLog, body);
                if (reply.error != QJsonParseError::NoError) {
                    status = SatelliteStatus::JSON_ERROR;
                } else if (const auto parsed = parseBalance(reply.value.toObject())) {
                    balance = *parsed;
                } else {
                    status = SatelliteStatus::OTHER_ERROR;
                }
            } else if (sent.replyHandle && sent.replyHandle->statusCode() == 400) {
                status = SatelliteStatus::AUTHENTICATION_ERROR;
            }
            callback(status, balance);
        },
        context);
    request->method = cloud::entities::CloudRequest::Method::GET;
    request->url = QUrl(url);
    request->transferTimeout = 180000;
    m_channel->sendRequest(request);
}

} // namespace kwsatellite::api
