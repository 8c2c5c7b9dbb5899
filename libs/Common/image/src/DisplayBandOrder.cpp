/*
 * Chooses the order in which bands are shown: colour first, alpha last. When the needed types are
 * absent, the result is the identity order or an empty list, as the caller asked; a single band
 * gives {0} either way.
 */
#include "image/DisplayBandOrder.h"

#include "image/PixelType.h"

namespace corv::image {

std::vector<std::uint64_t> displayBandOrder(const std::vector<BandInfo>& infos, bool identityFallback)
{
    const std::size_t n = infos.size();
    std::vector<std::uint64_t> fallback;
    if (identityFallback)
        for (std::size_t i = 0; i < n; ++i)
            fallback.push_back(i);

    if (n == 1)
        return {0};
    const std::size_t a = bandIndexOfType(infos, BandType::Alpha);
    if (n == 2) {
        if (a == n)
            return fallback;
        // With two bands, 1 - a is the band that is not alpha: {Alpha, Gray} gives {1, 0}.
        return {1 - a, a};
    }
    if (n == 3 || n == 4) {
        if (n == 4 && a == n)
            return fallback;
        const std::size_t r = bandIndexOfType(infos, BandType::Red);
        const std::size_t g = bandIndexOfType(infos, BandType::Green);
        const std::size_t b = bandIndexOfType(infos, BandType::Blue);
        if (r == n || g == n || b == n)
            return fallback;
        if (n == 3)
            return {r, g, b};
        return {r, g, b, a};
    }
    return fallback;
}

bool isRgb(int pixelType, const std::vector<BandInfo>& infos)
{
    // Without the identity fallback, three or more entries can only mean that red, green and blue
    // were all found.
    return pixelType == UInt8 && displayBandOrder(infos, false).size() >= 3;
}

} // namespace corv::image
