#pragma once

// Five-point essential-matrix solvers over weighted bearing pairs and the decomposition of an
// essential matrix into relative poses. Candidates E satisfy tᵀ·E·s = 0 for the source s and
// target t of each pair; a relative pose (R, t) maps first-camera coordinates X to R·X + t.

#include <Eigen/Core>

#include <array>
#include <vector>

#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

// One row per pair, in subset order: (tx·sx, tx·sy, tx·sz, ty·sx, …, tz·sz).
Eigen::MatrixXd essentialConstraintMatrix(const PointPairSubset& subset);

// Nistér's method on a constraint matrix of at least five rows: null-space basis, the ten
// cubic constraints in reduced row-echelon form, the degree-10 polynomial in z and one
// candidate per root with imaginary part at most 1e-12 (no normalisation).
std::vector<Eigen::Matrix3d> solveEssentialFivePoint(const Eigen::MatrixXd& constraints);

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

struct RelativePose {
  Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
};

// R1 = U·W·Vᵀ, R2 = U·Wᵀ·Vᵀ (both made proper by one common sign), t = third column of U.
void decomposeEssential(const Eigen::Matrix3d& essential, Eigen::Matrix3d& r1, Eigen::Matrix3d& r2,
                        Eigen::Vector3d& t);
// (R1, t), (R1, −t), (R2, t), (R2, −t).
std::array<RelativePose, 4> essentialPoses(const Eigen::Matrix3d& essential);

// Whether the closest approach of the two rays of a pair lies in front of both cameras.
bool isInFrontOfBothCameras(const RelativePose& pose, const Eigen::Vector3d& source, const Eigen::Vector3d& target);

class EssentialMatrixDecomposer {
 public:
  // The pose of the four with the most inlier pairs in front of both cameras (the earlier one
  // on ties): rotation R and translation t with X2 = R·X1 + t.
  static void chooseSolution(const Eigen::Matrix3d& essential, const PointPairSubset& inliers,
                             Eigen::Matrix3d& rotation, Eigen::Vector3d& translation);
};

}  // namespace kwarel::calibration
