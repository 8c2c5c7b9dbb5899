#pragma once

// Constraints between pairs of control points and per-sensor geolocation corrections.

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <vector>

namespace kwarel::calibration {

// The plain names ScaleConstraint / OrientationConstraint belong, in this namespace, to the public
// input records of the calibration interface (CalibrationRecords.h); the bundle's work records
// below carry the Record suffix so both can be declared, and the vector names stay as they are.
struct ScaleConstraintRecord {
  uint64_t firstPoint = 0;   // control-point numbers
  uint64_t secondPoint = 0;
  double distance = 0.0;
  double distanceAccuracy = 0.02;
  std::string name;
  double weight = 1.0;
  double tolerance = 0.001;
  uint64_t reserved = 0;
};

struct OrientationConstraintRecord {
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

using ScaleConstraintVector = std::vector<ScaleConstraintRecord>;
using OrientationConstraintVector = std::vector<OrientationConstraintRecord>;

struct GeoCorrection {
  int32_t kind = 0;  // 1: a given offset measured by the bundle
  Eigen::Vector3d offsetValue = Eigen::Vector3d::Zero();
  Eigen::Vector3d offsetAccuracyValue = Eigen::Vector3d::Ones();

  Eigen::Vector3d offset() const { return offsetValue; }
  Eigen::Vector3d offsetAccuracy() const { return offsetAccuracyValue; }
};

}  // namespace kwarel::calibration
