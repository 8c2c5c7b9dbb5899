#pragma once

#include "agIndex/FalseColorComposite.h"
#include "image/Image.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Rendering a false-colour composite into the red, green and blue bands of an 8-bit image.
namespace corv::falseColorComposite {

// True when every channel can be fed; an empty composite is always available.
bool isCompositeAvailable(const image::ImageBase& source,
                          const std::unordered_map<image::BandType, ChannelSource>& channels);

// int((v - 128) * 1.6 + 128) in single precision, clamped to 0..255, indexed by v: the contrast
// given to the results of pixel functions (the map display's packed-image conversion uses it too).
const std::array<std::uint8_t, 256>& compositeContrast();

// Writes the composite into the output's bands typed Red, Green and Blue (the caller creates
// them, black). Nothing is written when the composite is not available for the source. 8-bit RGB
// sources go through the channels' pixel functions with the contrast above; other sources are
// stretched band by band with the range of the band's position among the non-Alpha bands
// (std::out_of_range when the composite has no such range).
template <class T>
void applyComposite(const image::Image<T>& source, image::Image<std::uint8_t>& output,
                    const FalseColorCompositeData& composite);

extern template void applyComposite(const image::Image<std::uint8_t>&, image::Image<std::uint8_t>&,
                                    const FalseColorCompositeData&);
extern template void applyComposite(const image::Image<std::uint16_t>&, image::Image<std::uint8_t>&,
                                    const FalseColorCompositeData&);
extern template void applyComposite(const image::Image<std::int32_t>&, image::Image<std::uint8_t>&,
                                    const FalseColorCompositeData&);
extern template void applyComposite(const image::Image<float>&, image::Image<std::uint8_t>&,
                                    const FalseColorCompositeData&);

} // namespace corv::falseColorComposite
