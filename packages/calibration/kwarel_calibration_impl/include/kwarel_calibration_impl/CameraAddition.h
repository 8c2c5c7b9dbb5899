#pragma once

// Images left outside the calibrated block are brought in one at a time: ranked by how many of
// their features belong to calibrated tracks, placed by a 3-D/2-D pose estimate from their
// recorded geolocation, given the matching observations, and used to extend the tracks.

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// At most 11 attempts; an image whose best score is 25 or less is not tried. Always true: the
// outcome is in the image records and the tracks.
bool addCamerasWithPosition(PointTrackStructVector& featureTracks, CameraImageVector& cameras,
                            PointTrackVector& tracks, const LoggerCallbacks& logger);

// Calibrated tracks extended into further calibrated images of their feature tracks (within
// 4 px), and new tracks triangulated from feature tracks no calibrated track uses (kept with an
// error of at most 0.1).
void extendTracksWithFeatureTracks(const PointTrackStructVector& featureTracks, PointTrackVector& tracks,
                                   const CameraImageVector& cameras, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
