/*
 * Runs one stitching job from ready inputs to written tiles, choosing the camera finder, the
 * window size and the processor on the way. composeTyped builds a finder over the cameras, either
 * axial or a 2D tree over their ground points, and hands it to runComposition. That function first
 * computes the colour corrections and the camera lists of the tiles, then tries the GPU if asked
 * and runs the CPU pass when the GPU attempt did not finish. The outcome travels through the
 * status reference, while the report collects timings, coverage and the GPU's fate. The templates
 * are instantiated at the end for four pixel types.
 */
#include "stitching/imageComposition.h"

#include "windowFit.h"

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

// Turns the window setting into a width in output pixels, using the camera spacing divided by the
// output pixel size. It edits the caller's parameters in place, so it has to run before they are
// logged or handed to a blender. A pixel amount other than 0 is kept as given.
void fitWindowToSpacing(BlenderParameters& blender, double spacing, double orthoGsd)
{
    if (blender.blenderType != BlenderType::Window)
        return;
    // An amount of exactly 0 in pixel mode asks for an automatic width.
    if (blender.windowType == WindowType::Pixel && blender.windowAmount == 0.0) {
        // A tenth of the spacing, held between 5 and 20 pixels. With a spacing of 5 and a pixel
        // size of 0.05 this gives 0.1 * 5 / 0.05 = 10; a spacing of 40 would give 80 and is cut to
        // 20.
        blender.windowAmount = std::clamp(0.1 * spacing / orthoGsd, 5.0, 20.0);
    } else if (blender.windowType == WindowType::Ratio) {
        // The type changes together with the amount, otherwise a later reader would take the pixel
        // count for a ratio.
        blender.windowType = WindowType::Pixel;
        // The ratio is a share of the spacing and is not clamped: spacing 10, pixel size 0.05 and
        // ratio 0.25 give 200 * 0.25 = 50 pixels.
        blender.windowAmount = spacing / orthoGsd * blender.windowAmount;
    }
}

namespace {

// The camera list the finder searches, handed to the GPU attempt.
const std::vector<TwoDTreeCameraFinder::GroundPoint>& finderCameras(const TwoDTreeCameraFinder& finder)
{
    // Both overloads return a reference instead of building a new list, and overload resolution on
    // the finder's type lets runComposition call them without knowing which finder it holds.
    return finder.points();
}
const std::vector<CameraFinderRecord>& finderCameras(const AxialCameraFinder& finder) { return finder.records; }

} // namespace

