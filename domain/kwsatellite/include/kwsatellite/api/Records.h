#pragma once

#include "kwsatellite/SatelliteEnums.h"

#include "coordinates/LatLng.h"
#include "geometryio/Geometry.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <memory>
#include <set>
#include <vector>

// The records of the satellite-data service: what the client sends, what it reads back, and the
// process-wide limits of the preview service.
namespace kwsatellite::api {

struct SearchResultItem {
    QUuid id;
    QDateTime acquisitionDatetime;
    Provider provider = Provider::SENTINEL;
    std::set<DataType> availableLayers;
    QHash<DataType, QString> availablePreviewLayers;
    int cloudCoverage = 0;
    double ndvi = 0.0;
    bool isClipped = true;
    QString satellite;
    double gsd = 0.0;
    double previewGsd = 0.0;
    QHash<DataType, QString> previewFiles;
};
using SearchResultItemPtr = std::shared_ptr<SearchResultItem>;

struct SearchRequest {
    QJsonObject aoi;
    QJsonObject originalAoi;
    QDateTime from;
    QDateTime to;
    QUuid boundaryId;
    Provider provider = Provider::SENTINEL;
};

struct SearchResult {
    QUuid previewListId;
    QJsonObject aoi;
    QJsonObject originalAoi;
    QDateTime from;
    QDateTime to;
    QUuid boundaryId;
    Provider provider = Provider::SENTINEL;
    QList<SearchResultItemPtr> items;
    SatelliteStatus status = SatelliteStatus::NONE;
};

struct PreviewRequest {
    SearchResultItemPtr item;
    DataType dataType = DataType::RGBA;
};
struct PreviewResult {
    SearchResultItemPtr item;
    SatelliteStatus status = SatelliteStatus::NONE;
};

struct EstimateOrderRequest {
    QList<SearchResultItemPtr> items;
};
struct EstimateOrderResult {
    QList<SearchResultItemPtr> items;
    double estimate = 0.0;
    SatelliteStatus status = SatelliteStatus::NONE;
};

struct OrderRequest {
    QList<SearchResultItemPtr> items;
    QUuid projectId;
    QString orderName;
    QUuid organizationId;
    std::set<DataType> layers;
    kwsatellite::PipelineType pipeline = kwsatellite::PipelineType::STANDARD;
    bool isBuffered = false;
};

struct OrderFile {
    QString localPath;
    DataType dataType = DataType::UNKNOWN;
    QString url;
    QString link;
    bool saved = false;
};
using OrderFilePtr = std::shared_ptr<OrderFile>;

struct OrderItem {
    QUuid id;
    QDateTime acquisitionDatetime;
    OrderState state = OrderState::FAILED;
    Provider provider = Provider::SENTINEL;
    QString satellite;
    QString processing;
    QDateTime orderCreatedAt;
    QHash<DataType, OrderFilePtr> files;
    QString orderName;
    kwsatellite::PipelineType pipeline = kwsatellite::PipelineType::STANDARD;
    std::vector<corv::geometry::GeometryGroup<corv::coordinates::LatLng>> originalAoi;
    bool isBuffered = false;
};
using OrderItemPtr = std::shared_ptr<OrderItem>;

struct Order {
    QUuid id;
    QDateTime createdAt;
    OrderState state = OrderState::FAILED;
    QUuid projectId;
    QString orderName;
    QUuid organizationId;
    Provider provider = Provider::SENTINEL;
    double price = 0.0;
    QString error;
    QList<OrderItemPtr> items;
    bool isBuffered = false;
};
using OrderPtr = std::shared_ptr<Order>;

struct OrderResult {
    OrderPtr order;
    SatelliteStatus status = SatelliteStatus::NONE;
};

struct OrderListFilter {
    QUuid projectId;
    QUuid organizationId;
    bool includeDownloaded = false;
};
struct OrderListResult {
    QList<OrderPtr> orders;
    SatelliteStatus status = SatelliteStatus::NONE;
};

struct Settings {
    int previewMaxArea = 8000000;
    int previewMaxDimension = 1000;
};

// An empty result that carries the request's members.
SearchResult searchResultFor(const SearchRequest& request);

// ISO 8601 with milliseconds when present.
QDateTime readDateTime(const QString& text);

// Reading the service's replies (the rules of the records above).
void readSearchReply(const QJsonArray& reply, SearchResult& result);
OrderPtr readOrder(const QJsonObject& object);
OrderItemPtr readOrderItem(const QJsonObject& object, const Order& order);
Settings readSettings(const QJsonObject& object);

// Writing the request bodies.
QJsonObject searchBody(const SearchRequest& request);
QJsonObject estimateBody(const EstimateOrderRequest& request);
QJsonObject orderBody(const OrderRequest& request);

// The process-wide current settings, guarded by their own mutex.
void setCurrentSettings(const Settings& settings);
int currentPreviewMaxArea();
int currentPreviewMaxDimension();

} // namespace kwsatellite::api
