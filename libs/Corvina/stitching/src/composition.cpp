#include "stitching/imageComposition.h"

#include "stitching/AxialCameraFinder.h"
#include "stitching/Blender.h"
#include "stitching/Bounds.h"
#include "stitching/FarTileFinder.h"
#include "stitching/TileMapping.h"
#include "stitching/TwoDTree.h"
#include "stitching/gpuFailure.h"
#include "stitching/gpuStitchingProcessing.h"
#include "stitching/helper.h"
#include "coordinates/Coordinates.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <exception>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>

namespace corv::stitching {

void fitWindowToSpacing(BlenderParameters& blender, double spacing, double orthoGsd)
{
    if (blender.blenderType != static_cast<int>(BlenderType::Window))
        return;
    if (blender.windowType == static_cast<int>(WindowType::Pixel) && blender.windowAmount == 0.0) {
        blender.windowAmount = std::clamp(0.1 * spacing / orthoGsd, 5.0, 20.0);
    } else if (blender.windowType == static_cast<int>(WindowType::Ratio)) {
        blender.windowType = static_cast<int>(WindowType::Pixel);
        blender.windowAmount = spacing / orthoGsd * blender.windowAmount;
    }
}

template <class T, class Ground, class Finder>
void runComposition(image::Image<T>& output, const CompositionRequest& request,
                    const typename GroundSourceOf<Ground>::type& groundSource, const Finder& finder,
                    colorbalance::ColorBalanceParameters colorBalance, StitchingReport& report, int& status)
{
    if (request.tiler == nullptr)
        throw InvalidInputError("A composition needs the tiler of its raster");
    const BlenderParameters& blender = request.blenderParams;
    report.gpuRequested = request.useGpu != GpuUsage::No;
    const int gpuFailureLogLevel = request.useGpu == GpuUsage::Yes ? log::Error : log::Warning;
    utils::StopwatchCollection stopwatch("Stitching time", false);

    CORV_LOG(log::Notice) << "Using blender: " << toString(static_cast<BlenderType>(blender.blenderType));
    if (blender.blenderType == static_cast<int>(BlenderType::Window))
        CORV_LOG(log::Notice) << "Blender window type: " << toString(static_cast<WindowType>(blender.windowType))
                              << ", with parameter " << blender.windowAmount;

    PanSharpener panSharpener(blender.panSharpening, blender.panSharpeningCalculateWeights,
                              blender.panSharpeningAllowNegativeWeights);
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    tileCameras.max_load_factor(1.0f);
    double medianGsd = std::numeric_limits<double>::quiet_NaN();

    if (request.useGpu != GpuUsage::No) {
        colorBalance.computeMapping = true;
        if (blender.blenderType == static_cast<int>(BlenderType::Nadirs) ||
            blender.blenderType == static_cast<int>(BlenderType::NadirsRobust))
            colorBalance.num_nearest_observations = static_cast<std::uint64_t>(std::max(blender.numImages, 0));
    }

    {
        auto lap = stopwatch.startLap("colorBalanceTotal");
        status = static_cast<int>(processColorBalance<T, Ground, Finder>(
            request.cameras, output.bandCount(), output.bandInfos(), request.orthoGsd, groundSource, *request.tiler,
            request.tiles, finder, request.progress, request.threads, request.deghost, request.radiometry,
            panSharpener, colorBalance, corrections, tileCameras, medianGsd));
    }
    if (status != static_cast<int>(Status::Success)) {
        if (status == static_cast<int>(Status::CameraMappingFailed))
            CORV_LOG(log::Notice) << "Could not compute camera mapping.";
        else if (status == static_cast<int>(Status::ColorBalanceFailed))
            CORV_LOG(log::Notice) << "Color balance failed. You may use Full Blending to skip color balance.";
        return;
    }
    report.medianImageGsd = medianGsd;
    const auto takeRadiometryReport = [&request] {
        if (request.radiometryWrapper != nullptr && request.radiometryReport != nullptr)
            *request.radiometryReport = request.radiometryWrapper->makeReport();
    };
    takeRadiometryReport();

    {
        auto lap = stopwatch.startLap("processTotal");
        // the orthomosaic's metadata names the correction its bands received, in the first capture's
        // band order; a run without a correction hands the writer one empty label
        const std::vector<std::string> bandLabels =
            request.cameras.empty()
                ? std::vector<std::string>{""}
                : correctionTypeTexts(request.radiometryReport != nullptr ? request.radiometryReport->correctionTypes
                                                                          : RadiometryReport().correctionTypes,
                                      *request.cameras.begin()->second);
        bool gpuDone = false;
        if (request.useGpu != GpuUsage::No) {
            utils::ScopedStopwatch timer("GPU PROCESSING");
            try {
                if (!request.gpuStitching)
                    throw std::runtime_error("GPU stitching not available");
                GpuStitchingInputs inputs{request,      corrections, tileCameras,
                                          std::is_same_v<Finder, AxialCameraFinder>,
                                          panSharpener, report.timings};
                inputs.failureLogLevel = gpuFailureLogLevel;
                inputs.bandLabels = bandLabels;
                inputs.ground = &groundSource;
                inputs.pixelType = image::pixelTypeOf<T>();
                inputs.coverage = &report.coverage;
                inputs.deviceName = &report.gpuDeviceName;
                const auto result = request.gpuStitching(inputs);
                status = result.status;
                gpuDone = status == static_cast<int>(Status::Success) || status == static_cast<int>(Status::Cancelled);
                if (!result.message.empty())
                    report.gpuFailureReason = result.message;
            } catch (const std::exception& error) {
                CORV_LOG(log::Notice) << "GPU processing failed: " << error.what();
                report.gpuFailureReason = vulkanResultName(error).value_or("Unknown GPU failure reason");
            } catch (...) {
                CORV_LOG(log::Notice) << "GPU processing failed with unkown exception.";
                report.gpuFailureReason = "Unknown GPU failure reason";
            }
            report.gpuSucceeded = gpuDone;
            report.panSharpeningApplied = panSharpener.used();
            if (!gpuDone) {
                if (request.useGpu == GpuUsage::Yes) {
                    status = static_cast<int>(Status::GpuFailed);
                    return;
                }
                CORV_LOG(log::Notice) << "Falling back to CPU processing.";
            }
        }
        if (!gpuDone) {
            utils::ScopedStopwatch timer("CPU PROCESSING");
            const CaptureCorrector* radiometry = request.radiometry ? &request.radiometry : nullptr;
            status = cpuStitchingProcessing<T, Ground, Finder>(
                request.cameras, groundSource, request.orthoGsd, request.elevationGsd, *request.tiler, request.tiles,
                finder, colorBalance, corrections, blender, request.mappingParams, request.progress,
                request.previewSink,
                request.threads, request.fillOcclusionHoles, request.deghost, request.orthoPath,
                request.elevationPath, request.tileCallback, bandLabels, radiometry,
                request.radiometryDebug, report.coverage, report.timings, panSharpener);
        }
    }
    report.panSharpeningApplied = panSharpener.used();
    if (status == static_cast<int>(Status::Success)) {
        if (request.radiometryReport != nullptr && request.radiometryReport->resultValues.empty())
            takeRadiometryReport();
        appendTimings(stopwatch, report.timings);
    }
}

namespace {

// Only the enabled cameras take part in the finders and the spacing.
CameraMap enabledCameras(const CameraMap& cameras)
{
    CameraMap enabled;
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled())
            enabled.emplace_hint(enabled.end(), id, camera);
    return enabled;
}

} // namespace

