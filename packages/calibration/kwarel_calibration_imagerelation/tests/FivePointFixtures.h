#pragma once

// Synthetic two-view scenes: points in front of both views, unit bearings, the true E = [t]x R
// (b2ᵀ·E·b1 = 0 for b2 ∝ R·P + t, b1 ∝ P).

#include <Eigen/Geometry>

#include <random>
#include <vector>

namespace kwarel::calibration::testing {

struct RelativeScene {
  Eigen::Matrix3d rotation;
  Eigen::Vector3d translation;
  Eigen::Matrix3d essential;  // unit Frobenius norm
  std::vector<Eigen::Vector3d> points, b1, b2;
};

inline Eigen::Matrix3d skew(const Eigen::Vector3d& v) {
  Eigen::Matrix3d m;
  m << 0, -v.z(), v.y(), v.z(), 0, -v.x(), -v.y(), v.x(), 0;
  return m;
}

inline RelativeScene makeRelativeScene(unsigned seed, std::size_t count) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  RelativeScene s;
  s.rotation = (Eigen::AngleAxisd(0.2 * u(rng), Eigen::Vector3d::UnitX()) *
                Eigen::AngleAxisd(0.2 * u(rng), Eigen::Vector3d::UnitY()) *
                Eigen::AngleAxisd(0.2 * u(rng), Eigen::Vector3d::UnitZ()))
                   .toRotationMatrix();
  s.translation = Eigen::Vector3d(u(rng), u(rng), 0.3 * u(rng)).normalized();
  s.essential = skew(s.translation) * s.rotation;
  s.essential /= s.essential.norm();
  for (std::size_t i = 0; i < count; ++i) {
    const Eigen::Vector3d p(3 * u(rng), 3 * u(rng), 6 + 2 * u(rng));
    s.points.push_back(p);
    s.b1.push_back(p.normalized());
    s.b2.push_back((s.rotation * p + s.translation).normalized());
  }
  return s;
}

// One row b2_i·b1_j at column 3i + j per correspondence.
inline Eigen::MatrixXd constraintRows(const RelativeScene& s) {
  Eigen::MatrixXd rows(s.b1.size(), 9);
  for (std::size_t k = 0; k < s.b1.size(); ++k)
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) rows(k, 3 * i + j) = s.b2[k][i] * s.b1[k][j];
  return rows;
}

}  // namespace kwarel::calibration::testing
