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

class GeoTiffImage;
namespace cloud::entities {
class CloudChannel;
}
namespace myjohndeere::entities {
class UploadBoundaryItem;
class UploadLayer;
class UploadPrescriptionItem;
} // namespace myjohndeere::entities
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

// Request bodies from the upload entries.
// {"name": the shapefile name followed by ".zip"}; an empty object without an entry.
QJsonObject fileIdBody(const entities::UploadPrescriptionItem* entry);
QJsonObject mapLayerSummaryBody(const entities::UploadLayer& entry);
// The map layer of the entry over the prepared GeoTIFF: its extent from the image's corners, its
// ground sampling distance in the metadata.
QJsonObject mapLayerBody(const entities::UploadLayer& entry, const std::shared_ptr<GeoTiffImage>& image,
                         const QString& text);
QJsonObject mapLayerFileResourceBody(const entities::UploadLayer& entry);
QJsonObject boundaryBody(const entities::UploadBoundaryItem& entry);

} // namespace myjohndeere::api
