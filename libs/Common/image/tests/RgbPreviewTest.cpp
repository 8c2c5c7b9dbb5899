/*
 * Builds tiny images with known band types, runs makeRgbPreview on them and compares the resulting
 * 8-bit bands value by value. The cases follow the ways a preview is coloured: a single band,
 * colour bands chosen by type, the NDVI ramp and an explicit composite. The helpers that
 * makeRgbPreview's results depend on, such as the validity mask, the value range and the k-th
 * largest value, are also tested directly, so a failure can be narrowed down.
 */
#include "image/RgbPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv::image;
using corv::falseColorComposite::FalseColorCompositeData;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kNdviMode = 1;

// The preview makeRgbPreview stores (none when it leaves the result empty).
std::unique_ptr<Image<std::uint8_t>> previewOf(const ImageBase& image, FalseColorCompositeData composite,
                                               float percentile, float min, float max, std::int32_t mode = 0)
{
    // Starts out null, so a null return means that no preview was stored.
    std::unique_ptr<Image<std::uint8_t>> result;
    makeRgbPreview(result, image, std::move(composite), percentile, min, max, mode);
    return result;
}

// Builds an image from one value list per band type. Values are written in storage order without a
// bounds check: there must be a list for each type, and none may be longer than rows * cols.
template <class T>
Image<T> withBands(std::int64_t rows, std::int64_t cols, std::vector<BandType> types, std::vector<std::vector<T>> values)
{
    Image<T> image;
    image.resize(types.size(), rows, cols, true);
    for (std::size_t b = 0; b < types.size(); ++b) {
        image.band(b).type = types[b];
        for (std::size_t i = 0; i < values[b].size(); ++i)
            image.band(b).pixels.data()[i] = values[b][i];
    }
    return image;
}

// Widens the bytes to int, so that they compare with plain integer lists and a failed check prints
// numbers instead of characters.
std::vector<int> values(const Matrix<std::uint8_t>& m)
{
    return std::vector<int>(m.data(), m.data() + m.size());
}

} // namespace

TEST(RgbPreviewTest, SingleSixteenBitBandUsesItsMaximum)
{
    const auto image = withBands<std::uint16_t>(1, 3, {BandType::Gray}, {{0, 500, 1000}});
    // With min and max both 0 the range comes from the pixels, here up to 1000.
    const auto preview = previewOf(image, {}, 0.1f, 0, 0);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->bandCount(), 3u);
    // The results equal 500 / 4 and 1000 / 4, so the brightest pixel of a 16-bit band need not
    // reach 255.
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{0, 125, 250}));
    EXPECT_EQ(preview->band(1).pixels, preview->band(0).pixels);
    EXPECT_EQ(preview->band(2).pixels, preview->band(0).pixels);
    EXPECT_EQ(preview->band(0).type, BandType::Red);
    EXPECT_EQ(preview->band(2).type, BandType::Blue);
}

TEST(RgbPreviewTest, EightBitRgbIsCopied)
{
    const auto image = withBands<std::uint8_t>(1, 2, {BandType::Red, BandType::Green, BandType::Blue},
                                                {{1, 200}, {2, 100}, {3, 0}});
    // The result already holds an image, which the call has to replace with the three-band
    // preview.
    std::unique_ptr<Image<std::uint8_t>> result = std::make_unique<Image<std::uint8_t>>();
    makeRgbPreview(result, image, {}, 0.1f, 0, 255, 0);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->bandCount(), 3u);
    EXPECT_EQ(values(result->band(0).pixels), (std::vector<int>{1, 200}));
    EXPECT_EQ(values(result->band(1).pixels), (std::vector<int>{2, 100}));
    EXPECT_EQ(values(result->band(2).pixels), (std::vector<int>{3, 0}));
}

TEST(RgbPreviewTest, FloatWithoutAlphaGetsAlphaFromNaN)
{
    const auto image = withBands<float>(1, 3, {BandType::Dsm}, {{1.0f, kNaN, 3.0f}});
    const auto preview = previewOf(image, {}, 0.1f, 0, 0);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->bandCount(), 4u);
    EXPECT_EQ(preview->band(3).type, BandType::Alpha);
    EXPECT_EQ(values(preview->band(3).pixels), (std::vector<int>{255, 0, 255}));
    // The range 1 to 3 comes from the valid pixels, so 1 maps to 0 and 3 to 255. The NaN pixel is
    // white in the colour band, and the zero alpha hides it.
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{0, 255, 255}));
}

