#pragma once

// What a calibration run hands back to a caller outside the package: the calibrated images and
// tie-point tracks (or an error, or a cancellation).
#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "kwarel_calibration_types/SensorParameters.h"

namespace kwarel::calibration::api {

struct ReconstructedScene {
  struct Observation {
    uint64_t imageIndex = 0;  // in the output's image list
    Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  };
  struct Track {
    Eigen::Vector3d position = Eigen::Vector3d::Zero();
    std::vector<Observation> observations;
  };
};

struct CalibratedImage {
  SensorDescription sensor;
  std::optional<Eigen::Vector3d> extra;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  double omega = 0.0, phi = 0.0, kappa = 0.0;  // radians
  uint64_t imageId = 0;
};

struct CalibrationOutput {
  std::vector<ReconstructedScene::Track> tracks;
  std::vector<CalibratedImage> images;
};
struct CalibrationError {
  std::string message;
};
struct CalibrationCanceled {};
using CalibrationResult = std::variant<CalibrationOutput, CalibrationError, CalibrationCanceled>;

}  // namespace kwarel::calibration::api
