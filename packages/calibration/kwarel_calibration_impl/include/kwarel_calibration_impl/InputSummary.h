#pragma once

// The summary of what a run works on, one log message per line: the sensors with their priors,
// the rigs, the control points and every image with its keypoint count.

#include <functional>
#include <map>
#include <string>

#include "kwarel_calibration_features/FeatureSet.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_processing/CalibrationBundle.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

using LogFunction = std::function<void(const std::string&)>;

// A missing pixel range or band-name entry of a sensor throws std::out_of_range.
void logSensorPriors(const SensorModels& sensors, const PixelRangeMap& ranges, const BandNameMap& bandNames,
                     const LogFunction& log);
// Nothing without rigs.
void logRigs(const CameraImageVector& cameras, const BandNameMap& bandNames, const LogFunction& log);
// Nothing without control points.
void logControlPointSummary(const PointTrackControlVector& controls, const LogFunction& log);
// One line per image on the trace channel; a rig secondary without its sensor's processing type
// throws std::out_of_range.
void logImageSummary(const CameraImageVector& cameras, const FeatureSet& features,
                     const std::map<uint64_t, RigSecondaryProcType>& rigTypes, const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
