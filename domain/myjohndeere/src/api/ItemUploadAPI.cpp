/*
 * Sends the upload requests for files, map layers and boundaries, and builds the JSON bodies they
 * carry. The four create methods differ only in URL and funnel into one POST whose answer is
 * handed back as a location; the map layer URL is built from a summary location, the file resource
 * URL from a map layer location. Nothing here chains these steps: the caller passes each location
 * on to the next call. The body builders are free functions that read an upload entry and send
 * nothing, so the entry must be filled in before they run.
 */
#include "myjohndeere/api/ItemUploadAPI.h"
#include "ItemUploadBodies.h"

#include "cloud/entities/CloudChannel.h"
#include "myjohndeere/helpers/Endpoints.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/helpers/JsonGenerator.h"

#include "kwimage/GeoTiffImage.h"
#include "kwproject/models/ImageLayer.h"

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

// Shared by the four create methods. The answer body itself, read as UTF-8, becomes the location;
// on any status but SUCCESS the callback gets a null string, so an error text can't be mistaken
// for a location.
void ItemUploadAPI::create(const QString& url, const QJsonObject& body, QObject* context, LocationCallback done)
{
    // The callback is moved into the lambda because the answer arrives after this method has
    // returned.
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

// Unlike the create methods, this reports the status alone and drops the answer body, so the
// caller learns no location for the new boundary.
void ItemUploadAPI::uploadBoundary(const QString& organizationId, const QUuid& fieldId, QJsonObject body,
                                   QObject* context, StatusCallback done)
{
    auto reply = [done = std::move(done)](const CloudRequest&, GenericStatus status, const QByteArray&) { done(status); };
    req::sendToApi(*m_channel,
                   req::generatePostRequest(urls::boundariesUrl(organizationId, fieldId), body, std::move(reply), context,
                                            false));
}

// The progress callback is optional: an empty one makes no connection. Progress is passed on as a
// fraction, so 512 of 2048 bytes gives 0.25.
void ItemUploadAPI::uploadFile(const QString& location, const QString& filePath, QObject* context, StatusCallback done,
                               ProgressCallback progress)
{
    auto reply = [done = std::move(done)](const CloudRequest&, GenericStatus status, const QByteArray&) { done(status); };
    // The request is kept in a variable, not passed straight on, because its reply handle is
    // needed for the progress connection before sending.
    auto request = req::generatePutRequest(location, QFileInfo(filePath), std::move(reply), context);
    if (progress)
        connect(request->replyHandle.get(), &cloud::entities::CloudReplyHandle::uploadProgress, context,
                [progress](qint64 sent, qint64 total) {
                    // Qt reports an unknown total as -1 and an empty body as 0: a fraction of
                    // those would hand the progress display a negative or not-a-number value.
                    if (total > 0)
                        progress(float(sent) / float(total));
                });
    // Sent only after the connection is made, so no progress signal can come before there is a
    // listener. With context as the receiver, Qt drops the connection when that object is
    // destroyed.
    req::sendToApi(*m_channel, request);
}

// A null entry gives an empty object. Otherwise the suffix is appended here, so a shapefile name
// of "plan" is announced as "plan.zip" and the entry's name must come without it.
QJsonObject fileIdBody(const entities::UploadPrescriptionItem* entry)
{
    return entry ? gen::nameObject(entry->shapefileName() + QStringLiteral(".zip")) : QJsonObject();
}

QJsonObject mapLayerSummaryBody(const entities::UploadLayer& entry)
{
    const QJsonArray links{gen::owningOrganizationLink(urls::organizationUrl(entry.organizationId())),
                           gen::contributionDefinitionLink(urls::contributionDefinitionUrl())};
    // Taken in UTC so that the ISO text ends in "Z" and doesn't depend on the time zone of the
    // machine.
    const QJsonArray metadata{gen::metadataItem(QStringLiteral("Uploaded at "),
                                                QDateTime::currentDateTimeUtc().toString(Qt::ISODate))};
    return gen::mapLayerSummary(links, entry.mapLayerSummaryName(), entry.mapLayerSummaryDescription(), entry.itemKind(),
                                metadata, entry.acquisitionDateTimeIso());
}

namespace {

// A missing layer, or one that isn't an AbstractLayer, gives an invalid date, which Qt writes as
// an empty string; the metadata item in mapLayerBody is then still present, with an empty value.
QDateTime creationDateOf(const entities::AbstractUploadLayer& entry)
{
    const auto* layer = qobject_cast<const AbstractLayer*>(entry.layer());
    return layer ? layer->metadata().creationDate : QDateTime();
}

} // namespace

// Works with a missing image and with a layer that isn't an ImageLayer: the title is then empty,
// the pixel size 0 and the extent all zeros, but the body keeps its shape.
QJsonObject mapLayerBody(const entities::UploadLayer& entry, const std::shared_ptr<GeoTiffImage>& image,
                         const QString& text)
{
    const auto* layer = qobject_cast<const ImageLayer*>(entry.layer());
    // The title is the enumerator's spelling in the source, such as "ORTHOMOSAIC", so renaming an
    // enumerator changes what is uploaded. A value without an enumerator gives a null string.
    const QString title =
        layer ? QString::fromLatin1(QMetaEnum::fromType<application::ImageLayerType>().valueToKey(int(layer->imageLayerType())))
              : QString();
    QJsonArray metadata{gen::metadataItem(QStringLiteral("Layer created at "), creationDateOf(entry).toString(Qt::ISODate))};
    if (layer && layer->hasProcessingOptions()) {
        metadata.append(gen::metadataItem(QStringLiteral("Creation type"), QStringLiteral("Image processing")));
        metadata.append(gen::metadataItem(QStringLiteral("Processing work flow type"),
                                          layer->processingOptions().value(QStringLiteral("workFlowType")).toVariant().toString()));
    }
    if (layer && layer->isSatelliteLayer())
        metadata.append(gen::metadataItem(QStringLiteral("Creation type"), QStringLiteral("Satellite")));
    // Six significant digits, not six decimals: 0.02345678 is written as "0.0234568", and a
    // missing image as "0".
    metadata.append(gen::metadataItem(QStringLiteral("GSD"), QString::number(image ? image->pixelSizeInMeters() : 0.0, 'g', 6)));
    // The top-left corner and the outer edge of the bottom-right pixel.
    corv::coordinates::LatLng topLeft{}, bottomRight{};
    if (image) {
        const auto& transform = image->geoImageTransform();
        topLeft = transform.pixelToLatLng(0.0, 0.0);
        bottomRight = transform.pixelToLatLng(double(image->height()), double(image->width()));
    }
    // The extent takes the two latitudes first, then the two longitudes. For a north-up image with
    // corners (48.2, 11.5) and (48.1, 11.7) the call passes 48.1, 48.2, 11.5, 11.7, so the lower
    // value leads in each pair.
    return gen::mapLayer(title, text, metadata,
                         gen::extent(bottomRight.latitude, topLeft.latitude, topLeft.longitude, bottomRight.longitude),
                         gen::legends(QStringLiteral("seeds1ha-1"), {}));
}

entities::MapLayerMimeType mimeTypeOfFile(const QString& filePath)
{
    // The complete suffix starts at the first dot, so "layer.v2.png" yields "V2.PNG", which can't
    // be an enumerator name and falls back to PNG. Upper case is needed because the key lookup is
    // case-sensitive.
    const QString suffix = QFileInfo(filePath).completeSuffix().toUpper();
    const QMetaEnum keys = QMetaEnum::fromType<entities::MapLayerMimeType>();
    bool ok = false;
    const int value = keys.keyToValue(suffix.toLatin1().constData(), &ok);
    return ok && !suffix.isEmpty() ? entities::MapLayerMimeType(value) : entities::MapLayerMimeType::PNG;
}

// Reads the entry's temporary file path for both the name and the media type, so that path must be
// set first. Only the file name is sent, not its directory.
QJsonObject mapLayerFileResourceBody(const entities::UploadLayer& entry)
{
    const QJsonArray links{gen::owningOrganizationLink(urls::organizationUrl(entry.organizationId()))};
    const QJsonArray metadata{gen::metadataItem(QStringLiteral("filename"), QFileInfo(entry.tempFilePath()).fileName())};
    return gen::fileResource(links, mimeTypeOfFile(entry.tempFilePath()), metadata, creationDateOf(entry));
}

namespace {

// The ring's points as the platform writes them.
QJsonArray ringPoints(const std::vector<corv::coordinates::LatLng>& ring)
{
    // Points keep the ring's order, and no closing point is added here.
    QJsonArray points;
    for (const auto& vertex : ring)
        points.append(gen::point(vertex.latitude, vertex.longitude));
    return points;
}

} // namespace

QJsonArray boundaryMultipolygons(const corv::geometry::Geometry<>& boundary,
                                 const std::vector<corv::geometry::Geometry<>>& obstacles,
                                 BoundaryHoleStyle holeStyle, ObstacleStyle obstacleStyle)
{
    // Holes are impassable only when they are turned into obstacles and obstacles are impassable;
    // any other pair of styles makes them passable. Obstacles follow the obstacle style alone.
    const bool obstaclesPassable = obstacleStyle == ObstacleStyle::PASSABLE;
    const bool holesPassable = holeStyle == BoundaryHoleStyle::HOLE || obstaclesPassable;
    // One boundary part with two holes and one obstacle of two parts give three polygons: the
    // first with three rings, the other two with one ring each. The boundary's polygons come
    // before those of the obstacles.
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

// An entry without a boundary yields an empty geometry, so the list then holds just the obstacle
// polygons, or nothing.
QJsonObject boundaryBody(const entities::UploadBoundaryItem& entry)
{
    return gen::boundary(entry.boundaryName(), boundaryMultipolygons(entry.boundaryGeometry(), entry.obstacleGeometries(),
                                                                     entry.holeStyle(), entry.obstacleStyle()));
}

} // namespace myjohndeere::api
