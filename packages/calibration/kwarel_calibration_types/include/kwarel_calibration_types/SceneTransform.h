#pragma once

// One similarity transform applied to a whole calibrated scene: the poses of the enabled images
// and the positions of tracks and control points, so that every part stays in one frame.
// Observations, errors and flags are untouched; a disabled image keeps its old pose.

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Moves the image's pose when it is enabled; nothing otherwise.
void applyRigidTransform(CameraImage& image, const RigidTransform& transform);
// Every track position p becomes transform.apply(p).
void applyRigidTransform(PointTrackVector& tracks, const RigidTransform& transform);
// Every tie point's position p becomes transform.apply(p); its marks are untouched.
void applyRigidTransform(IntersectionTrackVector& tiePoints, const RigidTransform& transform);
// Writes "Apply rigid transform" on the debug channel (which must be set), moves the enabled
// images and transforms the tracks.
void applyRigidTransform(PointTrackVector& tracks, CameraImageVector& cameras, const RigidTransform& transform,
                         const LoggerCallbacks& logger);
// As above, then every control point's position.
void applyRigidTransform(PointTrackVector& tracks, PointTrackControlVector& controls, CameraImageVector& cameras,
                         const RigidTransform& transform, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
