#include "stitching/imageComposition.h"

#include "stitching/AxialCameraFinder.h"
#include "stitching/Blender.h"
#include "stitching/TileMapping.h"
#include "stitching/TwoDTree.h"
#include "utils/Log.h"
#include "utils/Stopwatch.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <optional>
#include <type_traits>

namespace corv::stitching {

void fitWindowToSpacing(BlenderParameters& blender, double spacing, double orthoGsd)
{
    if (blender.blender_type != static_cast<int>(BlenderType::Window))
        return;
    if (blender.window_type == static_cast<int>(WindowType::Pixel) && blender.window_amount == 0.0) {
        blender.window_amount = std::clamp(0.1 * spacing / orthoGsd, 5.0, 20.0);
    } else if (blender.window_type == static_cast<int>(WindowType::Ratio)) {
        blender.window_type = static_cast<int>(WindowType::Pixel);
        blender.window_amount = spacing / orthoGsd * blender.window_amount;
    }
}

template <class T, class Ground, class Finder>
int runComposition(image::Image<T>& output, const CompositionRequest& request,
                   const typename GroundSourceOf<Ground>::type& groundSource, const Finder& finder,
                   colorbalance::ColorBalanceParameters colorBalance, StitchingReport& report)
{
    if (request.tiler == nullptr)
        throw InvalidInputError("A composition needs the tiler of its raster");
    const BlenderParameters& blender = request.blender;
    report.gpuRequested = request.useGpu != GpuUse::No;
    utils::StopwatchCollection stopwatch("Stitching time", false);

    CORV_LOG(log::Notice) << "Using blender: " << toString(static_cast<BlenderType>(blender.blender_type));
    if (blender.blender_type == static_cast<int>(BlenderType::Window))
        CORV_LOG(log::Notice) << "Blender window type: " << toString(static_cast<WindowType>(blender.window_type))
                              << ", with parameter " << blender.window_amount;

    PanSharpener panSharpener(blender.pan_sharpening, blender.pan_sharpening_calculate_weights,
                              blender.pan_sharpening_allow_negative_weights);
    std::vector<colorbalance::BandColorCorrection> corrections;
    TileCameraLists tileCameras;
    tileCameras.max_load_factor(1.0f);
    double medianGsd = std::numeric_limits<double>::quiet_NaN();

    if (request.useGpu != GpuUse::No) {
        colorBalance.computeMapping = true;
        if (blender.blender_type == static_cast<int>(BlenderType::Nadirs) ||
            blender.blender_type == static_cast<int>(BlenderType::NadirsRobust))
            colorBalance.num_nearest_observations = static_cast<std::uint64_t>(std::max(blender.num_images, 0));
    }

    Status balance = Status::Success;
    {
        auto lap = stopwatch.startLap("colorBalanceTotal");
        balance = processColorBalance<T, Ground, Finder>(
            request.cameras, output.bandCount(), output.bandInfos(), request.orthoGsd, groundSource, *request.tiler,
            request.tiles, finder, request.progress, request.threads, request.deghost, request.radiometry,
            panSharpener, colorBalance, corrections, tileCameras, medianGsd);
    }
    if (balance != Status::Success) {
        if (balance == Status::MappingFailed)
            CORV_LOG(log::Notice) << "Could not compute camera mapping.";
        else if (balance == Status::ColorBalanceFailed)
            CORV_LOG(log::Notice) << "Color balance failed. You may use Full Blending to skip color balance.";
        return static_cast<int>(balance);
    }
    report.medianImageGsd = medianGsd;

    int status = static_cast<int>(Status::Success);
    {
        auto lap = stopwatch.startLap("processTotal");
        bool gpuDone = false;
        if (request.useGpu != GpuUse::No) {
            utils::ScopedStopwatch timer("GPU PROCESSING");
            try {
                if (!request.gpuStitching)
                    throw std::runtime_error("GPU stitching not available");
                const GpuStitchingInputs inputs{request,      corrections, tileCameras,
                                                std::is_same_v<Finder, AxialCameraFinder>,
                                                panSharpener, report.timings};
                const auto result = request.gpuStitching(inputs);
                status = result.status;
                gpuDone = status == static_cast<int>(Status::Success) || status == static_cast<int>(Status::Cancelled);
                if (!result.message.empty())
                    report.gpuFailureReason = result.message;
                else if (!gpuDone)
                    report.gpuFailureReason = "GPU processing failed with status " + std::to_string(status);
            } catch (const std::exception& error) {
                CORV_LOG(log::Notice) << "GPU processing failed: " << error.what();
                report.gpuFailureReason = "Unknown GPU failure reason";
            } catch (...) {
                CORV_LOG(log::Notice) << "GPU processing failed with unkown exception.";
                report.gpuFailureReason = "Unknown GPU failure reason";
            }
            report.gpuSucceeded = gpuDone;
            report.panSharpeningApplied = panSharpener.applied();
            if (!gpuDone) {
                if (request.useGpu == GpuUse::Yes)
                    return static_cast<int>(Status::GpuFailed);
                CORV_LOG(log::Notice) << "Falling back to CPU processing.";
            }
        }
        if (!gpuDone) {
            utils::ScopedStopwatch timer("CPU PROCESSING");
            const CaptureCorrector* radiometry = request.radiometry ? &request.radiometry : nullptr;
            status = cpuStitchingProcessing<T, Ground, Finder>(
                request.cameras, groundSource, request.orthoGsd, request.elevationGsd, *request.tiler, request.tiles,
                finder, colorBalance, corrections, blender, request.mapping, request.progress, request.previewSink,
                request.threads, request.fillOcclusionHoles, request.deghost, request.orthoPath,
                request.elevationPath, request.tileCallback, request.writerOptions, radiometry,
                request.radiometryDebug, report.coverage, report.timings, panSharpener);
        }
    }
    report.panSharpeningApplied = panSharpener.applied();
    if (status == static_cast<int>(Status::Success))
        appendTimings(stopwatch, report.timings);
    return status;
}

template <class T, class Ground>
int composeTyped(image::Image<T>& output, CompositionRequest& request,
                 const typename GroundSourceOf<Ground>::type& groundSource, StitchingReport& report)
{
    if (request.oblique != ObliqueMode::Off) {
        const bool flatFacade = request.oblique == ObliqueMode::Facade;
        const AxialCameraFinder finder(buildCameraFinderRecords(request.cameras), flatFacade);
        CORV_LOG(log::Notice) << "Using axial camera finder" << (flatFacade ? " assuming a flat facade" : "");
        return runComposition<T, Ground, AxialCameraFinder>(output, request, groundSource, finder,
                                                            request.colorBalance, report);
    }
    std::vector<TwoDTreeCameraFinder::GroundPoint> positions;
    if constexpr (std::is_same_v<Ground, MeshGroundModel>)
        positions = cameraFinderPositions(request.cameras, request.colorBalance.vertical_center, groundSource);
    else
        positions = cameraFinderPositions(request.cameras, request.colorBalance.vertical_center);
    const TwoDTreeCameraFinder finder(positions);
    if (request.blender.blender_type == static_cast<int>(BlenderType::Window))
        fitWindowToSpacing(request.blender, meanCameraSpacing(request.cameras, positions, finder), request.orthoGsd);
    return runComposition<T, Ground, TwoDTreeCameraFinder>(output, request, groundSource, finder,
                                                           request.colorBalance, report);
}

#define CORV_COMPOSITION_INSTANCE(T, Ground, Finder)                                                                   \
    template int runComposition<T, Ground, Finder>(image::Image<T>&, const CompositionRequest&,                        \
                                                   const GroundSourceOf<Ground>::type&, const Finder&,                 \
                                                   colorbalance::ColorBalanceParameters, StitchingReport&);
#define CORV_COMPOSITION_INSTANCES(T)                                                                                  \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, AxialCameraFinder)                                                    \
    CORV_COMPOSITION_INSTANCE(T, DsmGroundModel, TwoDTreeCameraFinder)                                                 \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, AxialCameraFinder)                                                   \
    CORV_COMPOSITION_INSTANCE(T, MeshGroundModel, TwoDTreeCameraFinder)                                                \
    template int composeTyped<T, DsmGroundModel>(image::Image<T>&, CompositionRequest&, const DsmTileSource&,          \
                                                 StitchingReport&);                                                    \
    template int composeTyped<T, MeshGroundModel>(image::Image<T>&, CompositionRequest&, const surface::Mesh&,         \
                                                  StitchingReport&);
CORV_COMPOSITION_INSTANCES(std::uint8_t)
CORV_COMPOSITION_INSTANCES(std::uint16_t)
CORV_COMPOSITION_INSTANCES(std::int32_t)
CORV_COMPOSITION_INSTANCES(float)

} // namespace corv::stitching
