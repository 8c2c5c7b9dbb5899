#pragma once

#include "bundle/CameraInternals.h"

#include <Eigen/Core>

#include <vector>

namespace corv::cameralens {

// Unit bearing of an undistorted normalised point: fisheye (incidence angle over 90 degrees along
// the point's direction), perspective (u, v, 1) scaled to unit length, spherical (azimuth u, elevation v).
Eigen::Vector3d bearingFromNormalized(const Eigen::Vector2d& point, geocamera::CameraKind kind);

// P = K [R^T | -R^T o] of a pinhole camera, R the rotation (x, y, z, w; camera frame to world) and o its
// position; K = [[f, 0, cx], [0, f, cy], [0, 0, 1]].
Eigen::Matrix<double, 3, 4> projectionMatrix(const Eigen::Vector4d& rotation, const Eigen::Vector3d& position,
                                             const Eigen::Vector2d& principalPoint, double focalLength);

// Linear (DLT) triangulation of one point seen at pixel1 by P1 and at pixel2 by P2. A point at
// infinity (fourth homogeneous coordinate 0) comes back non-finite.
Eigen::Vector3d triangulateLinear(const Eigen::Matrix<double, 3, 4>& p1, const Eigen::Matrix<double, 3, 4>& p2,
                                  const Eigen::Vector2d& pixel1, const Eigen::Vector2d& pixel2);

// One point per observation of the first camera, paired by index with the second camera's list,
// which must be at least as long (std::invalid_argument otherwise).
std::vector<Eigen::Vector3d> triangulatePoints(const Eigen::Vector4d& rotation1, const Eigen::Vector3d& position1,
                                               const Eigen::Vector2d& principalPoint1, double focalLength1,
                                               const std::vector<Eigen::Vector2d>& pixels1,
                                               const Eigen::Vector4d& rotation2, const Eigen::Vector3d& position2,
                                               const Eigen::Vector2d& principalPoint2, double focalLength2,
                                               const std::vector<Eigen::Vector2d>& pixels2);

} // namespace corv::cameralens

// The mesh code's name for the two-view triangulation.
namespace corv::surface {
using cameralens::triangulatePoints;
} // namespace corv::surface
