#pragma once

#include <ceres/cost_function_to_functor.h>
#include <ceres/dynamic_autodiff_cost_function.h>
#include <ceres/sized_cost_function.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_tpautomarking/PatchSampling.h"

namespace kwarel::tpautomarking {

// Viewing rays of a reference patch's centre and corners (world frame), the reference camera's
// axes (rows of its world-to-camera matrix) and the corner pixels C0..C3.
struct PatchRays {
  Eigen::Vector3d centerOrigin = Eigen::Vector3d::Zero();
  Eigen::Vector3d axisX = Eigen::Vector3d::Zero();
  Eigen::Vector3d axisY = Eigen::Vector3d::Zero();
  Eigen::Vector3d axisZ = Eigen::Vector3d::Zero();
  Eigen::Vector3d centerDirection = Eigen::Vector3d::Zero();
  Quad3 cornerOrigins = Quad3::Zero();
  Quad3 cornerDirections = Quad3::Zero();
  Quad2 cornerPixels = Quad2::Zero();
};

// Corners (window - 1) / 2 level pixels from the centre; empty when a corner lies within 2
// pixels of the image border or a ray cannot be cast.
std::optional<PatchRays> computePatchRays(uint64_t window, uint64_t level, const CalibCamera& camera,
                                          const Eigen::Vector2d& pixel);

// Plane centre on the centre ray at depth; normal tilted by yaw towards axisX, pitch towards axisY.
template <typename T>
std::pair<Eigen::Matrix<T, 3, 1>, Eigen::Matrix<T, 3, 1>> patchPlane(const PatchRays& rays, const T& depth,
                                                                     const T& yaw, const T& pitch) {
  using std::cos;
  using std::sin;
  using std::sqrt;
  const Eigen::Matrix<T, 3, 1> center = rays.centerOrigin.cast<T>() + rays.centerDirection.cast<T>() * depth;
  Eigen::Matrix<T, 3, 1> normal = rays.axisX.cast<T>() * (sin(yaw) * cos(pitch)) + rays.axisY.cast<T>() * sin(pitch) +
                                  rays.axisZ.cast<T>() * (cos(yaw) * cos(pitch));
  const T squared = normal.squaredNorm();
  if (squared > T(0.0)) normal /= sqrt(squared);
  return {center, normal};
}

// The plane's intersections with the four corner rays; NaN for a ray parallel to the plane.
template <typename T>
Quad3T<T> intersectCornerRays(const PatchRays& rays, const Eigen::Matrix<T, 3, 1>& center,
                              const Eigen::Matrix<T, 3, 1>& normal) {
  constexpr double kParallel = 2.220446049250313e-16;
  Quad3T<T> corners;
  for (int k = 0; k < 4; ++k) {
    const Eigen::Matrix<T, 3, 1> origin = rays.cornerOrigins.row(k).transpose().cast<T>();
    const Eigen::Matrix<T, 3, 1> direction = rays.cornerDirections.row(k).transpose().cast<T>();
    const T e = normal.dot(direction);
    if (e > T(-kParallel) && e < T(kParallel)) {
      for (int a = 0; a < 3; ++a) corners(k, a) = T(std::numeric_limits<double>::quiet_NaN());
      continue;
    }
    const T lambda = normal.dot(center - origin) / e;
    corners.row(k) = (origin + direction * lambda).transpose();
  }
  return corners;
}

// The pixel of a world point with the camera's analytic Jacobian (no visibility test).
class CameraProjectionFunctor : public ceres::SizedCostFunction<2, 3> {
 public:
  explicit CameraProjectionFunctor(const CalibCamera* camera) : camera(camera) {}
  ~CameraProjectionFunctor() override;
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override;

 private:
  const CalibCamera* camera;  // not owned
};

// The four corner pixels in a camera (8 values, corner order); all NaN when one fails.
Quad2 projectCorners(const Quad3& corners, const CalibCamera& camera);

template <typename JetT>
Quad2T<JetT> projectCorners(const Quad3T<JetT>& corners, const CalibCamera& camera) {
  ceres::CostFunctionToFunctor<2, 3> project(new CameraProjectionFunctor(&camera));
  Quad2T<JetT> pixels;
  for (int k = 0; k < 4; ++k) {
    const JetT point[3] = {corners(k, 0), corners(k, 1), corners(k, 2)};
    JetT pixel[2];
    if (!project(point, pixel)) {
      for (int i = 0; i < 4; ++i)
        for (int a = 0; a < 2; ++a) pixels(i, a) = JetT(std::numeric_limits<double>::quiet_NaN());
      return pixels;
    }
    pixels(k, 0) = pixel[0];
    pixels(k, 1) = pixel[1];
  }
  return pixels;
}

// Residuals 3 per camera: (1 - s_k) / 2 of the patch reprojected by (depth, yaw, pitch).
struct DepthYawPitchCostFunction {
  uint64_t gridSize;
  double nccRegularization;
  std::optional<double> fixedDepth;
  const PatchRays* rays;
  const Patch* reference;
  std::vector<const ImageLevelView*> views;
  std::vector<const CalibCamera*> cameras;

  template <typename T>
  bool operator()(T const* const* parameters, T* residuals) const {
    const T depth = fixedDepth ? T(*fixedDepth) : parameters[0][0];
    const T yaw = fixedDepth ? parameters[0][0] : parameters[0][1];
    const T pitch = fixedDepth ? parameters[0][1] : parameters[0][2];
    const auto [center, normal] = patchPlane<T>(*rays, depth, yaw, pitch);
    const Quad3T<T> corners = intersectCornerRays<T>(*rays, center, normal);
    const int n = static_cast<int>(gridSize);
    for (std::size_t c = 0; c < cameras.size(); ++c) {
      Quad2T<T> pixels = projectCornersAny(corners, *cameras[c]);
      const PointListT<T> grid = quadGrid(n, pixels);
      const PatchT<T> sampled = samplePatch<T>(grid, *views[c]);
      const auto s = nccSimilarity(patchCorrelation<T>(*reference, sampled), nccRegularization);
      for (int k = 0; k < 3; ++k) residuals[3 * c + k] = (T(1.0) - s[k]) * 0.5;
    }
    return true;
  }

 private:
  static Quad2 projectCornersAny(const Quad3& corners, const CalibCamera& camera) {
    return projectCorners(corners, camera);
  }
  template <typename JetT>
  static Quad2T<JetT> projectCornersAny(const Quad3T<JetT>& corners, const CalibCamera& camera) {
    return projectCorners<JetT>(corners, camera);
  }
};

using DepthYawPitchCost = ceres::DynamicAutoDiffCostFunction<DepthYawPitchCostFunction, 4>;

std::unique_ptr<ceres::CostFunction> makeDepthYawPitchCostFunction(uint64_t gridSize, double beta,
                                                                   const PatchRays* rays, const Patch* reference,
                                                                   std::vector<const ImageLevelView*> views,
                                                                   std::vector<const CalibCamera*> cameras,
                                                                   std::optional<double> fixedDepth);

}  // namespace kwarel::tpautomarking
