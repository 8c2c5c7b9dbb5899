/*
 * Calibrates a block that starts from recorded positions and angles: accepted images take their
 * pose from geotag and orientation prior, and bundle runs then refine it with tracks built from
 * the feature matches. calibrate() drives this: start poses, then either rotation passes with a
 * shrinking error threshold or one bearing-vector bundle, then the final bundle, and last the
 * images that the accuracy filter held back. The steps hand their results on through common_,
 * whose cameras and calibrated tracks they change in place, so their order matters. init() is a
 * separate call that prepares and grid-filters the tracks; calibrate() does not make it.
 */
#include "kwarel_calibration_impl/GeotagStrategy.h"
#include "kwarel_calibration_impl/CallbackStream.h"

#include <omp.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>

#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/MedianAccumulator.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

using Parameters = ICalibrationBundle::AdjustmentParameters;

// The rotation passes use 7.0 and 1e-4 here, the bearing-vector and the final bundle 0.05 and 0.0;
// the two literals are common to all of them.
Parameters bundleParameters(double inlierPrior, double relativeRmsStop) {
  return adjustmentParameters(1e-6, inlierPrior, 0.4, relativeRmsStop);
}

// Rotation change statistic of one pass (radians).
struct RotationChange {
  uint64_t n = 0;
  double sum = 0.0, squares = 0.0;
  // Both start at the opposite extreme, so the first angle replaces them; with no angle added they
  // keep these values and are logged as such.
  double min = std::numeric_limits<double>::max(), max = -std::numeric_limits<double>::max();
  void add(double angle) {
    ++n;
    sum += angle;
    squares += angle * angle;
    min = std::min(min, angle);
    max = std::max(max, angle);
  }
};

}  // namespace

// Maps the 0 to 100 of one bundle run onto its slice of the first 50 percent, and answers whether
// to stop. With 2 passes a slice is 25 wide: pass 0 starts at 1 and ends at 24, pass 1 starts at
// trunc(26.25) = 26 and ends at int(23.75 + 26) = 49.
std::function<bool(uint64_t)> makeBundleProgressCallback(std::function<void(int)> progress,
                                                         std::function<bool()> cancel, uint32_t pass,
                                                         uint32_t passes) {
  const float share = 50.0f / static_cast<float>(passes);
  // The first 5 percent of the slice is skipped and the value is spread over the other 95 percent,
  // so the sum stays within the slice.
  const float start = std::trunc(static_cast<float>(pass) * share + share * 5.0f / 100.0f);
  const float scale = share * 0.95f / 100.0f;
  return [progress = std::move(progress), cancel = std::move(cancel), start, scale](uint64_t value) {
    // Both callbacks may be empty: without progress nothing is reported, without cancel the answer
    // is false and the bundle goes on.
    if (progress) progress(static_cast<int>(static_cast<float>(value) * scale + start));
    return cancel && cancel();
  };
}

CalibrateProcessingGeoTag::CalibrateProcessingGeoTag(const SensorModels& cameraModels,
                                                     const GeoCorrectionMap& geoCorrections, const Settings& settings,
                                                     Resources resources, CameraImageVector& cameras,
                                                     PointTrackControlVector& controls, PointTrackStructVector& tracks,
                                                     const MatchSet& matches, const FeatureSet& features,
                                                     std::function<bool()> cancel, const LoggerCallbacks& logger)
    : common_(resources, &cameraModels, &geoCorrections, &controls, settings.optimizerType, &cameras, &tracks, std::move(cancel),
              &logger),
      settings_(settings), matches_(matches), features_(features) {}

void CalibrateProcessingGeoTag::init() {
  common_.prepareTracks();
  common_.filterTracksByGrid(100);
}

// Per-axis median over the images that initCamerasFromGeotags() would accept before its accuracy
// test, that is enabled ones with a geotag and a valid orientation prior. An axis with no samples
// gives 0.
Eigen::Vector3d CalibrateProcessingGeoTag::medianGeotagAccuracy(const CameraImageVector& cameras) {
  // Below five geotags the exact (upper) median of the accuracies, which the accumulator gives
  // there. The streaming estimator's answer, 0 or the third tag fed, made the median filter throw
  // out every image of a flight with one or two geotags, and judged three or four by one of them.
  MedianAccumulator axes[3];
  for (const CameraImage& image : cameras.images) {
    if (image.status != Enabled || !image.hasGeolocation() || !image.orientationPrior.valid) continue;
    for (int k = 0; k < 3; ++k) axes[k].add(image.geolocationAccuracy[k]);
  }
  Eigen::Vector3d median;
  for (int k = 0; k < 3; ++k) median[k] = axes[k].count() == 0 ? 0.0 : axes[k].median();
  return median;
}

