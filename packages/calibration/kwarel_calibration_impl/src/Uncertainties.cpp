/*
 * Computes absolute and relative calibration uncertainties with one bundle that is run up to
 * twice. The number of geo references and the number of images decide which kinds are computed,
 * and the geo weight set before each run separates them. The bundle works on local copies of
 * cameras, controls and constraints, while tracks and intersection tracks are handed over
 * directly. Either result may be missing from the returned container.
 */
#include "kwarel_calibration_impl/Uncertainties.h"

#include <chrono>
#include <new>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "GeoBundleSteps.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_processing/TrackConditioning.h"

namespace kwarel::calibration {

namespace {

// The steady clock does not jump when the system time is changed.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Only the three optimization choices vary; the remaining fields are fixed, so the absolute and
// relative runs share the same control.
ICalibrationBundle::AdjustmentControl uncertaintyAdjustmentControl(
    const std::map<uint64_t, OptimIntType>& internalsOptimType, OptimExtType externalsOptimType,
    LeverArmType leverarmOptimType) {
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = internalsOptimType;
  control.externalsOptimization = static_cast<int32_t>(externalsOptimType);
  control.biasMode = static_cast<int32_t>(leverarmOptimType);
  control.biasCentreMode = 1;
  control.useDepth = true;
  control.keepGeolocationWeights = false;
  control.bearingVectorError = false;
  return control;
}

CovarianceDataContainer filterTracksAndComputeUncertainties(
    uint64_t threads, uint64_t relativeUncertaintyLimit, OptimizerType optimizerType,
    const std::map<uint64_t, OptimIntType>& internalsOptimType, OptimExtType externalsOptimType,
    LeverArmType leverarmOptimType, const std::map<uint64_t, RigSecondaryProcType>& rigOptimization,
    const GeoCorrectionMap& corrections, const SensorModels& sensors, const CameraImageVector& inputCameras,
    const PointTrackControlVector& inputControls, const OrientationConstraintVector& inputOrientations,
    const ScaleConstraintVector& inputScales, PointTrackVector& tracks, IntersectionTrackVector& itps,
    const LoggerCallbacks& logger) {
  std::size_t geolocated = 0;
  for (const CameraImage& image : inputCameras.images) geolocated += image.hasGeolocation() ? 1 : 0;
  // Control points and geolocated images count alike: one control and two geolocated images reach
  // the required three.
  const std::size_t g = inputControls.size() + geolocated;
  const std::size_t n = inputCameras.size();
  // Relative uncertainties are limited by image count: a limit of 100 admits 80 images but not
  // 120.
  const bool relativeWanted = relativeUncertaintyLimit >= n;
  if (g < 3 && !relativeWanted) return CovarianceDataContainer();
  // Declared outside the try block so that a finished absolute result survives if the relative run
  // exhausts memory.
  std::optional<CovarianceData> absolute, relative;
  const LoggerCallbacks quiet = withDebugSink(logger);
  try {
    auto start = std::chrono::steady_clock::now();
    // The inputs are const, but the bundle receives non-const pointers. These copies are declared
    // before the bundle and therefore outlive it.
    ScaleConstraintVector scales = inputScales;
    OrientationConstraintVector orientations = inputOrientations;
    CameraImageVector cameras = inputCameras;
    PointTrackControlVector controls = inputControls;
    // Starts with every image index; imagesWithObservations then picks the selection from them.
    std::vector<uint64_t> all(n);
    for (std::size_t i = 0; i < n; ++i) all[i] = i;
    ICalibrationBundle::BundleImages selection;
    selection.images =
        imagesWithObservations(threads, all, geoBundleTrackDivisor(cameras.countCalibratedEnabled()), cameras,
                               tracks, controls, quiet);
    PointTrackStructVector noRecords;
    auto bundle = createGeoBundle(threads, &sensors, &corrections, static_cast<int32_t>(optimizerType), &cameras, &tracks,
                                  &noRecords, &itps, &controls, &orientations, &scales);
    bundle->setCallbacks([](uint64_t) { return false; }, logger);
    const ICalibrationBundle::AdjustmentControl control =
        uncertaintyAdjustmentControl(internalsOptimType, externalsOptimType, leverarmOptimType);
    ICalibrationBundle::RigSettings rigs;
    rigs.rigProcessing = rigOptimization;
    rigs.rigOverride = 2;
    rigs.unleashRig = true;
    rigs.rigsPresent = true;
    // Reached with too few references only if relative uncertainties are wanted; otherwise the
    // function has already returned.
    if (g < 3) {
      logger.log(30, "Absolute uncertainties not computed due to missing geo information.");
    } else {
      bundle->setGeoWeight({1.0, 1.0, 1.0});
      CovarianceDataContainer computed;
      if (bundle->computeUncertainties(selection, control, rigs, computed)) {
        // The weight set above decides how the result is labelled, so whichever slot the bundle
        // filled is stored as absolute. The relative run does the same with the roles swapped.
        if (computed.absoluteUncertainties()) absolute = std::move(computed.absoluteUncertainties());
        else if (computed.relativeUncertainties()) absolute = std::move(computed.relativeUncertainties());
      }
      logger.log(20, logLine("Absolute uncertainty computation time: ", secondsSince(start)));
    }
    if (!relativeWanted) {
      logger.log(10, "No efficient algorithm available yet for large relative uncertainties.");
    } else {
      start = std::chrono::steady_clock::now();
      // The bundle is reused, so the weights of the absolute run must be replaced by zeros before
      // the geo references stop counting.
      bundle->setGeoWeight({0.0, 0.0, 0.0});
      CovarianceDataContainer computed;
      if (bundle->computeUncertainties(selection, control, rigs, computed)) {
        if (computed.relativeUncertainties()) relative = std::move(computed.relativeUncertainties());
        else if (computed.absoluteUncertainties()) relative = std::move(computed.absoluteUncertainties());
      }
      logger.log(20, logLine("Relative uncertainty computation time: ", secondsSince(start)));
    }
  } catch (const std::bad_alloc& error) {
    logger.log(40, std::string("Ran out of memory trying to compute the calibration uncertainties: ") + error.what());
  }
  // The relative result comes first in this constructor; both arguments have the same type, so
  // swapping them would still compile.
  return CovarianceDataContainer(std::move(relative), std::move(absolute));
}

}  // namespace kwarel::calibration
