#pragma once

// The records a caller fills to describe a calibration job: the captures with their images,
// priors and sensors, the control-point constraints, the settings, the resources, earlier results
// to reuse and the optional depth providers; and the records of the callbacks: the feedback of
// one phase, the phases themselves and the answer of the tie-point callback. Plain values: the
// calibration keeps no reference to them after the call.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "ioimage/PixelType.h"
#include "kwarel_calibration_types/SensorParameters.h"

namespace kwarel::calibration {

// Measured geolocation of a shot: x, y, z and their standard deviations.
struct PositionPrior {
  Eigen::Vector3d coordinates = Eigen::Vector3d::Zero();
  Eigen::Vector3d uncertainties = Eigen::Vector3d::Zero();
};

// Measured orientation of a shot: omega, phi, kappa and their standard deviations, in radians.
struct OrientationPrior {
  Eigen::Vector3d angles = Eigen::Vector3d::Zero();
  Eigen::Vector3d uncertainties = Eigen::Vector3d::Zero();
};

using PixelRange = ioimage::PixelRange;

struct ImageBand {
  std::optional<std::string> name;
  double weight = 1.0;
};

// One image of a shot. The sensor of a rig secondary carries its relative translation and
// rotation with respect to the reference camera (rigRelativePosition, rigRelativeOrientation).
struct CaptureImage {
  SensorDescription sensor;
  int shutterType = 0;  // 0 global shutter, 1 rolling shutter
  // Rolling-shutter cameras are calibrated with their readout motion: without it their rows are
  // placed as if exposed at once and the map of a moving drone is smeared. This is the camera
  // centre's displacement over half the readout, in the prior's frame, when the caller knows it.
  std::optional<Eigen::Vector3d> rollingShutterMotion;
  std::string path;     // UTF-8
  int multiPage = 0;    // non-zero: several pages (refused)
  ioimage::PixelType pixelType = ioimage::PixelType::UInt8;
  std::optional<PixelRange> pixelRange;
  std::vector<ImageBand> bands;
  uint64_t id = 0;  // the key control-point marks use
};

// One shot of the dataset: one image, or the images of one rig exposure.
struct Capture {
  std::vector<CaptureImage> images;
  uint64_t referenceImageIndex = 0;  // in images: the rig's reference camera
  std::optional<PositionPrior> position;
  std::optional<OrientationPrior> orientation;
  std::optional<double> height;  // used in image distances by pair generation (0 when absent)
  double time = 0.0;             // second key of the capture order
};

struct Mark {
  double x = 0.0;
  double y = 0.0;
  double scale = 1.0;
};

struct TiePoint {
  std::map<uint64_t, Mark> marks;  // by image id
};

struct GroundControlPoint {
  std::map<uint64_t, Mark> marks;
  Eigen::Vector3d position = Eigen::Vector3d::Zero();
  Eigen::Vector3d uncertainties = Eigen::Vector3d::Zero();
};

struct ScaleConstraint {
  std::string pointA;
  std::string pointB;
  double distance = 0.0;
  double uncertainty = 0.0;
};

struct OrientationConstraint {
  std::string pointA;
  std::string pointB;
  int axis = 0;              // 0, 1 or 2
  double uncertainty = 0.0;  // radians
};

struct ControlPointConstraints {
  std::map<std::string, std::variant<TiePoint, GroundControlPoint>> controlPoints;  // by label
  std::map<std::string, ScaleConstraint> scaleConstraints;                          // by name
  std::map<std::string, OrientationConstraint> orientationConstraints;              // by name
};

struct SensorSpecificSettings {
  int internalsOptimType = 2;
  int rigOptimizationType = 2;
  bool ignoreRig = false;
};

// Alternative 0 an absolute distance, alternative 1 a distance relative to the camera spacing.
using MatchingDistance = std::variant<double, double>;
// Nothing, or one of two integer modes.
using TrustedLocationMode = std::variant<std::monostate, int32_t, int32_t>;

struct CalibrationSettings {
  std::optional<uint64_t> numberKeypointsToSelect;
  bool keypointsByDoGLevels = false;
  double featuresImageScale = 1.0;
  bool alternativeDescriptorsNorm = false;
  bool doMatchesCrossCheck = false;
  int matchingAlgo = 0;  // 2: automatic
  bool matchAll = false;
  bool matchWithGPSTriangulation = true;
  bool matchWithOrientation = false;
  float factorForConversionToMeters = 1.0f;
  int64_t sliceTreeCentralBucketMinSize = 0;
  int64_t sliceTreeCentralBucketMatches = 2;
  int64_t sliceTreeSideBucketMatches = 1;
  int64_t maxPairsCountForMTPMatching = 50;
  int64_t maxNeighbourImagesCountForInterSensorMatching = 0;
  int64_t maxImagesCountForSimilarityMatching = 2;
  int64_t maxSequentialImagesCountForTimeMatching = 2;
  float minOverlapForRematch = 0.3f;
  MatchingDistance maxDistanceForMatching{std::in_place_index<1>, 1.5};
  bool useIdealGroundPlaneOverlap = false;
  double idealGroundPlaneMaxDistance = 15.0;
  double idealGroundPlaneHeight = 1.5;
  double idealGroundPlaneOverlapThreshold = 0.4;
  bool preProcessImagePairs = false;
  bool useOnlySequentialPairsForITPs = false;
  bool useRigMatching = false;
  uint64_t minimalRequiredMatchesCount = 20;
  double minimalDistanceBetweenImages = 0.0;
  int calibType = 0;
  int pipelineStrategy = 0;  // 2: automatic
  int internalsOptimType = 2;
  int internalsOptimStrategy = 0;
  int externalsOptimType = 2;
  int rigOptimizationType = 2;  // 0 to 3
  int leverarmOptimType = 0;
  bool isObliqueScene = false;
  int rematchType = 0;  // 3: automatic
  bool doUncertainties = false;
  bool geolocationBiasIsTranslation = true;
  bool extendItps = false;
  bool useDepthInAccurateCameraExternalMeasurementsBundle = false;
  int gpsLossScale = 0;
  bool scalableStrategyFlag = false;
  TrustedLocationMode trustedLocationMode;
  std::map<uint64_t, SensorSpecificSettings> sensorSpecificSettings;  // by sensor id
};

struct Resources {
  uint64_t maxCPUs = 1;
  uint64_t maxRamMB = 0;
  bool useGpu = false;
  std::string workspace;  // an existing empty folder; the run works in its "calibration"
  std::optional<std::string> featuresPath;
  std::optional<std::string> matchesPath;
  std::optional<std::string> originalMatchesPath;
};

// Results of an earlier run to reuse.
struct IntermediateResults {
  std::optional<std::string> previousFeaturesPath;
  std::optional<std::string> previousMatchesPath;
  std::optional<std::string> previousOriginalMatchesPath;
};

using ApiDepthMap = Eigen::Matrix<float, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;
using ApiConfidenceMap = Eigen::Matrix<uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

// Depth and confidence of an image by its path, when the caller has them.
struct ApiDepthInputs {
  std::function<std::optional<ApiDepthMap>(const std::string&)> depthMap;
  std::function<std::optional<ApiConfidenceMap>(const std::string&)> confidenceMap;
};

// What the caller hands out for one phase. Levels on log: 10 debug, 15 verbose, 20 info,
// 30 warning, 40 error; percent values run from 0 to 100 within the phase. May be called from
// several threads.
struct Feedback {
  std::function<void(int level, const std::string& message)> log = [](int, const std::string&) {};
  std::function<void(int percent)> progress = [](int) {};
};

// The phases of a run, in their order; the value indexes the run's loggers.
enum class CalibrateStep : int32_t {
  Initialization = 0,
  Keypoints = 1,
  Pairs = 2,
  TiePoints = 3,
  Matching = 4,
  Tracks = 5,
  Calibrate = 6
};
inline constexpr std::size_t kCalibrateStepCount = 7;

using ProgressCallback = std::function<Feedback(CalibrateStep step, double weight)>;

// The answer of the tie-point callback: tie points found between the images, and per image id
// the line-segment graph the marks were found on.
struct AutomaticTiePointObservation {
  uint64_t imageId = 0;  // the id of its CaptureImage
  float x = 0.0f;
  float y = 0.0f;
  std::vector<std::pair<float, float>> points;
};

struct AutomaticTiePoint {
  uint32_t id = 0;
  std::vector<AutomaticTiePointObservation> observations;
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
  std::unordered_map<uint64_t, SegmentGraph> segmentGraphs;
};

struct Error {
  std::string message;
};
struct Cancelled {};

using TiePointAnswer = std::variant<ITPsAndSegmentGraphs, Error, Cancelled>;
using TiePointCallback = std::function<TiePointAnswer(const std::vector<std::pair<uint64_t, uint64_t>>& imagePairs,
                                                      const Feedback& feedback)>;

}  // namespace kwarel::calibration
