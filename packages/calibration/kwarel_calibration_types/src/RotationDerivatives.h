#pragma once

// The pose models' derivatives of the world-to-camera matrix A = Rx(omega) Ry(phi) Rz(kappa).
#include <Eigen/Core>

namespace kwarel {

// Derivative of A with respect to phi.
Eigen::Matrix3d worldToCameraMatrixDPhi(double omega, double phi, double kappa);
// A and its derivative at once, from one evaluation of the sines and cosines.
void worldToCameraMatrixAndDPhi(double omega, double phi, double kappa, Eigen::Matrix3d& matrix,
                                Eigen::Matrix3d& dPhi);

}  // namespace kwarel
