#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "image/Image.h"
#include "radiometry/Correction.h"
#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/Types.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace corv::coordinates {
class ProjectedCoordinates;
}

namespace corv::stitching {

// The bands of one image as single-precision arrays, one per band.
using BandArrays = kwarel::radiometry::optical::Bands;
// What the sky models know of one image: its sensor data, its image record and its pose.
using RadiometryImageTriple = std::tuple<kwarel::radiometry::optical::SensorInfo, kwarel::radiometry::ImageInfo,
                                         kwarel::radiometry::PhotogrammetryInfo>;
using CorrectionTypeTable = std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::CorrectionType,
                                               geocamera::RigCameraIdHash>;
// The run's captures by key, as the radiometric set-up may disable some of them.
using MutableCameraMap = std::map<std::uint64_t, geocamera::GeolocatedCamera*>;

// The clear-sky direct share of sunlight at the mean UTC capture time and mean position of the
// images. Logs the acquisition duration (DEBUG, whole minutes, ties to even) and warns when it
// exceeds three hours. std::runtime_error when no image has a UTC capture time.
double clearSkyDirectSunlightFraction(const std::vector<RadiometryImageTriple>& images);

// " Sky Sensor value", " Sky Sensor pose", " Sky Sensor model output", " UTC time" for the bits 1,
// 2, 4 and 8 that are set, in that order.
std::string missingInformationText(std::uint32_t missing);

// True when a camera of one of the rigs has a correction type other than none.
bool hasRadiometricCorrection(const CorrectionTypeTable& types, const std::set<std::uint64_t>& rigIds);

// The local east, north and up axes at a position (radians) in the projected system: the grid
// turned by the system's angle to true north there.
kwarel::radiometry::CoordinateSystemInfo locationOf(const kwarel::radiometry::Location& position,
                                                   const coordinates::ProjectedCoordinates& coordinates);

// The camera's orientation and its position as latitude and longitude in radians.
kwarel::radiometry::PhotogrammetryInfo photogrammetryInfoOf(const geocamera::GeolocatedCamera& camera,
                                                            const coordinates::ProjectedCoordinates& coordinates);

// v -> (v + offset / normalization) x normalization in single precision: the loaded values back to
// digital numbers. A normalization of zero gives zeros.
void applyNormalization(double normalization, double offset, BandArrays& bands);

} // namespace corv::stitching
