/*
 * Checks how a composite is applied to an image: whether its bands are present, how band values
 * are stretched to 8 bits, and which channel function writes which output band. Small one-row
 * images are built by hand, run through applyComposite into a black RGB image, and read back as
 * plain integers. The stretch and the contrast table are also tested on their own through the
 * internal compositeSteps header, so a wrong output can be traced to one step.
 */
#include "agIndex/CompositeApply.h"
#include "agIndex/FalseColorCompositeTables.h"
#include "../src/compositeSteps.h"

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
std::uint8_t excessGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return pixelFunctionOf(203, BandType::Red, r, g, b); }
std::uint8_t meanOfRedAndGreen(std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    return pixelFunctionOf(200, BandType::Blue, r, g, b);
}
} // namespace

TEST(FalseColorCompositeTest, CopiesOwnTheirChannels)
{
    FalseColorCompositeData data;
    EXPECT_TRUE(data.channels.empty());
    EXPECT_TRUE(data.enabled);
    // The initializers follow the field order: band types, label, pixel function, band index.
    data.channels[BandType::Red] = {{BandType::Nir}, "NIR", nullptr, 0};
    data.channels[BandType::Green] = {{}, "mean", [](std::uint8_t r, std::uint8_t g, std::uint8_t) {
                                          return static_cast<std::uint8_t>((r + g) >> 1);
                                      }, 2};
    data.bandRanges = {{0.1f, 0.9f}};
    FalseColorCompositeData copy = data;
    // The source is emptied after the copy, so the checks below pass only if the copy holds its
    // own channels and ranges.
    data.channels.clear();
    data.bandRanges.clear();
    ASSERT_FALSE(copy.channels.empty());
    EXPECT_EQ(copy.channels.at(BandType::Red).label, "NIR");
    // (201 + 100) >> 1 is 150; the half is dropped.
    EXPECT_EQ(copy.channels.at(BandType::Green).pixelFunction(201, 100, 0), 150);
    EXPECT_EQ(copy.channels.at(BandType::Green).bandIndex, 2u);
    EXPECT_EQ(copy.bandRanges.front(), (BandValueRange{0.1f, 0.9f}));
}

namespace {

using corv::image::Image;

template <class T>
Image<T> withBands(std::vector<BandType> types, std::vector<std::vector<double>> values)
{
    // Builds a one-row image in which each inner vector fills one band. The first vector sets the
    // column count, so there must be at least one, none of the others may be longer, and there
    // must be a vector for each type.
    Image<T> image;
    image.resizeFilled(types.size(), 1, static_cast<std::int64_t>(values[0].size()), true, T(0));
    for (std::size_t b = 0; b < types.size(); ++b) {
        image.band(b).type = types[b];
        for (std::size_t i = 0; i < values[b].size(); ++i)
            image.band(b).pixels(0, static_cast<Eigen::Index>(i)) = static_cast<T>(values[b][i]);
    }
    return image;
}

Image<std::uint8_t> blackRgb(std::int64_t cols)
{
    // Output bands 0, 1 and 2 are red, green and blue. Starting from 0 makes a skipped write
    // visible in the result.
    Image<std::uint8_t> out;
    out.resizeFilled(3, 1, cols, true, 0);
    out.setBandInfos({BandType::Red, BandType::Green, BandType::Blue});
    return out;
}

// Widens the bytes to int so that they compare with the expected vectors and print as numbers. The
// order is that of storage, which for a single row is the column order.
std::vector<int> row(const corv::image::Matrix<std::uint8_t>& m) { return {m.data(), m.data() + m.size()}; }

} // namespace

TEST(CompositeApply, PixelFunctionsAndContrast)
{
    EXPECT_EQ(excessGreen(0, 255, 0), 255);
    EXPECT_EQ(excessGreen(255, 0, 255), 0);
    EXPECT_EQ(excessGreen(100, 100, 100), 127);
    EXPECT_EQ(meanOfRedAndGreen(201, 100, 0), 150);
    // The contrast table is an S-shaped curve: both ends and 128 stay put, 50 is darkened to 3 and
    // 200 is raised to 243.
    const auto& contrast = compositeContrast();
    EXPECT_EQ(contrast[0], 0);
    EXPECT_EQ(contrast[50], 3);
    EXPECT_EQ(contrast[128], 128);
    EXPECT_EQ(contrast[200], 243);
    EXPECT_EQ(contrast[255], 255);
    // The RGB table on an 8-bit RGB image: every channel through its function.
    const auto rgb = withBands<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}, {{0, 255}, {255, 0}, {0, 255}});
    auto out = blackRgb(2);
    applyComposite(rgb, out, rgbComposites().at(t(203)));
    // Pixel 0 is pure green and pixel 1 is magenta, so excess green gives 255 and 0 in the red
    // output.
    EXPECT_EQ(row(out.band(0).pixels), (std::vector<int>{255, 0}));
    EXPECT_EQ(row(out.band(1).pixels), (std::vector<int>{255, 0}));
    EXPECT_EQ(row(out.band(2).pixels), (std::vector<int>{0, 255}));
}

