/*
 * Estimates an independent variance per residual component and rates how likely a residual is an
 * inlier. One round runs reset, accumulate for each residual, then update; only after update can
 * inlierProbability use the new noise. The outlier density is kept across rounds.
 */
#pragma once

// The EM distribution over a diagonal Gaussian: the variances are sums of weighted squares while
// accumulating; the bounding step of the noise record keeps the determinant in range.

#include <cmath>

#include "kwarel_calibration_optimization/ErrorDistribution.h"
#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration::optimization {

// This partial specialisation must be visible before the template is first used with a diagonal
// noise type.
template <int Dim>
class ErrorDistributionGeneric<GaussNoiseDiagonal<double, Dim>> : public ErrorDistribution {
 public:
  using Noise = GaussNoiseDiagonal<double, Dim>;
  ErrorDistributionGeneric() = default;
  ErrorDistributionGeneric(const Noise& noise, double outlierDensity) : noise(noise), outlierDensity_(outlierDensity) {}

  void accumulate(const Eigen::VectorXd& residual, double weight) override {
    // A residual component of 2 with weight 0.5 adds 2 here and 0.5 to the weight sum.
    for (int i = 0; i < Dim; ++i) noise.variance[i] += weight * residual[i] * residual[i];
    noise.weightSum += weight;
  }
  double inlierProbability(const Eigen::VectorXd& residual) const override {
    // Without an outlier density every residual counts fully, whatever the noise state.
    if (outlierDensity_ <= kEpsilon) return 1.0;
    double m = 0.0;
    for (int i = 0; i < Dim; ++i) m += residual[i] * residual[i] * noise.inverseVariance[i];
    const double g = noise.normalisation * std::exp(-0.5 * m);
    // For example, g = 0.3 against an outlier density of 0.1 gives 0.75.
    return g / (outlierDensity_ + g);
  }
  void reset() override {
    noise.variance.setZero();
    noise.inverseVariance.setZero();
    noise.weightSum = 0;
    noise.normalisation = 0;
  }
  bool update() override { return noise.normalize(); }
  Eigen::MatrixXd covariance() const override { return noise.variance; }
  double outlierDensity() const override { return outlierDensity_; }
  void setOutlierDensity(double density) override { outlierDensity_ = density; }

  Noise noise;

 private:
  static constexpr double kEpsilon = 2.220446049250313e-16;
  double outlierDensity_ = 0;
};

}  // namespace kwarel::calibration::optimization
