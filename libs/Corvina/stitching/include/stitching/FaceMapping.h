#pragma once

#include <Eigen/Core>

#include "surface/Plane.h"

namespace corv::stitching {

// Homography from a point (x, y, 1) of the ortho plane (through planeTransform) to the pixel of a
// pinhole camera, through the face plane above it; normalised to H(2, 2) = 1.
Eigen::Matrix3d computeFaceMapping(const Eigen::Vector2f& imageCentre, double focal, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& orientation, const surface::Plane& plane,
                                   const Eigen::Matrix3d& planeTransform);

// A band camera's mapping from the reference one: M + (b − a) n'ᵀ / d', with the face plane in the
// camera frame (n' = R n, d' = d − n · centre).
Eigen::Matrix3d computeBandMapping(const Eigen::Vector3d& referencePoint, const Eigen::Vector3d& bandPoint,
                                   const Eigen::Matrix3d& bandTransform, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& orientation, const surface::Plane& plane);

} // namespace corv::stitching
