/*
 * Separates inliers from outliers by modelling residuals as a zero-mean Gaussian with one variance
 * per axis plus a constant outlier density. The weight p / (p + x) links the two: a variance is
 * computed from the weights, then the weights from the variance, in turn. estimateGaussMixture()
 * runs this loop for a range of outlier densities and keeps the result closest to a median-based
 * variance. PointTrackControlVector applies the same scheme to control points, with a density
 * given by the caller, and leaves the weights on the points.
 */
#include "kwarel_calibration_types/NoiseEstimation.h"

#include <algorithm>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

namespace {
const char kSourceName[] = "gaussMixtureModel";

// The line number is whatever the caller passes, so it does not follow the code: 28 and the text
// "abc" give "[gaussMixtureModel:28] abc".
std::runtime_error locatedError(int line, const std::string& text) {
  std::string message = "[";
  message.append(kSourceName).append(":").append(std::to_string(line)).append("] ").append(text);
  return std::runtime_error(message);
}

// Needs at least one value and reorders the vector in place. For an even count it takes the upper
// of the two middle values without averaging: {1, 2, 3, 4} gives index 2, hence 3.
double medianAtHalf(std::vector<double>& values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle), values.end());
  return values[middle];
}
}  // namespace

// Expects noise to be normalised already, since it reads inverseVariance and normalisation. The
// returned sum acts as a soft count of inliers.
double computeInlierWeights(const NoiseSamples& samples, const GaussNoiseDiagonal<>& noise, double x,
                            std::vector<double>& weights) {
  if (samples.size() != weights.size()) throw locatedError(28, "samples.size() != weights.size()");
  double sum = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const Eigen::Vector3d& s = samples[i];
    const double p = std::exp(-0.5 * (s.cwiseProduct(s).cwiseProduct(noise.inverseVariance)).sum()) *
                     noise.normalisation;
    // A sample whose density p equals x gets 0.5, and one with p = 3x gets 0.75. Keep x above
    // zero: p can underflow to 0 far from the centre, and 0 / 0 would give NaN.
    weights[i] = p / (p + x);
    sum += weights[i];
  }
  return sum;
}

void estimateDistribution(const NoiseSamples& samples, double x, GaussNoiseDiagonal<>& noise,
                          std::vector<double>& weights) {
  if (samples.empty()) return;
  weights.assign(samples.size(), 1.0);
  // With three samples or fewer no variance is fitted: the weights are all 1 and noise stays as
  // the caller passed it.
  if (samples.size() <= 3) return;
  // The start value of -1 keeps a non-negative determinant from meeting the stop test in the first
  // pass, as the difference is then at least 1.
  double previous = -1.0;
  for (int iteration = 0; iteration < 100; ++iteration) {
    estimateWeightedVariance(
        0, samples.size(), [&samples](std::size_t i) { return samples[i]; },
        [&weights](std::size_t i) { return weights[i]; }, noise);
    const double sum = computeInlierWeights(samples, noise, x, weights);
    const double determinant = noise.determinant();
    // The threshold is absolute, not relative to the determinant. The weights already belong to
    // the variance of this pass when the loop ends.
    if (std::abs(previous - determinant) <= 0.1) return;
    // When nearly all weight is gone, the next variance would rest on almost nothing, so the loop
    // starts again from equal weights.
    if (sum <= 1e-5) std::fill(weights.begin(), weights.end(), 1.0);
    previous = determinant;
  }
}

// Median absolute deviation, scaled by 1.4826 so that it matches the standard deviation for
// Gaussian data. {1, 2, 3, 4, 100} has median 3 and deviations {2, 1, 0, 1, 97}, whose median is
// 1, so the result is 1.4826 despite the 100. The argument is taken by value because both median
// steps reorder it.
double robustSigma(std::vector<double> values) {
  if (values.empty()) throw std::logic_error("empty container");
  const double median = medianAtHalf(values);
  for (double& v : values) v = std::abs(v - median);
  return medianAtHalf(values) * 1.4826;
}

Eigen::Vector3d robustVariances(const NoiseSamples& samples) {
  Eigen::Vector3d out;
  std::vector<double> axis(samples.size());
  for (int k = 0; k < 3; ++k) {
    for (std::size_t i = 0; i < samples.size(); ++i) axis[i] = samples[i][k];
    const double sigma = robustSigma(axis);
    out[k] = sigma * sigma;
  }
  return out;
}

