#pragma once

#include <Eigen/Core>

#include <iosfwd>

#include "kwarel_calibration_types/Rotation.h"

namespace kwarel {

// Similarity X' = scale * R X + translation. Parameter vector: omega, phi, kappa, tx, ty, tz, scale.
class RigidTransform {
 public:
  RigidTransform() = default;
  RigidTransform(const Rotation& rotation, const Eigen::Vector3d& translation, double scale);
  RigidTransform(const Eigen::Matrix3d& matrix, const Eigen::Vector3d& translation, double scale);
  explicit RigidTransform(const Eigen::Vector3d& translation);

  static RigidTransform identity() { return {}; }
  // Throws std::runtime_error when the vector does not hold exactly 7 values.
  static RigidTransform fromParameters(const Eigen::VectorXd& values);
  Eigen::VectorXd toParameters() const;

  Eigen::Vector3d apply(const Eigen::Vector3d& x) const;
  RigidTransform inverse() const;
  RigidTransform conjugatedBy(const RigidTransform& b) const;

  Rotation rotation;
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  double scale = 1.0;
};

// Composition: apply b first, then a.
RigidTransform operator*(const RigidTransform& a, const RigidTransform& b);
std::ostream& operator<<(std::ostream& stream, const RigidTransform& transform);

}  // namespace kwarel
