#pragma once

#include <Eigen/Geometry>

namespace corv {

// Angles in radians; quaternions store (x, y, z, w); products act right to left.

// Rx(pi) * Rx(a) * Ry(-b) * Rz(c): a body frame with z up turned into a camera looking down.
Eigen::Quaterniond cameraOrientationFromAngles(double a, double b, double c);
inline Eigen::Quaterniond orientationQuaternionFromAngles(double a, double b, double c)
{
    return cameraOrientationFromAngles(a, b, c);
}

// Rx(a) * Ry(b) * Rz(c).
Eigen::Quaterniond rotationFromAngles(double a, double b, double c);
inline Eigen::Quaterniond quaternionFromEulerAngles(double a, double b, double c)
{
    return rotationFromAngles(a, b, c);
}

// Degrees between the rotated z axis and straight down; the cosine is clamped to
// +-0.9999999999, so a nadir camera gives about 0.00081 rather than 0.
double nadirAngleDegrees(const Eigen::Quaterniond& rotation);
inline double angleFromNadir(const Eigen::Quaterniond& rotation) { return nadirAngleDegrees(rotation); }

} // namespace corv