// The result is reported through status, and each early return leaves the failing code there. The
// colour balance settings and the radiometry wrapper come by value: the first is adjusted locally,
// the second is owned here and released when the function ends. The finder is only borrowed and
// has to outlive the call.
template <class T, class Ground, class Finder>
void runComposition(image::Image<T>& output, const CameraMap& cameras,
                    const typename GroundSourceOf<Ground>::type& groundSource, const BoundingBox& /*bbox*/,
                    double orthoGsd, double elevationGsd, const Tiler& tiler, const std::vector<std::size_t>& tiles,
                    const Finder& finder, colorbalance::ColorBalanceParameters colorBalance,
                    const BlenderParameters& blenderParams, const MappingParameters& mappingParams,
                    std::unique_ptr<RadiometryWrapper> radiometryWrapper, RadiometryReport& radiometryReport,
                    const RadiometryDebugParameters& radiometryDebug, const ProgressFunction& progress,
                    const PreviewSink& imageSink, const TileCallback& tileCallback, std::uint64_t threads,
                    bool fillOcclusionHoles, const std::string& orthoPath, const std::string& elevationPath,
                    bool deghost, GpuUsage useGpu, const GpuStitchingOptions& gpuOptions, StitchingReport& report,
                    int& status)
{
    const BlenderParameters& blender = blenderParams;
    // Set before the first possible return, so the report tells of the request even when colour
    // balance fails.
    report.gpuRequested = useGpu != GpuUsage::No;
    // A GPU failure ends the run only when the GPU was demanded; otherwise the CPU takes over and
    // a warning is enough.
    const int gpuFailureLogLevel = useGpu == GpuUsage::Yes ? log::Error : log::Warning;
    utils::StopwatchCollection stopwatch("Stitching time", false);

    CORV_LOG(log::Notice) << "Using blender: " << toString(blender.blenderType);
    if (blender.blenderType == BlenderType::Window)
        CORV_LOG(log::Notice) << "Blender window type: " << toString(blender.windowType)
                              << ", with parameter " << blender.windowAmount;

    // One object serves colour balance, the GPU attempt and the CPU pass, so its used flag sums up
    // the whole run.
    PanSharpener panSharpener(blender.panSharpening, blender.panSharpeningCalculateWeights,
                              blender.panSharpeningAllowNegativeWeights);
    // The corrections, the tile camera lists and the median are outputs of the colour balance step
    // below; the later passes read the corrections instead of computing them again.
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    tileCameras.max_load_factor(1.0f);
    double medianGsd = std::numeric_limits<double>::quiet_NaN();
    // The GPU attempt takes the tile camera lists as input, so the mapping is requested from
    // colour balance up front. For the two nadir blenders the number of observations follows the
    // blender's image count. The changes stay in the local copy, which the CPU fallback also
    // receives.
    if (useGpu != GpuUsage::No) {
        colorBalance.computeMapping = true;
        if (blender.blenderType == BlenderType::Nadirs ||
            blender.blenderType == BlenderType::NadirsRobust)
            colorBalance.num_nearest_observations = blender.numImages;
    }

    {
        // The lap object lives until the closing brace, so the braces set what is timed.
        auto lap = stopwatch.startLap("colorBalanceTotal");
        status = static_cast<int>(colorBalanceProcessing<T, Ground, Finder>(
            cameras, output.bandCount(), output.bandInfos(), orthoGsd, groundSource, tiler, tiles, finder, progress,
            static_cast<std::size_t>(threads), deghost, radiometryWrapper.get(), panSharpener, colorBalance, corrections,
            tileCameras, medianGsd));
    }
    // Without corrections neither pass can start. The median in the report is left untouched on
    // this path.
    if (status != static_cast<int>(Status::Success)) {
        if (status == static_cast<int>(Status::CameraMappingFailed))
            CORV_LOG(log::Notice) << "Could not compute camera mapping.";
        else if (status == static_cast<int>(Status::ColorBalanceFailed))
            CORV_LOG(log::Notice) << "Color balance failed. You may use Full Blending to skip color balance.";
        return;
    }
    report.medianImageGsd = medianGsd;
    // Without a wrapper the caller's report keeps its contents.
    const auto takeRadiometryReport = [&radiometryWrapper, &radiometryReport] {
        if (radiometryWrapper != nullptr)
            radiometryReport = radiometryWrapper->makeReport();
    };
    // Has to come before the band labels, which read the correction types from this report.
    takeRadiometryReport();

    {
        // This lap spans a failed GPU attempt and the CPU pass that follows it, so it can be
        // longer than either alone.
        auto lap = stopwatch.startLap("processTotal");
        // the orthomosaic's metadata names the correction its bands received, in the first capture's
        // band order; a run without a correction hands the writer one empty label. Without any
        // camera there is no first capture to read (its look-up would dereference the end of the
        // map), so the writer gets the single empty label as well.
        const std::vector<std::string> bandLabels =
            cameras.empty() ? std::vector<std::string>{""}
                            : bandRadiometryLabels(radiometryWrapper != nullptr ? radiometryReport.correctionTypes
                                                                                : RadiometryReport().correctionTypes,
                                                   *cameras.begin()->second);
        bool gpuDone = false;
        // Whatever the attempt throws is caught here, so a failing GPU cannot keep the CPU
        // fallback from running.
        if (useGpu != GpuUsage::No) {
            utils::ScopedStopwatch timer("GPU PROCESSING");
            try {
                const auto result = gpuStitchingProcessing<T, Ground>(
                    cameras, groundSource, radiometryWrapper.get(), orthoGsd, elevationGsd, tiler, corrections,
                    tileCameras, finderCameras(finder), colorBalance.vertical_center,
                    std::is_same_v<Finder, AxialCameraFinder>, blender, progress, threads, fillOcclusionHoles,
                    orthoPath, elevationPath, colorBalance.debug_tiles_path, tileCallback, gpuFailureLogLevel,
                    gpuOptions, bandLabels, report.timings, report.coverage, report.gpuDeviceName, panSharpener);
                status = static_cast<int>(result.status);
                // A cancelled run counts as done: the user asked to stop, and starting the CPU
                // pass would do the work from the beginning.
                gpuDone = status == static_cast<int>(Status::Success) || status == static_cast<int>(Status::Cancelled);
                // An empty message leaves the reason as it was.
                if (!result.message.empty())
                    report.gpuFailureReason = result.message;
                // Needed although the flag is read again further down, because the return for a
                // demanded GPU skips that later line.
                report.panSharpeningApplied = panSharpener.used.load();
            } catch (const std::exception& error) {
                CORV_LOG(log::Notice) << "GPU processing failed: " << error.what();
                // The Vulkan result name is used when one can be drawn from the exception,
                // otherwise the generic text.
                report.gpuFailureReason = vulkanResultName(error).value_or("Unknown GPU failure reason");
            } catch (...) {
                CORV_LOG(log::Notice) << "GPU processing failed with unkown exception.";
                report.gpuFailureReason = "Unknown GPU failure reason";
            }
            report.gpuSucceeded = gpuDone;
            if (!gpuDone) {
                // The general GPU failure code replaces the more detailed status of the attempt;
                // the detail remains in the failure reason.
                if (useGpu == GpuUsage::Yes) {
                    status = static_cast<int>(Status::GpuFailed);
                    return;
                }
                CORV_LOG(log::Notice) << "Falling back to CPU processing.";
            }
        }
        // Reached with the GPU not wanted, or wanted but unfinished. The status left by a failed
        // attempt is overwritten by the CPU result. Exceptions of this pass are not caught here
        // and reach the caller.
        if (!gpuDone) {
            utils::ScopedStopwatch timer("CPU PROCESSING");
            status = cpuStitchingProcessing<T, Ground, Finder>(
                cameras, groundSource, orthoGsd, elevationGsd, tiler, tiles, finder, colorBalance, corrections,
                blender, mappingParams, progress, imageSink, static_cast<std::size_t>(threads), fillOcclusionHoles,
                deghost, orthoPath, elevationPath, tileCallback, bandLabels, radiometryWrapper.get(), radiometryReport,
                radiometryDebug, report.coverage, report.timings, panSharpener);
        }
    }
    report.panSharpeningApplied = panSharpener.used.load();
    if (status == static_cast<int>(Status::Success)) {
        // The first report was made before the tile passes ran. If it held no result values, the
        // wrapper is asked once more now that the tiles are done.
        if (radiometryReport.resultValues.empty())
            takeRadiometryReport();
        appendTimings(stopwatch, report.timings);
    }
}

