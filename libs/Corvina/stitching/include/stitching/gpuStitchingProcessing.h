#pragma once

#include "stitching/OcclusionChecker.h"
#include "stitching/imageComposition.h"
#include "stitching/imageLoading.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace corv::stitching {

// The per-camera tables the GPU stitching pipeline reads, indexed by camera id: the colour
// coefficients of every band record and two words per camera.
struct GpuStitchingTables {
    std::vector<std::vector<CoefficientRow>> bandCoefficients;
    std::vector<std::array<std::uint64_t, 2>> cameras;
};

// What the launchers hand the tables to: the GPU stitching pipeline itself.
using GpuPipelineRun = std::function<GpuStitchingResult(const GpuStitchingInputs&, const GpuStitchingTables&)>;

// The GPU run's inputs besides the composition's: the colour coefficient records, the camera list
// and the pipeline.
struct GpuLaunch {
    std::vector<BandCoefficientRecord> bandRecords;
    std::vector<std::pair<std::uint64_t, std::array<std::uint64_t, 2>>> cameraEntries;
    GpuPipelineRun pipeline;
};

// Builds the tables for the run's cameras and runs the pipeline. Over a DSM the GPU needs its own
// DSM loader: without one an ERROR "DSM loader for GPU not valid" is logged and nothing runs (no
// result). An empty pipeline throws std::runtime_error "GPU stitching not available".
std::optional<GpuStitchingResult> runGpuStitchingDsm(const GpuStitchingInputs& inputs, const GpuLaunch& launch,
                                                     const MultiTileOcclusionChecker::DsmLoader& gpuDsmLoader);
std::optional<GpuStitchingResult> runGpuStitchingMesh(const GpuStitchingInputs& inputs, const GpuLaunch& launch);

// The composition's GPU attempt over the launchers; a launcher without result fails the attempt
// (status GpuFailed with the launcher's reason).
GpuStitchingFunction gpuStitchingFunction(GpuLaunch launch, MultiTileOcclusionChecker::DsmLoader gpuDsmLoader,
                                          bool overDsm);

} // namespace corv::stitching
