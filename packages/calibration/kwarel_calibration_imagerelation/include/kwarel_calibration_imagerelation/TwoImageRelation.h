#pragma once

// What the calibration knows about one image pair after matching: the two images, the
// correspondences the relation was estimated from, its inliers, its 3 × 3 relation matrix, a
// status and zero or more relative-pose solutions. A solution describes the second camera in
// the first camera's frame: X1 = M·X2 + c and X2 = Mᵀ·X1 + t with t = −Mᵀ·c.

#include <Eigen/Core>

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <vector>

#include "kwarel_calibration_imagerelation/MatchedImagePair.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

enum RelationStatus : std::int32_t {
  RelationNotEstimated = 1,
  RelationEstimationFailed = 2,
  RelationNoPlausibleDecomposition = 3,
  RelationValid = 4,
};

class TwoImageRelationBase {
 public:
  TwoImageRelationBase() = default;
  TwoImageRelationBase(std::uint64_t firstImage, std::uint64_t secondImage, std::uint64_t matchCount,
                       const std::vector<std::uint64_t>& inliers, const std::vector<std::uint64_t>& outliers,
                       std::int32_t status)
      : firstImage(firstImage),
        secondImage(secondImage),
        matchCount(matchCount),
        inliers(inliers),
        outliers(outliers),
        status(status) {}
  virtual ~TwoImageRelationBase() = default;

  virtual std::shared_ptr<TwoImageRelationBase> clone() const = 0;
  virtual std::int32_t kind() const = 0;  // 0 essential matrix, 1 homography
  virtual const Eigen::Matrix3d& matrix() const = 0;
  virtual bool isValid() const = 0;
  virtual std::size_t solutionCount() const = 0;
  // Solution indices are not checked: callers pass 0 ≤ index < solutionCount().
  virtual void removeSolution(std::size_t index) = 0;
  virtual void restoreSolutions() = 0;
  // Forgets the estimate: no inliers or outliers, no matches, status 1. The images, `enabled`
  // and the RANSAC settings stay.
  virtual void reset();
  virtual Eigen::Vector3d cameraCentre(std::size_t index) const = 0;
  virtual Eigen::Vector3d translation(std::size_t index) const = 0;
  virtual Rotation rotation(std::size_t index) const = 0;
  virtual Rotation inverseRotation(std::size_t index) const = 0;
  virtual Eigen::Vector3d planeNormal(std::size_t index) const = 0;
  virtual Eigen::Vector3d secondPlaneNormal(std::size_t index) const = 0;
  virtual bool hasPlane() const = 0;

  // The outliers are the correspondences that are not inliers and are not listed.
  bool hasImplicitOutliers() const;
  std::vector<std::uint64_t> outlierIndices() const;

  std::uint64_t firstImage = 0;
  std::uint64_t secondImage = 0;
  std::uint64_t matchCount = 0;
  std::vector<std::uint64_t> inliers;  // ascending
  std::vector<std::uint64_t> outliers;
  std::int32_t status = RelationNotEstimated;
  bool enabled = true;
  double confidence = 0.99;
  std::uint64_t minIterations = 0;
  std::uint64_t maxIterations = 5000;
  std::int32_t refinement = 0;

 protected:
  TwoImageRelationBase(const TwoImageRelationBase&) = default;
  TwoImageRelationBase& operator=(const TwoImageRelationBase&) = default;
};

// A relation seen from either of its images: a reversed handle swaps the sides of every
// image-dependent answer. All but isUsable and the text form need a relation.
class TwoImageRelationRef {
 public:
  TwoImageRelationRef() = default;
  TwoImageRelationRef(std::shared_ptr<TwoImageRelationBase> relation, bool reversed)
      : relation(std::move(relation)), reversed(reversed) {}

  std::uint64_t firstImage() const { return reversed ? relation->secondImage : relation->firstImage; }
  std::uint64_t secondImage() const { return reversed ? relation->firstImage : relation->secondImage; }
  Rotation rotation(std::size_t i) const { return reversed ? relation->inverseRotation(i) : relation->rotation(i); }
  Rotation inverseRotation(std::size_t i) const {
    return reversed ? relation->rotation(i) : relation->inverseRotation(i);
  }
  Eigen::Vector3d cameraCentre(std::size_t i) const {
    return reversed ? relation->translation(i) : relation->cameraCentre(i);
  }
  Eigen::Vector3d translation(std::size_t i) const {
    return reversed ? relation->cameraCentre(i) : relation->translation(i);
  }
  Eigen::Vector3d planeNormal(std::size_t i) const {
    return reversed ? relation->secondPlaneNormal(i) : relation->planeNormal(i);
  }
  void removeSolution(std::size_t i) const { relation->removeSolution(i); }
  std::size_t solutionCount() const { return relation->solutionCount(); }
  std::size_t inlierCount() const { return relation->inliers.size(); }
  void setEnabled(bool flag) const { relation->enabled = flag; }
  bool isUsable() const { return relation && relation->isValid() && relation->enabled; }
  // The homography from the reference's second image to its first: the stored one (first to
  // second image as stored) when the reference is reversed, else its inverse (by cofactors).
  Eigen::Matrix3d homography() const;
  // The planar placement's name for it.
  Eigen::Matrix3d homographySecondToFirst() const { return homography(); }
  // The current (first kept) decomposition, oriented from the first image A to the second B:
  // X_B = Q X_A + t, t in units of A's distance from the plane n . X_A = 1.
  Rotation rotationFirstToSecond() const { return rotation(0); }
  Rotation rotationSecondToFirst() const { return inverseRotation(0); }
  Eigen::Vector3d translation() const { return translation(0); }
  Eigen::Vector3d planeNormal() const { return planeNormal(0); }
  // B's centre in A's frame in units of B's distance from the plane: -Q^T t / (1 + n . Q^T t).
  Eigen::Vector3d secondCentreInFirst() const;
  // The plane normal of every kept solution in the frame of the reference's second image; none
  // for an empty handle or a relation that is not a homography.
  std::vector<Eigen::Vector3d> planeNormals() const;

  std::shared_ptr<TwoImageRelationBase> relation;
  bool reversed = false;
};

// "Relation a -> b: n solutions, k inlier (p%)" with " (disabled)" for a disabled relation;
// nothing for an empty handle.
std::ostream& operator<<(std::ostream& stream, const TwoImageRelationRef& ref);

// The Rotation record whose world-to-camera matrix is m (rows as given).
Rotation rotationRecord(const Eigen::Matrix3d& m);

}  // namespace kwarel::calibration
