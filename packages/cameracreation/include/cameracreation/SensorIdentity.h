/*
 * Declares the step that gathers an image's sensor parameters, model name, identifier and rig
 * placement into one record, with helpers that build the name and identifier. The gathering
 * function takes a camera record, up to three optional internals records and an optional rig, and
 * reports through the caller's warnings list. Its result also keeps the source of the model.
 */
#pragma once

#include "cameracreation/SensorModel.h"

#include <optional>
#include <string>
#include <utility>

namespace kwarel::cameracreation {

// A value with its tolerance (position in the rig's units; angles in radians).
struct ValueAndTolerance {
    Double3 value{};
    Double3 tolerance{};
    // Compares the doubles exactly, tolerances included: the tolerance plays no part in equality,
    // so two values a rounding step apart are unequal, and a NaN is unequal even to itself.
    friend bool operator==(const ValueAndTolerance&, const ValueAndTolerance&) = default;
};

struct SensorParametersAndModelSource {
    CameraModelSource source = CameraModelSource::database;
    std::string cameraModelName;
    uint64_t cameraModelId = 0;
    int width = 0;
    int height = 0;
    double pixelSizeInMicrometers = 0.0;
    // Holds either the perspective or the fisheye parameters; code reading it must handle both
    // alternatives.
    CameraParameters parameters;
    // Position and rotation are separately optional, so one may be set without the other; an empty
    // one differs from a zero offset.
    std::optional<ValueAndTolerance> rigRelativePosition;
    std::optional<ValueAndTolerance> rigRelativeRotation;
    PixelRanges pixelRanges;
    std::optional<std::string> imageSource;
};

SensorParametersAndModelSource sensorParametersAndModelSource(
    const CameraConfig& camera, const std::optional<CameraInternalsConfig>& legacy,
    const std::optional<CameraInternalsConfig>& user, const std::optional<CameraInternalsConfig>& mixpanel,
    const std::optional<RigConfig>& rig, const ioimage::metadata::ExifView& view,
    const ioimage::ImageProperties& properties, const std::optional<uint64_t>& defaultRigCameraIndex,
    const CameraModelInfo& info, std::vector<WarningInfo>& warnings);

CameraModelInfo readCameraModelInfo(const ioimage::metadata::ExifView& view);
std::optional<std::string> readSerialNumber(const ioimage::metadata::ExifView& view);
std::string cameraModelName(const CameraModelInfo& info, int64_t width, int64_t height);
std::string cameraModelNameFromExif(const ioimage::metadata::ExifView& view, int64_t width, int64_t height);
std::string sourcePrefixedName(const std::string& name, CameraModelSource source);
// The optional inputs let an absent serial number, zoom or rig index be passed as absent instead
// of as a zero or empty value.
uint64_t cameraModelIdentifier(const std::string& name, const std::optional<std::string>& serialNumber,
                               const std::optional<double>& focalLengthMillimetres,
                               const std::optional<Double2>& principalPointMillimetres,
                               const std::optional<uint64_t>& rigCameraIndex, const std::optional<double>& zoomRatio,
                               const std::optional<std::string>& imageSource, bool dewarping);
std::optional<double> configuredFocalLength(const CameraConfig& camera, const ioimage::metadata::ExifView& view);
std::optional<Double2> configuredPrincipalPoint(const CameraConfig& camera, const ioimage::metadata::ExifView& view);
int parseRigRelativeOptimization(const std::string& text);
int parseSensorInternalsOptimization(const std::string& text);

} // namespace kwarel::cameracreation
