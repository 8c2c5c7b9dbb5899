/*
 * Maps the texts and variants of the camera database records to enumerators and names. The parsers
 * compare the whole text with case, so "uint8" is not accepted for "UInt8", and a text outside the
 * known set ends in an exception instead of a default value.
 */
#include "cameracreation/CameraDatabaseRecords.h"

#include <stdexcept>

namespace kwarel::cameracreation {

ioimage::PixelType parsePixelType(const std::string& text)
{
    if (text == "UInt8") return ioimage::PixelType::UInt8;
    if (text == "UInt12") return ioimage::PixelType::UInt12;
    if (text == "UInt16") return ioimage::PixelType::UInt16;
    if (text == "Float32") return ioimage::PixelType::Float32;
    throw std::runtime_error("Unknown pixel type " + text);
}

ShutterType parseShutterType(const std::string& text)
{
    if (text == "Global") return ShutterType::Global;
    if (text == "Rolling") return ShutterType::Rolling;
    throw std::runtime_error("Unknown shutter type " + text);
}

Timezone parseTimezone(const std::string& text)
{
    if (text == "unknown") return Timezone::unknown;
    if (text == "UTC") return Timezone::UTC;
    throw std::runtime_error("Unknown timezone " + text);
}

// Throws std::invalid_argument, which a handler for std::runtime_error does not catch, unlike the
// exceptions of the other parsers here.
DistortionType parseDistortionType(const std::string& text)
{
    if (text == "none") return DistortionType::none;
    if (text == "radial3") return DistortionType::radial3;
    if (text == "radial3_tangential2") return DistortionType::radial3_tangential2;
    throw std::invalid_argument("Invalid value \"" + text + "\" for DistortionType");
}

// Depends on the order of the variant's alternatives: index 0 is yaw-pitch-roll.
std::string orientationTypeName(const OrientationConfig& config)
{
    return config.index() == 0 ? "YawPitchRoll" : "OmegaPhiKappa";
}

} // namespace kwarel::cameracreation
