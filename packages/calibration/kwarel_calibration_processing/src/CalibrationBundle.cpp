/*
 * Runs a bundle adjustment from the caller's vectors to the caller's vectors. The run entry checks
 * the selection, disables unfit tracks, lets a data provider copy the rest into maps, solves on
 * these and has the provider write them back; tracks outside the solve are then triangulated again
 * with the moved cameras. The simple variant uses image observations, rigs and sensor priors, and
 * the geo variant adds position, orientation, control and constraint terms. Noise models keyed by
 * track group carry the solve's error estimate into the second stage, so the write-back has to
 * finish before it starts.
 */
#include "kwarel_calibration_processing/CalibrationBundle.h"

#include <algorithm>
#include <type_traits>
#include <cmath>
#include <set>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "kwarel_calibration_processing/BundleBiasProvider.h"
#include "kwarel_calibration_processing/BundleDataProvider.h"
#include "kwarel_calibration_processing/BundlePriorProviders.h"
#include "kwarel_calibration_processing/BundleRigProvider.h"
#include "kwarel_calibration_processing/BundleSensorPriorProvider.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "TrackAccess.h"

namespace kwarel::calibration {

namespace {

using Result = ICalibrationBundle::AdjustmentResult;

bundle::BundleSolverSettings settingsFrom(const ICalibrationBundle::AdjustmentParameters& p, bool plainSolveFirst) {
  bundle::BundleSolverSettings s;
  s.initialDamping = p.initialDamping;
  s.dampingThreshold = p.minDamping();
  s.emConvergenceTolerance = p.toleranceA;
  s.minNoiseDeterminant = p.toleranceB;
  s.rmsThreshold = p.rmsStop();
  s.relativeDecreaseThreshold = p.relativeRmsStop();
  s.emNoiseTolerance = p.toleranceC;
  s.plainSolveFirst = plainSolveFirst;
  s.emIterations = p.count;
  s.maxIterations = p.maxIterations;
  return s;
}

bundle::AdjustmentParameters adjusterParameters(const ICalibrationBundle::AdjustmentControl& control) {
  bundle::AdjustmentParameters p;
  p.internalsTypes = control.internalsOptimization;
  p.externalsType = static_cast<OptimExtType>(control.externalsOptimization);
  p.useDepth = control.useDepth;
  p.noReweighting = control.keepGeolocationWeights;
  p.useBearingVectors = control.bearingVectorError;
  return p;
}

// Swaps the maps out of the solver result to avoid copying them, which leaves the argument without
// its cameras and tracks. The noise models are keyed by the group numbers of
// BundleDataProvider::groupOf.
Result resultFrom(bundle::BundleResult&& solved) {
  Result result;
  result.success = solved.success;
  result.cameras.swap(solved.cameras);
  result.structure.swap(solved.tracks);
  for (const auto& [group, noise] : solved.projectionNoise)
    result.noiseModels[static_cast<uint64_t>(group)] = {noise.inverseVariance, noise.normalisation};
  return result;
}

// A sensor without an entry is an error, not a default of None, because silently fixing its
// parameters would hide a wrong control.
OptimIntType internalsTypeOf(const std::map<uint64_t, OptimIntType>& types, uint64_t sensor) {
  const auto found = types.find(sensor);
  if (found == types.end()) throw std::out_of_range("invalid map<K, T> key");
  return found->second;
}

bool usable(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size() && cameras[index].isCalibratedAndEnabled();
}

// The images whose cameras the solve may have moved, and those whose rays must be recomputed.
struct MovedImages {
  std::vector<char> adjusted;
  std::vector<char> refresh;
  bool anyRefresh = false;
};

// Selected images count as adjusted because their pose may change. An optimised sensor marks all
// its images, selected or not, for both lists, since new internals change every ray. A pose change
// leaves rays valid unless the shutter model is non-zero. The types must name the sensor of every
// image here, not just of the selected ones, or the lookup throws.
MovedImages movedImages(const CameraImageVector& cameras, const std::vector<uint64_t>& selection,
                        const std::map<uint64_t, OptimIntType>& types) {
  MovedImages moved;
  moved.adjusted.assign(cameras.size(), 0);
  moved.refresh.assign(cameras.size(), 0);
  for (const uint64_t c : selection)
    if (c < cameras.size()) moved.adjusted[c] = 1;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const CalibCamera& camera = *cameras[i].camera;
    if (internalsTypeOf(types, camera.internals().id()) != OptimIntType::None) {
      moved.adjusted[i] = 1;
      moved.refresh[i] = 1;
    } else if (moved.adjusted[i] && camera.externals().shutterModel() != 0) {
      moved.refresh[i] = 1;
    }
    moved.anyRefresh = moved.anyRefresh || moved.refresh[i];
  }
  return moved;
}

// Initial tracks take no part in the solve, but their cached rays depend on the cameras and would
// go stale. A pixel that no longer maps to a ray gets a zero ray, the mark for unusable used
// elsewhere too. Each iteration touches one record, so the loop can run in parallel.
void refreshInitialRays(const CameraImageVector& cameras, PointTrackStructVector& records, const MovedImages& moved) {
  if (!moved.anyRefresh) return;
  const auto n = static_cast<int64_t>(records.size());
#pragma omp parallel for schedule(static)
  for (int64_t t = 0; t < n; ++t)
    for (PointTrackObservationBase& o : records[static_cast<std::size_t>(t)].observations) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size() || !moved.refresh[o.imageIndex])
        continue;
      if (!cameras[o.imageIndex].camera->pixelToRay(o.pixel, o.ray)) o.ray.setZero();
    }
}

