/*
 * Three elementary axis matrices, each available as a value or as its element-wise derivative, are
 * multiplied in fixed X·Y·Z order to give the partial derivatives. All functions are stateless and
 * take radians.
 */
#pragma once

// Derivatives of A = Rx(omega)·Ry(phi)·Rz(kappa) (Rotation::worldToCameraMatrix) with respect to
// its three angles, and the wrapping of an angle into [−π, π].

#include <Eigen/Core>

#include <cmath>

#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

// With `derivative` set, the constant 1 on the axis becomes 0, so the result is singular and no
// longer a rotation.
inline Eigen::Matrix3d axisRotationX(double a, bool derivative = false) {
  const double c = std::cos(a), s = std::sin(a);
  Eigen::Matrix3d m;
  if (derivative)
    m << 0, 0, 0, 0, -s, -c, 0, c, -s;
  else
    m << 1, 0, 0, 0, c, -s, 0, s, c;
  return m;
}

inline Eigen::Matrix3d axisRotationY(double a, bool derivative = false) {
  const double c = std::cos(a), s = std::sin(a);
  Eigen::Matrix3d m;
  if (derivative)
    m << -s, 0, c, 0, 0, 0, -c, 0, -s;
  else
    m << c, 0, s, 0, 1, 0, -s, 0, c;
  return m;
}

inline Eigen::Matrix3d axisRotationZ(double a, bool derivative = false) {
  const double c = std::cos(a), s = std::sin(a);
  Eigen::Matrix3d m;
  if (derivative)
    m << -s, -c, 0, c, -s, 0, 0, 0, 0;
  else
    m << c, -s, 0, s, c, 0, 0, 0, 1;
  return m;
}

// Each angle occurs in a single factor, so the product rule leaves one term: that factor
// differentiated, the others unchanged and in place.
inline Eigen::Matrix3d rotationDOmega(double w, double p, double k) {
  return axisRotationX(w, true) * axisRotationY(p) * axisRotationZ(k);
}
inline Eigen::Matrix3d rotationDPhi(double w, double p, double k) {
  return axisRotationX(w) * axisRotationY(p, true) * axisRotationZ(k);
}
inline Eigen::Matrix3d rotationDKappa(double w, double p, double k) {
  return axisRotationX(w) * axisRotationY(p) * axisRotationZ(k, true);
}

// Both ends stay as they are, so −π and π are not merged; 3.5 becomes about −2.783. NaN fails both
// comparisons and is returned unchanged.
inline double wrapToPi(double a) {
  while (a < -M_PI) a += 2 * M_PI;
  while (a > M_PI) a -= 2 * M_PI;
  return a;
}

}  // namespace kwarel::calibration
