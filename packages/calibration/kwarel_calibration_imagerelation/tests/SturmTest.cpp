/*
 * Checks the Sturm-sequence root finder on polynomials whose roots are known, given as
 * coefficients from the highest power down. The small cases fix its contract step by step: a bound
 * on the roots, counts over intervals, isolating brackets, and then the refined roots. The last
 * test multiplies out random factors of known roots and compares both the values and the number of
 * roots found.
 */
#include <gtest/gtest.h>

#include <opengv/math/Sturm.hpp>

#include <algorithm>
#include <random>

#include "kwarel_calibration_imagerelation/Sturm.h"

namespace kwarel::calibration {
namespace {

// The values keep their order, so {1, -3, 2} stands for x² - 3x + 2.
Eigen::Matrix<double, 1, Eigen::Dynamic> row(std::initializer_list<double> values) {
  Eigen::Matrix<double, 1, Eigen::Dynamic> r(values.size());
  int k = 0;
  for (double v : values) r[k++] = v;
  return r;
}

TEST(Sturm, QuadraticBoundCountAndRoots) {
  const Sturm sturm(row({1, -3, 2}));
  const double bound = sturm.rootBound();
  // The bound adds the two largest of |a_k|^(1/k), here 3 and the square root of 2.
  EXPECT_DOUBLE_EQ(bound, 3 + std::sqrt(2.0));
  EXPECT_EQ(sturm.rootCount(-bound, bound), 2);
  const auto roots = sturm.realRoots();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_NEAR(roots[0], 1.0, 1e-14);
  EXPECT_NEAR(roots[1], 2.0, 1e-14);
}

TEST(Sturm, RootsComeInBracketCreationOrder) {
  const Sturm sturm(row({1, -6, 11, -6}));
  // The candidates are 6, √11 ≈ 3.32 and ∛6 ≈ 1.82, and only the two largest are added.
  EXPECT_DOUBLE_EQ(sturm.rootBound(), 6 + std::sqrt(11.0));
  const auto brackets = sturm.isolateRoots();
  const auto roots = sturm.realRoots();
  ASSERT_EQ(roots.size(), brackets.size());
  ASSERT_EQ(roots.size(), 3u);
  // The roots come as 1, 3, 2, so a caller that needs ascending order must sort them.
  EXPECT_NEAR(roots[0], 1.0, 1e-13);
  EXPECT_NEAR(roots[1], 3.0, 1e-13);
  EXPECT_NEAR(roots[2], 2.0, 1e-13);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LE(brackets[k].first, roots[k]);
    EXPECT_GE(brackets[k].second, roots[k]);
  }
}

// Leaving out the lower end and including the upper one lets neighbouring intervals share an end
// without counting a root twice.
TEST(Sturm, CountsRootsInHalfOpenIntervals) {
  const Sturm sturm(row({1, -6, 11, -6}));
  EXPECT_EQ(sturm.rootCount(3.5, 10.0), 0);
  EXPECT_EQ(sturm.rootCount(0.5, 1.5), 1);
  EXPECT_EQ(sturm.rootCount(0.5, 3.0), 3);  // (a, b] holds 3
}

TEST(Sturm, NoRealRootGivesNoBracket) {
  // The third polynomial has a leading coefficient other than 1, so the case is not limited to
  // monic input.
  for (const auto& p : {row({1, 0, 1}), row({1, 0, 0, 0, 1}), row({2, 1, 3, 0, 5})}) {
    const Sturm sturm(p);
    EXPECT_TRUE(sturm.isolateRoots().empty());
    EXPECT_TRUE(sturm.realRoots().empty());
  }
}

TEST(Sturm, ShortPolynomialsGiveNoRoot) {
  // 2x + 1 has the root -0.5, but below degree two the class reports none, so a caller must solve
  // linear cases itself.
  EXPECT_TRUE(Sturm(row({2, 1})).realRoots().empty());
  EXPECT_TRUE(Sturm(row({2})).realRoots().empty());
}

TEST(Sturm, CloseRootsEndWithoutHanging) {
  // Two roots closer than the spacing of doubles near 1: the splitting passes are capped.
  const double eps = 1e-17;
  // Both sums round to 2 and 1 in double, which leaves x(x - 1)² with a double root. Hence only an
  // upper limit on the count and finite values are asked for.
  const Sturm sturm(row({1, -(2 + eps), 1 + eps, 0}));
  const auto roots = sturm.realRoots();
  EXPECT_LE(roots.size(), 3u);
  for (double r : roots) EXPECT_TRUE(std::isfinite(r));
}

// OpenGV's bisection stops at a loose tolerance (its values are off by up to 0.5 here): the values
// are checked against the generating factors, the root count against OpenGV.
TEST(Sturm, AgreesWithOpenGvOnRandomDegreeTenPolynomials) {
  std::mt19937 rng(5);
  std::normal_distribution<double> normal;
  for (int trial = 0; trial < 50; ++trial) {
    // Product of real linear factors and random quadratics, so there are real roots to find.
    Eigen::VectorXd poly = Eigen::VectorXd::Ones(1);
    std::vector<double> exact;
    for (int f = 0; f < 5; ++f) {
      Eigen::Vector3d q;
      // Factors 0, 2 and 4 bring two real roots each, so every polynomial of degree ten has six.
      if (f % 2 == 0) {
        const double a = normal(rng), b = normal(rng);
        q << 1, -(a + b), a * b;
        exact.push_back(a);
        exact.push_back(b);
      } else {
        // The roots are a ± bi, and b of at least 0.5 keeps them clear of the real axis, where
        // they could be miscounted.
        const double a = normal(rng), b = std::abs(normal(rng)) + 0.5;
        q << 1, -2 * a, a * a + b * b;
      }
      // Multiplying by a quadratic adds two coefficients, so the size grows from 1 to 11 over the
      // five factors.
      Eigen::VectorXd next = Eigen::VectorXd::Zero(poly.size() + 2);
      for (int i = 0; i < poly.size(); ++i)
        for (int j = 0; j < 3; ++j) next[i + j] += poly[i] * q[j];
      poly = next;
    }
    const Sturm sturm(poly.transpose());
    auto ours = sturm.realRoots();
    opengv::math::Sturm peer(std::vector<double>(poly.data(), poly.data() + poly.size()));
    std::vector<double> theirs = peer.findRoots();
    // Each list has its own order, so all three are sorted before roots are compared by index.
    std::sort(ours.begin(), ours.end());
    std::sort(theirs.begin(), theirs.end());
    std::sort(exact.begin(), exact.end());
    ASSERT_EQ(ours.size(), theirs.size()) << trial;
    ASSERT_EQ(ours.size(), exact.size()) << trial;
    for (std::size_t k = 0; k < ours.size(); ++k) {
      // Looser than in the small cases, because rounding in the multiplied-out coefficients
      // already shifts the roots a little.
      EXPECT_NEAR(ours[k], exact[k], 1e-8) << trial;
    }
  }
}

}  // namespace
}  // namespace kwarel::calibration
