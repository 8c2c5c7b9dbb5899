#pragma once

// The scalable calibration strategy: the images are calibrated as a sequence of independent
// clusters. Each iteration picks an initial pair among the images still uncalibrated, grows a
// cluster from it with the incremental calibration, bundle-adjusts and cleans it, and keeps it
// (written to its own cluster record file) or discards it by its size. Iterations go on until no
// initial pair is left. The clusters are merged afterwards by the block merging, never here.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_processing/isc/InitialPair.h"
#include "kwarel_calibration_processing/isc/SceneState.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Per image, how it fared as a member of an initial pair over the run.
struct SequenceCameraState {
  enum : int32_t {
    Fresh = 0,          // never in a failed or discarded initial pair
    Retry = 1,          // was in a discarded pair; another chance once the pair search ran dry
    PairFailed = 2,     // an initial pair with this image failed to calibrate
    DiscardedPair = 3,  // in the initial pair of a discarded cluster
    RetryFailed = 4,    // failed again after its retry; final
  };
};

class CalibrateProcessingSequential {
 public:
  // The caller's incremental-calibration settings; the strategy copies them into its
  // incremental-calibration configuration member by member.
  struct Settings {
    bool useGeolocationInSequence = false;
    bool periodicAugmentation = false;     // a bundle with track augmentation every augmentationPeriod cameras
    bool postProcessFailedCameras = true;  // failed cameras are parked and retried after the growth
    uint64_t threads = 1;
    bool useGPU = false;
    std::size_t initialPairCandidates = 5;  // candidate initial pairs tried per iteration
    std::size_t minMatches = 20;
    std::size_t augmentationPeriod = 100;
    std::size_t maxTrialsPerCamera = 5;
    std::size_t postProcessingAttempts = 5;
    double maxUnprojectedTrackFraction = 0.2;
    double maxVarianceTrackFraction = 0.2;
    double augmentationThreshold = 16.0;  // pixels
    double maxCameraCovariance = 64.0;
    double neighbourhoodFraction = 0.3;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    // The cluster files are <folder of this path>/<its stem>_cls<iteration>.kwdrec.
    std::filesystem::path clustersBasePath;
  };

  enum IterationResult : int32_t { SequenceEnded = 0, GoOn = 1, Cancelled = 3 };

  CalibrateProcessingSequential(const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections,
                                const Settings& settings, CameraImageVector& cameras,
                                PointTrackControlVector& controls, PointTrackStructVector& tracks,
                                std::function<bool()> cancel, const LoggerCallbacks& logger);

  // True when the sequence ended by itself; false with fewer than two images or when cancelled.
  bool calibrate();

  // The tracks of iteration 0's cluster when it was the only one kept, else empty.
  const PointTrackVector& calibratedTracks() const { return common_.calibratedTracks; }

 private:
  friend struct CalibrateProcessingSequentialProbe;

  IterationResult runCalibrationIteration(const std::vector<isc::PairScore>& pairs, std::vector<int32_t>& state,
                                          int64_t iteration);
  // Keeps or discards a cluster of the scene by its number of cameras and tracks; the cameras'
  // sequence states are read through the scene.
  bool checkCalibratedBlockSize(const isc::SceneState& scene, const PointTrackVector& tracks,
                                const LoggerCallbacks& callbacks) const;
  void cleanUpTracks(const std::vector<bool>& clusterMask, CameraImageVector& cameras, PointTrackVector& tracks);
  // <folder of the clusters base path>/<its stem>_cls<iteration>.kwdrec
  void writeCamerasAndTracksOnDisk(const std::vector<bool>& clusterMask, const CameraImageVector& cameras,
                                   const PointTrackVector& tracks, int64_t iteration);
  void logCameraCalibrationResult(const CameraImage& image) const;
  std::string clusterFilePath(int64_t iteration) const;
  bool cancelled() const { return common_.stop && common_.stop(); }
  const LoggerCallbacks& log() const { return *common_.callbacks; }

  CalibrateProcessingBase common_;
  isc::ConfigParameters config_;
  std::mt19937 rng_;
  // Changeable copies of the sensors for the scene state: the frame's camera models are read-only.
  std::vector<std::shared_ptr<AbstractCamera>> internals_;
};

}  // namespace kwarel::calibration
