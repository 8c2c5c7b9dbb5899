/*
 * Checks the fit of a scale from paired lengths and of a rotation from paired directions, each of
 * which may be absent. Required values come first in the constructor and current ones second; the
 * fitted transform carries current onto required. estimateInitialTransform aligns the start and
 * optimize refines it, after which the weights and noise variance are read. Residuals and Jacobian
 * take raw angle arrays and use three rows per direction pair.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include "kwarel_calibration_optimization/OptimiseRigidTransformScaleOrient.h"

namespace kwarel::calibration {
namespace {

using Directions = std::vector<Eigen::Vector3d>;

TEST(OptimiseRigidTransformScaleOrient, ScaleFromLengthsOnly) {
  // The ratios 3 and 2 average to 2.5; the ratio of the sums, 5 / 2, is the same, so this case
  // does not tell the two rules apart.
  OptimiseRigidTransformScaleOrient fit({3, 2}, {1, 1}, {}, {});
  EXPECT_TRUE(fit.estimateInitialTransform());
  fit.optimize();
  EXPECT_DOUBLE_EQ(fit.transform.scale, 2.5);
  EXPECT_TRUE(fit.transform.rotation.matrix().isIdentity());
  EXPECT_TRUE(fit.directionWeights.empty());
  EXPECT_EQ(fit.directionNoise.variance(0, 0), 1e-3);  // no direction: the upper bound
}

TEST(OptimiseRigidTransformScaleOrient, CountMismatchesThrow) {
  // The unary plus turns each lambda into a plain function pointer. Without it the two have
  // different types and the list cannot be deduced. Lengths and directions are mismatched in turn
  // and share one message.
  for (auto make : {+[] { OptimiseRigidTransformScaleOrient({1, 2}, {1}, {}, {}); },
                    +[] { OptimiseRigidTransformScaleOrient({}, {}, {{0, 0, 1}}, {}); }}) {
    try {
      make();
      FAIL();
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "OptimiseRigidTransformScaleOrient length p1 / p2 is different");
    }
  }
}

TEST(OptimiseRigidTransformScaleOrient, OneDirectionIsAligned) {
  OptimiseRigidTransformScaleOrient fit({}, {}, {{0, 0, 1}}, {{1, 0, 0}});
  fit.estimateInitialTransform();
  EXPECT_EQ(fit.transform.scale, 1.0);
  // A single direction leaves the spin about it undetermined, so only the mapped vector is tested.
  // The bound loosens to 1e-6 after optimize, which iterates.
  EXPECT_TRUE(fit.transform.apply({1, 0, 0}).isApprox(Eigen::Vector3d(0, 0, 1), 1e-12));
  fit.optimize();
  EXPECT_LT((fit.transform.apply({1, 0, 0}) - Eigen::Vector3d(0, 0, 1)).norm(), 1e-6);
}

TEST(OptimiseRigidTransformScaleOrient, RobustRotationWithAnOutlier) {
  const Eigen::Matrix3d R = Eigen::AngleAxisd(0.3, Eigen::Vector3d(1, 2, 0.5).normalized()).toRotationMatrix();
  Directions required{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.6, 0.8, 0}, {0, 0.6, 0.8}, {0, 1, 0}};
  Directions current;
  // The transpose undoes R, so R itself is the rotation that carries current back onto required.
  for (const Eigen::Vector3d& p : required) current.push_back(R.transpose() * p);
  // Spoiled: a pair that only the optimisation sees (its target is no coordinate axis). The
  // variance bound 1e-3 keeps the basin narrow, so the axis pairs must align the start well.
  current[4] = Eigen::AngleAxisd(0.5, Eigen::Vector3d::UnitX()) * current[4];
  OptimiseRigidTransformScaleOrient fit({10}, {4}, required, current);
  fit.estimateInitialTransform();
  fit.optimize();
  EXPECT_DOUBLE_EQ(fit.transform.scale, 2.5);
  EXPECT_LT((fit.transform.rotation.matrix() - R).norm(), 1e-5);
  for (int i : {0, 1, 2, 3, 5}) EXPECT_GT(fit.directionWeights[i], 0.9) << i;
  EXPECT_LT(fit.directionWeights[4], 1e-3);
  EXPECT_NEAR(fit.directionNoise.variance(0, 0), 1e-6, 1e-9);
  // The spoiled pair's residuals sit near the constant −2·ln(ε·√(2πσ²)).
  std::vector<double> r(18);
  const Eigen::Vector3d a = fit.transform.rotation.angles();
  fit.residuals(a.data(), r.data());
  // With ε = 1e-5 and σ² = 1e-6 the product is about 2.5e-8, its logarithm about −17.5, and the
  // plateau about 35.
  const double plateau = -2 * std::log(1e-5 * std::sqrt(2 * M_PI * 1e-6));
  double largest = 0;
  // Takes the largest of the three, since a component with little error need not reach the
  // plateau.
  for (int j = 12; j < 15; ++j) largest = std::max(largest, r[j]);
  EXPECT_NEAR(largest, plateau, 0.5);
}

TEST(OptimiseRigidTransformScaleOrient, JacobianAgreesWithCentralDifferences) {
  Directions required{{1, 0, 0}, {0, 0.6, 0.8}, {0, 0, 1}};
  Directions current{Eigen::Vector3d(0.99, 0.1, 0.05).normalized(), Eigen::Vector3d(0.05, 0.62, 0.78).normalized(),
                     Eigen::Vector3d(0.02, -0.03, 1).normalized()};
  OptimiseRigidTransformScaleOrient fit({}, {}, required, current);
  fit.estimateInitialTransform();
  const double angles[3] = {0.01, -0.02, 0.03};
  std::vector<double> J(27), plus(9), minus(9);
  fit.jacobian(angles, J.data());
  for (int k = 0; k < 3; ++k) {
    // Fresh copies for each k, so only one angle differs from the base point.
    double a[3] = {angles[0], angles[1], angles[2]}, b[3] = {angles[0], angles[1], angles[2]};
    a[k] += 1e-7;
    b[k] -= 1e-7;
    fit.residuals(a, plus.data());
    fit.residuals(b, minus.data());
    for (int r = 0; r < 9; ++r) {
      const double numeric = (plus[r] - minus[r]) / 2e-7;
      // Row-major, nine residuals by three angles. The tolerance is absolute for small derivatives
      // and relative for large ones.
      EXPECT_NEAR(J[3 * r + k], numeric, 1e-4 * (1 + std::abs(numeric))) << r << " " << k;
    }
  }
  EXPECT_EQ(J[3 * 2 + 2], 0.0);  // component z does not depend on κ
}

// Two per-pair alignments on either side of κ = ±π (3.1 and −3.1): their mean is ±π, a rotation
// near both, not κ = 0, a rotation half a turn away from both.
TEST(OptimiseRigidTransformScaleOrient, AnglesAcrossPlusMinusPiAverageNearBoth) {
  // The direction that a rotation by kappa carries onto the x axis.
  const auto current = [](double kappa) {
    return Eigen::Vector3d(Rotation(0, 0, kappa).matrix().transpose() * Eigen::Vector3d::UnitX());
  };
  OptimiseRigidTransformScaleOrient fit({}, {}, {{1, 0, 0}, {1, 0, 0}}, {current(3.1), current(-3.1)});
  fit.estimateInitialTransform();
  const Eigen::Vector3d mapped = fit.transform.apply(current(3.1));
  // At ±π the vector for 3.1 misses x by about 0.04; at κ = 0 it would miss by almost 2.
  EXPECT_LT((mapped - Eigen::Vector3d::UnitX()).norm(), 0.1);
  // The absolute value accepts either sign, as π and −π are the same rotation.
  EXPECT_NEAR(std::abs(fit.transform.rotation.kappa()), M_PI, 1e-9);
}

}  // namespace
}  // namespace kwarel::calibration
