/*
 * Calibrates a scene in blocks, one block per iteration: find a starting pair, grow it camera by
 * camera, add tracks, adjust, clean up, and accept or discard the block. calibrate() scores the
 * camera pairs once and repeats runCalibrationIteration while it returns GoOn. Two things carry
 * over between iterations: the state vector with one entry per camera, and the calibrated flag on
 * each image, which takes the cameras of accepted blocks out of later pair lists. An accepted
 * block goes to disk under its iteration number, and the tracks of iteration 0 are also kept in
 * memory. Cancellation is polled between the steps.
 */
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"

namespace kwarel::calibration {

namespace {

// RetryFailed counts as a retry too, so a camera that has failed once in this state keeps the
// exemption from the size test in checkCalibratedBlockSize.
bool inRetry(int32_t state) { return state == SequenceCameraState::Retry || state == SequenceCameraState::RetryFailed; }

}  // namespace

// Cameras, controls and tracks are held through pointers in common_, so they must outlive this
// object. The fixed seed makes the random draws repeatable; rng_ is shared by all iterations, so
// an extra draw in one shifts the draws of the later ones.
CalibrateProcessingSequential::CalibrateProcessingSequential(const SensorModels& cameraModels,
                                                             const GeoCorrectionMap& geoCorrections,
                                                             const Settings& settings, CameraImageVector& cameras,
                                                             PointTrackControlVector& controls,
                                                             PointTrackStructVector& tracks,
                                                             std::function<bool()> cancel,
                                                             const LoggerCallbacks& logger)
    : common_(Resources{.maxCPUs = settings.threads, .useGpu = settings.useGPU}, &cameraModels, &geoCorrections, &controls, 0, &cameras,
              &tracks, std::move(cancel), &logger),
      rng_(5489u) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: calibration init", 2);
  config_.useGeolocation = settings.useGeolocationInSequence;
  config_.periodicAugmentation = settings.periodicAugmentation;
  config_.postProcessFailedCameras = settings.postProcessFailedCameras;
  // At least one: the count also goes to omp_set_num_threads, for which 0 is not a valid count.
  config_.threadCount = static_cast<std::size_t>(std::max<uint64_t>(settings.threads, 1));
  config_.settingsValue = settings.useGPU;
  config_.maxInitialPairs = settings.initialPairCandidates;
  config_.minMatches = settings.minMatches;
  config_.augmentationPeriod = settings.augmentationPeriod;
  config_.maxTrialsPerCamera = settings.maxTrialsPerCamera;
  config_.postProcessingAttempts = settings.postProcessingAttempts;
  config_.maxUnprojectedTrackFraction = settings.maxUnprojectedTrackFraction;
  config_.maxVarianceTrackFraction = settings.maxVarianceTrackFraction;
  config_.augmentationReprojectionThreshold = settings.augmentationThreshold;
  config_.maxCameraCovariance = settings.maxCameraCovariance;
  config_.neighbourhoodFraction = settings.neighbourhoodFraction;
  config_.internalsOptimisation = settings.internalsOptimType;
  // settingsText holds the base path of the block records, from which clusterFilePath builds the
  // file names.
  config_.settingsText = settings.clustersBasePath.wstring();
  // Set to the opposite of the geolocation switch: on just when the sequence runs without
  // geolocation.
  config_.orientClusterUpright() = !settings.useGeolocationInSequence;
  // This setting stays in force for later OpenMP parallel regions of the calling thread, also
  // after the constructor has returned.
  omp_set_num_threads(static_cast<int>(config_.threadCount));
  // Measured on the tracks as passed in, before prepareTracks and the grid filter below change
  // them.
  config_.meanFeatureScale = meanFeatureScale(tracks);
  // sqrt(2) / scale; a scale of 0 (no observation) makes both thresholds infinite.
  const double threshold = std::sqrt(2.0 / (config_.meanFeatureScale * config_.meanFeatureScale));
  config_.maxBundleReprojectionError = threshold;
  config_.maxLocalBundleReprojectionError = threshold;

