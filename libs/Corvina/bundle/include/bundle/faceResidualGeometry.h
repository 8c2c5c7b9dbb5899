#pragma once

#include "bundle/CameraProjection.h"
#include "bundle/planeRayCasting.h"
#include "bundle/scalarValue.h"

#include <Eigen/Core>

namespace corv::bundle {

template <typename T>
using Vector2 = Eigen::Matrix<T, 2, 1>;

// Unit normal of a triangle, counter-clockwise corners seen from its front; zero when degenerate.
template <typename T>
Vector3<T> triangleNormal(const Vector3<T>& p0, const Vector3<T>& p1, const Vector3<T>& p2)
{
    using std::sqrt;
    const Vector3<T> m = (p1 - p0).cross(p2 - p0);
    const T s = m.squaredNorm();
    if (scalarValue(s) > 0.0) return m / sqrt(s);
    return m;
}

// Normalised image coordinates of a world point in camera (centre, rotation); depth is not tested.
template <typename T>
Vector2<T> projectIntoCamera(const Vector3<T>& point, const Vector3<T>& centre, const Vector4<T>& rotation)
{
    const Vector3<T> p = geocamera::toNormalizedImagePoint<T>(point, centre, rotation);
    return {p.x(), p.y()};
}

namespace detail {

template <typename T>
Vector3<T> unitOrZero(const Vector3<T>& v)
{
    using std::sqrt;
    const T s = v.squaredNorm();
    return scalarValue(s) > 0.0 ? Vector3<T>(v / sqrt(s)) : v;
}

template <typename T>
Vector3<T> constant(const Eigen::Vector3d& v)
{
    return {T(v.x()), T(v.y()), T(v.z())};
}

} // namespace detail

// Hit of camera i's bearing on the plane minus the hit of camera j's (metres). False when a ray misses.
template <typename T>
bool planeHitDifference(const Vector4<T>& qi, const Vector3<T>& ci, const Vector4<T>& qj, const Vector3<T>& cj,
                        const Vector3<T>& normal, const T& offset, const Eigen::Vector3d& bearingI,
                        const Eigen::Vector3d& bearingJ, Vector3<T>& out)
{
    const Vector3<T> n = detail::unitOrZero(normal);
    Vector3<T> hitI, hitJ;
    const Vector3<T> ri = geocamera::rotateByQuaternion<T>(qi, detail::constant<T>(bearingI));
    if (!intersectRayWithPlane(n, offset, ci, ri, hitI)) return false;
    const Vector3<T> rj = geocamera::rotateByQuaternion<T>(qj, detail::constant<T>(bearingJ));
    if (!intersectRayWithPlane(n, offset, cj, rj, hitJ)) return false;
    out = hitI - hitJ;
    return true;
}
// The plane-error cost's name for it.
template <typename T>
bool symmetricPlaneError(const Vector4<T>& qi, const Vector3<T>& ci, const Vector4<T>& qj, const Vector3<T>& cj,
                         const Vector3<T>& normal, const T& offset, const Eigen::Vector3d& bearingI,
                         const Eigen::Vector3d& bearingJ, Vector3<T>& out)
{
    return planeHitDifference(qi, ci, qj, cj, normal, offset, bearingI, bearingJ, out);
}

// Symmetric transfer through the plane with fixed focal lengths: each camera's observation minus
// where the other camera's ray hit projects into it, in pixels (i: out[0..1], j: out[2..3]). The
// observations are homogeneous camera-frame rays, constants (S = double) or unknowns (S = T).
template <typename T, typename S>
bool planeTransferResidual(const Vector4<T>& qi, const Vector3<T>& ci, double fi, const Vector4<T>& qj,
                           const Vector3<T>& cj, double fj, const Vector3<T>& normal, const T& offset,
                           const Eigen::Matrix<S, 3, 1>& bearingI, const Eigen::Matrix<S, 3, 1>& bearingJ, T* out)
{
    const Vector3<T> n = detail::unitOrZero(normal);
    const Vector3<T> rayI = bearingI.template cast<T>(), rayJ = bearingJ.template cast<T>();
    Vector3<T> hitI, hitJ;
    if (!castRayOnPlane(rayI, ci, qi, n, offset, hitI)) return false;
    if (!castRayOnPlane(rayJ, cj, qj, n, offset, hitJ)) return false;
    const Vector2<T> a = projectIntoCamera(hitJ, ci, qi);
    const Vector2<T> b = projectIntoCamera(hitI, cj, qj);
    out[0] = fi * (rayI.x() / rayI.z() - a.x());
    out[1] = fi * (rayI.y() / rayI.z() - a.y());
    out[2] = fj * (rayJ.x() / rayJ.z() - b.x());
    out[3] = fj * (rayJ.y() / rayJ.z() - b.y());
    return true;
}

// The face costs' name for planeTransferResidual.
template <typename T, typename S>
bool symmetricPixelError(const Vector4<T>& qi, const Vector3<T>& ci, double fi, const Vector4<T>& qj,
                         const Vector3<T>& cj, double fj, const Vector3<T>& normal, const T& offset,
                         const Eigen::Matrix<S, 3, 1>& bearingI, const Eigen::Matrix<S, 3, 1>& bearingJ, T* out)
{
    return planeTransferResidual<T, S>(qi, ci, fi, qj, cj, fj, normal, offset, bearingI, bearingJ, out);
}

// As planeTransferResidual with focal lengths that may be unknowns: the rays are the pixel offsets
// from the principal point with the focal length as depth.
template <typename T>
bool planeTransferResidualWithFocal(const Vector4<T>& qi, const Vector3<T>& ci, const T& fi, const Vector4<T>& qj,
                                    const Vector3<T>& cj, const T& fj, const Vector3<T>& normal, const T& offset,
                                    const Eigen::Vector2d& offsetI, const Eigen::Vector2d& offsetJ, T* out)
{
    const Vector3<T> n = detail::unitOrZero(normal);
    Vector3<T> hitI, hitJ;
    if (!castRayOnPlane(Vector3<T>(T(offsetI.x()), T(offsetI.y()), fi), ci, qi, n, offset, hitI)) return false;
    if (!castRayOnPlane(Vector3<T>(T(offsetJ.x()), T(offsetJ.y()), fj), cj, qj, n, offset, hitJ)) return false;
    const Vector3<T> pi = geocamera::toCameraFrame<T>(hitJ, ci, qi);
    const Vector3<T> pj = geocamera::toCameraFrame<T>(hitI, cj, qj);
    out[0] = offsetI.x() - (fi / pi.z()) * pi.x();
    out[1] = offsetI.y() - (fi / pi.z()) * pi.y();
    out[2] = offsetJ.x() - (fj / pj.z()) * pj.x();
    out[3] = offsetJ.y() - (fj / pj.z()) * pj.y();
    return true;
}

// The face costs' name for planeTransferResidualWithFocal.
template <typename T>
bool symmetricFocalPixelError(const Vector4<T>& qi, const Vector3<T>& ci, const T& fi, const Vector4<T>& qj,
                              const Vector3<T>& cj, const T& fj, const Vector3<T>& normal, const T& offset,
                              const Eigen::Vector2d& offsetI, const Eigen::Vector2d& offsetJ, T* out)
{
    return planeTransferResidualWithFocal<T>(qi, ci, fi, qj, cj, fj, normal, offset, offsetI, offsetJ, out);
}

} // namespace corv::bundle
