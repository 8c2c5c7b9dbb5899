/*
 * Checks the radial resampling helpers in the order a caller uses them: a window is cut around a
 * sample position, a kernel is built for it, and the kernel weights the pixels under it. Small
 * inputs with hand-computed results cover clamping at the border, normalisation, NaN pixels and
 * blocks that do not fit.
 */
#include "image/RadialWeights.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace corv::image;

TEST(RadialWeightsTest, Windows)
{
    struct Case {
        float x, y, r;
        PixelWindow expected;
    };
    // Windows are {x0, y0, x1, y1} with exclusive ends. For 5.5 and radius 1.5 the span 4 to 7
    // gives 4 and 8. Positions off the image are clamped to a border window one pixel wide, never
    // an empty one.
    const std::vector<Case> cases = {
        {5.5f, 5.5f, 1.5f, {4, 4, 8, 8}},
        {0.5f, 0.5f, 3.0f, {0, 0, 5, 5}},
        {20.0f, 20.0f, 1.5f, {9, 9, 10, 10}},
        {-5.0f, -5.0f, 1.0f, {0, 0, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(radialWindow(10, 10, c.x, c.y, c.r), c.expected) << c.x << " " << c.r;
    EXPECT_EQ(kernelWindow(10, 20, 15.2f, 3.0f, 0.0f), (PixelWindow{15, 3, 17, 4}));
}

TEST(RadialWeightsTest, BoxFilterBelowHalfAPixel)
{
    std::vector<float> buffer;
    const PixelWindow w{0, 0, 3, 2};
    const auto k = radialWeightKernel(buffer, w, 1.5f, 1.0f, 0.25f);
    EXPECT_EQ(k.rows(), 2);
    EXPECT_EQ(k.cols(), 3);
    for (Eigen::Index i = 0; i < k.size(); ++i)
        EXPECT_FLOAT_EQ(k.data()[i], 1.0f / 6.0f);
    // The kernel is a view into the caller's buffer, so the buffer must outlive it, and resizing
    // or refilling the buffer invalidates it.
    EXPECT_EQ(k.data(), buffer.data());
}

TEST(RadialWeightsTest, RadiusOneKernel)
{
    std::vector<float> buffer;
    const PixelWindow w{4, 4, 7, 7};
    const auto k = radialWeightKernel(buffer, w, 5.5f, 5.5f, 1.0f);
    // An edge neighbour at distance 1 weighs (1.5 - 1)^2 = 0.25 and a corner at sqrt(2) about
    // 0.0074; the centre counts 2. Dividing by the sum makes the weights add up to 1.
    const float corner = (1.5f - std::sqrt(2.0f)) * (1.5f - std::sqrt(2.0f)) / 1.0f;
    const float sum = 2.0f + 4 * 0.25f + 4 * corner;
    EXPECT_NEAR(corner, 0.0074f, 1e-4f);
    EXPECT_FLOAT_EQ(k(1, 1), 2.0f / sum);
    EXPECT_FLOAT_EQ(k(0, 1), 0.25f / sum);
    EXPECT_FLOAT_EQ(k(2, 2), corner / sum);
    EXPECT_NEAR(k.sum(), 1.0f, 1e-6f);
}

TEST(RadialWeightsTest, WeightedMeansIgnoreNaN)
{
    Image<float> image;
    image.resize(1, 2, 2, true);
    image.band(0).pixels << 1, std::nanf(""), 3, 5;
    const Matrix<float> equal = Matrix<float>::Constant(2, 2, 0.25f);
    Matrix<float> block;
    MaskMatrix mask;
    // The NaN drops out together with its weight: (1 + 3 + 5) * 0.25 / 0.75 = 3.
    EXPECT_FLOAT_EQ(weightedWindowMean(image, 0, block, mask, 0, 0, 2, 2, equal), 3.0f);
    EXPECT_EQ(mask(0, 1), 0);
    EXPECT_FLOAT_EQ(weightedBandMean(image, 0, equal), 3.0f);
    EXPECT_FLOAT_EQ(weightedMeanIgnoringNaN(image.band(0).pixels, {1, 0, 2, 2}, block, mask,
                                            Matrix<float>::Ones(2, 1)),
                    5.0f);
    image.band(0).pixels.setConstant(std::nanf(""));
    EXPECT_TRUE(std::isnan(weightedBandMean(image, 0, equal)));
    image.band(0).pixels << 1, 2, 3, 4;
    // Weights adding up to about 4e-9 count as no weight at all, so the result is NaN rather than
    // a quotient of tiny numbers.
    Matrix<float> tiny = Matrix<float>::Constant(2, 2, 1e-9f);
    EXPECT_TRUE(std::isnan(weightedBandMean(image, 0, tiny)));
    EXPECT_FLOAT_EQ(weightedWindowSum(image.band(0).pixels, 0, 0, equal), 2.5f);
}

TEST(RadialWeightsTest, BlockOutsideTheBandThrows)
{
    Image<float> image;
    image.resize(1, 4, 4, true);
    Matrix<float> block;
    MaskMatrix mask;
    const Matrix<float> w = Matrix<float>::Ones(2, 2);
    EXPECT_THROW(weightedWindowMean(image, 0, block, mask, 3, 0, 2, 2, w), std::out_of_range);
    EXPECT_THROW(weightedWindowMean(image, 0, block, mask, 0, -1, 2, 2, w), std::out_of_range);
    // This block lies inside the band, but its 3 x 3 size differs from the 2 x 2 weights, hence
    // the other exception type.
    EXPECT_THROW(weightedWindowMean(image, 0, block, mask, 0, 0, 3, 3, w), std::invalid_argument);
    EXPECT_THROW(weightedWindowSum(image.band(0).pixels, 3, 3, w), std::out_of_range);
    EXPECT_THROW(weightedBandMean(image, 0, w), std::invalid_argument);
    EXPECT_THROW(weightedWindowMean(image, 1, block, mask, 0, 0, 2, 2, w), std::out_of_range);
}