TEST(RgbPreviewTest, ColourBandsFromTypes)
{
    // Nir, RedEdge, Red: Red from the Red band, Green copies it, Blue is their mean.
    const auto image = withBands<std::uint16_t>(1, 2, {BandType::Nir, BandType::RedEdge, BandType::Red},
                                                 {{9, 9}, {9, 9}, {100, 200}});
    const auto groups = previewBandGroups(image.bandInfos());
    ASSERT_EQ(groups.size(), 3u);
    // Green comes first in the groups, and the narrow variant of a colour is accepted for it as
    // well.
    EXPECT_EQ(groups[0], (std::vector<BandType>{BandType::Green, BandType::GreenNarrow}));
    // The explicit range 0 to 200 leaves 100 and 200 as they are. The 9s of Nir and RedEdge must
    // not show up in any channel.
    const auto preview = previewOf(image, {}, 0.1f, 0, 200);
    ASSERT_TRUE(preview);
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{100, 200}));
    EXPECT_EQ(preview->band(1).pixels, preview->band(0).pixels);
    EXPECT_EQ(preview->band(2).pixels, preview->band(0).pixels);
}

TEST(RgbPreviewTest, NdviRamp)
{
    // NDVI -1, 0, 1 and 0/0.
    const auto image = withBands<float>(2, 2, {BandType::Red, BandType::Nir}, {{1, 1, 0, 0}, {0, 1, 1, 0}});
    // The ramp runs from red over yellow to green. The 0 and 1 passed here do not set its ends,
    // since NDVI 0 comes out yellow and not red. The 0/0 pixel gets the same colour as NDVI 1.
    const auto preview = previewOf(image, {}, 0.1f, 0, 1, kNdviMode);
    ASSERT_TRUE(preview);
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{255, 255, 0, 0}));
    EXPECT_EQ(values(preview->band(1).pixels), (std::vector<int>{0, 255, 255, 255}));
    EXPECT_EQ(values(preview->band(2).pixels), (std::vector<int>{0, 0, 0, 0}));

    const auto noNir = withBands<float>(1, 2, {BandType::Red, BandType::Green}, {{1, 2}, {3, 4}});
    // Without a near-infrared band there is no NDVI, and the image already in the result must be
    // cleared, so that a caller cannot mistake it for the new preview.
    std::unique_ptr<Image<std::uint8_t>> result = std::make_unique<Image<std::uint8_t>>();
    makeRgbPreview(result, noNir, {}, 0.1f, 0, 0, kNdviMode);
    EXPECT_FALSE(result);
}

TEST(RgbPreviewTest, FlatNdviIsShownAtTheMiddle)
{
    // Every valid NDVI equals 0: the ramp's middle (yellow) instead of a division by zero.
    const auto image = withBands<std::uint16_t>(1, 3, {BandType::Red, BandType::Nir}, {{5, 7, 0}, {5, 7, 0}});
    const auto preview = previewOf(image, {}, 0.1f, 0, 1, kNdviMode);
    ASSERT_TRUE(preview);
    // The third pixel is 0/0 and has no NDVI; it is painted in the same yellow as the two valid
    // ones.
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{255, 255, 255}));
    EXPECT_EQ(values(preview->band(1).pixels), (std::vector<int>{255, 255, 255}));
}

TEST(RgbPreviewTest, NegativeFloatReflectanceShowsDark)
{
    // Several colour bands take the square root; a negative value counts as 0, not as NaN (white).
    const auto image = withBands<float>(1, 3, {BandType::Red, BandType::Green, BandType::Blue},
                                         {{-0.2f, 0.25f, 1.0f}, {0, 0.25f, 1}, {0, 0.25f, 1}});
    const auto preview = previewOf(image, {}, 0.1f, 0, 1);
    ASSERT_TRUE(preview);
    // The square root of 0.25 is 0.5, and 0.5 * 255 = 127.5 is cut to 127.
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{0, 127, 255}));
    // A negative value is still a valid pixel: the generated alpha stays opaque, as NaN alone
    // makes it transparent.
    EXPECT_EQ(values(preview->band(3).pixels), (std::vector<int>{255, 255, 255}));
}