  const std::string stars(42, '*');
  logger.log(20, stars);
  logger.log(20, "*******CalibrateProcessingSequential******");
  logger.log(20, stars);
  logger.log(20, logLine("Use geolocation in sequence : ", settings.useGeolocationInSequence ? "ON" : "OFF"));
  logger.log(10, logLine("Mean feature scale : ", config_.meanFeatureScale));
  logger.log(10, logLine("Max bundle reprojection error : ", config_.maxBundleReprojectionError));
  logger.log(10, logLine("Max local bundle reprojection error : ", config_.maxLocalBundleReprojectionError));

  common_.prepareTracks();
  std::size_t primaries = 0;
  // Counts enabled images that are outside a rig or have rigCameraIndex -1; the other cameras of a
  // rig are left out.
  for (const CameraImage& image : cameras.images)
    primaries += image.status == Enabled && (image.rigIndex == -1 || image.rigCameraIndex == -1);
  // Fewer counted images get a finer grid: 499 give 20000 / 500 = 40 columns, 999 give 20, and
  // from 1999 on the lower limit of 10 applies. The added 1 avoids a division by zero.
  const auto columns = std::clamp<int64_t>(static_cast<int64_t>(20000.0 / static_cast<double>(primaries + 1)), 10, 40);
  common_.filterTracksByGrid(static_cast<uint32_t>(columns));
  // Clones, so the iterations work on these sensor models through the scene and not on those of
  // the images.
  internals_ = cameras.uniqueSensorClones();
}

// Drops the extension of the base path and adds the iteration: "out/map.bin" with iteration 2
// gives "out/map_cls2" plus the record extension. Discarded iterations use up a number as well, so
// the numbers on disk can have gaps.
std::string CalibrateProcessingSequential::clusterFilePath(int64_t iteration) const {
  const std::filesystem::path base(config_.settingsText);
  return (base.parent_path() / (base.stem().string() + "_cls" + std::to_string(iteration) + kClusterRecordExtension))
      .string();
}

// True means that the sequence ran to its end, not that a camera was calibrated; calibrateScene
// tests for that afterwards. False means cancelled or fewer than two cameras.
bool CalibrateProcessingSequential::calibrate() {
  const auto timing = Stopwatch::create("INSTRUMENTATION: calibrate processing sequential", 2);
  const int64_t start = currentTicks();
  const LoggerCallbacks& logger = log();
  if (logger.progress) logger.progress(0);
  CameraImageVector& cameras = *common_.cameras;
  if (cameras.size() < 2) {
    logger.log(40, "At least 2 cameras needed to run calibration.");
    return false;
  }
  // Lives outside the loop so that an iteration can see which cameras failed in earlier ones.
  std::vector<int32_t> state(cameras.size(), SequenceCameraState::Fresh);
  std::vector<isc::PairScore> scored = isc::scoreCameraPairsByTotalTrackLength(*common_.initialTracks, cameras);
  // Lowest score first. The stable sort keeps pairs with equal scores in their original order, so
  // the choice of pairs does not vary between runs.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const isc::PairScore& a, const isc::PairScore& b) { return a.score < b.score; });

  IterationResult result = GoOn;
  // There is no upper limit on iterations; the loop ends when one returns SequenceEnded or
  // Cancelled.
  for (int64_t i = 0; result == GoOn; ++i) {
    std::vector<isc::PairScore> pairs;
    if (i == 0) {
      pairs = scored;
    } else {
      // One calibrated camera is enough to drop a pair, so a new block does not start from a
      // camera of an accepted one.
      for (const isc::PairScore& pair : scored)
        if (!cameras[pair.first].calibrated && !cameras[pair.second].calibrated) pairs.push_back(pair);
    }
    result = runCalibrationIteration(pairs, state, i);
  }
  for (const CameraImage& image : cameras.images) logCameraCalibrationResult(image);
  const int64_t end = currentTicks();
  logger.log(20, logLine("RESULT for time Calibrate processing ", formatDuration(start, end, true), " / ",
                      elapsedMinutes(start, end), " min."));
  if (logger.progress) logger.progress(100);
  return result == SequenceEnded;
}