// Brings one group of tracks in line with the cameras after the write-back. Stale rays are
// recomputed for every track, while position and weights are recomputed just for tracks that were
// outside the solve and see a changed camera. The predicate tells which tracks were inside,
// because each track type has its own flag.
template <class Track, class Active>
void retriangulateTracks(const CameraImageVector& cameras, std::vector<Track>& tracks, Active isActive,
                         const MovedImages& moved, const ICalibrationBundle::NoiseModel& noise,
                         const LoggerCallbacks& logger) {
  const auto n = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(static)
  for (int64_t t = 0; t < n; ++t) {
    Track& track = tracks[static_cast<std::size_t>(t)];
    bool touched = false;
    bool seenMoved = false;
    for (auto& o : access::observations(track)) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
      // Kept apart from the ray update: a new pose moves the triangulated point even where the ray
      // in the camera frame stays as it was.
      seenMoved = seenMoved || moved.adjusted[o.imageIndex];
      if (!moved.anyRefresh || !moved.refresh[o.imageIndex]) continue;
      touched = true;
      if (!cameras[o.imageIndex].camera->pixelToRay(o.pixel, o.ray)) {
        o.ray.setZero();
        access::weight(o) = 0.0;
      }
    }
    // Active tracks already have position and weights from the solve, and triangulating them again
    // would overwrite these. Inactive tracks that see no changed camera are still consistent.
    if (isActive(track) || !(touched || seenMoved)) continue;
    // Tracks and control tracks triangulate themselves; tie points through the functions of their marks.
    bool refined = false;
    if constexpr (std::is_base_of_v<PointTrack, Track>) {
      track.compute3DPointLinear(cameras, logger);
      refined = track.refine3DPointWithWeights(cameras, 0.01, true, false, logger);
    } else {
      compute3DPointLinear(track, cameras, logger);
      refined = refine3DPointWithWeights(track, cameras, 0.01, true, false, logger);
    }
    // Without a refined position there is no meaningful residual, so the old weights stay.
    if (!refined) continue;
    for (auto& o : access::observations(track)) {
      if (!usable(cameras, o.imageIndex) || isZeroVector(o.ray)) continue;
      // The residual is measured in units of the observation's scale; the lower limit prevents a
      // division by zero.
      const Eigen::Vector2d r =
          cameras[o.imageIndex].camera->reprojectionResidual(track.position, o.pixel) / std::max(o.scale, 1e-12);
      // Weight is the share of the inlier likelihood against a constant outlier level of 1e-5.
      // With an inlier weight of 0.1 a perfect fit gives 0.1 / 0.10001, about 0.9999. A squared
      // normalised residual of 18.4 shrinks g to about 1e-5, and the weight falls to 0.5.
      const double g = noise.inlierWeight * std::exp(-0.5 * r.dot(noise.information * r));
      access::weight(o) = g / (g + 1e-5);
    }
  }
}

