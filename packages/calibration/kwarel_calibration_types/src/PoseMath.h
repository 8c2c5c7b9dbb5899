#pragma once

// Shared pose arithmetic of the externals models (private to this library).

#include <Eigen/Core>

#include "kwarel_calibration_types/CameraExternals.h"

namespace kwarel::detail {

inline Eigen::Vector3d cross(const Eigen::Vector3d& a, const Eigen::Vector3d& b) {
  return {a.y() * b.z() - a.z() * b.y(), a.z() * b.x() - a.x() * b.z(), a.x() * b.y() - a.y() * b.x()};
}

// Copies the n own parameters into out and replaces the selected ones from the packed override.
void selectPose(const double* own, int n, const double* override, OptimExtType which, double* out);

// Rig pose (n values) derived from the own pose and a relative pose (null: zeros).
void deriveRigPose(const double* own, int n, const double* rigPose, double* out);

// Camera point of the pose p (n values: angles, centre, optionally the half displacement D)
// for a camera sitting at relative angles/offset (rigPose, null for none) and followed by the
// world-to-camera increment dA. Writes the requested Jacobians (see the externals classes).
void transformPoint(const double* p, int n, OptimExtType which, const double* rigPose, int rigKind,
                    const Eigen::Matrix3d& dA, const Eigen::Vector3d& X, double t, Jacobian3xN* dParams,
                    Jacobian3xN* dRig, Eigen::Matrix3d* dPoint, Eigen::Vector3d& camPoint);

}  // namespace kwarel::detail