// Positions in the image vector, ascending. The bundles take them as their image selection, so the
// list has to be built after the calibrated flags are set.
std::vector<uint64_t> CalibrateProcessingGeoTag::calibratedImageIndices(const CameraImageVector& cameras) {
  std::vector<uint64_t> indices;
  indices.reserve(cameras.countCalibrated());
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].calibrated) indices.push_back(i);
  return indices;
}

// Fewer calibrated images give a larger value: 0 to 79 images give 50, 99 give 4000 / 100 = 40,
// and from 250 images on the lower bound 15 holds. The division is an integer one, and the + 1
// keeps it defined for no images.
int32_t CalibrateProcessingGeoTag::trackSubdivision(std::size_t calibrated) {
  return static_cast<int32_t>(std::clamp<uint64_t>(4000 / (static_cast<uint64_t>(calibrated) + 1), 15, 50));
}

// Sets the start pose of each accepted image and marks it calibrated; the later steps pick their
// images by that flag. Images left out are logged and counted, and the count decides whether the
// run can go on.
bool CalibrateProcessingGeoTag::initCamerasFromGeotags() {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  Eigen::Vector3d median = Eigen::Vector3d::Zero();
  if (settings_.geotagAccuracyFilter == 2) {
    median = medianGeotagAccuracy(cameras);
    logger.log(20, logLine("Median geotag accuracy: ", median));
  }
  cameras.gpsOutlierProbability = 0.0;
  cameras.setGpsCauchyLossScale(2.5);
  cameras.imuOutlierProbability = 0.0;
  cameras.setImuCauchyLossScale(2.5);
  const auto limit = static_cast<double>(settings_.geotagAccuracyLimit);
  std::size_t ignored = 0;
  for (CameraImage& image : cameras.images) {
    if (image.status != Enabled) continue;
    if (!image.hasGeolocation()) {
      logger.log(30, "No geotag for image " + image.fileName());
      ++ignored;
      continue;
    }
    if (!image.orientationPrior.valid) {
      logger.log(30, "No orientation for image " + image.fileName());
      ++ignored;
      continue;
    }
    const Eigen::Vector3d& a = image.geolocationAccuracy;
    bool tooUncertain = false;
    // Filter 1 compares each axis with the limit itself, while filter 2 takes the limit as a
    // multiple of that axis's median. With medians (2, 2, 3) and limit 3, an image is left out
    // above 6, 6 or 9; one axis beyond its bound is enough.
    if (settings_.geotagAccuracyFilter == 1) tooUncertain = a.x() > limit || a.y() > limit || a.z() > limit;
    if (settings_.geotagAccuracyFilter == 2)
      tooUncertain = a.x() > median.x() * limit || a.y() > median.y() * limit || a.z() > median.z() * limit;
    if (tooUncertain) {
      logger.log(20, logLine("Image ", image.fileName(), " has high location uncertainty ", a));
      ++ignored;
      continue;
    }
    // The pose is written into the image's own camera, where the bundles and the track building
    // find it. The rotation comes from the prior's angles in radians, by the transposed convention
    // that makeCameraImageVector() also uses.
    CameraExternals& externals = image.camera->externals();
    externals.setPosition(image.geolocation, true);
    Rotation rotation;
    rotation.setAnglesTransposed(image.orientationPrior.omegaRadians(), image.orientationPrior.phiRadians(),
                          image.orientationPrior.kappaRadians());
    externals.setRotation(rotation, true);
    image.calibrated = true;
  }
  const std::size_t n = cameras.size();
  logger.log(20, logLine("Calibrated cameras: ", n - ignored, " ignored ", ignored));
  // Without a filter a single ignored image fails the run. With one, gaps are accepted as long as
  // more than 10 images remain: 21 images with 10 ignored pass, 20 with 10 ignored do not.
  if (settings_.geotagAccuracyFilter == 0) return ignored == 0;
  return n - ignored > 10;
}

// True when neither poses nor any sensor's internals may change, so a bundle would have nothing to
// solve for. An empty internals map counts as all None.
bool CalibrateProcessingGeoTag::allNone() const {
  return settings_.externalsOptimType == OptimExtType::None &&
         std::all_of(settings_.internalsOptimType.begin(), settings_.internalsOptimType.end(),
                     [](const auto& entry) { return entry.second == OptimIntType::None; });
}