namespace {

// Only the enabled cameras take part in the finders and the spacing.
CameraMap enabledCameras(const CameraMap& cameras)
{
    CameraMap enabled;
    // Null entries are skipped before the enabled test. The source is walked in key order, so the
    // end is the right insertion hint each time and saves a search per camera.
    for (const auto& [id, camera] : cameras)
        if (camera != nullptr && camera->isEnabled())
            enabled.emplace_hint(enabled.end(), id, camera);
    return enabled;
}

} // namespace

// Two arguments change for the caller: the window parameters may be rewritten on the vertical
// path, and the radiometry wrapper is moved out, leaving the caller's pointer null on either path.
template <class T, class Ground>
void composeTyped(image::Image<T>& output, const CameraMap& cameras,
                  const typename GroundSourceOf<Ground>::type& groundSource, const BoundingBox& bbox,
                  double orthoGsd, double elevationGsd, const Tiler& tiler, const std::vector<std::size_t>& tiles,
                  const colorbalance::ColorBalanceParameters& colorBalance, BlenderParameters& blenderParams,
                  const MappingParameters& mappingParams, std::unique_ptr<RadiometryWrapper>& radiometryWrapper,
                  RadiometryReport& radiometryReport, const RadiometryDebugParameters& radiometryDebug,
                  const ProgressFunction& progress, const PreviewSink& imageSink, const TileCallback& tileCallback,
                  std::uint64_t threads, bool fillOcclusionHoles, const std::string& orthoPath,
                  const std::string& elevationPath, bool deghost, GpuUsage useGpu,
                  const GpuStitchingOptions& gpuOptions, ObliqueMode oblique, StitchingReport& report, int& status)
{
    // The facade mode is the axial mode with one more assumption, so both share this branch. It
    // returns before any ground model is built, as this finder needs no ground points.
    if (oblique != ObliqueMode::Vertical) {
        const bool flatFacade = oblique == ObliqueMode::Facade;
        // The finder sees the enabled cameras only, while runComposition still receives the full
        // map.
        const AxialCameraFinder finder(collectAxialCameras(enabledCameras(cameras)), flatFacade);
        CORV_LOG(log::Notice) << "Using axial camera finder" << (flatFacade ? " assuming a flat facade" : "");
        runComposition<T, Ground, AxialCameraFinder>(
            output, cameras, groundSource, bbox, orthoGsd, elevationGsd, tiler, tiles, finder, colorBalance,
            blenderParams, mappingParams, std::move(radiometryWrapper), radiometryReport, radiometryDebug, progress,
            imageSink, tileCallback, threads, fillOcclusionHoles, orthoPath, elevationPath, deghost, useGpu,
            gpuOptions, report, status);
        return;
    }
    // A ground model over the whole raster with an empty tile: it loads no DSM tile.
    const Tiler::TileInfo noTile{0, 0, 0, 0};
    const OrthoPlane plane = OrthoPlane::fromGeoTransform(tiler.geoTransform());
    // The lambda is called on the spot so that the model can be const although its constructor
    // differs: the mesh model takes its source by address, the DSM model by reference.
    const Ground wholeRaster = [&] {
        if constexpr (std::is_same_v<Ground, MeshGroundModel>)
            return MeshGroundModel(&groundSource, &cameras, plane, noTile);
        else
            return DsmGroundModel(groundSource, &cameras, plane, noTile);
    }();
    // Declared before the finder, so the points outlive it. They are needed again below for the
    // spacing.
    const std::vector<TwoDTreeCameraFinder::GroundPoint> positions =
        collectCameraGroundPoints(cameras, wholeRaster, colorBalance.vertical_center);
    const TwoDTreeCameraFinder finder(positions);
    // The test repeats the one inside the function, but here it saves computing the mean spacing
    // for other blenders. It has to precede the call below, which takes the parameters as const.
    if (blenderParams.blenderType == BlenderType::Window)
        fitWindowToSpacing(blenderParams, meanCameraSpacing(cameras, positions, finder), orthoGsd);
    runComposition<T, Ground, TwoDTreeCameraFinder>(
        output, cameras, groundSource, bbox, orthoGsd, elevationGsd, tiler, tiles, finder, colorBalance,
        blenderParams, mappingParams, std::move(radiometryWrapper), radiometryReport, radiometryDebug, progress,
        imageSink, tileCallback, threads, fillOcclusionHoles, orthoPath, elevationPath, deghost, useGpu, gpuOptions,
        report, status);
}

