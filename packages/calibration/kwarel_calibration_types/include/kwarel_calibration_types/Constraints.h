#pragma once

// Constraints between pairs of control points and per-sensor geolocation corrections.

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

namespace kwarel::calibration {

// kwarel::calibration::ScaleConstraint / OrientationConstraint are the caller's input records
// (CalibrationRecords.h); the work records of the same names live here, in the namespace of this
// library, so both keep their names.
namespace types {

struct ScaleConstraint {
  uint64_t firstPoint = 0;  // control-point numbers
  uint64_t secondPoint = 0;
  double distance = 0.0;
  double distanceAccuracy = 0.02;
  std::string name;
  double weight = 1.0;
  double tolerance = 0.001;
  uint64_t reserved = 0;
};

struct OrientationConstraint {
  uint64_t firstPoint = 0;
  uint64_t secondPoint = 0;
  int32_t axis = 0;  // 1 x, 2 y, 3 z
  double angleAccuracyDegrees = 0.001;
  std::string name;
  double weight = 1.0;
  double cosineTolerance = 1.0;  // 1 - cos(angular accuracy)
  double spare = 1.0;

  // Unit vector of the axis; zero for any other value.
  Eigen::Vector3d axisVector() const;
};

// Three stored doubles that also answer a copy of themselves when called, so that a record's
// member and its accessor can carry the one name the bundle code uses (`offset`, `offset()`).
struct StoredVector3 : Eigen::Vector3d {
  using Eigen::Vector3d::Vector3d;
  StoredVector3(const Eigen::Vector3d& value) : Eigen::Vector3d(value) {}
  template <typename Other>
  StoredVector3(const Eigen::MatrixBase<Other>& other) : Eigen::Vector3d(other) {}
  template <typename Other>
  StoredVector3& operator=(const Eigen::MatrixBase<Other>& other) {
    Eigen::Vector3d::operator=(other);
    return *this;
  }
  Eigen::Vector3d operator()() const { return *this; }
};

}  // namespace types

using ScaleConstraintVector = std::vector<types::ScaleConstraint>;
using OrientationConstraintVector = std::vector<types::OrientationConstraint>;

struct GeoCorrection {
  int32_t kind = 0;  // 1: a given offset measured by the bundle
  types::StoredVector3 offset = Eigen::Vector3d::Zero();
  types::StoredVector3 offsetAccuracy = Eigen::Vector3d::Ones();
};

}  // namespace kwarel::calibration
