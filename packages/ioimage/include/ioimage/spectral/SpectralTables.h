#pragma once

#include <Eigen/Core>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kwarel::ioimage::spectral {

// A kind of spectral band: wavelengths strictly between the bounds, in nanometres.
struct BandRange {
    int32_t priority = 0;  // larger is preferred
    double upperWavelength = 0.0;
    double lowerWavelength = 0.0;
};

enum MarkerKind : int32_t {
    QrCode = 1,
    ArucoOriginal = 2,  // OpenCV's predefined dictionary 16
    Aruco6x6_250 = 3,   // OpenCV's predefined dictionary 10
};

// Points in metres in the target's plane: x to the right, y upwards, z = 0.
using TargetPoint = Eigen::Vector3d;

struct TargetMarker {
    int32_t kind = QrCode;
    std::string idPattern;  // must match the decoded text in full (see MarkerIdPattern.h)
    std::vector<TargetPoint> corners;
};

struct ReflectanceTargetLayout {
    std::string vendor;
    std::vector<TargetMarker> markers;
    std::vector<TargetPoint> area;
};

struct DetectedMarker {
    int32_t kind = QrCode;
    std::string text;
    std::vector<Eigen::Vector2d> corners;  // in the image
};

const std::unordered_map<std::string, BandRange>& bandTable();
const std::unordered_map<std::string, std::unordered_map<std::string, double>>& luminanceWeights();
const std::vector<ReflectanceTargetLayout>& reflectanceTargets();

// Lower-cased ASCII letters, spaces removed: "Red Edge" -> "rededge".
std::string normalizeBandName(const std::string& name);
// Normalised names sorted and concatenated.
std::string bandSetKey(const std::vector<std::string>& names);
std::optional<std::string> bandKindOfWavelength(double nanometres);
// The first layout whose every marker is found among the detections; throws std::runtime_error.
const ReflectanceTargetLayout& findReflectanceTarget(const std::vector<DetectedMarker>& detected);

// Start-up constants shared by camera creation and radiometric calibration.
extern const char* const kGenericRigName;
extern const char* const kGenericSensorMaker;
extern const char* const kGenericSensorModel;
extern const char* const kGeotagVerticalCrs;
const std::vector<std::string>& distortionModelNames();  // by value: none, radial3, radial3_tangential2
const std::vector<int32_t>& rigReferenceBandPreference();
const std::vector<std::string>& radiometricParameterBandNames();
extern const char* const kBase64Alphabet;

} // namespace kwarel::ioimage::spectral
