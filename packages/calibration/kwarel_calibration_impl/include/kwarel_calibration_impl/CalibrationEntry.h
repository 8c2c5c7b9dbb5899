#pragma once

// The calibration's door for the processing pipeline: the captures, control points, settings and
// resources of a dataset are validated and converted, the whole initial processing runs with its
// work files in the workspace's "calibration" folder, and the calibrated cameras come back with the
// tracks, tie points, control points, GPS bias and uncertainties, or the error, or the
// cancellation, with the paths of the keypoint and match files.
// Nothing leaves it as an exception.

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_types/CalibrationOutput.h"
#include "kwarel_calibration_types/CalibrationRecords.h"

namespace kwarel::calibration {

// The progress callback is asked once per phase (six times) before any work; the cancel
// callback may be asked from any thread. The workspace must exist and be empty. Runs without the
// tie-point phase.
CalibrationOutput calibrate(std::vector<Capture> captures, const ControlPointConstraints& controlPoints,
                            const CalibrationSettings& settings, const Resources& resources,
                            const IntermediateResults& intermediate, const std::optional<ApiDepthInputs>& depth,
                            const ProgressCallback& progress, std::function<bool()> cancel);

// The signature of calibrate, for callers that take the entry as a function.
using CalibrateFunction = std::function<CalibrationOutput(
    std::vector<Capture>, const ControlPointConstraints&, const CalibrationSettings&, const Resources&,
    const IntermediateResults&, const std::optional<ApiDepthInputs>&, const ProgressCallback&, std::function<bool()>)>;

namespace experimental {

// The same with a tie-point callback: when it holds a target the run asks it for automatic tie
// points after the pairs (the progress callback is then asked seven times); its Error answer
// becomes the run's error with its message, its Cancelled answer the cancellation.
CalibrationOutput calibrate(std::vector<Capture> captures, const ControlPointConstraints& controlPoints,
                            const CalibrationSettings& settings, const Resources& resources,
                            const IntermediateResults& intermediate, const std::optional<ApiDepthInputs>& depth,
                            const TiePointCallback& tiePoints, const ProgressCallback& progress,
                            std::function<bool()> cancel);

}  // namespace experimental

// The run's settings from the caller's; the public enumerations go through their tables (a
// value outside one throws std::out_of_range "invalid map<K, T> key", a rig type outside its
// table std::runtime_error "Unknown rig optimization type"), and every work file is named in
// the workspace's "calibration" folder.
InitialProcessingSettings makeInitialProcessingSettings(const CalibrationSettings& settings,
                                                        const Resources& resources,
                                                        const IntermediateResults& intermediate,
                                                        const std::unordered_set<uint64_t>& sensorIds,
                                                        const std::unordered_set<uint64_t>& rigSensorIds, bool unreliableGps);

// The internals type of every sensor and the rig type of every rig sensor: the global values,
// then each sensor's own entry (a rig sensor whose entry ignores the rig gets "ignore").
void makeSensorOptimisationMaps(const std::map<uint64_t, SensorSpecificSettings>& sensorSettings,
                                int internalsOptimType, int rigOptimizationType, const std::unordered_set<uint64_t>& sensorIds,
                                const std::unordered_set<uint64_t>& rigSensorIds, InitialProcessingSettings& settings);

// resultsDir and the work files in it; the caller's overrides of the keypoint and match files
// are taken unchanged.
void setWorkFilePaths(const std::string& resultsFolder, const Resources& resources,
                      InitialProcessingSettings& settings);
void applyIntermediateResults(const IntermediateResults& intermediate, InitialProcessingSettings& settings);

// The caller's depth and confidence providers as the phases take them, with the confidence
// value 1.5; none without them.
std::optional<DepthInputs> makeDepthInputs(const std::optional<ApiDepthInputs>& depth);

// True once `runLength` geolocated captures in a row of one reference sensor have a largest
// position uncertainty above the threshold; a capture without geolocation neither breaks nor
// extends a run.
bool detectUnreliableGps(const std::vector<Capture>& captures, double threshold = 0.0275,
                         std::size_t runLength = 100);

}  // namespace kwarel::calibration
