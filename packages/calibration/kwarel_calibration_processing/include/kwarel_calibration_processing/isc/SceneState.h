#pragma once

// Settings and bookkeeping of one incremental calibration: the strategies build both records,
// the incremental operations read the settings and update the scene.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kwarel_calibration_types/CalibrationEnums.h"

namespace kwarel {
class AbstractCamera;
}

namespace kwarel::calibration {
class CameraImageVector;
class PointTrackStructVector;
}  // namespace kwarel::calibration

namespace kwarel::calibration::isc {

// Separator line of the incremental calibration's log.
inline constexpr const char* kSeparatorLine = "-----------------------------------------------------------------";

struct ConfigParameters {
  bool normalizeScene = true;
  double meanFeatureScale = 1.0;
  double maxBundleReprojectionError = 1.4;
  double maxLocalBundleReprojectionError = 1.0;
  double largeReprojectionError = 2.5;
  std::vector<std::size_t> globalBundleCameraCounts{100, 200};
  bool useGeolocation = false;
  bool periodicAugmentation = false;
  bool postProcessFailedCameras = true;
  std::size_t threadCount = 0;
  uint64_t settingsValue = 0;
  std::size_t maxInitialPairs = 10;
  std::size_t minMatches = 20;
  std::size_t augmentationPeriod = 100;
  std::size_t maxTrialsPerCamera = 5;
  std::size_t postProcessingAttempts = 5;
  double maxUnprojectedTrackFraction = 0.2;
  double maxVarianceTrackFraction = 0.5;
  double augmentationReprojectionThreshold = 16.0;
  double maxCameraCovariance = 64.0;
  double neighbourhoodFraction = 0.3;
  std::map<uint64_t, OptimIntType> internalsOptimisation;
  std::wstring settingsText;

  // The calibration strategies' name for normalizeScene.
  bool& orientClusterUpright() { return normalizeScene; }
};

class SceneState {
 public:
  SceneState() = default;
  // Sizes the per-image vectors to the images and counts them; enabledCount, when not given,
  // is the number of images that are enabled and not yet calibrated.
  SceneState(std::vector<std::shared_ptr<AbstractCamera>>* internals, PointTrackStructVector* initialTracks,
             CameraImageVector* cameras, std::vector<int32_t>* pairStatus,
             std::optional<std::size_t> enabledCount = std::nullopt);

  void markProcessed(std::size_t image);
  void markCalibrated(std::size_t image);
  // Both images of an initial pair become calibrated and processed, or neither.
  void markPzuzIzuvorated(std::size_t a, std::size_t b);
  void unmarkPzuzIzuvorated(std::size_t a, std::size_t b);
  std::size_t processedCount() const;
  std::size_t calibratedCount() const;
  void recordTrial(std::size_t image);
  bool canRetryCamera(std::size_t image, std::size_t limit) const;
  bool shouldAugmentAfterFailure(std::size_t limit) const;
  bool isNextCameraCandidate(std::size_t image) const;

  std::vector<std::shared_ptr<AbstractCamera>>* internals = nullptr;
  PointTrackStructVector* initialTracks = nullptr;
  CameraImageVector* cameras = nullptr;
  std::vector<int32_t>* pairStatus = nullptr;
  std::size_t enabledCount = 0;
  std::size_t progressTotal = 0;
  std::size_t progressOffset = 0;
  std::size_t addedSinceBundle = 0;
  std::size_t totalTrials = 0;
  std::vector<int32_t> trackCountPerImage;
  std::vector<std::size_t> calibrationOrder;
  std::vector<std::size_t> failedCameras;
  std::vector<std::size_t> trialCount;
  std::vector<bool> processed;
  std::vector<bool> calibrated;
  // Counts every addition step and every post-processing pass of the run.
  std::size_t iteration = 0;
};

}  // namespace kwarel::calibration::isc
