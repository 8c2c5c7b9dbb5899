#pragma once

#include "bundle/scalarValue.h"

#include <Eigen/Core>

#include <cmath>

namespace corv::bundle {

template <typename T>
using Vector3 = Eigen::Matrix<T, 3, 1>;
template <typename T>
using Vector4 = Eigen::Matrix<T, 4, 1>;

// World direction of a camera-frame ray: the ray scaled to unit length (a zero ray stays zero) and
// turned by the unit quaternion q = (x, y, z, w).
template <typename T>
Vector3<T> worldRayDirection(const Vector3<T>& ray, const Vector4<T>& q)
{
    using std::sqrt;
    Vector3<T> unit = ray;
    const T s = ray.squaredNorm();
    if (scalarValue(s) > 0.0) unit /= sqrt(s);
    const Vector3<T> v = q.template head<3>();
    Vector3<T> t = v.cross(unit);
    t = t + t;
    return unit + q.w() * t + v.cross(t);
}

// Point where the ray from origin along direction meets the plane {X : normal.X = offset}. False,
// leaving hit alone, when (normal.direction)^2 < 1e-5 (parallel, for unit vectors within about
// 0.18 degrees) or when the plane lies behind the origin.
template <typename T>
bool intersectRayWithPlane(const Vector3<T>& normal, const T& offset, const Vector3<T>& origin,
                           const Vector3<T>& direction, Vector3<T>& hit)
{
    const T c = normal.dot(direction);
    if (scalarValue(c * c) < 1e-5) return false;
    const T t = (offset - normal.dot(origin)) / c;
    if (scalarValue(t) < 0.0) return false;
    hit = origin + t * direction;
    return true;
}
// The face costs' names for it: a world ray, or a world direction from a centre.
template <typename T>
bool rayPlaneIntersection(const Vector3<T>& normal, const T& offset, const Vector3<T>& origin,
                          const Vector3<T>& direction, Vector3<T>& hit)
{
    return intersectRayWithPlane(normal, offset, origin, direction, hit);
}
template <typename T>
bool directionPlaneIntersection(const Vector3<T>& normal, const T& offset, const Vector3<T>& origin,
                                const Vector3<T>& direction, Vector3<T>& hit)
{
    return intersectRayWithPlane(normal, offset, origin, direction, hit);
}

// A camera's ray (camera frame) cast from its centre onto a plane.
template <typename T>
bool castRayOnPlane(const Vector3<T>& ray, const Vector3<T>& centre, const Vector4<T>& q, const Vector3<T>& normal,
                    const T& offset, Vector3<T>& hit)
{
    return intersectRayWithPlane(normal, offset, centre, worldRayDirection(ray, q), hit);
}

// The face costs' name for castRayOnPlane: a camera-frame bearing from the centre onto the plane.
template <typename T>
bool bearingPlaneIntersection(const Vector3<T>& bearing, const Vector3<T>& centre, const Vector4<T>& q,
                              const Vector3<T>& normal, const T& offset, Vector3<T>& hit)
{
    return castRayOnPlane(bearing, centre, q, normal, offset, hit);
}

} // namespace corv::bundle
