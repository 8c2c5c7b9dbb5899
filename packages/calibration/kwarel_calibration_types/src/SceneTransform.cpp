/*
 * Applies one similarity transform to the parts of a scene: camera poses, track points, tie points
 * and control points. The overloads build on each other, from tracks alone to tracks with cameras
 * to both with control points, so each part is moved once per call.
 */
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

void CameraImage::applyRigidTransform(const RigidTransform& transform) {
  // Images that are disabled or have no camera are skipped silently and keep their old pose,
  // although the points around them move.
  if (status == Enabled && camera) camera->externals().applyRigidTransform(transform);
}

void PointTrackVector::applyRigidTransform(const RigidTransform& transform) {
  for (PointTrack& track : *this) track.position = transform.apply(track.position);
}

void IntersectionTrackVector::applyRigidTransform(const RigidTransform& transform) {
  for (IntersectionTrack& tiePoint : *this) tiePoint.position = transform.apply(tiePoint.position);
}

void PointTrackVector::applyRigidTransform(CameraImageVector& cameras, const RigidTransform& transform,
                                           const LoggerCallbacks& logger) {
  logger.debug("Apply rigid transform");
  for (std::size_t i = 0; i < cameras.size(); ++i) cameras[i].applyRigidTransform(transform);
  applyRigidTransform(transform);
}

void PointTrackVector::applyRigidTransform(PointTrackControlVector& controls, CameraImageVector& cameras,
                                           const RigidTransform& transform, const LoggerCallbacks& logger) {
  // Cameras and tracks go through the overload above; of a control point only the position is
  // changed here.
  applyRigidTransform(cameras, transform, logger);
  for (PointTrackControl& point : controls.points) point.position = transform.apply(point.position);
}

}  // namespace kwarel::calibration
