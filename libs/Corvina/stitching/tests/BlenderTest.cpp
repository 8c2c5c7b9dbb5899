/*
 * Checks how the blenders turn camera distances, nadir weights and border weights into 16-bit
 * weight planes, and how those planes then mix image layers. Most tests work on one or two pixels:
 * they compute weights for a pixel, read the planes, or blend constant layers and compare the
 * result with a value worked out by hand. PixelObservations is tested as the step before, which
 * collects the cameras of a pixel and passes their weights on when the pixel is finished. The last
 * test compares the whole chain with OpenCV's feather blender.
 */
#include "stitching/Blender.h"

#include "BlenderProbe.h"
#include "PixelObservationsProbe.h"
#include "stitching/PixelObservations.h"

#include <opencv2/core.hpp>
#include <opencv2/stitching/detail/blenders.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace corv;
using namespace corv::stitching;

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The value passes through double, which holds every 8-bit and 16-bit sample exactly and keeps a
// NaN a NaN.
template <class T>
image::Image<T> constantLayer(std::int64_t rows, std::int64_t cols, std::size_t bands, T value)
{
    image::Image<T> layer;
    layer.resize(bands, rows, cols, true, static_cast<double>(value));
    return layer;
}

// Reads the weights of the first two layers at pixel (0, 0), so the blender must have at least two
// planes; BlenderNone has none.
template <class T>
std::pair<int, int> planes(Blender<T>& blender)
{
    return {blender.weightPlanes()[0](0, 0), blender.weightPlanes()[1](0, 0)};
}

} // namespace

TEST(BlenderType, NamesRoundTrip)
{
    // The fallback is None, so a name that failed to parse would show up as a mismatch for every
    // type but None itself.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(parseBlenderType(toString(static_cast<BlenderType>(i)), BlenderType::None), static_cast<BlenderType>(i));
    // An unknown name returns the second argument, which is chosen here to differ from the type
    // the name resembles.
    EXPECT_EQ(parseBlenderType("nadirs", BlenderType::Linear), BlenderType::Linear); // no case folding
    EXPECT_EQ(parseBlenderType("NadirsRobust", BlenderType::None), BlenderType::NadirsRobust);
    EXPECT_EQ(toString(static_cast<BlenderType>(5)), "UNKNOWN!");
    EXPECT_EQ(toString(static_cast<WindowType>(3)), "UNKNOWN!");
    EXPECT_EQ(parseWindowType("Pixel", WindowType::Meter), WindowType::Pixel);
    EXPECT_EQ(parseWindowType("pixel", WindowType::Ratio), WindowType::Ratio);
}

TEST(Blender, PlanesStartWithLayerZeroAlone)
{
    BlenderNadirs<std::uint8_t> nadirs(3, 4, 3);
    ASSERT_EQ(nadirs.weightPlanes().size(), 3u);
    // 65535 is full weight. This starting state is what a pixel keeps when no weights are written
    // for it, so it shows layer 0 unchanged.
    EXPECT_TRUE((nadirs.weightPlanes()[0].array() == 65535).all());
    EXPECT_TRUE((nadirs.weightPlanes()[2].array() == 0).all());
    // There are no planes to index here, although layerCount still reports two layers.
    EXPECT_TRUE(BlenderNone<float>(3, 4).weightPlanes().empty());
    EXPECT_EQ(BlenderNone<float>(3, 4).layerCount(), 2u);
}

TEST(Blender, LinearWeights)
{
    // Distances are squared, and each layer is weighted by the other's root: 1 and 4 give roots 1
    // and 2, so layer 0 gets 2/3 of 65535 = 43690. Weights are rounded, so an even split of
    // 32767.5 becomes 32768 on both sides. A third distance has no effect.
    struct Case {
        std::vector<double> distances;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {{1.0, 4.0}, {43690, 21845}},
        {{0.0, 0.0}, {65535, 0}}, // sum 0: initial values stay
        {{4.0}, {65535, 0}},      // fewer than two
        {{9.0, 9.0, 1.0}, {32768, 32768}},
        // no ratio of an infinite or undefined distance: initial values stay
        {{kInfinity, kInfinity}, {65535, 0}},
        {{1.0, kInfinity}, {65535, 0}},
        {{std::nan(""), 1.0}, {65535, 0}},
    };
    for (const auto& c : cases) {
        BlenderLinear<std::uint8_t> blender(1, 1);
        blender.computePixelWeights(0, 0, c.distances, {}, {});
        EXPECT_EQ(planes(blender), c.expected);
    }
}

