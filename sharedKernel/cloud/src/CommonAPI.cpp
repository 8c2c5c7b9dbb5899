#include "cloud/api/CommonAPI.h"

#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/helpers/RequestHelper.h"
#include "common/Product.h"
#include "utils/Log.h"

namespace cloud::api {

using cloud::entities::CloudRequest;

CommonAPI::CommonAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_authenticationProvider(provider)
    , m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

std::shared_ptr<CloudRequest> CommonAPI::send(const QString& url, CloudRequest::Method method, QObject* context,
                                              CloudRequest::Callback callback, CloudRequest::Body body)
{
    auto request = std::make_shared<CloudRequest>(std::move(callback), context);
    request->method = method;
    request->url = QUrl(url);
    request->body = std::move(body);
    m_channel->send(request);
    return request;
}

void CommonAPI::retrieveObject(const QString& url, QObject* context,
                               std::function<void(GenericStatus, QJsonObject)> callback)
{
    send(url, CloudRequest::Method::GET, context,
         [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray& body) {
             if (status != GenericStatus::SUCCESS) {
                 callback(status, {});
                 return;
             }
             const auto reply = helpers::RequestHelper::parseJsonReply("CommonAPI: ", body);
             if (reply.error != QJsonParseError::NoError) {
                 callback(GenericStatus::JSON_ERROR, {});
                 return;
             }
             callback(GenericStatus::SUCCESS, reply.value.toObject());
         });
}

void CommonAPI::retrieveUserInfo(QObject* context, std::function<void(GenericStatus, cloud::entities::UserInfo)> callback)
{
    retrieveObject(helpers::currentUserV4Url(), context,
                   [callback = std::move(callback)](GenericStatus status, const QJsonObject& object) {
                       callback(status, cloud::entities::UserInfo(object));
                   });
}

void CommonAPI::retrieveLatestVersionInfo(QObject* context,
                                          std::function<void(GenericStatus, cloud::entities::LatestVersionInfo)> callback)
{
    retrieveObject(helpers::latestProductReleaseUrl(), context,
                   [callback = std::move(callback)](GenericStatus status, const QJsonObject& object) {
                       callback(status, cloud::entities::LatestVersionInfo(object));
                   });
}

void CommonAPI::retrieveUserId(const QString& uuid, QObject* context, std::function<void(GenericStatus, int)> callback)
{
    send(helpers::currentUserV3Url(), CloudRequest::Method::GET, context,
         [uuid, callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray& body) {
             if (status != GenericStatus::SUCCESS) {
                 callback(status, 0);
                 return;
             }
             const auto reply = helpers::RequestHelper::parseJsonReply("CommonAPI: ", body);
             if (reply.error != QJsonParseError::NoError) {
                 callback(GenericStatus::JSON_ERROR, 0);
                 return;
             }
             const QJsonObject object = reply.value.toObject();
             if (!object.contains(QStringLiteral("id")) || !object.contains(QStringLiteral("uuid"))) {
                 CORV_LOG(1) << "CommonAPI: "
                             << "V3 user info does not included ID and UUID to read/write application settings.";
                 callback(GenericStatus::OTHER_ERROR, 0);
                 return;
             }
             if (object.value(QStringLiteral("uuid")).toString() != uuid) {
                 CORV_LOG(1) << "CommonAPI: " << "The user UUIDs from V3 user info and V4 user info are not same!";
                 callback(GenericStatus::OTHER_ERROR, 0);
                 return;
             }
             callback(GenericStatus::SUCCESS, object.value(QStringLiteral("id")).toInt());
         });
}

void CommonAPI::resendConfirmationEmail(const QString& email, QObject* context, std::function<void(GenericStatus)> callback)
{
    const Product* product = Product::instance();
    const QJsonObject body{{QStringLiteral("email"), email},
                           {QStringLiteral("flow"), product ? product->accountFlowName() : QString()}};
    send(helpers::resendVerificationEmailUrl(), CloudRequest::Method::POST, context,
         [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray&) {
             callback(status);
         },
         body);
}

std::shared_ptr<cloud::entities::CloudReplyHandle>
CommonAPI::sendMixpanelEvents(const QJsonArray& events, QObject* context, std::function<void(GenericStatus)> callback)
{
    return send(helpers::analyticsBulkUrl(), CloudRequest::Method::POST, context,
                [callback = std::move(callback)](const CloudRequest&, GenericStatus status, const QByteArray&) {
                    if (callback)
                        callback(status);
                },
                events)
        ->replyHandle;
}

} // namespace cloud::api
