#pragma once

// Nistér's five-point solver of the essential-matrix relation: null-space basis, the ten cubic
// constraints in reduced row-echelon form, the degree-10 polynomial in z and its roots by the
// Jenkins-Traub root finder.

#include <Eigen/Core>

#include <vector>

namespace kwarel::calibration {

// On a constraint matrix of at least five rows: one candidate per root with imaginary part at
// most 1e-12 (no normalisation).
std::vector<Eigen::Matrix3d> solveEssentialFivePoint(const Eigen::MatrixXd& constraints);

}  // namespace kwarel::calibration
