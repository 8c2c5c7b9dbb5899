#pragma once

// The edge residual of the graph homography bundle; private to it (and its tests).

#include "bundle/meshBundleFunctors.h"
#include "bundle/quaternionAlgebra.h"

#include <Eigen/Core>
#include <Eigen/Geometry>

#include <cmath>

namespace corv::bundle {
namespace detail {

inline Eigen::Vector3d unitOrZero(const Eigen::Vector3d& v) { return v.squaredNorm() > 0.0 ? v.normalized() : v; }

} // namespace detail

// How well the rotations of an edge's two cameras agree with one candidate of its homography's
// decomposition: the angle of the remaining rotation, and two angles between the candidate's
// translation and the direction between the camera centres (radians). Blocks: rotation of the first
// camera, rotation of the second (4 each).
struct RotationTranslationError {
    RotationTranslationError(const Eigen::Vector3d& centerA, const Eigen::Vector3d& centerB,
                             const Eigen::Vector3d& translation, const Eigen::Quaterniond& relative)
        : centerA(centerA), centerB(centerB), translationDirection(translation),
          relativeRotation(relative.coeffs())
    {
        if (translationDirection.squaredNorm() > 0.0) translationDirection.normalize();
    }

    template <typename T>
    bool operator()(const T* qaBlock, const T* qbBlock, T* residuals) const
    {
        using std::atan2;
        const Vector4<T> qa(qaBlock), qb(qbBlock);
        const Vector4<T> qr = relativeRotation.cast<T>();
        const Vector4<T> remaining = quaternionProduct<T>(quaternionProduct<T>(qr, invertQuaternion<T>(qa)), qb);
        // The length has a zero derivative at an exact fit (the square root's would be infinite).
        residuals[0] = T(2.0) * atan2(lengthFromSquare<T>(remaining.template head<3>().squaredNorm()), remaining.w());

        const Vector3<T> t = translationDirection.cast<T>();
        const Eigen::Vector3d d = detail::unitOrZero(centerA - centerB);
        const Vector3<T> dInB = geocamera::rotateByQuaternion<T>(invertQuaternion<T>(qb), d.cast<T>());
        residuals[1] = clampedAngle<T>(t.dot(dInB));

        const Eigen::Vector3d e = detail::unitOrZero(centerB - centerA);
        const Vector4<T> predictedB = quaternionProduct<T>(qa, invertQuaternion<T>(qr));
        const Vector3<T> back = geocamera::rotateByQuaternion<T>(predictedB, Vector3<T>(-t));
        residuals[2] = clampedAngle<T>(e.cast<T>().dot(back));
        return true;
    }

    Eigen::Vector3d centerA;
    Eigen::Vector3d centerB;
    Eigen::Vector3d translationDirection;
    Eigen::Vector4d relativeRotation; // x, y, z, w
};

} // namespace corv::bundle
