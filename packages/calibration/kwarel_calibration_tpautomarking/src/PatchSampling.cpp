/*
 * Projects a regular grid on a 3D quad into a camera and measures the area of a projected quad.
 */
#include "kwarel_calibration_tpautomarking/PatchSampling.h"

#include <algorithm>

namespace kwarel::tpautomarking {

// Row 0 runs from corner 2 to corner 1 and the last row from corner 3 to corner 0. n must be at
// least 2 for the step 1/(n-1); n = 3 gives 0, 0.5 and 1. One invisible point turns the whole grid
// into NaN.
PointList projectQuadGrid(int n, const Quad3& corners, const CalibCamera& camera) {
  PointList grid(static_cast<Eigen::Index>(n) * n, 2);
  const float r = 1.0F / static_cast<float>(n - 1);
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(static_cast<float>(i) * r);
    const Eigen::Vector3d left = corners.row(2).transpose() + t * (corners.row(3) - corners.row(2)).transpose();
    const Eigen::Vector3d right = corners.row(1).transpose() + t * (corners.row(0) - corners.row(1)).transpose();
    for (int j = 0; j < n; ++j) {
      const double s = static_cast<double>(static_cast<float>(j) * r);
      const Eigen::Vector3d point = left + s * (right - left);
      Eigen::Vector2d pixel;
      if (!projectIfVisible(camera, point, pixel)) {
        grid.setConstant(std::numeric_limits<double>::quiet_NaN());
        return grid;
      }
      grid.row(static_cast<Eigen::Index>(n) * i + j) = pixel.transpose();
    }
  }
  return grid;
}

// Splits the quad along the diagonal 0-2 and adds both triangles: a square of side 2 gives 2 + 2 =
// 4.
double quadArea(const Quad2& corners) {
  const auto heron = [&](int a, int b, int c) {
    const double la = (corners.row(b) - corners.row(c)).norm();
    const double lb = (corners.row(a) - corners.row(c)).norm();
    const double lc = (corners.row(a) - corners.row(b)).norm();
    const double p = (la + lb + lc) / 2.0;
    return std::sqrt(p * (p - la) * (p - lb) * (p - lc));
  };
  return heron(0, 2, 3) + heron(0, 1, 2);
}

}  // namespace kwarel::tpautomarking
