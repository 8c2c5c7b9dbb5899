#pragma once

// Adjusts cameras, rigs, sensors and 3-D points of a calibration block in one
// expectation-maximisation problem over Ceres.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/CovarianceData.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::bundle {

// Progress in percent; true asks to stop.
using ProgressFunction = std::function<bool(std::size_t)>;

class BundleAdjuster {
 public:
  BundleAdjuster(const CameraMap& cameras, const TrackMap& tracks);

  void setThreadCount(std::int64_t count) { threads_ = count; }
  void setProjectionInfoProvider(IProjectionInfoProvider* p) { projectionInfo_ = p; }
  void setRigProvider(IRigProvider* p) { rigs_ = p; }
  void setTrackConstraintProvider(ITrackConstraintProvider* p) { constraints_ = p; }
  void setSensorPriorProvider(ISensorPriorProvider* p) { sensorPriors_ = p; }
  void setExternalsPriorProvider(IExternalsPriorProvider* p) { externalsPriors_ = p; }
  void setExternalsBiasProvider(IExternalsBiasProvider* p) { bias_ = p; }

  BundleResult solve(const AdjustmentControl& control, const AdjustmentParameters& parameters,
                     const BundleSolverSettings& settings, const ProgressFunction& progress,
                     const LoggerCallbacks& logger);

  // Covariances of the adjusted parameters at the current values: absolute when the settings
  // weigh both GPS and control points, else relative (seven free datum directions). The track
  // ids of the free and of the constrained points name the positions of the point records.
  bool computeUncertainties(const AdjustmentControl& control, const AdjustmentParameters& parameters,
                            const BundleSolverSettings& settings, const ProgressFunction& progress,
                            const LoggerCallbacks& logger, CovarianceDataContainer& covariances,
                            std::vector<std::uint64_t>& freePoints, std::vector<std::uint64_t>& constrainedPoints);

 private:
  friend struct BundleAdjusterProbe;  // tests read the sensor grouping

  CameraMap cameras_;
  TrackMap tracks_;
  SensorGrouping sensorGrouping_;
  IProjectionInfoProvider* projectionInfo_ = nullptr;
  IRigProvider* rigs_ = nullptr;
  ITrackConstraintProvider* constraints_ = nullptr;
  ISensorPriorProvider* sensorPriors_ = nullptr;
  IExternalsPriorProvider* externalsPriors_ = nullptr;
  IExternalsBiasProvider* bias_ = nullptr;
  std::int64_t threads_ = 1;
};

}  // namespace kwarel::calibration::bundle
