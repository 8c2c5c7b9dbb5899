/*
 * Checks the order in which an image's bands are picked for display, and the rule for when an
 * image counts as RGB. A table pairs band types with the two index lists expected from
 * displayBandOrder: for a layout it does not reorder, the flag true gives the bands in stored
 * order and false gives an empty list.
 */
#include "image/DisplayBandOrder.h"
#include "image/Image.h"

#include <gtest/gtest.h>

using namespace corv::image;
using B = BandType;

namespace {

std::vector<BandInfo> infos(std::vector<BandType> types)
{
    std::vector<BandInfo> result;
    for (auto t : types)
        result.push_back({t});
    return result;
}

} // namespace

TEST(DisplayBandOrderTest, Cases)
{
    // Each expected entry is an index into types, in display order: Blue, Green, Red gives {2, 1,
    // 0} because Red is stored at index 2.
    struct Case {
        std::vector<BandType> types;
        std::vector<std::uint64_t> withFallback;
        std::vector<std::uint64_t> withoutFallback;
    };
    const std::vector<Case> cases = {
        {{B::Nir}, {0}, {0}},
        {{B::Alpha, B::Gray}, {1, 0}, {1, 0}},
        {{B::Gray, B::Alpha}, {0, 1}, {0, 1}},
        {{B::Gray, B::Nir}, {0, 1}, {}},
        {{B::Blue, B::Green, B::Red}, {2, 1, 0}, {2, 1, 0}},
        {{B::BlueNarrow, B::GreenNarrow, B::RedNarrow}, {0, 1, 2}, {}},
        {{B::Red, B::Green, B::Blue, B::Nir}, {0, 1, 2, 3}, {}},
        {{B::Alpha, B::Blue, B::Green, B::Red}, {3, 2, 1, 0}, {3, 2, 1, 0}},
        {{B::Red, B::Green, B::Nir, B::Alpha}, {0, 1, 2, 3}, {}},
        {{B::Red, B::Green, B::Blue, B::Alpha, B::Nir}, {0, 1, 2, 3, 4}, {}},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        // The printed size only narrows down the failing row, as several cases have equally many
        // bands.
        EXPECT_EQ(displayBandOrder(infos(c.types), true), c.withFallback) << c.types.size();
        EXPECT_EQ(displayBandOrder(infos(c.types), false), c.withoutFallback) << c.types.size();
    }
}

TEST(DisplayBandOrderTest, IsRgbOnlyForEightBitColour)
{
    const auto rgb = infos({B::Red, B::Green, B::Blue});
    EXPECT_TRUE(isRgb(UInt8, rgb));
    EXPECT_FALSE(isRgb(UInt16, rgb));
    EXPECT_TRUE(isRgb(UInt8, infos({B::Red, B::Green, B::Blue, B::Alpha})));
    EXPECT_FALSE(isRgb(UInt8, infos({B::Gray, B::Alpha})));

    Image<std::uint8_t> image;
    image.resize(3, 1, 1, true);
    // This has to follow resize, which sets the types back to Unknown.
    image.setBandInfos(rgb);
    EXPECT_TRUE(image.isRgb());
}