bool isTieActive(const PointTrack& track) { return track.useInBundle; }

void logRigs(const ICalibrationBundle::RigSettings& rigs, const LoggerCallbacks& logger) {
  logger.log(10, rigConfigurationText(rigs));
}

}  // namespace

// Turns exceptions into a logged message and false, so callers see one kind of failure. Cameras
// and tracks may have changed by then, as optimize works on them in place.
bool ICalibrationBundle::run(const BundleImages& selection, const AdjustmentControl& control,
                             const RigSettings& rigs) {
  try {
    return optimize(selection, control, rigs, this->loggers);
  } catch (const std::exception& e) {
    this->loggers.log(40, e.what());
    return false;
  }
}

ICalibrationSimpleBundle::ICalibrationSimpleBundle(CameraImageVector* cameras, PointTrackVector* tieTracks,
                                                   PointTrackStructVector* initialTracks,
                                                   IntersectionTrackVector* intersectionTracks)
    : cameras_(cameras), tieTracks_(tieTracks), initialTracks_(initialTracks), intersectionTracks_(intersectionTracks) {
  if (!cameras || !tieTracks || !initialTracks || !intersectionTracks)
    throw std::logic_error("Constructing ICalibrationSimpleBundle with nullptr data");
}

ICalibrationGeoBundle::ICalibrationGeoBundle(CameraImageVector* cameras, PointTrackVector* tieTracks,
                                             PointTrackStructVector* initialTracks,
                                             IntersectionTrackVector* intersectionTracks)
    : ICalibrationSimpleBundle(cameras, tieTracks, initialTracks, intersectionTracks) {}

void ICalibrationGeoBundle::setTrackConstraints(PointTrackControlVector* controlTracks,
                                                OrientationConstraintVector* orientationConstraints,
                                                ScaleConstraintVector* scaleConstraints) {
  // Checked before anything is stored, so a refused call leaves the previous constraints in force.
  if (!controlTracks || !orientationConstraints || !scaleConstraints)
    throw std::logic_error("Affecting track constraints with nullptr data");
  controlTracks_ = controlTracks;
  orientationConstraints_ = orientationConstraints;
  scaleConstraints_ = scaleConstraints;
}

// The indices must already lie within the camera vector, as they are used without a check. A
// sensor missing from the map is named in the error, which is more helpful than the lookup failure
// that would follow later.
void checkInternalsForImages(const CameraImageVector& cameras, const std::vector<uint64_t>& images,
                             const std::map<uint64_t, OptimIntType>& internals) {
  for (const uint64_t c : images) {
    const uint64_t sensor = cameras[c].camera->internals().id();
    if (internals.count(sensor) == 0)
      throw std::invalid_argument("Sensor " + std::to_string(sensor) +
                                  " missing from internals optimization parameters.");
  }
}

template <class Base>
bool ICalibrationCeresBundle<Base>::optimize(const BundleImages& selection, const AdjustmentControl& control,
                                             const RigSettings& rigs, const LoggerCallbacks& callbacks) {
  const bool large = selection.images.size() >= 100;
  if (large) callbacks.log(20, "Optimizing... (this may take some time)");
  CameraImageVector& cameras = *this->cameras_;
  // An index past the camera images would be read out of bounds by the sensor check below.
  for (const uint64_t c : selection.images)
    if (c >= cameras.size()) throw std::out_of_range("Selected camera " + std::to_string(c) + " does not exist");
  checkInternalsForImages(cameras, selection.images, control.internalsOptimization);
  // Both filters must run before the provider is built, because it copies just the tie tracks that
  // are still switched on.
  disableIdenticalTracks(cameras, *this->tieTracks_, callbacks);
  disableBadConditionedTracks(cameras, *this->tieTracks_, callbacks);
  AdjustmentResult result;
  {
    // The inner block ends the provider's life, and its destructor writes the maps back. The
    // triangulation below reads cameras and tracks from the caller's vectors, so without this
    // block it would work with the values from before the solve.
    BundleDataProvider provider(cameras, *this->tieTracks_, *this->intersectionTracks_);
    result = runAdjustment(selection, control, rigs, provider);
    // Solved maps replace the provider's own on success alone; otherwise the provider writes back
    // what its maps hold.
    if (result.success) {
      provider.cameraMap().swap(result.cameras);
      provider.structureMap().swap(result.structure);
    }
  }
  retriangulate(selection, control, result);
  if (large) callbacks.log(20, "Optimizing... done");
  return result.success;
}