// GoOn covers both an accepted block and a failed attempt, and calibrate() then tries again.
// SequenceEnded is the normal end, reached when fewer than two cameras are left or no starting
// pair can be found.
CalibrateProcessingSequential::IterationResult CalibrateProcessingSequential::runCalibrationIteration(
    const std::vector<isc::PairScore>& pairs, std::vector<int32_t>& state, int64_t iteration) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  isc::SceneState scene(&internals_, common_.initialTracks, &cameras, &state);
  const std::size_t uncalibrated = scene.enabledCount;
  if (uncalibrated < 2) return SequenceEnded;
  logger.log(20, logLine("Start of calibration iteration ", iteration, " processing ", uncalibrated, " cameras."));
  const CancelCheck stop = [this] { return cancelled(); };

  const isc::InitialPairSearchResult search = isc::findInitialPair(pairs, config_, scene, rng_, logger, stop);
  switch (search.status) {
    case isc::InitialPairStatus::NoCandidates:
      logger.log(20, "No more cameras available to start a calibration iteration. End of sequence.");
      return SequenceEnded;
    case isc::InitialPairStatus::RelaxBlockSize:
      logger.log(20, "No more cameras available to start a calibration iteration. Relax block size restrictions.");
      return GoOn;
    case isc::InitialPairStatus::NoneCalibrated:
      logger.log(20, "None of the selected pairs calibrate.");
      return GoOn;
    case isc::InitialPairStatus::Cancelled:
      return Cancelled;
    case isc::InitialPairStatus::Found:
      break;
  }
  if (!search.pair) return GoOn;
  const isc::CalibCameraPair& pair = *search.pair;

  std::optional<PointTrackVector> grown = isc::calibrateSequentially(pair, config_, scene, rng_, logger, stop);
  // Cancellation is tested before the result. In the other order, a growth that stopped early
  // without tracks would look like an ordinary failure and start another iteration. The final
  // adjustment below follows the same rule.
  if (cancelled()) return Cancelled;
  if (!grown) return GoOn;
  PointTrackVector& tracks = *grown;

  isc::augmentTracks(config_.maxBundleReprojectionError, config_.augmentationReprojectionThreshold, isc::AugmentScope{},
                     scene, tracks, rng_, logger);
  if (cancelled()) return Cancelled;
  const bool adjusted = runFinalBundleAdjustment(config_, scene, tracks, logger, stop);
  if (cancelled()) return Cancelled;
  if (!adjusted) {
    logger.log(10, "Final bundle adjustment failed.");
    return GoOn;
  }
  // Runs before the size check, so the minimum number of tracks applies to what is left after
  // cleaning.
  cleanUpTracks(scene.calibrated, cameras, tracks);
  if (cancelled()) return Cancelled;

  if (checkCalibratedBlockSize(scene, tracks, logger)) {
    writeCamerasAndTracksOnDisk(scene.calibrated, cameras, tracks, iteration);
    if (cancelled()) return Cancelled;
    // Memory holds the tracks of iteration 0 until a later block is accepted, which empties them
    // again. With several blocks, the tracks are therefore found in the records on disk.
    if (iteration == 0)
      common_.calibratedTracks.swap(tracks);
    else
      common_.calibratedTracks.clear();
    return cancelled() ? Cancelled : GoOn;
  }
  // A discarded block is held against its two starting cameras: one already in a retry state
  // becomes RetryFailed, another becomes DiscardedPair. The rest of the block keeps its state.
  for (const std::size_t image : {pair.first, pair.second}) {
    int32_t& entry = state[image];
    entry = inRetry(entry) ? SequenceCameraState::RetryFailed : SequenceCameraState::DiscardedPair;
  }
  // Without this reset, calibrate() would drop the pairs of these cameras from the next iterations
  // although their block was thrown away.
  for (const std::size_t image : scene.calibrationOrder) cameras[image].calibrated = false;
  return GoOn;
}

