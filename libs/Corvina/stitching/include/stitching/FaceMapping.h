#pragma once

#include <Eigen/Core>

namespace corv::stitching {

// A plane n · p = d with unit normal n.
struct FacePlane {
    Eigen::Vector3d normal = Eigen::Vector3d::UnitZ();
    double offset = 0.0;
    // The plane through three points (counter-clockwise seen from its normal's side).
    static FacePlane throughPoints(const Eigen::Vector3d& p0, const Eigen::Vector3d& p1, const Eigen::Vector3d& p2);
};

// Rotation matrix of the inverse of the (x, y, z, w) quaternion: world to camera directions. A zero
// quaternion gives the identity.
Eigen::Matrix3d inverseRotationMatrix(const Eigen::Vector4d& rotation);

// Homography from a point (x, y, 1) of the ortho plane (through planeTransform) to the pixel of a
// pinhole camera, through the face plane above it; normalised to H(2, 2) = 1.
Eigen::Matrix3d computeFaceMapping(const Eigen::Vector2f& imageCentre, double focal, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& rotation, const FacePlane& plane,
                                   const Eigen::Matrix3d& planeTransform);

// A band camera's mapping from the reference one: M + (b − a) n'ᵀ / d', with the face plane in the
// camera frame (n' = R n, d' = d − n · centre).
Eigen::Matrix3d computeBandMapping(const Eigen::Vector3d& referencePoint, const Eigen::Vector3d& bandPoint,
                                   const Eigen::Matrix3d& bandTransform, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& rotation, const FacePlane& plane);

} // namespace corv::stitching