// The template body is defined in this source, so a further base class needs its own instantiation
// here to link.
template class ICalibrationCeresBundle<ICalibrationSimpleBundle>;
template class ICalibrationCeresBundle<ICalibrationGeoBundle>;

CalibrationCeresSimpleBundle::CalibrationCeresSimpleBundle(uint64_t threads, const SensorModels* sensors,
                                                           CameraImageVector* cameras, PointTrackVector* tieTracks,
                                                           PointTrackStructVector* initialTracks,
                                                           IntersectionTrackVector* intersectionTracks)
    : ICalibrationCeresBundle(cameras, tieTracks, initialTracks, intersectionTracks), threads_(threads),
      sensors_(sensors) {}

// The adjuster receives pointers to the local providers, so they have to stay alive until solve
// returns. The stop function is copied into the callback, and an empty one counts as a request to
// go on.
Result CalibrationCeresSimpleBundle::runAdjustment(const BundleImages& selection, const AdjustmentControl& control,
                                                   const RigSettings& rigs, BundleDataProvider& provider) {
  bundle::BundleAdjuster adjuster(provider.cameraMap(), provider.structureMap());
  adjuster.setThreadCount(static_cast<int64_t>(threads_));
  adjuster.setProjectionInfoProvider(&provider);
  BundleRigProvider rigProvider(*cameras_, rigs.rigProcessing, rigs.rigOverride);
  rigProvider.unleash = rigs.unleashRig;
  adjuster.setRigProvider(&rigProvider);
  logRigs(rigs, this->loggers);
  BundleSensorPriorProvider priors(sensors_, control.internalsOptimization, rigs.rigProcessing, cameras_->rigs);
  adjuster.setSensorPriorProvider(&priors);
  const auto settings = settingsFrom(this->parameters, this->parameters.emVariant() != 0);
  const StopCheck stop = stopCallback;
  return resultFrom(adjuster.solve({selection.images, selection.adjustStructure}, adjusterParameters(control),
                                   settings, [stop](std::size_t i) { return stop && stop(i); }, this->loggers));
}

// Works with the noise of group 0, the tie tracks. If the solve gave none, rays and weights stay
// as they are. The conditioning check runs in either case, because moved cameras can leave a track
// with too little parallax or too few good views.
void CalibrationCeresSimpleBundle::retriangulate(const BundleImages& selection, const AdjustmentControl& control,
                                                 const AdjustmentResult& result) {
  const auto ties = result.noiseModels.find(0);
  if (ties != result.noiseModels.end()) {
    const MovedImages moved = movedImages(*cameras_, selection.images, control.internalsOptimization);
    refreshInitialRays(*cameras_, *initialTracks_, moved);
    retriangulateTracks(*cameras_, *tieTracks_, isTieActive, moved, ties->second, this->loggers);
  }
  disableBadConditionedTracks(*cameras_, *tieTracks_, this->loggers);
}

CalibrationCeresGeoBundle::CalibrationCeresGeoBundle(uint64_t threads, const SensorModels* sensors,
                                                     const GeoCorrectionMap* corrections, CameraImageVector* cameras,
                                                     PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
                                                     IntersectionTrackVector* intersectionTracks,
                                                     PointTrackControlVector* controlTracks,
                                                     OrientationConstraintVector* orientationConstraints,
                                                     ScaleConstraintVector* scaleConstraints)
    : ICalibrationCeresBundle(cameras, tieTracks, initialTracks, intersectionTracks),
      threads_(threads), sensors_(sensors), corrections_(corrections) {
  setTrackConstraints(controlTracks, orientationConstraints, scaleConstraints);
}

