#include "kwarel_densify/CameraLut.h"

#include <omp.h>

#include <algorithm>

#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/Rotation.h"
#include "kwarel_densify/ThreadCount.h"

namespace kwarel::densify {

namespace {

// Undistorts a normalised point of a pinhole model by Newton steps on its distortion, starting
// from `u` (the neighbouring cell's answer): a few steps per cell where the model's own inverse
// would run a solver per pixel. Valid, as there, when the distortion of the answer lies within
// one pixel of the point.
bool undistortFrom(const PerspectiveCamera& model, const Eigen::Vector2d& distorted, Eigen::Vector2d& u) {
  const double f = model.focal();
  constexpr double h = 1e-7;
  Eigen::Vector2d d;
  for (int step = 0; step < 20; ++step) {
    model.distort(u, d);
    const Eigen::Vector2d e = d - distorted;
    if (f * e.norm() < 1e-4) return true;
    Eigen::Vector2d dx, dy;
    model.distort(u + Eigen::Vector2d(h, 0), dx);
    model.distort(u + Eigen::Vector2d(0, h), dy);
    const Eigen::Vector2d a = (dx - d) / h, b = (dy - d) / h;  // the Jacobian's columns
    const double det = a.x() * b.y() - b.x() * a.y();
    if (!(std::abs(det) > 1e-12)) break;
    u -= Eigen::Vector2d(b.y() * e.x() - b.x() * e.y(), -a.y() * e.x() + a.x() * e.y()) / det;
  }
  model.distort(u, d);
  return f * (d - distorted).norm() < 1.0;
}

}  // namespace

bool CameraLut::lookup(float x, float y, float* ray) const {
  const float gx = scaleX * x;
  const float gy = scaleY * y;
  const int c0 = std::clamp(static_cast<int>(gx), 0, std::max(cols - 2, 0));
  const int r0 = std::clamp(static_cast<int>(gy), 0, std::max(rows - 2, 0));
  const int c1 = std::min(c0 + 1, cols - 1);
  const int r1 = std::min(r0 + 1, rows - 1);
  const int i00 = c0 + r0 * cols, i01 = c1 + r0 * cols, i10 = c0 + r1 * cols, i11 = c1 + r1 * cols;
  if (hasInvalid && (invalid[i00] || invalid[i01] || invalid[i10] || invalid[i11])) return false;
  const float fx = gx - static_cast<float>(c0);
  const float fy = gy - static_cast<float>(r0);
  const float w00 = (1.0f - fx) * (1.0f - fy), w01 = fx * (1.0f - fy), w10 = (1.0f - fx) * fy, w11 = fx * fy;
  for (int k = 0; k < 3; ++k) {
    ray[k] = w00 * rays[3 * i00 + k] + w01 * rays[3 * i01 + k] + w10 * rays[3 * i10 + k] + w11 * rays[3 * i11 + k];
  }
  return true;
}

bool CameraLut::rayThroughPixel(const PerspectiveCameraSet& set, std::size_t i, float x, float y, Vec3f& origin,
                                Vec3f& direction) const {
  Vec3f ray;
  if (!lookup(x, y, ray.data())) return false;
  direction = set.rotation(i).transpose() * ray;
  origin = set.center(i);
  return true;
}

bool CameraLut::rayThroughPixel(const CalibCameraSet& set, std::size_t i, float x, float y, Vec3f& origin,
                                Vec3f& direction) const {
  Vec3f ray;
  if (!lookup(x, y, ray.data())) return false;
  const CalibCamera& camera = set.camera(i);
  const CameraExternals& externals = camera.externals();
  Eigen::Vector3d position = externals.position();
  Eigen::Matrix3d worldToCamera = worldToCameraRotation(externals.rotation().matrix());
  if (externals.shutterModel() != static_cast<int32_t>(ShutterModel::GlobalShutter)) {
    const double t = 2.0 * static_cast<double>(y) / (camera.internals().height() - 1) - 1.0;
    Rotation rotation;
    externals.poseAt(t, position, rotation, false);
    worldToCamera = worldToCameraRotation(rotation.matrix());
  }
  direction = (worldToCamera.transpose() * ray.cast<double>()).cast<float>();
  origin = position.cast<float>();
  return true;
}

CameraLut buildCameraLut(int threads, const CalibCamera& camera, int maxWidth) {
  const int workers = resolveThreadCount(threads);
  const AbstractCamera& internals = camera.internals();
  const int W = internals.width();
  const int H = internals.height();
  CameraLut lut;
  lut.cols = std::min(W, maxWidth);
  lut.rows = W > 0 ? lut.cols * H / W : 0;
  lut.scaleY = static_cast<float>(lut.rows) / static_cast<float>(H);
  lut.scaleX = static_cast<float>(lut.cols) / static_cast<float>(W);
  const double stepY = 1.0 / static_cast<double>(lut.scaleY);
  const double stepX = 1.0 / static_cast<double>(lut.scaleX);
  const std::size_t cells = static_cast<std::size_t>(lut.rows) * static_cast<std::size_t>(lut.cols);
  lut.invalid.assign(cells, 0);
  lut.rays.assign(3 * cells, 0.0f);
  const bool fisheye = dynamic_cast<const FisheyeCamera*>(&internals) != nullptr;
  const int rows = lut.rows, cols = lut.cols;
  // The first back-projection fits the model's inverse distortion and caches it in the camera:
  // done here, once, so the workers only read it.
  {
    Eigen::Vector3d ray;
    pixelToBearing(internals, Eigen::Vector2d(0.5 * W, 0.5 * H), ray);
  }
  const auto* pinhole = dynamic_cast<const PerspectiveCamera*>(&internals);
  long invalidCount = 0;
#pragma omp parallel for schedule(static) num_threads(workers) reduction(+ : invalidCount)
  for (int r = 0; r < rows; ++r) {
    Eigen::Vector2d start = Eigen::Vector2d::Zero();
    bool warm = false;
    for (int c = 0; c < cols; ++c) {
      const std::size_t cell = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * cols;
      Eigen::Vector3d ray = Eigen::Vector3d::Zero();
      const Eigen::Vector2d pixel(c * stepX, r * stepY);
      bool ok = false;
      if (pinhole != nullptr && pinhole->distortionCount() > 0) {
        Eigen::Vector2d n;
        internals.pixelToNormalised(pixel, n);
        Eigen::Vector2d u = warm ? start : n;
        ok = undistortFrom(*pinhole, n, u);
        if (ok) ray = Eigen::Vector3d(u.x(), u.y(), 1.0) / std::sqrt(u.squaredNorm() + 1.0);
        warm = ok;
        start = u;
      } else {
        ok = pixelToBearing(internals, pixel, ray);
      }
      for (int k = 0; k < 3; ++k) lut.rays[3 * cell + k] = static_cast<float>(ray[k]);
      if (ok && fisheye) ok = camera.isRayInFieldOfView(ray, kFisheyeFieldOfViewMargin);
      if (!ok) {
        lut.invalid[cell] = 1;
        ++invalidCount;
      }
    }
  }
  lut.hasInvalid = invalidCount != 0;
  return lut;
}

CameraLuts computeLuts(int threads, const std::vector<CalibCamera>& cameras) {
  CameraLuts luts;
  for (const CalibCamera& camera : cameras) {
    const uint64_t id = camera.internals().id();
    if (luts.find(id) == luts.end()) luts.emplace(id, buildCameraLut(threads, camera, kMaxLutWidth));
  }
  return luts;
}

}  // namespace kwarel::densify
