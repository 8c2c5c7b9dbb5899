/*
 * Builds quaternions from three angles in radians and measures how far a rotated Z axis leans from
 * straight down.
 */
#include "image/Rotations.h"

#include <algorithm>
#include <cmath>

namespace corv {
namespace {

Eigen::Quaterniond about(double angle, const Eigen::Vector3d& axis)
{
    return Eigen::Quaterniond(Eigen::AngleAxisd(angle, axis));
}

} // namespace

Eigen::Quaterniond cameraOrientationFromAngles(double a, double b, double c)
{
    // The rightmost turn acts first. The half turn about X comes last, so zero angles point the Z
    // axis down and nadirAngleDegrees is near 0.
    return about(M_PI, Eigen::Vector3d::UnitX()) * about(a, Eigen::Vector3d::UnitX()) *
           about(-b, Eigen::Vector3d::UnitY()) * about(c, Eigen::Vector3d::UnitZ());
}

Eigen::Quaterniond rotationFromAngles(double a, double b, double c)
{
    return about(a, Eigen::Vector3d::UnitX()) * about(b, Eigen::Vector3d::UnitY()) *
           about(c, Eigen::Vector3d::UnitZ());
}

double nadirAngleDegrees(const Eigen::Quaterniond& rotation)
{
    const Eigen::Vector3d v = rotation * Eigen::Vector3d::UnitZ();
    // The limits keep rounding errors out of acos's undefined range; straight down therefore gives
    // about 0.0008 degrees.
    const double t = std::clamp(-v.z(), -0.9999999999, 0.9999999999);
    return std::acos(t) * 57.29577951308232;
}

} // namespace corv
