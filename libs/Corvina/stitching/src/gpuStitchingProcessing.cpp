#include "stitching/gpuStitchingProcessing.h"

#include "utils/Log.h"

#include <stdexcept>

namespace corv::stitching {

namespace {

GpuStitchingResult runPipeline(const GpuStitchingInputs& inputs, const GpuLaunch& launch)
{
    if (!launch.pipeline)
        throw std::runtime_error("GPU stitching not available");
    const std::size_t cameraCount = inputs.request.cameras.size();
    const GpuStitchingTables tables{buildBandCoefficientTables(launch.bandRecords, cameraCount),
                                    buildCameraTable(launch.cameraEntries, cameraCount)};
    return launch.pipeline(inputs, tables);
}

} // namespace

std::optional<GpuStitchingResult> runGpuStitchingDsm(const GpuStitchingInputs& inputs, const GpuLaunch& launch,
                                                     const MultiTileOcclusionChecker::DsmLoader& gpuDsmLoader)
{
    if (!gpuDsmLoader) {
        CORV_LOG(log::Error) << "DSM loader for GPU not valid";
        return std::nullopt;
    }
    return runPipeline(inputs, launch);
}

std::optional<GpuStitchingResult> runGpuStitchingMesh(const GpuStitchingInputs& inputs, const GpuLaunch& launch)
{
    return runPipeline(inputs, launch);
}

GpuStitchingFunction gpuStitchingFunction(GpuLaunch launch, MultiTileOcclusionChecker::DsmLoader gpuDsmLoader,
                                          bool overDsm)
{
    return [launch = std::move(launch), loader = std::move(gpuDsmLoader), overDsm](const GpuStitchingInputs& inputs) {
        const auto result =
            overDsm ? runGpuStitchingDsm(inputs, launch, loader) : runGpuStitchingMesh(inputs, launch);
        if (!result)
            return GpuStitchingResult{static_cast<int>(Status::GpuFailed), "DSM loader for GPU not valid"};
        return *result;
    };
}

} // namespace corv::stitching
