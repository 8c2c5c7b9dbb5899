#pragma once

// Tile-balanced weighted correspondences of an image pair: in a grid of tiles over each image
// only the best-scored match of a tile keeps its score.

#include <Eigen/Core>

#include <cstdint>
#include <vector>

#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

// The pair's matches, same order, with the score of every match that wins no tile in either
// image set to 0. At least 10 tile columns; rows follow the image's aspect.
std::vector<DescriptorMatch> matchedPointsDist(const MatchedImagePair& pair, std::uint64_t requestedDivisions);
PointCorrespondences makePointCorrespondences(const MatchedImagePair& pair, std::uint64_t requestedDivisions);

}  // namespace kwarel::calibration
