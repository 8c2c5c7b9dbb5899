#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

void applyRigidTransform(CameraImage& image, const RigidTransform& transform) {
  if (image.status == Enabled && image.camera) image.camera->externals().applyTransform(transform);
}

void applyRigidTransform(PointTrackVector& tracks, const RigidTransform& transform) {
  for (PointTrack& track : tracks) track.position = transform.apply(track.position);
}

void applyRigidTransform(IntersectionTrackVector& tiePoints, const RigidTransform& transform) {
  for (ImageMarkSet& tiePoint : tiePoints) tiePoint.position = transform.apply(tiePoint.position);
}

void applyRigidTransform(PointTrackVector& tracks, CameraImageVector& cameras, const RigidTransform& transform,
                         const LoggerCallbacks& logger) {
  logger.debug("Apply rigid transform");
  for (std::size_t i = 0; i < cameras.size(); ++i) applyRigidTransform(cameras[i], transform);
  applyRigidTransform(tracks, transform);
}

void applyRigidTransform(PointTrackVector& tracks, PointTrackControlVector& controls, CameraImageVector& cameras,
                         const RigidTransform& transform, const LoggerCallbacks& logger) {
  applyRigidTransform(tracks, cameras, transform, logger);
  for (PointTrackControl& point : controls.points) point.position = transform.apply(point.position);
}

}  // namespace kwarel::calibration
