/*
 * Converts hue, saturation and value, or a single grey level, into blue-green-red float triples
 * and packs such triples into bytes.
 */
#include "utils/Color.h"

#include <cmath>

namespace corv::utils {

ColorBgr hsvToBgr(float h, float s, float v)
{
    if (s == 0.0f) return {v, v, v};
    const float sector = h / 60.0f;
    const int whole = static_cast<int>(std::floor(sector));
    // The position inside the sector: hue 90 gives sector 1.5, so whole is 1, f is 0.5, and q is
    // half of v at full saturation.
    const float f = sector - static_cast<float>(whole);
    // Sectors 0 to 4 by number; the last branch takes 5 and every hue outside [0, 360).
    const int i = whole;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    switch (i) {
    case 0: return {p, t, v};
    case 1: return {p, v, q};
    case 2: return {t, v, p};
    case 3: return {v, q, p};
    case 4: return {v, p, t};
    default: return {q, p, v};
    }
}

ColorBgr grayColor(float value)
{
    return {value, value, value};
}

ColorBytes colorToBytes(const ColorBgr& color)
{
    ColorBytes bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The cast truncates instead of rounding, so 0.5 becomes 127.
        bytes[i] = static_cast<std::uint8_t>(static_cast<std::int64_t>(color[i] * 255.0f) & 0xff);
    }
    return bytes;
}

} // namespace corv::utils
