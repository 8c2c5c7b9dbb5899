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
} // namespace

TEST(FalseColorCompositeTablesTest, SizesNamesAndDefaults)
{
    EXPECT_EQ(compositeNames().size(), 26u);
    EXPECT_EQ(multispectralComposites().size(), 10u);
    EXPECT_EQ(rgbComposites().size(), 9u);
    EXPECT_EQ(satelliteComposites().size(), 8u);
    EXPECT_EQ(compositeName(t(0)), "Default");
    EXPECT_EQ(compositeName(t(202)), "GRB Inverted Composite");
    EXPECT_FALSE(compositeName(t(100)).has_value());
    EXPECT_TRUE(findComposite(multispectralComposites(), t(0))->empty());
    EXPECT_TRUE(findComposite(rgbComposites(), t(0))->empty());
    EXPECT_FALSE(findComposite(rgbComposites(), t(100)).has_value());
    EXPECT_FALSE(findComposite(satelliteComposites(), t(100)).has_value());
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
    const auto falseColor = *findComposite(multispectralComposites(), t(4));
    EXPECT_EQ(falseColor.channels.at(BandType::Red).label, "NIR");
    EXPECT_EQ(falseColor.channels.at(BandType::Green).bandTypes,
              (std::vector<BandType>{BandType::Red, BandType::RedNarrow}));
    const auto swir = *findComposite(satelliteComposites(), t(101));
    EXPECT_EQ(swir.channels.at(BandType::Red).bandIndex, 9u);
    EXPECT_TRUE(swir.channels.at(BandType::Red).bandTypes.empty());
    const auto redOnly = *findComposite(rgbComposites(), t(205));
    for (auto channel : {BandType::Red, BandType::Green, BandType::Blue})
        EXPECT_EQ(redOnly.channels.at(channel).pixelFunction(10, 20, 30), 10);
    // A copy owns its data.
    auto copy = *findComposite(rgbComposites(), t(200));
    copy.channels.clear();
    EXPECT_EQ(findComposite(rgbComposites(), t(200))->channels.size(), 3u);
}

TEST(FalseColorCompositeTablesTest, PixelFunctions)
{
    EXPECT_EQ(pixel::greenMinusRed(255, 0, 0), 0);
    EXPECT_EQ(pixel::greenMinusRed(0, 255, 0), 255);
    EXPECT_EQ(pixel::greenMinusRed(50, 50, 0), 191);
    EXPECT_EQ(pixel::meanOfRedAndGreen(255, 254, 0), 254);
    EXPECT_EQ(pixel::excessGreen(0, 100, 0), 255);
    EXPECT_EQ(pixel::excessGreen(100, 100, 100), 127);
    const auto yellow = *findComposite(rgbComposites(), t(200));
    EXPECT_EQ(yellow.channels.at(BandType::Blue).pixelFunction(100, 50, 0), 75);
}
