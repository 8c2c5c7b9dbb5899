#pragma once

// Keeping a free block in a well-conditioned frame: centred on its cameras, along their
// principal axes, at a set spread, and, on request, turned upright. The operations are members of
// CameraImageVector and PointTrackVector; the strategies and the incremental calibration call the
// frame normalisation by names of their own.

#include <cstdint>
#include <vector>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// The strategies' name for CameraImageVector::normalizeSceneFrame.
inline void alignToLocalFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                              const LoggerCallbacks& logger, double targetSpread, double tolerance, bool upCheck,
                              bool obliqueScene) {
  images.normalizeSceneFrame(list, tracks, logger, targetSpread, tolerance, upCheck, obliqueScene);
}
// The incremental calibration's name for it.
inline void normalizeImageFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                                const LoggerCallbacks& logger, double targetSpread, double tolerance, bool upCheck,
                                bool obliqueScene) {
  images.normalizeSceneFrame(list, tracks, logger, targetSpread, tolerance, upCheck, obliqueScene);
}

}  // namespace kwarel::calibration
