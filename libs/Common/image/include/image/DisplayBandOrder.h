#pragma once

#include "image/BandType.h"

#include <cstdint>
#include <vector>

namespace corv::image {

// Band indices in the roles grey[, alpha] or red, green, blue[, alpha]. Only the broad colour
// types count, so narrow-band multispectral images are never shown as RGB. Without a recognised
// layout the result is 0..n-1 with identityFallback, else empty.
std::vector<std::uint64_t> displayBandOrder(const std::vector<BandInfo>& infos, bool identityFallback);

// An 8-bit image whose display order without fallback names at least three bands.
bool isRgb(int pixelType, const std::vector<BandInfo>& infos);

} // namespace corv::image
