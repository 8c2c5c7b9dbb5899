/*
 * Checks how an error distribution turns weighted residuals into a covariance and then into an
 * inlier probability. The order is accumulate, update, then inlierProbability: accumulate gathers
 * weighted products, and update makes them a bounded covariance with its inverse and
 * normalisation. The expected values are worked out by hand from p / (p + outlier density).
 */
#include <gtest/gtest.h>

#include "kwarel_calibration_optimization/ErrorDistribution.h"

namespace kwarel::calibration::optimization {
namespace {

using Dynamic = ErrorDistributionGeneric<GaussNoise<double, Eigen::Dynamic>>;

// Dynamic matrices have no size of their own, so they are set to n by n zeros before anything is
// accumulated.
Dynamic makeDistribution(Eigen::Index n, double outlierDensity) {
  GaussNoise<double, Eigen::Dynamic> noise;
  noise.variance = Eigen::MatrixXd::Zero(n, n);
  noise.inverseVariance = Eigen::MatrixXd::Zero(n, n);
  return Dynamic(noise, outlierDensity);
}

TEST(ErrorDistribution, ZeroOutlierDensityMakesEveryResidualAnInlier) {
  Dynamic distribution = makeDistribution(2, 0.0);
  distribution.accumulate(Eigen::Vector2d(1, 2), 1.0);
  distribution.update();
  // So far out the Gaussian density can underflow to 0, and p / (p + 0) would then be 0 / 0; an
  // exact 1.0 needs zero density handled separately.
  EXPECT_EQ(distribution.inlierProbability(Eigen::Vector2d(1e6, -1e6)), 1.0);
  distribution.setOutlierDensity(1e-17);  // below 2^-52 counts as none
  EXPECT_EQ(distribution.inlierProbability(Eigen::Vector2d(1e6, -1e6)), 1.0);
}

TEST(ErrorDistribution, NoWeightGivesTheUpperBound) {
  Dynamic distribution = makeDistribution(2, 1e-4);
  distribution.accumulate(Eigen::Vector2d(3, 4), 0.0);
  // False reports that there was no weight to fit. The covariance then becomes 1e10 times the
  // identity, whose determinant in two dimensions is the 1e20 used below.
  EXPECT_FALSE(distribution.update());
  EXPECT_TRUE(distribution.covariance().isApprox(Eigen::Matrix2d::Identity() * 1e10));
  EXPECT_NEAR(distribution.noise.normalisation, 1 / std::sqrt(std::pow(2 * M_PI, 2) * 1e20), 1e-25);
}

TEST(ErrorDistribution, WeightedCovarianceIsFittedAndBounded) {
  Dynamic distribution = makeDistribution(2, 1e-4);
  // Weighted second moments: diag(0.1, 0.05) -> det 0.005, scaled up to 0.01 keeping the shape.
  distribution.accumulate(Eigen::Vector2d(std::sqrt(0.2), 0), 1.0);
  distribution.accumulate(Eigen::Vector2d(0, std::sqrt(0.1)), 1.0);
  distribution.accumulate(Eigen::Vector2d(100, 100), 0.0);  // an outlier without weight
  EXPECT_TRUE(distribution.update());
  const Eigen::MatrixXd covariance = distribution.covariance();
  // The common factor is sqrt(0.01 / 0.005), about 1.414, giving roughly diag(0.141, 0.071); the
  // ratio of 2 between the variances is kept.
  EXPECT_NEAR(covariance.determinant(), 0.01, 1e-15);
  EXPECT_NEAR(covariance(0, 0) / covariance(1, 1), 2.0, 1e-12);
  EXPECT_NEAR(covariance(0, 1), 0.0, 1e-15);
}

TEST(ErrorDistribution, ProbabilityAtZeroAndAfterReset) {
  Dynamic distribution = makeDistribution(1, 0.25);
  distribution.accumulate(Eigen::VectorXd::Constant(1, 2.0), 1.0);
  EXPECT_TRUE(distribution.update());
  EXPECT_NEAR(distribution.covariance()(0, 0), 4.0, 1e-15);
  const double norm = 1 / std::sqrt(2 * M_PI * 4.0);
  // With variance 4 the density at zero is about 0.1995, so the probability is 0.1995 / 0.4495,
  // about 0.444. At residual 3 the density drops to about 0.0648 and the probability to about
  // 0.206.
  EXPECT_NEAR(distribution.inlierProbability(Eigen::VectorXd::Zero(1)), norm / (norm + 0.25), 1e-15);
  const double p = norm * std::exp(-0.5 * 9 / 4.0);
  EXPECT_NEAR(distribution.inlierProbability(Eigen::VectorXd::Constant(1, 3.0)), p / (p + 0.25), 1e-15);
  distribution.reset();
  EXPECT_EQ(distribution.noise.weightSum, 0.0);
  EXPECT_EQ(distribution.covariance()(0, 0), 0.0);
  // The inverse and the normalisation survive a reset.
  EXPECT_NEAR(distribution.inlierProbability(Eigen::VectorXd::Zero(1)), norm / (norm + 0.25), 1e-15);
}

TEST(ErrorDistribution, FixedSizeNoiseWorksThroughTheSameInterface) {
  // In one dimension the determinant is the variance itself, so the lower bound of 0.01 applies to
  // it directly.
  ErrorDistributionGeneric<GaussNoise<double, 1>> distribution;
  distribution.accumulate(Eigen::VectorXd::Constant(1, 1e-3), 1.0);
  distribution.update();
  EXPECT_NEAR(distribution.covariance()(0, 0), 0.01, 1e-16);  // clamped from 1e-6
}

}  // namespace
}  // namespace kwarel::calibration::optimization
