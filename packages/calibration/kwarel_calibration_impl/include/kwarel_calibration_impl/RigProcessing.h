#pragma once

// The rig work after the main calibration: secondary rig images placed from their reference
// images and the rig relatives, the relatives bundle, the relatives estimated robustly where
// they are to be calibrated, and a georeferenced bundle over everything. Before a calibration,
// a rig's reference camera can be moved to the camera that matches best.

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_processing/CalibrateProcessingCommon.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Camera id -> names shown with it in the log.
using CameraInfoMap = std::unordered_map<uint64_t, std::vector<std::string>>;

class CameraRigProcessing {
 public:
  struct Settings {
    MatchingAlgorithm matchingAlgorithm = MatchingAlgorithm::Standard;  // handed to the rig re-matching
    int32_t bundleType = 0;
    std::map<uint64_t, OptimIntType> internalsOptimType;
    OptimExtType externalsOptimType = OptimExtType::All;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    // Work files of the run; with a features file the newly placed secondaries are re-matched
    // over the ideal ground plane before the rig bundles.
    PairGenerator::Settings pairGeneratorSettings;
    MatchProcessingGeom::Settings matchProcessingGeomSettings;
    std::string featuresPath;
    std::string matchesPath;
  };

  CameraRigProcessing(const SensorModels& sensors, const GeoCorrectionMap& corrections, CameraInfoMap cameraInfo,
                      Settings settings, Resources resources, CameraImageVector& cameras, PointTrackVector& tracks,
                      PointTrackControlVector& controls, ScaleConstraintVector& scales,
                      OrientationConstraintVector& orientations, std::function<bool()> cancel,
                      const LoggerCallbacks& logger);

  // After the standard strategy: secondary images placed, then the relatives bundle and the
  // georeferenced bundle when more images were placed than found calibrated.
  void runNormal();
  // The relatives of the rig cameras to be calibrated, then the georeferenced bundle with them.
  void estimateAndOptimise();
  // (newly placed, already calibrated) secondary images; rig cameras to be calibrated are left.
  std::pair<int32_t, int32_t> calibrateSecondaryCameras();
  void logRigSummary();

 private:
  void optimise(bool relativesEstimated);
  int32_t subdivision() const;

  const SensorModels& sensors_;
  const GeoCorrectionMap& corrections_;
  CameraInfoMap cameraInfo_;
  Settings settings_;
  Resources resources_;
  CameraImageVector& cameras_;
  PointTrackVector& tracks_;
  PointTrackControlVector& controls_;
  ScaleConstraintVector& scales_;
  OrientationConstraintVector& orientations_;
  std::function<bool()> cancel_;
  const LoggerCallbacks& logger_;
};

// "ID <id> (<first sensor label> <id>, [ <names> ]" as far as known; nothing closes it.
void printRigCamera(std::ostream& stream, const CameraImageVector& cameras, const CameraInfoMap& cameraInfo,
                    uint64_t id);

// Moves each rig's reference to the rig camera whose images match clearly best (median matched
// observations above 1.2 times the reference's and 1.1 times every other camera's), for rigs
// whose cameras all share one re-matching type.
void changeRigReferenceCameras(CameraImageVector& cameras, const PointTrackStructVector& tracks,
                               const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                               const CameraInfoMap& cameraInfo, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
