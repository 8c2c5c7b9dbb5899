/*
 * Grows a calibrated scene from an initial image pair by adding one camera at a time.
 * calibrateSequentially places the pair, then repeats runCalibrationSequenceStep: rank the open
 * cameras, estimate the pose of the best one from known 3D points, pull its observations into the
 * tracks, and optimise. Failed cameras are reopened, parked or dropped, and parked ones get a
 * local and then a global rescue pass. All steps share SceneState and the track list; a track's id
 * is its index in scene.initialTracks, where observations not yet used are looked up. A camera
 * must be marked calibrated after its tracks are added and before the scene is optimised.
 */
#include "kwarel_calibration_processing/isc/CameraAddition.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"
#include "kwarel_calibration_ioutils/Timing.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_processing/isc/TrackAugmentation.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration::isc {

namespace {

template <class... Parts>
std::string text(const Parts&... parts) {
  // Default stream formatting applies, so a double is logged with six significant digits:
  // 0.1234567 appears as 0.123457.
  std::ostringstream stream;
  (stream << ... << parts);
  return stream.str();
}

std::string fileOf(const SceneState& scene, std::size_t image) { return (*scene.cameras)[image].fileName(); }

void statistics(const SceneState& scene, PointTrackVector& tracks, const std::string& label, int level,
                const LoggerCallbacks& logger) {
  logTrackReprojectionStatistics(*scene.cameras, tracks, label,
                                 [&logger, level](const std::string& line) { logger.log(level, line); });
}

std::string counts(const SceneState& scene) {
  return text(scene.calibratedCount(), "/", scene.processedCount(), "/", scene.enabledCount);
}

void logCalibrated(std::size_t c, const SceneState& scene, const LoggerCallbacks& logger) {
  logger.log(10, kSeparatorLine);
  logger.log(10, text("Calibrated camera ", c, " [", fileOf(scene, c), "] - Calibrated/Processed/Enabled : ",
                      counts(scene)));
  logger.log(10, kSeparatorLine);
}

// A whole-block bundle followed by the clean-up of the tracks it weighted out or left badly
// reprojecting; the bundle's result.
bool bundleAndCleanTracks(double threshold, const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                          const LoggerCallbacks& logger, const StopCheck& stop) {
  // The threshold steers only the bundle; the removal below uses the full configured error limit.
  // The clean-up runs even when the bundle reports failure, so a caller that must keep the tracks
  // as a failed bundle left them can't use this helper. An empty stop check counts as "do not
  // stop", which is why it is tested before it is called.
  const bool ok =
      runStructureAndMotionBundleAdjustment(threshold, config, scene, tracks, logger, [&stop] { return stop && stop(); });
  cleanTracksAfterAugmentation(tracks, *scene.cameras, logger);
  removeTracksByError(tracks, config.maxBundleReprojectionError, logger);
  return ok;
}

}  // namespace

// Hands over just the images in calibrationOrder, so images without a pose don't take part.
// Cameras and tracks go in together because both have to end up in the same frame.
void normalizeSceneFrame(SceneState& scene, PointTrackVector& tracks, const LoggerCallbacks& logger) {
  std::vector<int32_t> list;
  for (const std::size_t i : scene.calibrationOrder) list.push_back(static_cast<int32_t>(i));
  calibration::normalizeImageFrame(*scene.cameras, list, tracks, logger, 10.0, 0.2, false, false);
}

// Looks up how an image saw a track's point in the initial tracks, whether or not the working
// track already contains that image. Gives nothing when the track or its source has fewer than two
// observations, or when the id is negative or past the records. The first observation in the image
// decides: if its ray is zero, no later one is tried.
std::optional<PointTrackObservationBase> findObservationInSourceTrack(std::size_t image, const PointTrack& track,
                                                                      const PointTrackStructVector& records) {
  if (track.observations.size() < 2 || track.id < 0 || static_cast<std::size_t>(track.id) >= records.size())
    return std::nullopt;
  const PointTrackStruct& source = records[static_cast<std::size_t>(track.id)];
  if (source.observations.size() < 2) return std::nullopt;
  for (const PointTrackObservationBase& o : source.observations)
    if (o.imageIndex == static_cast<int32_t>(image)) {
      if (isZeroVector(o.ray)) return std::nullopt;
      return o;
    }
  return std::nullopt;
}