// Maps a bundle's 0 to 100 onto 50 to 100, so a value of 40 is shown as 70. The logger is held by
// pointer and has to outlive the returned callback; the stop function is copied.
ICalibrationBundle::StopCheck CalibrateProcessingGeoTag::secondHalfProgress() const {
  const LoggerCallbacks* logger = common_.callbacks;
  const std::function<bool()> stop = common_.stop;
  return [logger, stop](uint64_t value) {
    if (logger->progress) logger->progress(static_cast<int>(static_cast<float>(value) * 50.0f / 100.0f + 50.0f));
    return stop && stop();
  };
}

bool CalibrateProcessingGeoTag::calibrate() {
  const LoggerCallbacks& logger = log();
  CameraImageVector& cameras = *common_.cameras;
  if (logger.progress) logger.progress(0);
  // OpenMP needs a positive thread count, so a configured 0 becomes 1.
  omp_set_num_threads(static_cast<int>(std::max<uint64_t>(common_.resources.maxCPUs, 1)));
  if (!initCamerasFromGeotags()) return false;
  // Taken after the start poses are set, because it depends on how many images they marked
  // calibrated. The same value then serves all bundles of this run.
  const int32_t subdivision = trackSubdivision(cameras.countCalibrated());
  const bool ok = settings_.pipelineStrategy == PipelineStrategy::Robust ? runBearingVectorBundle(subdivision)
                                                                          : runInitialBundle(subdivision);
  if (!ok) return false;
  runFinalBundle(subdivision);
  // runFinalBundle() returns nothing, so a cancelled run shows up only through this query.
  if (cancelled()) return false;
  // Without a filter the start would already have failed on an ignored image, so images can be
  // waiting here only when a filter was on.
  if (settings_.geotagAccuracyFilter != 0 && cameras.countCalibratedEnabled() < cameras.countEnabled()) {
    logger.log(10, "Find matching initial tracks");
    // The images still to come are added from the initial tracks. These are therefore first tied
    // to the calibrated tracks by id, and the optimised sensor parameters are passed on to the
    // other cameras, before addRemainingCameras() reads both.
    common_.calibratedTracks.computeConsistentTracks(cameras, 2.5, logger);
    assignTrackIds(*common_.initialTracks, common_.calibratedTracks);
    distributeOptimizedCameraParameters(calibratedImageIndices(cameras), cameras, *common_.initialTracks,
                                        settings_.internalsOptimType, logger);
    if (cancelled()) return false;
    addRemainingCameras();
  }
  // Set on the successful path alone; each failed or cancelled exit above leaves the status as it
  // was.
  cameras.georeferenceStatus = 1;
  if (logger.progress) logger.progress(100);
  return true;
}

// Alternates between building tracks with the current poses and refining the rotations, halving
// the error threshold each time. It ends once the rotations hardly move or the threshold falls
// below its lower bound, and returns false only when cancelled.
bool CalibrateProcessingGeoTag::runInitialBundle(int32_t subdivision) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const bool moves = settings_.externalsOptimType != OptimExtType::None;
  double threshold = moves ? 150.0 : 5.0;
  const double lowest = moves ? 50.0 : 5.0;
  uint32_t passes = 0;
  // Counts the passes beforehand for the progress slices: 150 and 75 make 2, as 37.5 lies below
  // 50; with fixed externals 5 alone makes 1. The loop below may end sooner.
  for (double c = threshold; c >= lowest; c /= 2.0) ++passes;
  for (uint32_t pass = 0;; ++pass) {
    addTracksWithError(cameras, matches_.pairs, matches_.matches, features_.keypoints(), features_.depths(), threshold,
                       common_.calibratedTracks, logger);
    if (cancelled()) return false;
    logger.log(10, logLine("thres ", threshold, ": ", common_.calibratedTracks.size(), " tracks."));
    // The rotations before the step are copied, since the bundle overwrites them in place and the
    // change is measured against them.
    std::vector<Rotation> saved;
    saved.reserve(cameras.size());
    for (const CameraImage& image : cameras.images) saved.push_back(image.camera->externals().rotation());
    if (static_cast<int32_t>(settings_.externalsOptimType) >= 1)
      runInitialBundleStep(subdivision, pass, passes, threshold);
    if (cancelled()) return false;

    RotationChange change;
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      if (!cameras[i].calibrated) continue;
      // The rotation from the saved to the current pose; it is the identity when the step left the
      // camera alone.
      const Eigen::Matrix3d m = saved[i].transposed().matrix() * cameras[i].camera->externals().rotation().matrix();
      const Eigen::Vector3d v = Rotation(m).angles() * (180.0 / M_PI);
      double angle = 0.0;
      Eigen::Vector3d axis;
      // Transposing gives the inverse rotation, which turns by the same angle, so the statistic is
      // unaffected. The angle is in radians and converted for the log alone, while v above is
      // already in degrees.
      if (rotationAngleAxis(m.transpose(), angle, axis)) {
        logger.log(10, logLine(cameras[i].fileName(), ": rot diff angle ", angle / M_PI * 180.0, " axis ", axis));
        change.add(angle);
      }
      logger.log(10, logLine(cameras[i].fileName(), ": rot diff ", v, " norm ", v.norm()));
    }
    const double n = static_cast<double>(change.n);
    const double mean = change.sum / n;
    // Population standard deviation from the running sums: for 0.01 and 0.03, sqrt((0.001 - 0.04 *
    // 0.04 / 2) / 2) = 0.01.
    logger.log(20, logLine("Change in rotation: avg ", mean, " min ", change.min, " max ", change.max, " stddev ",
                        std::sqrt((change.squares - change.sum * change.sum / n) / n)));
    // A mean change under one degree ends the passes. If no angle was added the mean is 0 / 0, a
    // NaN, the comparison is false and the threshold bound ends the loop instead.
    if (mean < M_PI / 180.0) return true;
    threshold /= 2.0;
    if (threshold < lowest) return true;
  }
}

