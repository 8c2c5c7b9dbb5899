#pragma once

// The hidden-variable elimination shared by the two five-point solvers of this library.

#include <Eigen/Core>

#include <array>

#include "kwarel_calibration_imagerelation/FivePointSturmSolver.h"

namespace kwarel::calibration {

// Coefficient-wise a − b of two polynomials of one length.
template <std::size_t N>
std::array<double, N> subtractPolynomials(const std::array<double, N>& a, const std::array<double, N>& b) {
  std::array<double, N> c{};
  for (std::size_t i = 0; i < N; ++i) c[i] = a[i] - b[i];
  return c;
}

// The polynomials in z of the five-point elimination, from the ten constraint rows expressed in
// the last ten monomials (xz², xz, x, yz², yz, y, z³, z², z, 1): rows 4 − z·5, 6 − z·7 and
// 8 − z·9 are g_x(z)·x + g_y(z)·y + g_1(z); x = p1(z)/p3(z), y = p2(z)/p3(z) and n(z) = 0 of
// degree 10 gives z.
struct HiddenVariablePolynomials {
  std::array<double, 8> p1;
  std::array<double, 8> p2;
  std::array<double, 7> p3;
  std::array<double, 11> n;
};
HiddenVariablePolynomials hiddenVariablePolynomials(const Eigen::Matrix<double, 10, 10>& kept);

}  // namespace kwarel::calibration
