#pragma once

#include <Eigen/Core>

namespace kwarel::calibration {

// (H·(x, y, 1)) divided by its third component; not finite on the line where it is 0.
inline Eigen::Vector2d transferPoint(const Eigen::Matrix3d& H, const Eigen::Vector2d& p) {
  const double w = H(2, 0) * p.x() + H(2, 1) * p.y() + H(2, 2);
  return {(H(0, 0) * p.x() + H(0, 1) * p.y() + H(0, 2)) / w, (H(1, 0) * p.x() + H(1, 1) * p.y() + H(1, 2)) / w};
}

inline Eigen::Vector3d transferVector(const Eigen::Matrix3d& H, const Eigen::Vector3d& v) { return H * v; }

}  // namespace kwarel::calibration