namespace {

// The adjuster of a geo run with its six providers, alive for one run.
struct GeoRun {
  GeoRun(CameraImageVector& cameras, BundleDataProvider& provider, PointTrackControlVector* controls,
         ScaleConstraintVector* scales, OrientationConstraintVector* orientations, const SensorModels* sensors,
         const GeoCorrectionMap* corrections, const ICalibrationBundle::AdjustmentControl& control,
         const ICalibrationBundle::RigSettings& rigs, uint64_t threads, const LoggerCallbacks& logger)
      : adjuster((provider.setConstraintTracks(controls), provider.cameraMap()), provider.structureMap()),
        rigProvider(cameras, rigs.rigProcessing, rigs.rigOverride),
        priors(sensors, control.internalsOptimization, rigs.rigProcessing, cameras.rigs),
        constraints(controls, scales, orientations),
        externals(cameras),
        angles(cameras.imuRotation.angles()),
        bias(&cameras.bias, &angles, corrections, control.biasMode, control.biasCentreMode) {
    adjuster.setThreadCount(static_cast<int64_t>(threads));
    adjuster.setProjectionInfoProvider(&provider);
    rigProvider.unleash = rigs.unleashRig;
    adjuster.setRigProvider(&rigProvider);
    logRigs(rigs, logger);
    adjuster.setSensorPriorProvider(&priors);
    adjuster.setTrackConstraintProvider(&constraints);
    adjuster.setExternalsPriorProvider(&externals);
    adjuster.setExternalsBiasProvider(&bias);
  }

  bundle::BundleAdjuster adjuster;
  BundleRigProvider rigProvider;
  BundleSensorPriorProvider priors;
  BundleTrackConstraintProvider constraints;
  BundleExternalsPriorProvider externals;
  // Working copy of the rotation angles. The bias provider writes solved values here, and whoever
  // owns the run must copy them into the camera vector's rotation afterwards, or they are lost.
  Eigen::Vector3d angles;
  BundleExternalsBiasProvider bias;
};

bundle::BundleSolverSettings geoSettings(const ICalibrationBundle::AdjustmentParameters& parameters,
                                         const ICalibrationGeoBundle::GeoWeight& weights, bool plainSolveFirst) {
  bundle::BundleSolverSettings settings = settingsFrom(parameters, plainSolveFirst);
  settings.gpsWeight = weights.gps;
  settings.imuWeight = weights.imu;
  settings.controlWeight = weights.controlPoints;
  return settings;
}

}  // namespace

// Fills the settings shared by several runs: initial damping 100, a count of 10 and at most 50
// iterations. The arguments set the lower damping limit, the inlier value and the two rms stops.
ICalibrationBundle::AdjustmentParameters adjustmentParameters(double minDamping, double inlierPrior, double rmsStop,
                                                              double relativeRmsStop) {
  ICalibrationBundle::AdjustmentParameters p;
  p.initialDamping = 100.0;
  p.dampingTolerance = minDamping;
  p.toleranceA = 0.001;
  p.toleranceB = inlierPrior;
  p.rmsStopThreshold = rmsStop;
  p.relativeDecreaseStopThreshold = relativeRmsStop;
  p.toleranceC = 1e-5;
  p.forceFlag = false;
  p.count = 10;
  p.maxIterations = 50;
  return p;
}

// True when control points and positions both pull on the solve while a bias between them is
// modelled and the externals mode is above 1. An empty control list or a zero weight on either
// side makes it false. The list size counts, whether or not the tracks are active.
bool geoBundleControlBiasApplies(const GeolocationBias& bias, const PointTrackControlVector& controls,
                                 OptimExtType externalsOptimization, double controlWeight, double gpsWeight) {
  return controls.size() != 0 && bias.type != 0 && controlWeight > 0 && gpsWeight > 0 &&
         static_cast<int32_t>(externalsOptimization) > 1;
}

