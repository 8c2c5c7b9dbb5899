#pragma once

// Extra matches for an image pair whose two-view relation has been fitted. Both replace the
// pair's match list by the relation's inliers first and do nothing for an invalid relation.

#include <Eigen/Core>

#include "kwarel_calibration_features/DescriptorMatchers.h"
#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"

namespace kwarel::calibration {

// Essential-matrix relation: the inliers are anchors; in each image the keypoints inside the
// Delaunay triangles around an anchor are matched by descriptor against those around it in the
// other image. The list ends sorted by (index 0, index 1) without repeated pairs.
void rematchGeometric(MatchedImagePair& pair, IDescriptorMatcher& matcher,
                      const TwoImageRelationEssentialMatrix& relation);

// Homography relation (its homography H takes the first image's normalised points to the
// second's; its inliers index the pair's match list): every keypoint of image 0 is matched against
// the keypoints of image 1 within `radius` (pixel-scaled) of its transfer, both ways; the list is
// then made one-to-one, H choosing the partner that stays. Any matcher kind: the calibration
// rematches with the distance-fraction matcher it chose for the pair, and a left-right-only
// parameter would refuse it.
void rematchGeometricHomography(MatchedImagePair& pair, IDescriptorMatcher& matcher,
                                const TwoImageRelationHomography& relation, double radius);

}  // namespace kwarel::calibration
