#pragma once

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel {

using PointSet = std::vector<Eigen::Vector3d>;

// Translation t with A_i ~ B_i + t, each axis weighted by w_i / S_i. Empty weights mean all 1.
// On failure t is zero and the result false.
bool estimateTranslation(const PointSet& A, const PointSet& B, const PointSet& S, const std::vector<double>& w,
                         Eigen::Vector3d& t);

// Closed-form similarity with A_i ~ s R B_i + t (at least three points). T is untouched on failure.
bool estimateSimilarity(const PointSet& A, const PointSet& B, const PointSet& S, const std::vector<double>& w,
                        RigidTransform& T);
bool estimateSimilarity(const PointSet& A, const PointSet& B, const PointSet& S, RigidTransform& T);
// The transform fits' name for it: unit weights, targets A, sources B, tolerances S.
inline bool fitSimilarityTransform(const PointSet& targets, const PointSet& sources, const PointSet& tolerances,
                                   RigidTransform& transform) {
  return estimateSimilarity(targets, sources, tolerances, transform);
}

// Symmetric 3x3 matrix as xx, xy, xz, yy, yz, zz. A nearly singular matrix (|det| < 1e-10)
// gives false and an isotropic inverse; |det| up to minDeterminant rescales m in place first.
bool invertSymmetric3(std::array<double, 6>& m, std::array<double, 6>& inverse, double& determinant,
                      double minDeterminant);
// The name by which the point-uncertainty computations invert their normal matrices.
inline bool invertSymmetric3x3(std::array<double, 6>& m, std::array<double, 6>& inverse, double& determinant,
                               double minDeterminant) {
  return invertSymmetric3(m, inverse, determinant, minDeterminant);
}

// count distinct values drawn uniformly from [lo, hi], in drawing order; empty when lo >= hi
// or the range is too small.
std::vector<uint64_t> sampleDistinctIndices(uint64_t lo, uint64_t hi, uint64_t count, std::mt19937& generator);
// The name by which the pose estimators draw their samples.
inline std::vector<uint64_t> sampleDistinct(uint64_t lo, uint64_t hi, uint64_t count, std::mt19937& generator) {
  return sampleDistinctIndices(lo, hi, count, generator);
}
// The transform fits' name for it.
inline std::vector<uint64_t> drawDistinctIndices(uint64_t first, uint64_t last, uint64_t count,
                                                 std::mt19937& generator) {
  return sampleDistinctIndices(first, last, count, generator);
}

}  // namespace kwarel
