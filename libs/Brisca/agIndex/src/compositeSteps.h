#pragma once

// The steps of applyComposite, kept out of the library's interface (its tests read them).
#include "agIndex/FalseColorComposite.h"
#include "image/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace corv::falseColorComposite {

// The band of the image that feeds the channel: the first band of the earliest listed type that
// occurs, or the band at bandIndex when no types are listed; the band count when there is none.
std::size_t resolveChannel(const std::vector<image::BandInfo>& infos, const ChannelSource& channel);

// A band stretched to 8 bits over [low, high] ({0, 0}: the band's own non-NaN range; equal ends:
// scale 255 from high - 1, or from 0 when high <= 1); NaN counts as high.
image::Matrix<std::uint8_t> stretchBand(const image::Matrix<float>& band, float low, float high);

} // namespace corv::falseColorComposite
