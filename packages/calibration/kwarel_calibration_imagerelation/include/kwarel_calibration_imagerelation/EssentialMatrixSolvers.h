#pragma once

// Five-point essential-matrix solvers over weighted bearing pairs (the decomposition of an
// essential matrix into relative poses is in essentialMatrixDecomposer.h). Candidates E satisfy tᵀ·E·s = 0 for the source s and
// target t of each pair; a relative pose (R, t) maps first-camera coordinates X to R·X + t.

#include <Eigen/Core>

#include <array>
#include <vector>

#include "kwarel_calibration_imagerelation/EssentialMatrix5Pt.h"
#include "kwarel_calibration_imagerelation/essentialMatrixDecomposer.h"
#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

// One row per pair, in subset order: (tx·sx, tx·sy, tx·sz, ty·sx, …, tz·sz).
Eigen::MatrixXd essentialConstraintMatrix(const PointPairSubset& subset);

// Every pair of the subset through the constraint matrix.
std::vector<Eigen::Matrix3d> solveEssentialFromSubset(const PointPairSubset& subset);
std::vector<Eigen::Matrix3d> solveEssentialSturmFromSubset(const PointPairSubset& subset);
// The candidates of a set of matches: five give the minimal problem, more the least-squares one.
inline std::vector<Eigen::Matrix3d> estimateEssentialMatrices(const PointPairSubset& subset) {
  return solveEssentialFromSubset(subset);
}

// The arrays of the hidden-variable solver, kept by a hypothesis so repeated fits reuse them.
struct HartleyWorkspace {
  std::array<double, 15> q{};
  std::array<double, 15> qp{};
  std::array<double, 90> results{};
};

// The first five pairs of the subset only; empty when the solver fails or throws.
std::vector<Eigen::Matrix3d> solveEssentialHartley(HartleyWorkspace& workspace, const PointPairSubset& subset);

}  // namespace kwarel::calibration
