#pragma once

#include <cstdint>
#include <string>

namespace kwarel::radiometry::optical {

// How the incoming light is accounted for.
enum class CorrectionType : int32_t {
    None = 0,
    Camera = 1,
    SkySensorWithoutAngle = 2,
    SkySensorWithAnglePoseFromCamera = 3,
    SkySensorWithAnglePoseFromIMU = 4,
    SkySensorWithProvidedIlluminationModel = 5,
};

enum class OutputType : int32_t { DigitalNumber = 0, AtCameraRadiance = 1, Reflectance = 2 };

// Why an image of a reflectance target could not be used.
enum class ReflectanceTargetFailureReason : int32_t {
    InvalidInput = 0,
    NoTargetDetected = 1,
    ImageIncompatible = 2,
    UnknownReflectanceFactors = 3,
    BadlyExposed = 4,
    RadiometricCorrectionFailed = 5,
    IoError = 6,
    Unknown = 7,
};

enum class ReflectanceTargetType : int32_t { Custom = 0, Orvelane = 1, MicaSense = 2, Sentera = 3 };

struct SkyModelWarningEntry {
    enum class Type : int32_t { SunBelowHorizon = 0 };
    Type type = Type::SunBelowHorizon;
    uint64_t index = 0;  // position of the image in the list given to the factory
    friend bool operator==(const SkyModelWarningEntry&, const SkyModelWarningEntry&) = default;
};

// Texts of the enumerations; a value outside an enumeration throws std::logic_error.
std::string toString(CorrectionType type);
std::string toString(OutputType type);
std::string toString(ReflectanceTargetFailureReason reason);
std::string toString(ReflectanceTargetType type);
std::string toString(SkyModelWarningEntry::Type type);

// Exact, case-sensitive; throws InvalidData for any other text.
CorrectionType correctionTypeFromString(const std::string& text);

OutputType outputTypeFor(CorrectionType type, bool usesReflectanceTarget);
// The pipeline's radiometry helper's name for it.
inline OutputType outputTypeOf(CorrectionType type, bool usesReflectanceTarget)
{
    return outputTypeFor(type, usesReflectanceTarget);
}

// Types 3 to 5: the sun's angle enters the correction.
bool usesSunAngle(CorrectionType type);

} // namespace kwarel::radiometry::optical

namespace kwarel::radiometry {

// The text of a reflectance target type, as the pipeline's radiometry helper names it.
inline std::string reflectanceTargetTypeName(optical::ReflectanceTargetType type) { return optical::toString(type); }

} // namespace kwarel::radiometry
