#pragma once

// Georeferencing and refinement of a calibrated scene with what ties it to the ground: the
// control points and their constraints, the camera geolocations with the GPS bias model and the
// intersection tie points. One run triangulates the control points and tie points, moves the
// scene onto the control points (or, on re-optimisation, onto the geolocations), estimates the
// GPS bias, runs the geo-referenced bundle with its track filters, optionally extends the tie
// points into further images, and groups the cameras into connected blocks.

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/ProgressAccumulator.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_processing/ItpTrackExtension.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_types/CalibrationEnums.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class GCPProcessing {
 public:
  enum class ProcType : int32_t { PipelineBlock = 0, Pipeline = 1, Reoptimise = 2, ReoptimiseRematch = 3 };

  struct Options {
    std::map<uint64_t, OptimIntType> internalsOptimType;
    OptimExtType externalsOptimType = OptimExtType::All;
    LeverArmType leverarmOptimType = LeverArmType::None;
    OptimizerType optimizerType = OptimizerType::Ceres;
    std::map<uint64_t, RigSecondaryProcType> rigOptimization;
    bool extendItps = false;
    double cauchyLossScaleForGPS = 2.5;
  };

  GCPProcessing(uint64_t threads, uint64_t memoryLimitMiB, const SensorModels& sensors,
                const GeoCorrectionMap& corrections, const ImageSegmentGraphs& segmentGraphs, Options options,
                int32_t biasTypeSelector, CameraImageVector& cameras, PointTrackVector& tracks,
                IntersectionTrackVector& itps, PointTrackControlVector& controls, ScaleConstraintVector& scales,
                OrientationConstraintVector& orientations, SensorPixelRanges pixelRanges, std::function<bool()> cancel,
                const LoggerCallbacks& logger);

  // Georeferences the scene with the processing type; the result of the fit is not reported.
  void run(ProcType type);
  // Georeferences every block record file on a worker pool, one task per file in file order,
  // each rewriting its file. False for a single standard block (the caller's own case), and, with
  // the task's error text logged, when a task failed; true otherwise (an empty list included).
  bool transformGeoReferenceClusters(const std::vector<std::string>& files);
  // The task of one block file: read, georeferenced unless it holds fewer than 20 tracks, written back.
  void georeferenceBlock(std::size_t index);

 private:
  friend struct GCPProcessingTestAccess;

  // Each control track and tie point placed by robust triangulation and refined by the EM
  // structure bundle; a control track's active flag and a tie point's valid flag say whether that
  // succeeded.
  static void triangulateControlTracks(const CameraImageVector& cameras, PointTrackControlVector& controls,
                                       const LoggerCallbacks& logger);
  static void triangulateItps(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                              const LoggerCallbacks& logger);
  // True when a transform was estimated and the bundles succeeded. The block tasks run at the same
  // time, so each brings its own generator: sharing the object's one would be a data race.
  bool transformGeoReference(CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                             PointTrackControlVector& controls, ScaleConstraintVector& scales,
                             OrientationConstraintVector& orientations, ProcType type, std::mt19937& generator);
  // One geo-referenced bundle and the track filters; true when it succeeded or there was
  // nothing to optimise.
  bool runGeoBundle(CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                    PointTrackControlVector& controls, ScaleConstraintVector& scales,
                    OrientationConstraintVector& orientations, ProcType type, int32_t biasKind,
                    const std::function<bool(uint64_t)>& progress);
  std::function<bool(uint64_t)> bundleProgress(uint64_t task);
  void logCameraPositions(const CameraImageVector& cameras) const;
  void logSensors(const CameraImageVector& cameras) const;
  void logControlPoints(const PointTrackControlVector& controls, const CameraImageVector& cameras,
                        bool withObservations) const;

  uint64_t threads_;
  uint64_t memoryLimitMiB_;
  const SensorModels& sensors_;
  const GeoCorrectionMap& corrections_;
  const ImageSegmentGraphs& segmentGraphs_;
  Options options_;
  int32_t biasTypeSelector_;
  CameraImageVector& cameras_;
  PointTrackVector& tracks_;
  IntersectionTrackVector& itps_;
  PointTrackControlVector& controls_;
  ScaleConstraintVector& scales_;
  OrientationConstraintVector& orientations_;
  SensorPixelRanges pixelRanges_;
  std::vector<std::string> blockFiles_;  // the files of the running transformGeoReferenceClusters, by index
  std::mt19937 generator_{5489u};
  std::function<bool()> cancel_;
  ProgressAccumulator progress_;
  const LoggerCallbacks& logger_;
};

// The options of the block georeferencing, taken from the settings as they are.
GCPProcessing::Options makeClusterGcpOptions(const InitialProcessingSettings& settings);
// The options of the control-point step: the internals are locked when the internals strategy
// is 1, or 2 and no control track is a ground control point or check point.
GCPProcessing::Options makeGcpProcessingOptions(const InitialProcessingSettings& settings,
                                                const PointTrackControlVector& controls);

// The control-point step of a run. A processing type outside 0..3 throws std::runtime_error
// "Undefined processing type for GCPProcessing".
void processControlPoints(const InitialProcessingSettings& settings, int32_t type, SensorModels sensors,
                          const GeoCorrectionMap& corrections, const LoggerCallbacks& logger,
                          const InitialProcessingCallbacks& callbacks, const ImageSegmentGraphs& segmentGraphs,
                          CameraImageVector& cameras, PointTrackVector& tracks, IntersectionTrackVector& itps,
                          PointTrackControlVector& controls, ScaleConstraintVector& scales,
                          OrientationConstraintVector& orientations, const SensorPixelRanges& pixelRanges);

}  // namespace kwarel::calibration
