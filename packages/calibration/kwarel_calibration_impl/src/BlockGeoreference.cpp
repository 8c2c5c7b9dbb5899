/*
 * Moves blocks, one file each, into the frame given by the image geotags. A pool runs one task per
 * block file: it reads cameras, tracks and controls, applies one rigid transform to all three,
 * refines the result with a bundle adjustment, filters it and writes it back to the same path. The
 * tasks hold their own block data and share the settings, sensor models, corrections, logger and
 * progress accumulator. An exception in a task makes the whole step fail, while a block that is
 * skipped leaves its file as it was and does not count as a failure.
 */
#include "kwarel_calibration_impl/BlockGeoreference.h"

#include "BlockTasks.h"
#include "GeoreferenceMinObservations.h"

#include <Eigen/Core>

#include <algorithm>
#include <sstream>

#include "OutlierModels.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/Georeference.h"
#include "kwarel_calibration_processing/SceneFrame.h"
#include "kwarel_calibration_processing/ThreadPool.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

uint64_t georeferenceMinObservations(std::size_t images) {
  // The minimum shrinks as the block grows and stays between 10 and 40: 99 images give 4000 / 100
  // = 40, 199 give 20 and 399 give 10. The added one also avoids a division by zero for an empty
  // block.
  return std::clamp<uint64_t>(4000 / (static_cast<uint64_t>(images) + 1), 10, 40);
}

GeoreferenceProcessing::GeoreferenceProcessing(uint64_t threads, const SensorModels& sensors,
                                               const GeoCorrectionMap& corrections, Settings settings,
                                               std::function<bool()> cancel, const LoggerCallbacks& logger)
    : threads_(threads), sensors_(sensors), corrections_(corrections), settings_(std::move(settings)),
      cancel_(std::move(cancel)), logger_(logger) {
  logger_.log(20, "*******************************");
  logger_.log(20, "*******GeoreferenceProcessing**");
  logger_.log(20, "*******************************");
}

bool GeoreferenceProcessing::transformGeoReferenceClusters() {
  progress_.reset();
  const std::size_t blocks = settings_.clusterFiles.size();
  if (blocks == 0) return true;
  return runBlockTasks(threads_, blocks, [this](std::size_t i) { georeferenceBlock(i); }, logger_);
}

// Waits until the pool is idle before returning, which is why the queued lambdas may hold the task
// by reference. A thread count of zero is raised to one, since otherwise no worker would take the
// blocks.
bool runBlockTasks(uint64_t threads, std::size_t blocks, const std::function<void(std::size_t)>& task,
                   const LoggerCallbacks& logger) {
  bool failed = false;
  // The error text is copied out here because the pool is destroyed at the end of the inner scope,
  // before the message is logged.
  std::string text;
  {
    ThreadPool pool(std::max<uint64_t>(threads, 1));
    // The default priorities 0, -1, -2, ... start the blocks in list order.
    for (std::size_t i = 0; i < blocks; ++i) pool.enqueue([&task, i] { task(i); });
    // Declared after the pool, so the lock is released before the pool is destroyed.
    std::unique_lock lock(pool.mutex);
    pool.done.wait(lock, [&pool] { return pool.queuedCount == 0 && pool.runningCount == 0; });
    // Only a failed task stops the pool before it is destroyed.
    failed = pool.stop;
    text = pool.errorText;
  }
  // A task that threw stops the pool, which drops every block still queued: those blocks and the
  // failed one were never moved into the geolocation frame, and their files keep what the strategy
  // wrote. Returning normally would let the merge leave their photos out of the map (or place
  // them by a fit in their own frame) while the calibration is reported as a success and the
  // pool's error text is never shown; the failure is logged and returned instead.
  if (!failed) return true;
  logger.log(40, "Georeferencing of a block failed: " + text);
  return false;
}

void GeoreferenceProcessing::georeferenceBlock(std::size_t block) {
  const std::size_t blocks = settings_.clusterFiles.size();
  // Splits the threads between the blocks: 16 threads over 4 blocks give 4 each, while 4 threads
  // over 10 blocks would give 0 and are raised to 1. The division relies on the early return for
  // an empty block list.
  const OmpThreadCountScope openmp(static_cast<int>(std::max<uint64_t>(threads_ / blocks, 1)));
  const std::string& path = settings_.clusterFiles[block];
  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  if (!readCameraTracks(path, cameras, tracks, controls, header, logger_)) return;
  if (tracks.size() < 20) {
    logger_.log(20, logLine("Block ", path, " has only ", tracks.size(), " tracks."));
    return;
  }
  logger_.log(20, logLine("transformGeoReference ", path, ": ", cameras.size(), " cams ", tracks.size(), " tracks"));
  // A generator per block with the default seed makes the random draws of a block independent of
  // the order in which the threads pick up the others.
  std::mt19937 generator;
  // A false result means the block was not georeferenced, so the file must not be overwritten with
  // the changed copies in memory.
  if (!transformGeoReference(cameras, tracks, controls, generator)) return;
  for (const CameraImage& image : cameras.images)
    if (image.calibrated && image.hasGeolocation())
      logger_.log(20, logLine(image.fileName(), " XYZ: ", image.geolocation, " <-> ", image.cameraPosition()));
  // The constrained flag read from the header is handed back, because the merge uses it to decide
  // whether a block counts as georeferenced.
  writeCameraTracks(path, cameras, tracks, controls, header.constrained, logger_);
}

