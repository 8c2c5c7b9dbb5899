/*
 * Sets both outlier models on the given camera set in place, then logs the values read back from
 * it.
 */
#include "OutlierModels.h"

#include "kwarel_calibration_impl/CallbackStream.h"

namespace kwarel::calibration {

void setGeoreferenceOutlierModels(CameraImageVector& cameras, double gpsCauchyLossScale,
                                  const LoggerCallbacks& logger) {
  cameras.gpsOutlierProbability = 0.0;
  cameras.setGpsCauchyLossScale(gpsCauchyLossScale);
  cameras.imuOutlierProbability = 0.0;
  cameras.setImuCauchyLossScale(2.5);
  // A logged scale of -1 means that the getter returned no value.
  logger.log(10, logLine("GPS outlier probability: ", cameras.gpsOutlierProbability,
                         ", CL scale: ", cameras.gpsCauchyLossScale().value_or(-1.0)));
  logger.log(10, logLine("IMU outlier probability: ", cameras.imuOutlierProbability,
                         ", CL scale: ", cameras.imuCauchyLossScale().value_or(-1.0)));
}

}  // namespace kwarel::calibration
