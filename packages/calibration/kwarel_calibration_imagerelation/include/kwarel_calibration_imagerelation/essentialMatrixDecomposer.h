#pragma once

// The decomposition of an essential matrix into its four relative poses, and the choice among
// them by the inliers in front of both cameras. A relative pose (R, t) maps first-camera
// coordinates X to R·X + t.

#include <Eigen/Core>

#include <array>

#include "kwarel_calibration_optimization/PointPairs.h"

namespace kwarel::calibration {

struct RelativePose {
  Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
};

// R1 = U·W·Vᵀ, R2 = U·Wᵀ·Vᵀ (both made proper by one common sign), t = third column of U.
void decomposeEssential(const Eigen::Matrix3d& essential, Eigen::Matrix3d& r1, Eigen::Matrix3d& r2,
                        Eigen::Vector3d& t);
// (R1, t), (R1, −t), (R2, t), (R2, −t).
std::array<RelativePose, 4> essentialPoses(const Eigen::Matrix3d& essential);

// Whether the closest approach of the two rays of a pair lies in front of both cameras.
bool isInFrontOfBothCameras(const RelativePose& pose, const Eigen::Vector3d& source, const Eigen::Vector3d& target);

class EssentialMatrixDecomposer {
 public:
  // The pose of the four with the most inlier pairs in front of both cameras (the earlier one
  // on ties): rotation R and translation t with X2 = R·X1 + t.
  static void chooseSolution(const Eigen::Matrix3d& essential, const WeightedPointPairSubset& inliers,
                             Eigen::Matrix3d& rotation, Eigen::Vector3d& translation);
};

}  // namespace kwarel::calibration
