/*
 * Runs a whole calibration, from the input images and constraints to the result it returns.
 * runInitialProcessing takes the steps in a fixed order: features, pairs, optional tie points,
 * matches and tracks, then the scene build and the refinements that follow it. The refinements
 * pass the same cameras, tracks and constraints from one to the next and change them in place, so
 * their order matters. Steps report through their own entry in callbacks.loggers, and the long
 * calibrate step divides its progress into sub-ranges. Failures found here and cancellations leave
 * as exceptions, after the status has been reported.
 */
#include "kwarel_calibration_impl/PhaseDriver.h"

#include <mutex>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/CameraAddition.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/InputSummary.h"
#include "kwarel_calibration_impl/SettingsLog.h"
#include "kwarel_calibration_impl/TiePointStep.h"
#include "kwarel_calibration_impl/Uncertainties.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_impl/RigProcessing.h"
#include "kwarel_calibration_impl/RollingShutter.h"
#include "kwarel_calibration_impl/StrategyOptions.h"
#include "kwarel_calibration_impl/TrackGenerator.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/Georeference.h"

namespace kwarel::calibration {

namespace {

constexpr const char* kStars = "*****************************************************";

void banner(const LoggerCallbacks& logger, const char* line) {
  logger.log(20, kStars);
  logger.log(20, line);
  logger.log(20, kStars);
}

// The message goes to the log, while the exception carries only the step name. The status is set
// first, so a listener knows of the failure before the stack unwinds.
[[noreturn]] void failRun(const LoggerCallbacks& logger, const std::string& message, const std::string& step) {
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Failed);
  logger.log(40, message);
  throw FailedToCalibrateCameras(step);
}

// Calls callbacks.cancel without testing it, so the run has to be given a callable cancel
// function; an empty std::function would throw here.
void abortIfCancelled(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks) {
  if (!callbacks.cancel()) return;
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
  throw AbortProcessing();
}

}  // namespace

// Without a measured control point there is nothing to run a second pass on. Otherwise the pass is
// due when under 90 % of the calibrated geolocated cameras are usable: of 100, 89 ask for it and
// 90 do not. With no such camera the test is 0 < 0, which is false.
bool needsSecondControlPointPass(const CameraImageVector& cameras, const PointTrackControlVector& controls) {
  if (std::none_of(controls.points.begin(), controls.points.end(),
                   [](const PointTrackControl& c) { return c.isMeasured(); }))
    return false;
  return static_cast<double>(cameras.countUsableGeolocated()) <
         0.9 * static_cast<double>(cameras.countCalibratedGeolocated());
}

// Gives one internals handle per sensor id, in the order in which the images first name the
// sensors. Images without a camera are skipped. The linear search runs over the distinct sensors
// found so far, not over the images.
SensorModels collectSensorModels(const CameraImageVector& cameras) {
  SensorModels models;
  std::vector<uint64_t> seen;
  for (const CameraImage& image : cameras.images) {
    if (!image.camera) continue;
    const uint64_t id = image.sensorId();
    if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
    seen.push_back(id);
    models.push_back(image.camera->internalsHandle());
  }
  return models;
}

// Re-matches on the block as it stands and writes the new cameras and tracks to the configured
// paths. The writing is inside the try as well, so an exception from it ends the run as a failed
// "Rematch" too.
void runRematchStep(const InitialProcessingSettings& settings, SensorModels sensors,
                    const GeoCorrectionMap& corrections, const HeightMap& heights,
                    const std::unique_ptr<LoggerCallbacks>& loggerPointer, const InitialProcessingCallbacks& callbacks,
                    PointTrackStructVector& featureTracks, CameraImageVector& cameras, PointTrackVector& tracks,
                    PointTrackControlVector& controls) {
  const LoggerCallbacks& logger = *loggerPointer;
  try {
    // The re-matching is given an empty tie-point list; the tie points of the run itself are not
    // handed to it.
    IntersectionTrackVector noItps;
    ReMatchProcessing rematch(heights, sensors, corrections, makeRematchOptions(settings),
                              {settings.maxCPUs, settings.useGpu}, cameras, tracks, noItps,
                              controls, featureTracks, callbacks.cancel, logger);
    rematch.run(false);
    writeCalibratedCamerasAndTracks(cameras, tracks, settings.calibratedCameraImageVectorPath,
                                    settings.calibratedTracksPath, logger);
  } catch (const AbortProcessing&) {
    // The re-matching's own cancel checks end it as a cancellation: caught as a failure, a user
    // who cancels during the re-matching would see "Failed to calibrate cameras: Rematch" instead
    // of a cancelled run.
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw;
  } catch (const std::exception& error) {
    // The matcher and the bundle of the re-matching stop half-way when the user cancels, and what
    // follows them may then throw some other error; reported as "Rematch" failed, the user's own
    // cancellation would read as a failed calibration.
    if (callbacks.cancel()) {
      logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
      throw AbortProcessing();
    }
    // An exception thrown inside a handler is not seen by the other handlers of the same try, so
    // this one leaves the step directly.
    failRun(logger, error.what(), "Rematch");
  }
  // Ends the run when the user cancelled but the re-matching returned normally instead of
  // throwing.
  abortIfCancelled(logger, callbacks);
}

