/*
 * Holds the steps shared by calibration runs: selecting images, choosing and running a bundle,
 * thinning and preparing the initial tracks, and checking rig types. The bundles work in place on
 * the caller's cameras and tracks, so results appear there and the return value reports success.
 * Bundles refuse null data, which is why empty local vectors stand in for inputs a run does not
 * have.
 */
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"

#include <omp.h>

#include <stdexcept>

#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackGridFilter.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CameraImage.h"

namespace kwarel::calibration {

CalibrateProcessingCommon::CalibrateProcessingCommon(Resources resources, const SensorModels* sensors,
                                                     const GeoCorrectionMap* geoCorrections,
                                                     PointTrackControlVector* controlPoints, int32_t bundleType,
                                                     CameraImageVector* cameras, PointTrackStructVector* initialTracks,
                                                     std::function<bool()> stop, const LoggerCallbacks* callbacks)
    : resources(resources), sensors(sensors), geoCorrections(geoCorrections), controlPoints(controlPoints),
      bundleType(bundleType), cameras(cameras), initialTracks(initialTracks), stop(std::move(stop)),
      callbacks(callbacks) {}

bool CalibrateProcessingCommon::runBundle(const ICalibrationBundle::AdjustmentControl& control,
                                          const ICalibrationBundle::AdjustmentParameters& parameters,
                                          const ICalibrationBundle::BundleImages& selection, int32_t rigMode,
                                          const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                                          const ICalibrationGeoBundle::GeoWeight& weights, int32_t trackDivision,
                                          const BundleData& data, const ICalibrationBundle::StopCheck& bundleStop) {
  ICalibrationBundle::BundleImages chosen = selection;
  // Below 1 there is no thinning: every track is switched on, whatever its flag was, and the
  // selection is kept as given. From 1 upwards imagesWithObservations determines the images to
  // solve.
  if (trackDivision < 1) {
    for (PointTrack& track : *data.tracks) track.useInBundle = true;
  } else {
    PointTrackControlVector noControls;
    chosen.images = imagesWithObservations(resources.maxCPUs, selection.images, trackDivision, *data.cameras,
                                            *data.tracks, noControls, *callbacks);
  }
  // The bundle keeps pointers to these vectors, so they are declared before it and live until run
  // has returned.
  IntersectionTrackVector intersections;
  PointTrackStructVector noRecords;
  PointTrackStructVector* records = data.initialTracks ? data.initialTracks : &noRecords;
  PointTrackControlVector controls;
  OrientationConstraintVector orientations;
  ScaleConstraintVector scales;
  std::unique_ptr<ICalibrationBundle> bundle;
  // A positive position or orientation weight selects the geo bundle. A control point weight alone
  // does not: with gps and imu at 0 the simple bundle runs and the control tracks are not passed
  // on.
  if (weights.gps > 0 || weights.imu > 0) {
    auto geo = createGeoBundle(resources.maxCPUs, sensors, geoCorrections, bundleType, data.cameras, data.tracks,
                               records, &intersections, data.controls ? data.controls : &controls, &orientations,
                               &scales);
    geo->setGeoWeight(weights);
    bundle = std::move(geo);
  } else {
    bundle = createSimpleBundle(resources.maxCPUs, bundleType, sensors, data.cameras, data.tracks, records,
                                &intersections);
  }
  // Options and callbacks must be in place before run, which reads both.
  bundle->setSolverOptions(parameters);
  // A caller without a stop function gets one that never stops: calling an empty one would throw.
  bundle->setCallbacks(bundleStop ? bundleStop : [](uint64_t) { return false; }, *callbacks);
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = rigTypes;
  // Mode 1 is passed on as override 1, and other modes set no override. Any mode except 0 marks
  // rigs as present.
  rigs.rigOverride = rigMode == 1 ? 1 : 0;
  rigs.rigsPresent = rigMode != 0;
  return bundle->run(chosen, control, rigs);
}

void CalibrateProcessingCommon::analyseAutomaticTiePoints(uint32_t columns) {
  callbacks->log(15, "Analyse automatic tie points.");
  // Sized up front so that each parallel iteration writes its own slot and no locking is needed.
  ImageSizeList sizes(cameras->size());
  const auto n = static_cast<int64_t>(cameras->size());
#pragma omp parallel for schedule(dynamic, 64)
  for (int64_t i = 0; i < n; ++i) {
    const AbstractCamera& model = (*cameras)[static_cast<std::size_t>(i)].camera->internals();
    sizes[static_cast<std::size_t>(i)] = {model.width(), model.height()};
  }
  // A thread count of 0 (unset resources) would be refused by OpenMP; it means one thread here.
  omp_set_num_threads(static_cast<int>(std::max<uint64_t>(resources.maxCPUs, 1)));
  // The grid gets at least 10 columns: a request for 4 becomes 10, a request for 25 stays.
  calibration::filterTracksByGrid(*initialTracks, sizes, std::max<uint32_t>(columns, 10), 50, stop, *callbacks);
}

void CalibrateProcessingCommon::prepareInitialTracks() {
  removeTracksFeatureInside(*initialTracks, *cameras, *callbacks);
  invTransTracks(*cameras, *initialTracks, *callbacks);
}

// The test compares enum values, so it depends on the standard types being declared before
// calibrate. A mixture throws, and an empty map counts as standard.
bool allRigsStandard(const std::map<uint64_t, RigSecondaryProcType>& rigTypes) {
  bool standard = false, other = false;
  for (const auto& [sensor, type] : rigTypes) {
    if (static_cast<int32_t>(type) < static_cast<int32_t>(RigSecondaryProcType::calibrate))
      standard = true;
    else
      other = true;
  }
  if (standard && other) throw std::invalid_argument("Some rigs are standard and some are not. This is not supported.");
  return !other;
}

// The rig check comes first, so without rigs the types are not examined and a mixture does not
// throw.
bool rigsAreStandard(const CameraImageVector& cameras, const std::map<uint64_t, RigSecondaryProcType>& rigTypes) {
  return !cameras.rigs.empty() && allRigsStandard(rigTypes);
}

// Bundle over all images with rigs present and one internals and one externals mode for
// everything. It uses the simple bundle, so positions, orientations and control points play no
// part.
bool runRigBundle(uint64_t threads, int32_t bundleType, OptimIntType internals, OptimExtType externals,
                  const std::map<uint64_t, RigSecondaryProcType>& rigTypes, int32_t trackDivision,
                  const SensorModels* sensors, CameraImageVector& cameras, PointTrackVector& tracks,
                  const LoggerCallbacks& logger, const ICalibrationBundle::StopCheck& stop) {
  std::vector<uint64_t> all(cameras.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  PointTrackControlVector noControls;
  ICalibrationBundle::BundleImages selection;
  selection.images = imagesWithObservations(threads, all, trackDivision, cameras, tracks, noControls, logger);
  IntersectionTrackVector intersections;
  // With an empty list the bundle has no initial tracks to refresh. A caller that holds some must
  // bring their rays up to date after the solve has changed the cameras.
  PointTrackStructVector noRecords;
  auto bundle = createSimpleBundle(threads, bundleType, sensors, &cameras, &tracks, &noRecords, &intersections);
  // Damping stops at 1e-6, the inlier value is 0.05 and the rms stop 0.4; the relative stop is 0.
  bundle->setSolverOptions(adjustmentParameters(1e-6, 0.05, 0.4, 0.0));
  // As in runBundle: no stop function means one that never stops.
  bundle->setCallbacks(stop ? stop : [](uint64_t) { return false; }, logger);
  ICalibrationBundle::AdjustmentControl control;
  // Every sensor of the images takes the given mode, keyed by internals id as the control keys them.
  for (const auto& [model, value] : internalsValueMap(cameras, static_cast<int32_t>(internals)))
    control.internalsOptimization[model->id()] = static_cast<OptimIntType>(value);
  control.externalsOptimization = static_cast<int32_t>(externals);
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = rigTypes;
  rigs.rigsPresent = true;
  return bundle->run(selection, control, rigs);
}

}  // namespace kwarel::calibration
