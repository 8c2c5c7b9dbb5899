#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_bundle/Callbacks.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "bundleCollectionHelpers.h"
#include "kwarel_calibration_optimization/EMProblem.h"

namespace kwarel::calibration::bundle {

// Residual-block counts of the groups, each times its residual dimension.
struct ResidualCounts {
  std::uint64_t projections = 0, depths = 0, gps = 0, imu = 0, controlPoints = 0, scales = 0, orientations = 0;
  std::uint64_t total() const { return projections + depths + gps + imu + controlPoints + scales + orientations; }
};

struct ModelWeights {
  double gps = 0, imu = 0, controlPoints = 0, scale = 0, orientation = 0, rigPrior = 0, sensorPrior = 0;
};

// Weights of the secondary models balanced against the image residuals.
ModelWeights computeModelWeights(const ResidualCounts& counts, const BundleSolverSettings& settings,
                                 std::size_t adjustedCameras, double gpsFactor, double imuFactor);

// One bundle run: built by the front for one call, used once and dropped.
class BundleAdjusterCeresImpl {
 public:
  BundleAdjusterCeresImpl(const CameraMap& cameras, const TrackMap& tracks, const SensorGrouping& grouping,
                          const AdjustmentControl& control, const AdjustmentParameters& parameters,
                          const BundleSolverSettings& settings);

  void setProviders(IProjectionInfoProvider* projectionInfo, IRigProvider* rigs, ITrackConstraintProvider* constraints,
                    ISensorPriorProvider* sensorPriors, IExternalsPriorProvider* externalsPriors,
                    IExternalsBiasProvider* bias);
  void setCallbacks(ProgressFunction progress, LoggerCallbacks logger);

  BundleResult minimize(int threads);
  bool computeCovariance(bool absolute, int threads, CovarianceDataContainer& out,
                         std::vector<std::uint64_t>& freePoints, std::vector<std::uint64_t>& constrainedPoints);
  std::uint64_t buildModels(double gcpValue, double scaleValue, double orientationValue, bool em);

 private:
  friend struct BundleAdjusterCeresImplProbe;  // tests read the run's state

  // Made at first use, after setProviders.
  optimization::EMProblem& problem();
  void setupCallbacks();
  void addScaleGauge(std::uint64_t fixedCameraObservations);
  void log(int level, const std::string& text) const { logger_.log(level, text); }

  BundleSolverSettings settings_;
  IProjectionInfoProvider* projectionInfo_ = nullptr;
  IRigProvider* rigs_ = nullptr;
  ITrackConstraintProvider* constraints_ = nullptr;
  ISensorPriorProvider* sensorPriors_ = nullptr;
  IExternalsPriorProvider* externalsPriors_ = nullptr;
  IExternalsBiasProvider* bias_ = nullptr;

  CameraEntryMap entries_;
  SensorGrouping grouping_;
  TrackMap tracks_;
  std::vector<double> pointBlocks_;  // the tracks' point blocks, in track order
  std::vector<std::uint64_t> adjusted_;
  OptimExtType externalsType_;
  InternalsTypes internalsTypes_;
  bool adjustStructure_, bearingVectors_, useDepth_, noReweighting_;

  std::shared_ptr<ParameterOrdering> ordering_ = std::make_shared<ParameterOrdering>();
  BlockStorage blocks_;
  ParameterIds internalsIds_, externalsIds_;
  BiasBlock translationBias_, leverArm_, rotationBias_;
  std::uint32_t parameterCount_ = 0;
  std::uint32_t structureParameterCount_ = 0;  // of the points, within parameterCount_
  std::optional<ceres::LinearSolverType> linearSolverUsed_;
  std::vector<std::shared_ptr<optimization::EMProblem::MinimizationCallback>> updateCallbacks_;

  std::map<int, std::shared_ptr<common::ErrorModel>> models_;
  std::vector<int> projectionGroups_;
  ResidualCounts counts_;
  ModelWeights weights_;
  ProgressFunction progress_;
  LoggerCallbacks logger_;
  // Last, so that it goes before the models and cameras its residual blocks refer to.
  std::unique_ptr<optimization::EMProblem> problem_;
};

}  // namespace kwarel::calibration::bundle
