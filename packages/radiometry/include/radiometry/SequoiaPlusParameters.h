#pragma once

#include "radiometry/SensorInfo.h"

#include <string>
#include <unordered_map>
#include <utility>

namespace kwarel::radiometry::optical {

// Per-camera calibration of one Sequoia+ band.
struct SequoiaPlusParameters {
    double darkOffset = 0.0;
    Matrix<float> darkPattern;
    double darkTemperatureCoefficient = 0.0;
    Matrix<float> deltaExposurePattern;
    double sensitivityScale = 0.0;
    Matrix<float> vignettingPattern;
};

// Parameters with an empty pattern or a scale that is not above 0 cannot serve a correction and
// count as absent.
bool isUsable(const SequoiaPlusParameters& parameters);

// (camera body serial number, band name).
using SequoiaPlusKey = std::pair<std::string, std::string>;

struct SequoiaPlusKeyHash {
    size_t operator()(const SequoiaPlusKey& key) const;
};

using SequoiaPlusParameterTable = std::unordered_map<SequoiaPlusKey, SequoiaPlusParameters, SequoiaPlusKeyHash>;

// Reads an eight-band parameter file through the image library's default readers; throws Error.
SequoiaPlusParameterTable readSequoiaPlusParameterFile(const std::string& path);
// "Exif.Photo.BodySerialNumber" of a file, or the empty text on any image-library error.
std::string readBodySerialNumber(const std::string& path);

} // namespace kwarel::radiometry::optical
