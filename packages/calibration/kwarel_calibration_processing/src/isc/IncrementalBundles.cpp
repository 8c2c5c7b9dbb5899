#include "kwarel_calibration_processing/isc/IncrementalBundles.h"

#include "WholeBlockTrackDivisor.h"

#include <algorithm>
#include <set>

#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

namespace {

struct CamerasAndTracks {
  CameraImageVector* cameras;
  PointTrackVector* tracks;
  PointTrackStructVector* initialTracks;
};

using Parameters = ICalibrationBundle::AdjustmentParameters;
using Control = ICalibrationBundle::AdjustmentControl;

// The per-sensor map of one type, keyed as the bundle control keys its sensors: by internals id.
std::map<uint64_t, OptimIntType> allSensors(const CameraImageVector& cameras, OptimIntType type) {
  std::map<uint64_t, OptimIntType> out;
  for (const auto& [internals, value] : internalsValueMap(cameras, static_cast<int32_t>(type)))
    out[internals->id()] = static_cast<OptimIntType>(value);
  return out;
}

Control controlFor(const CameraImageVector& cameras, bool trustGeolocation) {
  Control control;
  control.internalsOptimization = allSensors(cameras, OptimIntType::None);
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
  control.keepGeolocationWeights = trustGeolocation;
  return control;
}

bool bundleAdjustment(const std::vector<std::size_t>& images, const Control& control, const Parameters& parameters,
                      const std::vector<std::shared_ptr<AbstractCamera>>& sensors, std::optional<uint64_t> divisor,
                      std::optional<ICalibrationGeoBundle::GeoWeight> weights, std::size_t threads,
                      const CamerasAndTracks& data, const LoggerCallbacks& logger, const CancelCheck& cancel) {
  ICalibrationBundle::BundleImages selection;
  selection.images.assign(images.begin(), images.end());
  selection.adjustStructure = true;
  if (divisor) {
    PointTrackControlVector noControls;
    selection.images = imagesWithObservations(threads, selection.images, static_cast<int64_t>(*divisor),
                                               *data.cameras, *data.tracks, noControls, logger);
  } else {
    for (PointTrack& track : *data.tracks) track.useInBundle = true;
  }
  const SensorModels models(sensors.begin(), sensors.end());
  GeoCorrectionMap corrections;
  IntersectionTrackVector intersections;
  PointTrackControlVector controls;
  OrientationConstraintVector orientations;
  ScaleConstraintVector scales;
  std::unique_ptr<ICalibrationBundle> bundle;
  if (weights) {
    auto geo = createGeoBundle(threads, &models, &corrections, 0, data.cameras, data.tracks, data.initialTracks,
                               &intersections, &controls, &orientations, &scales);
    geo->setScaleTriple(*weights);
    bundle = std::move(geo);
  } else {
    bundle = createSimpleBundle(threads, 0, &models, data.cameras, data.tracks, data.initialTracks, &intersections);
  }
  bundle->setSolverOptions(parameters);
  bundle->setCallbacks([cancel](uint64_t) { return cancel && cancel(); }, logger);
  ICalibrationBundle::RigSettings rigs;
  for (const CameraImage& image : data.cameras->images)
    rigs.rigProcessing[image.camera->internals().id()] = RigSecondaryProcType::none;
  const bool ok = bundle->run(selection, control, rigs);
  const bool internals = std::any_of(control.internalsOptimization.begin(), control.internalsOptimization.end(),
                                     [](const auto& entry) { return entry.second != OptimIntType::None; });
  if (ok && internals) {
    const std::vector<uint64_t> given(images.begin(), images.end());
    distributeOptimizedCameraParameters(given, *data.cameras, *data.initialTracks, control.internalsOptimization,
                                        logger);
  }
  return ok;
}

bool wholeBlock(const Parameters& parameters, const isc::ConfigParameters& config, isc::SceneState& scene,
                PointTrackVector& tracks, const LoggerCallbacks& logger, const CancelCheck& cancel) {
  scene.addedSinceBundle = 0;
  const std::size_t n = scene.calibratedCount();
  Control control = controlFor(*scene.cameras, config.useGeolocation);
  if (n >= 100) control.internalsOptimization = config.internalsOptimisation;
  Parameters p = parameters;
  const bool allNone = std::all_of(control.internalsOptimization.begin(), control.internalsOptimization.end(),
                                   [](const auto& entry) { return entry.second == OptimIntType::None; });
  if (p.toleranceA < 0) p.toleranceA = allNone ? 1e-3 : 1e-30;
  std::optional<ICalibrationGeoBundle::GeoWeight> weights;
  if (config.useGeolocation) weights = ICalibrationGeoBundle::GeoWeight{1, 1, 0};
  return bundleAdjustment(scene.calibrationOrder, control, p, *scene.internals, isc::wholeBlockTrackDivisor(n),
                          weights, config.threadCount, {scene.cameras, &tracks, scene.initialTracks}, logger, cancel);
}

}  // namespace

std::optional<uint64_t> isc::wholeBlockTrackDivisor(std::size_t n) {
  if (n < 3) return std::nullopt;
  return std::clamp<uint64_t>(4000 / (n + 1), 10, 40);
}

