#pragma once

#include "image/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::agIndex {

// Colour modes by their stored values: GRAYSCALE -1, RED_GREEN 0, GLOW 1, TURBO 2, RAINBOW 3.
using RgbStop = std::array<std::uint8_t, 3>;

// The ramp stops of a colour mode, evenly spread over the levels 0..1. Unknown modes (RAINBOW
// and INVALID among them) get the blue-to-orange ramp.
std::vector<RgbStop> colorRampStops(std::int32_t colorMode);
// Linear interpolation between the stops at a level in [0, 1] (clamped).
RgbStop rampColor(const std::vector<RgbStop>& stops, float level);

// The value range a colour map renders; solid: values outside get the end colours instead of
// being transparent.
struct RenderRange {
    double min = 0.0;
    double max = 0.0;
    bool solid = false;
};

// Colours band 0 of a float image: a histogram with `bins` buckets, the colour-conversion table
// over [range.min, range.max] with 256 levels (equalised or linear), the mode's ramp. The result
// has bands Red, Green, Blue, Alpha; NaN pixels, pixels marked invalid by an Alpha band and,
// unless solid, pixels outside the range are transparent. Throws std::invalid_argument
// "Number of bins must be greater than 1." for fewer than two bins.
image::Image<std::uint8_t> mapToUcharImage(const image::Image<float>& image, std::int32_t colorMode,
                                           const RenderRange& range, bool equalize, std::size_t bins);

} // namespace corv::agIndex
