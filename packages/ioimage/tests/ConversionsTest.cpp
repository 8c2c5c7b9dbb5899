#include "ioimage/ChannelView.h"
#include "ioimage/converters/Conversions.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace kwarel::ioimage;
using namespace kwarel::ioimage::converters;

namespace {

// Two range settings compared through the equality of the records that hold them.
bool sameSetting(const PixelRangeSetting& a, const PixelRangeSetting& b)
{
    PixelRangeAndWeights left;
    PixelRangeAndWeights right;
    left.range = a;
    right.range = b;
    return left == right;
}

// A band-sequential image from per-band sample lists.
template <typename T>
Image makeImage(PixelType type, int64_t width, int64_t height, const std::vector<std::vector<T>>& bands)
{
    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = {type, width, height, static_cast<int64_t>(bands.size())};
    std::vector<int32_t> order(bands.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int32_t>(i);
    ImageBuffer buffer(MemoryLayout(properties, MemoryOrder::BandSequential, 1, order));
    for (size_t b = 0; b < bands.size(); ++b)
        std::memcpy(buffer.data() + buffer.layout().channelOffset(static_cast<int64_t>(b)), bands[b].data(),
                    bands[b].size() * sizeof(T));
    return Image(properties, std::move(buffer));
}

// One blue-green-red-alpha pixel as the JPEG reader stores it.
Image bgraPixel(uint8_t red, uint8_t green, uint8_t blue)
{
    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = {PixelType::UInt8, 1, 1, 3};
    ImageBuffer buffer(MemoryLayout(properties, MemoryOrder::PixelInterleaved, 4, {2, 1, 0}));
    const uint8_t bytes[] = {blue, green, red, 255};
    std::memcpy(buffer.data(), bytes, 4);
    return Image(properties, std::move(buffer));
}

uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return (255u << 24) | (r << 16) | (g << 8) | b; }

} // namespace

TEST(ValueRanges, ExactPercentileAndEmpty)
{
    const auto seven = makeImage<uint8_t>(PixelType::UInt8, 2, 2, {{7, 7, 7, 7}});
    EXPECT_EQ(channelValueRange(seven, 0, 0.0f), (PixelRange{7, 7}));
    EXPECT_EQ(channelValueRange(seven, 0, 1e-8f), (PixelRange{7, 7}));
    std::vector<uint16_t> ramp(1000);
    for (int i = 0; i < 1000; ++i) ramp[static_cast<size_t>(i)] = static_cast<uint16_t>(999 - i);
    const auto ramped = makeImage<uint16_t>(PixelType::UInt16, 1000, 1, {ramp});
    EXPECT_EQ(channelValueRange(ramped, 0, 0.5f), (PixelRange{5, 994}));
    // Large percentiles on tiny channels stay inside the samples.
    const auto tiny = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{3, 9}});
    EXPECT_NO_THROW(channelValueRange(tiny, 0, 60.0f));
    const ChannelView<uint8_t> empty{};
    EXPECT_THROW(percentileRange(empty, 0.5f), InvalidArguments);
    EXPECT_THROW(channelValueRange(seven, 1, 0.0f), InvalidChannel);
}

TEST(ChannelViews, SizeChecksAndJpegLayout)
{
    const auto sixteen = makeImage<uint16_t>(PixelType::UInt16, 1, 1, {{1}});
    EXPECT_THROW(sixteen.buffer().channelView<uint8_t>(0), InvalidCast);
    const auto eight = makeImage<uint8_t>(PixelType::UInt8, 1, 1, {{1}});
    EXPECT_NO_THROW(eight.buffer().channelView<float>(0));
    const auto pixel = bgraPixel(10, 20, 30);
    const auto red = pixel.buffer().channelView<uint8_t>(2);
    EXPECT_EQ(red.data, pixel.buffer().data() + 2);
    EXPECT_EQ(red.pixelStep, 4);
    EXPECT_EQ(red(0, 0), 10);
}

