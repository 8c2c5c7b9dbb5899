#pragma once

// Five-point relative orientation in the hidden-variable form: E = x·X + y·Y + z·Z + W with
// E(1, 0) = 1, the ten cubic constraints reduced to a 3 × 3 polynomial matrix in x whose
// determinant (degree 10) gives x, then y, z and E per real root.

namespace kwarel::calibration {

// firstBearings, secondBearings: five 3-vectors each (pair i = values 3i … 3i + 2), not
// necessarily unit. essentials: room for ten row-major 3 × 3 matrices (90 values) with
// f'ᵀ·E·f = 0. False (nothing written) for a degenerate sample whose constraint matrix is not
// finite; throws std::runtime_error "Invalid row number" when the reduction finds no pivot.
bool computeEssentialMatricesHiddenVariable(const double* firstBearings, const double* secondBearings,
                                            double* essentials, int& solutionCount);

// The essential-matrix solvers' name for it. The hidden-variable form has one variant, so the
// optimised flag changes nothing.
inline bool hartleyEssentialMatrices(const double* q, const double* qp, double* results, int& rootCount,
                                     bool /*optimised*/) {
  return computeEssentialMatricesHiddenVariable(q, qp, results, rootCount);
}

}  // namespace kwarel::calibration
