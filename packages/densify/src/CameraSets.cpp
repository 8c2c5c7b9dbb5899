/*
 * Provides two camera sets for indexed projection: one computes in float from flat sensor and pose
 * records, the other keeps full camera models and calls their double-precision routines.
 * makeCameraSet takes the first when the whole input fits it, otherwise the second. In both, index
 * i is the camera's place in the input list, and rotations map world to camera axes.
 */
#include "kwarel_densify/CameraSets.h"

#include "WorldToCamera.h"

#include <map>

#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel::densify {

// Each pose's sensorIndex must be a valid position in sensors; the projection uses it unchecked.
PerspectiveCameraSet::PerspectiveCameraSet(std::vector<Sensor> sensors, std::vector<Pose> poses)
    : sensors_(std::move(sensors)), poses_(std::move(poses)) {}

// Carries the value and its derivative by the point side by side through pose, perspective
// division, distortion and focal scaling. The depth zc is not tested and the result is true for
// points behind the camera as well, unlike a method that reports visibility.
bool PerspectiveCameraSet::projectWithJacobian(std::size_t i, const Vec3f& point, Vec2f& pixel,
                                               PixelJacobian& jacobian) const {
  const Pose& pose = poses_[i];
  const Sensor& s = sensors_[pose.sensorIndex];
  const Vec3f d = point - pose.center;
  const float xc = pose.rotation.row(0).dot(d);
  const float yc = pose.rotation.row(1).dot(d);
  const float zc = pose.rotation.row(2).dot(d);
  const float x = xc / zc;
  const float y = yc / zc;
  // Forward mode: each row is d(quantity)/d(X, Y, Z).
  const Eigen::RowVector3f dx = (pose.rotation.row(0) - x * pose.rotation.row(2)) / zc;
  // Quotient rule: the derivative of yc / zc is (row 1 - y * row 2) / zc, as yc and zc change with
  // the point by rows 1 and 2 of the rotation.
  const Eigen::RowVector3f dy = (pose.rotation.row(1) - y * pose.rotation.row(2)) / zc;
  float xd = x, yd = y;
  Eigen::RowVector3f dxd = dx, dyd = dy;
  if (s.distortionKind != 0) {
    const float r2 = x * x + y * y;
    const Eigen::RowVector3f dr2 = 2.0f * x * dx + 2.0f * y * dy;
    // Radial factor: x = 0.5, y = 0 and k1 = 0.1 with k2 = k3 = 0 give r2 = 0.25, f = 1.025 and xd
    // = 0.5125.
    const float f = (1.0f + s.k1 * r2) + s.k2 * r2 * r2 + s.k3 * r2 * r2 * r2;
    // The derivative of f by r2, chained with dr2; the product rule below then adds it to the
    // direct change of x and y.
    const Eigen::RowVector3f df = (s.k1 + 2.0f * s.k2 * r2 + 3.0f * s.k3 * r2 * r2) * dr2;
    xd = x * f;
    yd = y * f;
    dxd = dx * f + x * df;
    dyd = dy * f + y * df;
    // Kind 5 adds the tangential terms. xd and yd are written anew with the radial part included,
    // while dxd and dyd already hold that part and only gain the tangential derivative.
    if (s.distortionKind == 5) {
      xd = (2.0f * x * x + r2) * s.t2 + 2.0f * s.t1 * x * y + x * f;
      yd = (2.0f * y * y + r2) * s.t1 + 2.0f * s.t2 * x * y + y * f;
      dxd += (4.0f * x * dx + dr2) * s.t2 + 2.0f * s.t1 * (dx * y + x * dy);
      dyd += (4.0f * y * dy + dr2) * s.t1 + 2.0f * s.t2 * (dx * y + x * dy);
    }
  }
  pixel = {s.focal * xd + s.cx, s.focal * yd + s.cy};
  jacobian.row(0) = s.focal * dxd;
  jacobian.row(1) = s.focal * dyd;
  return true;
}

// Centres and rotations are copied out once as floats for quick access. The full cameras stay
// because projection goes through their models, and because a camera without a global shutter has
// no single centre for all rows.
CalibCameraSet::CalibCameraSet(const std::vector<CalibCamera>& cameras) {
  cameras_.reserve(cameras.size());
  centers_.reserve(cameras.size());
  rotations_.reserve(cameras.size());
  for (const CalibCamera& camera : cameras) {
    cameras_.emplace_back(camera);
    centers_.push_back(camera.externals().position().cast<float>());
    rotations_.push_back(worldToCameraRotation(camera.externals().rotation().matrix()).cast<float>());
  }
}

Vec2f CalibCameraSet::principalPoint(std::size_t i) const {
  const AbstractCamera& internals = cameras_[i].internals();
  return {static_cast<float>(internals.principalPointX()), static_cast<float>(internals.principalPointY())};
}

Vec3f CalibCameraSet::centerAtPixel(std::size_t i, const Vec2f& pixel) const {
  const CalibCamera& camera = cameras_[i];
  if (camera.externals().shutterModel() == static_cast<int32_t>(ShutterModel::GlobalShutter)) {
    return camera.externals().position().cast<float>();
  }
  // Maps the pixel row to a shutter time from -1 to 1: at height 1001, row 0 gives -1, row 500
  // gives 0 and row 1000 gives 1.
  const double t = (2.0 * static_cast<double>(pixel.y())) / (camera.internals().height() - 1) - 1.0;
  return camera.externals().positionAt(t).cast<float>();
}

