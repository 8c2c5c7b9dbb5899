#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "geocamera/Rig.h"
#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>

namespace corv::stitching {

// The irradiance correction chosen for each rig camera of a stitching run.
struct RadiometryInfo {
    std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::CorrectionType, geocamera::RigCameraIdHash>
        correctionTypes;

    // True when a camera of one of the rigs is corrected.
    bool hasCorrection(const std::set<std::uint64_t>& rigIds) const;
    // One NOTICE line per corrected camera with its band names; unknown rigs are skipped, a camera
    // index beyond its rig logs a WARNING. std::logic_error for an unknown correction type.
    void logCorrectionTypes(const std::map<std::uint64_t, rig::Rig>& rigs) const;
};

// Keeps the per-band sensor data of the listed bands, in list order (an index may repeat), and the
// colour transform's rows and columns of those bands; an empty list changes nothing. Indices must
// name existing bands (std::out_of_range otherwise, the record unchanged).
void selectBands(kwarel::radiometry::optical::SensorInfo& info, const std::vector<std::size_t>& bands);

} // namespace corv::stitching
