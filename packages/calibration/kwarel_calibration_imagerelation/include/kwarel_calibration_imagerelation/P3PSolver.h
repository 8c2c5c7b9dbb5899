#pragma once

// Kneip's direct P3P solution: up to four camera poses from three world points and the unit
// bearings under which a calibrated camera sees them.

#include <Eigen/Core>

#include <array>
#include <vector>

namespace kwarel::calibration {

class P3PSolver {
 public:
  struct Solution {
    Eigen::Vector3d position;  // camera centre in world coordinates
    Eigen::Matrix3d rotation;  // camera-frame directions to world-frame directions
  };

  void clear();
  // The bearing is normalised (a zero bearing is kept as it is).
  void addCorrespondence(const Eigen::Vector3d& point, const Eigen::Vector3d& bearing);
  // Uses the first three correspondences; false without three of them or for exactly collinear
  // points. Appends one solution per distinct root of the quartic in ascending order; roots out of
  // [−1, 1] and real parts of complex roots are not filtered (the caller's scoring judges them).
  bool solve();
  // Real parts of the four roots of a4 x⁴ + a3 x³ + a2 x² + a1 x + a0 (Ferrari).
  static std::array<double, 4> quarticRoots(double a4, double a3, double a2, double a1, double a0);

  std::vector<Eigen::Vector3d> points;    // world points, in insertion order
  std::vector<Eigen::Vector3d> bearings;  // one per point, normalised on insertion
  std::vector<Solution> solutions;        // appended by solve
};

}  // namespace kwarel::calibration
