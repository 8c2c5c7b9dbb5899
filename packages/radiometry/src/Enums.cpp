/*
 * Converts the radiometry enums to and from text and answers small questions about correction
 * types. Each text table is indexed by the enumerator's integer value, so table order and enum
 * order have to change together. Values outside a table raise std::logic_error, while unknown text
 * raises InvalidData.
 */
#include "radiometry/Enums.h"

#include "radiometry/Errors.h"
#include "radiometry/Types.h"

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace kwarel::radiometry {

// An absent wavelength or width becomes 0, so a band lacking both values gets the key {0, 0}.
BandKey bandKey(const BandInfo& band) { return {band.centralWavelength.value_or(0), band.fwhm.value_or(0)}; }

// Drops the fraction towards zero: 12.9 gives 12 and -0.5 gives 0.
int64_t captureSeconds(const ImageInfo& info) { return static_cast<int64_t>(std::trunc(info.captureTime)); }

double toDegrees(double radians) { return radians / std::numbers::pi * 180.0; }

namespace optical {
namespace {

// Two accepted spellings of one correction type. toString emits the first, and parsing takes
// either.
struct CorrectionTypeTexts {
    const char* written;
    const char* camelCase;
};

// The position is the enumerator value in both directions: toString indexes with it and
// correctionTypeFromString casts it back. Inserting a row in the middle would shift the meaning of
// the later ones.
constexpr std::array<CorrectionTypeTexts, 6> kCorrectionTypeTexts{{
    {"none", "None"},
    {"camera", "Camera"},
    {"sky_sensor_without_angle", "SkySensorWithoutAngle"},
    {"sky_sensor_with_angle_pose_from_camera", "SkySensorWithAnglePoseFromCamera"},
    {"sky_sensor_with_angle_pose_from_imu", "SkySensorWithAnglePoseFromIMU"},
    {"sky_sensor_with_provided_illumination_model", "SkySensorWithProvidedIlluminationModel"},
}};

// Shared lookup for the single-spelling tables. The negative check comes before the cast to
// size_t, which would turn -1 into a huge index. The error prefix has to end in a space because
// the number is appended directly.
template <size_t N>
std::string textOf(const std::array<const char*, N>& texts, int32_t value, const char* error)
{
    if (value < 0 || value >= static_cast<int32_t>(N)) throw std::logic_error(error + std::to_string(value));
    return texts[static_cast<size_t>(value)];
}

} // namespace

std::string toString(CorrectionType type)
{
    const auto value = static_cast<int32_t>(type);
    if (value < 0 || value >= static_cast<int32_t>(kCorrectionTypeTexts.size()))
        throw std::logic_error("Invalid correction type " + std::to_string(value));
    return kCorrectionTypeTexts[static_cast<size_t>(value)].written;
}

std::string toString(OutputType type)
{
    static constexpr std::array<const char*, 3> texts{"digital number", "at-camera radiance", "reflectance"};
    return textOf(texts, static_cast<int32_t>(type), "Invalid OutputType ");
}

std::string toString(ReflectanceTargetFailureReason reason)
{
    static constexpr std::array<const char*, 8> texts{"Invalid input.",
                                                      "No target detected.",
                                                      "Image is incompatible.",
                                                      "Not all reflectance factors are known.",
                                                      "The target is badly exposed.",
                                                      "Radiometric correction failed.",
                                                      "An I/O error occured.",
                                                      "unknown"};
    return textOf(texts, static_cast<int32_t>(reason), "Invalid ReflectanceTargetFailureReason ");
}

std::string toString(ReflectanceTargetType type)
{
    static constexpr std::array<const char*, 4> texts{"custom", "Orvelane", "MicaSense", "Sentera"};
    return textOf(texts, static_cast<int32_t>(type), "Invalid reflectance target type ");
}

std::string toString(SkyModelWarningEntry::Type type)
{
    static constexpr std::array<const char*, 1> texts{"Sun below horizon"};
    return textOf(texts, static_cast<int32_t>(type), "Invalid SkyModelWarningEntry::Type ");
}

// The comparison is exact and case-sensitive: "camera" and "Camera" are both accepted, "CAMERA" is
// not. Text produced by toString converts back to the same value.
CorrectionType correctionTypeFromString(const std::string& text)
{
    for (size_t i = 0; i < kCorrectionTypeTexts.size(); ++i) {
        if (text == kCorrectionTypeTexts[i].written || text == kCorrectionTypeTexts[i].camelCase)
            return static_cast<CorrectionType>(i);
    }
    throw InvalidData("Invalid correction type string " + text);
}

// The reflectance target matters for camera correction only; the four sky sensor types yield
// reflectance with or without one.
OutputType outputTypeFor(CorrectionType type, bool usesReflectanceTarget)
{
    switch (type) {
    case CorrectionType::Camera:
        return usesReflectanceTarget ? OutputType::Reflectance : OutputType::AtCameraRadiance;
    case CorrectionType::SkySensorWithoutAngle:
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU:
    case CorrectionType::SkySensorWithProvidedIlluminationModel:
        return OutputType::Reflectance;
    // Catches every value without a case above, including integers outside the enum, so this
    // function does not throw where toString would.
    default:
        return OutputType::DigitalNumber;
    }
}

// Of the sky sensor types, SkySensorWithoutAngle is the one that gives false here.
bool usesSunAngle(CorrectionType type)
{
    return type == CorrectionType::SkySensorWithAnglePoseFromCamera ||
           type == CorrectionType::SkySensorWithAnglePoseFromIMU ||
           type == CorrectionType::SkySensorWithProvidedIlluminationModel;
}

} // namespace optical
} // namespace kwarel::radiometry
