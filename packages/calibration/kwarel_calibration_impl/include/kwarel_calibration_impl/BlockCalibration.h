#pragma once

// A whole calibration of one photo block from its image files: keypoints on half-resolution
// images, descriptor matches of neighbouring images verified by an essential matrix, tracks over
// them, the incremental calibration with its final bundle, and the similarity that carries the
// block onto the images' geolocations. The images share the internals of one sensor.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kwarel_calibration_types/CameraParameter.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/SensorParameters.h"

namespace kwarel::calibration {

struct BlockImageInput {
  std::string path;
  SensorDescription sensor;
  // Metres in the frame the output is wanted in; at least three geolocated images place the block.
  std::optional<Eigen::Vector3d> geolocation;
  Eigen::Vector3d accuracy = Eigen::Vector3d::Constant(5.0);
};

struct BlockCalibrationSettings {
  uint64_t threads = 1;
  std::size_t maxFeatures = 8000;
  // Above this many images only each image's geolocation neighbours are matched.
  std::size_t exhaustiveLimit = 40;
  std::size_t neighbours = 12;
  bool optimizeInternals = true;
};

struct BlockObservation {
  uint64_t imageIndex = 0;  // into the inputs
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
};
struct BlockTrack {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  std::vector<BlockObservation> observations;
};

struct BlockCalibrationOutput {
  // Per input image; empty for an image the calibration could not place.
  std::vector<std::optional<camera::CameraParameter>> cameras;
  std::vector<BlockTrack> tracks;
};
struct BlockCalibrationError {
  std::string message;
};
struct BlockCalibrationCanceled {};
using BlockCalibrationResult = std::variant<BlockCalibrationOutput, BlockCalibrationError, BlockCalibrationCanceled>;

// progress receives 0 to 100; cancel answering true stops at the next check.
BlockCalibrationResult calibrateBlock(const std::vector<BlockImageInput>& images,
                                      const BlockCalibrationSettings& settings, const LoggerCallbacks& logger,
                                      const std::function<void(double)>& progress, const std::function<bool()>& cancel);

}  // namespace kwarel::calibration
