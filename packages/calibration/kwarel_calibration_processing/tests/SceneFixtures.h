/*
 * Builds enabled, calibrated images with zero angles and finds a point that all of them see, so
 * that a test can project it and add a known pixel offset. The exact pixels from project() go into
 * tracks through observation(), and residuals are then measured against the point that
 * visiblePoint() returned.
 */
#pragma once

// Small camera blocks for the scene tests: identical pinhole cameras side by side.

#include <string>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration::testing {

// Images made with an equal sensorId carry the same lens id, so per-sensor statistics put them in
// one group.
inline CameraImage makeImage(const std::string& path, uint64_t sensorId, double x, double y, double z) {
  PerspectiveCamera3 lens(3000, 2000, 1500, 0.0, 0.0, 0.0, 4000, 3000);
  lens.setId(sensorId);
  lens.setNames("Cam", "Cam");
  CameraImage image(path, CalibCamera(lens, 100 + sensorId, ShutterModel::GlobalShutter), 3.0, 6.0,
                    OpkPrior(), 0.0, true);
  const double pose[6] = {0.0, 0.0, 0.0, x, y, z};
  image.camera->externals().setParameters(pose, OptimExtType::All, true);
  image.status = Enabled;
  image.calibrated = true;
  return image;
}

// A point in front of every camera of the block, found by trying both sides of the cameras.
inline Eigen::Vector3d visiblePoint(const CameraImageVector& cameras) {
  for (double z : {20.0, -20.0}) {
    const Eigen::Vector3d X(0.3, 0.2, z);
    bool all = true;
    for (const CameraImage& image : cameras.images) {
      Eigen::Vector2d pixel;
      all = all && projectIfVisible(*image.camera, X, pixel);
    }
    if (all) return X;
  }
  // Zero means that neither side worked. It cannot be mistaken for a result, because both
  // candidates have a z of 20 or -20.
  return Eigen::Vector3d::Zero();
}

inline Eigen::Vector2d project(const CameraImage& image, const Eigen::Vector3d& X) {
  Eigen::Vector2d pixel;
  projectToImage(image.camera->internals(), image.camera->externals(), X, pixel, false);
  return pixel;
}

inline PointTrackObservation observation(int32_t image, const Eigen::Vector2d& pixel, double scale = 1.0,
                                         int32_t feature = 0) {
  PointTrackObservation o;
  o.imageIndex = image;
  o.pixel = pixel;
  o.scale = scale;
  o.featureId = feature;
  return o;
}

}  // namespace kwarel::calibration::testing