// One bundle that turns the cameras but holds positions and internals fixed, followed by a
// cleaning of the tracks against the new rotations.
void CalibrateProcessingGeoTag::runInitialBundleStep(int32_t subdivision, uint32_t pass, uint32_t passes,
                                                     double threshold) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  const auto stop = makeBundleProgressCallback(logger.progress, common_.stop, pass, passes);
  // Reports the start of this pass's slice before the solver sends its first value; the answer is
  // not used here.
  stop(0);
  ICalibrationBundle::AdjustmentControl control;
  for (const auto& [id, model] : cameras.internalsById()) control.internalsOptimization[id] = OptimIntType::None;
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::Orientation);
  control.biasCentreMode = 1;
  ICalibrationBundle::BundleImages selection{calibratedImageIndices(cameras), true};
  common_.runBundle(control, bundleParameters(7.0, 1e-4), selection, 0, settings_.rigOptimization, {1.0, 1.0, 0.0},
                    subdivision, {&cameras, &common_.calibratedTracks, common_.controlPoints}, stop);
  if (cancelled()) return;
  removeTracksByWeight(common_.calibratedTracks, logger, 0.5);
  // The rotations have just changed, so the errors are recomputed before the filter compares them
  // with this pass's threshold.
  for (PointTrack& track : common_.calibratedTracks) cameras.computeTrackError(track);
  removeTracksByError(common_.calibratedTracks, threshold, logger);
  removeTracksVariance(cameras, common_.calibratedTracks, logger);
}

// The Robust alternative to the rotation passes: one track building with the wide threshold 150
// and one bundle on bearing-vector errors. It frees position and orientation whatever the settings
// ask for; they decide only whether it runs at all.
bool CalibrateProcessingGeoTag::runBearingVectorBundle(int32_t subdivision) {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  addTracksWithError(cameras, matches_.pairs, matches_.matches, features_.keypoints(), features_.depths(), 150.0,
                     common_.calibratedTracks, logger);
  if (cancelled()) return false;
  // The tracks are built before this exit, so the caller has them even when nothing is to be
  // optimised.
  if (allNone()) return true;
  ICalibrationBundle::AdjustmentControl control;
  for (const auto& [id, model] : cameras.internalsById()) control.internalsOptimization[id] = OptimIntType::None;
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
  control.bearingVectorError = true;
  control.biasCentreMode = 1;
  ICalibrationBundle::BundleImages selection{calibratedImageIndices(cameras), true};
  common_.runBundle(control, bundleParameters(0.05, 0.0), selection, cameras.rigs.empty() ? 0 : 2,
                    settings_.rigOptimization, {1.0, 1.0, 0.0}, subdivision,
                    {&cameras, &common_.calibratedTracks, common_.controlPoints, common_.initialTracks}, secondHalfProgress());
  // A milder cut than the 0.5 of the final bundle, which runs next on these tracks and filters
  // them again.
  removeTracksByWeight(common_.calibratedTracks, logger, 0.1);
  logTrackReprojectionStatistics(cameras, common_.calibratedTracks, "After removing measurements weight", logger.info);
  return true;
}