namespace {

// Which of the 20 columns and of the rows of square-ish cells hold an inlier pixel.
struct InlierCells {
  static constexpr int columns = 20;
  float cellWidth = 0.0f;
  float cellHeight = 0.0f;
  // The column flags have a fixed length, while rowHit stays empty until inlierGrid knows the
  // number of rows.
  std::vector<char> columnHit = std::vector<char>(columns, 0);
  std::vector<char> rowHit;
};

InlierCells inlierGrid(const std::vector<Eigen::Vector2d>& pixels, const std::vector<uint64_t>& inliers, double width,
                       double height) {
  InlierCells grid;
  grid.cellWidth = static_cast<float>(width) / InlierCells::columns;
  // Picks the row count that makes cells nearly square. An image of 4000 x 3000 has cells 200 wide
  // and gets 15 rows, each 200 high. A strip of 4000 x 50 would round to 0 rows, so at least one
  // is kept, with a height of 50.
  const int rows = std::max(1, static_cast<int>(std::lround(static_cast<float>(height) / grid.cellWidth)));
  grid.cellHeight = static_cast<float>(height) / static_cast<float>(rows);
  grid.rowHit.assign(static_cast<std::size_t>(rows), 0);
  for (const uint64_t i : inliers) {
    // An inlier index past the pixel list, or a pixel left of / above the image (negative or
    // NaN coordinate), would index outside the pixel list or give a negative cell index and
    // write outside the hit arrays; such an inlier marks no cell.
    if (i >= pixels.size()) continue;
    const double x = pixels[i].x(), y = pixels[i].y();
    if (!(x >= 0) || !(y >= 0)) continue;
    // A pixel on the right or lower border falls one cell too far and is pulled back: with a width
    // of 4000, x = 4000 gives column 20, which becomes 19.
    const int column = std::min(InlierCells::columns - 1, static_cast<int>(std::floor(x / grid.cellWidth)));
    const int row = std::min(rows - 1, static_cast<int>(std::floor(y / grid.cellHeight)));
    grid.columnHit[static_cast<std::size_t>(column)] = 1;
    grid.rowHit[static_cast<std::size_t>(row)] = 1;
  }
  return grid;
}

}  // namespace

// Measures how widely the inliers spread, as the share of columns and the share of rows with at
// least one inlier. Cells themselves are not counted, so inliers along a diagonal can reach 1.0 in
// both, while a tight cluster stays low in both however many points it has. Inliers in 8 of 20
// columns and 6 of 15 rows give 0.4 and 0.4.
std::pair<double, double> inlierDistribution(const std::vector<Eigen::Vector2d>& pixels,
                                             const std::vector<uint64_t>& inliers, double width, double height,
                                             const LoggerCallbacks& logger) {
  const InlierCells grid = inlierGrid(pixels, inliers, width, height);
  const auto rows = grid.rowHit.size();
  const auto k = std::count(grid.columnHit.begin(), grid.columnHit.end(), 1);
  const auto m = std::count(grid.rowHit.begin(), grid.rowHit.end(), 1);
  logger.log(10, text("Grid ", InlierCells::columns, "x", rows, " cell size ", grid.cellWidth, "x", grid.cellHeight,
                      " cols/rows with inlier ", k, " ", m));
  return {static_cast<double>(k) / InlierCells::columns, static_cast<double>(m) / static_cast<double>(rows)};
}

void setCameraAdditionPoseSettings(CameraPose3d2d& estimator) {
  estimator.threshold = 25.0;
  estimator.targetScore = 0.8;
  estimator.maxIterations = 500;
  // The refinement's own limit: the pose's sampling limit shares the name and would drop to 20.
  estimator.CameraPoseOptimizer::maxIterations = 20;
  estimator.minNoiseVariance = 0.1;
  estimator.inlierFraction = 0.1;
  estimator.outlierWeight = 0.01;
}