TEST(BandScaling, ScaleOffsetAndTruncation)
{
    const auto so = scaleAndOffset(PixelRange{0, 255});
    EXPECT_DOUBLE_EQ(so.scale, 1.0 / 255);
    EXPECT_EQ(scaleAndOffset(PixelRange{10, 10}).scale, 0.0);
    const auto image = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{3, 255}});
    const auto bands = toNormalizedBands(image, PixelRange{3, 25});
    EXPECT_FLOAT_EQ(bands[0](0, 0), 1.0f / 22.0f);  // offset / scale truncates to -2, not -3
    EXPECT_EQ(toScaledBands(image, {0.0, 5.0})[0](0, 1), 0.0f);
    EXPECT_EQ(channelToFloat(image, {0.0, 0.0}, 9).sum(), 0.0f);  // a zero scale looks at no channel
    const auto pixel = bgraPixel(200, 100, 50);
    EXPECT_FLOAT_EQ(toScaledBands(pixel, {1.0, 0.0})[0](0, 0), 200.0f);  // logical order: red first
}

TEST(PixelRangeAndWeights, ConfigurationAndDefaults)
{
    PixelRangeAndWeightsConfig config;
    config.weights = {2, 2};
    const auto eight = makePixelRangeAndWeights(PixelType::UInt8, config);
    EXPECT_TRUE(sameSetting(eight.range, PixelRange{0, 255}));
    EXPECT_EQ(eight.weightsToObtainLuminance, Eigen::Vector2f(2, 2));
    EXPECT_EQ(eight.weightsToObtainRGB, Eigen::MatrixXf::Constant(2, 3, 0.5f));
    EXPECT_TRUE(sameSetting(makePixelRangeAndWeights(PixelType::Float32, config).range, DynamicRange{0.5f}));
    EXPECT_TRUE(sameSetting(DynamicRange{0.5f}, DynamicRange{0.50000006f}));
    EXPECT_FALSE(sameSetting(PixelRange{0, 255}, PixelRange{0, 255.00002f}));
    const auto rgb = defaultPixelRangeAndWeights({PixelType::UInt8, 4, 4, 3});
    EXPECT_FLOAT_EQ(rgb.weightsToObtainLuminance.sum(), 1.0f);
    EXPECT_EQ(rgb.weightsToObtainRGB, Eigen::MatrixXf::Identity(3, 3));
    // Float images are ranged by their data: the type's full span would overflow to zeros.
    EXPECT_TRUE(sameSetting(defaultPixelRangeAndWeights({PixelType::Float32, 1, 1, 1}).range, DynamicRange{0.5f}));
    EXPECT_THROW(defaultPixelRangeAndWeights({static_cast<PixelType>(7), 1, 1, 1}), UnknownPixelType);
}

TEST(Luminance, FixedAndDynamicRanges)
{
    const auto red = bgraPixel(255, 0, 0);
    const auto defaults = defaultPixelRangeAndWeights(red.properties());
    EXPECT_NEAR(toLuminance(red, defaults, false)(0, 0), 0.2126f, 1e-6f);
    EXPECT_NEAR(toLuminance(red, defaults, true)(0, 0), 54.213f, 1e-3f);

    PixelRangeAndWeights single;
    single.weightsToObtainLuminance = Eigen::VectorXf::Ones(1);
    single.weightsToObtainRGB = Eigen::MatrixXf::Ones(1, 3);
    single.range = PixelRange{50, 100};
    const auto samples = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{0, 200}});
    const auto unclamped = toLuminance(samples, single, false);
    EXPECT_FLOAT_EQ(unclamped(0, 0), -1.0f);
    EXPECT_FLOAT_EQ(unclamped(0, 1), 3.0f);
    single.range = PixelRange{10.7f, 1010.7f};
    const auto sixteen = makeImage<uint16_t>(PixelType::UInt16, 1, 1, {{10}});
    EXPECT_FLOAT_EQ(toLuminance(sixteen, single, false)(0, 0), 0.0f);  // subtracts 10, not 10.7
    single.range = PixelRange{5, 5};
    EXPECT_EQ(toLuminance(samples, single, false).cwiseAbs().sum(), 0.0f);  // zero width: zeros, never inf
    single.range = DynamicRange{0.0f};
    const auto dynamic = toLuminance(samples, single, true);
    EXPECT_FLOAT_EQ(dynamic(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(dynamic(0, 1), 255.0f);
    const auto constant = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{9, 9}});
    EXPECT_EQ(toLuminance(constant, single, false).sum(), 0.0f);

    PixelRangeAndWeights four = defaultPixelRangeAndWeights({PixelType::UInt8, 1, 1, 4});
    try {
        toLuminance(red, four, false);
        FAIL();
    } catch (const InconsistentConversionParameters& error) {
        EXPECT_STREQ(error.what(), "Inconsistent channel count: weights 4 vs. image 3");
    }
}

