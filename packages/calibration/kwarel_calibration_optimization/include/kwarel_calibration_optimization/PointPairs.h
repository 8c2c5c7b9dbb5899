#pragma once

// Weighted correspondences of two views as the robust estimators see them: a source point of
// the first image, a target point of the second (bearings or homogeneous image points) and a
// sampling weight. Positions in a set are the indices of every sample and inlier list.

#include <Eigen/Core>

#include <cmath>
#include <cstdint>
#include <vector>

namespace kwarel::calibration {

struct WeightedPointPair {
  WeightedPointPair() = default;
  WeightedPointPair(const Eigen::Vector3d& source, const Eigen::Vector3d& target, double weight)
      : source(source), target(target), weight(weight) {}
  Eigen::Vector3d source = Eigen::Vector3d::Zero();
  Eigen::Vector3d target = Eigen::Vector3d::Zero();
  double weight = 0.0;
};

// A pair with the two keypoint observations it came from.
struct ObservedPointPair {
  ObservedPointPair() = default;
  ObservedPointPair(const Eigen::Vector2f& firstPixel, float firstScale, const Eigen::Vector3d& source,
                    const Eigen::Vector2f& secondPixel, float secondScale, const Eigen::Vector3d& target,
                    double weight)
      : pair(source, target, weight),
        firstPixel(firstPixel),
        firstScale(firstScale),
        secondPixel(secondPixel),
        secondScale(secondScale) {}
  WeightedPointPair pair;
  Eigen::Vector2f firstPixel = Eigen::Vector2f::Zero();
  float firstScale = 0.0f;
  Eigen::Vector2f secondPixel = Eigen::Vector2f::Zero();
  float secondScale = 0.0f;
};

struct PointPairSet {
  std::vector<WeightedPointPair> pairs;
  std::uint64_t weightedCount = 0;  // pairs whose weight is not 0

  std::size_t size() const { return pairs.size(); }
  const WeightedPointPair& operator[](std::size_t i) const { return pairs[i]; }
  std::uint64_t usableCount() const { return weightedCount; }
  // Appends a pair and keeps the usable count.
  void add(const WeightedPointPair& pair) {
    pairs.push_back(pair);
    if (pair.weight != 0.0) ++weightedCount;
  }
};

// Some pairs of a set, in the order the positions were listed; the set must outlive the view.
class PointPairSubset {
 public:
  PointPairSubset(const PointPairSet& set, std::vector<std::uint64_t> positions)
      : set_(&set), positions_(std::move(positions)) {
    for (const std::uint64_t p : positions_)
      if (set.pairs[p].weight > 0.0) ++positiveCount_;  // a NaN weight does not count
  }

  std::size_t size() const { return positions_.size(); }
  const WeightedPointPair& operator[](std::size_t i) const { return set_->pairs[positions_[i]]; }
  std::uint64_t usableCount() const { return positiveCount_; }
  const std::vector<std::uint64_t>& positions() const { return positions_; }

 private:
  const PointPairSet* set_;
  std::vector<std::uint64_t> positions_;
  std::uint64_t positiveCount_ = 0;
};

// The names the calibration strategies give the same records.
using WeightedPointPairs = PointPairSet;
using WeightedPointPairSubset = PointPairSubset;
// The tile-balanced correspondences of an image pair are the same set of weighted pairs.
using PointCorrespondences = PointPairSet;

}  // namespace kwarel::calibration
