/*
 * Samples images through a weighting kernel at given positions and compares the results with
 * values that follow from the image content: constants, a linear ramp, or a constant with one
 * missing pixel. The capture-band sampler is tested in both its forms, one storing into a pixel of
 * a layer and one filling a list of values. The last test sets it against two other samplers,
 * which treat NaN pixels differently.
 */
#include "stitching/KernelSampling.h"

#include <gtest/gtest.h>

using namespace corv;
using namespace corv::stitching;

namespace {
// Band b holds value + b, so a result tells which band it came from.
template <class T>
image::Image<T> constant(std::size_t bands, double value)
{
    image::Image<T> image;
    image.resize(bands, 20, 30, true, value);
    for (std::size_t b = 0; b < bands; ++b)
        image.band(b).pixels.array() += static_cast<T>(b);
    return image;
}
} // namespace

TEST(KernelSampling, BandImagesFillLayerBandsInOrder)
{
    const auto three = constant<float>(3, 10.0);
    const auto two = constant<float>(2, 50.0);
    std::vector<image::Image<float>> layers(2);
    layers[1].resize(5, 4, 4, true);
    // The second position lies outside the 20 by 30 image and its width is negative, yet the
    // constant must still come back. The last three arguments pick layer 1, row 2, column 3; bands
    // 0 to 2 come from the first image, 3 and 4 from the second.
    sampleCaptureBands<float>({&three, &two}, {{{5.5, 5.5}, 0.3f}, {{-8.0, 40.0}, -2.0f}}, layers, 1, 2, 3);
    const float expected[] = {10, 11, 12, 50, 51}; // constant images: any normalised kernel gives the value
    for (int b = 0; b < 5; ++b)
        EXPECT_NEAR(layers[1].band(b).pixels(2, 3), expected[b], 1e-4) << b;
    std::vector<float> values(5);
    sampleCaptureBands<float>({&three, &two}, {{{5.5, 5.5}, 2.0f}, {{29.0, 0.0}, 1.0f}}, values);
    for (int b = 0; b < 5; ++b)
        EXPECT_NEAR(values[b], expected[b], 1e-4);
}

TEST(KernelSampling, IntegerStoresTruncateAndKeepLowBits)
{
    image::Image<float> source;
    source.resize(1, 5, 5, true, 300.7);
    // an 8-bit layer receives a float capture's value through the list form; here the stored form
    const auto eight = constant<std::uint16_t>(1, 300.0);
    std::vector<image::Image<std::uint16_t>> layers(1);
    layers[0].resize(1, 1, 1, true);
    sampleCaptureBands<std::uint16_t>({&eight}, {{{3, 3}, 1.0f}}, layers, 0, 0, 0);
    EXPECT_EQ(layers[0].band(0).pixels(0, 0), 300);
    std::vector<float> values(1);
    sampleCaptureBands<float>({&source}, {{{2, 2}, 1.0f}}, values);
    EXPECT_NEAR(values[0], 300.7f, 1e-3);
    // The value 300.7 is first cut to the integer 300, then reduced to 300 - 256 = 44. The step
    // through int32 matters, since converting an out-of-range float straight to uint8 is undefined
    // in C++.
    EXPECT_EQ(static_cast<std::uint8_t>(static_cast<std::int32_t>(values[0])), 44); // 300 mod 256
}

TEST(KernelSampling, KernelWeighsNeighbours)
{
    image::Image<float> ramp;
    ramp.resize(1, 9, 9, true);
    for (int c = 0; c < 9; ++c)
        ramp.band(0).pixels.col(c).setConstant(static_cast<float>(c));
    std::vector<float> values(1);
    // a symmetric kernel around a pixel centre of a linear ramp gives the centre's value
    sampleCaptureBands<float>({&ramp}, {{{4.5, 4.5}, 2.0f}}, values);
    // Column c spans c to c + 1, so 4.5 is the centre of column 4, the middle one of nine.
    EXPECT_NEAR(values[0], 4.0f, 1e-4);
}

TEST(KernelSampling, FloatNoDataPixelsCarryNoWeightInTheStitchingAndObservationSamplers)
{
    image::Image<float> photo;
    photo.resize(1, 6, 6, true);
    photo.band(0).pixels.setConstant(8.0f);
    // Position (2.5, 2.5) below is the centre of this very pixel.
    photo.band(0).pixels(2, 2) = std::numeric_limits<float>::quiet_NaN();
    const std::vector<const image::Image<float>*> images{&photo};
    const std::vector<BandImageSample> at{{Eigen::Vector2d(2.5, 2.5), 2.0f}};
    std::vector<float> kernel;
    image::Matrix<float> block;
    image::MaskMatrix mask;
    const KernelScratch scratch{kernel, block, mask};
    // Runs both samplers that skip NaN pixels and expects the same answer from them. It reads
    // photo through the pointer in images, so later edits of photo take effect in the next call.
    const auto sampleAll = [&](float expected) {
        SCOPED_TRACE(expected);
        std::vector<image::Image<float>> layers(1);
        layers[0].resize(1, 1, 1, true);
        samplePixel(images, at, layers, 0, 0, 0);
        std::vector<float> values(1);
        corv::colorbalance::sampleObservation(images, at, values, scratch);
        // NaN is unequal to itself, so an ordinary comparison would fail even for the right
        // result.
        if (std::isnan(expected)) {
            EXPECT_TRUE(std::isnan(layers[0].band(0).pixels(0, 0)));
            EXPECT_TRUE(std::isnan(values[0]));
        } else {
            EXPECT_FLOAT_EQ(layers[0].band(0).pixels(0, 0), expected);
            EXPECT_FLOAT_EQ(values[0], expected);
        }
    };
    sampleAll(8.0f); // the renormalised mean of the others
    // the capture-band sampler sums pixel x weight over the whole window: one NaN makes it NaN
    std::vector<float> values(1);
    sampleCaptureBands(images, at, values);
    EXPECT_TRUE(std::isnan(values[0]));
    sampleCaptureBands(images, at, values, scratch);
    EXPECT_TRUE(std::isnan(values[0]));
    photo.band(0).pixels(2, 2) = 2.0f;
    sampleCaptureBands(images, at, values);
    // With 2 in the centre and 8 around it, a result strictly between the two shows that both the
    // centre and its neighbours carry weight.
    EXPECT_GT(values[0], 2.0f);
    EXPECT_LT(values[0], 8.0f);
    photo.band(0).pixels.setConstant(std::numeric_limits<float>::quiet_NaN());
    // With no valid pixel left there is no weight to renormalise by, and the result is NaN.
    sampleAll(std::numeric_limits<float>::quiet_NaN());
}
