#include "agIndex/FalseColorComposite.h"

#include <gtest/gtest.h>

using namespace corv::falseColorComposite;
using corv::image::BandType;

TEST(FalseColorCompositeTest, CopiesOwnTheirChannels)
{
    FalseColorCompositeData data;
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(data.version, 1);
    data.channels[BandType::Red] = {{BandType::Nir}, "NIR", nullptr, 0};
    data.channels[BandType::Green] = {{}, "mean", [](std::uint8_t r, std::uint8_t g, std::uint8_t) {
                                          return static_cast<std::uint8_t>((r + g) >> 1);
                                      }, 2};
    data.valueRanges = {{0.1f, 0.9f}};
    FalseColorCompositeData copy = data;
    data.channels.clear();
    data.valueRanges.clear();
    ASSERT_FALSE(copy.empty());
    EXPECT_EQ(copy.channels.at(BandType::Red).label, "NIR");
    EXPECT_EQ(copy.channels.at(BandType::Green).pixelFunction(201, 100, 0), 150);
    EXPECT_EQ(copy.channels.at(BandType::Green).bandIndex, 2u);
    EXPECT_EQ(copy.valueRanges.front(), (BandValueRange{0.1f, 0.9f}));
}
