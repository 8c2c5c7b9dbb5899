/*
 * Supplies colour ramps as lists of evenly spaced stops and blends between neighbouring stops.
 * colorRampStops picks a list by mode, and rampColor reads such a list at a level from 0 to 1,
 * first stop at 0.
 */
#include "agIndex/ColorMapping.h"

#include "image/Histogram.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace corv::agIndex {
namespace {

RgbStop hex(std::uint32_t v)
{
    // Each cast keeps only the low byte of the shifted value.
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

} // namespace

std::vector<RgbStop> colorRampStops(std::int32_t colorMode)
{
    switch (colorMode) {
    case -1: return {hex(0x1C1C1C), hex(0xE5E5E5)};
    case 0: return {hex(0xed1c24), hex(0xfcee21), hex(0x39b54a)};
    case 1: return {hex(0x2c133e), hex(0x662d91), hex(0xed1c24), hex(0xf47c23), hex(0xfcee21)};
    case 2:
        return {hex(0x5E4FA2), hex(0x3288BD), hex(0x66C2A5), hex(0xABDDA4), hex(0xE6F598), hex(0xFFFFC2),
                hex(0xFEE08B), hex(0xFDAE61), hex(0xF46D43), hex(0xD53E4F), hex(0x9E0142)};
    // Any mode outside -1..2 gets this ramp.
    default:
        return {hex(0x002ef8), hex(0x0066b2), hex(0x358672), hex(0x3e9f29), hex(0x73b310), hex(0xb2c01a),
                hex(0xe6cd23), hex(0xffbe1e), hex(0xff980c), hex(0xff6d00), hex(0xff3c00)};
    }
}

RgbStop rampColor(const std::vector<RgbStop>& stops, float level)
{
    if (stops.empty())
        return {0, 0, 0};
    // NaN must leave here, since clamping would keep it and the conversion to an index would be
    // undefined.
    if (stops.size() == 1 || std::isnan(level))
        return stops.front();
    const float t = std::clamp(level, 0.0f, 1.0f) * static_cast<float>(stops.size() - 1);
    // Capped so that stop i + 1 exists: three stops at level 1 give t = 2, i = 1 and f = 1,
    // exactly the last stop.
    const auto i = std::min(static_cast<std::size_t>(t), stops.size() - 2);
    const float f = t - static_cast<float>(i);
    RgbStop out{};
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(std::lround(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f));
    return out;
}

} // namespace corv::agIndex