// Estimates the pose of camera c from the 3D points of the current tracks and the pixels where the
// initial tracks saw them in c. The result passes through gates in a fixed order: number of
// matches, number of inliers, variance, then spread over the image. The first gate that fails
// names the reason, which later decides whether the scene is augmented. Tracks and scene
// bookkeeping are not touched here.
CameraFailure calibrateCamera(std::size_t c, const ConfigParameters& config, PointTrackVector& tracks,
                              SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger) {
  CameraImage& image = (*scene.cameras)[c];
  CameraPose3d2d estimator(generator);
  estimator.setCamera(image.camera);
  setCameraAdditionPoseSettings(estimator);
  for (const PointTrack& track : tracks) {
    const auto o = findObservationInSourceTrack(c, track, *scene.initialTracks);
    if (!o) continue;
    // The last argument is the track's observation count minus one: 1 for a point seen in two
    // images, 4 for one seen in five. It can't drop below 1, because the lookup above rejects
    // tracks with fewer than two observations.
    estimator.addCorrespondence(track.position, o->pixel, o->ray, static_cast<double>(track.observations.size()) - 1.0);
  }
  const std::size_t n = estimator.points.size();
  if (n < config.minMatches) {
    logger.log(20, text("Failed to calibrate camera ", c, " [", image.fileName(), "], found ", n,
                        " matches less than ", config.minMatches));
    return CameraFailure::TooFewMatches;
  }
  try {
    estimator.estimate(-1);
    estimator.refine();
  } catch (const std::exception& e) {
    // A pose solver that throws on a degenerate sample must not abort the whole incremental
    // calibration: the camera is rejected like one without enough inliers and retried later.
    logger.log(10, text("Failed to calibrate camera ", c, " [", image.fileName(), "]: ", e.what()));
    return CameraFailure::TooFewInlierMatches;
  }
  const double ratio = estimator.inlierRatio;
  const double cov = estimator.refinedVariance;
  // The product is the number of inliers: 60 matches at a ratio of 0.4 give 24, which fails a
  // minimum of 25 although the raw count passed the first gate.
  if (static_cast<double>(config.minMatches) > static_cast<double>(n) * ratio) {
    logger.log(10, text("Failed to calibrate camera ", c, " [", image.fileName(), "], found ", n,
                        " matches times inlier ratio ", ratio, " less than expected ", config.minMatches));
    return CameraFailure::TooFewInlierMatches;
  }
  if (cov > config.maxCameraCovariance) {
    logger.log(10, text("Failed to add camera ", c, " [", image.fileName(), "] found covariance ", cov,
                        ", larger than expected ", config.maxCameraCovariance));
    return CameraFailure::CovarianceTooLarge;
  }
  const AbstractCamera& model = image.camera->internals();
  const auto [columns, rows] =
      inlierDistribution(estimator.observations, estimator.inlierIndices(), model.width(), model.height(), logger);
  // The first attempt demands inliers in half of the columns and half of the rows; once a trial
  // has been recorded, 0.3 is enough. A spread of 0.4 by 0.4 is therefore refused at first and
  // accepted on a retry.
  const double h = scene.trialCount[c] == 0 ? 0.5 : 0.3;
  if (h > columns || h > rows) {
    logger.log(10, text("Failed to add camera ", c, " [", image.fileName(), "] found inlier distribution col ",
                        columns, " row ", rows, ", smaller than expected ", h));
    return CameraFailure::PoorInlierDistribution;
  }
  logger.log(10, text("Added camera ", c, " [", image.fileName(), "] with ", n, " matches and an inlier ratio of ",
                      ratio, " with a covariance of ", cov));
  return CameraFailure::None;
}

// Adds camera c to the tracks once its pose has been accepted. On success the caller still has to
// mark the camera as calibrated; on any failure no observation of c added here remains in the
// tracks.
CameraFailure calibrateCameraAndAddTracks(std::size_t c, const ConfigParameters& config, PointTrackVector& tracks,
                                          SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger) {
  const CameraFailure r = calibrateCamera(c, config, tracks, scene, generator, logger);
  if (r != CameraFailure::None) return r;
  // Restarts the per-image counts so that they describe this addition alone;
  // optimizeCalibratedScene later reads the entry of c to choose the neighbouring images.
  std::fill(scene.trackCountPerImage.begin(), scene.trackCountPerImage.end(), 0);
  // The camera is not yet calibrated here (the addition loop marks it after this call): new tracks
  // are triangulated from the calibrated images' rays alone and then tested in the new camera.
  const uint64_t e = extendTracksWithCameraMatches(c, config.augmentationReprojectionThreshold, scene, tracks, logger);
  const uint64_t a = addTracksWithCameraMatches(c, config.augmentationReprojectionThreshold, scene, tracks, logger);
  // Extended and new tracks count together: with a minimum of 25, 18 extended and 9 new ones are
  // enough.
  if (e + a >= config.minMatches) return CameraFailure::None;
  logger.log(10, text("Unable to extend or add tracks, found ", e + a, " matches, less than ", config.minMatches));
  // Takes back what the two calls above added. Without it the tracks would hold observations of a
  // camera that is not calibrated, and later bundles and error figures would work with them.
  tracks.removeCameraFromTracks(static_cast<int32_t>(c), logger);
  return CameraFailure::TooFewTrackMatches;
}

std::map<uint64_t, std::size_t> calibratedCountPerSensor(const SceneState& scene) {
  std::map<uint64_t, std::size_t> out;
  for (const std::size_t i : scene.calibrationOrder) ++out[(*scene.cameras)[i].sensorId()];
  return out;
}

// Tests for equality, not for "at least": with counts of 10 and 50, a sensor triggers at 10 and at
// 50 but not at 11. Every sensor in the scene is checked, not just the one of the newest camera.
// An empty list switches the trigger off.
bool reachedGlobalBundleCameraCount(const SceneState& scene, const std::vector<std::size_t>& counts) {
  for (const auto& [sensor, count] : calibratedCountPerSensor(scene))
    if (std::find(counts.begin(), counts.end(), count) != counts.end()) return true;
  return false;
}

