#pragma once

// Expectation-maximisation of a zero-mean diagonal Gaussian plus a constant outlier density x:
// the weight of a sample is its posterior inlier probability p / (p + x).

#include <Eigen/Core>

#include <cmath>
#include <vector>

#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration {

using NoiseSamples = std::vector<Eigen::Vector3d>;

struct GaussMixture {
  double outlierDensity = 0.0;
  GaussNoiseDiagonal<> noise;
};

// Maximisation step over [first, end): zero-mean weighted variances, then update().
template <class SampleFunction, class WeightFunction>
void estimateWeightedVariance(std::size_t first, std::size_t end, SampleFunction sample, WeightFunction weight,
                              GaussNoiseDiagonal<>& noise) {
  noise.variance.setZero();
  noise.inverseVariance.setZero();
  noise.weightSum = 0.0;
  noise.normalisation = 0.0;
  for (std::size_t i = first; i < end; ++i) {
    const double w = weight(i);
    const Eigen::Vector3d s = sample(i);
    noise.variance += w * s.cwiseProduct(s);
    noise.weightSum += w;
  }
  if (noise.weightSum >= 2.220446049250313e-16) {
    noise.variance /= noise.weightSum;
  } else {
    noise.setIsotropic(std::cbrt(noise.maxDeterminant));
  }
  noise.update();
}

// Expectation step; returns the sum of the weights.
double computeInlierWeights(const NoiseSamples& samples, const GaussNoiseDiagonal<>& noise, double outlierDensity,
                            std::vector<double>& weights);
void estimateDistribution(const NoiseSamples& samples, double outlierDensity, GaussNoiseDiagonal<>& noise,
                          std::vector<double>& weights);
// Tries the outlier densities 1e-5 .. 1e-24 and keeps the one whose variances are nearest the
// robust variances; replaces the weights with the kept candidate's.
GaussMixture estimateGaussMixture(const NoiseSamples& samples, std::vector<double>& weights);
// The transform refinement's name for it.
inline GaussMixture fitGaussMixtureModel(const NoiseSamples& samples, std::vector<double>& weights) {
  return estimateGaussMixture(samples, weights);
}

// 1.4826 times the median absolute deviation (medians at position count / 2).
double robustSigma(std::vector<double> values);
Eigen::Vector3d robustVariances(const NoiseSamples& samples);

}  // namespace kwarel::calibration
