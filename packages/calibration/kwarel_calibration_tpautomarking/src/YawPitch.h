#pragma once

// The starting angles of a patch: the yaw and pitch that reproduce a unit normal in the reference
// camera's frame (the inverse of the plane normal of patchPlane).
#include <Eigen/Core>

#include "kwarel_calibration_tpautomarking/PlanarPatchCost.h"

namespace kwarel::tpautomarking {

Eigen::Vector2d yawPitchOfNormal(const PatchRays& rays, const Eigen::Vector3d& normal);

}  // namespace kwarel::tpautomarking
