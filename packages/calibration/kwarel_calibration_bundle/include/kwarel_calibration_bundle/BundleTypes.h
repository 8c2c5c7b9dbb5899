#pragma once

// The adjuster's view of a calibration block: cameras with their parameter blocks, tracks with
// their observations and points, the solver settings and the result of a run.

#include <Eigen/Core>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/GaussNoise.h"

namespace kwarel::calibration::bundle {

// A measured depth of an observation along the camera's optical axis.
struct DepthMeasurement {
  double depth = 0;
  double standardDeviation = 0.1;
  double weight = 1.0;
};

// One observation of a track in an image.
struct BundleObservation {
  double x = 0;
  double y = 0;
  double sigmaX = 1;
  double sigmaY = 1;
  double weight = 1;  // the projection weight, rewritten by the expectation step
  std::optional<DepthMeasurement> depth;
};

struct BundleTrack {
  std::map<std::uint64_t, BundleObservation> observations;  // by camera id
  Eigen::Vector3d point = Eigen::Vector3d::Zero();
  // While an adjustment runs, the point's parameter block in the adjuster's own storage (laid
  // out in track order, so that the solver's order does not follow heap addresses); null when
  // `point` itself is the block.
  double* block = nullptr;

  double* parameters() { return block != nullptr ? block : point.data(); }
  const double* parameters() const { return block != nullptr ? block : point.data(); }
  Eigen::Vector3d pointValue() const { return Eigen::Map<const Eigen::Vector3d>(parameters()); }
};

// A camera with its parameter blocks (null when the block does not exist).
struct BundleCameraEntry {
  explicit BundleCameraEntry(const CalibCamera& c) : camera(c) {}
  BundleCameraEntry(const BundleCameraEntry& other) : camera(other.camera) {}
  CalibCamera camera;
  double* externalsBlock = nullptr;
  double* internalsBlock = nullptr;
  double* rigBlock = nullptr;
};

using CameraMap = std::map<std::uint64_t, CalibCamera>;
using CameraEntryMap = std::map<std::uint64_t, BundleCameraEntry>;
using TrackMap = std::map<std::uint64_t, BundleTrack>;
using ObservationPair = std::pair<std::uint64_t, std::uint64_t>;  // (track id, camera id)
using InternalsTypes = std::map<std::uint64_t, OptimIntType>;
using SensorGrouping = std::map<std::uint64_t, std::vector<std::uint64_t>>;

// A bias parameter block: its values and the number of values in use.
struct BiasBlock {
  std::vector<double> values;
  int size() const { return static_cast<int>(values.size()); }
  double* data() { return values.empty() ? nullptr : values.data(); }
};

struct BundleSolverSettings {
  double initialDamping = 100;
  double dampingThreshold = 1e-6;
  double emConvergenceTolerance = 0.001;
  double emNoiseTolerance = 1e-5;
  double minNoiseDeterminant = 1e-20;
  double gpsWeight = 0;
  double imuWeight = 0;
  double controlWeight = 0;
  double rigPriorFactor = 1.0;
  double rmsThreshold = 1e-5;
  double relativeDecreaseThreshold = 1e-4;
  bool plainSolveFirst = false;
  std::int32_t emIterations = 10;
  std::int32_t maxIterations = 50;
};

struct AdjustmentControl {
  std::vector<std::uint64_t> cameraIds;  // the cameras to adjust
  bool adjustStructure = true;           // the 3-D points are parameters
};

struct AdjustmentParameters {
  InternalsTypes internalsTypes;
  OptimExtType externalsType = OptimExtType::PositionAndOrientation;
  bool useDepth = false;
  bool noReweighting = false;
  bool useBearingVectors = false;
};

struct BundleResult {
  bool success = false;
  CameraMap cameras;
  TrackMap tracks;
  std::map<int, GaussNoise<double, 2>> projectionNoise;  // by residual group
};

}  // namespace kwarel::calibration::bundle
