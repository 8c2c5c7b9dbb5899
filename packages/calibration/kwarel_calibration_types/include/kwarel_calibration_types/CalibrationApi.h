#pragma once

// The records of a calibration run as a caller outside the package sees them: the captures and
// settings handed in, the feedback and cancel callbacks, and the calibrated images and tie-point
// tracks handed back (or an error, or a cancellation).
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

struct ImageRecord {
  SensorDescription sensor;
  std::string path;
  std::array<double, 3> information{0.0, 0.0, 0.0};
  std::vector<std::pair<std::optional<std::string>, double>> bandWeights;  // normalised
  uint64_t imageId = 0;
};

struct Geolocation {
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  Eigen::Vector3d accuracy = Eigen::Vector3d::Zero();
};

struct Capture {
  std::vector<ImageRecord> images;
  uint64_t referenceImageIndex = 0;
  std::optional<Geolocation> geolocation;
  std::optional<Eigen::Vector3d> orientation;
  uint64_t reserved[2] = {0, 0};
  uint64_t captureValue = 0;
};

// An entry of the per-sensor (or per-rig) optimisation map.
struct SensorOptimization {
  int32_t internals = 2;     // 0 none, 1 leading, 2 all, 3 all with prior
  int32_t rigRelatives = 2;  // 0 none ... 3 rotation using all captures, none in the final bundle
  bool ignoreRig = false;
  bool enabled = true;
};

struct RelativeDistance {
  double value = 0.0;
};
using MaxDistance = std::variant<double, RelativeDistance>;  // absolute or relative form

struct CalibrationSettings {
  std::optional<uint64_t> numberKeypointsToSelect;
  double featuresImageScale = 1.0;
  int32_t matchingAlgorithm = 1;
  bool matchAll = false;
  bool matchWithGPSTriangulation = false;
  uint64_t maxPairsCountForMTPMatching = 0;
  uint64_t maxNeighbourImagesCountForInterSensorMatching = 0;
  uint64_t maxImagesCountForSimilarityMatching = 0;
  uint64_t maxSequentialImagesCountForTimeMatching = 0;
  float minOverlapForRematch = 0.0f;
  MaxDistance maxDistanceForMatching = 0.0;
  bool useRigMatching = false;
  uint64_t minimalRequiredMatchesCount = 0;
  double minimalDistanceBetweenImages = 0.0;
  int32_t calibType = 0;                 // 0 standard, 1 scalable, 2 low-texture planar, 3 trusted
  int32_t internalsOptimization = 2;     // the default of the sensors without an entry
  int32_t internalsOptimStrategy = 0;
  int32_t externalsOptimType = 2;        // 0 none, 1 motion, 2 all
  int32_t rigRelativesOptimization = 2;  // the default of the rigs without an entry
  int32_t leverarmOptimType = 0;
  bool isObliqueScene = false;
  int32_t rematchType = 1;               // 0 none, 1 default, 2 robust
  std::map<uint64_t, SensorOptimization> sensorOptimization;
};

struct Resources {
  uint64_t maxCPUs = 1;
  uint64_t maxRamMB = 0;
  bool useGpu = false;
  std::string resultsFolder;  // the run works under its sub-folder "calibration"
  std::optional<std::string> paths[3];
};

struct ControlPointConstraints {};
struct IntermediateResults {
  std::optional<std::string> paths[3];
};
struct ApiDepthInputs {};

using CalibrateStep = int32_t;

// Automatic tie points a caller finds between the images: each with its marks in the images
// (by image id), the mark's pixel and the 2-D points that came with it; and per image id the
// line-segment graph the marks were found on.
struct TiePointObservation {
  uint64_t imageId = 0;
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::pair<float, float>> points;
};
struct AutomaticTiePoint {
  uint64_t id = 0;
  std::vector<TiePointObservation> observations;
};
struct SegmentGraph {
  struct Junction {
    float x = 0.0f;
    float y = 0.0f;
    float score = 0.0f;
  };
  struct Segment {
    uint64_t junctionA = 0;
    uint64_t junctionB = 0;
    float score = 0.0f;
  };
  std::vector<Junction> junctions;
  std::vector<Segment> segments;
};
struct ITPsAndSegmentGraphs {
  std::vector<AutomaticTiePoint> tiePoints;
  std::map<uint64_t, SegmentGraph> segmentGraphs;
};
struct Error {
  std::string message;
};
struct Cancelled {};

// Levels: 15 and 20 information, 30 warning, 40 error, 50 critical.
struct Feedback {
  std::function<void(int32_t level, const std::string& text)> log;
  std::function<void(int32_t percent)> progress;
};
using StepFeedback = std::function<Feedback(CalibrateStep step, double weight)>;
using TiePointAnswer = std::variant<ITPsAndSegmentGraphs, Error, Cancelled>;
using TiePointCallback =
    std::function<TiePointAnswer(const std::vector<std::pair<uint64_t, uint64_t>>& imagePairs, const Feedback& feedback)>;
using CancelCallback = std::function<bool()>;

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

using CalibrateFunction = std::function<CalibrationResult(
    std::vector<Capture>, const ControlPointConstraints&, const CalibrationSettings&, const Resources&,
    const IntermediateResults&, const std::optional<ApiDepthInputs>&, const StepFeedback&, const CancelCallback&)>;

}  // namespace kwarel::calibration::api
