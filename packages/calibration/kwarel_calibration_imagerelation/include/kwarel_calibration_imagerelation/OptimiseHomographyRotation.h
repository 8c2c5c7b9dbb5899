#pragma once

// Levenberg–Marquardt repair of one homography-decomposition candidate whose raw rotation is not
// proper: the angles and the translation are adjusted so that (I + t·n*ᵀ)·M matches H entry by
// entry, the provisional normal n* held fixed.

#include <Eigen/Core>

#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

class OptimiseHomographyRotation {
 public:
  // Nothing is owned; the rotation and the translation are overwritten by LevenbergMarquardt.
  OptimiseHomographyRotation(Rotation* rotation, Eigen::Vector3d* translation, const Eigen::Vector3d* normal,
                             const Eigen::Matrix3d* homography)
      : rotation_(rotation), translation_(translation), normal_(normal), homography_(homography) {}

  // x = (omega, phi, kappa, tx, ty, tz); nine residuals, each the squared entry difference.
  void residuals(const double* x, double* r) const;
  // 9 × 6, row-major.
  void jacobian(const double* x, double* J) const;
  void LevenbergMarquardt();

 private:
  Rotation* rotation_;
  Eigen::Vector3d* translation_;
  const Eigen::Vector3d* normal_;
  const Eigen::Matrix3d* homography_;
};

}  // namespace kwarel::calibration
