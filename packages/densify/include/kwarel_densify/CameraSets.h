#pragma once

#include <Eigen/Core>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CameraParameter.h"

namespace kwarel::densify {

struct PerspectiveCameraSetProbe;

using Vec2f = Eigen::Vector2f;
using Vec3f = Eigen::Vector3f;
using Mat3f = Eigen::Matrix3f;
// Derivative of a pixel (u, v) with respect to a world point, stored column by column:
// du/dX, dv/dX, du/dY, dv/dY, du/dZ, dv/dZ.
using PixelJacobian = Eigen::Matrix<float, 2, 3>;

namespace detail {
// Per seed, the unit sum of the unit directions towards the cameras of its visibility list into
// which it projects (zero when none): the seed's starting normal, pointing at its cameras.
template <typename CameraSet>
void normalsTowardsCameras(const CameraSet& cameras, const float* positions, const int32_t* offsets,
                           const uint16_t* seedCameras, int n, float* normals) {
  for (int s = 0; s < n; ++s) {
    const Vec3f X(positions[3 * s], positions[3 * s + 1], positions[3 * s + 2]);
    Vec3f sum = Vec3f::Zero();
    for (int32_t k = offsets[s]; k < offsets[s + 1]; ++k) {
      Vec2f pixel;
      if (!cameras.project(seedCameras[k], X, pixel)) continue;
      const Vec3f d = cameras.center(seedCameras[k]) - X;
      const float len2 = d.squaredNorm();
      sum += len2 > 0.0f ? Vec3f(d / std::sqrt(len2)) : d;
    }
    const float s2 = sum.squaredNorm();
    if (s2 > 0.0f) sum /= std::sqrt(s2);
    for (int a = 0; a < 3; ++a) normals[3 * s + a] = sum[a];
  }
}
}  // namespace detail

// Compact single-precision copy of a cluster whose cameras are all global-shutter pinhole cameras
// with at most radial and tangential distortion. Projection is plain float arithmetic.
class PerspectiveCameraSet {
 public:
  struct Sensor {
    float focal = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    int32_t distortionKind = 0;  // 0 none, 3 radial, 5 radial and tangential
    float k1 = 0.0f, k2 = 0.0f, k3 = 0.0f;
    float t1 = 0.0f, t2 = 0.0f;
    uint64_t internalsId = 0;
    int32_t height = 0;
    int32_t width = 0;
  };
  struct Pose {
    uint64_t sensorIndex = 0;
    Vec3f center = Vec3f::Zero();
    Mat3f rotation = Mat3f::Identity();  // world to camera; row 3 is the viewing direction
  };

  PerspectiveCameraSet() = default;
  PerspectiveCameraSet(std::vector<Sensor> sensors, std::vector<Pose> poses);

  std::size_t size() const { return poses_.size(); }
  int32_t width(std::size_t i) const { return sensorOf(i).width; }
  int32_t height(std::size_t i) const { return sensorOf(i).height; }
  float focalLength(std::size_t i) const { return sensorOf(i).focal; }
  Vec2f principalPoint(std::size_t i) const { return {sensorOf(i).cx, sensorOf(i).cy}; }
  uint64_t sensorId(std::size_t i) const { return sensorOf(i).internalsId; }
  // The patch engine's name for it: the key of the sensor's ray grid.
  uint64_t sensorKey(std::size_t i) const { return sensorId(i); }
  Vec3f center(std::size_t i) const { return poses_[i].center; }
  Vec3f centerAtPixel(std::size_t i, const Vec2f& /*pixel*/) const { return poses_[i].center; }
  Mat3f rotation(std::size_t i) const { return poses_[i].rotation; }

  // Projection with the depth test (a point behind the camera leaves the pixel untouched) and
  // the bounds test 0 <= u < width, 0 <= v < height.
  bool project(std::size_t i, const Vec3f& point, Vec2f& pixel) const {
    const Pose& pose = poses_[i];
    const Sensor& s = sensors_[pose.sensorIndex];
    const Vec3f d = point - pose.center;
    const float zc = pose.rotation.row(2).dot(d);
    if (zc < 0.0f) return false;
    pixel = toPixel(s, pose.rotation.row(0).dot(d) / zc, pose.rotation.row(1).dot(d) / zc);
    return pixel.x() >= 0.0f && pixel.x() < static_cast<float>(s.width) && pixel.y() >= 0.0f &&
           pixel.y() < static_cast<float>(s.height);
  }
  // Projection without tests: always true, also for points behind the camera.
  bool projectToImage(std::size_t i, const Vec3f& point, Vec2f& pixel) const {
    const Pose& pose = poses_[i];
    const Vec3f d = point - pose.center;
    const float zc = pose.rotation.row(2).dot(d);
    pixel = toPixel(sensors_[pose.sensorIndex], pose.rotation.row(0).dot(d) / zc, pose.rotation.row(1).dot(d) / zc);
    return true;
  }
  // The patch engine's name for the projection without tests.
  bool projectUnbounded(std::size_t i, const Vec3f& point, Vec2f& pixel) const { return projectToImage(i, point, pixel); }
  bool projectWithJacobian(std::size_t i, const Vec3f& point, Vec2f& pixel, PixelJacobian& jacobian) const;
  // Starting normals of n seeds (positions: three floats each; offsets: n + 1 entries into seedCameras).
  void initialNormals(const float* positions, const int32_t* offsets, const uint16_t* seedCameras, int n,
                      float* normals) const {
    detail::normalsTowardsCameras(*this, positions, offsets, seedCameras, n, normals);
  }

