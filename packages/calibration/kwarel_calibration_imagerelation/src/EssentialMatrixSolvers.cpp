#include "kwarel_calibration_imagerelation/EssentialMatrixSolvers.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>
#include <exception>

#include "kwarel_calibration_imagerelation/EssentialMatrix5Pt.h"
#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"
#include "kwarel_calibration_imagerelation/PolynomialRootFinder.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"

namespace kwarel::calibration {

namespace {

template <std::size_t N>
double horner(const std::array<double, N>& c, double z) {
  double value = 0.0;
  for (const double coefficient : c) value = value * z + coefficient;
  return value;
}

// Reduced row-echelon form with partial pivoting (ties keep the upper row).
void reduceRowEchelon(FivePointCoefficients& m) {
  int r = 0;
  for (int column = 0; column < 20 && r < 10; ++column) {
    int pivot = r;
    for (int row = r + 1; row < 10; ++row)
      if (std::abs(m(row, column)) > std::abs(m(pivot, column))) pivot = row;
    const double value = m(pivot, column);
    if (value == 0.0) continue;
    m.row(pivot) /= value;
    m.row(pivot).swap(m.row(r));
    for (int row = 0; row < 10; ++row)
      if (row != r) m.row(row) -= m(row, column) * m.row(r);
    ++r;
  }
}

Eigen::Matrix3d fromRowMajor(const Eigen::Matrix<double, 9, 1>& e) {
  Eigen::Matrix3d E;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) E(r, c) = e[3 * r + c];
  return E;
}

}  // namespace

Eigen::MatrixXd essentialConstraintMatrix(const PointPairSubset& subset) {
  Eigen::MatrixXd rows(static_cast<Eigen::Index>(subset.size()), 9);
  for (std::size_t i = 0; i < subset.size(); ++i) {
    const Eigen::Vector3d& s = subset[i].source;
    const Eigen::Vector3d& t = subset[i].target;
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) rows(static_cast<Eigen::Index>(i), 3 * a + b) = t[a] * s[b];
  }
  return rows;
}

std::vector<Eigen::Matrix3d> solveEssentialFivePoint(const Eigen::MatrixXd& constraints) {
  std::vector<Eigen::Matrix3d> candidates;
  // Fewer than five rows leave a null space wider than the four columns read below, whose
  // candidates would fit no pair: such a matrix gives none.
  if (constraints.rows() < 5 || constraints.cols() != 9) return candidates;
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(constraints, Eigen::ComputeFullV);
  const Eigen::Matrix<double, 9, 4> basis = svd.matrixV().rightCols<4>();

  // The shared generator gives det E, then 2·E·Eᵀ·E − tr(E·Eᵀ)·E entry (r, c) in row 1 + r + 3c;
  // reorder to row 1 + 3r + c and halve, the rows of A·E with A = E·Eᵀ − ½·tr(E·Eᵀ)·I.
  FivePointCoefficients generated;
  fivePointConstraintMatrix(basis.data(), generated);
  FivePointCoefficients m;
  m.row(0) = generated.row(0);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) m.row(1 + 3 * r + c) = 0.5 * generated.row(1 + r + 3 * c);
  reduceRowEchelon(m);

  const Eigen::Matrix<double, 10, 10> kept = m.rightCols<10>();
  const HiddenVariablePolynomials polynomials = hiddenVariablePolynomials(kept);
  const auto& p1 = polynomials.p1;
  const auto& p2 = polynomials.p2;
  const auto& p3 = polynomials.p3;
  const Eigen::VectorXd n = Eigen::Map<const Eigen::VectorXd>(polynomials.n.data(), 11);

  PolynomialRootFinder finder;
  Eigen::VectorXd re(10), im(10);
  const int found = finder.findRoots(n, re, im);
  if (found <= 0) return candidates;
  for (int k = 0; k < found; ++k) {
    if (std::abs(im[k]) > 1e-12) continue;
    const double z = re[k];
    const double denominator = horner(p3, z);
    const double x = horner(p1, z) / denominator;
    const double y = horner(p2, z) / denominator;
    candidates.push_back(fromRowMajor(x * basis.col(0) + y * basis.col(1) + z * basis.col(2) + basis.col(3)));
  }
  return candidates;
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
      workspace.q[3 * i + k] = subset[i].source[k];
      workspace.qp[3 * i + k] = subset[i].target[k];
    }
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
    if (k == 0 || count > bestCount) {
      best = k;
      bestCount = count;
    }
  }
  rotation = poses[best].rotation;
  translation = poses[best].translation;
}

}  // namespace kwarel::calibration
