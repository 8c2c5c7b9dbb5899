#include "kwarel_calibration_imagerelation/EssentialMatrix5Pt.h"

#include <Eigen/SVD>

#include <array>
#include <cmath>

#include "kwarel_calibration_imagerelation/FivePointConstraintMatrix.h"
#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"
#include "HiddenVariablePolynomials.h"
#include "kwarel_calibration_imagerelation/PolynomialRootFinder.h"

namespace kwarel::calibration {

namespace {

template <std::size_t N>
double valueAt(const std::array<double, N>& c, double z) {
  return PolynomialRootFinder::evaluate(Eigen::Map<const Eigen::VectorXd>(c.data(), N), z);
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
    const double denominator = valueAt(p3, z);
    const double x = valueAt(p1, z) / denominator;
    const double y = valueAt(p2, z) / denominator;
    candidates.push_back(fromRowMajor(x * basis.col(0) + y * basis.col(1) + z * basis.col(2) + basis.col(3)));
  }
  return candidates;
}

}  // namespace kwarel::calibration
