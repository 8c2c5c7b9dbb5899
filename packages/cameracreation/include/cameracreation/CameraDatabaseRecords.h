#pragma once

#include "cameracreation/CameraMatching.h"
#include "cameracreation/ExifKeyLookup.h"
#include "ioimage/PixelType.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kwarel::cameracreation {

// Records of the camera models database and the internals databases. All are plain values;
// the index order of every variant is part of the stored format.

using Double2 = std::array<double, 2>;
using Double3 = std::array<double, 3>;
using Double4 = std::array<double, 4>;

struct MakerAndModelName {
    MatchingString maker = Anything{};
    MatchingString model = Anything{};
};

struct BandsConfig {
    ExifKeyAndOrValue<std::vector<std::string>> names;
    ExifKeyAndOrValue<std::vector<float>> centralWaveLengths;
    ExifKeyAndOrValue<std::vector<float>> widths;
    std::vector<double> weights;
};

struct DynamicRangeConfig {
    float percentileToIgnore = 0.0f;
};
struct PixelRangeConfig {
    float min = 0.0f;
    float max = 0.0f;
};
using RangeConfig = std::variant<DynamicRangeConfig, PixelRangeConfig>;
// Keyed by pixel type name: "UInt8", "UInt12", "UInt16", "Float32".
using PixelRanges = std::map<std::string, RangeConfig>;

enum class DistortionType : int32_t { none = 0, radial3 = 1, radial3_tangential2 = 2 };

struct PerspectiveSensorConfig {
    ExifKeyAndOrValue<double> focalLengthInMillimeters;
    ExifKeyAndOrValue<Double2> principalPointInMillimeters;
    ExifKeyAndOrValue<PerspectiveDistortionConfig> distortion;
    DistortionType distortionType = DistortionType::radial3_tangential2;
};

struct DjiPerspectiveSensorConfig : PerspectiveSensorConfig {
    int minimumRequiredMajorFirmwareVersion = 0;
    ExifKey dewarpFlag;
    ExifKey dewarpData;
    ExifKey calibratedFocalLength;
    ExifKey calibratedPrincipalPointX;
    ExifKey calibratedPrincipalPointY;
    ExifKey imageSource;
};

struct FisheyeSensorConfig {
    bool p0isAlwaysZero = false;
    ExifKeyAndOrValue<bool> isSymmetricallyAffine;
    ExifKeyAndOrValue<Double2> principalPointInMillimeters;
    ExifKeyAndOrValue<Double4> affineTransformation;
    ExifKeyAndOrValue<std::vector<double>> polynomialCoefficients;
};

struct SphericalSensorConfig {};

struct GenericSensorConfig {
    PerspectiveSensorConfig perspectiveConfig;
    FisheyeSensorConfig fisheyeConfig;
};

using SensorConfig = std::variant<PerspectiveSensorConfig, DjiPerspectiveSensorConfig, FisheyeSensorConfig,
                                  SphericalSensorConfig, GenericSensorConfig>;

enum class Timezone : int32_t { unknown = 0, UTC = 1 };

struct GpsTimeConfig {
    ExifKey date;
    ExifKey clockTime;
};
struct CameraTimeConfig {
    ExifKey dateTime;
    ExifKey subSecPrecision;
    Timezone timezone = Timezone::unknown;
};
using TimeConfig = std::variant<GpsTimeConfig, CameraTimeConfig>;

struct GeographicGeolocationConfig {
    ExifKey gpsLatitude, gpsLongitude, gpsAltitude;
    ExifKeyAndOrValue<float> gpsLatitudeAccuracy, gpsLongitudeAccuracy, gpsAltitudeAccuracy;
    ExifKey gpsLatitudeRef, gpsLongitudeRef, gpsAltitudeRef;
    ExifKeyAndOrValue<std::string> horizontalCrsId, verticalCrsId;
};
struct ProjectedGeolocationConfig {
    ExifKey coordinates;
    ExifKeyAndOrValue<Double3> accuracies;
    ExifKey crs;
};
using GeolocationConfig = std::variant<GeographicGeolocationConfig, ProjectedGeolocationConfig>;

