#pragma once

// Growing the calibrated block camera by camera: the next camera, its pose from the block's
// points, the bundle schedule after it, retries of failed cameras and the whole sequence from an
// initial pair.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "kwarel_calibration_processing/isc/InitialPair.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {
class CameraPose3d2d;
}

namespace kwarel::calibration::isc {

// The robust pose settings of a camera added to a growing block: 500 samples, 25 px inliers, an
// early stop at the score 0.8, at most 20 refinement passes over the 0.1 error quantile, the
// smallest variance 0.1 and the outlier weight 0.01.
void setCameraAdditionPoseSettings(CameraPose3d2d& estimator);

using StopCheck = std::function<bool()>;

enum class CameraFailure : int32_t {
  None = 0,
  TooFewMatches = 1,
  TooFewInlierMatches = 2,
  CovarianceTooLarge = 3,
  PoorInlierDistribution = 4,
  TooFewTrackMatches = 5,
};

enum class SequenceStepResult : int32_t { Added = 0, Failed = 1, NoCameraLeft = 2, Cancelled = 3 };

struct NextCameraCandidate {
  std::size_t image = 0;
  std::size_t sharedTracks = 0;
};

void normalizeSceneFrame(SceneState& scene, PointTrackVector& tracks, const LoggerCallbacks& logger);

// Single camera.
std::optional<PointTrackObservationBase> findObservationInSourceTrack(std::size_t image, const PointTrack& track,
                                                                      const PointTrackStructVector& records);
std::pair<double, double> inlierDistribution(const std::vector<Eigen::Vector2d>& pixels,
                                             const std::vector<uint64_t>& inliers, double width, double height,
                                             const LoggerCallbacks& logger);
CameraFailure calibrateCamera(std::size_t image, const ConfigParameters& config, PointTrackVector& tracks,
                              SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger);
CameraFailure calibrateCameraAndAddTracks(std::size_t image, const ConfigParameters& config, PointTrackVector& tracks,
                                          SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger);

// Bundle schedule.
std::map<uint64_t, std::size_t> calibratedCountPerSensor(const SceneState& scene);
bool reachedGlobalBundleCameraCount(const SceneState& scene, const std::vector<std::size_t>& counts);
void optimizeCalibratedScene(std::size_t image, const ConfigParameters& config, PointTrackVector& tracks,
                             SceneState& scene, std::mt19937& generator, const LoggerCallbacks& logger,
                             const StopCheck& stop);

// Failed cameras.
bool retryFailedCamera(std::size_t image, const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                       std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop);
void postProcessGlobally(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                         std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop);
void postProcessCameras(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                        std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop);

// The sequence.
std::vector<NextCameraCandidate> rankNextCameraCandidates(const SceneState& scene, const PointTrackVector& tracks);
std::optional<std::size_t> findNextCameraPair(const SceneState& scene, const PointTrackVector& tracks,
                                              const LoggerCallbacks& logger);
void applyCameraCalibrationFailureStrategy(CameraFailure reason, std::size_t image, const ConfigParameters& config,
                                           SceneState& scene, PointTrackVector& tracks, std::mt19937& generator,
                                           const LoggerCallbacks& logger, const StopCheck& stop);
SequenceStepResult runCalibrationSequenceStep(const ConfigParameters& config, SceneState& scene,
                                              PointTrackVector& tracks, std::mt19937& generator,
                                              const LoggerCallbacks& logger, const StopCheck& stop);
// The trusted-location strategy's name for it.
inline SequenceStepResult addNextCamera(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                                        std::mt19937& generator, const LoggerCallbacks& logger,
                                        const StopCheck& stop) {
  return runCalibrationSequenceStep(config, scene, tracks, generator, logger, stop);
}
bool augmentCalibratedScene(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                            std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop);
// The trusted-location strategy's name for it.
inline bool augmentScene(const ConfigParameters& config, SceneState& scene, PointTrackVector& tracks,
                         std::mt19937& generator, const LoggerCallbacks& logger, const StopCheck& stop) {
  return augmentCalibratedScene(config, scene, tracks, generator, logger, stop);
}
void applyInitialPair(const CalibCameraPair& pair, SceneState& scene);
// Moves the pair and its tracks onto the images' geotags; a pair whose geotags are missing or
// coincide keeps its frame (with a warning), since no scale can be taken from them.
void alignInitialPairToGeolocation(std::size_t first, std::size_t second, CameraImageVector& cameras,
                                   PointTrackVector& tracks, const LoggerCallbacks& logger);
std::optional<PointTrackVector> calibrateSequentially(const CalibCameraPair& pair, const ConfigParameters& config,
                                                      SceneState& scene, std::mt19937& generator,
                                                      const LoggerCallbacks& logger, const StopCheck& stop);

}  // namespace kwarel::calibration::isc
