#pragma once

// Priors on the camera internals of the sensors optimised with a prior.

#include <map>
#include <memory>
#include <vector>

#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraRig.h"

namespace kwarel::calibration {

class BundleSensorPriorProvider : public bundle::ISensorPriorProvider {
 public:
  BundleSensorPriorProvider(const std::vector<std::shared_ptr<const AbstractCamera>>* sensors,
                            std::map<uint64_t, OptimIntType> internalsTypes,
                            std::map<uint64_t, RigSecondaryProcType> rigTypes, std::vector<CameraRig> rigs)
      : sensors_(sensors), internalsTypes_(std::move(internalsTypes)), rigTypes_(std::move(rigTypes)),
        rigs_(std::move(rigs)) {}

  // Sensors of type AllPrior: mean their parameters, covariance diagonal the model's prior
  // accuracies. A rig sensor whose rig type is none has no prior; a rig sensor without a rig type
  // raises std::out_of_range.
  bool sensorPrior(const uint64_t& sensor, bundle::MeasurementN& prior) const override;

 private:
  const std::vector<std::shared_ptr<const AbstractCamera>>* sensors_;
  std::map<uint64_t, OptimIntType> internalsTypes_;
  std::map<uint64_t, RigSecondaryProcType> rigTypes_;
  std::vector<CameraRig> rigs_;
};

}  // namespace kwarel::calibration
