#pragma once

// Camera bearings against planes, plane and pixel transfer errors of a correspondence, and the
// fundamental matrix of a camera pair, on doubles. The plane and transfer routines are the double
// instances of the templates the bundle costs differentiate.

#include "bundle/faceResidualGeometry.h"
#include "bundle/planeRayCasting.h"

#include <Eigen/Core>

namespace corv::bundle {

// The ray from the centre along the bearing turned into the world, against the plane; the bearing is
// used as given, so its length enters the parallel test.
inline bool intersectBearingWithPlane(const Eigen::Vector3d& bearing, const Eigen::Vector3d& centre,
                                      const Eigen::Vector4d& rotation, const Eigen::Vector3d& normal, double offset,
                                      Eigen::Vector3d& point)
{
    return intersectRayWithPlane<double>(normal, offset, centre, geocamera::rotateByQuaternion(rotation, bearing), point);
}

// The same with the bearing scaled to unit length first.
inline bool intersectUnitBearingWithPlane(const Eigen::Vector3d& bearing, const Eigen::Vector3d& centre,
                                          const Eigen::Vector4d& rotation, const Eigen::Vector3d& normal,
                                          double offset, Eigen::Vector3d& point)
{
    return castRayOnPlane<double>(bearing, centre, rotation, normal, offset, point);
}

// Where camera A's ray of a correspondence meets the plane minus where camera B's does (metres).
inline bool planeTransferError(const Eigen::Vector4d& qA, const Eigen::Vector3d& oA, const Eigen::Vector4d& qB,
                               const Eigen::Vector3d& oB, const Eigen::Vector3d& normal, double offset,
                               const Eigen::Vector3d& bearingA, const Eigen::Vector3d& bearingB, Eigen::Vector3d& error)
{
    return planeHitDifference<double>(qA, oA, qB, oB, normal, offset, bearingA, bearingB, error);
}

// Each camera's observation minus the other camera's plane hit seen from it, in pixels (A: x, y;
// B: x, y).
inline bool pixelTransferError(const Eigen::Vector4d& qA, const Eigen::Vector3d& oA, double fA,
                               const Eigen::Vector4d& qB, const Eigen::Vector3d& oB, double fB,
                               const Eigen::Vector3d& normal, double offset, const Eigen::Vector3d& bearingA,
                               const Eigen::Vector3d& bearingB, Eigen::Vector4d& error)
{
    return planeTransferResidual<double>(qA, oA, fA, qB, oB, fB, normal, offset, bearingA, bearingB, error.data());
}

// ((u - cx) / f, (v - cy) / f, 1) in single precision.
inline Eigen::Vector3f homogeneousImagePoint(const Eigen::Vector2f& pixel, const Eigen::Vector2f& principalPoint,
                                             float focal)
{
    return {(pixel.x() - principalPoint.x()) / focal, (pixel.y() - principalPoint.y()) / focal, 1.0f};
}

inline Eigen::Vector3d triangleNormal(const Eigen::Vector3d& p0, const Eigen::Vector3d& p1, const Eigen::Vector3d& p2)
{
    return triangleNormal<double>(p0, p1, p2);
}

// Columns are the three corners.
inline Eigen::Vector3d triangleNormal(const Eigen::Matrix3d& corners)
{
    return triangleNormal<double>(corners.col(0), corners.col(1), corners.col(2));
}

inline Eigen::Vector3d rotateUnitVector(const Eigen::Vector3d& v, const Eigen::Vector4d& rotation)
{
    return worldRayDirection<double>(v, rotation);
}

// Pixels of one world point in A and B satisfy pB^T F pA = 0; F pA is pA's epipolar line in B.
Eigen::Matrix3d fundamentalMatrix(const Eigen::Vector4d& qA, const Eigen::Vector3d& oA, const Eigen::Vector2f& principalA,
                                  float fA, const Eigen::Vector4d& qB, const Eigen::Vector3d& oB,
                                  const Eigen::Vector2f& principalB, float fB);

} // namespace corv::bundle