TEST(Blender, WindowWeights)
{
    struct Case {
        WindowType type;
        // The window length L is this share of S for Ratio and this length itself for Meter. The
        // blend runs over L centred between the two cameras, starting at m = (S - L) / 2; with L =
        // 4 the ramp gives layer 0 the share 1 - 1/4, or 49151.
        double amount;
        std::vector<double> distances;
        // Border distance in pixels, turned into ground length by the gsd: 2.0 × 0.5 gives e = 1.
        // An empty list leaves the border out of the weighting, and 1000 is too far away to
        // matter.
        std::vector<double> border;
        std::pair<int, int> expected;
    };
    // s0 = 1, s1 = 3, S = 4, gsd 0.5
    const Case cases[] = {
        {WindowType::Ratio, 1.5, {1, 9}, {}, {49151, 16384}}, // clamped to 1: ramp over the whole sum
        {WindowType::Meter, 0.0, {1, 9}, {1000}, {65535, 0}}, // L = 0: the nearer camera alone
        {WindowType::Meter, 0.0, {9, 1}, {1000}, {0, 65535}},
        {WindowType::Meter, 2.0, {1, 9}, {}, {65535, 0}},          // L = 2, m = 1: s0 = 1 is not below m, ramp
        {WindowType::Ratio, 1.0, {1, 9}, {2.0}, {16384, 49151}},   // e = 1 <= L = 4: border fade t = 0.25
        {WindowType::Meter, 0.0, {1, 9}, {0.0}, {0, 65535}},       // L = 0 on the nearer photo's border: it gives way
        {WindowType::Ratio, 1.0, {kInfinity, kInfinity}, {}, {65535, 0}}, // no ratio: initial values stay
        {WindowType::Ratio, 1.0, {1, 9}, {std::nan("")}, {49151, 16384}}, // an undefined border: the plain ramp
    };
    for (const auto& c : cases) {
        BlenderWindow<std::uint8_t> blender(1, 1, 0.5, c.amount, c.type);
        blender.computePixelWeights(0, 0, c.distances, {}, c.border);
        EXPECT_EQ(planes(blender), c.expected) << static_cast<int>(c.type) << " " << c.amount;
    }
    // A ratio above 1 is already cut to 1 when the blender is built, while a length in metres is
    // kept as given.
    EXPECT_DOUBLE_EQ(BlenderProbe::windowAmount(BlenderWindow<float>(1, 1, 0.5, 1.5, WindowType::Ratio)), 1.0);
    EXPECT_DOUBLE_EQ(BlenderProbe::windowAmount(BlenderWindow<float>(1, 1, 0.5, 1.5, WindowType::Meter)), 1.5);
}

TEST(Blender, NadirWeights)
{
    BlenderNadirs<std::uint8_t> equal(1, 1, 3);
    // The distances stay empty because this blender weights by the nadir and border values alone,
    // normalised over all three layers: 65535 / 3 = 21845.
    equal.computePixelWeights(0, 0, {}, {1, 1, 1}, {1, 1, 1});
    EXPECT_EQ(equal.weightPlanes()[0](0, 0), 21845);
    EXPECT_EQ(equal.weightPlanes()[2](0, 0), 21845);
    BlenderNadirs<std::uint8_t> vertical(1, 1, 3);
    vertical.computePixelWeights(0, 0, {}, {0, 0}, {1, 1});
    EXPECT_EQ(vertical.weightPlanes()[0](0, 0), 65535); // S = 0: nothing written
    BlenderNadirs<std::uint8_t> two(1, 1, 3);
    // The nadir weight enters squared, so 0.5 counts as 0.25 and layer 0 gets 1 / 1.25 of 65535.
    // The third layer has no observation and ends at 0.
    two.computePixelWeights(0, 0, {}, {1, 0.5}, {1, 1}); // 1 : 0.25
    EXPECT_EQ(two.weightPlanes()[0](0, 0), 52428);
    EXPECT_EQ(two.weightPlanes()[1](0, 0), 13107);
    EXPECT_EQ(two.weightPlanes()[2](0, 0), 0);
}

