#include "agIndex/ColorMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;

namespace {

image::Image<float> ramp(int cols)
{
    image::Image<float> img;
    img.resize(1, 1, cols, true);
    img.setBandInfos({image::BandType::Index});
    for (int c = 0; c < cols; ++c)
        img.band(0).pixels(0, c) = static_cast<float>(c);
    return img;
}

agIndex::RgbStop pixel(const image::Image<std::uint8_t>& img, int c)
{
    return {img.band(0).pixels(0, c), img.band(1).pixels(0, c), img.band(2).pixels(0, c)};
}

} // namespace

TEST(ColorMapping, RampEndsAreTheFirstAndLastStops)
{
    for (int mode : {-1, 0, 1, 2, 3}) {
        const auto stops = agIndex::colorRampStops(mode);
        EXPECT_EQ(agIndex::rampColor(stops, 0.0f), stops.front());
        EXPECT_EQ(agIndex::rampColor(stops, 1.0f), stops.back());
        EXPECT_EQ(agIndex::rampColor(stops, -3.0f), stops.front());
    }
    // Grayscale middle lies halfway between #1C1C1C and #E5E5E5.
    const auto mid = agIndex::rampColor(agIndex::colorRampStops(-1), 0.5f);
    EXPECT_EQ(mid[0], (0x1C + 0xE5 + 1) / 2);
}

TEST(ColorMapping, LinearRangeTransparentOutside)
{
    const auto img = ramp(101); // values 0..100
    const auto out = agIndex::mapToUcharImage(img, -1, {25.0, 75.0, false}, false, 1000);
    ASSERT_EQ(out.bandCount(), 4u);
    EXPECT_EQ(out.band(3).pixels(0, 10), 0);
    EXPECT_EQ(out.band(3).pixels(0, 90), 0);
    EXPECT_EQ(out.band(3).pixels(0, 50), 255);
    const auto stops = agIndex::colorRampStops(-1);
    EXPECT_NEAR(pixel(out, 25)[0], stops.front()[0], 2);
    EXPECT_NEAR(pixel(out, 75)[0], stops.back()[0], 2);
    EXPECT_NEAR(pixel(out, 50)[0], (0x1C + 0xE5) / 2.0, 3);
    // Monotonic grey between the bounds.
    for (int c = 26; c <= 75; ++c)
        EXPECT_GE(pixel(out, c)[0], pixel(out, c - 1)[0]);
}

TEST(ColorMapping, SolidKeepsEndColoursAndNanStaysTransparent)
{
    auto img = ramp(101);
    img.band(0).pixels(0, 3) = std::numeric_limits<float>::quiet_NaN();
    const auto out = agIndex::mapToUcharImage(img, 0, {25.0, 75.0, true}, false, 256);
    const auto stops = agIndex::colorRampStops(0);
    EXPECT_EQ(out.band(3).pixels(0, 10), 255);
    EXPECT_EQ(pixel(out, 10), stops.front());
    EXPECT_EQ(pixel(out, 95), stops.back());
    EXPECT_EQ(out.band(3).pixels(0, 3), 0);
}

TEST(ColorMapping, FewerThanTwoBinsThrows)
{
    EXPECT_THROW(agIndex::mapToUcharImage(ramp(4), 2, {0, 3, false}, false, 1), std::invalid_argument);
}
