#include "kwarel_calibration_impl/RollingShutter.h"

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_processing/TrackConditioning.h"

namespace kwarel::calibration {

bool bundleForRollingShutter(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
                             int32_t optimizerType, const std::map<uint64_t, OptimIntType>& internals,
                             int32_t externalsOptimType, const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                             CameraImageVector& cameras, PointTrackVector& tracks, ScaleConstraintVector& scales,
                             OrientationConstraintVector& orientations, std::function<bool()> stop,
                             const LoggerCallbacks& logger) {
  if (externalsOptimType != static_cast<int32_t>(OptimExtType::All)) return true;
  logger.log(15, "Optimizing with rolling shutter");
  const LoggerCallbacks quiet = withDebugSink(logger);
  std::vector<uint64_t> all(cameras.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  PointTrackControlVector noControls;
  ICalibrationBundle::BundleImages selection;
  selection.images = imagesWithObservations(threads, all, geoBundleTrackDivisor(cameras.countCalibratedEnabled()),
                                             cameras, tracks, noControls, quiet);
  PointTrackStructVector noRecords;
  IntersectionTrackVector noItps;
  auto bundle = createGeoBundle(threads, &sensors, &corrections, optimizerType, &cameras, &tracks, &noRecords, &noItps,
                                &noControls, &orientations, &scales);
  bundle->setGeoWeight({1.0, 1.0, 0.0});
  bundle->setSolverOptions(adjustmentParameters(1e-10, 0.01, 0.1, 0.0));
  bundle->setCallbacks(
      [&logger, stop](uint64_t percent) {
        if (logger.progress) logger.progress(static_cast<int>(std::min<uint64_t>(percent, 100)));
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
  if (!bundle->run(selection, control, rigs)) {
    logger.log(20, "bundle rolling shutter failed");
    return false;
  }
  return true;
}

}  // namespace kwarel::calibration
