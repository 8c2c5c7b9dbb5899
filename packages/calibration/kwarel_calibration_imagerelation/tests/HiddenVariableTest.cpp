/*
 * Tests a real-root finder for polynomials and the hidden-variable five-point solver declared
 * beside it. The root checks hand over ascending coefficients through a small wrapper and compare
 * the distinct roots in ascending order. The solver checks pass five correspondences as flat
 * arrays and read back row-major 3 × 3 matrices scaled so that E(1, 0) is 1, which are compared
 * with the generating motion and, in number, with OpenGV's solutions. Degenerate input may be
 * refused or may throw one known error.
 */
#include <gtest/gtest.h>

#include <opengv/relative_pose/CentralRelativeAdapter.hpp>
#include <opengv/relative_pose/methods.hpp>
#include <Eigen/SVD>

#include <algorithm>
#include <random>

#include "FivePointFixtures.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/EssentialMatrixHiddenVariable.h"
#include "kwarel_calibration_imagerelation/essentialMatrixHartley/sturm.h"

namespace kwarel::calibration {
namespace {

// Runs the finder on coefficients of x⁰, x¹, … and returns the roots it reports. The count starts
// at −1, so the callee must write it even when there are none: resizing to a converted −1 would
// throw. The return value only says whether a root was found; the number comes through count.
std::vector<double> roots(std::vector<double> ascending) {
  std::vector<double> out(ascending.size() + 1, -999.0);
  int count = -1;
  const int found = hartley::findRealRoots(ascending.data(), static_cast<int>(ascending.size()) - 1, out.data(), count);
  out.resize(static_cast<std::size_t>(count));
  EXPECT_EQ(found, count > 0 ? 1 : 0);
  return out;
}

TEST(SturmRealRoots, TableOfPolynomials) {
  struct Case {
    std::vector<double> coefficients;  // ascending
    std::vector<double> expected;
    double tolerance;
  };
  const Case cases[] = {
      {{1, 0, 1}, {}, 0},                                  // x² + 1
      {{2, -3, 0, 1}, {-2, 1}, 1e-9},                      // (x − 1)²(x + 2): distinct roots once
      {{-1, 0, 1}, {-1, 1}, 1e-12},                        // roots at the regula-falsi ends
      {{-6, 11, -6, 1}, {1, 2, 3}, 1e-10},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto found = roots(cases[i].coefficients);
    // Stops the test here on a wrong count, since the loop below indexes both lists.
    ASSERT_EQ(found.size(), cases[i].expected.size()) << i;
    for (std::size_t k = 0; k < found.size(); ++k) EXPECT_NEAR(found[k], cases[i].expected[k], cases[i].tolerance) << i;
  }
}

TEST(SturmRealRoots, LargeConstantTermIsRescaled) {
  // (x + 1000)(x − 0.5)(x − 3000)
  const double a = -1000, b = 0.5, c = 3000;
  // Expands to 1500000 − 2999000x − 2000.5x² + x³, so the constant term is over a million times
  // the leading one.
  const std::vector<double> p = {-a * b * c, a * b + a * c + b * c, -(a + b + c), 1};
  const auto found = roots(p);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_NEAR(found[0], -1000, 1e-7);
  EXPECT_NEAR(found[1], 0.5, 1e-10);
  EXPECT_NEAR(found[2], 3000, 1e-7);
}

TEST(SturmRealRoots, TenDistinctRootsAscending) {
  std::vector<double> p = {1};
  const double expected[10] = {-4.5, -3.2, -2, -1.1, -0.3, 0.2, 0.9, 1.7, 2.6, 4.1};
  for (double r : expected) {
    std::vector<double> next(p.size() + 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
      // Multiplies p by (x − r), lowest power first: {1} with r = −4.5 gives {4.5, 1}, and r =
      // −3.2 then gives {14.4, 7.7, 1}.
      next[i] -= r * p[i];
      next[i + 1] += p[i];
    }
    p = next;
  }
  const auto found = roots(p);
  ASSERT_EQ(found.size(), 10u);
  for (int k = 0; k < 10; ++k) EXPECT_NEAR(found[k], expected[k], 1e-9);
}

TEST(EssentialMatrixHiddenVariable, RecoversTheGeneratingMotion) {
  int tested = 0;
  for (unsigned seed = 1; seed <= 40; ++seed) {
    const testing::RelativeScene scene = testing::makeRelativeScene(seed, 5);
    // With E(1, 0) fixed to 1 a small true E(1, 0) makes the parametrisation ill-conditioned.
    if (std::abs(scene.essential(1, 0)) < 0.2 * scene.essential.cwiseAbs().maxCoeff()) continue;
    // Counts the scenes that pass the filter; the check after the loop keeps the test from passing
    // on almost no scenes.
    ++tested;
    double f[15], fp[15];
    for (int i = 0; i < 5; ++i)
      for (int k = 0; k < 3; ++k) {
        f[3 * i + k] = scene.b1[i][k] * (1 + i);  // not unit: scaling must not matter
        fp[3 * i + k] = scene.b2[i][k];
      }
    // Room for ten matrices of nine entries plus one marker, which shows a write beyond the tenth.
    double essentials[91];
    essentials[90] = 12345.0;
    int count = -1;
    ASSERT_TRUE(computeEssentialMatricesHiddenVariable(f, fp, essentials, count)) << seed;
    ASSERT_GE(count, 1);
    ASSERT_LE(count, 10);
    EXPECT_EQ(essentials[90], 12345.0);
    // Dividing by E(1, 0) puts the truth in the solver's scale and also settles the sign, so no
    // second comparison with −E is needed.
    const Eigen::Matrix3d truth = scene.essential / scene.essential(1, 0);
    double best = 1e9;
    for (int k = 0; k < count; ++k) {
      const Eigen::Matrix3d E = Eigen::Map<const Eigen::Matrix<double, 3, 3, Eigen::RowMajor>>(essentials + 9 * k);
      EXPECT_NEAR(E(1, 0), 1.0, 1e-12);
      for (int i = 0; i < 5; ++i) EXPECT_LT(std::abs(scene.b2[i].dot(E * scene.b1[i])) / E.norm(), 1e-9) << seed;
      best = std::min(best, (E - truth).cwiseAbs().maxCoeff() / truth.cwiseAbs().maxCoeff());
    }
    // Elimination without pivoting and the regula falsi's absolute stop at |p(x)| < 1e-12 leave
    // about 1e-3 relative on these scenes.
    EXPECT_LT(best, 5e-3) << seed;

    // As many real solutions as OpenGV's five-point solver finds. Their values are compared only
    // through the generating motion above: with several roots within a few hundredths the
    // regula falsi's absolute stop |p(x)| < 1e-12 is met early and such roots lose precision.
    opengv::bearingVectors_t b1(scene.b1.begin(), scene.b1.end()), b2(scene.b2.begin(), scene.b2.end());
    opengv::relative_pose::CentralRelativeAdapter adapter(b1, b2);
    const auto theirs = opengv::relative_pose::fivept_nister(adapter);
    bool allEssential = true;
    for (const Eigen::Matrix3d& peer : theirs) {
      const Eigen::Vector3d sv = Eigen::JacobiSVD<Eigen::Matrix3d>(peer).singularValues();
      allEssential = allEssential && sv[0] - sv[1] < 1e-6 * sv[0];
    }
    // The counts are compared only when the first two singular values of each OpenGV matrix agree;
    // a spurious peer would make its count meaningless.
    if (allEssential) { EXPECT_EQ(static_cast<std::size_t>(count), theirs.size()) << seed; }
  }
  EXPECT_GE(tested, 10);
}

// Feeds five copies of one correspondence, then zero vectors on the first side. The outcome may be
// success, a refusal that leaves count at −7, or the one runtime error named below; another
// exception would fail the test.
TEST(EssentialMatrixHiddenVariable, DegenerateSamplesNeverCrash) {
  const testing::RelativeScene scene = testing::makeRelativeScene(2, 5);
  double same[15], other[15], zero[15] = {};
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 3; ++k) {
      same[3 * i + k] = scene.b1[0][k];
      other[3 * i + k] = scene.b2[0][k];
    }
  double essentials[90];
  for (const auto& [a, b] : {std::pair{same, other}, std::pair{zero, other}}) {
    int count = -7;
    try {
      const bool ok = computeEssentialMatricesHiddenVariable(a, b, essentials, count);
      if (!ok) { EXPECT_EQ(count, -7); }
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Invalid row number");
    }
  }
}

}  // namespace
}  // namespace kwarel::calibration
