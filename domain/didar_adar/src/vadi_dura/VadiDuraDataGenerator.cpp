#include "didar_adar/vadi_dura/VadiDuraDataGenerator.h"

#include "core/FileExtensionHelper.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "kwimage/ImageConverter.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"


namespace didar_adar::vadi_dura {

namespace {

constexpr const char* kLog = "VadiDuraDataGenerator: ";

} // namespace

LayerSnapshot LayerSnapshot::of(const Project& project)
{
    LayerSnapshot snapshot;
    snapshot.facts = LayerFacts::of(project);
    if (auto* layer = qobject_cast<ImageLayer*>(project.selectedLayer())) {
        snapshot.colorMap = utils::indexColorMapData(*layer, false);
        snapshot.composite = layer->falseColorComposite();
    }
    return snapshot;
}

void VadiDuraDataGenerator::writeCellPng(const LayerSnapshot& layer, const QString& tiffPath, const QString& pngPath)
{
    if (!layer.composite) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot extract ImageLayer.";
        return;
    }
    const auto image = corv::imageio::readImage(tiffPath.toStdString());
    // A cell TIFF that cannot be read back would crash the rendering; the cell then has no PNG.
    if (!image)
        return;
    const auto patch = utils::generateImagePatch(*image, layer.colorMap, *layer.composite);
    if (patch.bandCount() == 0)
        return;
    // The patch already shows the composite: applying a multispectral composite again to its
    // three colour bands finds none of the bands it names and throws.
    ImageConverter::toQImage(patch, {}, 0.0f, 255.0f, false).save(pngPath, "png");
}

void VadiDuraDataGenerator::generate(WorkflowTask& task, const LayerSnapshot& layer, const QString& sourcePath,
                                     const QString& annotationName, const QString& searchTerm,
                                     const std::unordered_map<corv::image::PixelCoordT, bool>& labels,
                                     std::shared_ptr<const corv::image::GridDefinition> grid,
                                     VadiDuraRunStatistics statistics, const QString& userId)
{
    CORV_LOG(corv::log::Debug) << kLog << "Start data generation for source path '" << sourcePath.toStdString() << "'";
    if (userId.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Skipping Vadi Dura upload because nobody is logged in";
        return;
    }
    // A back end that never laid its grid hands none: the cut below would dereference it and crash.
    if (!grid)
        return;
    DidarAdarRunInput run;
    run.creatorKwarelUserId = userId;
    const std::function<bool(float)> progress = task.progressCallback();
    QList<DidarAdarSelectedCell> cells;
    std::vector<corv::image::BandInfo> bands;
    float done = 0.0f;
    const auto count = static_cast<float>(labels.size());
    const std::int64_t n = grid->numberOfCells();
    // Every way out but the finished run takes the run's label files with it, the cell being cut
    // included: a run that ends without record is known to nobody, and its files would stay in the
    // temporary storage folder for ever.
    const auto abandon = [&run] { deleteLabelFiles(run.objectId()); };
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        if (task.isCanceled()) {
            abandon();
            return;
        }
        const qint64 x = it->first.x(), y = it->first.y();
        const QString base = labelFileBasePath(run.objectId(), x, y);
        const QString tiff = base + QLatin1Char('.') + FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::TIF);
        const QString png = base + QLatin1Char('.') + FileExtensionHelper::defaultSuffix(FileExtensionHelper::Extension::PNG);
        try {
            corv::imageio::GeoTiffReader reader(sourcePath.toStdString());
            const float option = 0.0f;
            bands = corv::didaradar::writeCellTiff(reader, {n, n}, grid->gridToPixelMatrix(), {x, y},
                                                   tiff.toStdString(), &option);
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << kLog << "failed writing grid cell: " << error.what();
            abandon();
            return;
        }
        writeCellPng(layer, tiff, png);
        const auto image = utils::readImageWithAlphaNoData(tiff.toStdString());
        if (!image) {
            CORV_LOG(corv::log::Error) << kLog << "failed to load grid cell TIFF: " << tiff.toStdString();
            abandon();
            return;
        }
        if (!corv::imageio::writeImage(*image, tiff.toStdString())) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to save grid cell TIFF: " << tiff.toStdString();
            abandon();
            return;
        }
        DidarAdarSelectedCell cell;
        cell.cellType = it->second ? 0 : 1;
        cell.tiffPath = tiff;
        cell.rgbPath = png;
        corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
        for (const auto& [gx, gy] : {std::pair{x, y}, std::pair{x, y + 1}, std::pair{x + 1, y + 1}, std::pair{x + 1, y}})
            part.outer.push_back(grid->pixelToGeoCoordinate(static_cast<double>(gx), static_cast<double>(gy)));
        cell.geometry.parts.push_back(std::move(part));
        cell.geometry.kind = corv::geometry::POLYGON;
        cells.append(cell);
        done += 1.0f / count;
        progress(done);
    }
    fillRunMetadata(run, layer.facts, annotationName, searchTerm, statistics, bands);
    run.selectedCells = cells;
    emit onGenerationFinished(run);
    CORV_LOG(corv::log::Debug) << kLog << "Finished data generation for source path '" << sourcePath.toStdString() << "'";
}

} // namespace didar_adar::vadi_dura
