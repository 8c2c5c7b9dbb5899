#pragma once

#include <array>
#include <cstdint>

namespace corv::utils {

// Colour triples of the index colour ramps, in blue, green, red order, components normally in [0, 1].
using ColorBgr = std::array<float, 3>;
using ColorBytes = std::array<std::uint8_t, 3>;

// Hue in degrees; hue 360 falls into the last sector (blue + red), not back to red.
ColorBgr hsvToBgr(float hue, float saturation, float value);
inline ColorBgr hsvToRgb(float hue, float saturation, float value) { return hsvToBgr(hue, saturation, value); }
ColorBgr grayColor(float value);
// Each component times 255, truncated toward zero, low 8 bits kept (no clamping).
ColorBytes colorToBytes(const ColorBgr& color);

template <class Component>
std::array<Component, 3> swapRedBlue(const std::array<Component, 3>& color)
{
    return {color[2], color[1], color[0]};
}

} // namespace corv::utils
