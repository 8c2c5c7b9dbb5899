#pragma once

// The ten cubic constraints (det E = 0 and 2·E·Eᵀ·E − tr(E·Eᵀ)·E = 0) on
// E(x, y, z) = x·X + y·Y + z·Z + W, with X, Y, Z, W a basis of candidate essential matrices.

#include <Eigen/Core>

namespace kwarel::calibration {

// Monomial columns of the constraint matrix: the ten eliminated ones, then the ten kept ones.
//   x³ y³ x²y xy² x²z x² y²z y² xyz xy | xz² xz x yz² yz y z³ z² z 1
using FivePointCoefficients = Eigen::Matrix<double, 10, 20>;

// basis: X, Y, Z, W, 9 values each, each a row-major 3 × 3 matrix (a 9 × 4 column-major block).
// Row 0 is det E; row 1 + r + 3c is entry (r, c) of 2·E·Eᵀ·E − tr(E·Eᵀ)·E.
void fivePointConstraintMatrix(const double* basis, FivePointCoefficients& coefficients);

}  // namespace kwarel::calibration
