#pragma once

// New feature matches merged into calibrated tracks: a match of two keypoints in no track starts
// a two-observation track when it triangulates within the error threshold; a match with one
// keypoint in a track offers the other keypoint to that track, which takes it when the refined
// track stays within the threshold. Tracks are never merged and observations never moved.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_features/Keypoint.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using MatchPair = std::pair<uint32_t, uint32_t>;

// Root mean square pixel residual of the track over its observations in enabled, calibrated
// images with a weight of at least 0; tracks with fewer than two observations keep their error.
void computeTrackError(const CameraImageVector& cameras, PointTrack& track);

// pairs[k] holds the image indices of matches[k] (first image, second image). depths may be
// empty, or hold per image the optional depth of each keypoint.
void addTracksWithError(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                        const std::vector<std::vector<DescriptorMatch>>& matches,
                        const std::vector<std::vector<Keypoint>>& keypoints,
                        const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                        PointTrackVector& tracks, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
