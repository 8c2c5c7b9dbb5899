/*
 * Refines a rotation and a translation so that the homography they form with a fixed plane normal
 * matches a given one. The six unknowns travel as one array, angles first and then the
 * translation, and the residuals, their derivatives and the solver call all rely on that layout.
 * Ceres reaches both functions through a small local cost class. The fit starts from the current
 * rotation and translation and overwrites them, so they must hold a starting guess beforehand.
 */
#include "kwarel_calibration_imagerelation/OptimiseHomographyRotation.h"

#include <cmath>

#include "kwarel_calibration_optimization/RotationDerivatives.h"
#include "kwarel_calibration_optimization/SingleBlockSolve.h"

namespace kwarel::calibration {

namespace {

// Model G = A·(I + n·tᵀ) with A = Rx(omega)·Ry(phi)·Rz(kappa); residual 3i + j compares G(i, j)
// with H(j, i), so the fit matches Gᵀ = (I + t·nᵀ)·Aᵀ to H.
Eigen::Matrix3d model(const Eigen::Matrix3d& A, const Eigen::Vector3d& n, const Eigen::Vector3d& t) {
  return A * (Eigen::Matrix3d::Identity() + n * t.transpose());
}

}  // namespace

void OptimiseHomographyRotation::residuals(const double* x, double* r) const {
  const Eigen::Matrix3d A = Rotation::worldToCameraMatrix(x[0], x[1], x[2]);
  const Eigen::Matrix3d G = model(A, *normal_, Eigen::Vector3d(x[3], x[4], x[5]));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const double d = G(i, j) - (*homography_)(j, i);
      // The entry is already squared and Ceres squares residuals again, so the cost grows with the
      // fourth power of the difference: d = 0.1 gives r = 0.01. The jacobian carries the matching
      // factor 2·d.
      r[3 * i + j] = d * d;
    }
}

void OptimiseHomographyRotation::jacobian(const double* x, double* J) const {
  const Eigen::Vector3d t(x[3], x[4], x[5]);
  const Eigen::Matrix3d M = Eigen::Matrix3d::Identity() + *normal_ * t.transpose();
  const Eigen::Matrix3d A = Rotation::worldToCameraMatrix(x[0], x[1], x[2]);
  const Eigen::Matrix3d G = A * M;
  const Eigen::Matrix3d dAngles[3] = {rotationDOmega(x[0], x[1], x[2]) * M, rotationDPhi(x[0], x[1], x[2]) * M,
                                      rotationDKappa(x[0], x[1], x[2]) * M};
  const Eigen::Vector3d An = A * *normal_;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int k = 3 * i + j;
      const double twice = 2.0 * (G(i, j) - (*homography_)(j, i));
      double* row = J + 6 * k;
      for (int p = 0; p < 3; ++p) row[p] = twice * dAngles[p](i, j);
      // G equals A + (A·n)·tᵀ, so t[m] affects only column m of G, with slope An[i].
      for (int m = 0; m < 3; ++m) row[3 + m] = j == m ? twice * An[i] : 0.0;
    }
}

void OptimiseHomographyRotation::LevenbergMarquardt() {
  const Eigen::Vector3d angles = rotation_->angles();
  double x[6] = {angles[0], angles[1], angles[2], (*translation_)[0], (*translation_)[1], (*translation_)[2]};
  class CeresFunctionProxy : public ceres::CostFunction {
   public:
    explicit CeresFunctionProxy(const OptimiseHomographyRotation* optimiser) : optimiser(optimiser) {
      set_num_residuals(9);
      mutable_parameter_block_sizes()->push_back(6);
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
      optimiser->residuals(parameters[0], residuals);
      // Ceres passes null pointers when it wants the residuals alone.
      if (jacobians != nullptr && jacobians[0] != nullptr) optimiser->jacobian(parameters[0], jacobians[0]);
      return true;
    }

   private:
    const OptimiseHomographyRotation* optimiser;
  };
  CeresFunctionProxy proxy(this);
  solveSingleBlock(proxy, x, 1e-10, 1e-14, 1e-12);

  // The solver treats the angles as unbounded numbers, so they are wrapped before the rotation is
  // rebuilt.
  for (int k = 0; k < 3; ++k) x[k] = wrapToPi(x[k]);
  rotation_->setProperMatrix(Rotation(x[0], x[1], x[2]).matrix());
  *translation_ = Eigen::Vector3d(x[3], x[4], x[5]);
}

}  // namespace kwarel::calibration
