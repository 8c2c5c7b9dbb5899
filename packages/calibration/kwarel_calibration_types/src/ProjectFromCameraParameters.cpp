/*
 * Builds a temporary camera from the parameter set and projects one point with it; pixel is read
 * only after projectIfVisible has succeeded, otherwise the result is empty.
 */
#include "kwarel_calibration_types/ProjectFromCameraParameters.h"

#include "kwarel_calibration_types/CalibCamera.h"

namespace kwarel {

std::optional<Eigen::Vector2d> projectFromCameraParameters(const camera::CameraParameter& parameters,
                                                           const Eigen::Vector3d& point) {
  const CalibCamera camera(parameters);
  Eigen::Vector2d pixel;
  if (!projectIfVisible(camera, point, pixel)) return std::nullopt;
  return pixel;
}

}  // namespace kwarel
