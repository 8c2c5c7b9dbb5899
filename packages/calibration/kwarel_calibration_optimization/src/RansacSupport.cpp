/*
 * Supplies the stopping rules and sample growth for RANSAC and its PROSAC variant, which draws
 * from a quality-ordered pool. ProsacSampler widens the sampled prefix as iterations pass: advance
 * sets the iteration, then forcedIndex tells which item that sample must contain.
 * updateStoppingLength takes the inliers of a model and may shorten the prefix, which limits
 * growth and lowers the iteration count.
 */
#include "kwarel_calibration_optimization/RansacSupport.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {
constexpr double kEpsilon = 2.220446049250313e-16;
constexpr std::uint32_t kRansacSeed = 76862;
// One-sided 90 % chi-square bound with one degree of freedom.
constexpr double kChiSquare90 = 2.706;
}  // namespace

std::string toString(RansacStatus status) {
  switch (status) {
    case Success:
      return "Success";
    case NotEnoughSamples:
      return "Not enough samples";
    case TooManyRejectedIndices:
      return "Too many rejected indices";
    case NotEnoughInliers:
      return "Not enough inliers";
  }
  return {};
}

// The fixed seed makes runs repeatable; two generators made here yield the same sequence.
std::mt19937 makeRansacGenerator() { return std::mt19937(kRansacSeed); }

// Draws needed to hit one all-inlier sample with the given confidence: log(1 − confidence)/log(1 −
// ratio^size). Ratio 0.5, size 2 and confidence 0.99 give −4.605/−0.288 ≈ 16.
std::size_t ransacIterationCount(double inlierRatio, std::size_t sampleSize, double confidence,
                                 std::size_t minIterations, std::size_t maxIterations) {
  const double q = std::pow(inlierRatio, static_cast<double>(sampleSize));
  if (1.0 - q < kEpsilon) return minIterations;
  // The lower bound keeps a confidence of 1 from taking log(0).
  const double r = std::log(std::max(kEpsilon, 1.0 - confidence)) / std::log(1.0 - q);
  std::uint64_t count;
  // A ratio of 0 makes the divisor log(1) = 0; the huge count then ends at maxIterations.
  if (!std::isfinite(r) || std::abs(r) >= 9.2233720368547758e18) {
    count = std::uint64_t(1) << 63;
  } else {
    const auto rounded = static_cast<std::int64_t>(r >= 0 ? r + 0.5 : r - 0.5);
    count = static_cast<std::uint64_t>(rounded);
  }
  if (count < minIterations) return minIterations;
  return std::min<std::uint64_t>(count, maxIterations);
}

ProsacSampler::ProsacSampler(std::size_t pool, std::size_t sample, double confidence, std::size_t minIterations,
                             std::size_t maxIterations)
    : poolSize(pool),
      sampleSize(sample),
      stoppingLength(pool),
      subsetSize_(sample),
      stoppingIterations(ransacIterationCount(0.2, sample, confidence, minIterations, maxIterations)) {
  expectedSamples = static_cast<double>(stoppingIterations);
  // Expected number of samples lying wholly in the first sampleSize items: for pool 10 and size 2
  // the factor is 2/10 · 1/9 = 1/45.
  for (std::uint64_t i = 0; i < sampleSize; ++i)
    expectedSamples *= static_cast<double>(sampleSize - i) / static_cast<double>(poolSize - i);
}

// Grows the prefix by at most one item per call, once the iterations allotted to the current size
// are used up.
void ProsacSampler::advance(std::size_t t) {
  iteration = t;
  if (iteration <= growthIteration) return;
  if (subsetSize_ >= stoppingLength) return;
  const double next = static_cast<double>(subsetSize_ + 1) * expectedSamples /
                      static_cast<double>(subsetSize_ + 1 - sampleSize);
  growthIteration += static_cast<std::uint64_t>(std::ceil(next - expectedSamples));
  ++subsetSize_;
  expectedSamples = next;
}

std::optional<std::size_t> ProsacSampler::forcedIndex() const {
  // The newest prefix item is forced, since samples without it belong to smaller prefixes.
  if (iteration <= growthIteration) return static_cast<std::size_t>(subsetSize_ - 1);
  return std::nullopt;
}

// Chance inliers plus a 90 % margin: size 2, prefix 100 and beta 0.05 give 2 + 5 + 3.59, rounded
// up to 11.
std::size_t ProsacSampler::minimumNonRandomInliers(std::size_t prefixLength, double beta) const {
  const double i = static_cast<double>(prefixLength);
  const double value = static_cast<double>(sampleSize) + i * beta +
                       std::sqrt(kChiSquare90) * std::sqrt(i * beta * (1.0 - beta));
  return static_cast<std::size_t>(std::ceil(value));
}

std::size_t ProsacSampler::updateStoppingLength(const std::vector<std::size_t>& inlierIndices, double confidence,
                                                std::size_t minIterations, std::size_t maxIterations, double beta) {
  std::vector<bool> isInlier(poolSize, false);
  for (std::size_t index : inlierIndices)
    if (index < poolSize) isInlier[index] = true;

  std::uint64_t e = inlierIndices.size();
  std::uint64_t d = poolSize;
  double f = static_cast<double>(e) / static_cast<double>(poolSize);
  std::uint64_t i = poolSize;
  std::uint64_t g = e;
  while (i > sampleSize) {
    const double fi = static_cast<double>(i) * f;
    // Cross-multiplied form of g/i > e/d, followed by the test that the gain exceeds chance.
    if (g * d > i * e && static_cast<double>(g) > fi + std::sqrt(kChiSquare90 * fi * (1.0 - f))) {
      if (g < minimumNonRandomInliers(i, beta)) break;
      d = i;
      e = g;
      f = static_cast<double>(g) / static_cast<double>(i);
    }
    --i;
    // After the decrement, i is the index of the item that just left the prefix.
    if (isInlier[i]) --g;
  }
  // Only a strictly higher inlier ratio replaces the kept one.
  if (e * stoppingLength > d * stoppingInliers) {
    stoppingLength = d;
    stoppingInliers = e;
    stoppingIterations = ransacIterationCount(static_cast<double>(e) / static_cast<double>(d), sampleSize,
                                               confidence, minIterations, maxIterations);
  }
  return stoppingIterations;
}

}  // namespace kwarel::calibration
