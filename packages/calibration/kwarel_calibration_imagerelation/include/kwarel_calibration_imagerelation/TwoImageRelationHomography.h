#pragma once

// Relation of an image pair whose scene is close to a plane: the homography x2 ~ H·x1 between
// the normalised image points, scored in pixels, with its decompositions into rotation,
// translation and plane normal that keep every inlier in front of the plane in both views.

#include <Eigen/Core>

#include <utility>

#include "kwarel_calibration_imagerelation/HomographyDecomposer.h"
#include "kwarel_calibration_imagerelation/homographyEstimator.h"
#include "kwarel_calibration_imagerelation/TwoImageRelation.h"

namespace kwarel::calibration {

using HomographySolution = HomographyDecomposition;

class TwoImageRelationHomography : public TwoImageRelationBase {
 public:
  TwoImageRelationHomography() = default;
  // Every decomposition becomes a current solution.
  TwoImageRelationHomography(std::uint64_t firstImage, std::uint64_t secondImage, const Eigen::Matrix3d& homography,
                             const std::vector<HomographySolution>& decompositions, std::uint64_t matchCount,
                             const std::vector<std::uint64_t>& inliers, const std::vector<std::uint64_t>& outliers,
                             std::int32_t status);

  // Returns 4, 3 (decomposition asked and none plausible) or 2 (RANSAC failed; the previous
  // model stays). RANSAC always refines by local optimisation.
  std::int32_t estimate(const PointPairSet& pairs, std::pair<std::uint32_t, std::uint32_t> images,
                        const CameraRanges& firstRanges, const CameraRanges& secondRanges, double threshold,
                        bool decompose);

  std::shared_ptr<TwoImageRelationBase> clone() const override;
  std::int32_t kind() const override { return 1; }
  const Eigen::Matrix3d& matrix() const override { return homography; }
  bool isValid() const override { return status == RelationValid; }
  std::size_t solutionCount() const override { return currentSolutions.size(); }
  void removeSolution(std::size_t index) override;
  void restoreSolutions() override;
  void reset() override;
  Eigen::Vector3d cameraCentre(std::size_t index) const override;
  Eigen::Vector3d translation(std::size_t index) const override { return solution(index).translation; }
  Rotation rotation(std::size_t index) const override { return solution(index).rotation; }
  Rotation inverseRotation(std::size_t index) const override { return solution(index).rotation.transposed(); }
  Eigen::Vector3d planeNormal(std::size_t index) const override { return solution(index).normal; }
  Eigen::Vector3d secondPlaneNormal(std::size_t index) const override;
  bool hasPlane() const override { return true; }

  std::vector<Eigen::Vector3d> planeNormals() const;
  std::vector<Eigen::Vector3d> secondPlaneNormals() const;

  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
  std::vector<HomographySolution> decompositions;
  std::vector<std::uint64_t> currentSolutions;

 private:
  const HomographySolution& solution(std::size_t index) const { return decompositions[currentSolutions[index]]; }
};

}  // namespace kwarel::calibration
