#pragma once

#include "cloud/GenericStatus.h"
#include "myjohndeere/entities/MJDEnums.h"

#include "geometryio/Geometry.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

namespace cloud::entities {
class CloudChannel;
}
namespace cloud::interfaces {
class AuthenticationProviderInterface;
}

namespace myjohndeere::api {

// Puts an upload onto a John Deere field: organisation files, map layer summaries, map layers,
// their file resources, file bytes and boundaries. Locations answered by the platform are used
// for later requests only when they lie on the configured API host.
class ItemUploadAPI : public QObject {
    Q_OBJECT
public:
    using LocationCallback = std::function<void(cloud::GenericStatus, QString)>;
    using StatusCallback = std::function<void(cloud::GenericStatus)>;
    using ProgressCallback = std::function<void(float)>;

    explicit ItemUploadAPI(cloud::interfaces::AuthenticationProviderInterface* provider);
    ~ItemUploadAPI() override;

    void createFileId(const QString& organizationId, const QJsonObject& body, QObject* context, LocationCallback done);
    void createMapLayerSummary(const QString& organizationId, const QUuid& fieldId, const QJsonObject& body,
                               QObject* context, LocationCallback done);
    void createMapLayer(const QString& summaryLocation, const QJsonObject& body, QObject* context,
                        LocationCallback done);
    void createMapLayerFileResource(const QString& mapLayerLocation, const QJsonObject& body, QObject* context,
                                    LocationCallback done);
    void uploadBoundary(const QString& organizationId, const QUuid& fieldId, QJsonObject body, QObject* context,
                        StatusCallback done);
    // Streams the file from disk; progress receives the sent fraction.
    void uploadFile(const QString& location, const QString& filePath, QObject* context, StatusCallback done,
                    ProgressCallback progress);

private:
    void create(const QString& url, const QJsonObject& body, QObject* context, LocationCallback done);

    cloud::interfaces::AuthenticationProviderInterface* m_provider;
    std::shared_ptr<cloud::entities::CloudChannel> m_channel;
};

// Request bodies from plain values.
QJsonObject fileIdBody(const QString& shapefileName);
QJsonObject mapLayerSummaryBody(const QString& organizationId, const QString& title, const QString& text,
                                entities::MapLayerType type, const QString& dateCreatedIso);
struct MapLayerExtent {
    double minimumLatitude = 0;
    double maximumLatitude = 0;
    double minimumLongitude = 0;
    double maximumLongitude = 0;
};
QJsonObject mapLayerBody(const QString& title, const QString& text, const QJsonArray& metadata,
                         const MapLayerExtent& extent);
QJsonObject mapLayerFileResourceBody(const QString& organizationId, const QString& filePath,
                                     const QDateTime& layerCreationDate);
// "image/png" unless the file's complete suffix is one of the media keys.
entities::MapLayerMimeType mimeTypeOfFile(const QString& filePath);
QJsonArray ringPoints(const std::vector<corv::coordinates::LatLng>& ring);
// Outer rings exterior and passable; holes interior, passable when they stay holes or when
// obstacles are passable; each obstacle polygon a polygon of its own with one interior ring.
QJsonArray boundaryMultipolygons(const corv::geometry::Geometry<>& boundary,
                                 const std::vector<corv::geometry::Geometry<>>& obstacles,
                                 entities::BoundaryHoleStyle holeStyle, entities::ObstacleStyle obstacleStyle);
QJsonObject boundaryBody(const QString& name, const corv::geometry::Geometry<>& boundary,
                         const std::vector<corv::geometry::Geometry<>>& obstacles,
                         entities::BoundaryHoleStyle holeStyle, entities::ObstacleStyle obstacleStyle);

} // namespace myjohndeere::api
