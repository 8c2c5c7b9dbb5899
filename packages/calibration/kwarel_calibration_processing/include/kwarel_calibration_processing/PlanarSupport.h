#pragma once

// Small operations of the planar calibration around its relation graph: an adaptive track
// filter, placing secondary rig images, the oblique-camera test and two image counts.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel {
class CalibCamera;
}

namespace kwarel::calibration {

class CameraImageVector;

// Thresholds 500, 1000, ... up to 64000 px on the tracks' stored errors until three quarters of
// the tracks stay; the last result replaces the tracks when it keeps at least a quarter.
void filterTracksWithAdaptiveThreshold(PointTrackVector& tracks, const LoggerCallbacks& logger);
std::size_t placeRigSecondaries(std::size_t reference, CameraImageVector& images, bool allRigsStandard,
                                std::vector<bool>& calibrated, const LoggerCallbacks& logger);
// Not oblique: within 45 degrees of looking straight down (omega = pi, phi = 0, or omega = 0,
// phi = pi).
bool isObliqueCamera(const CalibCamera& camera);
std::size_t countIndependentImages(const CameraImageVector& images,
                                   const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                                   const std::vector<bool>& set);
// (enabled uncalibrated images that are no secondary rig images, all enabled uncalibrated images)
std::pair<std::size_t, std::size_t> countUncalibratedImages(const CameraImageVector& images);

// The planar strategy's names for the five helpers above.
inline void filterTracksByError(PointTrackVector& tracks, const LoggerCallbacks& logger) {
  filterTracksWithAdaptiveThreshold(tracks, logger);
}
inline std::size_t calibrateRigSecondaries(std::size_t reference, CameraImageVector& images, bool allRigsStandard,
                                           std::vector<bool>& calibrated, const LoggerCallbacks& logger) {
  return placeRigSecondaries(reference, images, allRigsStandard, calibrated, logger);
}
inline bool isOverlyInclined(const CalibCamera& camera) { return isObliqueCamera(camera); }
inline std::size_t countIndependentCameras(const CameraImageVector& images,
                                           const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                                           const std::vector<bool>& set) {
  return countIndependentImages(images, rigTypes, set);
}
inline std::pair<std::size_t, std::size_t> countRemainingCameras(const CameraImageVector& images) {
  return countUncalibratedImages(images);
}

}  // namespace kwarel::calibration
