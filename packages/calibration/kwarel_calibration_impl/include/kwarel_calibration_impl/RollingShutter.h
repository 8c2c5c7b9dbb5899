#pragma once

// Rolling-shutter images re-optimised once the scene is calibrated: one geo-referenced bundle
// over a subsample of the tracks with every external parameter free.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// The rolling-shutter motions the caller gave (the half displacement of each image's pose model),
// taken off the images: the scene is built and georeferenced as by still cameras, in frames of its
// own until the block is placed on its position priors, and the motions, given in the priors'
// frame, are put back then (`restoreRollingShutterMotions`). Images without a motion give none.
std::vector<std::optional<Eigen::Vector3d>> takeRollingShutterMotions(CameraImageVector& cameras);
void restoreRollingShutterMotions(CameraImageVector& cameras,
                                  const std::vector<std::optional<Eigen::Vector3d>>& motions);

// True when the externals type is not 4 (all: nothing to do) or the bundle succeeded.
bool bundleForRollingShutter(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
                             OptimizerType optimizerType, const std::map<uint64_t, OptimIntType>& internals,
                             OptimExtType externalsOptimType, const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                             CameraImageVector& cameras, PointTrackVector& tracks, ScaleConstraintVector& scales,
                             OrientationConstraintVector& orientations, std::function<bool()> stop,
                             const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
