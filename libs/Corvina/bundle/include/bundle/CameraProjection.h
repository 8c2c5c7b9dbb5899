#pragma once

#include "bundle/CameraInternals.h"
#include "bundle/scalarValue.h"

#include <Eigen/Core>

#include <cmath>
#include <utility>

namespace corv::geocamera {


// Normalised coordinates of a camera-frame point into out: perspective (x/z, y/z); fisheye the
// incidence angle scaled by 2/pi along (x, y) (radius 1 at 90 degrees); spherical (atan2(x, z),
// asin(y / |p|)). Another kind leaves out unchanged.
template <typename T>
void normalizedCoordinates(const Eigen::Matrix<T, 3, 1>& point, CameraKind kind, Eigen::Matrix<T, 2, 1>& out)
{
    using std::asin;
    using std::atan2;
    switch (kind) {
    case CameraKind::Perspective: out = {point.x() / point.z(), point.y() / point.z()}; return;
    case CameraKind::Fisheye: {
        Eigen::Matrix<T, 3, 1> p = point;
        const T n2 = p.squaredNorm();
        if (bundle::scalarValue(n2) > 0.0) p /= bundle::lengthFromSquare(n2);
        const T r = bundle::lengthFromSquare(T(p.x() * p.x() + p.y() * p.y()));
        const T scale = bundle::scalarValue(r) > 1e-8 ? T(atan2(r, p.z()) / r) : T(1.0);
        out = {0.6366197723675814 * scale * p.x(), 0.6366197723675814 * scale * p.y()};
        return;
    }
    case CameraKind::Spherical:
        out = {atan2(point.x(), point.z()), asin(point.y() / bundle::lengthFromSquare(point.squaredNorm()))};
        return;
    }
}

// Pixel (column, row) of a camera-frame point through a record. Depth is not tested: callers that
// need visibility check it themselves. Another kind maps every point to the principal point.
template <typename T>
void projectCameraPoint(CameraKind kind, const BasicCameraInternals<T>& in, const Eigen::Matrix<T, 3, 1>& point,
                        Eigen::Matrix<T, 2, 1>& out)
{
    Eigen::Matrix<T, 2, 1> uv{T(0.0), T(0.0)};
    normalizedCoordinates(point, kind, uv);
    const T u = uv.x(), v = uv.y();
    const T r2 = u * u + v * v;
    const T r = bundle::lengthFromSquare(r2);
    T radial = in.radial[6];
    for (int k = 5; k >= 0; --k) radial = radial * r + in.radial[static_cast<size_t>(k)];
    const T p1 = in.tangential.x(), p2 = in.tangential.y();
    const T dx = radial * u + 2.0 * p1 * u * v + p2 * (r2 + 2.0 * u * u);
    const T dy = radial * v + p1 * (r2 + 2.0 * v * v) + 2.0 * p2 * u * v;
    out = {in.focalLength * dx + in.affine.x() * dy + in.principalPoint.x(),
           in.affine.y() * dx + in.focalLength * in.aspectRatio * dy + in.principalPoint.y()};
}

inline Eigen::Vector2d normalizedCoordinates(const Eigen::Vector3d& point, CameraKind kind)
{
    Eigen::Vector2d out{0.0, 0.0};
    normalizedCoordinates<double>(point, kind, out);
    return out;
}

inline Eigen::Vector2d projectCameraPoint(CameraKind kind, const CameraInternals& internals,
                                          const Eigen::Vector3d& point)
{
    Eigen::Vector2d out;
    projectCameraPoint<double>(kind, internals, point, out);
    return out;
}

// Rotation of v by the quaternion (x, y, z, w) as given: v + w t + q.xyz × t with t = 2 (q.xyz × v).
template <typename T>
Eigen::Matrix<T, 3, 1> rotateByQuaternion(const Eigen::Matrix<T, 4, 1>& rotation, const Eigen::Matrix<T, 3, 1>& v)
{
    const Eigen::Matrix<T, 3, 1> axis = rotation.template head<3>();
    Eigen::Matrix<T, 3, 1> t = axis.cross(v);
    t = t + t;
    return v + rotation.w() * t + axis.cross(t);
}

// Camera-frame point of a world point: (point - centre) rotated by the conjugate of the rotation
// (x, y, z, w: camera frame to world frame). The rotation is used as given, not normalised.
template <typename T>
Eigen::Matrix<T, 3, 1> toCameraFrame(const Eigen::Matrix<T, 3, 1>& point, const Eigen::Matrix<T, 3, 1>& centre,
                                     const Eigen::Matrix<T, 4, 1>& rotation)
{
    const Eigen::Matrix<T, 4, 1> conjugate(-rotation.x(), -rotation.y(), -rotation.z(), rotation.w());
    return rotateByQuaternion<T>(conjugate, Eigen::Matrix<T, 3, 1>(point - centre));
}

inline Eigen::Vector3d toCameraFrame(const Eigen::Vector3d& point, const Eigen::Vector3d& centre,
                                     const Eigen::Vector4d& rotation)
{
    return toCameraFrame<double>(point, centre, rotation);
}

// (X.x / X.z, X.y / X.z, 1) of the camera-frame point X of a world point; the sign of X.z is not
// tested.
template <typename T>
Eigen::Matrix<T, 3, 1> toNormalizedImagePoint(const Eigen::Matrix<T, 3, 1>& point, const Eigen::Matrix<T, 3, 1>& centre,
                                              const Eigen::Matrix<T, 4, 1>& rotation)
{
    const Eigen::Matrix<T, 3, 1> x = toCameraFrame<T>(point, centre, rotation);
    return {x.x() / x.z(), x.y() / x.z(), T(1.0)};
}

inline Eigen::Vector3d rotateByQuaternion(const Eigen::Vector4d& rotation, const Eigen::Vector3d& v)
{
    return rotateByQuaternion<double>(rotation, v);
}

// Pinhole pixel of a camera-frame point, no lens distortion.
inline Eigen::Vector2d projectWithFocal(const Eigen::Vector3d& cameraPoint, double focal,
                                        const Eigen::Vector2d& principalPoint)
{
    return focal * Eigen::Vector2d(cameraPoint.x() / cameraPoint.z(), cameraPoint.y() / cameraPoint.z()) +
           principalPoint;
}

} // namespace corv::geocamera
