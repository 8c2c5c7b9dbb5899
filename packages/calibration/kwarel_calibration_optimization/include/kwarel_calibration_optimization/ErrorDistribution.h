#pragma once

// The error model of one residual group: a zero-mean Gaussian over a block's residual mixed with
// a constant outlier density c. A residual r is an inlier with probability p(r) / (p(r) + c).

#include <Eigen/Core>

#include <cmath>

#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration::optimization {

class ErrorDistribution {
 public:
  virtual ~ErrorDistribution() = default;
  // Adds w·r·rᵀ to the running covariance sum.
  virtual void accumulate(const Eigen::VectorXd& residual, double weight) = 0;
  // Read-only: may run from several threads at once.
  virtual double inlierProbability(const Eigen::VectorXd& residual) const = 0;
  virtual void reset() = 0;
  // The bundle's error models call the clearing of the statistics `resetStatistics`.
  void resetStatistics() { reset(); }
  // Turns the accumulated sum into the bounded covariance; false when it had to be replaced by an
  // isotropic one.
  virtual bool update() = 0;
  // The bundle's error models call the maximisation step `estimate`.
  bool estimate() { return update(); }
  virtual Eigen::MatrixXd covariance() const = 0;
  virtual double outlierDensity() const = 0;
  virtual void setOutlierDensity(double density) = 0;
};

// Over a full-covariance Gaussian (`GaussNoise<double, n>`, n fixed or chosen at run time; the
// dynamic one must be sized before use).
template <class Noise>
class ErrorDistributionGeneric : public ErrorDistribution {
 public:
  ErrorDistributionGeneric() = default;
  ErrorDistributionGeneric(const Noise& noise, double outlierDensity) : noise(noise), outlierDensity_(outlierDensity) {}

  void accumulate(const Eigen::VectorXd& residual, double weight) override {
    noise.variance.noalias() += (weight * residual) * residual.transpose();
    noise.weightSum += weight;
  }

  // Without temporaries: it runs once per residual block and pass, from several threads.
  double inlierProbability(const Eigen::VectorXd& residual) const override {
    if (outlierDensity_ <= kEpsilon) return 1.0;
    double m = 0.0;
    const Eigen::Index n = residual.size();
    for (Eigen::Index j = 0; j < n; ++j) {
      double column = 0.0;
      for (Eigen::Index i = 0; i < n; ++i) column += noise.inverseVariance(i, j) * residual[i];
      m += column * residual[j];
    }
    const double p = std::exp(-0.5 * m) * noise.normalisation;
    return p / (p + outlierDensity_);
  }

  void reset() override {
    noise.variance.setZero();
    noise.weightSum = 0;
  }

  bool update() override {
    if (noise.weightSum < kEpsilon) {
      const Eigen::Index n = noise.variance.rows();
      noise.variance.setIdentity();
      // A distribution not sized yet (n = 0) would raise the bound to the power 1/0.
      noise.variance *= std::pow(noise.maxVariance, 1.0 / static_cast<double>(n > 0 ? n : 1));
      noise.normalise();
      return false;
    }
    noise.variance /= noise.weightSum;
    return noise.normalise();
  }

  Eigen::MatrixXd covariance() const override { return noise.variance; }
  double outlierDensity() const override { return outlierDensity_; }
  void setOutlierDensity(double density) override { outlierDensity_ = density; }

  Noise noise;

 private:
  static constexpr double kEpsilon = 2.220446049250313e-16;
  // The outlier density c; the slot outlierDensity() that reads it takes the plain name.
  double outlierDensity_ = 0;
};

}  // namespace kwarel::calibration::optimization
