#pragma once

#include <Eigen/SparseCholesky>

#include <cstdint>

#include "kwarel_calibration_bundle/IMatrixInversion.h"

namespace kwarel::calibration {

// P A Pᵀ = L D Lᵀ of a regular matrix: L (unit diagonal not relied on), D and the permutation
// (index i of A is index perm[i] of the factor). False for declared null directions or a zero
// pivot.
struct LdltFactor {
  SparseMatrixD l;
  Eigen::VectorXd d;
  Eigen::VectorXi perm;
  bool compute(const SparseMatrixD& a, std::uint64_t nullDirections) {
    if (nullDirections != 0) return false;
    Eigen::SimplicialLDLT<SparseMatrixD> ldlt(a);
    if (ldlt.info() != Eigen::Success) return false;
    l = ldlt.matrixL();
    d = ldlt.vectorD();
    perm = ldlt.permutationP().indices();
    return true;
  }
};

}  // namespace kwarel::calibration
