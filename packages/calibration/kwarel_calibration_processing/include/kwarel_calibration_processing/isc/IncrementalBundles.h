#pragma once

// The bundle adjustments of the incremental calibration: the two cameras of the initial pair,
// the motion-only neighbourhood of a new camera, the whole block, and the final whole block.

#include <functional>
#include <memory>
#include <vector>

#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using CancelCheck = std::function<bool()>;

// Poses of the two cameras only, internals fixed, without geolocation.
bool runTwoCamerasBundleAdjustment(std::size_t first, std::size_t second, const isc::ConfigParameters& config,
                                   const std::vector<std::shared_ptr<AbstractCamera>>& sensors,
                                   CameraImageVector& cameras, PointTrackVector& tracks,
                                   const LoggerCallbacks& logger, const CancelCheck& cancel);

// All calibrated cameras and points; internals as configured once 100 cameras are calibrated.
bool runStructureAndMotionBundleAdjustment(double threshold, const isc::ConfigParameters& config,
                                           isc::SceneState& scene, PointTrackVector& tracks,
                                           const LoggerCallbacks& logger, const CancelCheck& cancel);
bool runFinalBundleAdjustment(const isc::ConfigParameters& config, isc::SceneState& scene, PointTrackVector& tracks,
                              const LoggerCallbacks& logger, const CancelCheck& cancel);

namespace isc {

// Poses of the calibrated cameras sharing enough tracks with the new camera, over the tracks
// they see. A failed run returns false and puts the tracks back as the bundle left them.
bool runMotionOnlyLocalBundleAdjustment(std::size_t camera, const ConfigParameters& config, SceneState& scene,
                                        PointTrackVector& tracks, const LoggerCallbacks& logger,
                                        const CancelCheck& cancel);

}  // namespace isc

}  // namespace kwarel::calibration