// Three tests in order: more than two cameras, enough cameras for the scene, and at least 20
// tracks. A block with a retried camera skips the second test but not the other two.
bool CalibrateProcessingSequential::checkCalibratedBlockSize(const isc::SceneState& scene,
                                                             const PointTrackVector& tracks,
                                                             const LoggerCallbacks& logger) const {
  const auto timing = Stopwatch::create("INSTRUMENTATION: checkCalibratedBlockSize", 2);
  // Gives the reference below an object to bind to when the scene has no state vector; the loop
  // then finds no retried camera.
  static const std::vector<int32_t> noStates;
  const std::vector<int32_t>& state = scene.pairStatus ? *scene.pairStatus : noStates;
  const std::size_t calibrated = scene.calibratedCount();
  const std::size_t uncalibrated = scene.enabledCount;
  if (calibrated == 2) {
    logger.log(20, "Calibrated cluster discarded : only 2 cameras calibrated");
    return false;
  }
  // A quarter of the enabled count, at most 50. With 100 cameras, 24 calibrated ones are too few
  // and 25 pass; with 1000, the quarter of 250 is cut to 50.
  const std::size_t threshold = std::min<std::size_t>(uncalibrated / 4, 50);
  bool retried = false;
  for (std::size_t i = 0; i < scene.calibrated.size() && i < state.size(); ++i)
    retried = retried || (scene.calibrated[i] && inRetry(state[i]));
  if (calibrated < threshold && !retried) {
    logger.log(20, logLine("Calibrated cluster discarded : calibrated only ", calibrated, " out of ", uncalibrated));
    return false;
  }
  if (tracks.size() >= 20) {
    logger.log(20, logLine("Calibrated cluster : ", calibrated, " out of ", uncalibrated, " uncalibrated cameras."));
    return true;
  }
  logger.log(20, logLine("Calibrated cluster discarded : too few tracks ", tracks.size(), " less than ", 20));
  return false;
}

// Each image must have a camera, as the pointer is used without a test. The perspective flag looks
// at all images and not just those in clusterMask, so a single camera of another model turns it
// off for the whole block.
void CalibrateProcessingSequential::cleanUpTracks(const std::vector<bool>& clusterMask, CameraImageVector& cameras,
                                                  PointTrackVector& tracks) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: cleanUpTracks", 2);
  bool perspective = true;
  for (const CameraImage& image : cameras.images) {
    const AbstractCamera& model = image.camera->internals();
    perspective = perspective && model.sensorModel() == SensorPerspective;
  }
  cleanUpClusterTracks(cameras, tracks, clusterMask, true, perspective, "Final", log());
}

void CalibrateProcessingSequential::writeCamerasAndTracksOnDisk(const std::vector<bool>& clusterMask,
                                                                const CameraImageVector& cameras,
                                                                const PointTrackVector& tracks, int64_t iteration) {
  const auto timing = Stopwatch::create("INSTRUMENTATION: writeCamerasAndTracksOnDisk", 2);
  // A failed write is said on the error channel, as block merging will miss the record; the run
  // goes on.
  const std::string path = clusterFilePath(iteration);
  if (!writeCameraTracks(path, cameras, tracks, *common_.controlPoints, false, log(), clusterMask))
    log().log(40, "Failed to write the cluster record " + path);
}

// Enabled images without a calibration are logged at the higher level 20, while images that are
// not enabled are passed over without a message.
void CalibrateProcessingSequential::logCameraCalibrationResult(const CameraImage& image) const {
  const LoggerCallbacks& logger = log();
  if (!image.calibrated) {
    if (image.status == Enabled) logger.log(20, "Enabled camera image " + image.fileName() + " not calibrated.");
    return;
  }
  // Six values are needed for position and orientation. The first three are logged as the angles;
  // the position comes from cameraPosition().
  double pose[6];
  image.camera->externals().getParameters(pose, OptimExtType::PositionAndOrientation);
  logger.log(10, logLine("Calibrated camera image ", image.fileName(), " ini pos ", image.geolocation, " opk ",
                      image.orientationPrior, " cal pos ", image.cameraPosition(), " opk ", pose[0], " ", pose[1], " ",
                      pose[2]));
}

}  // namespace kwarel::calibration
