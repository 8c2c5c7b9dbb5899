#pragma once

#include <Eigen/Core>

namespace kwarel::densify {

// World-to-camera rotation of a pose model (its stored matrix turns camera into world axes).
inline Eigen::Matrix3d worldToCameraRotation(const Eigen::Matrix3d& cameraToWorld) { return cameraToWorld.transpose(); }

}  // namespace kwarel::densify
