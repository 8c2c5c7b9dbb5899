/*
 * Pins the composite tables that the image code looks up by composite number: their sizes, a few
 * names, the shape of their entries and the arithmetic of the pixel functions stored in them. The
 * RGB functions are reached through the table entries, so a function attached to the wrong channel
 * fails here as well as a wrong formula. The tables are shared by the tests, which therefore only
 * read them or change copies.
 */
#include "agIndex/FalseColorCompositeTables.h"

#include <gtest/gtest.h>

using namespace corv::falseColorComposite;
using corv::image::BandType;

namespace {
// The composite type of a value, as the program's enumeration numbers them.
application::FalseColorCompositeType t(int value)
{
    return static_cast<application::FalseColorCompositeType>(value);
}

// The pixel functions of the RGB composites, reached through the channels that carry them.
std::uint8_t pixelFunctionOf(int type, BandType channel, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return rgbComposites().at(t(type)).channels.at(channel).pixelFunction(r, g, b);
}
std::uint8_t greenMinusRed(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return pixelFunctionOf(204, BandType::Blue, r, g, b); }
std::uint8_t excessGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return pixelFunctionOf(203, BandType::Red, r, g, b); }
std::uint8_t meanOfRedAndGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return pixelFunctionOf(200, BandType::Blue, r, g, b);
}
} // namespace

TEST(FalseColorCompositeTablesTest, SizesNamesAndDefaults)
{
    EXPECT_EQ(compositeNames().size(), 26u);
    EXPECT_EQ(multispectralComposites().size(), 10u);
    EXPECT_EQ(rgbComposites().size(), 9u);
    EXPECT_EQ(satelliteComposites().size(), 8u);
    EXPECT_EQ(compositeNames().at(t(0)), "Default");
    EXPECT_EQ(compositeNames().at(t(202)), "GRB Inverted Composite");
    EXPECT_FALSE(compositeNames().count(t(100)));
    EXPECT_TRUE(multispectralComposites().at(t(0)).channels.empty());
    EXPECT_TRUE(rgbComposites().at(t(0)).channels.empty());
    EXPECT_FALSE(rgbComposites().count(t(100)));
    EXPECT_FALSE(satelliteComposites().count(t(100)));
    // Pointers keep the loop from copying the tables. Entry 0 is exempt from the three-channel
    // check because its channel list is empty by design, as checked just above.
    for (const auto* table : {&multispectralComposites(), &rgbComposites(), &satelliteComposites()})
        for (const auto& [type, data] : *table) {
            EXPECT_TRUE(data.enabled) << static_cast<int>(type);
            EXPECT_TRUE(data.bandRanges.empty()) << static_cast<int>(type);
            if (type != t(0)) {
                EXPECT_EQ(data.channels.size(), 3u) << static_cast<int>(type);
                EXPECT_TRUE(data.channels.count(BandType::Red) && data.channels.count(BandType::Green) &&
                            data.channels.count(BandType::Blue))
                    << static_cast<int>(type);
            }
        }
}

TEST(FalseColorCompositeTablesTest, ChannelsOfSomeEntries)
{
    const auto falseColor = multispectralComposites().at(t(4));
    EXPECT_EQ(falseColor.channels.at(BandType::Red).label, "NIR");
    EXPECT_EQ(falseColor.channels.at(BandType::Green).bandTypes,
              (std::vector<BandType>{BandType::Red, BandType::RedNarrow}));
    const auto swir = satelliteComposites().at(t(101));
    // Satellite entries pick a band by its index and leave the type list empty, where the
    // multispectral entry above matches by band type.
    EXPECT_EQ(swir.channels.at(BandType::Red).bandIndex, 9u);
    EXPECT_TRUE(swir.channels.at(BandType::Red).bandTypes.empty());
    const auto redOnly = rgbComposites().at(t(205));
    for (auto channel : {BandType::Red, BandType::Green, BandType::Blue})
        EXPECT_EQ(redOnly.channels.at(channel).pixelFunction(10, 20, 30), 10);
    // A copy owns its data.
    auto copy = rgbComposites().at(t(200));
    // Clearing the copy must leave the table's three channels alone; shared channel storage would
    // spoil entry 200 for later users.
    copy.channels.clear();
    EXPECT_EQ(rgbComposites().at(t(200)).channels.size(), 3u);
}

TEST(FalseColorCompositeTablesTest, PixelFunctions)
{
    EXPECT_EQ(greenMinusRed(255, 0, 0), 0);
    EXPECT_EQ(greenMinusRed(0, 255, 0), 255);
    EXPECT_EQ(greenMinusRed(50, 50, 0), 191);
    // The sum 509 needs more than 8 bits: 509 >> 1 is 254, while a sum wrapped to 253 would give
    // 126.
    EXPECT_EQ(meanOfRedAndGreen(255, 254, 0), 254);
    EXPECT_EQ(excessGreen(0, 100, 0), 255);
    // Neutral grey lands on 127, the middle of the output range, while pure green reaches 255 even
    // at an input of 100.
    EXPECT_EQ(excessGreen(100, 100, 100), 127);
    const auto yellow = rgbComposites().at(t(200));
    EXPECT_EQ(yellow.channels.at(BandType::Blue).pixelFunction(100, 50, 0), 75);
}
