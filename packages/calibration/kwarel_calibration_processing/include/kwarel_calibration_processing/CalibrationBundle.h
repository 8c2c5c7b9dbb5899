#pragma once

// Calibration bundles: one bundle adjustment over the records of the scene being calibrated.
// A bundle keeps pointers to the records, builds the data providers and the adjuster for each
// run, writes the adjusted cameras and points back, re-triangulates the tracks left out of the
// solve in images that moved and re-weights their observations.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "kwarel_calibration_bundle/BundleTypes.h"
#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/CovarianceData.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/GeolocationBias.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class BundleDataProvider;
class CameraImageVector;

using SensorModels = std::vector<std::shared_ptr<const AbstractCamera>>;
using GeoCorrectionMap = std::map<uint64_t, GeoCorrection>;

class ICalibrationBundle {
 public:
  struct AdjustmentParameters {
    double initialDamping = 100.0;       // the trust region starts with radius 1 / value
    double dampingTolerance = 1e-6;      // the solve stops when 1 / radius falls below it
    double toleranceA = 1e-3;            // expectation step convergence
    double toleranceB = 1e-20;           // initial inlier weight of the projection groups
    double rmsStopThreshold = 1e-5;               // stop below this root mean square residual
    double relativeDecreaseStopThreshold = 1e-4;  // stop below this relative decrease of it
    double toleranceC = 1e-5;                     // expectation-maximisation tolerance
    // Forces the adjuster's path with a plain solve first, which a geo bundle otherwise takes
    // only when geoBundleControlBiasApplies.
    bool forceFlag = false;
    int32_t count = 10;  // expectation-maximisation iterations at most
    int32_t maxIterations = 50;

    // The names the incremental calibration's bundle wrappers read the same values by.
    double minDamping() const { return dampingTolerance; }
    double expectationThreshold() const { return toleranceA; }
    double projectionInlierPrior() const { return toleranceB; }
    double rmsStop() const { return rmsStopThreshold; }
    double relativeRmsStop() const { return relativeDecreaseStopThreshold; }
    double emTolerance() const { return toleranceC; }
    int32_t emVariant() const { return forceFlag ? 1 : 0; }
    int32_t maxEmIterations() const { return count; }
  };

  struct AdjustmentControl {
    std::map<uint64_t, OptimIntType> internalsOptimization;  // every selected camera's sensor
    int32_t externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
    int32_t biasMode = 0;        // lever-arm type of the geolocation bias
    int32_t biasCentreMode = 0;  // 1 optimises the block's rotation bias
    bool useDepth = false;
    bool keepGeolocationWeights = false;  // never down-weight GPS or IMU found bad
    bool bearingVectorError = false;      // needs adjustStructure
  };

  struct BundleImages {
    std::vector<uint64_t> images;
    bool adjustStructure = true;
  };

  struct RigSettings {
    std::map<uint64_t, RigSecondaryProcType> rigProcessing;
    int32_t rigOverride = 0;  // 0 none, 1 keep static, 2 optimise estimated relatives, 3 ignore rig
    bool unleashRig = false;
    // Set by the callers whose block holds rigs; the adjuster's rig answers follow the three
    // settings above, so the flag changes none of them.
    bool rigsPresent = false;
  };
  // The bundle wrappers' name for the rig settings of one optimisation.
  using RigConfiguration = RigSettings;

  struct NoiseModel {
    Eigen::Matrix2d information = Eigen::Matrix2d::Identity();
    double inlierWeight = 1.0;
  };

  struct AdjustmentResult {
    bool success = false;
    bundle::CameraMap cameras;
    bundle::TrackMap structure;
    std::map<uint64_t, NoiseModel> noiseModels;  // by projection group
  };

  // The bundle wrappers' name for the selection of one optimisation.
  using CameraSelection = BundleImages;

  using StopCheck = std::function<bool(uint64_t)>;

