#include "didar_adar/utils/LayerPreparation.h"

#include "common/storage/Layer.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "geometryio/TileTrimmer.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "kwimage/ColorMapData.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"
#include "kwproject/services/project/LayerService.h"
#include "utils/Log.h"

#include <QCoreApplication>
#include <QFile>

namespace didar_adar::utils {

namespace {

ImageLayer* createLayerLike(const LayerCopySource& source)
{
    auto& service = LayerService::instance();
    switch (source.type) {
    case application::ImageLayerType::ORTHOMOSAIC:
        return service.createOrthomosaicLayer(source.displayName, source.images, source.processingOptions, source.sourceId);
    case application::ImageLayerType::INDEX:
        return service.createIndexLayer(source.displayName, source.images, source.indexName, source.indexFormula,
                                        source.colors, source.processingOptions, source.sourceId);
    case application::ImageLayerType::DSM:
        return service.createDsmLayer(source.displayName, source.images, source.colors, source.processingOptions,
                                      source.sourceId);
    default:
        return nullptr;
    }
}
} // namespace

LayerCopySource LayerCopySource::of(const ImageLayer& layer, const Project& project)
{
    LayerCopySource out;
    const auto image = layer.geoTiffImage();
    out.sourcePath = image ? image->sourcePath() : QString();
    out.displayName = layer.displayName();
    out.sourceId = layer.id();
    out.type = layer.imageLayerType();
    out.indexName = layer.imageIndexName();
    out.indexFormula = layer.imageIndexFormula();
    if (const ColorMapData* map = layer.colorMapData()) {
        out.colors.mode = map->mode();
        out.colors.equalizationMode = map->equalizationMode();
        out.colors.outOfBoundsMode = map->outOfBoundsMode();
        out.colors.minimum = map->userSetMinValue();
        out.colors.maximum = map->userSetMaxValue();
    }
    out.processingOptions = layer.processingOptions();
    out.composite = layer.colorCompositeType();
    if (LayerItemsController* items = layer.layerItemsController())
        out.annotationFile = items->itemsFileName();
    if (project.annotationBackend())
        out.annotationDisplayState = static_cast<int>(project.annotationBackend()->annotationDisplayState());
    out.images = project.imageManager();
    out.mainThread = QCoreApplication::instance() ? QCoreApplication::instance()->thread() : layer.thread();
    return out;
}

corv::geometry::GeometryGroup<corv::coordinates::LatLng> boundaryGeometries(const QList<QObject*>& items)
{
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> group;
    const auto add = [&group](const LayerItem* item) {
        if (!item)
            return;
        for (auto& feature : item->toFeatureGroup(false))
            group.push_back(std::move(feature));
    };
    for (QObject* item : items)
        add(qobject_cast<LayerItem*>(item));
    return group;
}

int trimLayerToBoundaries(const QString& sourcePath, const corv::geometry::GeometryGroup<corv::coordinates::LatLng>& group,
                          const QString& output, const std::function<bool(float)>& progress)
{
    // A selected layer without a GeoTIFF has nothing to trim: the trim fails (code 2) instead of
    // opening an empty path.
    if (sourcePath.isEmpty())
        return 2;
    try {
        // The trimmer's window stops before the raster's last row and column; boundaries around
        // the whole raster (or none) mask nothing, so the raster is copied whole.
        bool coversRaster = group.empty();
        if (!coversRaster) {
            corv::imageio::GeoTiffReader reader(sourcePath.toStdString());
            const auto extent = corv::geometryio::polygonsPixelExtent(group, reader.geoImageTransform());
            coversRaster = extent.row0 <= 0 && extent.col0 <= 0 && extent.row1 >= reader.height()
                           && extent.col1 >= reader.width();
        }
        if (coversRaster)
            return corv::imageio::copyImageTiff(output.toStdString(), sourcePath.toStdString(), progress, 1.0,
                                                corv::imageio::OverviewsMode::NoOverviews)
                       ? 0
                       : 2;
        return corv::geometryio::trimToGeometry(output.toStdString(), sourcePath.toStdString(), group, progress, false)
                   ? 0
                   : 1;
    } catch (const std::exception&) {
        // An unreadable raster fails the trim task rather than the pool thread it runs on.
        return 2;
    }
}

std::unique_ptr<data::storage::Layer> prepareTrimmedLayerRecord(const LayerCopySource& source,
                                                               const QString& fileName, QString& annotationCopy)
{
    std::unique_ptr<ImageLayer> made(createLayerLike(source));
    if (!made)
        return nullptr;
    auto record = std::make_unique<data::storage::Layer>();
    record->copyFrom(made->record());
    made.reset();
    record->setUuid(QUuid::createUuid());
    record->setFileName(fileName);
    record->setColorCompositeType(static_cast<int>(source.composite));
    record->setAnnotationDisplayState(source.annotationDisplayState);
    record->setAnnotationFileName(QString());
    if (!source.annotationFile.isEmpty()) {
        const QString copy = fileService::newAnnotationFileName();
        const QString data = ApplicationPaths::projectsDataPath();
        // The stored annotation file name is joined to the data folder: a name with a folder part
        // or ".." would copy a file from outside it; such a name is not copied.
        if (fileService::isSingleSafeComponent(source.annotationFile)
            && QFile::copy(data + source.annotationFile, data + copy)) {
            annotationCopy = copy;
            record->setAnnotationFileName(copy);
        } else {
            CORV_LOG(corv::log::Warning) << "DidarAdarBackend: Failed to copy annotation file for trimmed layer; "
                                            "continuing without annotations.";
        }
    }
    return record;
}

bool createTrimmedLayer(const LayerCopySource& source, const QString& path, const data::storage::Layer& record,
                        const std::function<bool(float)>& progress, const std::function<bool()>& cancelled,
                        std::unique_ptr<ImageLayer>& layer)
{
    bool built = false;
    try {
        built = corv::imageio::applyOverviewsMode(path.toStdString(), progress,
                                                   corv::imageio::OverviewsMode::ExternalOverviews, false, 0, "");
    } catch (const std::exception&) {
        // A raster the overview builder cannot read fails the overview task (built stays false).
    }
    if (!built || cancelled())
        return false;
    const LayerCreationResult created =
        LayerService::instance().createLayer(ApplicationPaths::projectsDataPath(), record, source.images);
    layer.reset(qobject_cast<ImageLayer*>(created.layer));
    if (created.error != application::LayerServiceErrorCode::NONE || !layer) {
        if (created.layer && !layer)
            delete created.layer;
        layer.reset();
        return false;
    }
    if (source.mainThread)
        layer->moveToThread(source.mainThread);
    return true;
}

void deleteTrimmedFiles(const QString& path, const QString& annotationFile)
{
    if (!path.isEmpty())
        for (const QString& file : {path, path + QStringLiteral(".ovr"), path + QStringLiteral(".aux.xml")})
            if (QFile::exists(file))
                QFile::remove(file);
    const QString data = ApplicationPaths::projectsDataPath();
    if (!annotationFile.isEmpty() && fileService::isSingleSafeComponent(annotationFile) && QFile::exists(data + annotationFile))
        QFile::remove(data + annotationFile);
}

} // namespace didar_adar::utils
