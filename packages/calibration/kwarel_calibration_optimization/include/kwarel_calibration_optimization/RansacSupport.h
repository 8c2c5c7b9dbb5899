#pragma once

// The pieces every RANSAC estimation of the calibration shares: a repeatable generator, the
// adaptive iteration bound, the status texts and a progressive (PROSAC) sampling controller for
// data sorted best first.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace kwarel::calibration {

enum RansacStatus { Success = 0, NotEnoughSamples = 1, TooManyRejectedIndices = 2, NotEnoughInliers = 3 };

// Empty for a value outside the enumeration.
std::string toString(RansacStatus status);

// A fresh generator per estimation, so two estimations of the same input draw the same samples.
std::mt19937 makeRansacGenerator();

// Iterations after which an outlier-free sample of `sampleSize` points has been drawn with the
// given confidence, clamped to [minIterations, maxIterations].
std::size_t ransacIterationCount(double inlierRatio, std::size_t sampleSize, double confidence,
                                 std::size_t minIterations, std::size_t maxIterations);

class ProsacSampler {
 public:
  ProsacSampler(std::size_t poolSize, std::size_t sampleSize, double confidence, std::size_t minIterations,
                std::size_t maxIterations);

  // Iteration `iteration` (counted from 1) begins; may grow the prefix by one point.
  void advance(std::size_t iteration);
  std::size_t subsetSize() const { return subsetSize_; }
  // The point the next sample must contain while the newest prefix point is being tried.
  std::optional<std::size_t> forcedIndex() const;
  // The RANSAC drivers' name for it.
  std::optional<std::size_t> samplingRange() const { return forcedIndex(); }
  std::size_t minimumNonRandomInliers(std::size_t prefixLength, double beta) const;
  // Re-evaluates the stopping rule after a better model; returns the current iteration bound.
  std::size_t updateStoppingLength(const std::vector<std::size_t>& inlierIndices, double confidence,
                                   std::size_t minIterations, std::size_t maxIterations, double beta);

  // The sampler's state, in this order; the prefix length n is read through subsetSize().
  std::uint64_t poolSize;
  std::uint64_t sampleSize;
  std::uint64_t stoppingLength;
  std::uint64_t stoppingInliers = 0;

 private:
  std::uint64_t subsetSize_;

 public:
  double expectedSamples;
  std::uint64_t growthIteration = 1;
  std::uint64_t stoppingIterations;
  std::uint64_t iteration = 0;
};

}  // namespace kwarel::calibration
