#pragma once

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::tpautomarking {

using ImagePointObservations = std::unordered_multimap<Eigen::Vector3d, ImagePoint, WorldPosHash, WorldPosEqual>;

// Extends every tie point to further calibrated cameras. memoryLimitMiB 0: no limit;
// threadCount 0: the OpenMP maximum. Never throws: failures come back as the error alternative.
sys::Expected<MatchResults, EarlyExitState> findMultipleIntersectionTiePointMatches(
    Settings settings, const TiePoints& tiePoints, const Cameras& cameras, const ImageProvider& provider,
    const SegmentGraphs& segmentGraphs, uint64_t memoryLimitMiB, uint64_t threadCount,
    const ExecutionContext& context);

// One tie point at a time. Failures of the match come back as the error alternative; the first
// progress report and cancellation poll, the junction maps and allocations may throw.
sys::Expected<ScoredObservations, EarlyExitState> findIntersectionTiePointMatches(
    Settings settings, const TiePointObservations& observations, const Cameras& cameras,
    const ImageProvider& provider, const SegmentGraphs& segmentGraphs, const ExecutionContext& context);

sys::Expected<ScoredImagePoints, EarlyExitState> findTiePointMatches(Settings settings,
                                                                     const ImagePointObservations& observations,
                                                                     const Cameras& cameras,
                                                                     const ImageProvider& provider,
                                                                     const ExecutionContext& context);

}  // namespace kwarel::tpautomarking
