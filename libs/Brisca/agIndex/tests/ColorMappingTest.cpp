/*
 * Checks the in-memory colouring of index images: the ramps themselves, the tables made from them,
 * and the two entry points that colour an image, one taking a finished transfer table and one
 * taking a range and a bin count. Expected colours mostly come from a helper that evaluates the
 * ramp for one level and converts it to bytes, so image results are compared with the ramp
 * function and not with copied numbers. The images are single rows, which lets a test address a
 * pixel by its column alone.
 */
#include "agIndex/ColorMapping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;

namespace {

// One row in which the sample equals its column number, so a table with min 0 and max cols - 1
// covers it exactly.
image::Image<float> ramp(int cols)
{
    image::Image<float> img;
    img.resize(1, 1, cols, true);
    img.setBandInfos({image::BandType::Index});
    for (int c = 0; c < cols; ++c)
        img.band(0).pixels(0, c) = static_cast<float>(c);
    return img;
}

// (red, green, blue) of a coloured pixel, by band type.
agIndex::RgbBytes pixel(const image::Image<std::uint8_t>& img, int c)
{
    // Looking the bands up by type matters because the coloured image is stored as blue, green,
    // red, alpha, while the expected values are written as red, green, blue.
    return {img.band(img.bandIndex(image::BandType::Red)).pixels(0, c),
            img.band(img.bandIndex(image::BandType::Green)).pixels(0, c),
            img.band(img.bandIndex(image::BandType::Blue)).pixels(0, c)};
}

std::uint8_t alpha(const image::Image<std::uint8_t>& img, int c)
{
    return img.band(img.bandIndex(image::BandType::Alpha)).pixels(0, c);
}

agIndex::RgbBytes bytes(float t, agIndex::ColorMap map)
{
    // colorFromValue gives blue first, hence the reversed indices in the return. Channels are
    // clamped to 0..1 and then truncated, not rounded: 0.5 * 255 = 127.5 becomes 127, the grey the
    // tests below expect.
    const auto c = agIndex::colorFromValue(t, map);
    const auto b = [](float v) { return static_cast<std::uint8_t>(255.0f * std::min(1.0f, std::max(0.0f, v))); };
    return {b(c[2]), b(c[1]), b(c[0])};
}

using RGB = agIndex::RgbBytes;

} // namespace

TEST(ColorMapping, RampEndsAreTheFirstAndLastStops)
{
    for (int mode : {-1, 0, 1, 2, 3}) {
        const auto stops = agIndex::colorRampStops(mode);
        EXPECT_EQ(agIndex::rampColor(stops, 0.0f), stops.front());
        EXPECT_EQ(agIndex::rampColor(stops, 1.0f), stops.back());
        // Positions below 0 are clamped to the first stop and not extrapolated.
        EXPECT_EQ(agIndex::rampColor(stops, -3.0f), stops.front());
    }
    // Grayscale middle lies halfway between #1C1C1C and #E5E5E5.
    const auto mid = agIndex::rampColor(agIndex::colorRampStops(-1), 0.5f);
    // 0x1C is 28 and 0xE5 is 229, so the middle is 128.5; the added 1 rounds it up to 129. The
    // ramp between stops rounds, unlike the truncating byte conversion used for the colour maps.
    EXPECT_EQ(mid[0], (0x1C + 0xE5 + 1) / 2);
}

