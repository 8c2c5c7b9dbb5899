#pragma once

#include "graph/ImageGraph.h"
#include "bundle/faceResidualGeometry.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>

namespace corv::bundle {

namespace detail {

// Plane of a face from the fixed x, y of its vertices and the current heights: unit normal (zero
// for a degenerate face) and offset n.V0.
template <typename T>
void facePlane(const Eigen::Vector3d* V0, const Eigen::Vector3d* V1, const Eigen::Vector3d* V2, const T& z0, const T& z1,
               const T& z2, Vector3<T>& normal, T& offset)
{
    const Vector3<T> v0(T(V0->x()), T(V0->y()), z0);
    const Vector3<T> v1(T(V1->x()), T(V1->y()), z1);
    const Vector3<T> v2(T(V2->x()), T(V2->y()), z2);
    normal = triangleNormal(v0, v1, v2);
    offset = normal.dot(v0);
}

template <typename T>
Vector3<T> constantVector(const Eigen::Vector3d& v)
{
    return {T(v.x()), T(v.y()), T(v.z())};
}

} // namespace detail

// Symmetric pixel transfer through a face with free camera rotations, centres and vertex heights.
// Blocks: q1 (4), q2 (4), C1 (3), C2 (3), z0, z1, z2 (1 each).
struct PixelError {
    PixelError(double s1, double s2, const Eigen::Vector3d& u1, const Eigen::Vector3d& u2, const Eigen::Vector3d* v0,
               const Eigen::Vector3d* v1, const Eigen::Vector3d* v2)
        : s1(s1), s2(s2), u1(u1), u2(u2), V0(v0), V1(v1), V2(v2)
    {
    }

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* c1, const T* c2, const T* z0, const T* z1, const T* z2,
                    T* residuals) const
    {
        Vector3<T> normal;
        T offset;
        detail::facePlane(V0, V1, V2, *z0, *z1, *z2, normal, offset);
        return symmetricPixelError<T>(Vector4<T>(q1), Vector3<T>(c1), s1, Vector4<T>(q2), Vector3<T>(c2), s2, normal,
                                      offset, u1, u2, residuals);
    }

    double s1, s2;
    Eigen::Vector3d u1, u2;
    const Eigen::Vector3d* V0;
    const Eigen::Vector3d* V1;
    const Eigen::Vector3d* V2;
};

// PixelError over a face whose three corner heights are one block of its own.
// Blocks: q1 (4), q2 (4), C1 (3), C2 (3), heights (3).
struct PixelErrorDisconnected : PixelError {
    using PixelError::PixelError;

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* c1, const T* c2, const T* heights, T* residuals) const
    {
        return PixelError::operator()(q1, q2, c1, c2, heights, heights + 1, heights + 2, residuals);
    }
};

// Pixel transfer with the camera centres read from the records. Blocks: q1 (4), q2 (4), z0, z1, z2.
struct FixedLocationPixelError {
    FixedLocationPixelError(const graph::NodePayload* camera1, const graph::NodePayload* camera2, double s1, double s2,
                            const Eigen::Vector3d& u1, const Eigen::Vector3d& u2, const Eigen::Vector3d* v0,
                            const Eigen::Vector3d* v1, const Eigen::Vector3d* v2)
        : camera1(camera1), camera2(camera2), s1(s1), s2(s2), u1(u1), u2(u2), V0(v0), V1(v1), V2(v2)
    {
    }

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* z0, const T* z1, const T* z2, T* residuals) const
    {
        return transfer(q1, q2, detail::constantVector<T>(camera1->position), detail::constantVector<T>(camera2->position),
                        z0, z1, z2, residuals);
    }

protected:
    // The transfer from given centres, shared with FixedXYLocationPixelError.
    template <typename T>
    bool transfer(const T* q1, const T* q2, const Vector3<T>& c1, const Vector3<T>& c2, const T* z0, const T* z1,
                  const T* z2, T* residuals) const
    {
        Vector3<T> normal;
        T offset;
        detail::facePlane(V0, V1, V2, *z0, *z1, *z2, normal, offset);
        return symmetricPixelError<T>(Vector4<T>(q1), c1, s1, Vector4<T>(q2), c2, s2, normal, offset, u1, u2,
                                      residuals);
    }

public:
    const graph::NodePayload* camera1;
    const graph::NodePayload* camera2;
    double s1, s2;
    Eigen::Vector3d u1, u2;
    const Eigen::Vector3d* V0;
    const Eigen::Vector3d* V1;
    const Eigen::Vector3d* V2;
};

// Pixel transfer with x and y of the centres from the records and their heights free.
// Blocks: q1 (4), q2 (4), C1.z (1), C2.z (1), z0, z1, z2.
struct FixedXYLocationPixelError : FixedLocationPixelError {
    using FixedLocationPixelError::FixedLocationPixelError;

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* h1, const T* h2, const T* z0, const T* z1, const T* z2,
                    T* residuals) const
    {
        const Vector3<T> c1(T(camera1->position.x()), T(camera1->position.y()), *h1);
        const Vector3<T> c2(T(camera2->position.x()), T(camera2->position.y()), *h2);
        return transfer(q1, q2, c1, c2, z0, z1, z2, residuals);
    }
};

