/*
 * Checks how a false colour composite fills an 8-bit RGB preview from a source image. Small
 * one-row images are built in memory, a composite says which source band or pixel function feeds
 * each preview channel, and the preview is compared with values worked out by hand. Three kinds of
 * source are covered: pixel functions on RGB, bands found by type and stretched by a range, and
 * bands picked by index. Composites that need a band the image lacks must be reported as
 * unavailable and must throw when applied.
 */
#include "kwimage/FalseColorCompositeApply.h"

#include <gtest/gtest.h>

using namespace corv::image;
using corv::falseColorComposite::ChannelSource;
using corv::falseColorComposite::FalseColorCompositeData;

namespace {

// Starts at zero, so a channel the composite does not write can be told apart by its zeros.
Image<std::uint8_t> blackPreview(std::int64_t rows, std::int64_t cols)
{
    Image<std::uint8_t> preview;
    preview.resize(3, rows, cols, true);
    preview.setBandInfos({{BandType::Red}, {BandType::Green}, {BandType::Blue}});
    return preview;
}

// Makes a one-row image with one column per value. The width comes from values[0], so all bands
// need the same number of values, and there must be at least one band.
template <class T>
Image<T> withBands(std::vector<BandType> types, std::vector<std::vector<T>> values)
{
    Image<T> image;
    image.resize(types.size(), 1, static_cast<std::int64_t>(values[0].size()), true);
    for (std::size_t b = 0; b < types.size(); ++b) {
        image.band(b).type = types[b];
        for (std::size_t i = 0; i < values[b].size(); ++i)
            image.band(b).pixels(0, static_cast<Eigen::Index>(i)) = values[b][i];
    }
    return image;
}

// Widens the bytes to int so that a failed comparison prints numbers instead of characters.
std::vector<int> values(const Matrix<std::uint8_t>& m)
{
    return std::vector<int>(m.data(), m.data() + m.size());
}

} // namespace

TEST(FalseColorCompositeApplyTest, PixelFunctionsOnRgbWithContrast)
{
    const auto source = withBands<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue},
                                                {{0, 50, 128, 200, 255}, {1, 1, 1, 1, 1}, {2, 2, 2, 2, 2}});
    FalseColorCompositeData composite;
    composite.channels[BandType::Red] = {{BandType::Red}, "Red", [](auto r, auto, auto) { return r; }, 0};
    composite.channels[BandType::Blue] = {{BandType::Green}, "(Red + Green) / 2",
                                          [](auto r, auto g, auto) { return std::uint8_t((r + g) >> 1); }, 0};
    auto preview = blackPreview(1, 5);
    applyFalseColorComposite(source, preview, composite);
    // The function's result is stretched around 128 by 1.6 and clamped: 50 gives 128 - 78 * 1.6 =
    // 3.2, stored as 3; 200 gives 243.2, stored as 243; 0 and 255 would leave the byte range and
    // stay at its ends.
    EXPECT_EQ(values(preview.band(0).pixels), (std::vector<int>{0, 3, 128, 243, 255}));
    EXPECT_EQ(values(preview.band(1).pixels), (std::vector<int>{0, 0, 0, 0, 0})); // absent channel untouched
    EXPECT_EQ(preview.band(2).pixels(0, 4), 128 + static_cast<int>((128 - 128) * 1.6f)); // (255 + 1) >> 1 = 128
}

TEST(FalseColorCompositeApplyTest, MultispectralBandsStretchedByRange)
{
    const auto source = withBands<float>({BandType::Nir, BandType::Green, BandType::Blue},
                                         {{10, 110, 5, 300}, {0, 1, 2, 3}, {7, 8, 6, 100}});
    FalseColorCompositeData traditional;
    traditional.channels[BandType::Red] = {{BandType::Nir}, "NIR", nullptr, 0};
    traditional.channels[BandType::Green] = {{BandType::Blue, BandType::BlueNarrow}, "Blue", nullptr, 0};
    traditional.channels[BandType::Blue] = {{BandType::Green, BandType::GreenNarrow}, "Green", nullptr, 0};
    // Ranges follow the order of the source bands (Nir, Green, Blue), not the order of the preview
    // channels.
    traditional.bandRanges = {{10, 210}, {0, 0}, {7, 7}};
    EXPECT_TRUE(isCompositeAvailable(source, traditional.channels));
    auto preview = blackPreview(1, 4);
    applyFalseColorComposite(source, preview, traditional);
    // Over 10 to 210, the value 110 gives 100 / 200 * 255 = 127.5, cut to 127; 5 and 300 are
    // clamped to 0 and 255.
    EXPECT_EQ(values(preview.band(0).pixels), (std::vector<int>{0, 127, 0, 255}));
    // A range of no width, 7 to 7, acts as a threshold: values from 7 up give 255 and 6 gives 0.
    EXPECT_EQ(values(preview.band(1).pixels), (std::vector<int>{255, 255, 0, 255}));
    // The range {0, 0} gives the same result as the band's own 0 to 3: 1 becomes 85 and 2 becomes
    // 170.
    EXPECT_EQ(values(preview.band(2).pixels), (std::vector<int>{0, 85, 170, 255}));

    // FALSE_COLOR needs a Red band the image lacks: refused before anything is written.
    FalseColorCompositeData falseColor = traditional;
    falseColor.channels[BandType::Green] = {{BandType::Red, BandType::RedNarrow}, "Red", nullptr, 0};
    EXPECT_FALSE(isCompositeAvailable(source, falseColor.channels));
    auto untouched = blackPreview(1, 4);
    EXPECT_THROW(applyFalseColorComposite(source, untouched, falseColor), NonExistentBandError);
    // The Red channel's own band is present, so its zeros show that all channels are checked
    // before the first one is written.
    EXPECT_EQ(untouched.band(0).pixels.cast<int>().sum(), 0);

    FalseColorCompositeData noRanges = traditional;
    noRanges.bandRanges.clear();
    EXPECT_THROW(applyFalseColorComposite(source, preview, noRanges), std::out_of_range);
}

TEST(FalseColorCompositeApplyTest, BandIndexChannels)
{
    // Both bands have the same type, so only the index can tell them apart.
    const auto source = withBands<std::uint16_t>({BandType::Custom, BandType::Custom}, {{0, 100}, {50, 0}});
    FalseColorCompositeData satellite;
    // With no band types listed, the last field picks the source band, counted from 0: here the
    // second one, whose 50 of 100 becomes 127.
    satellite.channels[BandType::Red] = {{}, "SWIR", nullptr, 1};
    satellite.bandRanges = {{0, 100}, {0, 100}};
    auto preview = blackPreview(1, 2);
    applyFalseColorComposite(source, preview, satellite);
    EXPECT_EQ(values(preview.band(0).pixels), (std::vector<int>{127, 0}));
    satellite.channels[BandType::Green] = {{}, "NIR", nullptr, 9};
    EXPECT_FALSE(isCompositeAvailable(source, satellite.channels));
    EXPECT_THROW(applyFalseColorComposite(source, preview, satellite), NonExistentBandError);
    // A composite without channels needs no band, so it counts as available.
    EXPECT_TRUE(isCompositeAvailable(source, FalseColorCompositeData{}.channels));
}