bool CalibCameraSet::project(std::size_t i, const Vec3f& point, Vec2f& pixel) const {
  // NaN marks that no projection was written; the caller's pixel then keeps its value. A false
  // result can therefore still come with a new pixel.
  Eigen::Vector2d projected(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
  const bool visible = projectIfVisible(cameras_[i], point.cast<double>(), projected);
  // The routine writes a pixel whenever the model projected the point, also outside the image.
  if (!std::isnan(projected.x())) pixel = projected.cast<float>();
  return visible;
}

bool CalibCameraSet::projectToImage(std::size_t i, const Vec3f& point, Vec2f& pixel) const {
  Eigen::Vector2d projected;
  // The namespace is spelled out because the member of the same name hides the free function. The
  // pixel is written only on success.
  if (!kwarel::projectToImage(cameras_[i].internals(), cameras_[i].externals(), point.cast<double>(), projected,
                              false)) {
    return false;
  }
  pixel = projected.cast<float>();
  return true;
}

// Projects first, then asks the camera for derivatives at that same pixel. Work stays in double
// and is narrowed at the end; on failure neither output is touched.
bool CalibCameraSet::projectWithJacobian(std::size_t i, const Vec3f& point, Vec2f& pixel,
                                         PixelJacobian& jacobian) const {
  Eigen::Vector2d projected;
  const Eigen::Vector3d X = point.cast<double>();
  if (!kwarel::projectToImage(cameras_[i].internals(), cameras_[i].externals(), X, projected, false)) return false;
  Eigen::Vector3d gu, gv;
  double ru = 0.0, rv = 0.0;
  // Weight -1 turns the residual (measured - projected) into the projection's own derivative.
  cameras_[i].residualAndPoseJacobians(X, projected.x(), projected.y(), -1.0, &gu, &gv, ru, rv);
  pixel = projected.cast<float>();
  jacobian.row(0) = gu.transpose().cast<float>();
  jacobian.row(1) = gv.transpose().cast<float>();
  return true;
}

std::vector<CalibCamera> makeCalibCameras(const std::vector<camera::CameraParameters>& records) {
  std::vector<CalibCamera> cameras;
  cameras.reserve(records.size());
  for (const auto& record : records) cameras.emplace_back(record);
  return cameras;
}

// One camera with another shutter model or a non-perspective model rules out the whole set, so all
// are checked before anything is built. An empty list passes and gives an empty set. Sensors are
// shared by internals id: ids 7, 7, 9 make two sensors and sensor indices 0, 0, 1, with values
// taken from the first camera of each id.
std::optional<PerspectiveCameraSet> makePerspectiveCameraSet(const std::vector<CalibCamera>& cameras) {
  for (const CalibCamera& camera : cameras) {
    if (camera.externals().shutterModel() != static_cast<int32_t>(ShutterModel::GlobalShutter)) return std::nullopt;
    if (dynamic_cast<const PerspectiveCamera*>(&camera.internals()) == nullptr) return std::nullopt;
  }
  std::vector<PerspectiveCameraSet::Sensor> sensors;
  std::vector<PerspectiveCameraSet::Pose> poses;
  poses.reserve(cameras.size());
  std::map<uint64_t, uint64_t> sensorIndex;
  for (const CalibCamera& camera : cameras) {
    const AbstractCamera& internals = camera.internals();
    auto found = sensorIndex.find(internals.id());
    if (found == sensorIndex.end()) {
      PerspectiveCameraSet::Sensor s;
      s.focal = static_cast<float>(internals.focal());
      s.cx = static_cast<float>(internals.principalPointX());
      s.cy = static_cast<float>(internals.principalPointY());
      const std::vector<double>& p = internals.parameters();
      // The positions in p follow the model's parameter order, with k3 apart from k1 and k2; a
      // change of that order must be repeated here. A model of neither type keeps the Sensor
      // defaults.
      if (dynamic_cast<const PerspectiveCamera3*>(&internals) != nullptr) {
        s.distortionKind = 3;
        s.k1 = static_cast<float>(p[1]);
        s.k2 = static_cast<float>(p[2]);
        s.k3 = static_cast<float>(p[5]);
      } else if (dynamic_cast<const PerspectiveCamera5*>(&internals) != nullptr) {
        s.distortionKind = 5;
        s.k1 = static_cast<float>(p[1]);
        s.k2 = static_cast<float>(p[2]);
        s.k3 = static_cast<float>(p[5]);
        s.t1 = static_cast<float>(p[6]);
        s.t2 = static_cast<float>(p[7]);
      }
      s.internalsId = internals.id();
      s.height = internals.height();
      s.width = internals.width();
      // The size before push_back is the slot the new sensor is about to take.
      found = sensorIndex.emplace(internals.id(), sensors.size()).first;
      sensors.push_back(s);
    }
    PerspectiveCameraSet::Pose pose;
    pose.sensorIndex = found->second;
    pose.center = camera.externals().position().cast<float>();
    // Same conversion as in CalibCameraSet, so both sets agree on the axes; projectWithJacobian
    // reads the rows as camera axes.
    pose.rotation = worldToCameraRotation(camera.externals().rotation().matrix()).cast<float>();
    poses.push_back(pose);
  }
  return PerspectiveCameraSet(std::move(sensors), std::move(poses));
}

// The general set accepts any input and is built first; the perspective one replaces it when
// available.
CameraSetVariant makeCameraSet(const std::vector<CalibCamera>& cameras) {
  CameraSetVariant set{CalibCameraSet(cameras)};
  if (auto perspective = makePerspectiveCameraSet(cameras)) set = std::move(*perspective);
  return set;
}

}  // namespace kwarel::densify
