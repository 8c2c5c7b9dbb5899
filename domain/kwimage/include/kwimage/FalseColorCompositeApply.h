#pragma once

#include "agIndex/FalseColorComposite.h"
#include "image/Image.h"

#include <array>
#include <cstdint>

namespace corv::image {

// True when every channel can be fed: one of its band types occurs, or its band index is
// below the band count. An empty composite is always available.
bool isCompositeAvailable(const ImageBase& source, const falseColorComposite::FalseColorCompositeData& composite);

// The contrast applied to the results of pixel functions, indexed by the result:
// int((v - 128) * 1.6 + 128) in single precision, clamped to 0..255.
const std::array<std::uint8_t, 256>& compositeContrast();

// Fills the Red, Green and Blue bands of the 8-bit preview from the source as the composite
// defines them: 8-bit RGB sources through the channels' pixel functions (contrast 1.6 around
// 128), other sources band by band, stretched with the composite's range for that band.
// NonExistentBandError when a channel's source band is missing; std::out_of_range when the
// composite has no value range for a band it stretches.
template <class T>
void applyFalseColorComposite(const Image<T>& source, Image<std::uint8_t>& preview,
                              falseColorComposite::FalseColorCompositeData composite);

extern template void applyFalseColorComposite(const Image<std::uint8_t>&, Image<std::uint8_t>&,
                                              falseColorComposite::FalseColorCompositeData);
extern template void applyFalseColorComposite(const Image<std::uint16_t>&, Image<std::uint8_t>&,
                                              falseColorComposite::FalseColorCompositeData);
extern template void applyFalseColorComposite(const Image<std::int32_t>&, Image<std::uint8_t>&,
                                              falseColorComposite::FalseColorCompositeData);
extern template void applyFalseColorComposite(const Image<float>&, Image<std::uint8_t>&,
                                              falseColorComposite::FalseColorCompositeData);

} // namespace corv::image
