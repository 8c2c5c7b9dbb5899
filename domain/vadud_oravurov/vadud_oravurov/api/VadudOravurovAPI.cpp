/*
 * Turns three calls into HTTP requests against the configured origin and hands their JSON replies
 * back through callbacks. The two list calls share one GET path, while report generation builds
 * its own POST. Each checks the settings before it builds a request and answers on the spot when
 * they are incomplete, so a callback may run before the call returns. A reply passes one common
 * check of transport status, JSON syntax and the service's own status member before its content is
 * read.
 */
#include "vadud_oravurov/api/VadudOravurovAPI.h"

#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/DeploymentHosts.h"
#include "cloud/helpers/RequestHelper.h"
#include "utils/Log.h"

#include <QJsonArray>
#include <QJsonObject>

namespace vadud_oravurov::api {

using cloud::GenericStatus;
using cloud::entities::CloudRequest;

namespace {

constexpr const char* kLogContext = "VadudOravurovAPI: ";
const QString kHostSetting = QStringLiteral("FieldReportHost");

// The reply object when the call worked, else the status to report.
std::pair<GenericStatus, QJsonObject> successObject(GenericStatus status, const QByteArray& body)
{
    // The checks run from the outside in, so the callback gets the first cause of failure: a
    // transport error keeps its own status, and a body that isn't JSON becomes JSON_ERROR.
    if (status != GenericStatus::SUCCESS)
        return {status, {}};
    const auto reply = cloud::helpers::RequestHelper::parseJsonReply(kLogContext, body);
    if (reply.error != QJsonParseError::NoError)
        return {GenericStatus::JSON_ERROR, {}};
    // A reply that is valid JSON but no object, such as [], turns into an empty object here. It
    // then has no status member and ends as OTHER_ERROR, just like {"status": "failed"}.
    const QJsonObject object = reply.value.toObject();
    const QJsonValue state = object.value(QStringLiteral("status"));
    if (!state.isString() || state.toString() != QLatin1String("success"))
        return {GenericStatus::OTHER_ERROR, {}};
    return {GenericStatus::SUCCESS, object};
}

// Keeps the position of each element: ["wheat", 7, "maize"] gives "wheat", an empty string and
// "maize". A member that is missing or is no array gives an empty list, which getList still
// reports as SUCCESS.
QStringList stringList(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue& element : value.toArray())
        list.append(element.isString() ? element.toString() : QString());
    return list;
}

} // namespace

VadudOravurovAPI::VadudOravurovAPI(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* parent)
    : QObject(parent), m_provider(provider),
      m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

VadudOravurovAPI::~VadudOravurovAPI() = default;

// Ends in a slash because the callers append their path directly to it. The origin is looked up at
// each call rather than kept.
QString VadudOravurovAPI::baseUrl()
{
    const QString origin = cloud::helpers::hostSetting(kHostSetting);
    return origin.isEmpty() ? QString() : origin + QStringLiteral("/api/v1/private/");
}

// Without an origin (none set, or one that is neither https nor http on a loopback address) or
// without a key nothing is sent: the installation's API key would otherwise travel in clear text
// or to a relative address. The call answers OTHER_ERROR, as an unanswered request would.
bool VadudOravurovAPI::isConfigured()
{
    return !baseUrl().isEmpty() && !VadudOravurovAuthenticationProvider::apiKey().isEmpty();
}

// insert replaces a value already held under the same key, so this member is an empty object
// whatever toJson produced.
QJsonObject VadudOravurovAPI::reportBody(const data::storage::RequestData& request)
{
    QJsonObject body = request.toJson();
    body.insert(QStringLiteral("additionalProp1"), QJsonObject());
    return body;
}

// The callback must not be empty, as it is invoked without a test on both the refused and the
// answered path.
void VadudOravurovAPI::getList(const QString& path, const QString& member, QObject* context, ListCallback callback)
{
    if (!isConfigured()) {
        callback(GenericStatus::OTHER_ERROR, {});
        return;
    }
    // The callback and the member name are captured by value because the reply arrives after this
    // function has returned and its reference parameters may be gone.
    auto request = std::make_shared<CloudRequest>(
        [callback, member](const CloudRequest&, GenericStatus status, const QByteArray& body) {
            const auto [result, object] = successObject(status, body);
            callback(result, result == GenericStatus::SUCCESS ? stringList(object.value(member)) : QStringList());
        },
        context);
    request->method = CloudRequest::Method::GET;
    request->url = QUrl(baseUrl() + path);
    request->transferTimeout = kTransferTimeoutMs;
    m_channel->sendRequest(request);
}

void VadudOravurovAPI::getSupportedCrops(QObject* context, ListCallback callback)
{
    getList(QStringLiteral("crops"), QStringLiteral("supported_crops"), context, std::move(callback));
}

void VadudOravurovAPI::getSupportedLocales(QObject* context, ListCallback callback)
{
    getList(QStringLiteral("locales"), QStringLiteral("supported_locales"), context, std::move(callback));
}

void VadudOravurovAPI::getReport(QObject* context, const QUuid& layerId, const data::storage::RequestData& data,
                                 ReportCallback callback)
{
    if (!isConfigured()) {
        callback(GenericStatus::OTHER_ERROR, nullptr);
        return;
    }
    auto request = std::make_shared<CloudRequest>(
        [callback, layerId](const CloudRequest&, GenericStatus status, const QByteArray& body) {
            const auto [result, object] = successObject(status, body);
            if (result != GenericStatus::SUCCESS) {
                callback(result, nullptr);
                return;
            }
            // The layer id is taken from the call and not from the reply, which ties the report to
            // the layer it was requested for. Storage later looks reports up by layer.
            auto report = data::storage::VadudOravurov::fromJson(object);
            report->setLayerId(layerId);
            callback(GenericStatus::SUCCESS, report);
        },
        context);
    request->method = CloudRequest::Method::POST;
    request->url = QUrl(baseUrl() + QStringLiteral("report/generate"));
    request->body = reportBody(data);
    request->transferTimeout = kTransferTimeoutMs;
    m_channel->sendRequest(request);
}

} // namespace vadud_oravurov::api
