#pragma once

// The matching record of one image pair: per image its descriptors, keypoints (three floats each,
// pixel x and y first), bearing vectors (three doubles per keypoint) and camera; then the matches.

#include <cstdint>
#include <memory>
#include <vector>

#include "kwarel_calibration_features/DescMat.h"
#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel::calibration {

struct MatchedImage {
  std::int32_t imageId = -1;
  std::shared_ptr<DescMat> descriptors;
  std::vector<float> keypoints;  // x, y, third value per keypoint
  std::vector<double> bearings;  // three per keypoint, same index
  std::shared_ptr<const AbstractCamera> camera;

  std::size_t keypointCount() const { return keypoints.size() / 3; }
};

struct MatchedImagePair {
  MatchedImage images[2];
  std::vector<DescriptorMatch> matches;  // keypoint index in image 0, in image 1, score
};

// What the essential-matrix rematching reads of a fitted two-view relation: its validity and its
// inlier match indices (into the pair's match list).

}  // namespace kwarel::calibration