  virtual ~ICalibrationBundle() = default;
  virtual bool optimize(const BundleImages& selection, const AdjustmentControl& control,
                        const RigConfiguration& rigs, const LoggerCallbacks& callbacks) = 0;
  // The bundle wrappers' name for it.
  bool optimise(const CameraSelection& selection, const AdjustmentControl& control, const RigConfiguration& rigs,
                const LoggerCallbacks& callbacks) {
    return optimize(selection, control, rigs, callbacks);
  }

  void setSolverOptions(const AdjustmentParameters& values) { parameters = values; }
  void setCallbacks(StopCheck stop, const LoggerCallbacks& callbacks) {
    stopCallback = std::move(stop);
    loggers = callbacks;
  }

  // Runs the optimisation; an exception ends it with its text on the error sink and false.
  bool run(const BundleImages& selection, const AdjustmentControl& control, const RigConfiguration& rigs);

 protected:
  StopCheck stopCallback = [](uint64_t) { return false; };
  LoggerCallbacks loggers;
  AdjustmentParameters parameters;
};

class ICalibrationSimpleBundle : public ICalibrationBundle {
 public:
  ICalibrationSimpleBundle(CameraImageVector* cameras, PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
                           IntersectionTrackVector* intersectionTracks);

 protected:
  CameraImageVector* cameras_;
  PointTrackVector* tieTracks_;
  PointTrackStructVector* initialTracks_;
  IntersectionTrackVector* intersectionTracks_;
};

class ICalibrationGeoBundle : public ICalibrationSimpleBundle {
 public:
  struct GeoWeight {
    double gps = 0;
    double imu = 0;
    double controlPoints = 0;  // also the scale and orientation constraints
  };

  // The constraints and the geo weight start empty: setTrackConstraints and setGeoWeight fill them.
  ICalibrationGeoBundle(CameraImageVector* cameras, PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
                        IntersectionTrackVector* intersectionTracks);

  // Throws std::logic_error when any of the three is null.
  void setTrackConstraints(PointTrackControlVector* controlTracks, OrientationConstraintVector* orientationConstraints,
                           ScaleConstraintVector* scaleConstraints);
  void setGeoWeight(const GeoWeight& weights) { geoWeight = weights; }
  // The bundle wrappers' name for it: the GPS, IMU and control-point weights.
  void setScaleTriple(const GeoWeight& weights) { setGeoWeight(weights); }

  // Uncertainties of the cameras, sensors and points at the current values; the point entries
  // receive the index of their tie or control track.
  virtual bool computeUncertainties(const BundleImages& selection, const AdjustmentControl& control,
                                    const RigSettings& rigs, CovarianceDataContainer& results) = 0;

 protected:
  PointTrackControlVector* controlTracks_ = nullptr;
  OrientationConstraintVector* orientationConstraints_ = nullptr;
  ScaleConstraintVector* scaleConstraints_ = nullptr;
  GeoWeight geoWeight;
};

// One optimisation for both variants over the adjustment and re-triangulation of each.
template <class Base>
class ICalibrationCeresBundle : public Base {
 public:
  using Base::Base;
  using typename ICalibrationBundle::AdjustmentControl;
  using typename ICalibrationBundle::AdjustmentResult;
  using typename ICalibrationBundle::BundleImages;
  using typename ICalibrationBundle::RigSettings;

  bool optimize(const BundleImages& selection, const AdjustmentControl& control, const RigSettings& rigs,
                const LoggerCallbacks& callbacks) override;

  virtual AdjustmentResult runAdjustment(const BundleImages& selection, const AdjustmentControl& control,
                                         const RigSettings& rigs, BundleDataProvider& provider) = 0;
  virtual void retriangulate(const BundleImages& selection, const AdjustmentControl& control,
                             const AdjustmentResult& result) = 0;
};

class CalibrationCeresSimpleBundle : public ICalibrationCeresBundle<ICalibrationSimpleBundle> {
 public:
  CalibrationCeresSimpleBundle(uint64_t threads, const SensorModels* sensors, CameraImageVector* cameras,
                               PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
                               IntersectionTrackVector* intersectionTracks);