bool GeoreferenceProcessing::transformGeoReference(CameraImageVector& cameras, PointTrackVector& tracks,
                                                   PointTrackControlVector& controls, std::mt19937& generator) {
  cameras.georeferenceStatus = 0;
  // A rigid transform needs at least three point pairs to be determined, so fewer usable geotags
  // end here with the status at 0.
  if (cameras.countUsableGeolocated() < 3) {
    logger_.log(20, "less than 3 good geotagges images ");
    cameras.normalizeSceneFrame({}, tracks, logger_, 10.0, -1.0, true, settings_.isObliqueScene != 0);
    Eigen::Vector3d mean;
    Eigen::Matrix3d covariance;
    tracks.computeTrackStatistics(mean, covariance, logger_);
    cameras.computeCameraCentreStatistics({}, mean, covariance, logger_);
    return false;
  }
  RigidTransform transform;
  // The status becomes 1 only when the fit succeeds; the transform is applied and the bundle runs
  // in either case. Cameras, tracks and controls move in one call so that they stay in the same
  // frame.
  if (cameras.calculateGeoRigidTransform(generator, transform, logger_)) cameras.georeferenceStatus = 1;
  tracks.applyRigidTransform(controls, cameras, transform, withDebugSink(logger_));
  logTrackReprojectionStatistics(cameras, tracks, "Final ref", logger_.info);
  setGeoreferenceOutlierModels(cameras, settings_.cauchyLossScaleForGPS, logger_);
  runBundle(threads_, sensors_, corrections_, cameras, tracks, settings_, cancel_, progress_, logger_);
  logTrackReprojectionStatistics(cameras, tracks, "Final geo-referenced & filtered", logger_.info);
  return true;
}

void runBundle(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
               CameraImageVector& cameras, PointTrackVector& tracks,
               const GeoreferenceProcessing::Settings& settings, const std::function<bool()>& cancel,
               ProgressAccumulator& progress, const LoggerCallbacks& logger) {
  const auto task = static_cast<uint64_t>(progress.addTask(1.0));
  const uint64_t minObservations = georeferenceMinObservations(cameras.size());
  cameras.computeGeolocationBias(0, logger);
  std::vector<uint64_t> all(cameras.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
  PointTrackControlVector noControls;
  ICalibrationBundle::BundleImages selection;
  // Images with too few observations are left out of the adjustment here; the cameras and tracks
  // themselves are not removed until the filters below.
  selection.images = imagesWithObservations(threads, all, static_cast<int32_t>(minObservations), cameras, tracks,
                                             noControls, logger);
  selection.adjustStructure = true;
  PointTrackStructVector noRecords;
  IntersectionTrackVector noIntersections;
  OrientationConstraintVector noOrientations;
  ScaleConstraintVector noScales;
  // The bundle receives pointers to the empty lists above, so they have to outlive it; being
  // declared earlier, they are destroyed after it.
  auto bundle = createGeoBundle(threads, &sensors, &corrections, static_cast<int32_t>(settings.bundleType), &cameras, &tracks, &noRecords,
                                &noIntersections, &noControls, &noOrientations, &noScales);
  bundle->setGeoWeight({10.0, 10.0, 0.0});
  bundle->setSolverOptions(adjustmentParameters(1e-10, 0.01, 0.001, 0.0));
  bundle->setCallbacks(
      [&](uint64_t iteration) {
        // Iterations stand in for percent and are capped, so iteration 250 still reports 100.
        progress.setProgress(task, std::min<uint64_t>(iteration, 100));
        const int32_t overall = progress.update();
        if (logger.progress) logger.progress(overall);
        return cancel && cancel();
      },
      logger);
  ICalibrationBundle::AdjustmentControl control;
  control.internalsOptimization = settings.internalsOptimType;
  control.externalsOptimization = static_cast<int32_t>(OptimExtType::PositionAndOrientation);
  control.biasMode = 1;
  control.biasCentreMode = 0;
  control.useDepth = false;
  ICalibrationBundle::RigSettings rigs;
  rigs.rigProcessing = settings.rigOptimization;
  rigs.rigOverride = 0;
  rigs.unleashRig = false;
  rigs.rigsPresent = true;
  bundle->run(selection, control, rigs);  // an error is logged by run; the filters follow all the same

  // The order matters: dropping projections can leave a track too short, and the camera filter has
  // to judge images by the tracks that survive.
  removeTracksByWeight(tracks, logger, 0.5);
  removeProjectionsByError(cameras, tracks, logger);
  removeShortTracks(tracks, logger);
  filterCameraTracks(cameras, tracks, 20, allRigsStandard(settings.rigOptimization), logger);
  // The solver may stop after a few iterations, so the task is set to complete explicitly.
  progress.setProgress(task, 100);
  const int32_t overall = progress.update();
  if (logger.progress) logger.progress(overall);
  if (cancel) cancel();
}

}  // namespace kwarel::calibration
