#include "kwarel_densify/CameraLut.h"

#include <omp.h>

#include <algorithm>

#include "kwarel_calibration_types/FisheyeCamera.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_calibration_types/Rotation.h"
#include "kwarel_densify/ThreadCount.h"
#include "WorldToCamera.h"

namespace kwarel::densify {

namespace {
constexpr int kMaxLutWidth = 1000;
constexpr double kFisheyeFieldOfViewMargin = 0.32;
}  // namespace

bool CameraLut::lookup(float x, float y, float* ray) const {
  // A table without cells (a sensor so flat that its grid gets no row) has no ray to give; reading
  // its first cell would read past the empty arrays.
  if (rows <= 0 || cols <= 0) return false;
  const float gx = scaleX * x;
  const float gy = scaleY * y;
  // A grid of a single column or row (an image one pixel wide or tall) has no second cell to
  // interpolate with: the bounds stay inside the grid, so the lookup never reads past its end.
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
  // Internals without a width give an empty table instead of a division by zero.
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
  // The first back-projection fits the model's inverse distortion and caches it in the camera;
  // workers making that first call together would race on the cache, so it is made here, once.
  {
    Eigen::Vector3d ray;
    internals.pixelToCameraRay(0.5 * W, 0.5 * H, ray);
  }
  long invalidCount = 0;
#pragma omp parallel for schedule(static) num_threads(workers) reduction(+ : invalidCount)
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::size_t cell = static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * cols;
      Eigen::Vector3d ray = Eigen::Vector3d::Zero();
      bool ok = internals.pixelToCameraRay(c * stepX, r * stepY, ray);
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
