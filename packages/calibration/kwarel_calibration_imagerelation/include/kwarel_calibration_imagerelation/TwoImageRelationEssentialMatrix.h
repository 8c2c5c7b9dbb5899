#pragma once

// Relation of an image pair in a general scene: the essential matrix between the bearings of
// the two images, estimated by RANSAC over five-point samples, with at most one solution, the
// relative pose the decomposer picks.

#include <Eigen/Core>

#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"
#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_imagerelation/TwoImageRelation.h"

namespace kwarel::calibration {

class TwoImageRelationEssentialMatrix : public TwoImageRelationBase {
 public:
  TwoImageRelationEssentialMatrix() = default;

  // Estimates from the pair's matches (threshold in pixels) and returns the new status: 4, or
  // 2 when RANSAC fails (the previous model stays). An unsupported setting logs one error and
  // returns 1 without changing anything.
  std::int32_t estimate(const MatchedImagePair& pair, double threshold, std::uint64_t gridColumns, bool decompose);
  // Replaces both lists; the match count becomes the sum of their sizes.
  void setInliersAndOutliers(const std::vector<std::uint64_t>& inliers, const std::vector<std::uint64_t>& outliers);

  std::shared_ptr<TwoImageRelationBase> clone() const override;
  std::int32_t kind() const override { return 0; }
  const Eigen::Matrix3d& matrix() const override { return essentialMatrix; }
  bool isValid() const override { return status == RelationValid && !solutionRemoved; }
  std::size_t solutionCount() const override { return isValid() ? 1 : 0; }
  void removeSolution(std::size_t) override { solutionRemoved = true; }
  void restoreSolutions() override { solutionRemoved = false; }
  Eigen::Vector3d cameraCentre(std::size_t) const override { return centre; }
  Eigen::Vector3d translation(std::size_t) const override { return -rotationMatrix.transpose() * centre; }
  Rotation rotation(std::size_t) const override { return rotationRecord(rotationMatrix); }
  Rotation inverseRotation(std::size_t) const override { return rotationRecord(rotationMatrix.transpose()); }
  Eigen::Vector3d planeNormal(std::size_t) const override { return Eigen::Vector3d::Zero(); }
  Eigen::Vector3d secondPlaneNormal(std::size_t) const override { return Eigen::Vector3d::Zero(); }
  bool hasPlane() const override { return false; }

  Eigen::Matrix3d essentialMatrix = Eigen::Matrix3d::Identity();
  Eigen::Matrix3d rotationMatrix = Eigen::Matrix3d::Identity();  // M
  Eigen::Vector3d centre = Eigen::Vector3d::Zero();               // c
  bool solutionRemoved = false;
  EssentialMatrixAlgorithm algorithm = EssentialMatrixAlgorithm::FivePoint;
  ErrorEstimatorType errorEstimatorType = ErrorEstimatorType::TwoSidedSampson;
  MultipleErrorEstimatorType multipleErrorEstimatorType = MultipleErrorEstimatorType::MultipleSolution;
  RelativePosePrior posePrior;  // read by the pose-prior wrapper only
};

}  // namespace kwarel::calibration