TEST(Luminance, FloatImagesWithTheirDefaultsAreNotAllZero)
{
    const auto image = makeImage<float>(PixelType::Float32, 4, 1, {{0.1f, 0.2f, 0.3f, 0.4f}});
    const auto luminance = toLuminance(image, defaultPixelRangeAndWeights(image.properties()), false);
    EXPECT_GT(luminance.maxCoeff(), 0.5f);
    const auto rgb = toRGB(image, defaultPixelRangeAndWeights(image.properties()));
    EXPECT_NE(rgb(0, 3), argb(0, 0, 0));
}

TEST(Rgb, ShortcutFixedAndDynamicPaths)
{
    const auto pixel = bgraPixel(10, 20, 30);
    const auto defaults = defaultPixelRangeAndWeights(pixel.properties());
    EXPECT_EQ(toRGB(pixel, defaults)(0, 0), argb(10, 20, 30));
    auto wide = defaults;
    wide.range = PixelRange{0, 510};
    EXPECT_EQ(toRGB(bgraPixel(10, 255, 0), wide)(0, 0), argb(5, 128, 0));

    const auto grey16 = makeImage<uint16_t>(PixelType::UInt16, 3, 1, {{65535, 128, 32768}});
    const auto grey = toRGB(grey16, defaultPixelRangeAndWeights(grey16.properties()));
    EXPECT_EQ(grey(0, 0), argb(255, 255, 255));
    EXPECT_EQ(grey(0, 1), argb(0, 0, 0));
    EXPECT_EQ(grey(0, 2), argb(128, 128, 128));

    const auto twoBands = makeImage<uint8_t>(PixelType::UInt8, 1, 1, {{10}, {21}});
    EXPECT_EQ(toRGB(twoBands, defaultPixelRangeAndWeights(twoBands.properties()))(0, 0), argb(16, 16, 16));

    auto clipped = defaults;
    clipped.range = PixelRange{50, 100};
    const auto three = makeImage<uint8_t>(PixelType::UInt8, 3, 1, {{40, 75, 120}, {40, 75, 120}, {40, 75, 120}});
    const auto out = toRGB(three, clipped);
    EXPECT_EQ(out(0, 0), argb(0, 0, 0));
    EXPECT_EQ(out(0, 1), argb(128, 128, 128));
    EXPECT_EQ(out(0, 2), argb(255, 255, 255));
    clipped.range = PixelRange{60, 60};
    EXPECT_EQ(toRGB(three, clipped)(0, 2), argb(0, 0, 0));  // zero width: opaque black

    auto dynamic = defaults;
    dynamic.range = DynamicRange{0.0f};
    const auto constant = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{5, 5}, {5, 5}, {6, 6}});
    dynamic.weightsToObtainRGB = Eigen::MatrixXf::Constant(3, 3, 1.0f / 3);
    EXPECT_EQ(toRGB(constant, dynamic)(0, 1), argb(0, 0, 0));

    auto fourRows = defaults;
    fourRows.weightsToObtainRGB = Eigen::MatrixXf::Identity(4, 3);
    EXPECT_THROW(toRGB(pixel, fourRows), InconsistentConversionParameters);
}

