/*
 * Solves cubic and quartic equations in closed form with complex arithmetic. The quartic is
 * shifted to remove its cubic term and then split with a root of a resolvent cubic. When leading
 * coefficients nearly vanish, the solvers drop to the lower degree. The return value says how many
 * roots are valid.
 */
#include "kwarel_calibration_types/PolynomialRoots.h"

#include <cmath>

namespace kwarel {
namespace {
using Complex = std::complex<double>;
constexpr double kLeadingEpsilon = 1e-6;
constexpr double kDelta = 2.220446049250313e-16;
const Complex kOmega(-0.5, 0.8660254037844386);
const Complex kOmegaBar(-0.5, -0.8660254037844386);
}  // namespace

// In the linear and quadratic cases root3 is not written, so read no more roots than the count.
// The quadratic case returns 0 for a complex pair, while the true cubic returns complex roots.
int solveCubic(double a, double b, double c, double d, Complex& root1, Complex& root2, Complex& root3) {
  if (std::abs(a) < kLeadingEpsilon && std::abs(b) < kLeadingEpsilon) {
    if (std::abs(c) < kLeadingEpsilon) return 0;
    root1 = Complex(-d / c, 0.0);
    root2 = Complex(0.0, 0.0);
    return 1;
  }
  if (std::abs(a) < kLeadingEpsilon) {
    const double disc = c * c - 4.0 * b * d;
    if (disc < -kDelta) return 0;
    const double m = -c / (2.0 * b);
    // For x^2 - 3x + 2, disc is 1, m is 1.5 and s is 0.5, giving 1 and 2.
    if (disc > kDelta) {
      const double s = std::sqrt(disc) / (2.0 * b);
      root1 = Complex(m - s, 0.0);
      root2 = Complex(m + s, 0.0);
    } else {
      root1 = root2 = Complex(m, 0.0);
    }
    return 2;
  }
  const double delta0 = b * b - 3.0 * a * c;
  const double delta1 = 2.0 * b * b * b - 9.0 * a * b * c + 27.0 * a * a * d;
  const double disc = delta1 * delta1 - 4.0 * delta0 * delta0 * delta0;
  Complex g(0.0, 0.0);
  Complex k(0.0, 0.0);
  if (std::abs(delta0) < kDelta && std::abs(delta1) < kDelta) {
    // triple root: G = K = 0
  } else {
    const double s = std::sqrt(disc);  // NaN for a negative discriminant
    // Here q below would be zero and the division by g would fail. For x^3 - 8, delta1 is -216 and
    // s is 216, so k is -6 and root1 is 2. A NaN s fails this test and reaches the complex branch.
    if (std::abs(s + delta1) < kDelta) {
      if (delta1 > 0) {
        g = Complex(std::cbrt(delta1), 0.0);
      } else {
        k = Complex(-std::cbrt(-delta1), 0.0);
      }
    } else {
      const Complex q = (Complex(delta1, 0.0) + std::sqrt(Complex(disc, 0.0))) / 2.0;
      g = std::pow(q, 1.0 / 3.0);
      k = Complex(delta0, 0.0) / g;
    }
  }
  root1 = -(b + g + k) / (3.0 * a);
  root2 = -(b + kOmega * g + kOmegaBar * k) / (3.0 * a);
  root3 = -(b + kOmegaBar * g + kOmega * k) / (3.0 * a);
  return 3;
}

int solveQuartic(double a, double b, double c, double d, double e, Complex& root1, Complex& root2, Complex& root3,
                 Complex& root4) {
  if (std::abs(a) < kLeadingEpsilon) return solveCubic(b, c, d, e, root1, root2, root3);
  const double h = -b / (4.0 * a);
  const double p = (8.0 * a * c - 3.0 * b * b) / (8.0 * a * a);
  const double q = (b * b * b - 4.0 * a * b * c + 8.0 * a * a * d) / (8.0 * a * a * a);
  // This is the polynomial's value at the shift h, divided by a.
  const double r = (c * h * h - 3.0 * a * h * h * h * h + d * h + e) / a;
  Complex s, bb, g;
  // Without the linear term this is a quadratic in y^2, and the general branch could divide by s =
  // 0. For x^4 - 5x^2 + 4, z1 and z2 are 4 and 1, giving -1, -2, 1 and 2.
  if (std::abs(q) < kDelta) {
    const Complex t = std::sqrt(Complex(p * p / 4.0 - r, 0.0));
    const Complex z1 = -p / 2.0 + t;
    const Complex z2 = -p / 2.0 - t;
    s = (std::sqrt(z1) + std::sqrt(z2)) / 2.0;
    bb = (std::sqrt(z1) - std::sqrt(z2)) / 2.0;
    g = -bb;
  } else {
    Complex m, unused2, unused3;
    solveCubic(1.0, 2.0 * p, p * p - 4.0 * r, -q * q, m, unused2, unused3);
    s = std::sqrt(m) / 2.0;
    bb = std::sqrt(-4.0 * s * s - 2.0 * p + q / s) / 2.0;
    g = std::sqrt(-4.0 * s * s - 2.0 * p - q / s) / 2.0;
  }
  root1 = h - s + bb;
  root2 = h - s - bb;
  root3 = h + s + g;
  root4 = h + s - g;
  return 4;
}

}  // namespace kwarel
