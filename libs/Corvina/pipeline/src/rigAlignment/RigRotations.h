#pragma once

#include <Eigen/Geometry>
#include <Eigen/SVD>

namespace corv::pipeline {

// The unit quaternion of the rotation nearest a stored relative: rigs keep their relatives divided
// by the last element, so they are rotations only up to a scale.
inline Eigen::Quaterniond nearestRotation(const Eigen::Matrix3d& matrix)
{
    const Eigen::JacobiSVD<Eigen::Matrix3d> svd(matrix, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Eigen::Matrix3d u = svd.matrixU();
    if ((u * svd.matrixV().transpose()).determinant() < 0) u.col(2) *= -1.0;
    return Eigen::Quaterniond(Eigen::Matrix3d(u * svd.matrixV().transpose())).normalized();
}

} // namespace corv::pipeline