template <class T, class Ground>
void composeTyped(image::Image<T>& output, CompositionRequest& request,
                  const typename GroundSourceOf<Ground>::type& groundSource, StitchingReport& report, int& status)
{
    if (request.oblique != ObliqueMode::Vertical) {
        const bool flatFacade = request.oblique == ObliqueMode::Facade;
        const AxialCameraFinder finder(buildCameraFinderRecords(enabledCameras(request.cameras)), flatFacade);
        CORV_LOG(log::Notice) << "Using axial camera finder" << (flatFacade ? " assuming a flat facade" : "");
        runComposition<T, Ground, AxialCameraFinder>(output, request, groundSource, finder, request.colorBalance,
                                                     report, status);
        return;
    }
    std::vector<TwoDTreeCameraFinder::GroundPoint> positions;
    if constexpr (std::is_same_v<Ground, MeshGroundModel>)
        positions = cameraFinderPositions(request.cameras, request.colorBalance.vertical_center, groundSource);
    else
        positions = cameraFinderPositions(request.cameras, request.colorBalance.vertical_center);
    const TwoDTreeCameraFinder finder(positions);
    if (request.blenderParams.blenderType == static_cast<int>(BlenderType::Window))
        fitWindowToSpacing(request.blenderParams, meanCameraSpacing(request.cameras, positions, finder),
                           request.orthoGsd);
    runComposition<T, Ground, TwoDTreeCameraFinder>(output, request, groundSource, finder, request.colorBalance,
                                                    report, status);
}

