#pragma once

#include "common/enums/ApplicationEnums.h"
#include "geometryio/Geometry.h"
#include "kwproject/models/ColorMapSettings.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QUuid>

#include <functional>
#include <memory>

class ImageLayer;
namespace data::storage {
class Layer;
}
class ImageManager;
class Project;

namespace didar_adar::utils {

// What a temporary copy of an image layer needs of its source, taken on the GUI thread so that
// background tasks never touch the layer or the project.
struct LayerCopySource {
    QString sourcePath;
    QString displayName;
    QUuid sourceId;
    application::ImageLayerType type = application::ImageLayerType::ORTHOMOSAIC;
    QString indexName;
    QString indexFormula;
    ColorMapSettings colors;
    QJsonObject processingOptions;
    application::FalseColorCompositeType composite{};
    QString annotationFile;
    int annotationDisplayState = 0;
    std::shared_ptr<ImageManager> images;
    QThread* mainThread = nullptr;

    static LayerCopySource of(const ImageLayer& layer, const Project& project);
};

// The outlines of the chosen boundaries: the base back end's selected boundary items.
corv::geometry::GeometryGroup<corv::coordinates::LatLng> boundaryGeometries(const QList<QObject*>& items);

// Trims the GeoTIFF to the boundaries into output (the whole raster when they cover it):
// 0 done, 1 the boundaries miss the raster, 2 error (logged).
int trimLayerToBoundaries(const QString& sourcePath, const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group,
                          const QString& output, const std::function<bool(float)>& progress);

// The stored record of the trimmed copy: that of a new layer of the source's kind (made only for
// its record), with a new id, the trimmed file's name, the source's colour composite and
// annotation display state, and its own copy of the source's annotation file in the projects Data
// folder (annotationCopy; no annotations when the copy fails). Null for a kind without layers.
std::unique_ptr<data::storage::Layer> prepareTrimmedLayerRecord(const LayerCopySource& source,
                                                               const QString& fileName, QString& annotationCopy);

// Builds the trimmed file's overviews and the layer of the record (prepareTrimmedLayerRecord) on
// it; the layer is moved to the source's main thread. False (nothing made) on failure or
// cancellation.
bool createTrimmedLayer(const LayerCopySource& source, const QString& path, const data::storage::Layer& record,
                        const std::function<bool(float)>& progress, const std::function<bool()>& cancelled,
                        std::unique_ptr<ImageLayer>& layer);

// Deletes a trimmed GeoTIFF with its side files and the annotation copy (a bare file name in the
// projects Data folder).
void deleteTrimmedFiles(const QString& path, const QString& annotationFile);

} // namespace didar_adar::utils
