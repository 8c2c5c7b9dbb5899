/*
 * Checks the masks that mark valid pixels with 1: by a threshold on a band, by the alpha band with
 * a default limit for its pixel type, and by the absence of NaN. Inputs sit directly on both sides
 * of each limit, where a wrong comparison or conversion shows.
 */
#include "image/ValidityMasks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv::image;

namespace {

// Makes a one-row image with the given values as its second band, typed Alpha. The gray band is
// not filled, as the tests look at alpha alone.
template <class T>
Image<T> withAlpha(std::vector<T> alpha)
{
    Image<T> image;
    image.resize(2, 1, static_cast<std::int64_t>(alpha.size()), true);
    image.setBandInfos({{BandType::Gray}, {BandType::Alpha}});
    for (std::size_t i = 0; i < alpha.size(); ++i)
        image.band(1).pixels(0, static_cast<Eigen::Index>(i)) = alpha[i];
    return image;
}

std::vector<int> values(const MaskMatrix& m)
{
    return std::vector<int>(m.data(), m.data() + m.size());
}

} // namespace

TEST(ValidityMasksTest, ThresholdsPerPixelType)
{
    EXPECT_EQ(values(bandThresholdMask(withAlpha<std::uint8_t>({0, 127, 128, 255}), 127.5f)),
              (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(values(bandThresholdMask(withAlpha<std::uint16_t>({32767, 32768, 65535}), 32767.5f)),
              (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(values(bandThresholdMask(withAlpha<float>({127.5f, 127.6f}), 127.5f)), (std::vector<int>{0, 1}));
    // The float nearest to 1073741825 is 1073741824, so converting the pixel to float before
    // comparing would wrongly make it invalid.
    EXPECT_EQ(values(bandThresholdMask(withAlpha<std::int32_t>({1073741824, 1073741825}), 1073741824.0f)),
              (std::vector<int>{0, 1}));
}

TEST(ValidityMasksTest, AlphaMaskDefaults)
{
    const auto bytes = withAlpha<std::uint8_t>({127, 128});
    EXPECT_EQ(values(alphaMask(bytes)), (std::vector<int>{0, 1}));
    const auto shorts = withAlpha<std::uint16_t>({32767, 32768});
    // A threshold of -1 asks for the default of the pixel type, while 0 is a real threshold that
    // 127 passes.
    EXPECT_EQ(values(alphaMask(shorts, -1)), (std::vector<int>{0, 1}));
    // The int32 default is 2^30: valid strictly above it.
    const auto ints = withAlpha<std::int32_t>({1073741823, 1073741824, 1073741825, 2147483647});
    EXPECT_EQ(values(alphaMask(ints)), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(values(alphaMask(bytes, 0)), (std::vector<int>{1, 1}));
    const ImageBase& base = ints;
    EXPECT_EQ(values(bandThresholdMask(base)), (std::vector<int>{0, 0, 1, 1}));
}

TEST(ValidityMasksTest, NoAlphaAndNoBands)
{
    Image<float> image;
    image.resize(1, 2, 3, true);
    const auto mask = alphaMask(image);
    EXPECT_EQ(mask.rows(), 2);
    EXPECT_EQ(mask.cols(), 3);
    EXPECT_EQ(mask.minCoeff(), 1);
    // An image without bands gives an empty mask, not an exception.
    Image<float> empty;
    EXPECT_EQ(alphaMask(empty).size(), 0);
}

TEST(ValidityMasksTest, NanMask)
{
    Matrix<float> band(1, 3);
    band << 1, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity();
    // Infinity counts as valid; NaN alone is masked out.
    EXPECT_EQ(values(nanMask(band)), (std::vector<int>{1, 0, 1}));
}