// These lists repeat the parameter types of the two templates in order. When a signature changes
// they have to change with it, or the explicit instantiations match no template and fail to
// compile.
#define CORV_COMPOSITION_ARGUMENTS(T, Ground)                                                                          \
    image::Image<T>&, const CameraMap&, const GroundSourceOf<Ground>::type&, const BoundingBox&, double, double,       \
        const Tiler&, const std::vector<std::size_t>&
// Serves runComposition alone: composeTyped takes the wrapper by reference and has its oblique
// mode before the report, so its list is written out separately.
#define CORV_COMPOSITION_SETTINGS                                                                                      \
    const MappingParameters&, std::unique_ptr<RadiometryWrapper>, RadiometryReport&, const RadiometryDebugParameters&, \
        const ProgressFunction&, const PreviewSink&, const TileCallback&, std::uint64_t, bool, const std::string&,     \
        const std::string&, bool, GpuUsage, const GpuStitchingOptions&
#define CORV_COMPOSITION_INSTANCE(T, Ground, Finder)                                                                   \
    template void runComposition<T, Ground, Finder>(CORV_COMPOSITION_ARGUMENTS(T, Ground), const Finder&,             \
                                                    colorbalance::ColorBalanceParameters, const BlenderParameters&,    \
                                                    CORV_COMPOSITION_SETTINGS, StitchingReport&, int&);
#define CORV_COMPOSITION_TYPED(T, Ground)                                                                              \
    template void composeTyped<T, Ground>(                                                                             \
        CORV_COMPOSITION_ARGUMENTS(T, Ground), const colorbalance::ColorBalanceParameters&, BlenderParameters&,        \
        const MappingParameters&, std::unique_ptr<RadiometryWrapper>&, RadiometryReport&,                              \
        const RadiometryDebugParameters&, const ProgressFunction&, const PreviewSink&, const TileCallback&,            \
        std::uint64_t, bool, const std::string&, const std::string&, bool, GpuUsage, const GpuStitchingOptions&,       \
        ObliqueMode, StitchingReport&, int&);
// Two ground models times two finders give four runComposition instances, and composeTyped adds
// one per ground model, since it picks the finder at run time: six per pixel type.
#define CORV_COMPOSITION_INSTANCES(T)                                                                                  \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, AxialCameraFinder)                                                    \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, TwoDTreeCameraFinder)                                                 \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, AxialCameraFinder)                                                   \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, TwoDTreeCameraFinder)                                                \
    CORV_COMPOSITION_TYPED(T, DsmGroundModel)                                                                          \
    CORV_COMPOSITION_TYPED(T, MeshGroundModel)
// The template bodies live in this source file, so callers elsewhere link against these instances.
// A new pixel type needs its own line here, or its callers fail at link time.
CORV_COMPOSITION_INSTANCES(std::uint8_t)
CORV_COMPOSITION_INSTANCES(std::uint16_t)
CORV_COMPOSITION_INSTANCES(std::int32_t)
CORV_COMPOSITION_INSTANCES(float)

} // namespace corv::stitching
