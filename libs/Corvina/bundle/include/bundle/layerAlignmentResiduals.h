#pragma once

// Residuals of the band layer alignment, in normalised image coordinates scaled back to pixels.
// Only the layer alignment (independentRigOptimization.cpp) and the correspondence builders that
// fill its residual lists (layerCorrespondences.cpp, whose functions return them) use them; they
// are named here, not file-local, because those are two files and the builders' lists cross
// between them.

#include "bundle/faceResidualGeometry.h"

#include <Eigen/Core>

namespace corv::bundle {

// A camera's reprojection error of a known world point: weight (projection - observation).
// Blocks: position (3), rotation (4).
struct PointResidual {
    Eigen::Vector3d point;
    Eigen::Vector2d observation;
    double weight;

    template <typename T>
    bool operator()(const T* position, const T* rotation, T* residuals) const
    {
        const Vector2<T> p = projectIntoCamera<T>(point.cast<T>(), Vector3<T>(position), Vector4<T>(rotation));
        residuals[0] = weight * (p.x() - observation.x());
        residuals[1] = weight * (p.y() - observation.y());
        return true;
    }
};

// Two cameras' observations of one point on a plane, each ray's plane hit seen from the other camera:
// scale1 (observation1 - transfer) then scale2 (observation2 - transfer). False when a ray misses the
// plane. Blocks: position 1 (3), rotation 1 (4), position 2 (3), rotation 2 (4).
struct ReprojectionResidual {
    Eigen::Vector3d planeNormal;
    double planeOffset;
    Eigen::Vector2d observation1;
    Eigen::Vector2d observation2;
    double scale1;
    double scale2;

    template <typename T>
    bool operator()(const T* position1, const T* rotation1, const T* position2, const T* rotation2, T* residuals) const
    {
        return planeTransferResidual<T>(Vector4<T>(rotation1), Vector3<T>(position1), scale1, Vector4<T>(rotation2),
                                        Vector3<T>(position2), scale2, planeNormal.cast<T>(), T(planeOffset),
                                        Eigen::Vector3d(observation1.x(), observation1.y(), 1.0),
                                        Eigen::Vector3d(observation2.x(), observation2.y(), 1.0), residuals);
    }
};

// Unit world direction of a pixel's ray: (pixel - principal point, focal) scaled to unit length and
// turned by the rotation.
inline Eigen::Vector3d pixelRayDirection(const Eigen::Vector2d& pixel, double focal, const Eigen::Vector2d& principal,
                                         const Eigen::Vector4d& rotation)
{
    return worldRayDirection<double>(Eigen::Vector3d(pixel.x() - principal.x(), pixel.y() - principal.y(), focal),
                                     rotation);
}

} // namespace corv::bundle
