#pragma once

// Reads a depth for every feature point from the depth map of its image (a calibration step with
// one item per feature image), keeping only confident, finite samples.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_processing/Worker.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

using DepthMap = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ConfidenceMap = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

struct DepthInputs {
  std::function<std::optional<DepthMap>(const std::string&)> depthMap;
  std::function<std::optional<ConfidenceMap>(const std::string&)> confidenceMap;
  double confidenceThreshold = 0.0;
};

struct FeatureExtractionImageInfo {
  std::string path;
  uint64_t sensorId = 0;
  int32_t pixelType = 0;  // 0 uint8, 1 uint12, 2 uint16, 3 float32
};

struct DepthConfidence {
  ConfidenceMap values;
  double threshold = 0.0;
};

class DepthExtractor : public Worker {
 public:
  DepthExtractor(FeatureSet* features, const std::vector<FeatureExtractionImageInfo>* images,
                 const std::map<uint64_t, std::pair<uint64_t, uint64_t>>* sensorSizes, const DepthInputs* inputs,
                 const LoggerCallbacks* logger, uint64_t threadBudget);
  ~DepthExtractor() override;

  // One optional depth per point; an empty map leaves every depth absent. Throws
  // std::runtime_error when the confidence map's size differs from the depth map's.
  static std::vector<std::optional<float>> extractDepths(const DepthMap& depth, std::pair<uint64_t, uint64_t> imageSize,
                                                         const std::vector<Keypoint>& points,
                                                         const std::optional<DepthConfidence>& confidence);
  // Nearest entry, clamped to the map (which must not be empty).
  static float sampleNearest(const DepthMap& depth, double u, double v);

 protected:
  bool prepare_steps(uint64_t& itemCount) override;
  bool do_step(uint64_t index) override;

 private:
  FeatureSet* features_;
  const std::vector<FeatureExtractionImageInfo>* images_;
  const std::map<uint64_t, std::pair<uint64_t, uint64_t>>* sensorSizes_;
  const DepthInputs* inputs_;
  bool hasDepth_;
  bool hasConfidence_;
  const LoggerCallbacks* logger_;
};

}  // namespace kwarel::calibration
