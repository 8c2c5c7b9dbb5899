#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <variant>

#include "kwarel_calibration_types/SensorParameters.h"

namespace kwarel::camera {

struct GlobalShutterParameters {};

struct RollingShutterLinearParameters {
  Eigen::Vector3d halfDisplacement = Eigen::Vector3d::Zero();  // RS_x, RS_y, RS_z
};

// Alternative 0 global shutter, 1 linear rolling shutter. IMU and general rolling shutters
// have no public form.
using ShutterParameters = std::variant<GlobalShutterParameters, RollingShutterLinearParameters>;

// Public camera record handed to and received from the components outside the calibration.
struct CameraParameter {
  SensorDescription sensor;
  ShutterParameters shutter;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();     // camera centre at the reference time
  Eigen::Vector3d orientation = Eigen::Vector3d::Zero();  // photogrammetric omega, phi, kappa (radians)
  uint64_t imageId = 0;
};
// The densification's name for the record.
using CameraParameters = CameraParameter;

}  // namespace kwarel::camera
