#pragma once

// The calibration's door for the processing pipeline: the captures, control points, settings and
// resources of a dataset are validated and converted, the whole initial processing runs with its
// work files in the workspace's "calibration" folder, and the calibrated cameras come back with the
// tracks, tie points, control points, GPS bias and uncertainties, or the error, or the
// cancellation, with the paths of the keypoint and match files.
// Nothing leaves it as an exception.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PhaseDriver.h"
#include "kwarel_calibration_types/CalibrationApi.h"
#include "kwarel_calibration_types/CalibrationOutput.h"

namespace kwarel::calibration {

// The progress callback is asked once per phase (six times) before any work; the cancel
// callback may be asked from any thread. The workspace (the resources' results folder) must exist
// and be empty. Runs without the tie-point phase.
CalibrationOutput calibrate(std::vector<api::Capture> captures, const api::ControlPointConstraints& controlPoints,
                            const api::CalibrationSettings& settings, const api::Resources& resources,
                            const api::IntermediateResults& intermediate,
                            const std::optional<api::ApiDepthInputs>& depth, const api::StepFeedback& progress,
                            std::function<bool()> cancel);

namespace experimental {

// The same with a tie-point callback: when it holds a target the run asks it for automatic tie
// points after the pairs (the progress callback is then asked seven times); its Error answer
// becomes the run's error with its message, its Cancelled answer the cancellation.
CalibrationOutput calibrate(std::vector<api::Capture> captures, const api::ControlPointConstraints& controlPoints,
                            const api::CalibrationSettings& settings, const api::Resources& resources,
                            const api::IntermediateResults& intermediate,
                            const std::optional<api::ApiDepthInputs>& depth,
                            const api::TiePointCallback& tiePoints, const api::StepFeedback& progress,
                            std::function<bool()> cancel);

}  // namespace experimental

// The run's settings from the caller's; the public enumerations go through their tables (a
// value outside one throws std::out_of_range "invalid map<K, T> key", a rig type outside its
// table std::runtime_error "Unknown rig optimization type"), and every work file is named in
// the workspace's "calibration" folder.
InitialProcessingSettings makeInitialProcessingSettings(const api::CalibrationSettings& settings,
                                                        const api::Resources& resources,
                                                        const api::IntermediateResults& intermediate,
                                                        const std::set<uint64_t>& sensorIds, bool unreliableGps);

// True once `runLength` geolocated captures in a row of one reference sensor have a largest
// position uncertainty above the threshold; a capture without geolocation neither breaks nor
// extends a run.
bool detectUnreliableGps(const std::vector<api::Capture>& captures, double threshold = 0.0275,
                         std::size_t runLength = 100);

}  // namespace kwarel::calibration
