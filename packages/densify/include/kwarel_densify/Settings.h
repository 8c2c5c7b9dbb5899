#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace kwarel {

// Where a pixel's value sits in its square: TopLeft pixels cover [i, i + 1) with the value at
// i + 0.5, Center pixels carry their value at the integer point i.
enum class InterpAnchor : int32_t { TopLeft = 0, Center = 1 };

namespace patchscores {
// Dispersion of a texture: population standard deviation or median absolute deviation.
enum class DispersionMethod : int32_t { Std = 0, Mad = 1 };
}  // namespace patchscores

namespace densify {

using patchscores::DispersionMethod;

enum class QualityMethod : int32_t { entropyLevel = 0, score = 1, uncertainty = 2 };
// The expansion run's name for it.
using QualityMetric = QualityMethod;
enum class CameraSelectionMethod : uint32_t { First = 0, Best = 1 };
// The settings' name for it.
using CamSelectionMethod = CameraSelectionMethod;
enum class DiffMethod : int32_t { ForwardDifference = 0, CentralDifference = 1, Exact = 2 };

struct ExpansionParameters {
  int32_t cellSize = 2;
  std::vector<std::pair<int32_t, int32_t>> neighborOffsets{{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int32_t minFilledCells = 3;
  double selectionPercentile = 0.75;
  uint64_t maxProcessingPatchCount = 65536;
  uint64_t minProcessingPatchCount = 1024;
  int32_t maxSelectionOverlap = 0;
  std::optional<double> minExpansionRate;
  int32_t switchToCPUThreshold = 1000;
  bool filterPatches = true;
  QualityMethod qualityMetrics = QualityMethod::entropyLevel;
  uint64_t maxExpansionIterations = std::numeric_limits<uint64_t>::max();
};

struct InitParameters {
  // Cosines of 80 and 1 degrees, taken of the single-precision angles.
  float cosMaxAngle = static_cast<float>(std::cos(static_cast<double>(1.3962635f)));
  float cosMinAngle = static_cast<float>(std::cos(static_cast<double>(0.017453292f)));
  float entropyThreshold = 0.02f;
  float entropyThresholdUpperBound = 0.02f;
  float znccThreshold = 0.7f;
  int32_t minProjectionsCount = 3;
  int32_t maxProjectionsCount = 9;
  bool regularize = false;
  CamSelectionMethod camSelectionMethod = CamSelectionMethod::First;
  int32_t cameraSelectionBatchSize = 9;
  std::optional<int32_t> maxCandidateRefCam = 5;
};

struct OptimizerParameters {
  double epsilon = 1e-5;
  double paramDepthTolerance = 1e-4;
  double paramAngleTolerance = 0.03491;
  double gradTolerance = 0.001;
  uint64_t maxIterations = 10;
  double initialTrustRegion = 0.1;
  double functionTolerance = 1e-4;
  // The square root of 1e-7 in single precision.
  float finiteDiffEpsilon = static_cast<float>(std::sqrt(static_cast<double>(1e-7f)));
  DiffMethod diffMethod = DiffMethod::Exact;
};

// The patch-score settings, copied by value into every score driver.
struct ScoreParameters {
  int32_t gridSize = 7;
  int32_t marginPixels = 0;
  uint8_t imageLevel = 1;
  DispersionMethod dMethod = DispersionMethod::Mad;
  InterpAnchor anchor = InterpAnchor::Center;
};

struct ImageParameters {
  bool multiscale = true;
  int32_t minImageSize = 512;
  std::optional<int32_t> softRankFilterWindow = 7;
  std::vector<int32_t> downscalingKernel{1, 4, 6, 4, 1};
};

struct ClusterParameters {
  uint64_t maxClusterSize = 0;
  int32_t minSharedPointCount = 10;
};

struct FilterParameters {
  bool visibilityFiltering = true;
  std::optional<float> maxDepth;
};

struct Parameters {
  ExpansionParameters exp;
  InitParameters init;
  OptimizerParameters opt;
  ScoreParameters score;
  ImageParameters image;
  ClusterParameters cluster;
  FilterParameters filter;
  uint8_t colorDeviationThreshold = 200;
  bool colorConsistencyFiltering = true;
  double seedInRoiRatioThreshold = 0.1;
};

// The user-level settings of a densification. No defaults of its own: the caller sets every member.
struct Settings {
  int32_t imageScale;
  int32_t pointDensity;
  int32_t minNoMatch;
  int32_t windowSize;
  bool patchesFiltering;
  bool multiScale;
  bool limitDepth;
  bool regularizedMultiscale;
  int32_t minImageSize;
  float depthLimitPercentile;
  float uniformityThreshold;
  bool partitionInputScene;
};

// What the caller grants a run.
struct Resources {
  bool useGPU = false;
  std::filesystem::path workspaceFolder;
  uint64_t hostMemory = 0;
  uint64_t gpuMemory = 0;
  uint64_t threadCount = 0;
};

using SettingsVariant = std::variant<Settings>;

void to_json(nlohmann::json& j, const ExpansionParameters& p);
void to_json(nlohmann::json& j, const InitParameters& p);
void to_json(nlohmann::json& j, const OptimizerParameters& p);
void to_json(nlohmann::json& j, const ScoreParameters& p);
void to_json(nlohmann::json& j, const ImageParameters& p);
void to_json(nlohmann::json& j, const ClusterParameters& p);
void to_json(nlohmann::json& j, const FilterParameters& p);
void to_json(nlohmann::json& j, const Parameters& p);
void to_json(nlohmann::json& j, const Settings& s);
void to_json(nlohmann::json& j, const Resources& r);

// JSON of a record: indented by the stream's width in fill characters when the width is set
// (the width is reset), compact otherwise.
std::ostream& operator<<(std::ostream& out, const Settings& s);
std::ostream& operator<<(std::ostream& out, const Resources& r);
std::ostream& operator<<(std::ostream& out, const Parameters& p);

}  // namespace densify
}  // namespace kwarel