TEST(Blender, FullWeightsOnBothLayersDoNotWrapAround)
{
    // equal distances round both weights up to 32768: 65535 samples must stay 65535, not 0
    for (const bool window : {false, true}) {
        std::unique_ptr<Blender<std::uint16_t>> blender;
        if (window)
            blender = std::make_unique<BlenderWindow<std::uint16_t>>(1, 1, 1.0, 1.0, WindowType::Ratio);
        else
            blender = std::make_unique<BlenderLinear<std::uint16_t>>(1, 1);
        // Both weights add up to 65536, one more than full weight, so the blended sample comes to
        // 65536 and no longer fits in 16 bits unless it is limited.
        blender->computePixelWeights(0, 0, {4, 4}, {}, {});
        ASSERT_EQ(planes(*blender), (std::pair<int, int>{32768, 32768}));
        const std::vector layers = {constantLayer<std::uint16_t>(1, 1, 1, 65535),
                                    constantLayer<std::uint16_t>(1, 1, 1, 65535)};
        auto output = constantLayer<std::uint16_t>(1, 1, 1, 0);
        blender->blend(layers, output);
        EXPECT_EQ(output.band(0).pixels(0, 0), 65535);
    }
}

TEST(Blender, TwoLayerBlends)
{
    BlenderLinear<std::uint8_t> linear(1, 2);
    // Only pixel (0, 0) gets weights: 30 × 2/3 + 60 × 1/3 = 40. Pixel (0, 1) keeps the starting
    // planes.
    linear.computePixelWeights(0, 0, {1, 4}, {}, {}); // 2/3 and 1/3
    const std::vector layers = {constantLayer<std::uint8_t>(1, 2, 2, 30), constantLayer<std::uint8_t>(1, 2, 2, 60)};
    auto output = constantLayer<std::uint8_t>(1, 2, 2, 0);
    linear.blend(layers, output);
    EXPECT_EQ(output.band(1).pixels(0, 0), 40);
    EXPECT_EQ(output.band(1).pixels(0, 1), 30); // untouched pixel: layer 0 alone

    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector floatLayers = {constantLayer<float>(1, 2, 1, 10.0f), constantLayer<float>(1, 2, 1, 20.0f)};
    floatLayers[1].band(0).pixels(0, 0) = nan;
    floatLayers[0].band(0).pixels(0, 1) = nan;
    floatLayers[1].band(0).pixels(0, 1) = nan;
    BlenderWindow<float> window(1, 2, 1.0, 1.0, WindowType::Ratio);
    // Layer 1 needs a weight above zero here, so that its NaN really takes part in the blend at
    // pixel (0, 0).
    window.weightPlanes()[1].setConstant(30000);
    auto floatOutput = constantLayer<float>(1, 2, 1, 0.0f);
    window.blend(floatLayers, floatOutput);
    EXPECT_FLOAT_EQ(floatOutput.band(0).pixels(0, 0), 10.0f); // the finite side
    EXPECT_TRUE(std::isnan(floatOutput.band(0).pixels(0, 1)));
    // No weights are computed, so layer 1 has weight 0 throughout. Zero times NaN is still NaN, so
    // the value 10 comes out only if the undefined sample is left out of the sum.
    BlenderLinear<float> floatLinear(1, 2);
    floatLinear.blend(floatLayers, floatOutput);
    // Linear follows Window's rule: a pixel one camera sees keeps that camera's value
    EXPECT_FLOAT_EQ(floatOutput.band(0).pixels(0, 0), 10.0f);
    EXPECT_TRUE(std::isnan(floatOutput.band(0).pixels(0, 1)));
}