struct YawPitchRollConfig {
    ExifKey yaw, pitch, roll;
    ExifKeyAndOrValue<float> yawAccuracy, pitchAccuracy, rollAccuracy;
    std::optional<float> pitchOffset;
    std::map<std::string, float> imageSourceToRollOffset;
};
struct OmegaPhiKappaConfig {
    ExifKey angles;
    ExifKeyAndOrValue<Double3> accuracies;
    ExifKey crs;
};
using OrientationConfig = std::variant<YawPitchRollConfig, OmegaPhiKappaConfig>;

struct CameraProposedSettings {
    std::string internalsOptimization;
};

struct CameraConfig {
    std::optional<int> imageWidth;
    std::optional<int> imageHeight;
    std::optional<double> pixelSizeInMicrometers;
    std::vector<MakerAndModelName> makerAndModelNames;
    std::optional<std::string> lensModel;
    std::optional<std::string> focalLengthLabel;
    std::optional<ExifKey> digitalZoomRatio;
    BandsConfig bands;
    std::string shutterType;
    // Rolling-shutter cameras are calibrated and stitched with their row readout time:
    // without it their photos, taken while the drone moves, are modelled as instantaneous and the
    // map smears. Optional "readoutTimeInMilliseconds"; empty for global shutters.
    std::optional<double> readoutTimeInMilliseconds;
    // Kept with the readout: a camera that fires late after its geotag would otherwise be
    // placed metres behind where it took the photo. Optional "geotagLagInMilliseconds".
    std::optional<double> geotagLagInMilliseconds;
    SensorConfig sensor;
    std::vector<TimeConfig> time;
    ExifKey heightAboveTakeOff;
    std::vector<GeolocationConfig> gps;
    std::vector<OrientationConfig> imu;
    PixelRanges pixelRanges;
    std::optional<CameraProposedSettings> proposedSettings;
};

struct CameraInternalsConfig {
    int imageWidth = 0;
    int imageHeight = 0;
    double pixelSizeInMicrometers = 0.0;
    std::vector<MakerAndModelName> makerAndModelNames;
    std::optional<std::string> lensModel;
    std::optional<std::string> focalLengthLabel;
    BandsConfig bands;
    std::string shutterType = "Global";
    std::optional<std::string> serialNumber;
    SensorConfig sensor;
    PixelRanges pixelRanges;
    std::optional<std::string> description;
};

struct RigRelativeProposedSettings {
    std::string optimization;
    bool ignore = false;
};

struct RigRelativeConfig {
    uint64_t rigCameraIndex = 0;
    Double3 rigRelativePosition{};
    ExifKeyAndOrValue<Double3> rigRelativeRotation;
    Double3 rigRelativePositionTolerance{};
    Double3 rigRelativeRotationTolerance{};
    RigRelativeProposedSettings proposedSettings;
};

struct RigConfig {
    std::string rigName;
    ExifKey rigCameraIndex;
    ExifKeyAndOrValue<uint64_t> rigReferenceCameraIndex;
    std::optional<uint64_t> rigProcessingReferenceCameraIndex;
    std::vector<RigRelativeConfig> rigRelatives;
    ExifKey captureUID;
    ExifKey flightUID;
    // Older rig firmware writes no rig name; without this list the bands of one trigger would be
    // taken as unrelated photos and the map would lose its spectral bands. Optional "makerAndModelNames".
    std::vector<MakerAndModelName> cameraNames;
};

enum class ShutterType : int32_t { Global = 0, Rolling = 1 };

struct CameraModelsDatabase {
    uint64_t version = 0;
    std::vector<CameraConfig> cameras;
    std::vector<RigConfig> rigs;
};

struct InternalsDatabase {
    uint64_t version = 1;
    std::vector<CameraInternalsConfig> cameras;
};

// What an image's metadata says about its camera; the key of the database look-ups.
struct CameraModelInfo {
    std::optional<std::string> make;
    std::optional<std::string> model;
    std::optional<std::string> lensModel;
    std::optional<std::string> focalLength;  // millimetres, one decimal
    std::optional<std::string> serialNumber;
    std::optional<std::string> software;
    friend bool operator==(const CameraModelInfo&, const CameraModelInfo&) = default;
};

ioimage::PixelType parsePixelType(const std::string& text);
ShutterType parseShutterType(const std::string& text);
Timezone parseTimezone(const std::string& text);
DistortionType parseDistortionType(const std::string& text);
std::string orientationTypeName(const OrientationConfig& config);

} // namespace kwarel::cameracreation
