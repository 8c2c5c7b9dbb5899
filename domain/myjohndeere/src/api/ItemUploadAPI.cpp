#include "myjohndeere/api/ItemUploadAPI.h"

#include "cloud/entities/CloudChannel.h"
#include "myjohndeere/helpers/Endpoints.h"
#include "myjohndeere/helpers/JsonGenerator.h"

#include <QFileInfo>

namespace myjohndeere::api {

using cloud::GenericStatus;
using cloud::entities::CloudRequest;
using entities::BoundaryHoleStyle;
using entities::ObstacleStyle;
namespace gen = helpers::jsonGenerator;
namespace urls = helpers::urlGenerator;
namespace req = helpers::requestGenerator;

ItemUploadAPI::ItemUploadAPI(cloud::interfaces::AuthenticationProviderInterface* provider)
    : m_provider(provider), m_channel(std::make_shared<cloud::entities::CloudChannel>(provider, true, true))
{
}

ItemUploadAPI::~ItemUploadAPI() = default;

void ItemUploadAPI::create(const QString& url, const QJsonObject& body, QObject* context, LocationCallback done)
{
    auto reply = [done = std::move(done)](const CloudRequest&, GenericStatus status, const QByteArray& answer) {
        done(status, status == GenericStatus::SUCCESS ? QString::fromUtf8(answer) : QString());
    };
    req::sendToApi(*m_channel, req::generatePostRequest(url, body, std::move(reply), context, true));
}

void ItemUploadAPI::createFileId(const QString& organizationId, const QJsonObject& body, QObject* context,
                                 LocationCallback done)
{
    create(urls::filesUrl(organizationId), body, context, std::move(done));
}

void ItemUploadAPI::createMapLayerSummary(const QString& organizationId, const QUuid& fieldId, const QJsonObject& body,
                                          QObject* context, LocationCallback done)
{
    create(urls::mapLayerSummariesUrl(organizationId, fieldId), body, context, std::move(done));
}

void ItemUploadAPI::createMapLayer(const QString& summaryLocation, const QJsonObject& body, QObject* context,
                                   LocationCallback done)
{
    create(urls::mapLayersUrl(summaryLocation), body, context, std::move(done));
}

void ItemUploadAPI::createMapLayerFileResource(const QString& mapLayerLocation, const QJsonObject& body,
                                               QObject* context, LocationCallback done)
{
    create(urls::fileResourcesUrl(mapLayerLocation), body, context, std::move(done));
}

void ItemUploadAPI::uploadBoundary(const QString& organizationId, const QUuid& fieldId, QJsonObject body,
                                   QObject* context, StatusCallback done)
{
    auto reply = [done = std::move(done)](const CloudRequest&, GenericStatus status, const QByteArray&) { done(status); };
    req::sendToApi(*m_channel,
                   req::generatePostRequest(urls::boundariesUrl(organizationId, fieldId), body, std::move(reply), context,
                                            false));
}

void ItemUploadAPI::uploadFile(const QString& location, const QString& filePath, QObject* context, StatusCallback done,
                               ProgressCallback progress)
{
    auto reply = [done = std::move(done)](const CloudRequest&, GenericStatus status, const QByteArray&) { done(status); };
    auto request = req::generatePutRequest(location, QFileInfo(filePath), std::move(reply), context);
    if (progress)
        connect(request->replyHandle.get(), &cloud::entities::CloudReplyHandle::uploadProgress,
                context ? context : this, [progress](qint64 sent, qint64 total) {
                    if (total > 0)
                        progress(float(sent) / float(total));
                });
    req::sendToApi(*m_channel, request);
}

QJsonObject fileIdBody(const QString& shapefileName) { return gen::nameObject(shapefileName + QStringLiteral(".zip")); }

QJsonObject mapLayerSummaryBody(const QString& organizationId, const QString& title, const QString& text,
                                entities::MapLayerType type, const QString& dateCreatedIso)
{
    const QJsonArray links{gen::owningOrganizationLink(urls::organizationUrl(organizationId)),
                           gen::contributionDefinitionLink(urls::contributionDefinitionUrl())};
    const QJsonArray metadata{gen::metadataItem(QStringLiteral("Uploaded at "),
                                                QDateTime::currentDateTimeUtc().toString(Qt::ISODate))};
    return gen::mapLayerSummary(links, title, text, type, metadata, dateCreatedIso);
}

QJsonObject mapLayerBody(const QString& title, const QString& text, const QJsonArray& metadata,
                         const MapLayerExtent& extent)
{
    return gen::mapLayer(title, text, metadata,
                         gen::extent(extent.minimumLatitude, extent.maximumLatitude, extent.minimumLongitude,
                                     extent.maximumLongitude),
                         gen::legends(QStringLiteral("seeds1ha-1"), {}));
}

entities::MapLayerMimeType mimeTypeOfFile(const QString& filePath)
{
    const QString suffix = QFileInfo(filePath).completeSuffix().toUpper();
    const QMetaEnum keys = QMetaEnum::fromType<entities::MapLayerMimeType>();
    bool ok = false;
    const int value = keys.keyToValue(suffix.toLatin1().constData(), &ok);
    return ok && !suffix.isEmpty() ? entities::MapLayerMimeType(value) : entities::MapLayerMimeType::PNG;
}

QJsonObject mapLayerFileResourceBody(const QString& organizationId, const QString& filePath,
                                     const QDateTime& layerCreationDate)
{
    const QJsonArray links{gen::owningOrganizationLink(urls::organizationUrl(organizationId))};
    const QJsonArray metadata{gen::metadataItem(QStringLiteral("filename"), QFileInfo(filePath).fileName())};
    return gen::fileResource(links, mimeTypeOfFile(filePath), metadata, layerCreationDate);
}

QJsonArray ringPoints(const std::vector<corv::coordinates::LatLng>& ring)
{
    QJsonArray points;
    for (const auto& vertex : ring)
        points.append(gen::point(vertex.latitude, vertex.longitude));
    return points;
}

QJsonArray boundaryMultipolygons(const corv::geometry::Geometry<>& boundary,
                                 const std::vector<corv::geometry::Geometry<>>& obstacles,
                                 BoundaryHoleStyle holeStyle, ObstacleStyle obstacleStyle)
{
    const bool obstaclesPassable = obstacleStyle == ObstacleStyle::PASSABLE;
    const bool holesPassable = holeStyle == BoundaryHoleStyle::HOLE || obstaclesPassable;
    QJsonArray polygons;
    for (const auto& part : boundary.parts) {
        QJsonArray rings{gen::exteriorRing(ringPoints(part.outer))};
        for (const auto& hole : part.holes)
            rings.append(gen::interiorRing(ringPoints(hole), holesPassable));
        polygons.append(gen::polygon(rings));
    }
    for (const auto& obstacle : obstacles)
        for (const auto& part : obstacle.parts)
            polygons.append(gen::polygon(QJsonArray{gen::interiorRing(ringPoints(part.outer), obstaclesPassable)}));
    return polygons;
}

QJsonObject boundaryBody(const QString& name, const corv::geometry::Geometry<>& boundary,
                         const std::vector<corv::geometry::Geometry<>>& obstacles, BoundaryHoleStyle holeStyle,
                         ObstacleStyle obstacleStyle)
{
    return gen::boundary(name, boundaryMultipolygons(boundary, obstacles, holeStyle, obstacleStyle));
}

} // namespace myjohndeere::api
