#pragma once

// The settings and callbacks of one initial processing run, as far as the steps built so far read
// them. The remaining settings join this record as their steps arrive.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "kwarel_calibration_types/CalibrationEnums.h"

namespace kwarel::calibration {

struct InitialProcessingSettings {
  int32_t matchingAlgo = 1;  // 0 Standard, 1 GeometricallyVerified
  uint64_t maxRamMB = 0;     // 0: no limit
  uint64_t maxCPUs = 0;
  int32_t calibType = 0;     // 3: trusted location and orientation
  int32_t trustedLocationModeKind = 0;
  bool writeWorkFiles = true;
  bool useGpu = false;

  // Keypoint extraction.
  uint8_t featuresTransformType = 0;  // 0 Default, 1 Spherical
  uint8_t keypointSelectorType = 0;   // 0 Automatic, 1 CustomNumberOfKeypoints, 2 DoGLevels
  uint64_t numberKeypointsToSelect = 10000;
  bool extraFeatureFlag1 = false;
  bool extraFeatureFlag2 = false;
  double featuresImageScale = 1.0;
  bool alternativeDescriptorsNorm = false;

  // Work files.
  std::optional<std::string> previousFeaturesPath;
  std::string featuresPath;
  std::string initTracksPath;
  std::string initCameraImageVectorPath;

  // Pair generation.
  bool matchAll = false;
  int32_t maxSequentialImagesCountForTimeMatching = 2;
  double maxDistanceForMatching = -1.5;
  int32_t maxImagesCountForSimilarityMatching = 2;
  int32_t maxPairsCountForMTPMatching = 50;
  int32_t maxNeighbourImagesCountForInterSensorMatching = 0;
  bool matchWithGPSTriangulation = true;
  bool matchWithOrientation = false;
  double factorForConversionToMeters = 1.0;
  bool preProcessImagePairs = false;
  bool rigPrimaryCameraAdjustableForMatches = true;
  // Processing type of each rig camera (by sensor id).
  std::map<uint64_t, RigSecondaryProcType> rigOptimization;

  // Matching.
  bool doMatchesCrossCheck = true;
  uint64_t minimalRequiredMatchesCount = 20;
  double inliersThreshold = 4.0;  // pixels
  double minimalDistanceBetweenImages = 0.0;
  bool useRigMatching = false;
  std::optional<std::string> previousOriginalMatchesPath;
  std::string originalMatchesPath;
  std::string matchesPath;
  std::string imageRelationPath;
};

struct InitialProcessingCallbacks {
  std::function<bool()> cancel;
  std::function<void()> onExtractionSkipped = [] {};

  bool cancelled() const { return cancel && cancel(); }
};

struct LoggerCallbacks;

// The end of a step whose worker run failed: Aborted and AbortProcessing when the run was
// cancelled, else Failed and FailedToCalibrateCameras naming the phase.
[[noreturn]] void failStep(const LoggerCallbacks& logger, const InitialProcessingCallbacks& callbacks,
                           const std::string& phase);

}  // namespace kwarel::calibration
