#pragma once

// Nistér's five-point solver for the relative orientation of two calibrated views, its real roots
// isolated by a Sturm chain.

#include <Eigen/Core>

#include <array>
#include <vector>

namespace kwarel::calibration {

// constraints: N × 9 (N ≥ 5), one row per correspondence with column 3i + j = b2_i·b1_j, so that
// the row times E read row-major is b2ᵀ·E·b1. Appends one unit-Frobenius-norm E per real root of
// the degree-10 hidden-variable polynomial, in the root finder's order (at most ten).
void computeEssentialMatricesFivePoint(const Eigen::MatrixXd& constraints, std::vector<Eigen::Matrix3d>& solutions);

// Full product of two coefficient arrays (highest degree first).
template <std::size_t A, std::size_t B>
std::array<double, A + B - 1> multiplyPolynomials(const std::array<double, A>& a, const std::array<double, B>& b) {
  std::array<double, A + B - 1> c{};
  for (std::size_t i = 0; i < A; ++i)
    for (std::size_t j = 0; j < B; ++j) c[i + j] += a[i] * b[j];
  return c;
}

// Σ c_k·z^(L−1−k), summed from the highest-degree term.
double polynomialValueAt(const double* coefficients, std::size_t length, double z);

}  // namespace kwarel::calibration