TEST(ColorMap, RampValues)
{
    using agIndex::ColorMap;
    EXPECT_EQ(bytes(0.0f, agIndex::RED_GREEN), (RGB{255, 0, 0}));
    EXPECT_EQ(bytes(0.5f, agIndex::RED_GREEN), (RGB{255, 255, 0}));
    EXPECT_EQ(bytes(1.0f, agIndex::RED_GREEN), (RGB{0, 255, 0}));
    EXPECT_EQ(bytes(1.0f, agIndex::GLOW), (RGB{255, 255, 0}));
    EXPECT_EQ(bytes(0.0f, agIndex::GLOW), (RGB{0, 0, 0}));
    EXPECT_EQ(bytes(0.0f, agIndex::TURBO), (RGB{0x5E, 0x4F, 0xA2}));
    EXPECT_EQ(bytes(1.0f, agIndex::TURBO), (RGB{0x9E, 0x01, 0x42}));
    EXPECT_EQ(bytes(0.5f, agIndex::GRAYSCALE), (RGB{127, 127, 127}));
    // A number that names no colour map gives black instead of an error, and rampEndColors follows
    // the same rule below.
    EXPECT_EQ(bytes(0.5f, static_cast<ColorMap>(7)), (RGB{0, 0, 0}));
    // Rainbow runs from blue through green to orange-red.
    const auto low = bytes(0.0f, agIndex::RAINBOW), mid = bytes(0.45f, agIndex::RAINBOW),
               high = bytes(1.0f, agIndex::RAINBOW);
    EXPECT_GT(low[2], low[0]);
    EXPECT_GT(mid[1], mid[2]);
    EXPECT_GT(high[0], high[2]);
    EXPECT_EQ(agIndex::rampEndColors(agIndex::RED_GREEN), (std::array<RGB, 2>{RGB{255, 0, 0}, RGB{0, 255, 0}}));
    EXPECT_EQ(agIndex::rampEndColors(static_cast<ColorMap>(-5)), (std::array<RGB, 2>{RGB{0, 0, 0}, RGB{0, 0, 0}}));
    image::Histogram<float> table;
    table.buckets = {0.0f, 0.5f, 1.0f};
    // Both table functions return one colour per bucket, taking the bucket's value as the level.
    EXPECT_EQ(agIndex::mapToGrayScale(table), (std::vector<RGB>{{0, 0, 0}, {127, 127, 127}, {255, 255, 255}}));
    EXPECT_EQ(agIndex::mapToColors(table, agIndex::TURBO).back(), (RGB{0x9E, 0x01, 0x42}));
}

TEST(ColorMap, RenderRangeModes)
{
    // Data from 0 to 1, range [0.2, 0.8].
    auto img = ramp(11);
    img.band(0).pixels /= 10.0f;
    img.band(0).pixels(0, 5) = std::numeric_limits<float>::quiet_NaN();
    // Mode 0: 0.9 and 0.1 fall outside the range and turn transparent, 0.4 stays opaque, and the
    // NaN in column 5 is transparent black.
    const auto transparent = agIndex::mapToUcharImage(img, agIndex::TURBO, {0.2, 0.8, 0}, false, 256);
    ASSERT_EQ(transparent.bandInfos(), (std::vector<image::BandInfo>{image::BandType::Blue, image::BandType::Green,
                                                                      image::BandType::Red, image::BandType::Alpha}));
    EXPECT_EQ(alpha(transparent, 9), 0);
    EXPECT_EQ(alpha(transparent, 1), 0);
    EXPECT_EQ(alpha(transparent, 5), 0);
    EXPECT_EQ(pixel(transparent, 5), (RGB{0, 0, 0}));
    EXPECT_EQ(alpha(transparent, 4), 255);
    // Mode 1 keeps out-of-range pixels opaque and gives them the end colour of the side they left:
    // 0.9 takes the last colour, 0.1 the first. NaN has no side and stays transparent in this mode
    // too.
    const auto solid = agIndex::mapToUcharImage(img, agIndex::TURBO, {0.2, 0.8, 1}, false, 256);
    EXPECT_EQ(alpha(solid, 9), 255);
    EXPECT_EQ(pixel(solid, 9), bytes(1.0f, agIndex::TURBO));
    EXPECT_EQ(pixel(solid, 1), bytes(0.0f, agIndex::TURBO));
    EXPECT_EQ(alpha(solid, 5), 0);
    // Colours rise monotonically in grey between the bounds.
    const auto grey = agIndex::mapToUcharImage(ramp(101), agIndex::GRAYSCALE, {25.0, 75.0, 1}, false, 1000);
    for (int c = 26; c <= 75; ++c)
        EXPECT_GE(pixel(grey, c)[0], pixel(grey, c - 1)[0]);
    // On an even ramp 30 lies a tenth of the way from 25 to 75, about 25 of 255, and 70 nine
    // tenths, about 229. The limits 40 and 215 leave room for binning.
    EXPECT_LT(pixel(grey, 30)[0], 40);
    EXPECT_GT(pixel(grey, 70)[0], 215);
    // The display passes its colour mode's stored value as the ramp.
    const auto display = agIndex::mapToUcharImage(img, static_cast<agIndex::ColorMap>(2), {0.2, 0.8, 0}, false, 256);
    // Band 3 is alpha by the order asserted above. Only the mask is compared, since it depends on
    // the range and not on the colour map.
    EXPECT_EQ(display.band(3).pixels, transparent.band(3).pixels);
}

