#pragma once

#include "bundle/CameraInternals.h"

#include "kwarel_calibration_types/SensorParameters.h"

#include <Eigen/Core>

#include <utility>

namespace corv::geocamera {

// Normalised coordinates of a camera-frame direction: perspective (x/z, y/z); fisheye the incidence
// angle scaled by 2/pi along (x, y); spherical (atan2(x, z), asin(y / |p|)).
Eigen::Vector2d normalizedCoordinates(const Eigen::Vector3d& direction, CameraKind kind);
// Camera-frame point of a ground point: (point - centre) rotated by the conjugate of the rotation
// (x, y, z, w: camera frame to ground frame). The rotation is used as given, not normalised.
Eigen::Vector3d toCameraFrame(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                              const Eigen::Vector4d& rotation);
// Rotation of v by the quaternion (x, y, z, w) as given: v + w u + q.xyz × u with u = 2 (q.xyz × v).
Eigen::Vector3d rotateByQuaternion(const Eigen::Vector4d& rotation, const Eigen::Vector3d& v);

// Pixel (column, row) of a camera-frame direction.
Eigen::Vector2d projectCameraPoint(CameraKind kind, const CameraInternals& internals, const Eigen::Vector3d& direction);

} // namespace corv::geocamera

namespace corv::cameralens {

// Unit direction of a pixel for any camera kind; false when the distortion cannot be inverted.
bool fisheyePixelToBearing(geocamera::CameraKind kind, const geocamera::CameraInternals& internals,
                           const Eigen::Vector2d& pixel, Eigen::Vector3d& bearing);

} // namespace corv::cameralens

namespace corv::bundle {

// Perspective: w(r) = 1 + k1 r^2 + k2 r^4 + k3 r^6, tangential (t1, t2); fisheye: the affine terms
// (c, d, e, f) become focal length c, skews d and e, aspect f / c, and w(r) = p1 + p2 r + p3 r^2 + p4 r^3.
std::pair<geocamera::CameraKind, geocamera::CameraInternals> sensorParametersToInternals(
    const kwarel::SensorParameters& parameters);
kwarel::SensorParameters internalsToSensorParameters(geocamera::CameraKind kind,
                                                     const geocamera::CameraInternals& internals);

} // namespace corv::bundle