// Chooses at most one kind of optimisation after camera c was added. The cases are tried in order:
// very small scene, periodic augmentation, camera count per sensor, then the error around the new
// camera. The first three return once they have run, so a later case is reached only when the
// earlier ones did not apply. The camera must already be marked calibrated, since n is meant to
// include it.
void optimizeCalibratedScene(std::size_t c, const ConfigParameters& config, PointTrackVector& tracks,
                             SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger,
                             const StopCheck& stop) {
  const std::size_t n = scene.calibratedCount();
  const auto stopped = [&stop] { return stop && stop(); };
  const CancelCheck cancel = [&stop] { return stop && stop(); };
  // With up to four cameras only the motion-only local bundle runs, whatever the periodic and
  // camera count settings say.
  if (n < 5) {
    logger.log(10, "Running early local bundle adjustment");
    runMotionOnlyLocalBundleAdjustment(c, config, scene, tracks, logger, cancel);
    statistics(scene, tracks, "Local bundle", 20, logger);
    return;
  }
  if (stopped()) return;
  // The whole-block bundles in this function run at a tenth of the configured limit: 40 becomes 4.
  // The rescue passes and augmentCalibratedScene use the undivided value.
  const double tenth = config.maxBundleReprojectionError / 10.0;
  // A period of 0 would divide by zero; such a setting asks for no periodic bundle.
  if (config.periodicAugmentation && config.augmentationPeriod > 0 && n % config.augmentationPeriod == 0 &&
      scene.addedSinceBundle > 0) {
    logger.log(10, text("Running a bundle with tracks augmentation every ", config.augmentationPeriod));
    const auto timing = Stopwatch::create("INSTRUMENTATION: BlockBundle", 2);
    augmentTracks(tenth, config.augmentationReprojectionThreshold, AugmentScope{}, scene, tracks, generator, logger);
    runStructureAndMotionBundleAdjustment(tenth, config, scene, tracks, logger, cancel);
    cleanTracksAfterAugmentation(tracks, *scene.cameras, logger);
    statistics(scene, tracks, "Augmentation global bundle", 20, logger);
    return;
  }
  if (stopped()) return;
  if (reachedGlobalBundleCameraCount(scene, config.globalBundleCameraCounts)) {
    logger.log(10, "Camera count triggered global bundle: running a bundle adjustment");
    const auto timing = Stopwatch::create("INSTRUMENTATION: CameraParametersBundle", 2);
    bundleAndCleanTracks(tenth, config, scene, tracks, logger, stop);
    statistics(scene, tracks, "Camera parameters bundle", 20, logger);
    return;
  }
  if (stopped()) return;
  // The cast cuts off the fraction: 50 tracks at a fraction of 0.25 give 12.5 and thus a minimum
  // of 12.
  const auto minimum = static_cast<int32_t>(static_cast<double>(scene.trackCountPerImage[c]) * config.neighbourhoodFraction);
  const double e = localReprojectionError(*scene.cameras, tracks, scene.trackCountPerImage, minimum);
  logger.log(10, text("Local reprojection error on new camera ", e));
  // The local limit is tested first, so the whole-block bundle below is reached only for an error
  // above largeReprojectionError and not above the local limit. With limits of 5 (local) and 2
  // (large), an error of 6 runs the local bundle, 3 the whole-block one, and 1 neither.
  if (e > config.maxLocalBundleReprojectionError) {
    logger.log(10, "Too large local reprojection error: running a local bundle adjustment");
    runMotionOnlyLocalBundleAdjustment(c, config, scene, tracks, logger, cancel);
    statistics(scene, tracks, "Local bundle", 10, logger);
  } else if (!stopped() && e > config.largeReprojectionError) {
    logger.log(10, "Too large local reprojection error: running a bundle adjustment");
    const auto timing = Stopwatch::create("INSTRUMENTATION: LargeErrorBundle", 2);
    bundleAndCleanTracks(tenth, config, scene, tracks, logger, stop);
    statistics(scene, tracks, "Large error bundle", 20, logger);
  }
}

// Makes the same moves as a normal step for a camera already chosen, but records no trial and
// applies no failure strategy. A failed attempt therefore leaves the camera's parking to the
// caller and doesn't change failedCameras.
bool retryFailedCamera(std::size_t c, const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                       std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop) {
  if (calibrateCameraAndAddTracks(c, config, tracks, scene, generator, logger) != CameraFailure::None) return false;
  scene.markCalibrated(c);
  statistics(scene, tracks, "Added " + fileOf(scene, c) + " (" + counts(scene) + "): ", 20, logger);
  optimizeCalibratedScene(c, config, tracks, scene, generator, logger, stop);
  if (config.normalizeScene) normalizeSceneFrame(scene, tracks, logger);
  logCalibrated(c, scene, logger);
  return true;
}

