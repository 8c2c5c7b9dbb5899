#pragma once

// Candidate motions of a plane-induced homography H (H·p maps a point of the first image):
// H = R + t·nᵀ for the normalised homography, t the translation over the plane distance and n
// the unit plane normal (Malis and Vargas's analytical decomposition).

#include <Eigen/Core>

#include <vector>

#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

struct HomographyDecomposition {
  HomographyDecomposition() = default;
  HomographyDecomposition(const Rotation& rotation, const Eigen::Vector3d& translation, const Eigen::Vector3d& normal)
      : rotation(rotation), translation(translation), normal(normal) {}
  Rotation rotation;  // rotation.matrix() is R
  Eigen::Vector3d translation = Eigen::Vector3d::Zero();
  Eigen::Vector3d normal = Eigen::Vector3d::Zero();
};

class HomographyDecomposer {
 public:
  void setHomography(const Eigen::Matrix3d& homography);
  // normalise, then decompose.
  void compute(bool refine);
  // Divides H by its middle singular value.
  void normalise();
  // Candidates a, b, then their mirrors (−t, −n); one candidate with zero t and n for a pure
  // rotation; none when the decomposition fails (logged).
  void decompose(bool refine);

  // Normal and translation of the inverse homography: H⁻¹ = Rᵀ + t′·n′ᵀ.
  static Eigen::Vector3d inverseNormal(const HomographyDecomposition& candidate);
  static Eigen::Vector3d inverseTranslation(const HomographyDecomposition& candidate);

  // compute replaces it by its normalised form.
  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
  // The candidates of the last compute; the homography fit removes the implausible ones.
  std::vector<HomographyDecomposition> solutions;
};

// The relations' entry: normalises the record's homography in place and fills its solutions
// (compute), refining improper rotations when refineRotations is set.
void decomposeHomography(HomographyDecomposer& decomposition, bool refineRotations);

// Removes from the record, in place and keeping the order, the solutions for which the first
// ray of an inlier pair (made unit length) lies behind the plane in the first view (n·x ≤ 0) or
// the second ((Mᵀ·n)·(H·x) ≤ 0), H the record's homography.
void filterDecompositionSolutions(HomographyDecomposer& decomposition, const PointPairSet& inlierPairs);

}  // namespace kwarel::calibration
