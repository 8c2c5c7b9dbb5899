/*
 * Runs a whole scene calibration: calibrateScene picks one of four strategies by calibType, runs
 * it and returns the resulting tracks, while the cameras are updated in place. Types 0 and 1 are
 * followed by a georeferencing stage that fills the result, whereas types 2 and 3 take the tracks
 * from the strategy and write the files themselves. Large inputs such as features, matches and
 * feature tracks are dropped as soon as a strategy no longer needs them. Failure and cancellation
 * leave as exceptions, with throwCancelledOrFailed choosing between the two.
 * georeferenceBlockRecords works from the block records in the results folder and treats a single
 * block differently from several.
 */
#include "kwarel_calibration_impl/SceneCalibration.h"

#include <random>
#include <utility>

#include "kwarel_calibration_impl/BlockGeoreference.h"
#include "kwarel_calibration_impl/BlockMerging.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/GCPProcessing.h"
#include "kwarel_calibration_impl/PhaseCallbacks.h"
#include "kwarel_calibration_impl/StrategyOptions.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"

namespace kwarel::calibration {

namespace {

// The result is keyed by sensor id, so images that share a sensor share one entry. Images without
// a camera and sensors without band names add nothing.
CameraInfoMap cameraInfoOf(const CameraImageVector& cameras, const BandNameMap& bandNames) {
  CameraInfoMap info;
  for (const CameraImage& image : cameras.images) {
    if (!image.camera) continue;
    const auto names = bandNames.find(image.sensorId());
    if (names != bandNames.end()) info[image.sensorId()] = names->second;
  }
  return info;
}

// Leaves features null and matches empty. Whatever still refers to the feature set must not use it
// after this call.
void releaseMatchingData(std::unique_ptr<FeatureSet>& features, MatchSet& matches) {
  features.reset();
  matches = MatchSet();
}

}  // namespace

std::vector<std::string> listBlockRecordFiles(const std::string& folder) { return listClusterRecords(folder, true); }

// Does not return: both paths throw, and the callers rely on that by having no return after it.
// Cancellation is asked for at this moment, so a step that failed while a cancel request was
// pending is reported as aborted and not as failed. The status goes out before the throw.
void throwCancelledOrFailed(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks) {
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Failed);
  throw FailedToCalibrateCameras("Calibration");
}

// An empty path skips its file. A failed write is logged and not thrown, so the calibration can
// still succeed without its files, and a failure on the cameras does not stop the tracks from
// being written.
void writeCalibratedCamerasAndTracks(const CameraImageVector& cameras, const PointTrackVector& tracks,
                                     const std::string& camerasPath, const std::string& tracksPath,
                                     const LoggerCallbacks& logger) {
  if (!camerasPath.empty())
    if (const WriteResult written = cameras.write(camerasPath); !written) logger.log(40, written.error().what());
  if (!tracksPath.empty())
    if (const WriteResult written = tracks.write(tracksPath); !written) logger.log(40, written.error().what());
}

// The temporary takes over the old content and is destroyed at the end of the statement, which
// frees the memory at once; clearing a container may keep its capacity.
void releaseFeatureTracks(PointTrackStructVector& tracks) { PointTrackStructVector().swap(tracks); }

