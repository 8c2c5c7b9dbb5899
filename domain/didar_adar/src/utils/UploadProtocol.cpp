#include "didar_adar/utils/UploadProtocol.h"

#include "cloud/entities/CloudChannel.h"
#include "cloud/entities/CloudRequest.h"
#include "cloud/entities/UserInfo.h"
#include "cloud/helpers/CloudEndpoints.h"
#include "cloud/interfaces/AuthenticationProviderInterface.h"
#include "login/SessionValidationService.h"
#include "utils/Log.h"

#include <QJsonDocument>
#include <QTimer>

#include <cmath>
#include <memory>

namespace upload {

namespace {

// The reply handling of a dataset-service request: success with the reply as an object, or a
// logged failure.
cloud::entities::CloudRequest::Callback jsonReply(JsonCallback callback, const RequestMessages& messages)
{
    return [callback = std::move(callback), messages](const cloud::entities::CloudRequest&, cloud::GenericStatus status,
                                                      QByteArray body) {
        if (status != cloud::GenericStatus::SUCCESS) {
            CORV_LOG(corv::log::Error) << messages.log << messages.failed;
            callback(false, {});
            return;
        }
        QJsonObject reply;
        if (!parseReply(body, reply)) {
            CORV_LOG(corv::log::Error) << messages.log << messages.unreadable;
            callback(false, {});
            return;
        }
        callback(true, reply);
    };
}

void attempt(QPointer<QObject> context, int attempts, int number,
             std::shared_ptr<const std::function<void(int, JsonCallback)>> step, JsonCallback done,
             std::function<void(int)> beforeRetry)
{
    (*step)(number, [context, attempts, number, step, done, beforeRetry](bool ok, QJsonObject reply) {
        if (!context)
            return;
        if (ok || number >= attempts) {
            done(ok, reply);
            return;
        }
        if (beforeRetry)
            beforeRetry(number + 1);
        attempt(context, attempts, number + 1, step, done, beforeRetry);
    });
}

} // namespace

bool parseReply(const QByteArray& body, QJsonObject& out)
{
    out = {};
    if (body.trimmed().isEmpty())
        return true;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return false;
    out = document.object();
    return true;
}

qint64 wholeSeconds(const QJsonValue& value)
{
    // 2^53: every whole double up to it is exact, and it stays far inside qint64.
    constexpr double kLargest = 9007199254740992.0;
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || std::floor(number) != number || std::fabs(number) > kLargest)
        return 0;
    return static_cast<qint64>(number);
}

UploadChannels createUploadChannels(cloud::interfaces::AuthenticationProviderInterface* provider, QObject* owner)
{
    UploadChannels channels;
    channels.api = new cloud::entities::CloudChannel(provider, true, true);
    channels.api->setParent(owner);
    channels.storage = new cloud::entities::CloudChannel(nullptr, false, true);
    channels.storage->setParent(owner);
    return channels;
}

void retry(QObject* context, int attempts, std::function<void(int, JsonCallback)> step, JsonCallback done,
           std::function<void(int)> beforeRetry)
{
    attempt(QPointer<QObject>(context), attempts, 1,
            std::make_shared<const std::function<void(int, JsonCallback)>>(std::move(step)), std::move(done),
            std::move(beforeRetry));
}

void getJson(cloud::entities::CloudChannel* channel, QObject* context, const QUrl& url, const RequestMessages& messages,
             JsonCallback callback)
{
    auto request = std::make_shared<cloud::entities::CloudRequest>(jsonReply(std::move(callback), messages), context);
    request->url = url;
    channel->sendRequest(request);
}

void postSignedJson(cloud::interfaces::AuthenticationProviderInterface* provider, cloud::entities::CloudChannel* channel,
                    QObject* context, const QUrl& url, std::function<QJsonObject(const QString&)> makeBody,
                    const RequestMessages& messages, JsonCallback callback)
{
    if (!provider) {
        CORV_LOG(corv::log::Error) << messages.log << messages.noUser;
        callback(false, {});
        return;
    }
    QPointer<QObject> guard(context);
    QPointer<cloud::entities::CloudChannel> target(channel);
    provider->requestAccessToken(
        context, [guard, target, url, makeBody, messages, callback](cloud::GenericStatus status, QString token) {
            if (!guard || !target)
                return;
            const QString userId =
                status == cloud::GenericStatus::SUCCESS ? cloud::helpers::userIdFromAccessToken(token) : QString();
            if (userId.isEmpty()) {
                CORV_LOG(corv::log::Error) << messages.log << messages.noUser;
                callback(false, {});
                return;
            }
            auto request = std::make_shared<cloud::entities::CloudRequest>(jsonReply(callback, messages), guard.data());
            request->method = cloud::entities::CloudRequest::Method::POST;
            request->url = url;
            request->body = makeBody(userId);
            target->sendRequest(request);
        });
}

void postForm(cloud::entities::CloudChannel* channel, QObject* context, const QString& path, const QUrl& url,
              const QJsonObject& fields, const FormMessages& messages, std::function<void(bool)> callback)
{
    cloud::entities::MultiPartBody body;
    // QJsonObject keeps its members in name order.
    for (auto it = fields.begin(); it != fields.end(); ++it)
        body.addTextPart(it.key(), it.value().isString() ? it.value().toString().toLatin1() : QByteArray());
    body.addFilePart(path);
    auto request = std::make_shared<cloud::entities::CloudRequest>(
        [callback = std::move(callback), path, messages](const cloud::entities::CloudRequest&,
                                                         cloud::GenericStatus status, QByteArray) {
            const bool ok = status == cloud::GenericStatus::SUCCESS;
            if (ok)
                CORV_LOG(corv::log::Debug) << messages.log << messages.uploaded << path.toStdString();
            else
                CORV_LOG(corv::log::Error) << messages.log << messages.failed << path.toStdString();
            callback(ok);
        },
        context);
    request->method = cloud::entities::CloudRequest::Method::POST;
    request->url = url;
    request->body = body;
    channel->sendRequest(request);
}

void UploadSchedule::scheduleRetry(QObject* context, int delayMs, std::function<void()> onTimeout)
{
    // One retry timer at a time: a second failure report while a retry is pending would start a
    // second timer and upload the same run twice.
    if (retryScheduled.exchange(true))
        return;
    QTimer::singleShot(delayMs, context, std::move(onTimeout));
}

void processUploadQueue(QObject* context, UploadSchedule& schedule, const WaitingRecords& queue,
                        login::services::SessionValidationService* session, const char* log, const char* othersOnly,
                        std::function<void(const QString&)> start)
{
    if (schedule.uploadInProgress || schedule.retryScheduled || schedule.sessionCheckInProgress)
        return;
    if (queue.isEmpty())
        return;
    if (session && login::isAccessTokenExpiringSoon())
        return;
    const QString userId = cloud::entities::UserInfo::fromSettings().uuid();
    if (!queue.anyOwnedBy(userId)) {
        CORV_LOG(corv::log::Debug) << log << othersOnly;
        return;
    }
    if (session) {
        schedule.sessionCheckInProgress = true;
        QPointer<QObject> guard(context);
        UploadSchedule* flags = &schedule;
        session->trySilentRefresh(context, [guard, flags, userId, start](bool valid) {
            if (!guard)
                return;
            flags->sessionCheckInProgress = false;
            if (valid)
                start(userId);
        });
        return;
    }
    start(userId);
}

} // namespace upload
