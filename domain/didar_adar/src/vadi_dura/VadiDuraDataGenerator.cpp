#include "didar_adar/vadi_dura/VadiDuraDataGenerator.h"

#include "didar_adar/DidarAdarBackend.h"
#include "didar_adar/onnx/FeatureComputation.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "kwimage/ImageConverter.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include <QFile>

namespace didar_adar::vadi_dura {

namespace {

constexpr const char* kLog = "VadiDuraDataGenerator: ";

} // namespace

GenerationInput GenerationInput::of(const DidarAdarBackend& backend, const Project& project, const QString& userId)
{
    GenerationInput input;
    input.sourcePath = backend.layerImagePath();
    input.annotationName = backend.exportItemTitle();
    input.searchTerm = backend.searchTerm();
    input.labels = backend.labels();
    input.grid = backend.gridDefinition();
    input.statistics = {backend.cellsWithFeatures(),
                        backend.positiveLabels(),
                        backend.negativeLabels(),
                        backend.positiveEditCount(),
                        backend.negativeEditCount(),
                        backend.predictedArea(),
                        static_cast<qint32>(backend.exportType())};
    input.userId = userId;
    input.layer = LayerFacts::of(project);
    if (auto* layer = qobject_cast<ImageLayer*>(project.selectedLayer())) {
        input.colorMap = utils::indexColorMapData(*layer, false);
        input.composite = layer->falseColorComposite();
    }
    return input;
}

void VadiDuraDataGenerator::writeCellPng(const GenerationInput& input, const QString& tiffPath, const QString& pngPath)
{
    if (!input.composite) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot extract ImageLayer.";
        return;
    }
    const auto image = corv::imageio::readImage(tiffPath.toStdString());
    if (!image)
        return;
    const auto patch = utils::generateImagePatch(*image, input.colorMap, *input.composite);
    if (patch.bandCount() == 0)
        return;
    // The patch already shows the composite: applying a multispectral composite again to its
    // three colour bands finds none of the bands it names and throws.
    ImageConverter::toQImage(patch, {}, 0.0f, 255.0f, false).save(pngPath, "png");
}

void VadiDuraDataGenerator::generate(const GenerationInput& input, const std::function<bool(float)>& progress,
                                     const std::function<bool()>& cancelled)
{
    CORV_LOG(corv::log::Debug) << kLog << "Start data generation for source path '" << input.sourcePath.toStdString() << "'";
    if (input.userId.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Skipping Vadi Dura upload because nobody is logged in";
        return;
    }
    // A back end that never laid its grid hands none: the cut below would dereference it.
    if (!input.grid)
        return;
    DidarAdarRunInput run;
    run.creatorKwarelUserId = input.userId;
    QList<DidarAdarSelectedCell> cells;
    std::vector<corv::image::BandInfo> bands;
    float done = 0.0f;
    const auto count = static_cast<float>(input.labels.size());
    const std::int64_t n = input.grid->numberOfCells();
    // Every way out but the finished run takes the run's label files with it: a run that ends
    // without record is known to nobody, and no later step would delete its files from the
    // temporary storage folder.
    const auto abandon = [&run] { deleteLabelFiles(run.objectId()); };
    for (auto it = input.labels.cbegin(); it != input.labels.cend(); ++it) {
        if (cancelled && cancelled()) {
            abandon();
            return;
        }
        const qint64 x = it.key().x(), y = it.key().y();
        const QString base = labelFileBasePath(run.objectId(), x, y);
        const QString tiff = base + QStringLiteral(".tif"), png = base + QStringLiteral(".png");
        try {
            corv::imageio::GeoTiffReader reader(input.sourcePath.toStdString());
            // The cut's own description names it writeGridCell (the run record's pages call the
            // same operation writeCellTiff); the last argument is the cut's option, 0.
            bands = corv::didaradar::writeGridCell(reader, {n, n}, input.grid->gridToPixelMatrix(), {x, y},
                                                   tiff.toStdString(), 0);
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << kLog << "failed writing grid cell: " << error.what();
            abandon();
            return;
        }
        writeCellPng(input, tiff, png);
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
        cell.cellType = it.value() ? 0 : 1;
        cell.tiffPath = tiff;
        cell.rgbPath = png;
        corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
        for (const auto& [gx, gy] : {std::pair{x, y}, std::pair{x, y + 1}, std::pair{x + 1, y + 1}, std::pair{x + 1, y}})
            part.outer.push_back(input.grid->pixelToGeoCoordinate(static_cast<double>(gx), static_cast<double>(gy)));
        cell.geometry.parts.push_back(std::move(part));
        cell.geometry.kind = corv::geometry::POLYGON;
        cells.append(cell);
        done += 1.0f / count;
        if (progress)
            progress(done);
    }
    fillRunMetadata(run, input.layer, input.annotationName, input.searchTerm, input.statistics, bands);
    run.selectedCells = cells;
    emit onGenerationFinished(run);
    CORV_LOG(corv::log::Debug) << kLog << "Finished data generation for source path '" << input.sourcePath.toStdString() << "'";
}

} // namespace didar_adar::vadi_dura
