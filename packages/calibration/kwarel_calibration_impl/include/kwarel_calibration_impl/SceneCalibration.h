#pragma once

// The scene step of a run: one of the four strategies, chosen by the calibration type, turns the
// matched images into calibrated cameras and tracks; the strategies that leave cluster records
// have them georeferenced on the worker pool and read back or merged. The large matching data is
// released once the strategy no longer needs it.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationMatrix.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using BandNameMap = std::unordered_map<uint64_t, std::vector<std::string>>;

// Throws AbortProcessing when cancelled and FailedToCalibrateCameras when the strategy fails or
// leaves no calibrated camera or no track. Afterwards the feature store and the matches are
// freed, the feature tracks emptied and the relation store cleared.
PointTrackVector calibrateScene(const InitialProcessingSettings& settings, SensorModels sensors,
                                const GeoCorrectionMap& corrections, const BandNameMap& bandNames,
                                LoggerCallbacks logger, const InitialProcessingCallbacks& callbacks,
                                TwoImageRelationMatrix& relations, PointTrackStructVector& featureTracks,
                                std::unique_ptr<FeatureSet>& features, MatchSet& matches, CameraImageVector& cameras,
                                PointTrackControlVector& controls, ScaleConstraintVector& scales,
                                OrientationConstraintVector& orientations);

// The cluster records of the results folder georeferenced (one alone, several in parallel on
// the pool, then with control points once more on the control points, and then merged) into the
// cameras and tracks. A record that cannot be read leaves the strategy's own tracks. A block task
// that failed ends the step with FailedToCalibrateCameras.
void georeferenceBlockRecords(uint64_t threads, const InitialProcessingSettings& settings, const SensorModels& sensors,
                              const GeoCorrectionMap& corrections, const PointTrackVector& strategyTracks,
                              const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks,
                              CameraImageVector& cameras, PointTrackVector& tracks, PointTrackControlVector& controls,
                              ScaleConstraintVector& scales, OrientationConstraintVector& orientations);

// The same for a finished strategy that left cluster records (the standard and the scalable
// ones); the strategy is still alive and lends its calibrated tracks.
template <class FinishedStrategy>
void readCamerasAndTracksAndRunGeoReferencing(uint64_t threads, const InitialProcessingSettings& settings,
                                              const SensorModels& sensors, const GeoCorrectionMap& corrections,
                                              const FinishedStrategy& strategy, const LoggerCallbacks& logger,
                                              const InitialProcessingCallbacks& callbacks, CameraImageVector& cameras,
                                              PointTrackVector& tracks, PointTrackControlVector& controls,
                                              ScaleConstraintVector& scales, OrientationConstraintVector& orientations) {
  georeferenceBlockRecords(threads, settings, sensors, corrections, strategy.calibratedTracks(), logger, callbacks,
                           cameras, tracks, controls, scales, orientations);
}

// The cluster records (".kwdrec") in the folder and below it.
std::vector<std::string> listBlockRecordFiles(const std::string& folder);

// After a strategy returned false: AbortProcessing when cancelled, else FailedToCalibrateCameras
// "Calibration".
[[noreturn]] void throwCancelledOrFailed(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks);

// Both work files; a write error goes to the error channel and the step goes on.
void writeCalibratedCamerasAndTracks(const CameraImageVector& cameras, const PointTrackVector& tracks,
                                     const std::string& camerasPath, const std::string& tracksPath,
                                     const LoggerCallbacks& logger);

void releaseFeatureTracks(PointTrackStructVector& tracks);

}  // namespace kwarel::calibration