// With exactly one block record, its content is loaded and georeferenced in memory. With any other
// number, the records are georeferenced as blocks, then moved onto the control points if there are
// some, and merged into cameras and tracks. This order matters, because the merge puts the blocks
// together in the frame that the earlier steps gave them.
void georeferenceBlockRecords(uint64_t threads, const InitialProcessingSettings& settings, const SensorModels& sensors,
                              const GeoCorrectionMap& corrections, const PointTrackVector& strategyTracks,
                              const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks,
                              CameraImageVector& cameras, PointTrackVector& tracks, PointTrackControlVector& controls,
                              ScaleConstraintVector& scales, OrientationConstraintVector& orientations) {
  const std::vector<std::string> blocks = listBlockRecordFiles(settings.resultsDir);
  GeoreferenceProcessing georeference(threads, sensors, corrections, makeGeoreferenceSettings(settings, blocks),
                                      callbacks.cancel, logger);
  if (blocks.size() == 1) {
    ClusterSummary header;
    CameraImageVector read;
    PointTrackVector readTracks;
    PointTrackControlVector readControls;
    // The record is read into local objects, so a failed read does not leave the caller's data
    // half replaced. In that case cameras and controls stay as passed in, and the tracks come from
    // the strategy.
    if (readCameraTracks(blocks.front(), read, readTracks, readControls, header, logger)) {
      cameras = std::move(read);
      tracks = std::move(readTracks);
      controls = std::move(readControls);
    } else {
      tracks = strategyTracks;
    }
    // The fixed seed gives the same random sequence in each run, which keeps results repeatable.
    std::mt19937 generator(5489u);
    // transformGeoReference gets a copy, so what it does to the control points does not reach the
    // caller's controls.
    PointTrackControlVector discarded = controls;
    georeference.transformGeoReference(cameras, tracks, discarded, generator);
    return;
  }
  // False when a block task threw (the pool then drops the blocks still queued): those blocks
  // were never georeferenced. Merging anyway would leave their photos out of the map, or place
  // them in their own frame, and report the calibration as a success; the run fails instead.
  if (!georeference.transformGeoReferenceClusters()) throwCancelledOrFailed(logger, callbacks);
  if (controls.size() > 0) {
    // The blocks that the control points reach are moved onto them and marked as fixed.
    IntersectionTrackVector noItps;
    GCPProcessing processing(threads, settings.maxRamMB, sensors, corrections, ImageSegmentGraphs(),
                             makeClusterGcpOptions(settings), geolocationBiasNotTranslation(settings) ? 1 : 0,
                             cameras, tracks, noItps, controls, scales, orientations, SensorPixelRanges(),
                             callbacks.cancel, logger);
    // The same when a block task of the control-point georeferencing threw: the blocks it and
    // the dropped queue held are not on the control points, and would be merged as if they were.
    if (!processing.transformGeoReferenceClusters(blocks)) throwCancelledOrFailed(logger, callbacks);
  }
  mergeClusters(blocks, settings.calibratedCameraImageVectorPath, settings.calibratedTracksPath,
                allRigsStandard(settings.rigOptimization), Eigen::Vector3d::Zero(), cameras, tracks, logger);
}

