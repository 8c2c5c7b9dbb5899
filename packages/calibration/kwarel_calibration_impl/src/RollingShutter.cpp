/*
 * Handles the camera motion during image readout, kept as three values behind the six pose
 * parameters. takeRollingShutterMotions moves these values out of the cameras and zeroes them,
 * restoreRollingShutterMotions puts them back, and bundleForRollingShutter runs a bundle
 * adjustment with all external parameters selected. Motions are matched to cameras by index, so
 * the camera list must keep its order between taking and restoring.
 */
#include "kwarel_calibration_impl/RollingShutter.h"

#include "kwarel_calibration_impl/CallbackStream.h"
#include "GeoBundleSteps.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_processing/TrackConditioning.h"

namespace kwarel::calibration {

namespace {

// Parameters 6 to 8 receive half of the readout displacement. The whole array is read, changed in
// these three slots and set again, so the pose keeps its values. The camera must have at least
// nine parameters, or the writes run past the end of values.
void setHalfDisplacement(CameraExternals& externals, const Eigen::Vector3d& motion) {
  std::vector<double> values(externals.parameters(), externals.parameters() + externals.numberOfParameters());
  for (int k = 0; k < 3; ++k) values[6 + k] = motion[k];
  externals.setParameters(values.data(), OptimExtType::All, true);
}

}  // namespace

std::vector<std::optional<Eigen::Vector3d>> takeRollingShutterMotions(CameraImageVector& cameras) {
  std::vector<std::optional<Eigen::Vector3d>> out(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    if (!cameras.images[i].camera) continue;
    CameraExternals& externals = cameras.images[i].camera->externals();
    if (externals.numberOfParameters() < 9) continue;
    const Eigen::Vector3d motion = externals.readoutDisplacement() / 2.0;
    // A tolerance of 0.0 means that just an exactly zero motion is skipped; a tiny one is still
    // stored. A displacement of (0.2, 0, 0.04) gives the entry (0.1, 0, 0.02).
    if (motion.isZero(0.0)) continue;
    out[i] = motion;
    setHalfDisplacement(externals, Eigen::Vector3d::Zero());
  }
  return out;
}

void restoreRollingShutterMotions(CameraImageVector& cameras,
                                  const std::vector<std::optional<Eigen::Vector3d>>& motions) {
  // Entries made by takeRollingShutterMotions are set just for cameras with nine or more
  // parameters, which is what setHalfDisplacement relies on.
  for (std::size_t i = 0; i < cameras.size() && i < motions.size(); ++i)
    if (motions[i] && cameras.images[i].camera) setHalfDisplacement(cameras.images[i].camera->externals(), *motions[i]);
}

// Returns true without doing anything when externalsOptimType is not All, so a true result does
// not prove that an adjustment ran. False means that the bundle itself failed.
bool bundleForRollingShutter(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
                             OptimizerType optimizerType, const std::map<uint64_t, OptimIntType>& internals,
                             OptimExtType externalsOptimType, const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                             CameraImageVector& cameras, PointTrackVector& tracks, ScaleConstraintVector& scales,
                             OrientationConstraintVector& orientations, std::function<bool()> stop,
                             const LoggerCallbacks& logger) {
  if (externalsOptimType != OptimExtType::All) return true;
  logger.log(15, "Optimizing with rolling shutter");
  // The track subsampling writes through the debug sink, which the calibration phase may leave
  // empty; calling it empty would end the compensation with bad_function_call over a log line.
  const LoggerCallbacks quiet = withDebugSink(logger);
  std::vector<uint64_t> all(cameras.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  PointTrackControlVector noControls;
  ICalibrationBundle::BundleImages selection;
  selection.images = imagesWithObservations(threads, all, geoBundleTrackDivisor(cameras.countEnabledWithStatus2()),
                                             cameras, tracks, noControls, quiet);
  // The empty containers are passed by address. They are declared before the bundle, so it is
  // destroyed before them.
  PointTrackStructVector noRecords;
  IntersectionTrackVector noItps;
  auto bundle = createGeoBundle(threads, &sensors, &corrections, static_cast<int32_t>(optimizerType), &cameras, &tracks, &noRecords, &noItps,
                                &noControls, &orientations, &scales);
  bundle->setGeoWeight({1.0, 1.0, 0.0});
  bundle->setSolverOptions(adjustmentParameters(1e-10, 0.01, 0.1, 0.0));
  bundle->setCallbacks(
      [&logger, stop](uint64_t percent) {
        if (logger.progress) logger.progress(static_cast<int>(percent));
        // Calling an empty std::function throws, so stop is tested first; an empty one counts as
        // no request to stop.
        return stop && stop();
      },
      logger);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = internals;
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::All);
  control.biasMode = 1;
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = rigTypes;
  rigs.rigOverride = 0;
  rigs.unleashRig = false;
  rigs.rigsPresent = !cameras.rigs.empty();
  if (!bundle->run(selection, control, rigs)) {
    logger.log(20, "bundle rolling shutter failed");
    return false;
  }
  return true;
}

}  // namespace kwarel::calibration