  static void distort(const Sensor& sensor, float x, float y, float& xd, float& yd) {
    if (sensor.distortionKind == 0) {
      xd = x;
      yd = y;
      return;
    }
    const float r2 = x * x + y * y;
    const float f = (1.0f + sensor.k1 * r2) + sensor.k2 * r2 * r2 + sensor.k3 * r2 * r2 * r2;
    xd = x * f;
    yd = y * f;
    if (sensor.distortionKind == 5) {
      xd = (2.0f * x * x + r2) * sensor.t2 + 2.0f * sensor.t1 * x * y + x * f;
      yd = (2.0f * y * y + r2) * sensor.t1 + 2.0f * sensor.t2 * x * y + y * f;
    }
  }

 private:
  // The tests read the sensor and pose records to compare the projection with a reference.
  friend struct PerspectiveCameraSetProbe;
  const Sensor& sensorOf(std::size_t i) const { return sensors_[poses_[i].sensorIndex]; }
  static Vec2f toPixel(const Sensor& s, float x, float y) {
    float xd = 0.0f, yd = 0.0f;
    distort(s, x, y, xd, yd);
    return {s.focal * xd + s.cx, s.focal * yd + s.cy};
  }

  std::vector<Sensor> sensors_;
  std::vector<Pose> poses_;
};

// The cluster's calibrated cameras (deep copies), projected through the general camera models:
// fisheye and spherical internals and rolling shutters are honoured.
class CalibCameraSet {
 public:
  CalibCameraSet() = default;
  explicit CalibCameraSet(const std::vector<CalibCamera>& cameras);

  std::size_t size() const { return cameras_.size(); }
  int32_t width(std::size_t i) const { return cameras_[i].internals().width(); }
  int32_t height(std::size_t i) const { return cameras_[i].internals().height(); }
  float focalLength(std::size_t i) const { return static_cast<float>(cameras_[i].internals().focal()); }
  Vec2f principalPoint(std::size_t i) const;
  uint64_t sensorId(std::size_t i) const { return cameras_[i].internals().id(); }
  // The patch engine's name for it: the key of the sensor's ray grid.
  uint64_t sensorKey(std::size_t i) const { return sensorId(i); }
  Vec3f center(std::size_t i) const { return centers_[i]; }
  Vec3f centerAtPixel(std::size_t i, const Vec2f& pixel) const;
  Mat3f rotation(std::size_t i) const { return rotations_[i]; }

  bool project(std::size_t i, const Vec3f& point, Vec2f& pixel) const;
  bool projectToImage(std::size_t i, const Vec3f& point, Vec2f& pixel) const;
  // The patch engine's name for the projection without tests.
  bool projectUnbounded(std::size_t i, const Vec3f& point, Vec2f& pixel) const { return projectToImage(i, point, pixel); }
  bool projectWithJacobian(std::size_t i, const Vec3f& point, Vec2f& pixel, PixelJacobian& jacobian) const;
  // Starting normals of n seeds (positions: three floats each; offsets: n + 1 entries into seedCameras).
  void initialNormals(const float* positions, const int32_t* offsets, const uint16_t* seedCameras, int n,
                      float* normals) const {
    detail::normalsTowardsCameras(*this, positions, offsets, seedCameras, n, normals);
  }

 private:
  // The ray grid traces a pixel through the camera's own model and pose.
  friend struct CameraLut;
  const CalibCamera& camera(std::size_t i) const { return cameras_[i]; }

  std::vector<CalibCamera> cameras_;
  std::vector<Vec3f> centers_;
  std::vector<Mat3f> rotations_;
};

using CameraSetVariant = std::variant<CalibCameraSet, PerspectiveCameraSet>;

std::vector<CalibCamera> makeCalibCameras(const std::vector<camera::CameraParameters>& records);
std::optional<PerspectiveCameraSet> makePerspectiveCameraSet(const std::vector<CalibCamera>& cameras);
CameraSetVariant makeCameraSet(const std::vector<CalibCamera>& cameras);

}  // namespace kwarel::densify