TEST(ColorMap, FlatAndSpreadlessData)
{
    image::Image<float> img;
    img.resizeFilled(1, 1, 3, true, 3.0f);
    // The next float above 3 gives the smallest spread a float range can have, too small to divide
    // into levels.
    img.band(0).pixels(0, 1) = std::nextafter(3.0f, 4.0f);
    img.band(0).pixels(0, 2) = std::numeric_limits<float>::quiet_NaN();
    image::Histogram<float> table;
    table.min = 3.0;
    table.max = std::nextafter(3.0f, 4.0f);
    table.buckets = {0.5f, 1.0f};
    const auto flat = agIndex::colorizeIndexImage(img, table, agIndex::RED_GREEN, std::nullopt);
    for (int c = 0; c < 3; ++c) {
        // Yellow is RED_GREEN at 0.5. Even the pixel equal to max gets it, although the last
        // bucket is 1.0 and would mean green, and in this flat case the NaN pixel is opaque as
        // well.
        EXPECT_EQ(pixel(flat, c), (RGB{255, 255, 0}));
        EXPECT_EQ(alpha(flat, c), 255);
    }
    // Without table values: below the middle of the range the colour of 0, else of 1.
    image::Histogram<float> empty;
    empty.min = 0;
    empty.max = 10;
    image::Image<float> two;
    two.resizeFilled(1, 1, 2, true, 2.0f);
    two.band(0).pixels(0, 1) = 8.0f;
    // The middle of 0..10 is 5, so 2 takes the colour of 0 and 8 the colour of 1.
    const auto split = agIndex::colorizeIndexImage(two, empty, agIndex::RED_GREEN, std::nullopt);
    EXPECT_EQ(pixel(split, 0), (RGB{255, 0, 0}));
    EXPECT_EQ(pixel(split, 1), (RGB{0, 255, 0}));
    // The given range replaces the table's own limits: against 0..1 the value 2 is above the
    // middle, so the same pixel turns from red to green.
    const auto ranged = agIndex::colorizeIndexImage(two, empty, agIndex::RED_GREEN, agIndex::OutOfRangeProperties{0, 1, 1});
    EXPECT_EQ(pixel(ranged, 0), (RGB{0, 255, 0}));
}

TEST(ColorMap, FewerThanTwoBinsThrows)
{
    EXPECT_THROW(agIndex::mapToUcharImage(ramp(4), agIndex::TURBO, {0, 3, 0}, false, 1), std::invalid_argument);
    // Two bins are the smallest accepted count.
    EXPECT_NO_THROW(agIndex::mapToUcharImage(ramp(4), agIndex::TURBO, {0, 3, 0}, false, 2));
}

TEST(ColorMap, EachPixelTakesTheColourOfItsTransferLevel)
{
    // An uneven table: every pixel's colour is the ramp's colour of the table's level of it.
    const int cols = 97;
    image::Image<float> img = ramp(cols);
    image::Histogram<float> table;
    table.min = 0;
    table.max = cols - 1;
    for (int k = 0; k < 7; ++k)
        table.buckets.push_back(std::sqrt((k + 1) / 7.0f));
    for (auto map : {agIndex::RED_GREEN, agIndex::GLOW, agIndex::TURBO, agIndex::RAINBOW}) {
        const auto out = agIndex::colorizeIndexImage(img, table, map, std::nullopt);
        for (int c = 0; c < cols; ++c) {
            const float x = static_cast<float>(c) / static_cast<float>(cols - 1);
            // x is the pixel's place between min and max, and lookup turns it into a level by the
            // table's own rule. The comparison is exact, so the image path has to arrive at the
            // same float level and truncate it in the same way.
            EXPECT_EQ(pixel(out, c), bytes(image::Histogram<float>::lookup(table, x), map)) << c;
            EXPECT_EQ(alpha(out, c), 255);
        }
    }
}

TEST(ColorMap, OneValueTableGivesThatLevel)
{
    image::Image<float> img = ramp(3);
    image::Histogram<float> table;
    table.min = 0;
    table.max = 2;
    // With one bucket there is nothing to step between, so the minimum, middle and maximum all
    // take level 0.5, which is yellow.
    table.buckets = {0.5f};
    const auto out = agIndex::colorizeIndexImage(img, table, agIndex::RED_GREEN, std::nullopt);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pixel(out, c), (RGB{255, 255, 0}));
}

TEST(ColorMap, ImageWithoutBandsGivesTheEmptyColourImage)
{
    const image::Image<float> none;
    const auto out = agIndex::mapToUcharImage(none, agIndex::TURBO, {0, 1, 0}, false, 256);
    // Callers can look up the four colour bands even when there are no pixels.
    EXPECT_EQ(out.bandCount(), 4u);
    EXPECT_EQ(out.rows() * out.cols(), 0);
}