Result CalibrationCeresGeoBundle::runAdjustment(const BundleImages& selection, const AdjustmentControl& control,
                                                const RigSettings& rigs, BundleDataProvider& provider) {
  GeoRun geo(*cameras_, provider, controlTracks_, scaleConstraints_, orientationConstraints_, sensors_, corrections_,
             control, rigs, threads_, this->loggers);
  // The solve without reweighting comes first when the parameters ask for it, or when control
  // points and biased positions act together.
  const bool plain = this->parameters.emVariant() != 0 ||
                     geoBundleControlBiasApplies(cameras_->bias, *controlTracks_,
                                                 static_cast<OptimExtType>(control.externalsOptimization),
                                                 this->geoWeight.controlPoints, this->geoWeight.gps);
  const StopCheck stop = stopCallback;
  Result result = resultFrom(geo.adjuster.solve({selection.images, selection.adjustStructure},
                                                adjusterParameters(control), geoSettings(this->parameters, this->geoWeight, plain),
                                                [stop](std::size_t i) { return stop && stop(i); }, this->loggers));
  // Copied back whether or not the solve succeeded. The angles started from this same rotation, so
  // nothing changes if the rotation bias was not set.
  cameras_->imuRotation.setAngles(geo.angles.x(), geo.angles.y(), geo.angles.z());
  return result;
}

void CalibrationCeresGeoBundle::retriangulate(const BundleImages& selection, const AdjustmentControl& control,
                                              const AdjustmentResult& result) {
  if (!result.noiseModels.empty()) {
    const MovedImages moved = movedImages(*cameras_, selection.images, control.internalsOptimization);
    // Groups 0, 1 and 2 are tie, control and intersection tracks, as in
    // BundleDataProvider::groupOf. Each is weighted with its own noise, and a group without a
    // noise model is left alone.
    if (const auto ties = result.noiseModels.find(0); ties != result.noiseModels.end()) {
      refreshInitialRays(*cameras_, *initialTracks_, moved);
      retriangulateTracks(*cameras_, *tieTracks_, isTieActive, moved, ties->second, this->loggers);
    }
    if (const auto controls = result.noiseModels.find(1); controls != result.noiseModels.end())
      retriangulateTracks(*cameras_, controlTracks_->points, [](const PointTrackControl& t) { return t.active; }, moved,
                          controls->second, this->loggers);
    if (const auto itps = result.noiseModels.find(2); itps != result.noiseModels.end())
      retriangulateTracks(*cameras_, *intersectionTracks_, [](const ImageMarkSet& t) { return t.isValid(); }, moved,
                          itps->second, this->loggers);
  }
  disableBadConditionedTracks(*cameras_, *tieTracks_, this->loggers);
}

