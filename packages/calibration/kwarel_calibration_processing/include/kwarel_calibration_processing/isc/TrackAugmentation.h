#pragma once

// Bringing more of the matched candidate records into the block: extension of existing tracks
// and creation of new ones, after one camera or over all records.

#include <cstdint>
#include <random>
#include <vector>

#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration::isc {

struct AugmentScope {
  uint64_t camera = 0;
  // Only the records seen by the camera take part.
  bool onlyCamera = false;
};

struct CandidateTrackEntry {
  uint64_t track = 0;
  bool present = false;
};
// Per candidate record, the track grown from it (the last one when several share its id).
using CandidateTrackIndex = std::vector<CandidateTrackEntry>;

CandidateTrackIndex buildCandidateTrackIndex(const PointTrackStructVector& records, const PointTrackVector& tracks);

// Extends every track by its record's remaining usable observations within the pixel threshold
// and makes new tracks (residual cost at most costBound) from records no track uses. False when
// nothing changed.
bool augmentTracks(double costBound, double pixelThreshold, const AugmentScope& scope, SceneState& scene,
                   PointTrackVector& tracks, std::mt19937& random, const LoggerCallbacks& logger);

// Gives existing tracks their observation in a newly calibrated camera; returns how many.
uint64_t extendTracksWithCameraMatches(uint64_t camera, double pixelThreshold, SceneState& scene,
                                       PointTrackVector& tracks, const LoggerCallbacks& logger);

// New tracks from the selected records the camera sees that no track uses; returns the number
// of observations in them.
uint64_t addTracksWithCameraMatches(uint64_t camera, double pixelThreshold, SceneState& scene,
                                    PointTrackVector& tracks, const LoggerCallbacks& logger);

// Drops what the bundles weighted out and what no longer projects after an augmentation.
void cleanTracksAfterAugmentation(PointTrackVector& tracks, const CameraImageVector& cameras,
                                  const LoggerCallbacks& logger);

}  // namespace kwarel::calibration::isc
