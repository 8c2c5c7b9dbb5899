#include "myjohndeere/helpers/JsonGenerator.h"

namespace myjohndeere::helpers::jsonGenerator {

using entities::MapLayerMimeType;
using entities::MapLayerType;

QJsonObject boundary(const QString& name, const QJsonArray& multipolygons)
{
    return {{"@type", "Boundary"},      {"name", name},      {"sourceType", "External"},
            {"multipolygons", multipolygons}, {"active", true}, {"archived", false},
            {"irrigated", false},       {"signalType", "dtiSignalTypeRTK"}};
}

QJsonObject polygon(const QJsonArray& rings) { return {{"@type", "Polygon"}, {"rings", rings}}; }

QJsonObject exteriorRing(const QJsonArray& points)
{
    return {{"@type", "Ring"}, {"points", points}, {"type", "exterior"}, {"passable", true}};
}

QJsonObject interiorRing(const QJsonArray& points, bool passable)
{
    return {{"@type", "Ring"}, {"points", points}, {"type", "interior"}, {"passable", passable}};
}

QJsonObject point(double latitude, double longitude)
{
    return {{"@type", "Point"}, {"lat", latitude}, {"lon", longitude}};
}

QJsonObject contributionDefinitionLink(const QString& address)
{
    return {{"rel", "contributionDefinition"}, {"uri", address}};
}

QJsonObject owningOrganizationLink(const QString& address) { return {{"rel", "owningOrganization"}, {"uri", address}}; }

QJsonObject metadataItem(const QString& name, const QString& value) { return {{"name", name}, {"value", value}}; }

QJsonObject nameObject(const QString& name) { return {{"name", name}}; }

QJsonObject extent(double minimumLatitude, double maximumLatitude, double minimumLongitude, double maximumLongitude)
{
    return {{"minimumLatitude", minimumLatitude},
            {"maximumLatitude", maximumLatitude},
            {"minimumLongitude", minimumLongitude},
            {"maximumLongitude", maximumLongitude}};
}

QJsonObject legends(const QString& unitId, const QList<QJsonObject>& ranges)
{
    QJsonArray array;
    for (const QJsonObject& range : ranges)
        array.append(range);
    return {{"unitId", unitId}, {"ranges", array}};
}

namespace {

QString mapTypeWord(MapLayerType type)
{
    switch (type) {
    case MapLayerType::DRONE: return QStringLiteral("DRONE");
    case MapLayerType::PRESCRIPTION: return QStringLiteral("PRESCRIPTION");
    case MapLayerType::SATELLITE: return QStringLiteral("SATELLITE");
    default: return QStringLiteral("OTHER");
    }
}

QString mimeTypeText(MapLayerMimeType mimeType)
{
    switch (mimeType) {
    case MapLayerMimeType::PNG: return QStringLiteral("image/png");
    case MapLayerMimeType::TIF: return QStringLiteral("image/tif");
    case MapLayerMimeType::TIFF: return QStringLiteral("image/tiff");
    default: return QStringLiteral("application/zip");
    }
}

} // namespace

QJsonObject mapLayerSummary(const QJsonArray& links, const QString& title, const QString& text, MapLayerType type,
                            const QJsonArray& metadata, const QString& dateCreated)
{
    return {{"links", links},       {"title", title},       {"text", text},
            {"mapType", mapTypeWord(type)}, {"metadata", metadata}, {"dateCreated", dateCreated}};
}

QJsonObject mapLayer(const QString& title, const QString& text, const QJsonArray& metadata, const QJsonObject& extent,
                     const QJsonObject& legends)
{
    return {{"title", title}, {"text", text}, {"metadata", metadata}, {"extent", extent}, {"legends", legends}};
}

QJsonObject fileResource(const QJsonArray& links, MapLayerMimeType mimeType, const QJsonArray& metadata,
                         const QDateTime& timestamp)
{
    return {{"links", links},
            {"mimeType", mimeTypeText(mimeType)},
            {"metadata", metadata},
            {"timestamp", timestamp.toString(Qt::TextDate)}};
}

} // namespace myjohndeere::helpers::jsonGenerator