TEST(Blender, NadirBlends)
{
    BlenderNadirs<std::uint8_t> nadirs(1, 1, 3);
    nadirs.computePixelWeights(0, 0, {}, {1, 1, 1}, {1, 1, 1});
    const std::vector layers = {constantLayer<std::uint8_t>(1, 1, 1, 10), constantLayer<std::uint8_t>(1, 1, 1, 20),
                                constantLayer<std::uint8_t>(1, 1, 1, 31)};
    auto output = constantLayer<std::uint8_t>(1, 1, 1, 0);
    nadirs.blend(layers, output);
    EXPECT_EQ(output.band(0).pixels(0, 0), 20); // 61 * 21845 / 65535 = 20.33

    const float nan = std::numeric_limits<float>::quiet_NaN();
    BlenderNadirs<float> floats(1, 1, 2);
    // Equal weights on a NaN and 8 must give 8, not 4: the share of the undefined layer may not
    // darken the result.
    floats.computePixelWeights(0, 0, {}, {1, 1}, {1, 1});
    std::vector floatLayers = {constantLayer<float>(1, 1, 1, nan), constantLayer<float>(1, 1, 1, 8.0f)};
    auto floatOutput = constantLayer<float>(1, 1, 1, 0.0f);
    floats.blend(floatLayers, floatOutput);
    EXPECT_FLOAT_EQ(floatOutput.band(0).pixels(0, 0), 8.0f);
    floatLayers[1].band(0).pixels(0, 0) = nan;
    floats.blend(floatLayers, floatOutput);
    EXPECT_TRUE(std::isnan(floatOutput.band(0).pixels(0, 0)));

    BlenderNone<std::uint8_t> none(1, 1);
    // Three layers are passed, but the result is layer 0 as it stands.
    none.blend(layers, output);
    EXPECT_EQ(output.band(0).pixels(0, 0), 10);
}

TEST(PixelObservations, BorderDistanceAndMask)
{
    struct Case {
        Eigen::Vector2d point;
        std::uint8_t mask;
        std::int64_t expected;
    };
    // The result is the distance to the nearest image edge, limited by the mask: 40 stays 40 under
    // 255 but drops to 30 under a mask of 30. For masks above 127, distances up to 127 are kept
    // and the part beyond is compressed, as the fourth case works out.
    const Case cases[] = {
        {{0.4, 10}, 255, 0},
        {{50, 40}, 255, 40},
        {{50, 40}, 30, 30},
        {{227, 300}, 200, 184}, // (227 - 127) * 73 / 128 + 127
        {{100, 300}, 200, 100}, // b <= 127: unchanged
    };
    for (const auto& c : cases)
        EXPECT_EQ(PixelObservationsProbe::borderDistance(c.point, c.point.x() < 1 ? 100 : 1000, c.point.x() < 1 ? 80 : 1000, c.mask),
                  c.expected)
            << c.point.transpose();
}

TEST(PixelObservations, FillsPlanesAndHandsWeightsToTheBlender)
{
    BlenderNadirs<std::uint8_t> blender(1, 1, 2);
    std::vector<CameraIndexPlane> cameras(2, CameraIndexPlane::Constant(1, 1, -1));
    PixelObservations<std::uint8_t> observations(cameras, blender, 1, false, 0);
    EXPECT_EQ(observations.candidateCount, 2u);
    EXPECT_TRUE(observations.useNadirWeights);
    // False means that there is still room for another camera at this pixel; the second
    // observation fills the two candidates and returns true.
    EXPECT_FALSE(PixelObservationsProbe::addObservation(observations, 0, 0, {0.4, 10}, 100, 80, {0, 0, 1}, 7, 2.0, 255));
    // A point on the border gets 0.001 rather than 0, so a pixel seen only at photo edges still
    // has a weight sum to divide by.
    EXPECT_DOUBLE_EQ(observations.borderWeights[0], 0.001);
    EXPECT_TRUE(PixelObservationsProbe::addObservation(observations, 0, 0, {50, 40}, 100, 80, {0, 0, 1}, 9, 3.0, 255));
    EXPECT_DOUBLE_EQ(observations.borderWeights[1], 2.0 * 40 / 128); // diagonal 128
    EXPECT_EQ(cameras[0](0, 0), 7);
    EXPECT_EQ(cameras[1](0, 0), 9);
    // Hands the collected weights to the blender and empties the lists, so it has to run before
    // the next pixel's observations are added.
    observations.finishPixel(0, 0);
    EXPECT_EQ(observations.count, 0u);
    EXPECT_TRUE(observations.distances.empty());
    // The weights are cut to whole numbers here, not rounded: 0.001 / 0.626 × 65535 is 104.7 and
    // is stored as 104.
    EXPECT_EQ(blender.weightPlanes()[0](0, 0), 104); // 0.001 : 0.625
    EXPECT_EQ(blender.weightPlanes()[1](0, 0), 65430);
}