namespace {

// Up to the configured number of attempts to add the parked camera.
bool retryAttempts(const char* opening, std::size_t c, const ConfigParameters& config, SceneState& scene,
                   PointTrackVector& tracks, std::mt19937& generator, const LoggerCallbacks& logger,
                   const StopCheck& stop) {
  // Stops at the first success. With 0 configured attempts the camera simply stays parked.
  for (std::size_t k = 0; k < config.postProcessingAttempts; ++k) {
    ++scene.iteration;
    logger.log(10, text(opening, c, " [", fileOf(scene, c), "]"));
    if (retryFailedCamera(c, config, scene, tracks, generator, logger, stop)) return true;
  }
  return false;
}

// Enriches the tracks around this camera once, before the first attempt, and all attempts then
// work on that result. The per-image counts are cleared first so that the augmentation starts from
// zero.
bool retryFailedCameraLocally(std::size_t c, const ConfigParameters& config, SceneState& scene,
                              PointTrackVector& tracks, std::mt19937& generator, const LoggerCallbacks& logger,
                              const StopCheck& stop) {
  ++scene.iteration;
  std::fill(scene.trackCountPerImage.begin(), scene.trackCountPerImage.end(), 0);
  augmentTracks(config.maxBundleReprojectionError, config.augmentationReprojectionThreshold, AugmentScope{c, true},
                scene, tracks, generator, logger);
  return retryAttempts("PostProcessing locally camera ", c, config, scene, tracks, generator, logger, stop);
}

// Does no augmentation of its own: postProcessGlobally has already augmented and bundled the whole
// scene once for all parked cameras.
bool retryFailedCameraGlobally(std::size_t c, const ConfigParameters& config, SceneState& scene,
                               PointTrackVector& tracks, std::mt19937& generator, const LoggerCallbacks& logger,
                               const StopCheck& stop) {
  return retryAttempts("PostProcessing globally camera ", c, config, scene, tracks, generator, logger, stop);
}

// Calls retry once per parked camera and keeps those that fail, in their old order. The list is
// being iterated while retry runs, so retry must not add to or remove from it; the failure
// strategy, which appends to failedCameras, must stay out of this path.
template <class Retry>
void removeRescued(std::vector<std::size_t>& failed, Retry retry) {
  std::vector<std::size_t> left;
  for (const std::size_t c : failed)
    if (!retry(c)) left.push_back(c);
  failed = std::move(left);
}

void passHeader(const char* title, const SceneState& scene, std::size_t failed, const LoggerCallbacks& logger) {
  logger.log(10, kSeparatorLine);
  logger.log(10, title);
  logger.log(10, text(" Number of calibrated cameras : ", scene.calibratedCount()));
  logger.log(10, text(" Number of failed     cameras : ", failed));
  logger.log(10, kSeparatorLine);
}

void passSummary(const char* noneRescued, std::size_t before, std::size_t after, const LoggerCallbacks& logger) {
  // The list can only shrink in a pass, so the difference does not wrap: 5 before and 3 after is
  // reported as 2/5.
  if (after == before)
    logger.log(10, noneRescued);
  else
    logger.log(10, text("Succeeded to calibrate ", before - after, "/", before, " previously failed cameras."));
}

}  // namespace

// The order matters: the added tracks are bundled and cleaned first, so that the retries estimate
// poses against points that have already been adjusted.
void postProcessGlobally(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                         std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop) {
  ++scene.iteration;
  augmentTracks(config.maxBundleReprojectionError, config.augmentationReprojectionThreshold, AugmentScope{}, scene,
                tracks, generator, logger);
  statistics(scene, tracks, "After tracks augmentation in global post processing", 20, logger);
  bundleAndCleanTracks(config.maxBundleReprojectionError, config, scene, tracks, logger, stop);
  statistics(scene, tracks, "After bundle in global post processing", 20, logger);
  removeRescued(scene.failedCameras,
                [&](std::size_t c) {
                  return retryFailedCameraGlobally(c, config, scene, tracks, generator, logger, stop);
                });
}

