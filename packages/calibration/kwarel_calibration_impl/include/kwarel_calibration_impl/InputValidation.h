#pragma once

// Rules that refuse a calibration job's inputs before any work starts, each with its message.
// Nothing is written or created; the first failing rule throws.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include <Eigen/Core>

#include "kwarel_calibration_types/CalibrationRecords.h"

namespace kwarel::calibration {

// Finite and above 1e-6 (every value of a triple).
bool isStrictlyPositive(double value);
bool isStrictlyPositive(const Eigen::Vector3d& values);

// Every capture has images and its reference index names one of them; refused before the
// captures are ordered, with std::invalid_argument "Capture " + position + " has no images" or
// "Capture " + position + " names no reference image".
void validateCaptureShapes(const std::vector<Capture>& captures);

// Each capture's images in order, then its priors: a readable regular file ("Image " + path +
// " does not exist." / " is a directory." / " cannot be opened."), not multi-page, its pixel
// range ("Invalid pixel range for image " + path; an unknown pixel type throws the image package's
// UnknownPixelType), bands with weights in [0, 1], no rolling shutter in a rig, and strictly
// positive position and rotation uncertainties.
void validateCaptures(const std::vector<Capture>& captures);

// At least one processor and some memory, and a workspace that exists, is a folder and is
// empty; std::runtime_error with "Workspace " + workspace + " is not empty." and the like.
void validateResources(const Resources& resources);

// Control points by label (at least two marks on known images with positive scales, positive
// uncertainties of ground control points; wrapped in "Control point '" + label + "': "), then
// the scale and the orientation constraints by name. Only the keys of imageIndices are read.
void validateControlPointConstraints(const ControlPointConstraints& constraints,
                                     const std::map<uint64_t, uint64_t>& imageIndices);

// Every sensor with its own settings is the sensor of some image.
void validateSensorSpecificSettings(const std::unordered_set<uint64_t>& sensorIds,
                                    const std::map<uint64_t, SensorSpecificSettings>& settings);

}  // namespace kwarel::calibration