// Computes covariances for the current state and sorts them by track. The adjuster reports points
// by position in a key list; the provider turns these keys into indices of the caller's vectors.
// The provider must live through the mapping, and its destructor writes the maps back at the end.
bool CalibrationCeresGeoBundle::computeUncertainties(const BundleImages& selection,
                                                     const AdjustmentControl& control, const RigSettings& rigs,
                                                     CovarianceDataContainer& results) {
  BundleDataProvider provider(*cameras_, *tieTracks_, *intersectionTracks_);
  GeoRun geo(*cameras_, provider, controlTracks_, scaleConstraints_, orientationConstraints_, sensors_, corrections_,
             control, rigs, threads_, this->loggers);
  bundle::AdjustmentParameters parameters = adjusterParameters(control);
  // Switched off here whatever the control says, so the covariances come from the other error
  // form.
  parameters.useBearingVectors = false;
  std::vector<uint64_t> tieKeys, controlKeys;
  const StopCheck stop = stopCallback;
  const bool ok = geo.adjuster.computeUncertainties(
      {selection.images, true}, parameters, geoSettings(this->parameters, this->geoWeight, this->parameters.emVariant() != 0),
      [stop](std::size_t i) { return stop && stop(i); }, this->loggers, results, tieKeys, controlKeys);
  // Pointers to the optionals, so that the sorting below changes the caller's results and not
  // copies. A block that was not computed is skipped.
  const std::vector<std::optional<CovarianceData>*> blocks = {&results.relativeUncertainties(),
                                                              &results.absoluteUncertainties()};
  for (std::optional<CovarianceData>* data : blocks) {
    if (!data->has_value()) continue;
    CovarianceData& d = **data;
    std::vector<PointCovariance> ties;
    for (PointCovariance& entry : d.freePointCovariances) {
      // A position past the key list becomes the largest 64-bit value, which lies beyond the
      // control range and normally belongs to no track, so the entry ends in the logged branch.
      const uint64_t key = entry.position < tieKeys.size() ? tieKeys[entry.position] : ~uint64_t{0};
      if (const int64_t index = provider.tieTrackIndex(key); index >= 0) {
        d.trackCovariances[index] = entry.covariance;
        ties.push_back(entry);
      } else if (provider.controlTrackIndex(key) >= 0) {
        // A control point solved as a free point is moved to the constrained list. Its position
        // must now refer to controlKeys: with three keys present it becomes 3, and its key is
        // appended as the fourth.
        entry.position = controlKeys.size();
        controlKeys.push_back(key);
        d.constrainedPointCovariances.push_back(entry);
      } else {
        // An entry without a track stays in the free list, so its covariance is reported even
        // though it appears in no track map.
        this->loggers.log(10, "atp uncertainty could not be mapped to a track");
        ties.push_back(entry);
      }
    }
    d.freePointCovariances = std::move(ties);
    // Runs after the free points were sorted, so that control points moved over just now are
    // mapped as well.
    for (const PointCovariance& entry : d.constrainedPointCovariances) {
      const uint64_t key = entry.position < controlKeys.size() ? controlKeys[entry.position] : ~uint64_t{0};
      if (const int64_t index = provider.controlTrackIndex(key); index >= 0)
        d.controlPointCovariances[index] = entry.covariance;
      else
        this->loggers.log(10, "gcp uncertainty could not be mapped to a track");
    }
  }
  cameras_->imuRotation.setAngles(geo.angles.x(), geo.angles.y(), geo.angles.z());
  return ok;
}

std::unique_ptr<CalibrationCeresSimpleBundle> createSimpleBundle(uint64_t threads, int32_t type,
                                                                 const SensorModels* sensors,
                                                                 CameraImageVector* cameras,
                                                                 PointTrackVector* tieTracks,
                                                                 PointTrackStructVector* initialTracks,
                                                                 IntersectionTrackVector* intersectionTracks) {
  if (type != static_cast<int32_t>(OptimizerType::Ceres)) throw std::logic_error("Unsupported bundle type");
  return std::make_unique<CalibrationCeresSimpleBundle>(threads, sensors, cameras, tieTracks, initialTracks,
                                                        intersectionTracks);
}

// Ceres is the one supported type, and others throw before anything is built. The data pointers
// are stored and not owned, so they must outlive the bundle. A null among the vectors is refused
// by the constructors.
std::unique_ptr<CalibrationCeresGeoBundle> createGeoBundle(
    uint64_t threads, const SensorModels* sensors, const GeoCorrectionMap* corrections, int32_t type,
    CameraImageVector* cameras, PointTrackVector* tieTracks, PointTrackStructVector* initialTracks,
    IntersectionTrackVector* intersectionTracks, PointTrackControlVector* controlTracks,
    OrientationConstraintVector* orientationConstraints, ScaleConstraintVector* scaleConstraints) {
  if (type != static_cast<int32_t>(OptimizerType::Ceres)) throw std::logic_error("Unsupported bundle type");
  return std::make_unique<CalibrationCeresGeoBundle>(threads, sensors, corrections, cameras, tieTracks, initialTracks,
                                                     intersectionTracks, controlTracks, orientationConstraints,
                                                     scaleConstraints);
}

