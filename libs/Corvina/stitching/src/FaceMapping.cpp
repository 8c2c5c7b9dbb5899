#include "stitching/FaceMapping.h"

#include <Eigen/Geometry>

namespace corv::stitching {
namespace {

// Rotation matrix of the inverse of the (x, y, z, w) quaternion: world to camera directions. A zero
// quaternion gives the identity.
Eigen::Matrix3d inverseRotationMatrix(const Eigen::Vector4d& q)
{
    // conjugate / |q|² (zero stays zero); the unit-quaternion matrix formula then gives the
    // identity for zero
    const double n = q.squaredNorm();
    const Eigen::Quaterniond inverse = n > 0.0 ? Eigen::Quaterniond(q.w() / n, -q.x() / n, -q.y() / n, -q.z() / n)
                                               : Eigen::Quaterniond(0.0, 0.0, 0.0, 0.0);
    return inverse.toRotationMatrix();
}

} // namespace

Eigen::Matrix3d computeFaceMapping(const Eigen::Vector2f& imageCentre, double focal, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& orientation, const surface::Plane& plane,
                                   const Eigen::Matrix3d& planeTransform)
{
    Eigen::Matrix3d k;
    k << focal, 0.0, imageCentre.x(), 0.0, focal, imageCentre.y(), 0.0, 0.0, 1.0;
    const Eigen::Vector3d& n = plane.normal;
    Eigen::Matrix3d lift;
    lift << 1.0, 0.0, -centre.x(), 0.0, 1.0, -centre.y(), -n.x() / n.z(), -n.y() / n.z(),
        plane.distance / n.z() - centre.z();
    Eigen::Matrix3d h = k * inverseRotationMatrix(orientation) * lift * planeTransform;
    return h / h(2, 2);
}

Eigen::Matrix3d computeBandMapping(const Eigen::Vector3d& referencePoint, const Eigen::Vector3d& bandPoint,
                                   const Eigen::Matrix3d& bandTransform, const Eigen::Vector3d& centre,
                                   const Eigen::Vector4d& orientation, const surface::Plane& plane)
{
    // a band camera at the reference place keeps its transform, also for a plane through the centre
    if (bandPoint == referencePoint)
        return bandTransform;
    const Eigen::Vector3d normal = inverseRotationMatrix(orientation) * plane.normal;
    const double offset = plane.distance - plane.normal.dot(centre);
    return bandTransform + (bandPoint - referencePoint) * normal.transpose() / offset;
}

} // namespace corv::stitching
