#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "geocamera/Rig.h"
#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/Types.h"
#include "reflectancetarget/Detection.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::stitching {

// A calibration panel as known before the flight: its kind, orientation (omega, phi, kappa) and
// reflect areas (image polygon and nominal reflectance per band).
struct ReflectanceTargetDefinition {
    kwarel::radiometry::optical::ReflectanceTargetType type = kwarel::radiometry::optical::ReflectanceTargetType::Custom;
    Eigen::Vector3d orientation = Eigen::Vector3d::Zero();
    std::vector<kwarel::reflectancetarget::ReflectArea> reflectAreas;
};

// One photo of a reflectance target: its file, the panel, the photo's image record and, when known,
// where the panel lay (latitude, longitude in radians).
struct ReflectanceTargetObservation {
    std::string imagePath;
    ReflectanceTargetDefinition target;
    kwarel::radiometry::ImageInfo imageInfo;
    std::optional<kwarel::radiometry::Location> position;
};

// How the loaded pixels of one rig camera relate to its digital numbers (v x normalization +
// offset), their pixel type (the image library's code: image::UInt8, UInt16, Float32, Int32) and the
// camera's serial number.
struct ImageInfo {
    double normalization = 1.0;
    double offset = 0.0;
    std::int32_t pixelType = 0;
    std::optional<std::string> serialNumber;
    // The image's pixel range (kind 0 dynamic, without bounds: the transformation holds the
    // estimated ones; 1 fixed by the camera database) and the image's bands.
    float rangeMinimum = 0.0f;
    float rangeMaximum = 0.0f;
    std::int8_t rangeKind = 0;
    std::vector<image::BandInfo> bands = {};
};
using ImageInfos = std::unordered_map<geocamera::RigCameraId, ImageInfo, geocamera::RigCameraIdHash>;

// The irradiance correction chosen for each rig camera of a stitching run.
struct RadiometryInfo {
    // Camera and sun-sensor data of each image file.
    std::unordered_map<std::string, kwarel::radiometry::optical::SensorInfo> sensorInfos;
    std::unordered_map<geocamera::RigCameraId, kwarel::radiometry::optical::CorrectionType, geocamera::RigCameraIdHash>
        correctionTypes;
    // Serial number -> Sequoia+ parameter file.
    std::unordered_map<std::string, std::string> sequoiaPlusFiles;
    // The reflectance target photos by rig camera (a camera may have several).
    std::unordered_multimap<geocamera::RigCameraId, ReflectanceTargetObservation, geocamera::RigCameraIdHash>
        reflectanceTargets;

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
