#pragma once

// Common result of the threshold error estimators that score a two-view hypothesis: inliers
// of the last evaluation (ascending positions), their accumulated cost and the list size.

#include <cstdint>
#include <vector>

namespace kwarel::calibration {

class ErrorEstimatorThresholdBase {
 public:
  explicit ErrorEstimatorThresholdBase(double threshold) : threshold(threshold) {}
  virtual ~ErrorEstimatorThresholdBase() = default;
  ErrorEstimatorThresholdBase(const ErrorEstimatorThresholdBase&) = default;
  ErrorEstimatorThresholdBase& operator=(const ErrorEstimatorThresholdBase&) = default;

  // More inliers wins; with equal counts the strictly smaller cost.
  bool isBetterThan(const ErrorEstimatorThresholdBase& other) const {
    if (inliers.size() != other.inliers.size()) return inliers.size() > other.inliers.size();
    return cost < other.cost;
  }
  void reset() {
    inliers.clear();
    evaluatedCount = 0;
    cost = 0.0;
  }
  double inlierRatio() const {
    return static_cast<double>(inliers.size()) / static_cast<double>(evaluatedCount);
  }

  double threshold;
  std::uint64_t evaluatedCount = 0;
  std::vector<std::uint64_t> inliers;
  double cost = -1.0;

 protected:
  // Empties the inliers with room for the whole list and zeroes the cost.
  void beginEvaluation(std::size_t listSize) {
    inliers.clear();
    if (inliers.capacity() < listSize) inliers.reserve(listSize);
    cost = 0.0;
  }
};

}  // namespace kwarel::calibration
