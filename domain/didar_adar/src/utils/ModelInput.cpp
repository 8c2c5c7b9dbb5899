#include "didar_adar/onnx/FeatureComputation.h"
#include "didar_adar/utils/ImageUtils.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "kwimage/GridDefinition.h"
#include "kwimage/ImageConverter.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

namespace didar_adar::utils {

QStringList writeModelInputPngs(const ImageLayer& layer, const QString& geoTiffPath, const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                const corv::image::GridDefinition& grid, const QString& folder)
{
    QStringList pngs;
    const auto colorMap = indexColorMapData(layer, false);
    const auto composite = layer.falseColorComposite();
    const std::int64_t n = grid.numberOfCells();
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        const QString stem = QStringLiteral("%1/cell_%2_%3").arg(folder).arg(it->first.x()).arg(it->first.y());
        try {
            corv::imageio::GeoTiffReader reader(geoTiffPath.toStdString());
            const float option = 0.0f;
            corv::didaradar::writeCellTiff(reader, {n, n}, grid.gridToPixelMatrix(), {it->first.x(), it->first.y()},
                                           (stem + QStringLiteral(".tiff")).toStdString(), &option);
            const auto image = corv::imageio::readImage((stem + QStringLiteral(".tiff")).toStdString());
            if (!image)
                continue;
            const auto patch = generateImagePatch(*image, colorMap, composite);
            if (patch.bandCount() == 0)
                continue;
            ImageConverter::toQImage(patch, {}, 0.0f, 255.0f, false).save(stem + QStringLiteral(".png"), "PNG");
            pngs.append(stem + QStringLiteral(".png"));
        } catch (const std::exception& error) {
            // A cell outside the grid throws from the cell writer; let through, the exception would
            // leave the button's QML call and end the application.
            CORV_LOG(corv::log::Error) << "visualizeModelInput : " << error.what();
        }
    }
    return pngs;
}

int visualizeModelInput(QObject* layerObject, const QString& geoTiffPath, const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                        const std::shared_ptr<const corv::image::GridDefinition>& grid)
{
    auto* layer = qobject_cast<ImageLayer*>(layerObject);
    if (!layer || !grid) {
        CORV_LOG(corv::log::Error) << "visualizeModelInput : Cannot extract ImageLayer.";
        return -1;
    }
    return runVisualization("visualizeModelInput", QStringLiteral("ModelInputVisualizationScript"),
                            [&](const QString& folder) { return writeModelInputPngs(*layer, geoTiffPath, labels, *grid, folder); });
}

} // namespace didar_adar::utils