  AdjustmentResult runAdjustment(const BundleImages& selection, const AdjustmentControl& control,
                                 const RigSettings& rigs, BundleDataProvider& provider) override;
  void retriangulate(const BundleImages& selection, const AdjustmentControl& control,
                     const AdjustmentResult& result) override;

 private:
  uint64_t threads_;
  const SensorModels* sensors_;
};

class CalibrationCeresGeoBundle : public ICalibrationCeresBundle<ICalibrationGeoBundle> {
 public:
  CalibrationCeresGeoBundle(uint64_t threads, const SensorModels* sensors, const GeoCorrectionMap* corrections,
                            CameraImageVector* cameras, PointTrackVector* tieTracks,
                            PointTrackStructVector* initialTracks, IntersectionTrackVector* intersectionTracks,
                            PointTrackControlVector* controlTracks, OrientationConstraintVector* orientationConstraints,
                            ScaleConstraintVector* scaleConstraints);

  bool computeUncertainties(const BundleImages& selection, const AdjustmentControl& control,
                            const RigSettings& rigs, CovarianceDataContainer& results) override;
  AdjustmentResult runAdjustment(const BundleImages& selection, const AdjustmentControl& control,
                                 const RigSettings& rigs, BundleDataProvider& provider) override;
  void retriangulate(const BundleImages& selection, const AdjustmentControl& control,
                     const AdjustmentResult& result) override;

 private:
  uint64_t threads_;
  const SensorModels* sensors_;
  const GeoCorrectionMap* corrections_;
};

// Raise std::logic_error "Unsupported bundle type" for a type other than 0.
std::unique_ptr<CalibrationCeresSimpleBundle> createSimpleBundle(uint64_t threads, int32_t type,
                                                                 const SensorModels* sensors,
                                                                 CameraImageVector* cameras,
                                                                 PointTrackVector* tieTracks,
                                                                 PointTrackStructVector* initialTracks,
                                                                 IntersectionTrackVector* intersectionTracks);
std::unique_ptr<CalibrationCeresGeoBundle> createGeoBundle(
    uint64_t threads, const SensorModels* sensors, const GeoCorrectionMap* corrections, int32_t type,
    CameraImageVector* cameras, PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
    IntersectionTrackVector* intersectionTracks, PointTrackControlVector* controlTracks,
    OrientationConstraintVector* orientationConstraints, ScaleConstraintVector* scaleConstraints);

// The solver settings shared by the calibration's bundles: initial damping 100, expectation
// threshold 0.001, expectation-maximisation tolerance 1e-5 over at most 10 rounds, at most 50
// iterations, no alternative path; the four arguments vary from bundle to bundle.
ICalibrationBundle::AdjustmentParameters adjustmentParameters(double minDamping, double inlierPrior, double rmsStop,
                                                              double relativeRmsStop);

// Throws std::invalid_argument "Sensor <id> missing from internals optimization parameters."
// for the first listed image whose sensor has no entry in the map.
void checkInternalsForImages(const CameraImageVector& cameras, const std::vector<uint64_t>& images,
                             const std::map<uint64_t, OptimIntType>& internals);

// Whether a geo bundle uses the control points together with the geolocation bias: control
// points, a bias, positive control-point and GPS weights and externals that move the positions.
bool geoBundleControlBiasApplies(const GeolocationBias& bias, const PointTrackControlVector& controls,
                                 OptimExtType externalsOptimization, double controlWeight, double gpsWeight);

// The rig configuration as the adjustment's log states it (one message, no trailing newline).
std::string rigConfigurationText(const ICalibrationBundle::RigSettings& rigs);

// After an adjustment of the internals: the parameters of each sensor (taken from its first
// selected image) go to every image of the sensor when at least 100 selected images share it;
// the rays of the candidate tracks are then recomputed.
void distributeOptimizedCameraParameters(const std::vector<uint64_t>& images, CameraImageVector& cameras,
                                         PointTrackStructVector& initialTracks,
                                         const std::map<uint64_t, OptimIntType>& internals,
                                         const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
