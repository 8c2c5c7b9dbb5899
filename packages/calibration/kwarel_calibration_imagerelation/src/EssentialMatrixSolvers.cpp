/*
 * Turns small sets of point pairs into candidate essential matrices and resolves such a matrix
 * into a camera pose. Two of the subset solvers hand the rows of essentialConstraintMatrix to a
 * five-point back end, while the third copies raw coordinates through a workspace owned by the
 * caller. On the pose side, chooseSolution expands one matrix into four poses and keeps the one
 * that puts the most inliers in front of both cameras.
 */
#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>
#include <exception>

#include "kwarel_calibration_imagerelation/EssentialMatrix5Pt.h"
#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"

namespace kwarel::calibration {

Eigen::MatrixXd essentialConstraintMatrix(const PointPairSubset& subset) {
  Eigen::MatrixXd rows(static_cast<Eigen::Index>(subset.size()), 9);
  for (std::size_t i = 0; i < subset.size(); ++i) {
    const Eigen::Vector3d& s = subset[i].source;
    const Eigen::Vector3d& t = subset[i].target;
    // Column 3a + b holds t[a]·s[b], so a row times E read row by row is tᵀ·E·s, the epipolar
    // constraint. For example, t[1]·s[2] lands in column 5.
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) rows(static_cast<Eigen::Index>(i), 3 * a + b) = t[a] * s[b];
  }
  return rows;
}

std::vector<Eigen::Matrix3d> solveEssentialFromSubset(const PointPairSubset& subset) {
  return solveEssentialFivePoint(essentialConstraintMatrix(subset));
}

std::vector<Eigen::Matrix3d> solveEssentialSturmFromSubset(const PointPairSubset& subset) {
  std::vector<Eigen::Matrix3d> candidates;
  // As above: a subset of fewer than five pairs has no determined candidate.
  if (subset.size() < 5) return candidates;
  computeEssentialMatricesFivePoint(essentialConstraintMatrix(subset), candidates);
  return candidates;
}

std::vector<Eigen::Matrix3d> solveEssentialHartley(HartleyWorkspace& workspace, const PointPairSubset& subset) {
  std::vector<Eigen::Matrix3d> candidates;
  // Five pairs are copied: a shorter subset would be read past its end.
  if (subset.size() < 5) return candidates;
  for (std::size_t i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k) {
      // Three values per pair: component 1 of pair 2 goes to slot 7. Each call overwrites these
      // buffers, so concurrent calls need a workspace each.
      workspace.q[3 * i + k] = subset[i].source[k];
      workspace.qp[3 * i + k] = subset[i].target[k];
    }
  // An exception out of the solver ends in an empty list, just like a false return.
  try {
    int count = 0;
    if (!hartleyEssentialMatrices(workspace.q.data(), workspace.qp.data(), workspace.results.data(), count, true))
      return candidates;
    // The workspace holds ten matrices; a larger count would read past it.
    for (int s = 0; s < count && s < 10; ++s) {
      Eigen::Matrix3d E;
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) E(r, c) = workspace.results[9 * s + 3 * r + c];
      candidates.push_back(E);
    }
  } catch (const std::exception&) {
  }
  return candidates;
}

// The translation is a unit vector, because an essential matrix fixes neither its length nor its
// sign.
void decomposeEssential(const Eigen::Matrix3d& essential, Eigen::Matrix3d& r1, Eigen::Matrix3d& r2,
                        Eigen::Vector3d& t) {
  const Eigen::JacobiSVD<Eigen::Matrix3d> svd(essential, Eigen::ComputeFullU | Eigen::ComputeFullV);
  Eigen::Matrix3d W;
  W << 0, 1, 0, -1, 0, 0, 0, 0, 1;
  const Eigen::Matrix3d& U = svd.matrixU();
  const Eigen::Matrix3d& V = svd.matrixV();
  r1 = U * W * V.transpose();
  r2 = U * W.transpose() * V.transpose();
  t = U.col(2);
  // W has determinant 1, so r1 and r2 share the determinant det U · det V and one test serves
  // both. Negating a 3 × 3 matrix flips its determinant, which makes both proper rotations.
  if (r1.determinant() < 0.0) {
    r1 = -r1;
    r2 = -r2;
  }
}

std::array<RelativePose, 4> essentialPoses(const Eigen::Matrix3d& essential) {
  Eigen::Matrix3d r1, r2;
  Eigen::Vector3d t;
  decomposeEssential(essential, r1, r2, t);
  return {RelativePose{r1, t}, RelativePose{r1, -t}, RelativePose{r2, t}, RelativePose{r2, -t}};
}

// Solves λ1·R·x1 + t = λ2·x2 for the two depths in the least-squares sense, by Cramer's rule on
// the 2 × 2 normal equations. With R = I, t = (-1, 0, 0), x1 = (0, 0, 1) and x2 = (-0.5, 0, 1),
// det is 0.25 and both depths are 2, so the pose passes.
bool isInFrontOfBothCameras(const RelativePose& pose, const Eigen::Vector3d& x1, const Eigen::Vector3d& x2) {
  const Eigen::Vector3d q = -pose.rotation.transpose() * x2;
  const Eigen::Vector3d c = -pose.rotation.transpose() * pose.translation;
  const double a = x1.dot(x1), b = x1.dot(q), d = q.dot(q);
  const double det = a * d - b * b;
  const double r1 = x1.dot(c), r2 = q.dot(c);
  const double lambda1 = (d * r1 - b * r2) / det;
  const double lambda2 = (a * r2 - b * r1) / det;
  // Parallel rays leave the system singular: depths that are not finite fail the test.
  return std::isfinite(lambda1) && std::isfinite(lambda2) && lambda1 > 0.0 && lambda2 > 0.0;
}

void EssentialMatrixDecomposer::chooseSolution(const Eigen::Matrix3d& essential, const WeightedPointPairSubset& inliers,
                                               Eigen::Matrix3d& rotation, Eigen::Vector3d& translation) {
  const std::array<RelativePose, 4> poses = essentialPoses(essential);
  std::size_t best = 0;
  std::size_t bestCount = 0;
  for (std::size_t k = 0; k < poses.size(); ++k) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < inliers.size(); ++i)
      if (isInFrontOfBothCameras(poses[k], inliers[i].source, inliers[i].target)) ++count;
    // The strict comparison keeps the earliest pose on a tie; without inliers that is pose 0.
    if (k == 0 || count > bestCount) {
      best = k;
      bestCount = count;
    }
  }
  rotation = poses[best].rotation;
  translation = poses[best].translation;
}

}  // namespace kwarel::calibration
