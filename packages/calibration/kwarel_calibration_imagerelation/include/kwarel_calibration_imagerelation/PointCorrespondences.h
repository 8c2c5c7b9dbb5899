#pragma once

// Tile-balanced weighted correspondences of an image pair: in a grid of tiles over each image
// only the best-scored match of a tile keeps its score.

#include <Eigen/Core>

#include <cstdint>
#include <vector>

#include "kwarel_calibration_imagerelation/MatchedImagePair.h"

namespace kwarel::calibration {

struct WeightedPointPair {
  WeightedPointPair(const Eigen::Vector3d& source, const Eigen::Vector3d& target, double weight)
      : source(source), target(target), weight(weight) {}
  Eigen::Vector3d source;
  Eigen::Vector3d target;
  double weight;
};

struct PointCorrespondences {
  std::vector<WeightedPointPair> pairs;  // bearing in image 0, bearing in image 1, weight
  std::uint64_t weightedCount = 0;       // pairs whose weight is not 0
};

// The pair's matches, same order, with the score of every match that wins no tile in either
// image set to 0. At least 10 tile columns; rows follow the image's aspect.
std::vector<DescriptorMatch> matchedPointsDist(const MatchedImagePair& pair, std::uint64_t requestedDivisions);
PointCorrespondences makePointCorrespondences(const MatchedImagePair& pair, std::uint64_t requestedDivisions);

}  // namespace kwarel::calibration
