#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <utility>

namespace corv::stitching {

struct GroundSample;

// Plane of the ortho grid: grid pixel (column, row) lies at origin + column · first + row · second.
struct OrthoPlane {
    Eigen::Vector3d firstAxis = Eigen::Vector3d::UnitX();
    Eigen::Vector3d secondAxis = Eigen::Vector3d::UnitY();
    Eigen::Vector3d origin = Eigen::Vector3d::Zero();

    // From a 3 x 3 pixel-to-ground matrix: the axes are its columns, the plane lies at height 0.
    static OrthoPlane fromGeoTransform(const Eigen::Matrix3d& matrix)
    {
        return {Eigen::Vector3d(matrix(0, 0), matrix(1, 0), 0.0), Eigen::Vector3d(matrix(0, 1), matrix(1, 1), 0.0),
                Eigen::Vector3d(matrix(0, 2), matrix(1, 2), 0.0)};
    }

    // The point of a sample's grid pixel at its sub-pixel offset.
    Eigen::Vector3d pixelToWorld(const GroundSample& sample) const;

    // The cell of size s holding the world point of plane point (u, v), no sub-pixel offset, on the
    // world axes (x, y) for k = 0 or (y, z) for k = 1; each index truncated toward zero.
    std::pair<std::int64_t, std::int64_t> gridCell(double u, double v, int k, double s) const
    {
        const Eigen::Vector3d x = u * firstAxis + v * secondAxis + origin;
        return {static_cast<std::int64_t>(x[k] / s), static_cast<std::int64_t>(x[k + 1] / s)};
    }
};

// One grid pixel of an ortho plane at a sub-pixel offset (0.5, 0.5: the pixel centre) and the world
// point of it.
struct GroundSample {
    GroundSample(const OrthoPlane& orthoPlane, std::int64_t pixelRow, std::int64_t pixelCol, double offsetRow = 0.5,
                 double offsetCol = 0.5)
        : plane(orthoPlane), row(pixelRow), col(pixelCol), offset(offsetCol, offsetRow), point(plane.pixelToWorld(*this))
    {
    }

    const OrthoPlane& plane;
    std::int64_t row;
    std::int64_t col;
    Eigen::Vector2d offset; // along the columns, then along the rows
    Eigen::Vector3d point;
};

inline Eigen::Vector3d OrthoPlane::pixelToWorld(const GroundSample& sample) const
{
    return origin + (static_cast<double>(sample.col) + sample.offset.x()) * firstAxis +
           (static_cast<double>(sample.row) + sample.offset.y()) * secondAxis;
}

} // namespace corv::stitching
