/*
 * Checks the halving of image resolution, where each 2 x 2 block of pixels becomes the mean of its
 * valid pixels. The first tests feed single blocks with a mask given by hand; the later ones pass
 * whole images, where an alpha band, if present, supplies the mask.
 */
#include "stitching/HalfResolution.h"

#include "image/BandType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;

namespace {

// Runs one block through halfResolutionMean. Values and mask are filled in the same storage order,
// so entry i of the mask belongs to value i.
template <class T>
T meanOfBlock(std::array<T, 4> values, std::array<std::uint8_t, 4> mask)
{
    image::Matrix<T> source(2, 2);
    image::MaskMatrix m(2, 2);
    for (int i = 0; i < 4; ++i) {
        source.data()[i] = values[i];
        m.data()[i] = mask[i];
    }
    image::Matrix<T> destination(1, 1);
    stitching::halfResolutionMean(source, destination, m, 0, 0);
    return destination(0, 0);
}

} // namespace

TEST(HalfResolutionMean, IntegerBlocks)
{
    EXPECT_EQ(meanOfBlock<std::uint8_t>({10, 11, 12, 13}, {1, 1, 1, 1}), 12); // 11.5
    EXPECT_EQ(meanOfBlock<std::uint8_t>({10, 200, 0, 0}, {1, 1, 0, 0}), 105);
    // A block without valid pixels gives 0 for integers, and NaN for floats as tested below.
    EXPECT_EQ(meanOfBlock<std::uint8_t>({10, 200, 5, 6}, {0, 0, 0, 0}), 0);
    EXPECT_EQ(meanOfBlock<std::uint16_t>({65535, 65535, 65535, 65534}, {1, 1, 1, 1}), 65535);
    // 2^24 + 1 has no exact float, so the expected mean is the neighbouring 2^24.
    EXPECT_EQ(meanOfBlock<std::int32_t>({16777217, 16777217, 16777217, 16777217}, {1, 1, 1, 1}), 16777216);
    const auto big = std::numeric_limits<std::int32_t>::max();
    // As a float the largest int32 rounds up to 2^31, which no longer fits, so the result must be
    // held at the type's maximum.
    EXPECT_EQ(meanOfBlock<std::int32_t>({big, big, big, big}, {1, 1, 1, 1}), big);
}

TEST(HalfResolutionMean, FloatSkipsNonFinitePixels)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FLOAT_EQ(meanOfBlock<float>({1.0f, nan, 3.0f, inf}, {1, 1, 1, 1}), 2.0f);
    EXPECT_TRUE(std::isnan(meanOfBlock<float>({1.0f, 2.0f, 3.0f, 4.0f}, {0, 0, 0, 0})));
}

TEST(HalfResolutionImage, AlphaMasksEveryBandAndOddEdgesAreDropped)
{
    image::Image<std::uint8_t> tile;
    // Two bands of 3 x 5 pixels: the third row and fifth column have no partner and vanish,
    // leaving 1 x 2.
    tile.resize(2, 3, 5, true);
    tile.setBandInfos({image::BandInfo(image::BandType::Red), image::BandInfo(image::BandType::Alpha)});
    auto& red = tile.band(0).pixels;
    auto& alpha = tile.band(1).pixels;
    red.setConstant(7);
    alpha.setConstant(255);
    // block (0, 0): alpha 255, 0, 255, 255 and red 10, 200, 20, 31 -> 61 / 3 -> 20
    red(0, 0) = 10, red(0, 1) = 200, red(1, 0) = 20, red(1, 1) = 31;
    alpha(0, 1) = 0;
    // block (0, 1): all alpha at most 127 -> 0 in every band
    alpha(0, 2) = alpha(0, 3) = alpha(1, 2) = alpha(1, 3) = 127;
    const auto half = stitching::halfResolutionImage(tile);
    ASSERT_EQ(half.rows(), 1);
    ASSERT_EQ(half.cols(), 2);
    EXPECT_EQ(half.band(0).pixels(0, 0), 20);
    // Alpha is averaged over its valid pixels too: counting the 0 would give 765 / 4, about 191,
    // instead of 255.
    EXPECT_EQ(half.band(1).pixels(0, 0), 255);
    EXPECT_EQ(half.band(0).pixels(0, 1), 0);
    EXPECT_EQ(half.band(1).pixels(0, 1), 0);
    EXPECT_EQ(half.band(1).type, image::BandType::Alpha);
}

TEST(HalfResolutionImage, WithoutAlphaAllPixelsCount)
{
    image::Image<std::uint8_t> tile;
    tile.resize(1, 2, 2, true);
    tile.band(0).pixels << 1, 2, 3, 4;
    EXPECT_EQ(stitching::halfResolutionImage(tile).band(0).pixels(0, 0), 3); // 2.5 rounds away from zero
}
