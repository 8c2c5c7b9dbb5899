#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kwarel {

class AbstractCamera;

namespace camera {

struct PerspectiveParameters {
  uint64_t numberOfDistortionParameters = 0;  // 0, 3 or 5
  double focal = 0.0;                         // pixels
  double cx = 0.0;
  double cy = 0.0;
  double k1 = 0.0;
  double k2 = 0.0;
  double k3 = 0.0;
  double t1 = 0.0;
  double t2 = 0.0;
};

struct FisheyeParameters {
  bool isP0Fixed = false;
  // Ascending powers with the fixed linear term: P0 (or 0), 1, P2, P3 [, P4]; 4 or 5 values.
  std::vector<double> polynomial;
  bool isSymmetric = false;
  double c = 0.0;
  double d = 0.0;
  double e = 0.0;
  double f = 0.0;
  double cx = 0.0;
  double cy = 0.0;
};

struct SphericalParameters {};

}  // namespace camera

// Alternative 0 perspective, 1 fisheye, 2 spherical.
using SensorParameters = std::variant<camera::PerspectiveParameters, camera::FisheyeParameters, camera::SphericalParameters>;

// A value with its accuracy (three standard deviations).
using ValueWithAccuracy = std::pair<Eigen::Vector3d, Eigen::Vector3d>;

// Sensor part of the public camera record.
struct SensorDescription {
  std::string name;
  uint64_t id = ~uint64_t{0};
  int32_t width = -1;
  int32_t height = -1;
  double pixelSize = 0.0;  // micrometres
  SensorParameters sensorParameters;
  std::optional<ValueWithAccuracy> rigRelativePosition;
  std::optional<ValueWithAccuracy> rigRelativeOrientation;
};

std::shared_ptr<AbstractCamera> cameraFromSensorDescription(const SensorDescription& description);
// The input conversion's name for it.
inline std::shared_ptr<AbstractCamera> createCameraModel(const SensorDescription& description) {
  return cameraFromSensorDescription(description);
}
SensorParameters sensorParameters(const AbstractCamera& camera);
SensorDescription toSensorDescription(const AbstractCamera& camera);

}  // namespace kwarel
