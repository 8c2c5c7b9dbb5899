#pragma once

// Covariances of a bundle from its normal matrix without forming the whole inverse: the point
// blocks (the first `pointSize` rows and columns, 3 × 3 blocks) are eliminated by the Schur
// complement, the reduced camera matrix is inverted at its own non-zero positions, and each
// listed point gets its 3 × 3 covariance in closed form.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_bundle/IMatrixInversion.h"

namespace kwarel::calibration {

// Block address -> (first index, size).
using BlockPositions = std::map<const double*, std::pair<int, int>>;

// Returns the covariance (camera block, and the 3 × 3 point blocks, NaN where not computed), or
// nothing when the inversion strategy fails. A point part that is not block diagonal with full
// 3 × 3 blocks throws std::runtime_error.
std::optional<SparseMatrixD> schurStructureCameraMatrixInverse(const SparseMatrixD& a, int pointSize,
                                                                std::uint64_t nullDirections, bool camerasOnly,
                                                                std::vector<const double*> firstPoints,
                                                                std::vector<const double*> secondPoints,
                                                                const BlockPositions& positions);

SparseMatrixD& invertBlockDiagonal3x3(SparseMatrixD& v);

void computePointCovariances(const std::vector<const double*>& points, const SparseMatrixD& v, const SparseMatrixD& b,
                             const SparseMatrixD& sinv, SparseMatrixD& q, const BlockPositions& positions);

}  // namespace kwarel::calibration
