#pragma once

// The settings and callbacks of one initial processing run: every value the phases read, fixed
// once from the caller's settings, and the cancel callback with the loggers of the seven phases.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

struct InitialProcessingSettings {
  uint8_t featuresTransformType = 0;  // 0 Default, 1 Spherical
  bool extraFeatureFlag1 = false;
  uint8_t keypointSelectorType = 0;  // 0 Automatic, 1 CustomNumberOfKeypoints, 2 DoGLevels
  bool extraFeatureFlag2 = false;
  uint64_t numberKeypointsToSelect = 10000;
  double featuresImageScale = 1.0;
  bool alternativeDescriptorsNorm = false;
  bool matchAll = false;
  bool matchWithGPSTriangulation = true;
  bool matchWithOrientation = false;
  float factorForConversionToMeters = 1.0f;
  bool useIdealGroundPlaneOverlap = false;
  // makeInitialProcessingSettings always writes these three; they start at the public defaults so
  // that a default record (the pair step's pre-matching uses one) never holds indeterminate values.
  double idealGroundPlaneMaxDistance = 15.0;
  double idealGroundPlaneHeight = 1.5;
  double idealGroundPlaneOverlapThreshold = 0.4;
  bool useOnlySequentialPairsForITPs = false;
  bool preProcessImagePairs = false;
  uint64_t sliceTreeCentralBucketMinSize = 0;
  uint64_t sliceTreeCentralBucketMatches = 2;
  uint64_t sliceTreeSideBucketMatches = 1;
  int32_t maxPairsCountForMTPMatching = 50;
  int32_t maxNeighbourImagesCountForInterSensorMatching = 0;
  int32_t maxImagesCountForSimilarityMatching = 2;
  int32_t maxSequentialImagesCountForTimeMatching = 2;
  float minOverlapForRematch = 0.3f;
  double maxDistanceForMatching = -1.5;
  int32_t matchingAlgo = 0;  // 0 Standard, 1 GeometricallyVerified
  uint64_t minimalRequiredMatchesCount = 20;
  bool useRigMatching = false;
  bool doMatchesCrossCheck = false;
  double inliersThreshold = 10.0;  // pixels
  double minimalDistanceBetweenImages = 0.0;
  uint64_t maxCPUs = 1;
  uint64_t maxRamMB = 0;  // 0: no limit
  bool useGpu = true;
  OptimizerType optimizerType = OptimizerType::Ceres;
  std::map<uint64_t, OptimIntType> internalsOptimType;
  int32_t internalsOptimStrategy = 0;  // 1, 2: internals locked once the scene is built up
  OptimExtType externalsOptimType = OptimExtType::All;
  LeverArmType leverarmOptimType = LeverArmType::None;
  // Processing type of each rig camera (by sensor id).
  std::map<uint64_t, RigSecondaryProcType> rigOptimization;
  int32_t calibType = 0;  // 3: trusted location and orientation
  int32_t pipelineStrategy = 0;  // 0 default, 1 robust
  bool isObliqueScene = false;
  int32_t rematchType = 0;  // 0 none, 1 default, 2 robust
  bool doUncertainties = false;
  uint64_t relativeUncertaintyLimit = 1000;
  bool rigPrimaryCameraAdjustableForMatches = true;
  bool scalableStrategyFlag = false;
  int32_t trustedLocationModeKind = 0;
  int32_t trustedLocationModeValue = 0;
  bool geolocationBiasIsTranslation = true;
  bool extendItps = false;
  double cauchyLossScaleForGPS = 2.5;
  bool useDepthInAccurateCameraExternalMeasurementsBundle = false;
  bool writeWorkFiles = true;
  // The results folder and the work files in it.
  std::string resultsDir;
  std::string imageRelationPath;
  std::string featuresPath;
  std::string originalMatchesPath;
  std::string matchesPath;
  std::string initTracksPath;
  std::string calibratedTracksPath;
  std::string initCameraImageVectorPath;
  std::string calibratedCameraImageVectorPath;
  std::string gcpsPath;
  std::string scaleConstraintsPath;
  std::string orientationConstraintsPath;
  std::string clustersResultsBasePath;
  std::optional<std::string> previousFeaturesPath;
  std::optional<std::string> previousMatchesPath;
  std::optional<std::string> previousOriginalMatchesPath;
};

struct InitialProcessingCallbacks {
  std::function<bool()> cancel = [] { return false; };
  std::function<void()> onExtractionSkipped = [] {};
  // One logger per phase, indexed by CalibrateStep; the tie-point one is empty without a
  // tie-point callback.
  std::array<std::unique_ptr<LoggerCallbacks>, kCalibrateStepCount> loggers;
};

// The end of a step whose worker run failed: Aborted and AbortProcessing when the run was
// cancelled, else Failed and FailedToCalibrateCameras naming the phase.
[[noreturn]] void failStep(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks,
                           const std::string& phase);

}  // namespace kwarel::calibration
