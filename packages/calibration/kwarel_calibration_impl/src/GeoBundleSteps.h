#pragma once

// The pieces of the geo-referenced bundle that the georeferencing, the uncertainties and the
// rolling-shutter runs share inside this library.

#include <cstddef>
#include <cstdint>

#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Whether the control points tie a block to the ground: with t the 3-D ground control points seen
// in two or more calibrated images, g = 5 for t = 2, else min(3t, 6); o = the orientation
// constraints (at most 2) and s = the scale constraints (at most 1, only while g < 5) whose two
// points are both seen so; true when g + o + s >= 6.
bool controlPointsFixBlock(const CameraImageVector& cameras, const PointTrackControlVector& controls,
                           const ScaleConstraintVector& scales, const OrientationConstraintVector& orientations);

// The filters after a geo-referenced bundle, each step on the tracks and then on the tie points
// (their marks taken as tracks): observations weighted below 0.5; projections that fail, or lie
// beyond 10 px for the tie points; tracks whose recomputed error is above 2.5 (tie points 5.0);
// single observations; observations at 100 times their sensor's median distance or beyond; the
// consistency step with 2.5 (tie points 5.0); with `rigs` the tracks inside one rig capture; and
// single observations again.
void filterGeoBundleTracks(const CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                           bool rigs, const LoggerCallbacks& logger);

// The geo-referenced bundle's solver options: damping from 100 down to 1e-10, EM tolerance 0.001,
// inlier prior 0.01, stop below an RMS residual of 0.1 (the lever-arm re-run starts its damping at 1).
ICalibrationBundle::AdjustmentParameters geoBundleSolverOptions();

// 4000 / (enabled calibrated images + 1), clamped to [10, 40].
int64_t geoBundleTrackDivisor(std::size_t enabledCalibratedImages);

}  // namespace kwarel::calibration