// The weights passed in matter only for their size; their values are replaced by those of the best
// candidate.
GaussMixture estimateGaussMixture(const NoiseSamples& samples, std::vector<double>& weights) {
  if (samples.size() != weights.size()) throw locatedError(129, "sample size should be equal to weights size");
  if (samples.size() <= 2) {
    // This only logs. The call goes on, and with no samples at all robustSigma() then throws.
    logError().setLocation(SourceLocation(kSourceName, 134))
        << "not enough samples. need a least 3 samples." << " " << samples.size();
  }
  const Eigen::Vector3d robust = robustVariances(samples);
  GaussMixture best;
  std::vector<double> bestWeights;
  bool kept = false;
  double smallest = std::numeric_limits<double>::max();
  for (int k = 0; k < 20; ++k) {
    // The candidates run from 1e-5 for k = 0 down to 1e-24 for k = 19.
    const double candidate = std::pow(10.0, -(k + 5));
    // Each candidate starts from fresh noise, so no fit depends on the one before it.
    GaussNoiseDiagonal<> noise;
    std::vector<double> candidateWeights(samples.size(), 0.0);
    estimateDistribution(samples, candidate, noise, candidateWeights);
    const double distance = (robust - noise.variance).norm();
    // On a tie the later candidate wins, which is the smaller density. A NaN distance fails the
    // comparison; if that happens for all candidates, the caller's weights stay untouched.
    if (distance <= smallest) {
      smallest = distance;
      best.outlierDensity = candidate;
      best.noise = noise;
      bestWeights = std::move(candidateWeights);
      kept = true;
    }
  }
  if (kept) weights = std::move(bestWeights);
  return best;
}

// ---------------------------------------------------------------------------------------------

void PointTrackControlVector::computeNoiseDistribution(double x, const LoggerCallbacks& logger) {
  logger.log(20, "GCP's computeNoiseDistribution");
  std::vector<std::size_t> usable;
  std::vector<Eigen::Vector3d> normalised;
  for (std::size_t i = 0; i < points.size(); ++i) {
    PointTrackControl& point = points[i];
    // Points that are skipped below also get weight 1, so no weight from an earlier call survives.
    point.weight = 1.0;
    if ((point.type != GCP3D && point.type != GCP2D) || point.observations.size() < 2) continue;
    const Eigen::Vector3d residual = point.measuredPosition - point.position;
    // Dividing by the accuracy makes the residuals unitless, so points of different quality can
    // share one distribution.
    const Eigen::Vector3d n = residual.cwiseQuotient(point.accuracy);
    std::ostringstream line;
    line << point.label << " " << residual.x() << "(" << point.accuracy.x() << ") " << residual.y() << "("
         << point.accuracy.y() << ") " << residual.z() << "(" << point.accuracy.z() << ") " << n.x() << " " << n.y()
         << " " << n.z();
    logger.log(10, line.str());
    usable.push_back(i);
    normalised.push_back(n);
  }
  if (usable.size() <= 2) return;

  GaussNoiseDiagonal<> noise;
  noise.variance.setOnes();
  noise.inverseVariance.setOnes();
  // These bounds are set once, before the loop; the reset at the start of each pass does not touch
  // them.
  noise.minDeterminant = 1.0;
  noise.maxDeterminant = 1e18;
  for (int iteration = 0; iteration < 5; ++iteration) {
    // variance serves as the accumulator of the weighted squares, so it has to start at zero in
    // each pass. Only after normalize() can it be read as a variance.
    noise.variance.setZero();
    noise.inverseVariance.setZero();
    noise.weightSum = 0.0;
    noise.normalisation = 0.0;
    for (std::size_t k = 0; k < usable.size(); ++k) {
      const double w = points[usable[k]].weight;
      noise.variance += w * normalised[k].cwiseProduct(normalised[k]);
      noise.weightSum += w;
    }
    noise.normalize();
    double sum = 0.0;
    int outliers = 0;
    for (std::size_t k = 0; k < usable.size(); ++k) {
      PointTrackControl& point = points[usable[k]];
      const Eigen::Vector3d& n = normalised[k];
      double q = n.x() * n.x() / noise.variance.x() + n.y() * n.y() / noise.variance.y();
      // A GCP2D point is judged by x and y alone; its height does not affect its weight.
      if (point.type == GCP3D) q += n.z() * n.z() / noise.variance.z();
      const double p = std::exp(-q / 2.0) * noise.normalisation;
      point.weight = p / (p + x);
      sum += point.weight;
      // A weight below 0.5 means that the outlier density x exceeds the point's own density p.
      if (point.weight < 0.5) ++outliers;
    }
    // If the weights have collapsed, all usable points count fully again, so that the next pass
    // has something to accumulate.
    if (sum < 1e-10) {
      for (std::size_t index : usable) points[index].weight = 1.0;
      outliers = 0;
    }
    logger.log(20, "Estimate gauss noise nrOutliers: " + std::to_string(outliers));
    std::ostringstream line;
    line << "GaussNoiseDiagonal " << 3 << " determinant: " << noise.determinant() << " covariance: " << noise.variance;
    logger.log(20, line.str());
  }
}

}  // namespace kwarel::calibration
