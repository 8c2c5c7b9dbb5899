#pragma once

#include "image/Matrix.h"

#include <cstdint>

namespace corv::image {

// 8-bit bands: values above max become 255, the others trunc(v * 255 / max) (single
// precision); max 0 or 255 copies the band. The minimum is not used.
Matrix<std::uint8_t> bandTo8Bit(const Matrix<std::uint8_t>& band, std::uint8_t min, std::uint8_t max);
// 16-bit bands: divided by the smallest power of two that brings max (0: the band's largest
// value) to 255 or below; a given non-zero max saturates larger values at 255.
Matrix<std::uint8_t> bandTo8Bit(const Matrix<std::uint16_t>& band, std::uint16_t max);
// int32 bands: as 16-bit; max 0 becomes the band's largest value (0 when negative). With a given
// max below 1 the low 8 bits of the shifted values are kept.
Matrix<std::uint8_t> bandTo8Bit(const Matrix<std::int32_t>& band, std::int32_t max);
// Float bands: linear from [min, max] (both 0: the band's non-NaN range) to [0, 255]; values
// below min give 0, above max 255, NaN 255.
Matrix<std::uint8_t> bandTo8Bit(const Matrix<float>& band, float min, float max);

// The integer stretches used for grey display.
inline Matrix<std::uint8_t> stretchTo8Bit(const Matrix<std::uint8_t>& band, std::uint8_t max)
{
    return bandTo8Bit(band, 0, max);
}
inline Matrix<std::uint8_t> stretchTo8Bit(const Matrix<std::uint16_t>& band, std::uint16_t max)
{
    return bandTo8Bit(band, max);
}
inline Matrix<std::uint8_t> stretchTo8Bit(const Matrix<std::int32_t>& band, std::int32_t max)
{
    return bandTo8Bit(band, max);
}

} // namespace corv::image