std::vector<std::size_t> serpentineTiles(const Tiler& tiler,
                                         const std::vector<Eigen::Matrix<std::int64_t, 2, 1>>& positions)
{
    const auto perRow = static_cast<std::size_t>(std::max<std::int64_t>(tiler.tilesPerRow(), 1));
    std::vector<std::size_t> tiles;
    tiles.reserve(positions.size());
    for (const auto& position : positions)
        tiles.push_back(static_cast<std::size_t>(position.y() / tiler.maxRows()) * perRow +
                        static_cast<std::size_t>(position.x() / tiler.maxCols()));
    std::stable_sort(tiles.begin(), tiles.end(), [perRow](std::size_t a, std::size_t b) {
        const std::size_t rowA = a / perRow;
        const std::size_t rowB = b / perRow;
        if (rowA != rowB)
            return rowA < rowB;
        return rowA % 2 == 0 ? a < b : a > b;
    });
    return tiles;
}

namespace {

std::pair<std::uint64_t, std::uint64_t> rasterSize(const BoundingBox& box, double gsd)
{
    const auto [rows, cols] = orthoPixelSize(box, gsd);
    return {static_cast<std::uint64_t>(cols), static_cast<std::uint64_t>(rows)};
}

template <class T>
void composeAs(image::ImageBase& prototype, CompositionRequest& request, const DsmTileSource* dsm,
               const surface::Mesh& mesh, StitchingReport& report, int& status)
{
    auto& output = dynamic_cast<image::Image<T>&>(prototype);
    if (dsm != nullptr)
        composeTyped<T, DsmGroundModel>(output, request, *dsm, report, status);
    else
        composeTyped<T, MeshGroundModel>(output, request, mesh, report, status);
}

} // namespace

bool loadTileDsm(std::uint64_t tileSize, const MultiTileOcclusionChecker& checker,
                 const MultiTileOcclusionChecker::DsmLoader& loader, const Tiler::TileInfo& tile,
                 MultiTileOcclusionChecker::Heights& out)
{
    if (static_cast<std::uint64_t>(tile.cols) > tileSize || static_cast<std::uint64_t>(tile.rows) > tileSize) {
        CORV_LOG(log::Warning) << "Trying to load multiple dsm tiles together";
        return false;
    }
    const auto size = static_cast<std::int64_t>(tileSize);
    const std::int64_t col = tile.colOffset / size;
    const std::int64_t row = tile.rowOffset / size;
    return checker.copyCachedHeights(col, row, out) || loader(col, row, out);
}

int composeImage(ComposeImageRequest request, StitchingReport& report)
{
    RadiometryReport radiometry;
    return composeImage(std::move(request), report, radiometry);
}