// The bundle that applies the configured internals and externals types. Its filters run from
// weights to recomputed errors to the per-camera check, each on what the one before has left.
void CalibrateProcessingGeoTag::runFinalBundle(int32_t subdivision) {
  if (allNone()) return;
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = settings_.internalsOptimType;
  control.externalsOptimization = static_cast<int32_t>(settings_.externalsOptimType);
  control.useDepth = settings_.useDepthInAccurateCameraExternalMeasurementsBundle;
  control.biasCentreMode = 1;
  ICalibrationBundle::BundleImages selection{calibratedImageIndices(cameras), true};
  common_.runBundle(control, bundleParameters(0.05, 0.0), selection, cameras.rigs.empty() ? 0 : 2,
                    settings_.rigOptimization, {1.0, 1.0, 0.0}, subdivision,
                    {&cameras, &common_.calibratedTracks, common_.controlPoints, common_.initialTracks}, secondHalfProgress());
  removeTracksByWeight(common_.calibratedTracks, logger, 0.5);
  logTrackReprojectionStatistics(cameras, common_.calibratedTracks, "After removing measurements weight", logger.info);
  for (PointTrack& track : common_.calibratedTracks) cameras.computeTrackError(track);
  removeTracksByError(common_.calibratedTracks, 10.0, logger);
  filterCameraTracks(cameras, common_.calibratedTracks, 20, allRigsStandard(settings_.rigOptimization), logger);
}

// Grows the calibrated scene by the images the accuracy filter held back, one camera at a time.
// When no camera can be added it augments the scene and tries again, until a round gains too
// little or augmentation fails.
void CalibrateProcessingGeoTag::addRemainingCameras() {
  CameraImageVector& cameras = *common_.cameras;
  const LoggerCallbacks& logger = log();
  logger.log(20, "Add remaining cameras");
  // Default-constructed, so it starts from the same fixed seed on each run.
  std::mt19937 generator;
  std::vector<int32_t> noSequence;
  // The scene takes the addresses of this vector and of noSequence, so both are declared before it
  // and outlive it.
  std::vector<std::shared_ptr<AbstractCamera>> internals = cameras.uniqueSensorClones();
  isc::SceneState scene(&internals, common_.initialTracks, &cameras, &noSequence, cameras.size());
  // Images already calibrated enter as processed, so that growth starts from them.
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i].calibrated) {
      scene.markProcessed(i);
      scene.markCalibrated(i);
    }
  isc::ConfigParameters config;
  config.useGeolocation = true;
  config.periodicAugmentation = false;
  config.postProcessFailedCameras = true;
  config.threadCount = 1;
  config.maxInitialPairs = 5;
  config.minMatches = 20;
  config.augmentationPeriod = 100;
  config.maxTrialsPerCamera = 5;
  config.postProcessingAttempts = 5;
  config.maxUnprojectedTrackFraction = 0.2;
  config.maxVarianceTrackFraction = 0.2;
  config.augmentationReprojectionThreshold = 16.0;
  config.maxCameraCovariance = 64.0;
  config.neighbourhoodFraction = 0.3;
  config.internalsOptimisation = settings_.internalsOptimType;
  config.orientClusterUpright() = false;

  const isc::StopCheck stop = [this] { return cancelled(); };
  // The calibrated count at the last augmentation, the mark against which a round's gain is
  // measured.
  std::size_t m = scene.calibratedCount();
  const std::size_t enabled = scene.progressTotal;
  if (scene.progressOffset < enabled) {
    for (;;) {
      if (cancelled()) break;
      const isc::SequenceStepResult r = isc::addNextCamera(config, scene, common_.calibratedTracks, generator, logger, stop);
      if (r == isc::SequenceStepResult::NoCameraLeft || scene.processedCount() == scene.enabledCount) {
        const std::size_t o = scene.calibratedCount();
        // From 200 calibrated images, a round ending at 210 stops here, while 211 goes on to the
        // augmentation and becomes the new mark.
        if (o - m <= 10) {
          logger.log(20, "Calibration iteration stopped, no more cameras connected to the calibrated scene.");
          break;
        }
        m = o;
        if (!isc::augmentScene(config, scene, common_.calibratedTracks, generator, logger, stop)) {
          logger.log(20,
                     "Calibration iteration stopped, scene augmentation failed, no more cameras connected to the "
                     "calibrated scene.");
          break;
        }
      }
      if (logger.progress && enabled > 0)
        logger.progress(static_cast<int>(static_cast<double>(scene.calibratedCount()) * 100.0 /
                                         static_cast<double>(enabled)));
    }
  }
  logger.log(20, "Adding cameras finished");
}

}  // namespace kwarel::calibration
