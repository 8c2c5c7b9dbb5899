#pragma once

// The run's whole settings record written to a logger, one setting per line.

#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// Every line on info except the GPS loss scale on debug. A calibration type, pipeline strategy
// or rematch type without a name throws std::invalid_argument, a keypoint selector or transform
// type without one std::range_error, an unknown rig processing type std::runtime_error.
void logInitialProcessingSettings(const InitialProcessingSettings& settings, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
