#pragma once

#include <Eigen/Core>

namespace corv::bundle {

// The camera parameters a mesh bundle adjusts. The solver writes straight into the centre (its third
// value alone is the height block) and the rotation, so a record stays in place while a problem
// refers to it.
struct MeshBundleCamera {
    Eigen::Vector3d centre = Eigen::Vector3d::Zero();
    // x, y, z, w; turns camera-frame directions into world directions.
    Eigen::Vector4d rotation{0.0, 0.0, 0.0, 1.0};
    // The location the location priors pull towards.
    Eigen::Vector3d priorPosition = Eigen::Vector3d::Zero();
    Eigen::Vector2f principalPoint = Eigen::Vector2f::Zero();
    float focalLength = 0.0f;  // pixels
};

} // namespace corv::bundle
