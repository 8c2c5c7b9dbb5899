#pragma once

// The end of a successful run: the phase driver's result becomes the scene the caller receives.
// Only the enabled calibrated images become output cameras, and every image reference is
// renumbered to its output camera.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CalibrationOutput.h"

namespace kwarel::calibration {

// Image index -> index of its output camera; -1 for an image without one.
using OutputCameraIndex = std::vector<int64_t>;

// Every track and tie point is kept, in order; observations and marks in images without an
// output camera are left out (a debug line counts them). The uncertainties are filled only from
// an absolute covariance set.
ReconstructedScene convertOutput(const InitialProcessingResult& result, const LoggerCallbacks& logger);

// Each control point under its label, with its position projected into the output cameras that
// observe it and see it (by the cameras' image ids); observations in images without an output
// camera are skipped.
std::map<std::string, ReconstructedScene::ControlPoint> makeOptimizedControlPoints(
    const PointTrackControlVector& controls, const std::vector<camera::CameraParameter>& cameras,
    const OutputCameraIndex& outputIndex);

// Throws std::logic_error for a sensor of the set that no camera has and for an internal
// parameter without a sensor-covariance counterpart; a sensor or camera block without its
// parameter list throws std::out_of_range.
Uncertainties makeUncertainties(const CovarianceData& covariance, const CameraImageVector& cameras,
                                const PointTrackControlVector& controls, const OutputCameraIndex& outputIndex);

// Throws std::logic_error "<parameter> cannot be converted to
// Uncertainties::SensorCovariance::Parameter." for the pose and rolling-shutter parameters.
Uncertainties::SensorCovariance::Parameter toSensorCovarianceParameter(OptimizationParameter parameter);

}  // namespace kwarel::calibration