int composeImage(ComposeImageRequest request, StitchingReport& report, RadiometryReport& radiometryReport)
{
    CompositionRequest& run = request.run;
    if (run.oblique != ObliqueMode::Vertical) {
        if (run.colorBalance.vertical_center)
            CORV_LOG(log::Info) << "Changing to center projection for oblique algorithm";
        run.colorBalance.vertical_center = false;
    }
    utils::ScopedStopwatch stopwatch("Compose Image");
    if (!(request.bboxMin.x() < request.bboxMax.x()) || !(request.bboxMin.y() < request.bboxMax.y())) {
        std::ostringstream text;
        text << "Wrong bounding box " << request.bboxMin << " to " << request.bboxMax;
        throw InvalidInputError(text.str());
    }
    if (!run.tileCallback)
        logFreeDiskSpace(run.orthoPath, true, 0, "");
    BoundingBox box;
    box.grow(request.bboxMin);
    box.grow(request.bboxMax);
    report.extent = request.bboxMax - request.bboxMin;
    report.requestedSize = rasterSize(box, request.gsd);
    report.requestedGsd = request.gsd;
    const auto [cols, rows] = report.requestedSize;
    CORV_LOG(log::Notice) << "Ortho gsd " << request.gsd;
    CORV_LOG(log::Notice) << "Ortho dimensions: \n    Pixels: " << cols << " " << rows << " (cols rows)\n    Units: "
                          << report.extent << " (x y)";
    if (!run.tileCallback && run.orthoPath.empty())
        throw InvalidInputError("Missing path to write orthomosaic");

    Eigen::Matrix3d transform;
    transform << request.gsd, 0, request.bboxMin.x(), 0, -request.gsd, request.bboxMax.y(), 0, 0, 1;
    const Tiler tiler(static_cast<std::int64_t>(rows), static_cast<std::int64_t>(cols),
                      static_cast<std::int64_t>(request.tileSize), static_cast<std::int64_t>(request.tileSize), request.crs,
                      transform);
    run.tiler = &tiler;
    run.orthoGsd = request.gsd;

    std::set<std::uint64_t> rigIds;
    for (const auto& [id, camera] : run.cameras)
        rigIds.insert(camera->rigId());
    std::unique_ptr<RadiometryWrapper> radiometry;
    if (request.radiometricCorrection.enabled &&
        hasRadiometricCorrection(request.radiometryInfo.correctionTypes, rigIds)) {
        try {
            const coordinates::ProjectedCoordinates coordinates(request.crs);
            // the composition's cameras are the caller's objects; the set-up disables some of them
            MutableCameraMap cameras;
            for (const auto& [id, camera] : run.cameras)
                cameras.emplace(id, const_cast<geocamera::GeolocatedCamera*>(camera));
            radiometry = std::make_unique<RadiometryWrapper>(cameras, request.imageInfos,
                                                             request.radiometricCorrection, request.radiometryInfo,
                                                             coordinates);
            request.radiometryInfo.logCorrectionTypes(request.rigs);
        } catch (const std::exception& e) {
            CORV_LOG(log::Error) << "Error creating radiometry object: " << e.what();
            return static_cast<int>(Status::RadiometryFailed);
        }
        run.radiometryWrapper = radiometry.get();
        run.radiometryReport = &radiometryReport;
        run.radiometry = [wrapper = radiometry.get()](const geocamera::GeolocatedCamera& capture, CaptureImages images) {
            return wrapper->correctCaptureImages(capture, std::move(images));
        };
    }

    const auto prototype = createOrthoImage(run.cameras, static_cast<bool>(run.radiometry));
    if (!prototype)
        throw InvalidInputError("Cannot determine ortho bands from inconsistent input images");
    if (std::none_of(run.cameras.begin(), run.cameras.end(),
                     [](const auto& entry) { return entry.second->isEnabled(); }))
        throw InvalidInputError("All images were disabled. Stitching cannot continue");

    utils::StopwatchCollection timing("time", false);
    std::optional<utils::StopwatchCollection::Lap> total;
    std::unique_ptr<MultiTileOcclusionChecker> occlusion;
    DsmTileSource dsm;
    static const surface::Mesh noMesh;
    const surface::Mesh& mesh = request.mesh != nullptr ? *request.mesh : noMesh;
    if (request.useDsm) {
        total.emplace(timing.startLap("Total"));
        if (!request.dsmLoader)
            throw InvalidInputError("DSM loader missing");
        occlusion = std::make_unique<MultiTileOcclusionChecker>(transform, static_cast<std::uint64_t>(tiler.maxRows()),
                                                                static_cast<std::int64_t>(cols), request.dsmLoader);
        occlusion->setEnabled(request.enableOcclusion);
        dsm.occlusionChecker = occlusion.get();
        dsm.mesh = request.mesh;
        const auto tileSize = static_cast<std::int64_t>(tiler.maxRows());
        dsm.loadTile = [tileSize, checker = occlusion.get(), loader = request.dsmLoader](const Tiler::TileInfo& tile,
                                                                                         ElevationGrid& grid) {
            MultiTileOcclusionChecker::Heights heights;
            if (!loadTileDsm(static_cast<std::uint64_t>(tileSize), *checker, loader, tile, heights))
                return false;
            // a DSM tile is whole; the output tile at the raster's right and bottom edges is not
            if (heights.rows() < tile.rows || heights.cols() < tile.cols)
                return false;
            grid = heights.topLeftCorner(tile.rows, tile.cols).matrix();
            return true;
        };
        run.tiles = serpentineTiles(tiler, request.tilePositions);
    } else {
        run.fillOcclusionHoles = false;
        const FarTileFinder finder(run.cameras, mesh, tiler);
        run.tiles.clear();
        for (std::uint64_t i = 0; i < tiler.tileCount(); ++i)
            if (!finder.hasPoints() || finder.keepsTile(tiler, i, run.blenderParams.farTilesMarginFactor))
                run.tiles.push_back(static_cast<std::size_t>(i));
        total.emplace(timing.startLap("Total"));
    }

    if (!run.gpuStitching && run.useGpu != GpuUsage::No)
        run.gpuStitching = gpuStitchingFunction(GpuLaunch{{}, {}, gpuProcessingRun(request.dsmLoader, run.gpuDeviceSelector)},
                                                request.dsmLoader, request.useDsm);
    const DsmTileSource* ground = request.useDsm ? &dsm : nullptr;
    int status = static_cast<int>(Status::Success);
    switch (prototype->pixelType()) {
    case image::UInt8: composeAs<std::uint8_t>(*prototype, run, ground, mesh, report, status); break;
    case image::UInt16: composeAs<std::uint16_t>(*prototype, run, ground, mesh, report, status); break;
    case image::Float32: composeAs<float>(*prototype, run, ground, mesh, report, status); break;
    case image::Int32: composeAs<std::int32_t>(*prototype, run, ground, mesh, report, status); break;
    }
    total.reset();
    report.timings.push_back({"Total", timing.totalMilliseconds("Total") / 60000.0});
    if (std::isfinite(report.medianImageGsd) && report.medianImageGsd > 0.0)
        report.medianGsdSize = rasterSize(box, report.medianImageGsd);
    return status;
}

#define CORV_COMPOSITION_INSTANCE(T, Ground, Finder)                                                                   \
    template void runComposition<T, Ground, Finder>(image::Image<T>&, const CompositionRequest&,                       \
                                                    const GroundSourceOf<Ground>::type&, const Finder&,                \
                                                    colorbalance::ColorBalanceParameters, StitchingReport&, int&);
#define CORV_COMPOSITION_INSTANCES(T)                                                                                  \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, AxialCameraFinder)                                                    \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, TwoDTreeCameraFinder)                                                 \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, AxialCameraFinder)                                                   \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, TwoDTreeCameraFinder)                                                \
    template void composeTyped<T, DsmGroundModel>(image::Image<T>&, CompositionRequest&, const DsmTileSource&,         \
                                                  StitchingReport&, int&);                                             \
    template void composeTyped<T, MeshGroundModel>(image::Image<T>&, CompositionRequest&, const surface::Mesh&,        \
                                                   StitchingReport&, int&);
CORV_COMPOSITION_INSTANCES(std::uint8_t)
CORV_COMPOSITION_INSTANCES(std::uint16_t)
CORV_COMPOSITION_INSTANCES(std::int32_t)
CORV_COMPOSITION_INSTANCES(float)

} // namespace corv::stitching