TEST(CompositeApply, StretchRanges)
{
    corv::image::Matrix<float> band(1, 4);
    band << 110, 5, 300, NAN;
    // 110 is halfway through 10 to 210, and 127.5 is truncated to 127. Values outside the range
    // are clamped, and NaN takes the upper end.
    EXPECT_EQ(row(stretchBand(band, 10, 210)), (std::vector<int>{127, 0, 255, 255}));
    // With both ends 0 the result matches the band's own range of 5 to 300: 105 / 295 * 255 is
    // 90.8, cut to 90.
    EXPECT_EQ(row(stretchBand(band, 0, 0)), (std::vector<int>{90, 0, 255, 255}));
    corv::image::Matrix<float> constant(1, 3);
    constant << 7, 8, 3;
    // Equal ends above 1 act as a threshold: 7 and 8 reach it and become 255, 3 becomes 0.
    EXPECT_EQ(row(stretchBand(constant, 7, 7)), (std::vector<int>{255, 255, 0}));
    // Equal ends at or below 1 stretch from 0; NaN counts as the upper end.
    corv::image::Matrix<float> small(1, 2);
    small << 0.25f, NAN;
    // 0.25 * 255 is 63.75, giving 63; NaN is replaced by 0.5 and gives 127.
    EXPECT_EQ(row(stretchBand(small, 0.5f, 0.5f)), (std::vector<int>{63, 127}));
}

TEST(CompositeApply, AvailabilityAndAlphaPositions)
{
    const auto nirGreenBlue = withBands<std::uint16_t>({BandType::Nir, BandType::Green, BandType::Blue}, {{1}, {2}, {3}});
    EXPECT_TRUE(isCompositeAvailable(nirGreenBlue, multispectralComposites().at(t(3)).channels));
    // Composite 4 needs a red or narrow red band, which this image lacks.
    EXPECT_FALSE(isCompositeAvailable(nirGreenBlue, multispectralComposites().at(t(4)).channels));
    // Band index 9 does not exist in an image of three bands.
    EXPECT_FALSE(isCompositeAvailable(nirGreenBlue, satelliteComposites().at(t(101)).channels));
    EXPECT_TRUE(isCompositeAvailable(nirGreenBlue, FalseColorCompositeData{}.channels));
    auto black = blackRgb(1);
    applyComposite(nirGreenBlue, black, satelliteComposites().at(t(101)));
    // Applying an unavailable composite neither throws nor writes: the output stays black.
    EXPECT_EQ(row(black.band(0).pixels), (std::vector<int>{0}));

    // The NIR band behind an Alpha band takes the second range, not the third.
    const auto withAlpha = withBands<float>({BandType::Red, BandType::Alpha, BandType::Nir, BandType::Green},
                                            {{0.5, 1}, {255, 255}, {0.2, 0.6}, {0.25, 0.5}});
    auto composite = multispectralComposites().at(t(8)); // NIR, Green, Red
    // Ranges belong to the non-alpha bands in image order: red, NIR, green. Counting the alpha
    // band would stretch NIR by 0 to 0.5 and turn its 0.2 into 102 instead of 0.
    composite.bandRanges = {{0, 1}, {0.2f, 0.6f}, {0, 0.5f}};
    auto out = blackRgb(2);
    applyComposite(withAlpha, out, composite);
    EXPECT_EQ(row(out.band(0).pixels), (std::vector<int>{0, 255}));
    EXPECT_EQ(row(out.band(1).pixels), (std::vector<int>{127, 255}));
    EXPECT_EQ(row(out.band(2).pixels), (std::vector<int>{127, 255}));
    composite.bandRanges.pop_back();
    // Green is the third non-alpha band, so with two ranges left its lookup fails. A partly filled
    // list is refused, whereas an empty one is accepted for the 8-bit image above.
    EXPECT_THROW(applyComposite(withAlpha, out, composite), std::out_of_range);
}
