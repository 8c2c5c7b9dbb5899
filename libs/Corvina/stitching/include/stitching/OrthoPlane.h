#pragma once

#include <Eigen/Core>

#include <cstdint>

namespace corv::stitching {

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

    // The point of grid pixel (column, row) at a sub-pixel offset (0.5: the pixel centre).
    Eigen::Vector3d pixelToWorld(std::int64_t column, std::int64_t row, double offsetColumn = 0.5,
                                 double offsetRow = 0.5) const
    {
        return origin + (static_cast<double>(column) + offsetColumn) * firstAxis +
               (static_cast<double>(row) + offsetRow) * secondAxis;
    }
};

} // namespace corv::stitching