// Runs the cheaper local pass over all parked cameras first and the global one only if some are
// left. Cameras rescued early enlarge the scene for those tried after them. Whatever fails both
// passes stays in failedCameras.
void postProcessCameras(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                        std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop) {
  const std::size_t k = scene.failedCameras.size();
  passHeader("Try to calibrate failed cameras using local scene augmentation:", scene, k, logger);
  removeRescued(scene.failedCameras,
                [&](std::size_t c) {
                  return retryFailedCameraLocally(c, config, scene, tracks, generator, logger, stop);
                });
  passSummary("Failed to calibrate locally any of the previously failed cameras.", k, scene.failedCameras.size(), logger);
  if (scene.failedCameras.empty()) return;
  // Counted again after the local pass, so that the second summary refers only to the cameras the
  // global pass started with.
  const std::size_t m = scene.failedCameras.size();
  passHeader("Try to calibrate failed cameras using global scene augmentation:", scene, m, logger);
  postProcessGlobally(config, scene, tracks, generator, logger, stop);
  passSummary("Failed to calibrate globally any of the previously failed cameras.", m, scene.failedCameras.size(), logger);
  statistics(scene, tracks, "After global post processing", 20, logger);
}

// Counts, for each open camera, how many observations it has in the source records of the current
// tracks. A camera sharing no track with the scene doesn't appear at all, so an empty result means
// nothing connected is left. Tracks without a usable source record are skipped.
std::vector<NextCameraCandidate> rankNextCameraCandidates(const SceneState& scene, const PointTrackVector& tracks) {
  std::map<std::size_t, std::size_t> shared;
  const PointTrackStructVector& records = *scene.initialTracks;
  for (const PointTrack& track : tracks) {
    if (track.observations.size() < 2 || track.id < 0 || static_cast<std::size_t>(track.id) >= records.size())
      continue;
    for (const PointTrackObservationBase& o : records[static_cast<std::size_t>(track.id)].observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < scene.cameras->size() &&
          scene.isNextCameraCandidate(static_cast<std::size_t>(o.imageIndex)))
        ++shared[static_cast<std::size_t>(o.imageIndex)];
  }
  std::vector<NextCameraCandidate> out;
  for (const auto& [image, count] : shared) out.push_back({image, count});
  // Fewer trials win before more shared tracks: an untried camera with 30 shared tracks goes ahead
  // of one with 500 that has failed once. The map lists images by index and the sort is stable, so
  // full ties go to the lower index and the order is repeatable.
  std::stable_sort(out.begin(), out.end(), [&scene](const NextCameraCandidate& a, const NextCameraCandidate& b) {
    if (scene.trialCount[a.image] != scene.trialCount[b.image])
      return scene.trialCount[a.image] < scene.trialCount[b.image];
    return a.sharedTracks > b.sharedTracks;
  });
  return out;
}

// Returns one image index, not a pair, or nothing when no open camera is connected to the scene.
// It changes no state; marking the camera as processed is left to the caller.
std::optional<std::size_t> findNextCameraPair(const SceneState& scene, const PointTrackVector& tracks,
                                              const LoggerCallbacks& logger) {
  const auto ranked = rankNextCameraCandidates(scene, tracks);
  if (ranked.empty()) return std::nullopt;
  const NextCameraCandidate& next = ranked.front();
  logger.log(10, text("Next camera to calibrate ", next.image, " [", fileOf(scene, next.image), "] with ",
                      next.sharedTracks, " tracks shared with calibrated cameras (trial count ",
                      scene.trialCount[next.image], ")"));
  return next.image;
}

namespace {

// More tracks into the failed camera, then the whole scene bundled and its tracks cleaned.
void augmentAroundFailedCamera(std::size_t c, const ConfigParameters& config, SceneState& scene,
                               PointTrackVector& tracks, std::mt19937& generator, const LoggerCallbacks& logger,
                               const StopCheck& stop) {
  augmentTracks(config.maxBundleReprojectionError, config.augmentationReprojectionThreshold, AugmentScope{c, true},
                scene, tracks, generator, logger);
  bundleAndCleanTracks(config.maxBundleReprojectionError, config, scene, tracks, logger, stop);
}

}  // namespace

// Decides what becomes of a camera that runCalibrationSequenceStep has marked processed. Clearing
// that mark puts it back into the selection; leaving it set takes the camera out of the sequential
// loop. With post-processing on, a camera without trials left is also parked for the rescue
// passes; with it off, the camera is dropped.
void applyCameraCalibrationFailureStrategy(CameraFailure reason, std::size_t c, const ConfigParameters& config,
                                           SceneState& scene, PointTrackVector& tracks, std::mt19937& generator,
                                           const LoggerCallbacks& logger, const StopCheck& stop) {
  // Recorded before the retry question is asked, so that the failure just seen counts towards the
  // limit.
  scene.recordTrial(c);
  const bool retry = scene.canRetryCamera(c, config.maxTrialsPerCamera);
  if (config.postProcessFailedCameras) {
    if (retry)
      scene.processed[c] = false;
    else
      scene.failedCameras.push_back(c);
    return;
  }
  if (!retry) return;
  scene.processed[c] = false;
  // Too few matches call for more tracks right away, as another attempt on the same tracks would
  // find the same matches. Other failures lead to an augmentation only when the scene's own trial
  // figures ask for it.
  const bool augment = reason == CameraFailure::TooFewMatches ||
                       (reason != CameraFailure::None && scene.shouldAugmentAfterFailure(config.maxTrialsPerCamera));
  if (augment) augmentAroundFailedCamera(c, config, scene, tracks, generator, logger, stop);
}