// Builds one line per sensor, then the override and the unleash flag if set. Override 2 picks the
// second name, "optimise estimated relatives", and values outside 1 to 3 are shown as invalid.
std::string rigConfigurationText(const ICalibrationBundle::RigSettings& rigs) {
  std::string text;
  for (const auto& [sensor, type] : rigs.rigProcessing)
    text += "[BundleAdjuster] Rig type for sensor " + std::to_string(sensor) + ": " + toString(type) + "\n";
  if (rigs.rigOverride != 0) {
    const char* names[] = {"keep static", "optimise estimated relatives", "ignore rig"};
    text += std::string("[BundleAdjuster] Rig override ") +
            (rigs.rigOverride >= 1 && rigs.rigOverride <= 3 ? names[rigs.rigOverride - 1] : "{invalid value}") + "\n";
  }
  if (rigs.unleashRig) text += "[BundleAdjuster] Unleash rig\n";
  // Drops the final line break. The check is needed because a run without rigs leaves the text
  // empty, and pop_back on an empty string is undefined.
  if (!text.empty()) text.pop_back();
  return text;
}

// Spreads solved internals from the given images to every image with the same sensor. A sensor
// qualifies when at least 100 of the given images use it and it has optimised parameters: with 120
// of 500 images listed, all 500 receive them, with 99 none do. Small groups are considered too
// weak to speak for the rest.
void distributeOptimizedCameraParameters(const std::vector<uint64_t>& images, CameraImageVector& cameras,
                                         PointTrackStructVector& initialTracks,
                                         const std::map<uint64_t, OptimIntType>& internals,
                                         const LoggerCallbacks& logger) {
  struct Shared {
    std::vector<double> parameters;
    OptimIntType type = OptimIntType::None;
    std::size_t count = 0;
  };
  std::map<uint64_t, Shared> sensors;
  for (const uint64_t index : images) {
    if (index >= cameras.size()) continue;
    const AbstractCamera& model = cameras[index].camera->internals();
    // The first listed image of a sensor supplies the parameters; later ones just raise the count.
    // This relies on the solve having left the same internals in all listed images of a sensor.
    auto [it, fresh] = sensors.try_emplace(model.id());
    if (!fresh) {
      ++it->second.count;
      continue;
    }
    it->second.type = internalsTypeOf(internals, model.id());
    std::size_t n = 0;
    // Leading mode passes on just the first parameters, None passes on nothing, and other modes
    // pass on the full set. The count is then capped at the parameters the model really has, so
    // the copy below stays in range.
    if (it->second.type == OptimIntType::Leading) n = static_cast<std::size_t>(model.leadingParameterCount());
    else if (it->second.type != OptimIntType::None) n = model.parameters().size();
    n = std::min(n, model.parameters().size());
    it->second.parameters.assign(model.parameters().begin(), model.parameters().begin() + static_cast<long>(n));
    it->second.count = 1;
  }
  logger.log(10, "Distributing optimized camera parameters:");
  for (const auto& [sensor, shared] : sensors) {
    std::ostringstream line;
    line << "  Sensor " << sensor << ": " << shared.count << " x ";
    for (const double value : shared.parameters) line << value << " ";
    if (shared.count < 100) line << "(not distributing)";
    logger.log(10, line.str());
  }
  std::map<uint64_t, std::shared_ptr<const AbstractCamera>> updated;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const uint64_t sensor = cameras[i].camera->internals().id();
    const auto found = sensors.find(sensor);
    if (found == sensors.end() || found->second.count < 100 || found->second.parameters.empty()) continue;
    // One clone per sensor is made on first use and then shared by its images. Cloning keeps the
    // old model intact for anyone else holding it, and sharing keeps the images on the same
    // internals.
    auto& model = updated[sensor];
    if (!model) {
      std::shared_ptr<AbstractCamera> copy = cameras[i].camera->internals().clone();
      copy->setParameters(found->second.parameters.data(), found->second.type, true);
      model = copy;
    }
    cameras[i].camera->setInternals(model);
  }
  // Comes last because the initial tracks have to be processed with the distributed internals, not
  // the earlier ones.
  invTransTracks(cameras, initialTracks, logger);
}

}  // namespace kwarel::calibration
