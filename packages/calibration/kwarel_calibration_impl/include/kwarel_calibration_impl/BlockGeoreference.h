#pragma once

// Georeferencing of calibrated cluster blocks: each block is carried onto its cameras' recorded
// geolocations by a similarity, its geolocation error model is reset, and a geo-referenced bundle
// adjustment refines it before weak tracks and projections go and the block file is rewritten.
// The blocks of a run are done in parallel, one pool task each, under one overall progress.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/ProgressAccumulator.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class GeoreferenceProcessing {
 public:
  struct Settings {
    int32_t isObliqueScene = 0;
    OptimizerType bundleType = OptimizerType::Ceres;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    std::vector<std::string> clusterFiles;
    double cauchyLossScaleForGPS = 2.5;
  };

  GeoreferenceProcessing(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
                         Settings settings, std::function<bool()> cancel, const LoggerCallbacks& logger);

  // Every block of the settings' cluster files, in parallel; each rewritten when it was adjusted.
  // False when a block task failed (its error text goes to the error channel): the blocks are
  // then not all in one frame and must not be merged.
  bool transformGeoReferenceClusters();
  // One scene in place; true when it had three or more usable geotags and was adjusted.
  bool transformGeoReference(CameraImageVector& cameras, PointTrackVector& tracks, PointTrackControlVector& controls,
                             std::mt19937& generator);

 private:
  void georeferenceBlock(std::size_t block);

  uint64_t threads_;
  const SensorModels& sensors_;
  const GeoCorrectionMap& corrections_;
  Settings settings_;
  std::function<bool()> cancel_;
  ProgressAccumulator progress_;
  const LoggerCallbacks& logger_;
};

// The geo-referenced bundle adjustment of one scene and the filters after it; its progress goes
// through the accumulator as one sub-task of weight 1.
void runBundle(uint64_t threads, const SensorModels& sensors, const GeoCorrectionMap& corrections,
               CameraImageVector& cameras, PointTrackVector& tracks,
               const GeoreferenceProcessing::Settings& settings, const std::function<bool()>& cancel,
               ProgressAccumulator& progress, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
