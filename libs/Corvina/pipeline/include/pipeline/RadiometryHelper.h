#pragma once

#include "geocamera/GeolocatedCamera.h"
#include "geocamera/Rig.h"
#include "cameracreation/ImageBands.h"
#include "image/BandType.h"
#include "pipeline/CorrectionTypeCompatibility.h"
#include "pipeline/GraphModel.h"
#include "pipeline/ReflectanceTargetDetectionType.h"
#include "radiometry/CorrectionTypeEstimation.h"
#include "radiometry/TargetExamination.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::stitching {
enum class WeatherCondition : std::int32_t; // 0 sunny, 1 overcast, 2 unknown
}

namespace corv::pipeline {

// Per rig camera, one (sensor information, image information, location) per capture.
using RadiometryInputs = std::unordered_map<geocamera::RigCameraId, std::vector<kwarel::radiometry::optical::EstimationItem>,
                                            geocamera::RigCameraIdHash>;
// Reflectance-target records of the scanned images, grouped by capture.
using TargetResults = std::vector<kwarel::radiometry::optical::CandidateCapture>;
// Camera UID -> the rig camera it is.
using CameraTable = std::unordered_map<std::uint64_t, geocamera::RigCameraId>;
using RigMap = std::map<std::uint64_t, rig::Rig>;


struct RadiometrySummary {
    bool radiometricCorrectionAvailable = false;
    std::vector<CorrectionTypeCompatibility> correctionTypeCompatibility;
    ReflectanceTargetDetectionType reflectanceTargetDetection = ReflectanceTargetDetectionType::NONE;
    std::vector<std::string> reflectanceTargetTypes;
    bool weatherConditionRelevant = false;
    std::vector<std::string> missingThermalCalibrationSerials;
};

// Single-band cameras whose band (by name and wavelength of the first image) is thermal infrared.
std::vector<geocamera::RigCameraId> findThermalCameras(const RadiometryInputs& inputs);

// The correction type of every rig camera: none for thermal cameras, else the radiometry
// package's estimate for the weather. An unknown weather value met at a non-thermal camera throws.
CorrectionTypes buildCorrectionTypeMap(const RadiometryInputs& inputs,
                                       const std::vector<geocamera::RigCameraId>& thermalCameras,
                                       stitching::WeatherCondition weather);

// folder + "/sequoia_therm.dat" when something exists there.
std::optional<std::string> findThermalCalibrationFile(const std::string& folder);
// Body serial number -> calibration file, over the distinct folders of the image paths; a later
// folder replaces an earlier one for the same serial number.
std::unordered_map<std::string, std::string> findThermalCalibrationFiles(const std::vector<std::string>& imagePaths);

// Name, central wavelength and width of each band of an image, as they are (absent stays absent).
std::vector<kwarel::radiometry::BandInfo> toRadiometryBands(const std::vector<kwarel::cameracreation::BandDescription>& bands);

// Successes with a detected target lacking a non-zero reflectance factor for some image band
// become failures "not all reflectance factors known".
void invalidateIncompleteTargetResults(TargetResults& results);

// The summary steps, usable on their own.
std::vector<std::string> detectedReflectanceTargetTypes(const TargetResults& results);
ReflectanceTargetDetectionType reflectanceTargetDetectionType(const CameraTable& cameras,
                                                              const CorrectionTypes& correctionTypes,
                                                              const TargetResults& results);
std::vector<CorrectionTypeCompatibility> checkCorrectionTypeCompatibility(const CorrectionTypes& correctionTypes,
                                                                          const TargetResults& results,
                                                                          const RigMap& rigs);
void logCorrectionTypeCompatibility(const std::vector<CorrectionTypeCompatibility>& entries, const RigMap& rigs);

RadiometrySummary summarizeRadiometry(const CorrectionTypes& correctionTypes, const TargetResults& results,
                                      const std::vector<std::string>& serialsNeedingCalibration, const RigMap& rigs,
                                      const CameraTable& cameras, const std::vector<std::string>& imagePaths);

} // namespace corv::pipeline