void runRigProcessingStep(const InitialProcessingSettings& settings, SensorModels sensors,
                          const GeoCorrectionMap& corrections, const BandNameMap& bandNames,
                          const std::unique_ptr<LoggerCallbacks>& loggerPointer,
                          const InitialProcessingCallbacks& callbacks, CameraImageVector& cameras,
                          PointTrackVector& tracks, PointTrackControlVector& controls, ScaleConstraintVector& scales,
                          OrientationConstraintVector& orientations) {
  CameraRigProcessing rigs(sensors, corrections, bandNames, makeRigProcessingOptions(settings),
                           Resources{.maxCPUs = settings.maxCPUs, .useGpu = settings.useGpu}, cameras, tracks,
                           controls, scales, orientations, callbacks.cancel, *loggerPointer);
  // The normal pass belongs to calibration type 0 alone; the estimation after it runs for every
  // type.
  if (settings.calibType == 0) rigs.runNormal();
  rigs.estimateAndOptimise();
}

// The logger entries of the steps run here must be set, since they are used without a null test.
// The TiePoints entry may be null only if tiePointAdapter is empty.
InitialProcessingResult runInitialProcessing(const InitialProcessingSettings& settings, const PixelRangeMap& pixelRanges,
                                             const BandNameMap& bandNames, const GeoCorrectionMap& corrections,
                                             const std::vector<FeatureExtractionImageInfo>& imageInfos,
                                             const HeightMap& heights, const InitialProcessingCallbacks& callbacks,
                                             const CameraImageVector& inputCameras,
                                             const PointTrackControlVector& inputControls,
                                             const ScaleConstraintVector& inputScales,
                                             const OrientationConstraintVector& inputOrientations,
                                             const std::optional<DepthInputs>& depthInputs,
                                             const TiePointCallback& tiePointAdapter) {
  // Working copies.
  CameraImageVector cameras = inputCameras;
  PointTrackControlVector controls = inputControls;
  ScaleConstraintVector scales = inputScales;
  OrientationConstraintVector orientations = inputOrientations;
  const SensorModels sensors = collectSensorModels(cameras);

  // Initialization.
  {
    const LoggerCallbacks& logger = *callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Initialization)];
    if (logger.progress) logger.progress(0);
    logInitialProcessingSettings(settings, logger);
    logSensorPriors(sensors, pixelRanges, bandNames, logger.info);
    logRigs(cameras, bandNames, logger.info);
    logControlPointSummary(controls, logger.info);
    if (logger.progress) logger.progress(100);
  }

  // Keypoints.
  const auto& keypointLogger = callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Keypoints)];
  banner(*keypointLogger, "************ Keypoints       ************************");
  auto [features, computed] =
      modules::extractFeatures(settings, imageInfos, pixelRanges, cameras, keypointLogger, callbacks, depthInputs);
  logImageSummary(cameras, *features, settings.rigOptimization, *keypointLogger);
  // Started after the feature extraction, so the "TIME for matching" logged later covers pair
  // selection, tie points, matching and track building together.
  int64_t stopwatch = currentTicks();

  // Pairs.
  const auto& pairLogger = callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Pairs)];
  banner(*pairLogger, "************ Pairs           ************************");
  const SelectedPairs pairs = selectImagePairs(makePairGeneratorSettings(settings), features.get(), cameras, heights,
                                               controls, pairLogger, callbacks);

  // Tie points, only with a tie-point callback.
  IntersectionTrackVector itps;
  ImageSegmentGraphs segmentGraphs;
  // Without the adapter itps and segmentGraphs stay empty, and the later steps that take them work
  // with the empty containers.
  if (tiePointAdapter) {
    const LoggerCallbacks& tieLogger = *callbacks.loggers[static_cast<std::size_t>(CalibrateStep::TiePoints)];
    if (tieLogger.progress) tieLogger.progress(0);
    banner(tieLogger, "************ ITPs            ************************");
    // The setting narrows only the tie-point extraction to the sequential pairs; the feature
    // matching below uses the full pair list in either case.
    ExtractedItps extracted =
        extractItps(settings.useOnlySequentialPairsForITPs ? pairs.sequentialPairs : pairs.pairs, cameras,
                    tiePointAdapter, tieLogger);
    itps = std::move(extracted.itps);
    segmentGraphs = std::move(extracted.segmentGraphs);
    if (tieLogger.progress) tieLogger.progress(100);
  }

  // Matching.
  TwoImageRelationMatrix relations;
  auto [matches, verified] = modules::matchFeatures(settings, pairs.pairs, computed, cameras, *features, false,
                                                    callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Matching)], callbacks);
  relations = std::move(verified);

  // Tracks.
  const LoggerCallbacks& trackLogger = *callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Tracks)];
  banner(trackLogger, "************ build tracks        ********************");
  // These tracks are needed well beyond the scene build: the re-matching and the camera addition
  // draw on them again, so they have to live until then.
  PointTrackStructVector featureTracks = buildTracks(settings, *features, matches, trackLogger, callbacks, cameras);
  trackLogger.log(10, logLine("TIME for matching ", elapsedMinutes(stopwatch)));
  stopwatch = currentTicks();

  // Calibrate.
  const std::unique_ptr<LoggerCallbacks>& calibrateLogger = callbacks.loggers[static_cast<std::size_t>(CalibrateStep::Calibrate)];
  // A const unique_ptr still gives access to a mutable logger, which is what lets the ranges below
  // exchange its progress function.
  LoggerCallbacks& L = *calibrateLogger;
  banner(L, "************ calibrate          *********************");
  // Keeps the caller's progress function before the first range replaces it. Each range must wrap
  // this copy and not the current L.progress: if 70 to 76 were wrapped in 0 to 70, half of the
  // part would report 73 and then 70 * 73 / 100 = 51.
  const std::function<void(int)> base = L.progress;
  const auto range = [&L, &base](int a, int b) {
    L.progress = createSubProgress(a, b, base);
    L.progress(0);
  };

  range(0, 70);
  // Rolling-shutter cameras are given their readout motions in the frame of the position priors,
  // while the scene is built in a frame of its own. Left on there, they point the wrong way: the
  // planar scene build then finds its cameras oblique and retries without end, and the run hangs.
  // So they are taken off here (the compensation bundle and the camera addition start from zero
  // motions) and put back once the first control-point pass has set the block on its priors; the
  // given motions then replace what the compensation bundle estimated for those images.
  const auto givenMotions = takeRollingShutterMotions(cameras);
  PointTrackVector tracks = calibrateScene(settings, sensors, corrections, bandNames, L, callbacks, relations,
                                           featureTracks, features, matches, cameras, controls, scales, orientations);
  L.log(10, logLine("TIME for calibration ", elapsedMinutes(stopwatch)));
  stopwatch = currentTicks();

  range(70, 76);
  // Works on the poses the scene build left, and only if some camera has a rolling shutter. If the
  // strategy locks the internals after the scene build, every sensor is set to None, so this
  // bundle does not alter the lens parameters again.
  if (cameras.hasRollingShutter()) {
    const auto internals = locksInternalsAfterSceneBuildup(settings.internalsOptimStrategy)
                               ? makeInternalsMapForAllSensors(cameras, OptimIntType::None)
                               : settings.internalsOptimType;
    if (!bundleForRollingShutter(settings.maxCPUs, sensors, corrections,
                                 settings.optimizerType, internals, settings.externalsOptimType,
                                 settings.rigOptimization, cameras, tracks, scales, orientations, callbacks.cancel, L))
      failRun(L, "Bundle for rolling shutter failed.", "Rolling shutter compensation");
  }

  range(76, 79);
  if (settings.rematchType != 0)
    runRematchStep(settings, sensors, corrections, heights, calibrateLogger, callbacks, featureTracks, cameras, tracks,
                   controls);

  range(79, 82);
  // Tries to add the images that the scene build left out, and is skipped when every image is
  // already calibrated.
  if (cameras.countCalibrated() != cameras.size()) {
    L.log(10, logLine("ADDING CAMERAS : ", cameras.countCalibrated(), " , ", cameras.size()));
    stopwatch = currentTicks();
    addCamerasWithPosition(featureTracks, cameras, tracks, L);
    L.log(10, logLine("TIME for add ", elapsedMinutes(stopwatch)));
  }

  // addCamerasWithPosition is given no cancel callback, so a cancel made while it runs takes
  // effect here.
  abortIfCancelled(L, callbacks);

  const SensorPixelRanges& pixelSettings = pixelRanges;
  range(82, 91);
  // The first control-point pass is the one that receives the segment graphs from the tie-point
  // step.
  processControlPoints(settings, 1, sensors, corrections, L, callbacks, segmentGraphs, cameras, tracks, itps,
                       controls, scales, orientations, pixelSettings);
  // The block now stands where its position priors put it, in the frame the given motions are in.
  restoreRollingShutterMotions(cameras, givenMotions);
  range(91, 94);
  if (!cameras.rigs.empty())
    runRigProcessingStep(settings, sensors, corrections, bandNames, calibrateLogger, callbacks, cameras, tracks,
                         controls, scales, orientations);

  // Leaves the last three percent to the uncertainty computation when the settings ask for it.
  range(94, settings.doUncertainties ? 97 : 100);
  // The rig step may have changed which cameras are usable, so the need for a second pass is
  // judged only now. This pass is given empty segment graphs.
  if (needsSecondControlPointPass(cameras, controls))
    processControlPoints(settings, 2, sensors, corrections, L, callbacks, ImageSegmentGraphs(), cameras, tracks, itps,
                         controls, scales, orientations, pixelSettings);

  // A block whose geotags were weighed loosely to keep its shape would keep a wrong scale and place
  // without this: it takes both from those geotags on average.
  carryBlockOntoJudgedGeotags(cameras, tracks, controls, itps, L);
  // These two tests come after all the steps that can drop cameras or tracks, so they judge the
  // block that would be returned. Disabled cameras do not count, and three enabled calibrated ones
  // are the least accepted.
  if (cameras.countCalibratedEnabled() < 3)
    failRun(L, "Calibration failed, not enough calibrated cameras.", "Calibration");
  if (tracks.empty()) failRun(L, "Calibration failed, no calibrated tracks.", "Calibration");

  CovarianceDataContainer covariance;
  // With externals and internals all held there is no estimated camera parameter to give an
  // uncertainty for, so covariance stays as constructed.
  const bool fixed = settings.externalsOptimType == OptimExtType::None && allInternalsNone(settings.internalsOptimType);
  if (settings.doUncertainties && !fixed) {
    range(97, 100);
    covariance = filterTracksAndComputeUncertainties(
        settings.maxCPUs, settings.relativeUncertaintyLimit, settings.optimizerType,
        settings.internalsOptimType, settings.externalsOptimType, settings.leverarmOptimType,
        settings.rigOptimization, corrections, sensors, cameras, controls, orientations, scales, tracks, itps, L);
  }

  {
    // The braces end the life of the stream before the run reports that it has finished.
    CallbackStream line(L.info);
    line << "GPS bias is: " << cameras.bias;
  }
  L.progress(100);
  L.progressStatus(LoggerCallbacks::ProgressStatus::Finished);

  InitialProcessingResult result;
  result.cameras = std::move(cameras);
  result.tracks = std::move(tracks);
  result.itps = std::move(itps);
  result.covariance = std::move(covariance);
  result.controlPoints = std::move(controls);
  result.scaleConstraints = std::move(scales);
  result.orientationConstraints = std::move(orientations);
  return result;
}

}  // namespace kwarel::calibration
