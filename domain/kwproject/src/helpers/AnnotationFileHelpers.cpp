#include "kwproject/helpers/AnnotationFileHelpers.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "geometryio/Geometry.h"
#include "imageio/GpsPosition.h"
#include "imageio/Metadata.h"
#include "kwproject/models/AnnotationItem.h"
#include "utils/Log.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cmath>
#include <memory>

namespace AnnotationFileHelpers {

GeotaggedAnnotation createAnnotationFromGeotaggedImage(const QUrl& fileUrl, const QColor& color, QObject* imageLayer)
{
    const QString path = fileUrl.toLocalFile();
    corv::image::Metadata metadata;
    if (path.isEmpty() || !corv::imageio::readImageMetadata(path.toStdString(), metadata, true)) {
        CORV_LOG(corv::log::Notice) << ("Could not load metadata from file '" + path + "'").toStdString();
        return {};
    }
    const corv::image::GpsPosition position = corv::image::gpsPositionFromMetadata(metadata);
    const bool known = !std::isnan(position.latitude) && !std::isnan(position.longitude) &&
                       (std::abs(position.latitude) >= 1.0 || std::abs(position.longitude) >= 1.0);
    if (!known) {
        CORV_LOG(corv::log::Notice) << ("AnnotationFileHelper: " + ("No GPS data found in file '" + path + "'")).toStdString();
        return {};
    }
    auto item = std::make_unique<EditableAnnotationItem>(imageLayer);
    AttachmentController attachments(item->attachmentModel());
    if (!attachments.addAttachment(fileUrl)) {
        return {};
    }
    item->setDisplayName(QFileInfo(path).baseName());
    item->setColor(color);
    const auto record = helpers::coordinates::pointGeometry<corv::geometry::Geometry<>>(
        QGeoCoordinate(position.latitude, position.longitude));
    GeometryItem* geometry = GeometryItem::fromGeometry(record);
    if (geometry == nullptr) {
        // No geometry item from the point record: the photo is skipped rather than an annotation
        // left without geometry, which every view of it would dereference.
        return {};
    }
    geometry->setVisualType(geometry::VisualGeometryType::ANNOTATION);
    item->setGeometry(geometry);
    return {item.release(), CreationStatus::CREATED};
}

} // namespace AnnotationFileHelpers
