#pragma once

#include <Eigen/Core>

#include <optional>

#include "kwarel_calibration_types/CameraParameter.h"

namespace kwarel {

// The pixel of a world point in the camera a public record describes, when the point lies in
// the camera's viewing cone and the pixel inside the image.
std::optional<Eigen::Vector2d> projectFromCameraParameters(const camera::CameraParameter& parameters,
                                                           const Eigen::Vector3d& point);

}  // namespace kwarel
