#pragma once

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// Before a georeferenced bundle: no outlier share for the GPS and IMU priors, Cauchy losses at
// the given GPS scale and the fixed IMU scale of 2.5; both models are written to the debug log.
void setGeoreferenceOutlierModels(CameraImageVector& cameras, double gpsCauchyLossScale,
                                  const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
