#pragma once

#include "agIndex/ColorMap.h"
#include "image/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The map display's gradient stops of the colour modes.
namespace corv::agIndex {

// Colour modes by their stored values: GRAYSCALE -1, RED_GREEN 0, GLOW 1, TURBO 2, RAINBOW 3.
using RgbStop = std::array<std::uint8_t, 3>;

// The ramp stops of a colour mode, evenly spread over the levels 0..1. Unknown modes (RAINBOW
// and INVALID among them) get the blue-to-orange ramp.
std::vector<RgbStop> colorRampStops(std::int32_t colorMode);
// Linear interpolation between the stops at a level in [0, 1] (clamped).
RgbStop rampColor(const std::vector<RgbStop>& stops, float level);

} // namespace corv::agIndex
