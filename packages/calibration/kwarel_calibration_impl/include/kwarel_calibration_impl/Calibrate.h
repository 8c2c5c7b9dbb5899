#pragma once

// The calibration package's entry point for callers outside it: the captures' reference images
// calibrated as one block (see BlockCalibration.h) and handed back as calibrated images and
// tie-point tracks, or an error, or a cancellation.

#include <optional>
#include <vector>

#include "kwarel_calibration_types/CalibrationApi.h"

namespace kwarel::calibration::api {

// Only the reference image of every capture takes part; the images of one call share one sensor.
// Work files are not written. Matches the package's CalibrateFunction.
CalibrationResult calibrate(std::vector<Capture> captures, const ControlPointConstraints& controlPoints,
                            const CalibrationSettings& settings, const Resources& resources,
                            const IntermediateResults& intermediate, const std::optional<ApiDepthInputs>& depth,
                            const StepFeedback& feedback, const CancelCallback& cancel);

}  // namespace kwarel::calibration::api
