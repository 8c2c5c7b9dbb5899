#pragma once

// The whole initial processing of a run: input summary, keypoints, pairs, matching, tracks and
// the calibration phase with its optional steps (rolling shutter, rematching, camera addition,
// rig processing), each phase with its own logger and the calibration phase divided into fixed
// progress ranges.

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_impl/Uncertainties.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/DepthExtractor.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/CovarianceData.h"

namespace kwarel::calibration {

struct InitialProcessingResult {
  CameraImageVector cameras;
  PointTrackVector tracks;
  IntersectionTrackVector itps;
  CovarianceDataContainer covariance;
  PointTrackControlVector controlPoints;
  ScaleConstraintVector scaleConstraints;
  OrientationConstraintVector orientationConstraints;
};

// Throws AbortProcessing when cancelled and FailedToCalibrateCameras when a phase fails; the
// steps' own exceptions pass through. The inputs are not changed.
InitialProcessingResult runInitialProcessing(const InitialProcessingSettings& settings, const PixelRangeMap& pixelRanges,
                                             const BandNameMap& bandNames, const GeoCorrectionMap& corrections,
                                             const std::vector<FeatureExtractionImageInfo>& imageInfos,
                                             const HeightMap& heights, const InitialProcessingCallbacks& callbacks,
                                             const CameraImageVector& cameras,
                                             const PointTrackControlVector& controlPoints,
                                             const ScaleConstraintVector& scaleConstraints,
                                             const OrientationConstraintVector& orientationConstraints,
                                             const std::optional<DepthInputs>& depthInputs,
                                             const TiePointCallback& tiePointAdapter = {});

// The second control-point pass runs when a control point has measured 3-D coordinates and fewer
// than nine in ten of the calibrated geolocated images kept a geolocation weight above 0.1.
bool needsSecondControlPointPass(const CameraImageVector& cameras, const PointTrackControlVector& controls);

// Re-matching of the calibrated block and its re-optimisation; the calibrated work files are
// written again. Throws AbortProcessing when cancelled (also when the re-matching itself stopped
// on the cancel request) and FailedToCalibrateCameras "Rematch" when it failed.
void runRematchStep(const InitialProcessingSettings& settings, SensorModels sensors,
                    const GeoCorrectionMap& corrections, const HeightMap& heights,
                    const std::unique_ptr<LoggerCallbacks>& logger, const InitialProcessingCallbacks& callbacks,
                    PointTrackStructVector& featureTracks, CameraImageVector& cameras, PointTrackVector& tracks,
                    PointTrackControlVector& controls);

// The rig cameras placed from their references and their relatives optimised; the secondaries
// are placed first only after the standard strategy.
void runRigProcessingStep(const InitialProcessingSettings& settings, SensorModels sensors,
                          const GeoCorrectionMap& corrections, const BandNameMap& bandNames,
                          const std::unique_ptr<LoggerCallbacks>& logger, const InitialProcessingCallbacks& callbacks,
                          CameraImageVector& cameras, PointTrackVector& tracks, PointTrackControlVector& controls,
                          ScaleConstraintVector& scales, OrientationConstraintVector& orientations);

// One camera model per distinct sensor of the cameras, in the order the sensors first appear.
SensorModels collectSensorModels(const CameraImageVector& cameras);

}  // namespace kwarel::calibration