SequenceStepResult runCalibrationSequenceStep(const ConfigParameters& config, SceneState& scene,
                                              PointTrackVector& tracks, std::mt19937& generator,
                                              const LoggerCallbacks& logger, const StopCheck& stop) {
  const auto c = findNextCameraPair(scene, tracks, logger);
  if (!c) return SequenceStepResult::NoCameraLeft;
  // Asked before the camera is marked, so a cancelled step leaves it open and the scene unchanged.
  if (stop && stop()) return SequenceStepResult::Cancelled;
  scene.markProcessed(*c);
  const CameraFailure r = calibrateCameraAndAddTracks(*c, config, tracks, scene, generator, logger);
  if (r != CameraFailure::None) {
    applyCameraCalibrationFailureStrategy(r, *c, config, scene, tracks, generator, logger, stop);
    return SequenceStepResult::Failed;
  }
  // Must come before the log line, the optimisation and the normalisation: they take the
  // calibrated count and the calibration order from the scene, and the new camera has to be in
  // both.
  scene.markCalibrated(*c);
  statistics(scene, tracks,
             text("Added ", fileOf(scene, *c), " (", (*scene.cameras)[*c].camera->imageId(), ") [", counts(scene),
                  "]: "),
             20, logger);
  optimizeCalibratedScene(*c, config, tracks, scene, generator, logger, stop);
  if (config.normalizeScene) normalizeSceneFrame(scene, tracks, logger);
  logCalibrated(*c, scene, logger);
  return SequenceStepResult::Added;
}

// Enriches and bundles the finished block, then reopens the cameras that are still not calibrated.
// A false result, from the augmentation or the bundle, leaves the failed list and the trial counts
// as they were.
bool augmentCalibratedScene(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                            std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop) {
  logger.log(10, "Augmenting scene adding more matches from initial tracks");
  if (!augmentTracks(config.maxBundleReprojectionError, config.augmentationReprojectionThreshold, AugmentScope{},
                     scene, tracks, generator, logger))
    return false;
  // A failed bundle ends here: the tracks keep what it left.
  if (!runStructureAndMotionBundleAdjustment(config.maxBundleReprojectionError, config, scene, tracks, logger,
                                             [&stop] { return stop && stop(); }))
    return false;
  cleanTracksAfterAugmentation(tracks, *scene.cameras, logger);
  removeTracksByError(tracks, config.maxBundleReprojectionError, logger);
  statistics(scene, tracks, "Augmented scene (atps)", 20, logger);
  scene.failedCameras.clear();
  scene.totalTrials = 0;
  for (std::size_t i = 0; i < scene.calibrated.size(); ++i)
    if (!scene.calibrated[i]) {
      scene.processed[i] = false;
      // A reset trial count also brings back the first-attempt rule of calibrateCamera, so the
      // stricter spread of 0.5 applies again.
      scene.trialCount[i] = 0;
    }
  return true;
}

// Writes the two poses into the images and enters both in the scene's bookkeeping. The flag in the
// image and the one in the scene are separate and have to be set together. The first image also
// comes first in calibrationOrder.
void applyInitialPair(const CalibCameraPair& pair, SceneState& scene) {
  const auto place = [&scene](std::size_t i, const Rotation& rotation, const Eigen::Vector3d& centre) {
    CameraImage& image = (*scene.cameras)[i];
    // The angles come before the centre, in the order omega, phi, kappa, x, y, z; the call below
    // takes a plain array, so a swapped entry would not be noticed by the compiler.
    const double pose[6] = {rotation.omega(), rotation.phi(), rotation.kappa(), centre.x(), centre.y(), centre.z()};
    image.camera->externals().setParameters(pose, OptimExtType::PositionAndOrientation, true);
    image.calibrated = true;
  };
  place(pair.first, pair.firstRotation, pair.firstCentre);
  place(pair.second, pair.secondRotation, pair.secondCentre);
  scene.calibrationOrder.push_back(pair.first);
  scene.calibrationOrder.push_back(pair.second);
  for (const std::size_t i : {pair.first, pair.second}) {
    // The status list is optional and may be shorter than the image list, hence both tests before
    // it is indexed.
    if (scene.pairStatus && i < scene.pairStatus->size()) markPairStatusUsed((*scene.pairStatus)[i]);
    scene.processed[i] = true;
    scene.calibrated[i] = true;
  }
}

