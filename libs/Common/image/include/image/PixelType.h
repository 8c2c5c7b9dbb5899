#pragma once

#include <cstdint>
#include <limits>
#include <string>

namespace corv::image {

// Codes are stored in files and passed between subsystems: keep the values.
enum PixelType : std::int32_t {
    UInt8 = 0,
    UInt16 = 1,
    Float32 = 2,
    Int32 = 3,
};

// "uint8", "uint16", "float32", "int32"; "unknown" for any other code.
std::string pixelTypeName(int code);

template <class T>
struct PixelTraits;

template <>
struct PixelTraits<std::uint8_t> {
    static constexpr PixelType code = UInt8;
    static constexpr std::uint8_t opaqueAlpha = 255;
};
template <>
struct PixelTraits<std::uint16_t> {
    static constexpr PixelType code = UInt16;
    static constexpr std::uint16_t opaqueAlpha = 65535;
};
template <>
struct PixelTraits<float> {
    static constexpr PixelType code = Float32;
    // Float rasters use the 8-bit scale for opacity, not 1.0.
    static constexpr float opaqueAlpha = 255.0f;
};
template <>
struct PixelTraits<std::int32_t> {
    static constexpr PixelType code = Int32;
    static constexpr std::int32_t opaqueAlpha = std::numeric_limits<std::int32_t>::max();
};

template <class T>
constexpr PixelType pixelTypeOf() { return PixelTraits<T>::code; }

} // namespace corv::image