TEST(RgbPreviewTest, AlphaBandsAndMasks)
{
    auto image = withBands<std::uint16_t>(1, 3, {BandType::Gray, BandType::Alpha}, {{10, 20, 4000}, {0, 65535, 32768}});
    const MaskMatrix mask = previewMask(image);
    EXPECT_EQ(values(mask), (std::vector<int>{0, 1, 1}));
    const auto preview = previewOf(image, {}, 0.1f, 0, 0);
    ASSERT_TRUE(preview);
    ASSERT_EQ(preview->bandCount(), 4u);
    // The preview keeps graded alpha, reduced to 8 bits (32768 becomes 128), although the mask for
    // the same pixels holds just 0 and 1.
    EXPECT_EQ(values(preview->band(3).pixels), (std::vector<int>{0, 255, 128}));
    // Range of the valid pixels only: max 4000 (p is 0 with a single colour band).
    EXPECT_EQ(previewValueRange(image, mask, 0.1f), std::make_pair(std::uint16_t(20), std::uint16_t(4000)));

    // A 32-bit Alpha value is opaque above 2^30, as in the validity masks.
    const auto ints = withBands<std::int32_t>(1, 3, {BandType::Dsm, BandType::Alpha},
                                              {{1, 2, 3}, {1073741823, 1073741824, 1073741825}});
    EXPECT_EQ(values(previewMask(ints)), (std::vector<int>{0, 0, 1}));
}

TEST(RgbPreviewTest, KthLargestValue)
{
    Matrix<int> v(1, 6);
    v << 5, 1, 9, 9, 3, 7;
    // In descending order the values are 9, 9, 7, 5, 3, 1. Duplicates take a rank each, so rank 3
    // is 7. A rank of 0 acts as 1, and one past the end acts as the last.
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 0), 9);
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 1), 9);
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 2), 9);
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 3), 7);
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 6), 1);
    EXPECT_EQ(kthLargestValue<std::int32_t>(v, 60), 1);
}

TEST(RgbPreviewTest, PercentileSaturatesTheBrightest)
{
    // 2000 pixels, 0.1 %: the 2nd largest becomes max.
    Image<std::uint16_t> image;
    image.resize(3, 40, 50, true);
    image.setBandInfos({{BandType::Red}, {BandType::Green}, {BandType::Blue}});
    for (std::size_t b = 0; b < 3; ++b)
        for (Eigen::Index i = 0; i < 2000; ++i)
            image.band(b).pixels.data()[i] = static_cast<std::uint16_t>(i);
    // The outlier replaces red's 0. Red's second largest value is then 1999, while green and blue
    // have 1998 at that rank; the minimum 0 survives in those two bands. Without the percentile,
    // 60000 would stretch the range and turn the rest nearly black.
    image.band(0).pixels.data()[0] = 60000;
    const auto range = previewValueRange(image, previewMask(image), 0.1f);
    EXPECT_EQ(range.first, 0);
    EXPECT_EQ(range.second, 1999);
}

TEST(RgbPreviewTest, CompositeIsApplied)
{
    const auto image = withBands<float>(1, 2, {BandType::Nir, BandType::Red, BandType::Green},
                                         {{0, 1}, {1, 0}, {0.5f, 0.5f}});
    // Each key is an output channel and its entry names the source band: red shows Nir, green
    // shows Red, blue shows Green.
    FalseColorCompositeData composite;
    composite.channels[BandType::Red] = {{BandType::Nir}, "NIR", nullptr, 0};
    composite.channels[BandType::Green] = {{BandType::Red}, "Red", nullptr, 0};
    composite.channels[BandType::Blue] = {{BandType::Green}, "Green", nullptr, 0};
    composite.bandRanges = {{0, 1}, {0, 1}, {0, 1}};
    const auto preview = previewOf(image, composite, 0.1f, 0, 0);
    ASSERT_TRUE(preview);
    EXPECT_EQ(values(preview->band(0).pixels), (std::vector<int>{0, 255}));
    EXPECT_EQ(values(preview->band(1).pixels), (std::vector<int>{255, 0}));
    // Composite channels are scaled linearly within their range: 0.5 gives 127, where the square
    // root used for plain colour bands would give 180.
    EXPECT_EQ(values(preview->band(2).pixels), (std::vector<int>{127, 127}));

    // previewOf took its own copy, so the composite can be changed and used again. A channel
    // asking for a band the image lacks must throw, unlike the NDVI case, which leaves the result
    // empty.
    composite.channels[BandType::Blue] = {{BandType::Swir}, "SWIR", nullptr, 0};
    EXPECT_THROW(previewOf(image, composite, 0.1f, 0, 0), NonExistentBandError);
}