PointTrackVector calibrateScene(const InitialProcessingSettings& settings, SensorModels sensors,
                                const GeoCorrectionMap& corrections, const BandNameMap& bandNames,
                                LoggerCallbacks logger, const InitialProcessingCallbacks& callbacks,
                                TwoImageRelationMatrix& relations, PointTrackStructVector& featureTracks,
                                std::unique_ptr<FeatureSet>& features, MatchSet& matches, CameraImageVector& cameras,
                                PointTrackControlVector& controls, ScaleConstraintVector& scales,
                                OrientationConstraintVector& orientations) {
  // Keeps the caller's callback, because logger.progress is replaced below. Each sub-range is
  // built from this one; building the 80 to 100 range on the already narrowed callback would nest
  // it inside 0 to 80. The logger is a by-value parameter, so the caller's own callback is not
  // changed.
  const std::function<void(int)> phase = logger.progress;
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  if (logger.progress) logger.progress(0);
  // A maxCPUs setting of 0 is raised to one thread.
  const Resources resources{.maxCPUs = std::max<uint64_t>(settings.maxCPUs, 1), .useGpu = settings.useGpu};
  // Has to come before the strategies, which are built on the cameras and feature tracks that this
  // may change.
  if (settings.rigPrimaryCameraAdjustableForMatches)
    changeRigReferenceCameras(cameras, featureTracks, settings.rigOptimization, cameraInfoOf(cameras, bandNames),
                              logger);
  PointTrackVector result;
  switch (settings.calibType) {
    case 0: {
      relations.clear();
      logger.progress = createSubProgress(0, 80, phase);
      // The strategy lives on through the georeferencing, which may fall back to its tracks.
      CalibrateProcessingEssMatrix strategy(sensors, corrections, makeStandardOptions(settings), resources, cameras,
                                            controls, featureTracks, features.get(), &matches, callbacks.cancel, logger);
      if (!strategy.calibrate()) throwCancelledOrFailed(logger, callbacks);
      // The strategy is still alive but was given features.get(), which points to freed memory
      // after this line. From here on just its calibrated results may be used.
      releaseMatchingData(features, matches);
      releaseFeatureTracks(featureTracks);
      logger.progress = createSubProgress(80, 100, phase);
      readCamerasAndTracksAndRunGeoReferencing(resources.maxCPUs, settings, sensors, corrections, strategy, logger,
                                               callbacks, cameras, result, controls, scales, orientations);
      break;
    }
    case 1: {
      // This strategy takes neither features nor matches, so their memory can go before it starts
      // and not after, as in the other cases.
      releaseMatchingData(features, matches);
      relations.clear();
      logger.progress = createSubProgress(0, 80, phase);
      CalibrateProcessingSequential strategy(sensors, corrections, makeScalableOptions(settings), cameras, controls,
                                             featureTracks, callbacks.cancel, logger);
      if (!strategy.calibrate()) throwCancelledOrFailed(logger, callbacks);
      releaseFeatureTracks(featureTracks);
      logger.progress = createSubProgress(80, 100, phase);
      readCamerasAndTracksAndRunGeoReferencing(resources.maxCPUs, settings, sensors, corrections, strategy, logger,
                                               callbacks, cameras, result, controls, scales, orientations);
      break;
    }
    case 2: {
      // The matching step of a planar run verified its pairs with decomposed homographies.
      {
        // Dereferences features, so type 2 needs a feature set, as does type 3. The inner scope
        // destroys the strategy before the features, matches and relations it was given are
        // released.
        CalibrateProcessingHomography strategy(sensors, corrections,
                                               makePlanarOptions(settings, listBlockRecordFiles(settings.resultsDir)),
                                               resources, cameras, controls, featureTracks, *features, matches, relations,
                                               callbacks.cancel, logger);
        // run() is reached only if prepare() succeeded.
        if (!strategy.prepare() || !strategy.run()) throwCancelledOrFailed(logger, callbacks);
        result = strategy.calibratedTracks();
      }
      releaseMatchingData(features, matches);
      releaseFeatureTracks(featureTracks);
      // Cleared here and not at the start as in the other cases, since the planar strategy works
      // with the relations.
      relations.clear();
      writeCalibratedCamerasAndTracks(cameras, result, settings.calibratedCameraImageVectorPath,
                                      settings.calibratedTracksPath, logger);
      break;
    }
    case 3: {
      relations.clear();
      {
        // The scope ends the strategy's life before its inputs are released, so the tracks are
        // copied or moved into result inside it.
        CalibrateProcessingGeoTag strategy(sensors, corrections, makeTrustedLocationOptions(settings), resources,
                                           cameras, controls, featureTracks, matches, *features, callbacks.cancel,
                                           logger);
        strategy.init();
        if (!strategy.calibrate()) throwCancelledOrFailed(logger, callbacks);
        result = strategy.calibratedTracks();
      }
      releaseMatchingData(features, matches);
      releaseFeatureTracks(featureTracks);
      writeCalibratedCamerasAndTracks(cameras, result, settings.calibratedCameraImageVectorPath,
                                      settings.calibratedTracksPath, logger);
      break;
    }
    default:
      logger.log(40, "Invalid calibration type " + std::to_string(settings.calibType));
      throw FailedToCalibrateCameras("Invalid setting");
  }
  // A cancel request that arrives after the strategy has finished still discards the result and
  // ends the run as aborted.
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  // A strategy may report success without a usable outcome, so at least one counted camera and one
  // track are required. Otherwise the run is reported as failed.
  if (cameras.countEnabledWithStatus2() > 0 && !result.empty()) {
    if (logger.progress) logger.progress(100);
    return result;
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Failed);
  logger.log(40, "Scene calibration failed, no calibrated cameras.");
  throw FailedToCalibrateCameras("No calibrated cameras");
}

}  // namespace kwarel::calibration
