#pragma once

#include "image/Image.h"

#include <cstdint>
#include <type_traits>

namespace corv::image {

// 1 where the first Alpha band's value exceeds the threshold (converted to the pixel type: 8- and
// 16-bit truncate and keep the low bits, int32 truncates, float compares as given); all ones of
// the first band's size without an Alpha band; empty for an image without bands.
template <class T>
MaskMatrix bandThresholdMask(const Image<T>& image, float threshold);

// Threshold -1 selects the pixel type's default: 127.5 (8-bit, float), 32767.5 (16-bit), 2^30 (int32).
// An unknown pixel-type code gives an empty mask.
MaskMatrix alphaMask(const ImageBase& image, double threshold = -1.0);
// The names the map display and the camera processing use for alphaMask; the second is the form
// the index formulas call with an image of any pixel type and -1 for its default.
MaskMatrix validPixelMask(const ImageBase& image, double threshold = -1.0);
inline MaskMatrix bandThresholdMask(const ImageBase& image, double threshold = -1.0)
{
    return alphaMask(image, threshold);
}

// 1 where the value is not NaN; infinities are valid.
MaskMatrix nanMask(const Matrix<float>& band);

// The alpha threshold the stitching, the index kernels and the tile statistics test against: a
// pixel is valid when its alpha exceeds it (127 for 8-bit, 32767 for 16-bit, 2^30 for int32,
// 127.5 for the rest).
template <class T>
constexpr float alphaThresholdOf()
{
    if constexpr (std::is_same_v<T, std::uint8_t>)
        return 127.0f;
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return 32767.0f;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return 1073741824.0f;
    else
        return 127.5f;
}

extern template MaskMatrix bandThresholdMask(const Image<std::uint8_t>&, float);
extern template MaskMatrix bandThresholdMask(const Image<std::uint16_t>&, float);
extern template MaskMatrix bandThresholdMask(const Image<float>&, float);
extern template MaskMatrix bandThresholdMask(const Image<std::int32_t>&, float);

} // namespace corv::image
