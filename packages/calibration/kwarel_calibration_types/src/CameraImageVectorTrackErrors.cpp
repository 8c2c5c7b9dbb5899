/*
 * Measures how far a track's observed pixels lie from the projection of its 3D position and stores
 * the result in track.error. Both methods skip observations with an image index out of range, a
 * negative weight, or an image that is not calibrated and enabled. They differ in the statistic,
 * in the value left when nothing counts, and in that the mean version also changes observation
 * weights.
 */
#include <cmath>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration {

// Per image coordinate, so the error reads in pixels. With no observation counted it is 0 / 0,
// not a number, which every error test refuses (a -1 would pass the "at most" tests).
void CameraImageVector::computeTrackError(PointTrack& track) const {
  // A track with fewer than two observations keeps the error it had before the call.
  if (track.observations.size() < 2) return;
  double sum = 0.0;
  std::size_t count = 0;
  for (const PointTrackObservation& o : track.observations) {
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= images.size() || o.reprojectionWeight < 0)
      continue;
    const CameraImage& image = images[static_cast<std::size_t>(o.imageIndex)];
    if (!image.isCalibratedAndEnabled()) continue;
    const CalibCamera& camera = *image.camera;
    Eigen::Vector2d projected;
    // Used only as a test that the point projects; the residual below does its own projection. A
    // weight of zero still counts here.
    if (!projectToImage(camera.internals(), camera.externals(), track.position, projected, false)) continue;
    sum += camera.reprojectionResidual(track.position, o.pixel).squaredNorm();
    ++count;
  }
  // Each observation adds two coordinates, hence the 2. Residuals (3, 4) and (0, 5) give sqrt(50 /
  // 4), about 3.54, where computeMeanTrackError gives 5.
  track.error = std::sqrt(sum / (2.0 * static_cast<double>(count)));
}

// Mean pixel distance over the visible observations with a weight above 0.5, or -1 if there are
// none.
void CameraImageVector::computeMeanTrackError(PointTrack& track) const {
  track.error = -1.0;
  if (track.observations.size() < 2) return;
  double sum = 0.0;
  std::size_t count = 0;
  for (PointTrackObservation& o : track.observations) {
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= images.size() || o.reprojectionWeight < 0)
      continue;
    const CameraImage& image = images[static_cast<std::size_t>(o.imageIndex)];
    if (!image.isCalibratedAndEnabled()) continue;
    Eigen::Vector2d pixel;
    // The zero is written into the track and outlasts this call, so an observation hidden once
    // stays out of later means unless its weight is set again.
    if (!projectIfVisible(*image.camera, track.position, pixel)) o.reprojectionWeight = 0.0;
    if (o.reprojectionWeight <= 0.5) continue;
    sum += image.camera->reprojectionResidual(track.position, o.pixel).norm();
    ++count;
  }
  if (count > 0) track.error = sum / static_cast<double>(count);
}

}  // namespace kwarel::calibration
