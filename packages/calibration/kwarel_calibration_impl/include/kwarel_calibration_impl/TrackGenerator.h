#pragma once

// Feature tracks from the pairwise matches: one track per scene point, at most one observation per
// image, with the total number of observations kept within a memory budget.

#include <cstdint>
#include <optional>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class TrackGenerator {
 public:
  struct FilterTracksResult {
    uint32_t div = 0;
    uint32_t imagePoints = 0;
    std::vector<uint64_t> newIndices;  // all bits set: removed
  };

  // Joins the matches of every pair into tracks. Images that did not move against the next image
  // are disabled in cameras first.
  static PointTrackStructVector generateTracks(CameraImageVector& cameras, const std::vector<ImagePair>& pairs,
                                               const std::vector<std::vector<DescriptorMatch>>& matches,
                                               const std::vector<std::vector<Keypoint>>& keypoints,
                                               const std::vector<std::vector<std::optional<float>>>& depths,
                                               const LoggerCallbacks& logger, uint32_t imagePointLimit,
                                               double matchUsageRatio);

  // Thins the tracks with coarser and coarser image grids until at most target observations remain
  // or the grid reaches minDivision.
  static FilterTracksResult filterTracksToTargetCount(PointTrackStructVector& tracks,
                                                      const CameraImageVector& cameras, uint32_t target,
                                                      uint32_t startDivision, uint32_t minDivision,
                                                      const LoggerCallbacks& logger);
};

// Total number of observations, low 32 bits.
uint32_t countImagePoints(const PointTrackStructVector& tracks);

// Observations that fit into 60 % of maxRamMB at 229 bytes each, at most 2^32 - 1; 0 means no limit.
uint32_t imagePointLimit(uint64_t maxRamMB);

// The tracks step: builds the tracks, writes the initial tracks and cameras work files.
PointTrackStructVector buildTracks(const InitialProcessingSettings& settings, const FeatureSet& features,
                                   const MatchSet& matches, const LoggerCallbacks& logger,
                                   const InitialProcessingCallbacks& callbacks, CameraImageVector& cameras);

}  // namespace kwarel::calibration
