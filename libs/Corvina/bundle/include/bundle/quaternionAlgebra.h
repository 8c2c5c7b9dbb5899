#pragma once

#include "bundle/planeRayCasting.h"
#include "bundle/scalarValue.h"

#include <Eigen/Core>

namespace corv::bundle {

// (x, y, z, w) quaternions on any scalar.
template <typename T>
Vector4<T> quaternionProduct(const Vector4<T>& p, const Vector4<T>& q)
{
    const Vector3<T> pv = p.template head<3>(), qv = q.template head<3>();
    Vector4<T> out;
    out.template head<3>() = p.w() * qv + q.w() * pv + pv.cross(qv);
    out.w() = p.w() * q.w() - pv.dot(qv);
    return out;
}

// The conjugate over the squared norm; zero when the norm is not positive.
template <typename T>
Vector4<T> invertQuaternion(const Vector4<T>& q)
{
    const T n = q.squaredNorm();
    if (!(scalarValue(n) > 0.0)) return Vector4<T>::Zero();
    return Vector4<T>(-q.x() / n, -q.y() / n, -q.z() / n, q.w() / n);
}

} // namespace corv::bundle
