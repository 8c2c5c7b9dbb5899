#pragma once

// The trusted-location calibration strategy: no initial pair is searched. Every usable image is
// placed at its recorded geolocation and orientation and marked calibrated, tracks are
// triangulated from the pairwise matches with these poses, a bundle schedule refines the poses
// (rotation-only bundles at a halving reprojection threshold until the rotations settle, or one
// bundle on bearing vectors), a final bundle follows, and the images that were not placed from
// their tags are added one by one with the incremental camera addition.

#include <Eigen/Core>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CalibrateProcessingGeoTag {
 public:
  enum class PipelineStrategy : int32_t { Default = 0, Robust = 1 };

  struct Settings {
    int32_t optimizerType = 0;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    OptimExtType externalsOptimType = OptimExtType::All;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    bool useDepthInAccurateCameraExternalMeasurementsBundle = false;
    // 0 none, 1 absolute limit, 2 factor of the median accuracy.
    int32_t geotagAccuracyFilter = 0;
    float geotagAccuracyLimit = 0.0f;
    PipelineStrategy pipelineStrategy = PipelineStrategy::Default;
  };

  CalibrateProcessingGeoTag(const SensorModels& cameraModels, const GeoCorrectionMap& geoCorrections,
                            const Settings& settings, Resources resources, CameraImageVector& cameras,
                            PointTrackControlVector& controls, PointTrackStructVector& tracks, const MatchSet& matches,
                            const FeatureSet& features, std::function<bool()> cancel, const LoggerCallbacks& logger);

  // Prepares the matched tracks and grids them; once, before calibrate.
  void init();
  // False when the geotag placement refuses to go on or when cancelled.
  bool calibrate();

  // Places the enabled images with a geotag, an orientation and (with a filter) a small enough
  // accuracy at their recorded poses. With filter 0 true only when no enabled image was left
  // out, else true when more than 10 images remain.
  bool initCamerasFromGeotags();
  void addRemainingCameras();
  bool runInitialBundle(int32_t subdivision);
  void runInitialBundleStep(int32_t subdivision, uint32_t pass, uint32_t passes, double threshold);
  bool runBearingVectorBundle(int32_t subdivision);
  void runFinalBundle(int32_t subdivision);

  PointTrackVector& calibratedTracks() { return common_.calibratedTracks; }

  // Per axis, the median accuracy of the enabled images with a geotag and an orientation: the
  // streaming estimate from five images on, the exact (upper) median below.
  static Eigen::Vector3d medianGeotagAccuracy(const CameraImageVector& cameras);
  static std::vector<uint64_t> calibratedImageIndices(const CameraImageVector& cameras);

 private:
  friend struct CalibrateProcessingGeoTagProbe;
  // 4000 / (calibrated + 1) held within [15, 50].
  static int32_t trackSubdivision(std::size_t calibrated);
  bool cancelled() const { return common_.stop && common_.stop(); }
  const LoggerCallbacks& log() const { return *common_.callbacks; }
  bool allNone() const;
  ICalibrationBundle::StopCheck secondHalfProgress() const;

  CalibrateProcessingBase common_;
  Settings settings_;
  const MatchSet& matches_;
  const FeatureSet& features_;
};

// The stop callback of one pass of the initial bundles: progress v of the bundle maps onto 95 %
// of the pass's share of 0 to 50, 5 % into it; answers the cancel callback.
std::function<bool(uint64_t)> makeBundleProgressCallback(std::function<void(int)> progress,
                                                         std::function<bool()> cancel, uint32_t pass,
                                                         uint32_t passes);

}  // namespace kwarel::calibration
