#include "kwsatellite/api/KwSatelliteAPI.h"
#include "common/storage/StorageObject.h"

#include "kwsatellite/api/Endpoints.h"

#include "cloud/helpers/RequestHelper.h"
#include "qtgenerics/services/BackgroundService.h"
#include "utils/Log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

namespace kwsatellite::api {

using cloud::GenericStatus;
using cloud::entities::CloudChannel;
using cloud::entities::CloudRequest;

namespace {

const char* const kLog = "KwSatelliteAPI: ";
constexpr int kTimeoutMs = 180000;

// The body parsed as JSON; nullopt when it does not parse.
std::optional<QJsonDocument> parsed(const QByteArray& body)
{
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

// Runs `work` in the thread of `object`, at once when already there. A request whose context
// object is destroyed before it is made is not made.
void inThreadOf(QObject* object, QObject* context, std::function<void()> work)
{
    if (QThread::currentThread() == object->thread()) {
        work();
        return;
    }
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    QMetaObject::invokeMethod(object, [guard, hadContext, work = std::move(work)] {
        if (hadContext && !guard)
            return;
        work();
    }, Qt::QueuedConnection);
}

} // namespace

KwSatelliteAPI::KwSatelliteAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_authenticated(std::make_shared<CloudChannel>(provider, true, true)),
      m_unauthenticated(std::make_shared<CloudChannel>(provider, false, true))
{
    registerSatelliteMetaTypes();
}

KwSatelliteAPI::~KwSatelliteAPI() = default;

QString KwSatelliteAPI::previewFileName(const QUuid& itemId, DataType type)
{
    return QStringLiteral("kwsatellite_%2_%1.tif").arg(data::storage::uuidToString(itemId)).arg(static_cast<int>(type));
}

QString KwSatelliteAPI::orderFileName(const QUuid& itemId, DataType type)
{
    return QStringLiteral("img_kwsatellite_%1_%2.tif").arg(data::storage::uuidToString(itemId)).arg(static_cast<int>(type));
}

bool KwSatelliteAPI::writeWholeFile(const QString& path, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    // A short write (a full disk) must not leave a torn GeoTIFF that later reads as the image.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::shared_ptr<CloudRequest> KwSatelliteAPI::makeRequest(CloudRequest::Method method, const QString& url,
                                                          QObject* context, Reply reply)
{
    auto request = std::make_shared<CloudRequest>(std::move(reply), context);
    request->method = method;
    request->url = QUrl(url);
    request->transferTimeout = kTimeoutMs;
    return request;
}

void KwSatelliteAPI::send(const std::shared_ptr<CloudRequest>& request, bool authenticated, const Progress& progress)
{
    if (progress) {
        auto* handle = request->replyHandle.get();
        QObject::connect(handle, &cloud::entities::CloudReplyHandle::downloadProgress, handle,
                         [handle, progress](qint64 received, qint64 total) {
                             if (total < 1)
                                 return;
                             if (!progress(static_cast<float>(received) / static_cast<float>(total)))
                                 handle->cancel();
                         }, Qt::DirectConnection);
    }
    (authenticated ? m_authenticated : m_unauthenticated)->sendRequest(request);
}

void KwSatelliteAPI::failLater(QObject* context, std::function<void()> fail)
{
    QTimer::singleShot(0, context ? context : this, std::move(fail));
}

void KwSatelliteAPI::search(const SearchRequest& request, QObject* context, std::function<void(SearchResult)> callback)
{
    const QString url = endpoints::previews();
    if (url.isEmpty()) {
        failLater(context, [request, callback] {
            SearchResult result = searchResultFor(request);
            result.status = SatelliteStatus::OTHER_ERROR;
            callback(result);
        });
        return;
    }
    inThreadOf(this, context, [this, request, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::POST, url, context,
                                        [request, callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            SearchResult result = searchResultFor(request);
                                            result.status = statusFromCloud(status);
                                            if (result.status == SatelliteStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (!document || !document->isArray())
                                                    result.status = SatelliteStatus::JSON_ERROR;
                                                else
                                                    readSearchReply(document->array(), result);
                                            }
                                            callback(result);
                                        });
        cloudRequest->body = searchBody(request);
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::generatePreview(const PreviewRequest& request, QObject* context,
                                     std::function<void(PreviewResult)> callback, Progress progress)
{
    const QString url = request.item ? request.item->availablePreviewLayers.value(request.dataType) : QString();
    // The address comes from the service's reply: a file: or plain http: one would read a local
    // file into the preview or send the access token unencrypted.
    if (!request.item || !endpoints::isFetchable(QUrl(url))) {
        if (!url.isEmpty())
            CORV_LOG(corv::log::Error) << kLog << "preview address refused (https only): "
                                       << cloud::helpers::RequestHelper::loggableUrl(QUrl(url)).toStdString();
        failLater(context, [request, callback] { callback({request.item, SatelliteStatus::OTHER_ERROR}); });
        return;
    }
    inThreadOf(this, context, [this, request, context, callback, progress, url] {
        auto cloudRequest = makeRequest(
            CloudRequest::Method::GET, url, context,
            [this, request, callback](const CloudRequest& sent, GenericStatus status, QByteArray body) {
                // A transfer stopped through its progress is cancelled even when its last bytes
                // arrived meanwhile.
                if (sent.replyHandle && sent.replyHandle->isCancelRequested())
                    status = GenericStatus::CANCELED;
                SatelliteStatus result = statusFromCloud(status);
                // An empty body carries no preview image. Reported as SUCCESS without a file, the
                // preview would count as done while the map shows no image and no error is given:
                // a failed preview reported as a success. It is OTHER_ERROR, as an unwritable file.
                if (result == SatelliteStatus::SUCCESS) {
                    const QString folder = temporaryFolder();
                    const QString path = folder + previewFileName(request.item->id, request.dataType);
                    // Without the temporary folder a bare file name would land in the working folder.
                    if (folder.isEmpty() || !writeWholeFile(path, body))
                        result = SatelliteStatus::OTHER_ERROR;
                    else
                        request.item->previewFiles.insert(request.dataType, path);
                }
                callback({request.item, result});
            });
        send(cloudRequest, true, progress);
    });
}

void KwSatelliteAPI::estimate(const EstimateOrderRequest& request, QObject* context,
                              std::function<void(EstimateOrderResult)> callback)
{
    const QString url = endpoints::estimate();
    if (url.isEmpty()) {
        failLater(context, [request, callback] { callback({request.items, 0.0, SatelliteStatus::OTHER_ERROR}); });
        return;
    }
    inThreadOf(this, context, [this, request, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::POST, url, context,
                                        [request, callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            EstimateOrderResult result{request.items, 0.0, statusFromCloud(status)};
                                            if (result.status == SatelliteStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (!document || !document->isObject())
                                                    result.status = SatelliteStatus::JSON_ERROR;
                                                else
                                                    result.estimate = document->object().value("estimate").toDouble(0.0);
                                            }
                                            callback(result);
                                        });
        cloudRequest->body = estimateBody(request);
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::order(const OrderRequest& request, QObject* context, std::function<void(OrderResult)> callback)
{
    const QString url = endpoints::orders();
    if (url.isEmpty()) {
        failLater(context, [callback] { callback({nullptr, SatelliteStatus::OTHER_ERROR}); });
        return;
    }
    inThreadOf(this, context, [this, request, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::POST, url, context,
                                        [callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            OrderResult result{nullptr, statusFromCloud(status)};
                                            if (result.status == SatelliteStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (!document || !document->isObject()) {
                                                    CORV_LOG(corv::log::Error) << kLog << "Wrong object type on order creation";
                                                    result.status = SatelliteStatus::JSON_ERROR;
                                                } else {
                                                    result.order = readOrder(document->object());
                                                }
                                            }
                                            callback(result);
                                        });
        cloudRequest->body = orderBody(request);
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::getOrderList(const OrderListFilter& filter, QObject* context,
                                  std::function<void(OrderListResult)> callback)
{
    const QString base = endpoints::orders();
    if (base.isEmpty()) {
        failLater(context, [callback] { callback({{}, SatelliteStatus::OTHER_ERROR}); });
        return;
    }
    QUrl url(base);
    QUrlQuery query;
    if (!filter.includeDownloaded)
        query.addQueryItem(QStringLiteral("isDownloaded"), QStringLiteral("false"));
    query.addQueryItem(QStringLiteral("organizationId"), data::storage::uuidToString(filter.organizationId));
    query.addQueryItem(QStringLiteral("projectId"), data::storage::uuidToString(filter.projectId));
    url.setQuery(query);
    inThreadOf(this, context, [this, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::GET, url.toString(QUrl::FullyEncoded), context,
                                        [callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            OrderListResult result{{}, statusFromCloud(status)};
                                            if (result.status == SatelliteStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (!document || !document->isArray()) {
                                                    CORV_LOG(corv::log::Error) << kLog << "Wrong object type on orders listing";
                                                    result.status = SatelliteStatus::JSON_ERROR;
                                                } else {
                                                    for (const QJsonValue& element : document->array()) {
                                                        if (!element.isObject()) {
                                                            CORV_LOG(corv::log::Error) << kLog << "Invalid order object";
                                                            continue;
                                                        }
                                                        result.orders.append(readOrder(element.toObject()));
                                                    }
                                                }
                                            }
                                            callback(result);
                                        });
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::getOrderLink(const OrderFilePtr& file, QObject* context, std::function<void()> callback)
{
    const QUrl url(file ? file->url : QString());
    // The link-request address comes from the service: it gets the token only on the service's
    // own origin or the maker's https hosts.
    const bool onService = cloud::helpers::RequestHelper::sameOrigin(url, QUrl(endpoints::satelliteDataBase())) &&
                           !endpoints::satelliteDataBase().isEmpty();
    if (!file || !endpoints::isFetchable(url) || !(onService || endpoints::sendsToken(url, endpoints::makerDomain()))) {
        CORV_LOG(corv::log::Error) << kLog << "order link request refused: "
                                   << cloud::helpers::RequestHelper::loggableUrl(url).toStdString();
        failLater(context, callback);
        return;
    }
    inThreadOf(this, context, [this, file, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::GET, url.toString(QUrl::FullyEncoded), context,
                                        [file, callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            if (status == GenericStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (document && document->isObject())
                                                    file->link = document->object().value("link").toString();
                                            }
                                            callback();
                                        });
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::getOrderFile(const OrderFilePtr& file, const QUuid& itemId, QObject* context,
                                  std::function<void(bool)> callback, Progress progress)
{
    const QUrl url(file ? file->link : QString());
    // The link comes from the service's reply: a file: or plain http: one would copy a local file
    // into the project or fetch the imagery unencrypted.
    if (!file || !endpoints::isFetchable(url)) {
        CORV_LOG(corv::log::Error) << kLog << "download link refused (https only): "
                                   << cloud::helpers::RequestHelper::loggableUrl(url).toStdString();
        failLater(context, [callback] { callback(false); });
        return;
    }
    // The access token goes only to the maker's own hosts; a pre-signed storage link elsewhere is
    // fetched without it.
    const bool authenticated = endpoints::sendsToken(url, endpoints::makerDomain());
    inThreadOf(this, context, [this, file, itemId, context, callback, progress, url, authenticated] {
        QPointer<QObject> guard(context);
        const bool hadContext = context != nullptr;
        auto cloudRequest = makeRequest(
            CloudRequest::Method::GET, url.toString(QUrl::FullyEncoded), context,
            [this, file, itemId, callback, guard, hadContext](const CloudRequest& sent, GenericStatus status,
                                                              QByteArray body) {
                // A transfer stopped through its progress is cancelled even when its last bytes
                // arrived meanwhile.
                if (sent.replyHandle && sent.replyHandle->isCancelRequested())
                    status = GenericStatus::CANCELED;
                if (status != GenericStatus::SUCCESS) {
                    callback(false);
                    return;
                }
                const QString folder = temporaryFolder();
                // Without the temporary folder a bare file name would land in the working folder.
                if (folder.isEmpty()) {
                    file->saved = false;
                    callback(false);
                    return;
                }
                file->localPath = folder + orderFileName(itemId, file->dataType);
                const QString path = file->localPath;
                qtgenerics::services::BackgroundService::instance()->runInThread(
                    this, [path, body] { return writeWholeFile(path, body); },
                    [file, callback, guard, hadContext](bool saved) {
                        if (hadContext && !guard)
                            return;
                        file->saved = saved;
                        callback(saved);
                    });
            });
        send(cloudRequest, authenticated, progress);
    });
}

void KwSatelliteAPI::markOrderItemAsDownloaded(const QUuid& itemId, QObject* context,
                                               std::function<void(bool, QUuid)> callback)
{
    const QString url = endpoints::orderItemDownloaded(itemId);
    if (url.isEmpty()) {
        failLater(context, [callback, itemId] { callback(false, itemId); });
        return;
    }
    inThreadOf(this, context, [this, itemId, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::POST, url, context,
                                        [itemId, callback](const CloudRequest&, GenericStatus status, QByteArray) {
                                            callback(status == GenericStatus::SUCCESS, itemId);
                                        });
        send(cloudRequest, true);
    });
}

void KwSatelliteAPI::getSettings(QObject* context, std::function<void(Settings)> callback)
{
    const QString url = endpoints::settings();
    if (url.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "the default preview limits apply";
        failLater(context, [callback] { callback(Settings{}); });
        return;
    }
    inThreadOf(this, context, [this, context, callback, url] {
        auto cloudRequest = makeRequest(CloudRequest::Method::GET, url, context,
                                        [callback](const CloudRequest&, GenericStatus status, QByteArray body) {
                                            Settings settings;
                                            if (status == GenericStatus::SUCCESS) {
                                                const auto document = parsed(body);
                                                if (document && document->isObject())
                                                    settings = readSettings(document->object());
                                            }
                                            callback(settings);
                                        });
        send(cloudRequest, true);
    });
}

} // namespace kwsatellite::api