TEST(Conversions, RealMultispectralBandNormalised)
{
    TILLORA_REQUIRE_SHARED_DATA(band, "micasense_rededge/IMG_0000_1.tif");
    const auto bands = readNormalizedBands(band.string());
    ASSERT_EQ(bands.size(), 1u);
    EXPECT_GE(bands[0].minCoeff(), 0.0f);
    EXPECT_LE(bands[0].maxCoeff(), 1.0f);
    const auto luminance = readLuminance8(band.string());
    EXPECT_EQ(luminance.rows(), 960);
}

TEST(ChannelExtractions, FirstChannelAndArgbWords)
{
    const auto grey = makeImage<uint8_t>(PixelType::UInt8, 2, 1, {{9, 200}, {1, 2}});
    const auto first = firstChannelToUInt8Matrix(grey);
    ASSERT_EQ(first.cols(), 2);
    EXPECT_EQ(first(0, 1), 200);
    try {
        firstChannelToUInt8Matrix(makeImage<uint16_t>(PixelType::UInt16, 1, 1, {{1}}));
        FAIL();
    } catch (const InvalidCast& e) {
        EXPECT_STREQ(e.what(), "Inconsistent input: image must be 8bits");
    }

    const auto rgba = makeImage<uint8_t>(PixelType::UInt8, 1, 1, {{1}, {2}, {3}, {4}});
    EXPECT_EQ(static_cast<uint32_t>(toArgb32Matrix(rgba)(0, 0)), 0x04010203u);
    // Blue-green-red-alpha pixels stored interleaved give the same words through either path.
    ImageProperties properties;
    static_cast<BasicImageProperties&>(properties) = {PixelType::UInt8, 1, 1, 4};
    ImageBuffer buffer(MemoryLayout(properties, MemoryOrder::PixelInterleaved, 4, {2, 1, 0, 3}));
    const uint8_t bytes[] = {30, 20, 10, 255};
    std::memcpy(buffer.data(), bytes, 4);
    EXPECT_EQ(static_cast<uint32_t>(toArgb32Matrix(Image(properties, std::move(buffer)))(0, 0)), 0xFF0A141Eu);
    for (const auto& wrong : {grey, makeImage<uint16_t>(PixelType::UInt16, 1, 1, {{1}, {2}, {3}, {4}})}) {
        try {
            toArgb32Matrix(wrong);
            FAIL();
        } catch (const InvalidCast& e) {
            EXPECT_STREQ(e.what(), "Inconsistent input: image must be 8bits 4 channels");
        }
    }
}

TEST(ChannelExtractions, IdentityAndRangesOverChannels)
{
    EXPECT_TRUE(isIdentity({1.0 + 1e-17, -1e-17}));
    EXPECT_FALSE(isIdentity({1.000001, 0.0}));
    EXPECT_FALSE(isIdentity({1.0, 1e-9}));

    const auto twoBands = makeImage<uint16_t>(PixelType::UInt16, 2, 1, {{10, 20}, {5, 15}});
    EXPECT_EQ(imageValueRange(twoBands, 0.0f), (PixelRange{5, 20}));
    EXPECT_EQ(valueRange(twoBands, DynamicRange{0.0f}), (PixelRange{5, 20}));
    EXPECT_EQ(valueRange(twoBands, PixelRange{10, 200}), (PixelRange{10, 200}));
    auto unknown = makeImage<uint8_t>(PixelType::UInt8, 1, 1, {{1}});
    unknown.properties().pixelType = static_cast<PixelType>(7);
    EXPECT_THROW(valueRange(unknown, PixelRange{10, 200}), UnknownPixelType);
    // Scaling through a fixed setting maps its range onto [0, 1].
    const auto scale = scaleAndOffset(twoBands, PixelRange{10, 20});
    EXPECT_DOUBLE_EQ(scale.scale, 0.1);
    EXPECT_DOUBLE_EQ(scale.offset, -1.0);
}