// Pixel transfer with free focal lengths; p1, p2 are the observations relative to the principal
// points in pixels. Seven blocks: q1, q2, f1, f2, z0, z1, z2; six when both share one focal block.
struct FixedLocationWithFocalLengthPixelError {
    FixedLocationWithFocalLengthPixelError(const graph::NodePayload* camera1, const graph::NodePayload* camera2,
                                           const Eigen::Vector2d& p1, const Eigen::Vector2d& p2,
                                           const Eigen::Vector3d* v0, const Eigen::Vector3d* v1,
                                           const Eigen::Vector3d* v2)
        : camera1(camera1), camera2(camera2), p1(p1), p2(p2), V0(v0), V1(v1), V2(v2)
    {
    }

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* f1, const T* f2, const T* z0, const T* z1, const T* z2,
                    T* residuals) const
    {
        Vector3<T> normal;
        T offset;
        detail::facePlane(V0, V1, V2, *z0, *z1, *z2, normal, offset);
        return symmetricFocalPixelError<T>(Vector4<T>(q1), detail::constantVector<T>(camera1->position), *f1,
                                           Vector4<T>(q2), detail::constantVector<T>(camera2->position), *f2,
                                           normal, offset, p1, p2, residuals);
    }

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* f, const T* z0, const T* z1, const T* z2, T* residuals) const
    {
        return (*this)(q1, q2, f, f, z0, z1, z2, residuals);
    }

    const graph::NodePayload* camera1;
    const graph::NodePayload* camera2;
    Eigen::Vector2d p1, p2;
    const Eigen::Vector3d* V0;
    const Eigen::Vector3d* V1;
    const Eigen::Vector3d* V2;
};

// Distance between the two rays' hits on the face (metres), centres from the records and the stored
// bearings used unscaled. Blocks: q1 (4), q2 (4), z0, z1, z2.
struct FixedLocationPlaneError {
    FixedLocationPlaneError(const graph::NodePayload* camera1, const graph::NodePayload* camera2, const Eigen::Vector3d& u1,
                            const Eigen::Vector3d& u2, const Eigen::Vector3d* v0, const Eigen::Vector3d* v1,
                            const Eigen::Vector3d* v2)
        : camera1(camera1), camera2(camera2), u1(u1), u2(u2), V0(v0), V1(v1), V2(v2)
    {
    }

    template <typename T>
    bool operator()(const T* q1, const T* q2, const T* z0, const T* z1, const T* z2, T* residuals) const
    {
        Vector3<T> normal;
        T offset;
        detail::facePlane(V0, V1, V2, *z0, *z1, *z2, normal, offset);
        Vector3<T> difference;
        if (!symmetricPlaneError<T>(Vector4<T>(q1), detail::constantVector<T>(camera1->position), Vector4<T>(q2),
                                    detail::constantVector<T>(camera2->position), normal, offset, u1, u2, difference))
            return false;
        Eigen::Map<Vector3<T>>{residuals} = difference;
        return true;
    }

    const graph::NodePayload* camera1;
    const graph::NodePayload* camera2;
    Eigen::Vector3d u1, u2;
    const Eigen::Vector3d* V0;
    const Eigen::Vector3d* V1;
    const Eigen::Vector3d* V2;
};

// Distance between two fixed world rays' hits on the face; only the vertex heights are free.
// The directions are taken once, at construction. Blocks: z0, z1, z2.
struct FixedPosePlaneError {
    FixedPosePlaneError(const Eigen::Vector3d& c1, const Eigen::Vector3d& c2, const Eigen::Vector4d& q1,
                        const Eigen::Vector4d& q2, const Eigen::Vector3d& u1, const Eigen::Vector3d& u2,
                        const Eigen::Vector3d* v0, const Eigen::Vector3d* v1, const Eigen::Vector3d* v2)
        : C1(c1), C2(c2), W1(geocamera::rotateByQuaternion(q1, u1)), W2(geocamera::rotateByQuaternion(q2, u2)),
          V0(v0), V1(v1), V2(v2)
    {
    }

    template <typename T>
    bool operator()(const T* z0, const T* z1, const T* z2, T* residuals) const
    {
        Vector3<T> normal;
        T offset;
        detail::facePlane(V0, V1, V2, *z0, *z1, *z2, normal, offset);
        Vector3<T> hit1, hit2;
        if (!rayPlaneIntersection<T>(normal, offset, detail::constantVector<T>(C1), detail::constantVector<T>(W1), hit1))
            return false;
        if (!rayPlaneIntersection<T>(normal, offset, detail::constantVector<T>(C2), detail::constantVector<T>(W2), hit2))
            return false;
        Eigen::Map<Vector3<T>>{residuals} = hit1 - hit2;
        return true;
    }

    Eigen::Vector3d C1, C2, W1, W2;
    const Eigen::Vector3d* V0;
    const Eigen::Vector3d* V1;
    const Eigen::Vector3d* V2;
};

// acos of a cosine clamped to +-0.9999999999; the clamped value has a zero derivative, so the angle
// stays differentiable where the vectors (anti)align.
template <typename T>
T clampedAngle(T c)
{
    using std::acos;
    constexpr double kLimit = 0.9999999999;
    if (scalarValue(c) > kLimit) c = T(kLimit);
    if (scalarValue(c) < -kLimit) c = T(-kLimit);
    return acos(c);
}

// w acos(c), c the cosine between a direction and the camera's optical axis, clamped short of +-1 so
// the derivative stays finite. Block: the rotation (4).
struct CenterRayPrior {
    CenterRayPrior(const Eigen::Vector3d& direction, double weight) : direction(direction), weight(weight) {}

    Eigen::Vector3d direction;
    double weight;
    template <typename T>
    bool operator()(const T* q, T* residuals) const
    {
        const Vector3<T> axis = geocamera::rotateByQuaternion<T>(Vector4<T>(q), Vector3<T>(T(0), T(0), T(1)));
        residuals[0] = weight * clampedAngle<T>(T(direction.x()) * axis.x() + T(direction.y()) * axis.y() +
                                                T(direction.z()) * axis.z());
        return true;
    }
};

} // namespace corv::bundle