bool runTwoCamerasBundleAdjustment(std::size_t first, std::size_t second, const isc::ConfigParameters& config,
                                   const std::vector<std::shared_ptr<AbstractCamera>>& sensors,
                                   CameraImageVector& cameras, PointTrackVector& tracks,
                                   const LoggerCallbacks& logger, const CancelCheck& cancel) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: runTwoCamerasBundleAdjustment", 2);
  Parameters p;
  p.initialDamping = 1.0;
  p.toleranceB = 0.05;
  p.rmsStopThreshold = 0.1;
  PointTrackStructVector noRecords;
  return bundleAdjustment({first, second}, controlFor(cameras, false), p, sensors, std::nullopt, std::nullopt,
                          config.threadCount, {&cameras, &tracks, &noRecords}, logger, cancel);
}

bool isc::runMotionOnlyLocalBundleAdjustment(std::size_t c, const ConfigParameters& config, SceneState& scene,
                                             PointTrackVector& tracks, const LoggerCallbacks& logger,
                                             const CancelCheck& cancel) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: runMotionOnlyLocalBundleAdjustment", 2);
  const auto m = static_cast<int64_t>(static_cast<double>(scene.trackCountPerImage[c]) * config.neighbourhoodFraction);
  const auto k = static_cast<std::size_t>(
      std::count_if(scene.trackCountPerImage.begin(), scene.trackCountPerImage.end(),
                    [m](int32_t count) { return count >= m; }));
  const std::size_t n = scene.calibratedCount();
  const int64_t t = n <= 5 ? 1 : (k == n ? 25 : m);
  std::vector<std::size_t> selection;
  for (const std::size_t image : scene.calibrationOrder)
    if (scene.calibrated[image] && scene.trackCountPerImage[image] > t) selection.push_back(image);
  logger.log(10, "Running a local bundle on " + std::to_string(selection.size()) +
                     " cameras selected with a minimum number of matches " + std::to_string(m) +
                     " and a matches threshold of " + std::to_string(t));
  // The tie tracks seen by an image of more than t tracks form the subset of the bundle. An
  // observation of a removed image (-1) or of one past the counts counts as no such image rather
  // than reading outside the counts.
  const std::vector<int32_t>& counts = scene.trackCountPerImage;
  PointTrackVector subset = extractTracksInImages(tracks, [&counts, t](int32_t image) {
    return image >= 0 && static_cast<std::size_t>(image) < counts.size() &&
           counts[static_cast<std::size_t>(image)] > t;
  });
  logger.log(10, "Created subset with " + std::to_string(subset.size()) + " tracks, " +
                     std::to_string(tracks.size()) + " remaining.");
  // Whatever the outcome (failed, cancelled or thrown), the subset's tracks go back to the tie
  // tracks as the bundle left them: a failed local bundle would otherwise take every tie point
  // around the new camera out of the block for good.
  struct MergeBack {
    PointTrackVector& subset;
    PointTrackVector& tracks;
    ~MergeBack() { mergeTracks(subset, tracks); }
  } mergeBack{subset, tracks};
  Parameters p;
  p.initialDamping = k == n ? 100.0 : 1.0;
  p.toleranceB = 0.05;
  p.rmsStopThreshold = config.maxBundleReprojectionError;
  std::optional<ICalibrationGeoBundle::GeoWeight> weights;
  if (config.useGeolocation) weights = ICalibrationGeoBundle::GeoWeight{1, 1, 0};
  PointTrackStructVector noRecords;
  if (!bundleAdjustment(selection, controlFor(*scene.cameras, config.useGeolocation), p, *scene.internals,
                        std::nullopt, weights, config.threadCount, {scene.cameras, &subset, &noRecords}, logger,
                        cancel))
    return false;
  cleanTracksAfterAugmentation(subset, *scene.cameras, logger);
  logger.log(10, "Merging subset of " + std::to_string(subset.size()) + " tracks back into " +
                     std::to_string(tracks.size()));
  return true;
}

bool runStructureAndMotionBundleAdjustment(double threshold, const isc::ConfigParameters& config,
                                           isc::SceneState& scene, PointTrackVector& tracks,
                                           const LoggerCallbacks& logger, const CancelCheck& cancel) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: runStructureAndMotionBundleAdjustment", 2);
  Parameters p;
  p.initialDamping = 100.0;
  p.toleranceA = -1;  // by the internals types
  p.toleranceB = 0.01;
  p.rmsStopThreshold = threshold;
  return wholeBlock(p, config, scene, tracks, logger, cancel);
}

bool runFinalBundleAdjustment(const isc::ConfigParameters& config, isc::SceneState& scene, PointTrackVector& tracks,
                              const LoggerCallbacks& logger, const CancelCheck& cancel) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: runFinalBundleAdjustment", 2);
  Parameters p;
  p.initialDamping = 100.0;
  p.toleranceA = 1e-30;
  p.toleranceB = 0.01;
  p.rmsStopThreshold = config.maxBundleReprojectionError / 10.0;
  p.relativeDecreaseStopThreshold = 0.0;
  return wholeBlock(p, config, scene, tracks, logger, cancel);
}

}  // namespace kwarel::calibration
