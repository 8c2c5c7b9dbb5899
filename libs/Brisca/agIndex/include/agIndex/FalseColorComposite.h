#pragma once

#include "image/BandType.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::falseColorComposite {

// Value range that stretches one source band to 8 bits; {0, 0} means the band's own range.
struct BandValueRange {
    float low = 0.0f;
    float high = 0.0f;

    friend bool operator==(const BandValueRange&, const BandValueRange&) = default;
};

// The source of one display channel.
struct ChannelSource {
    // Candidate band types in order of preference; empty: the band at bandIndex is used.
    std::vector<image::BandType> bandTypes;
    std::string label;
    // For 8-bit RGB sources: the channel's value from the pixel's first three band values.
    std::function<std::uint8_t(std::uint8_t, std::uint8_t, std::uint8_t)> pixelFunction;
    std::uint64_t bandIndex = 0;
};

// The project model's composite tables call the same record by this name.
using FalseColorChannelData = ChannelSource;

// A false-colour composite: which source feeds the red (3), green (5) and blue (7) display
// channels. An empty channel map means the image is shown in its natural display band order.
// A value type: copies own their map, lists and callables.
struct FalseColorCompositeData {
    std::unordered_map<image::BandType, ChannelSource> channels;
    // One range per source band position, used to stretch multispectral bands.
    std::vector<BandValueRange> bandRanges;
    // True in every composite that the tables and the composite model hand out.
    bool enabled = true;
};

} // namespace corv::falseColorComposite
