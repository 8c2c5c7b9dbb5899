#include "kwsatellite/api/Records.h"
#include "common/storage/StorageObject.h"

#include "kwproject/helpers/geometry/GeometryHelpers.h"
#include "utils/Log.h"

#include <QMutex>
#include <QMutexLocker>

namespace kwsatellite::api {

namespace {

const char* const kLog = "KwSatelliteAPI: ";

bool isText(const QJsonValue& value) { return value.isString(); }

} // namespace

SearchResult searchResultFor(const SearchRequest& request)
{
    SearchResult result;
    result.aoi = request.aoi;
    result.originalAoi = request.originalAoi;
    result.from = request.from;
    result.to = request.to;
    result.boundaryId = request.boundaryId;
    result.provider = request.provider;
    return result;
}


QDateTime readDateTime(const QString& text) { return QDateTime::fromString(text, Qt::ISODateWithMs); }

void readSearchReply(const QJsonArray& reply, SearchResult& result)
{
    for (const QJsonValue& element : reply) {
        if (!element.isObject()) {
            CORV_LOG(corv::log::Error) << kLog << "Invalid preview object";
            continue;
        }
        const QJsonObject object = element.toObject();
        auto item = std::make_shared<SearchResultItem>();
        if (result.previewListId.isNull() && isText(object.value("previewList")))
            result.previewListId = QUuid(object.value("previewList").toString());
        if (isText(object.value("id")))
            item->id = QUuid(object.value("id").toString());
        if (object.value("gsd").isDouble())
            item->gsd = object.value("gsd").toDouble();
        if (isText(object.value("acquisitionDatetime")))
            item->acquisitionDatetime = readDateTime(object.value("acquisitionDatetime").toString());
        if (object.value("availablePreviewLayers").isObject()) {
            const QJsonObject layers = object.value("availablePreviewLayers").toObject();
            for (auto it = layers.begin(); it != layers.end(); ++it)
                item->availablePreviewLayers.insert(dataTypeFromText(it.key()), it.value().toString());
        }
        if (object.value("availableLayers").isArray())
            for (const QJsonValue& layer : object.value("availableLayers").toArray())
                if (layer.isString())
                    item->availableLayers.insert(dataTypeFromText(layer.toString()));
        if (isText(object.value("provider"))) {
            item->provider = providerFromText(object.value("provider").toString());
            if (item->provider != result.provider) {
                CORV_LOG(corv::log::Error) << kLog << "Provider type mismatch";
                continue;
            }
        }
        if (object.value("metadata").isObject()) {
            const QJsonObject metadata = object.value("metadata").toObject();
            if (metadata.value("cloudCoverage").isDouble())
                item->cloudCoverage = static_cast<int>(metadata.value("cloudCoverage").toDouble());
            if (metadata.value("ndvi").isDouble())
                item->ndvi = metadata.value("ndvi").toDouble();
            if (metadata.value("isClipped").isBool())
                item->isClipped = metadata.value("isClipped").toBool();
            if (isText(metadata.value("satellite")))
                item->satellite = metadata.value("satellite").toString();
        }
        result.items.append(item);
    }
}

OrderItemPtr readOrderItem(const QJsonObject& object, const Order& order)
{
    auto item = std::make_shared<OrderItem>();
    item->id = QUuid(object.value("id").toString());
    item->acquisitionDatetime = readDateTime(object.value("acquisitionDatetime").toString());
    item->state = orderStateFromText(object.value("status").toString());
    if (item->state == OrderState::RESOLVED && object.value("isDownloaded").toBool(false))
        item->state = OrderState::DOWNLOADED;
    if (isText(object.value("provider")))
        item->provider = providerFromText(object.value("provider").toString());
    const QJsonObject metadata = object.value("metadata").toObject();
    item->satellite = metadata.value("satellite").toString();
    item->processing = metadata.value("processing").toString();
    item->orderCreatedAt = order.createdAt;
    const QJsonObject links = object.value("links").toObject();
    for (auto it = links.begin(); it != links.end(); ++it) {
        auto file = std::make_shared<OrderFile>();
        file->dataType = dataTypeFromText(it.key());
        file->url = it.value().toString();
        item->files.insert(file->dataType, file);
    }
    item->orderName = order.orderName;
    item->pipeline = pipelineFromText(object.value("pipeline").toString());
    if (object.value("originalAoi").isObject()) {
        const auto geometries = helpers::geometry::fromGeoJson(object.value("originalAoi").toObject());
        if (!geometries.isEmpty())
            item->originalAoi.emplace_back(geometries.begin(), geometries.end());
    }
    item->isBuffered = order.isBuffered;
    return item;
}

OrderPtr readOrder(const QJsonObject& object)
{
    auto order = std::make_shared<Order>();
    order->id = QUuid(object.value("id").toString());
    order->state = orderStateFromText(object.value("status").toString());
    order->projectId = QUuid(object.value("projectId").toString());
    order->orderName = object.value("orderName").toString();
    order->organizationId = QUuid(object.value("organizationId").toString());
    if (isText(object.value("provider")))
        order->provider = providerFromText(object.value("provider").toString());
    order->createdAt = readDateTime(object.value("createdAt").toString());
    order->price = object.value("price").toDouble(0.0);
    order->isBuffered = object.value("isBuffered").toBool(false);
    if (object.value("isDownloaded").toBool(false) && order->state == OrderState::RESOLVED)
        order->state = OrderState::DOWNLOADED;
    if (order->state == OrderState::FAILED && object.value("error").isString())
        order->error = object.value("error").toString();
    for (const QJsonValue& element : object.value("items").toArray()) {
        if (!element.isObject()) {
            CORV_LOG(corv::log::Error) << kLog << "Invalid order item";
            continue;
        }
        order->items.append(readOrderItem(element.toObject(), *order));
    }
    return order;
}

Settings readSettings(const QJsonObject& object)
{
    Settings settings;
    settings.previewMaxArea = object.value("previewMaxAreaHa").toInt(0) * 10000;
    settings.previewMaxDimension = object.value("previewMaxDimensionM").toInt(0);
    return settings;
}

namespace {

QString requestDateTime(const QDateTime& value) { return value.toString(Qt::ISODate); }

QJsonArray idArray(const QList<SearchResultItemPtr>& items)
{
    QJsonArray ids;
    for (const auto& item : items)
        ids.append(data::storage::uuidToString(item ? item->id : QUuid()));
    return ids;
}

} // namespace

QJsonObject searchBody(const SearchRequest& request)
{
    return QJsonObject{{"aoi", request.aoi},
                       {"originalAoi", request.originalAoi},
                       {"fromDatetime", requestDateTime(request.from)},
                       {"toDatetime", requestDateTime(request.to)},
                       {"provider", providerText(request.provider)}};
}

QJsonObject estimateBody(const EstimateOrderRequest& request) { return QJsonObject{{"previews", idArray(request.items)}}; }

QJsonObject orderBody(const OrderRequest& request)
{
    QJsonArray layers;
    for (DataType type : request.layers) // std::set: ascending enumeration order
        layers.append(dataTypeText(type));
    QJsonObject previews;
    for (const auto& item : request.items)
        previews.insert(data::storage::uuidToString(item ? item->id : QUuid()),
                        QJsonObject{{"layers", layers}, {"pipeline", pipelineText(request.pipeline)}});
    return QJsonObject{{"previews", previews},
                       {"projectId", data::storage::uuidToString(request.projectId)},
                       {"orderName", request.orderName},
                       {"organizationId", data::storage::uuidToString(request.organizationId)},
                       {"isBuffered", request.isBuffered}};
}

namespace {

QMutex& settingsMutex()
{
    static QMutex mutex;
    return mutex;
}
Settings& settingsValue()
{
    static Settings value;
    return value;
}

Settings currentSettings()
{
    QMutexLocker lock(&settingsMutex());
    return settingsValue();
}

} // namespace

void setCurrentSettings(const Settings& settings)
{
    QMutexLocker lock(&settingsMutex());
    settingsValue() = settings;
}

int currentPreviewMaxArea() { return currentSettings().previewMaxArea; }
int currentPreviewMaxDimension() { return currentSettings().previewMaxDimension; }

} // namespace kwsatellite::api
