#pragma once

// Rules that refuse a calibration job's inputs before any work starts, each with its message.

#include <optional>
#include <string>

#include <vector>

#include "ioimage/PixelType.h"
#include "kwarel_calibration_types/CalibrationApi.h"

namespace kwarel::calibration {

// A caller's value range for an image of this pixel type: wide enough (1 for integer types,
// 2^-23 for float), within the type's own range, and without NaN bounds. Throws
// std::runtime_error "Invalid pixel range for image " + path; an unknown pixel type throws the
// image package's UnknownPixelType. No range given passes.
void validatePixelRange(ioimage::PixelType type, const std::optional<ioimage::PixelRange>& range,
                        const std::string& path);

// Every capture has images and its reference index names one of them; refused before the
// captures are ordered, with std::invalid_argument "Capture " + position + " has no images" or
// "Capture " + position + " names no reference image".
void validateCaptures(const std::vector<api::Capture>& captures);

// Every image a readable regular file with a positive pixel size (the work files' camera records
// keep no other) and bands whose weights lie in [0, 1]; std::runtime_error "Image " + path +
// " does not exist." / " is a directory." / " cannot be opened.", "Invalid pixel size for image " +
// path, "Empty bands in image " + path, "Invalid weight in image " + path.
void validateCaptureImages(const std::vector<api::Capture>& captures);

// At least one processor and some memory, and a workspace (the results folder) that exists, is a
// folder and is empty; std::runtime_error with "Workspace " + workspace + " is not empty." and the
// like.
void validateResources(const api::Resources& resources);

}  // namespace kwarel::calibration
