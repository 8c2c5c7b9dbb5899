#pragma once

// Memory forecast of a run and the depth limit of its points.
#include <cstdint>
#include <optional>
#include <vector>

#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_densify/Inputs.h"
#include "kwarel_patchscores/Types.h"

namespace kwarel::patchscores {
class GpuScoreWorkspace;
}

namespace kwarel::densify {

using patchscores::MemoryFootprint;

// Projection slots of one batch: patches times the larger of the two per-patch camera counts.
uint64_t projectionSlotCount(const Parameters& parameters);
// Projected quadrilaterals of one batch: the slots times the derivative method's evaluations.
uint64_t quadCount(const Parameters& parameters);
// The bytes of the patch buffers that the settings would create with the score computer of that
// kind (patchscores::CpuScoreComputer or patchscores::GpuScoreComputer), whatever the cluster size.
template <typename Scorer>
MemoryFootprint forecastPatchBuffersMemory(const Parameters& parameters);
template <>
MemoryFootprint forecastPatchBuffersMemory<patchscores::ReferenceTextures>(const Parameters& parameters);
template <>
MemoryFootprint forecastPatchBuffersMemory<patchscores::GpuScoreWorkspace>(const Parameters& parameters);
// The largest camera count per cluster that fits the budgets; the forecast for the run if asked.
uint64_t predictMaxClusterSize(const std::vector<camera::CameraParameter>& cameras, const Parameters& parameters,
                               const Resources& resources, MemoryFootprint* forecast = nullptr);
MemoryFootprint checkMemoryForecast(const std::vector<camera::CameraParameter>& cameras, const Parameters& parameters,
                                    const Resources& resources, const LogCallback& log);

// The depth at the percentile of the seeds' largest camera distances.
float estimateDepthLimit(const std::vector<camera::CameraParameter>& cameras,
                         const std::vector<Eigen::Vector3f>& positions,
                         const std::vector<std::vector<uint64_t>>& visibleCamerasIds, float depthLimitPercentile,
                         int32_t minNoMatch, const RegionOfInterest& regionOfInterest);

}  // namespace kwarel::densify
