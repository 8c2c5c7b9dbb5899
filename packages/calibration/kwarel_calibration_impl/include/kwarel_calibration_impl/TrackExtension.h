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
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using MatchPair = std::pair<uint32_t, uint32_t>;

// pairs[k] holds the image indices of matches[k] (first image, second image). depths may be
// empty, or hold per image the optional depth of each keypoint.
void addTracksWithError(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                        const std::vector<std::vector<DescriptorMatch>>& matches,
                        const std::vector<std::vector<Keypoint>>& keypoints,
                        const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                        PointTrackVector& tracks, const LoggerCallbacks& logger);

// The feature-track form, over the pairs at the selected positions: a match of two keypoints in
// no track starts one (filter 0, weight 0); otherwise the other keypoint joins the known one's
// track unless that track has an observation in its image. Of each pair only a share of the
// matches is taken, the first ones: ratio x count / (the larger of the two images' largest pair
// count), ratio itself when that reaches 1, 0.8 x ratio when it is 0.8 or less, all with ratio 1.
void addMatches(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                const std::vector<std::vector<DescriptorMatch>>& matches,
                const std::vector<std::vector<Keypoint>>& keypoints,
                const std::vector<std::vector<std::optional<float>>>& depths, const std::vector<uint64_t>& selected,
                PointTrackStructVector& tracks, double ratio, const LoggerCallbacks& logger);

// The rig form: a match with a rig secondary starts no track; a secondary's keypoint joins a
// track at once when its image pair has a usable relation, otherwise when the track is seen in
// the secondary and its refined mean error stays below the rig threshold. A joined secondary
// observation has the weight -2 (kept out of triangulation and errors); the track keeps its
// position. Other images follow addTracksWithError.
void addTracksRig(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                  const std::vector<std::vector<DescriptorMatch>>& matches,
                  const std::vector<std::vector<Keypoint>>& keypoints,
                  const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                  double rigThreshold, const TwoImageRelationMatrix& relations, PointTrackVector& tracks,
                  const LoggerCallbacks& logger);

// The re-matching services' names for three of the above.
inline void updateTrackError(const CameraImageVector& cameras, PointTrack& track) { cameras.computeTrackError(track); }
inline void addMatchedTracks(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                             const std::vector<std::vector<DescriptorMatch>>& matches,
                             const std::vector<std::vector<Keypoint>>& keypoints,
                             const std::vector<std::vector<std::optional<float>>>& depths,
                             const std::vector<uint64_t>& selected, PointTrackStructVector& tracks, double ratio,
                             const LoggerCallbacks& logger) {
  addMatches(cameras, pairs, matches, keypoints, depths, selected, tracks, ratio, logger);
}
inline void addRigTracks(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                         const std::vector<std::vector<DescriptorMatch>>& matches,
                         const std::vector<std::vector<Keypoint>>& keypoints,
                         const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                         double rigThreshold, const TwoImageRelationMatrix& relations, PointTrackVector& tracks,
                         const LoggerCallbacks& logger) {
  addTracksRig(cameras, pairs, matches, keypoints, depths, threshold, rigThreshold, relations, tracks, logger);
}

}  // namespace kwarel::calibration
