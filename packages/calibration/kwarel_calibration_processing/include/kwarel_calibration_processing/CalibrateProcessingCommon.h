#pragma once

// The state every calibration strategy starts from, and the steps they share: preparing and
// thinning the candidate records and running one bundle adjustment on a camera selection.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

struct BundleData {
  CameraImageVector* cameras = nullptr;
  PointTrackVector* tracks = nullptr;
  PointTrackControlVector* controls = nullptr;
  // Candidate records whose viewing rays follow the adjusted internals of their images; none
  // when null.
  PointTrackStructVector* initialTracks = nullptr;
};

class CalibrateProcessingCommon {
 public:
  CalibrateProcessingCommon(Resources resources, const SensorModels* sensors, const GeoCorrectionMap* geoCorrections,
                            PointTrackControlVector* controlPoints, int32_t bundleType, CameraImageVector* cameras,
                            PointTrackStructVector* initialTracks, std::function<bool()> stop,
                            const LoggerCallbacks* callbacks);

  // Thins the selection to the images still observed when the division is 1 or more (every track
  // enters below 1); a geo bundle when a GPS or IMU weight is above 0, else a simple one.
  bool runBundle(const ICalibrationBundle::AdjustmentControl& control,
                 const ICalibrationBundle::AdjustmentParameters& parameters,
                 const ICalibrationBundle::BundleImages& selection, int32_t rigMode,
                 const std::map<uint64_t, RigSecondaryProcType>& rigTypes,
                 const ICalibrationGeoBundle::GeoWeight& weights, int32_t trackDivision, const BundleData& data,
                 const ICalibrationBundle::StopCheck& bundleStop);

  // Marks the candidate records kept by the grid filter (at least 10 columns, 50 rows).
  void analyseAutomaticTiePoints(uint32_t columns);
  // The strategies' name for the same gridding of the frame's tracks.
  void filterTracksByGrid(uint32_t columns) { analyseAutomaticTiePoints(columns); }
  // Drops observations outside their image and computes the viewing rays.
  void prepareInitialTracks();
  // The strategies' name for it.
  void prepareTracks() { prepareInitialTracks(); }

  Resources resources;  // maxCPUs is the worker thread count
  const SensorModels* sensors;
  const GeoCorrectionMap* geoCorrections;
  PointTrackControlVector* controlPoints;  // the strategy's control points
  int32_t bundleType;
  CameraImageVector* cameras;
  PointTrackStructVector* initialTracks;
  // The calibrated tracks a strategy keeps from its clusters; empty at construction.
  PointTrackVector calibratedTracks;
  std::function<bool()> stop;
  const LoggerCallbacks* callbacks;
};
// The strategies' name for the frame they share.
using CalibrateProcessingBase = CalibrateProcessingCommon;

// True when every rig processing type is below "calibrate", false when every one is at or above
// it; mixed types raise std::invalid_argument.
bool allRigsStandard(const std::map<uint64_t, RigSecondaryProcType>& rigTypes);
// The camera set has a rig and its rigs are standard.
bool rigsAreStandard(const CameraImageVector& cameras, const std::map<uint64_t, RigSecondaryProcType>& rigTypes);

// A simple bundle over every image still observed after the track division, with the rigs'
// processing types (the camera rig processing).
bool runRigBundle(uint64_t threads, int32_t bundleType, OptimIntType internals, OptimExtType externals,
                  const std::map<uint64_t, RigSecondaryProcType>& rigTypes, int32_t trackDivision,
                  const SensorModels* sensors, CameraImageVector& cameras, PointTrackVector& tracks,
                  const LoggerCallbacks& logger, const ICalibrationBundle::StopCheck& stop);

}  // namespace kwarel::calibration
