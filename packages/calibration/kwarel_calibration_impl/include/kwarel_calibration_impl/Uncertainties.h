#pragma once

// The uncertainties of a calibrated scene: the tracks and images that take part are selected, a
// geo-referenced bundle over copies of the images, control tracks and constraints gives the
// absolute set (with geo information) and, for blocks within the image limit, the relative set.

#include <cstdint>
#include <map>

#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/CovarianceData.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// The adjustment control of both covariance runs: the block's rotation bias and depth errors are
// part of the solve; the geolocation is not trusted blindly and projections stay in pixels.
ICalibrationBundle::AdjustmentControl uncertaintyAdjustmentControl(
    const std::map<uint64_t, OptimIntType>& internalsOptimType, OptimExtType externalsOptimType,
    LeverArmType leverarmOptimType);

// Fewer than three control tracks and geolocated images together and a block above the limit
// (blocks of at most relativeUncertaintyLimit images get the relative set) give an empty
// container. Running out of memory logs an error and keeps what was computed. The tracks'
// selection flags are set; the images, control tracks and constraints are not changed.
CovarianceDataContainer filterTracksAndComputeUncertainties(
    uint64_t threads, uint64_t relativeUncertaintyLimit, OptimizerType optimizerType,
    const std::map<uint64_t, OptimIntType>& internalsOptimType, OptimExtType externalsOptimType,
    LeverArmType leverarmOptimType, const std::map<uint64_t, RigSecondaryProcType>& rigOptimization,
    const GeoCorrectionMap& corrections, const SensorModels& sensors, const CameraImageVector& cameras,
    const PointTrackControlVector& controls, const OrientationConstraintVector& orientations,
    const ScaleConstraintVector& scales, PointTrackVector& tracks, IntersectionTrackVector& itps,
    const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