// OpenCV's feather blender weights each image by min(1, sharpness × distance to its mask border);
// with sharpness 2 / diagonal that is the nadir blender's border weight for vertical views.
TEST(PixelObservations, NadirBlendFollowsOpenCvFeatherBlender)
{
    const int rows = 120, cols = 140, shift = 60, width = cols + shift;
    cv::Mat a(rows, cols, CV_16SC3, cv::Scalar::all(100)), b(rows, cols, CV_16SC3, cv::Scalar::all(200));
    cv::Mat mask(rows, cols, CV_8U, cv::Scalar(0));
    // The feather weight is the distance to the nearest zero mask pixel, so a one-pixel zero frame
    // is needed to make the image edge count as a border.
    mask(cv::Rect(1, 1, cols - 2, rows - 2)).setTo(255);
    const float diagonal = std::sqrt(float(rows * rows + cols * cols));
    cv::detail::FeatherBlender feather(2.0f / diagonal);
    // The canvas must be prepared before images are fed, and both images must be fed before blend
    // normalises their weighted sum. The second image lies 60 columns to the right.
    feather.prepare(cv::Rect(0, 0, width, rows));
    feather.feed(a, mask, cv::Point(0, 0));
    feather.feed(b, mask, cv::Point(shift, 0));
    cv::Mat result, resultMask;
    feather.blend(result, resultMask);

    BlenderNadirs<std::uint8_t> blender(rows, width, 2);
    std::vector<CameraIndexPlane> cameras(2, CameraIndexPlane::Constant(rows, width, -1));
    PixelObservations<std::uint8_t> observations(cameras, blender, 2, false, 0);
    for (int r = 0; r < rows; ++r)
        for (int c = shift; c < cols; ++c) {
            PixelObservationsProbe::addObservation(observations, r, c, {c + 0.5, r + 0.5}, cols, rows, {0, 0, 1}, 0, 0.0, 255);
            // The same canvas pixel lies shift columns further left in the second photo, and its
            // border distance is measured there.
            PixelObservationsProbe::addObservation(observations, r, c, {c - shift + 0.5, r + 0.5}, cols, rows, {0, 0, 1}, 1, 0.0, 255);
            observations.finishPixel(r, c);
        }
    const std::vector layers = {constantLayer<std::uint8_t>(rows, width, 1, 100),
                                constantLayer<std::uint8_t>(rows, width, 1, 200)};
    auto output = constantLayer<std::uint8_t>(rows, width, 1, 0);
    blender.blend(layers, output);

    int compared = 0;
    // Stays 20 pixels inside the overlap, because near a border whole-pixel distances differ most
    // in proportion from OpenCV's.
    for (int r = 20; r < rows - 20; ++r)
        for (int c = shift + 20; c < cols - 20; ++c) {
            // At row 60, column 90 the pixel is about 49.5 from the first image's right edge and
            // 30.5 from the second's left edge, so both blends come to about 138.
            const int reference = result.at<cv::Vec3s>(r, c)[0];
            EXPECT_NEAR(output.band(0).pixels(r, c), reference, 5) << r << " " << c;
            ++compared;
        }
    // Guards against a change of sizes that leaves the loops empty and lets the test pass without
    // comparing; the present sizes give 80 × 40 = 3200 pixels.
    EXPECT_GT(compared, 1000);
}
