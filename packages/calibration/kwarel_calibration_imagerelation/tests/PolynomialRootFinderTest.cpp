/*
 * Checks the polynomial root finder on hand-made cases, on random degree-10 polynomials against
 * OpenCV and on a product of known factors. Coefficients go in with the highest power first; the
 * roots come back as separate real and imaginary vectors, and the return value is their count, or
 * -1 on refusal.
 */
#include <gtest/gtest.h>

#include <opencv2/core.hpp>

#include <algorithm>
#include <complex>
#include <random>

#include "kwarel_calibration_imagerelation/PolynomialRootFinder.h"

namespace kwarel::calibration {
namespace {

Eigen::VectorXd coefficients(std::initializer_list<double> values) {
  Eigen::VectorXd c(values.size());
  int k = 0;
  for (double v : values) c[k++] = v;
  return c;
}

// The roots are compared position by position, so their order is part of the contract: x⁴ − 3x³ +
// 2x² must give its two zero roots before 1 and 2. A zero leading coefficient is refused with -1.
TEST(PolynomialRootFinder, SmallCases) {
  struct Case {
    Eigen::VectorXd c;
    int count;
    std::vector<std::complex<double>> roots;  // in the order written
  };
  const Case cases[] = {
      {coefficients({1, 0, 0, 0}), 3, {0.0, 0.0, 0.0}},
      {coefficients({1, -3, 2}), 2, {1.0, 2.0}},
      {coefficients({1, 0, 1}), 2, {{0, 1}, {0, -1}}},
      {coefficients({0, 1, 2}), -1, {}},
      {coefficients({1, -3, 2, 0, 0}), 4, {0.0, 0.0, 1.0, 2.0}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Both outputs start at 42, so the check after the loop can tell that a refused polynomial
    // left the first real part untouched.
    Eigen::VectorXd re = Eigen::VectorXd::Constant(c.c.size(), 42.0), im = re;
    PolynomialRootFinder finder;
    ASSERT_EQ(finder.findRoots(c.c, re, im), c.count) << i;
    for (std::size_t k = 0; k < c.roots.size(); ++k) {
      EXPECT_NEAR(re[k], c.roots[k].real(), 1e-12) << i << " " << k;
      EXPECT_NEAR(im[k], c.roots[k].imag(), 1e-12) << i << " " << k;
    }
    if (c.count < 0) { EXPECT_EQ(re[0], 42.0); }
  }
}

TEST(PolynomialRootFinder, Evaluate) {
  EXPECT_EQ(PolynomialRootFinder::evaluate(coefficients({1, -3, 2}), 1.0), 0.0);
  EXPECT_EQ(PolynomialRootFinder::evaluate(coefficients({1, -3, 2}), 0.0), 2.0);
  EXPECT_DOUBLE_EQ(PolynomialRootFinder::evaluate(coefficients({2, 0, -1, 5}), 1.5), 2 * 3.375 - 1.5 + 5);
}

// Degree-10 polynomials (as the five-point solver hands over) against OpenCV's solvePoly.
TEST(PolynomialRootFinder, AgreesWithOpenCvOnDegreeTen) {
  std::mt19937 rng(12);
  std::normal_distribution<double> normal;
  for (int trial = 0; trial < 100; ++trial) {
    Eigen::VectorXd c(11);
    for (int k = 0; k < 11; ++k) c[k] = normal(rng) * std::pow(10.0, normal(rng));
    Eigen::VectorXd re(10), im(10);
    PolynomialRootFinder finder;
    ASSERT_EQ(finder.findRoots(c, re, im), 10) << trial;
    std::vector<double> ascending(11);
    // solvePoly takes the constant term first, the reverse of the finder's order.
    for (int k = 0; k < 11; ++k) ascending[k] = c[10 - k];
    cv::Mat roots;
    cv::solvePoly(ascending, roots, 1000);
    std::vector<std::complex<double>> theirs;
    for (int k = 0; k < roots.rows; ++k) theirs.emplace_back(roots.at<cv::Vec2d>(k)[0], roots.at<cv::Vec2d>(k)[1]);
    for (int k = 0; k < 10; ++k) {
      const std::complex<double> z(re[k], im[k]);
      // The two solvers may list the roots in different orders, so each root is held against the
      // nearest of OpenCV's, with a tolerance that grows with its magnitude above 1.
      double nearest = 1e300;
      for (const auto& t : theirs) nearest = std::min(nearest, std::abs(t - z));
      EXPECT_LT(nearest, 1e-6 * std::max(1.0, std::abs(z))) << trial << " root " << z;
    }
  }
}

TEST(PolynomialRootFinder, RealRootsOfAnEssentialMatrixPolynomialAreExact) {
  // (x − 0.3)(x + 1.2)(x − 2)(x² + 0.5)(x² − 2x + 5)(x + 4)(x − 0.01)(x + 0.7): five real roots.
  std::vector<std::vector<double>> factors = {{1, -0.3}, {1, 1.2}, {1, -2}, {1, 0, 0.5}, {1, -2, 5},
                                              {1, 4},    {1, -0.01}, {1, 0.7}};
  std::vector<double> p{1};
  for (const auto& f : factors) {
    // Multiplying polynomials convolves their coefficients: {1, −0.3} times {1, 1.2} gives {1,
    // 0.9, −0.36}. Six linear and two quadratic factors end at degree 10, hence 11 coefficients.
    std::vector<double> next(p.size() + f.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
      for (std::size_t j = 0; j < f.size(); ++j) next[i + j] += p[i] * f[j];
    p = next;
  }
  Eigen::VectorXd c = Eigen::Map<Eigen::VectorXd>(p.data(), static_cast<Eigen::Index>(p.size()));
  Eigen::VectorXd re(10), im(10);
  PolynomialRootFinder finder;
  ASSERT_EQ(finder.findRoots(c, re, im), 10);
  std::vector<double> real;
  // The quadratic factors have imaginary parts of about ±0.707 and ±2, so this tiny bound keeps
  // just the roots of the linear factors.
  for (int k = 0; k < 10; ++k)
    if (std::abs(im[k]) <= 1e-12) real.push_back(re[k]);
  std::sort(real.begin(), real.end());
  const std::vector<double> expected{-4, -1.2, -0.7, 0.01, 0.3, 2};
  ASSERT_EQ(real.size(), expected.size());
  for (std::size_t k = 0; k < real.size(); ++k) EXPECT_NEAR(real[k], expected[k], 1e-10);
}

}  // namespace
}  // namespace kwarel::calibration