void alignInitialPairToGeolocation(std::size_t a, std::size_t b, CameraImageVector& cameras, PointTrackVector& tracks,
                                   const LoggerCallbacks& logger) {
  const double gd = (cameras[a].geolocation - cameras[b].geolocation).norm();
  const double cd =
      (cameras[a].camera->externals().position() - cameras[b].camera->externals().position()).norm();
  // The scale gd / cd is only usable when both images carry a geotag and the two tags and the two
  // centres lie apart: a missing tag measures a distance to nowhere, tags that coincide give a
  // scale of 0, which would collapse the pair and all its points onto one spot, and centres that
  // coincide give an infinite or NaN scale, which would leave no finite pose or point in the
  // block. The pair then keeps its own frame, and the warning says why it was not moved onto the
  // geotags.
  if (!cameras[a].hasGeolocation() || !cameras[b].hasGeolocation() || !(gd > 1e-9) || !(cd > 1e-12) ||
      !std::isfinite(gd / cd)) {
    // NaN distances end up here too, because the tests above are written as !(x > limit), which is
    // true for NaN.
    logger.log(30, "Initial pair kept in its own frame: its geotags give no scale");
    return;
  }
  const OpkPrior& prior = cameras[a].orientationPrior;
  const Rotation orientation(prior.omegaRadians(), prior.phiRadians(), prior.kappaRadians());
  const RigidTransform T(orientation.matrix(), cameras[a].geolocation, gd / cd);
  // The same transform goes to both cameras and to every track point; moving only one side would
  // break the reprojections.
  for (const std::size_t i : {a, b}) cameras[i].camera->externals().applyTransform(T);
  for (PointTrack& track : tracks) track.position = T.apply(track.position);
}

// Runs the whole sequence from the initial pair to the last rescue pass. A stop request ends the
// loop and skips post-processing, but the tracks built so far are still returned. The pair's own
// tracks are copied and remain unchanged.
std::optional<PointTrackVector> calibrateSequentially(const CalibCameraPair& pair, const ConfigParameters& config,
                                                      SceneState& scene, std::mt19937& generator,
                                                      const LoggerCallbacks& logger, const StopCheck& stop) {
  CameraImageVector& cameras = *scene.cameras;
  logger.log(20, kSeparatorLine);
  logger.log(20, text("Initial pair <", cameras[pair.first].fileName(), " (", cameras[pair.first].camera->imageId(),
                      " ), ", cameras[pair.second].fileName(), " (", cameras[pair.second].camera->imageId(),
                      " )> error: ", pair.reprojectionError, " matches: ", pair.matchCount));
  logger.log(10, text("Pair indices ", pair.first, ", ", pair.second));
  logger.log(20, kSeparatorLine);
  applyInitialPair(pair, scene);
  PointTrackVector tracks = pair.tracks;
  // Done before any camera is added, while only two poses and the pair's points have to be moved.
  if (config.useGeolocation) alignInitialPairToGeolocation(pair.first, pair.second, cameras, tracks, logger);
  statistics(scene, tracks, "Start of sequential loop", 20, logger);
  // Works because every attempt marks its camera as processed and a failure clears that mark only
  // while trials are left; the trial limit is what keeps a hopeless camera from being picked
  // forever.
  while (scene.processedCount() < scene.enabledCount) {
    if (stop && stop()) break;
    ++scene.iteration;
    // Failed needs no handling here, since the step has already reopened, parked or dropped the
    // camera. After Cancelled the stop test at the top of the loop is the one that leaves it.
    const SequenceStepResult step = runCalibrationSequenceStep(config, scene, tracks, generator, logger, stop);
    if (step == SequenceStepResult::NoCameraLeft) {
      logger.log(20, "Calibration iteration stopped, no more cameras connected to the calibrated scene.");
      break;
    }
    // The images calibrated at the start include disabled ones, which the total leaves out: the
    // bar stops at 100.
    if (logger.progress && scene.progressTotal > 0)
      logger.progress(static_cast<int>(
          std::min(static_cast<double>(scene.calibratedCount() + scene.progressOffset) * 100.0 /
                       static_cast<double>(scene.progressTotal),
                   100.0)));
  }
  statistics(scene, tracks, "End of sequential loop", 20, logger);
  if (config.postProcessFailedCameras && !scene.failedCameras.empty() && !(stop && stop()))
    postProcessCameras(config, scene, tracks, generator, logger, stop);
  statistics(scene, tracks, "After post processing", 20, logger);
  return tracks;
}

}  // namespace kwarel::calibration::isc
