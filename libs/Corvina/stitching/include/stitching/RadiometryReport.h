#pragma once

#include "geocamera/GeolocatedCamera.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace corv::stitching {

// What the radiometric correction of a stitching run did, for the run's report.
struct RadiometryReport {
    bool radiometryApplied = false;
    bool reflectanceTargetsUsed = false;
    // Every rig camera of the run with the text of its correction type ("none" included).
    std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash> correctionTypes;
    std::uint64_t correctedImageCount = 0;
    std::uint64_t discardedImageCount = 0;
    // Per rig camera, further result values; nothing fills it yet.
    std::unordered_map<geocamera::RigCameraId, std::string, geocamera::RigCameraIdHash> resultValues;
};

} // namespace corv::stitching
