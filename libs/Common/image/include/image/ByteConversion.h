#pragma once

#include "image/Matrix.h"

#include <cstdint>

namespace corv::image {

// An 8-bit rendering of a float band over [min, max]: the integer part of (v - min) × 255 / (max -
// min), values at or above max giving 255. min = max = 0 takes the band's own finite range; any
// other min = max renders [max - 1, max] (or [0, max] when max ≤ 1) with the scale 255. Values
// below min give 0, NaN gives 0.
Matrix<std::uint8_t> toUint8Band(const Matrix<float>& band, float min, float max);

} // namespace corv::image
