/*
 * Tests the conversion of raster images to QImage and back. The first tests pin small pictures
 * byte by byte, covering alpha, grey stretches, packed 32-bit pixels, composites and failures. The
 * later ones feed seeded random images to the converter and compare the whole picture with plain
 * loops: packBands for colour, referenceGrey for grey and stretched for recoloured packed pixels.
 * The final flag of toQImage says whether an int32 band holds packed RGBA or grey values.
 */
#include "kwimage/ImageConverter.h"

#include "image/DisplayBandOrder.h"
#include "kwimage/BandTo8Bit.h"
#include "kwimage/FalseColorCompositeApply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <random>

using namespace corv;
using image::BandType;

namespace {

// Each entry of types becomes one band, in that order, and every pixel starts at fill, so a test
// can set single pixels against a known background.
template <class T>
image::Image<T> makeImage(std::vector<BandType> types, std::int64_t rows, std::int64_t cols, T fill)
{
    image::Image<T> img;
    img.resize(types.size(), rows, cols, true);
    std::vector<image::BandInfo> infos(types.begin(), types.end());
    img.setBandInfos(infos);
    for (auto& b : img.bands())
        b.pixels.setConstant(fill);
    return img;
}

} // namespace

TEST(ImageConverter, RgbKeepsAlphaOrIsOpaque)
{
    auto rgba = makeImage<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}, 2, 3, 0);
    rgba.band(0).pixels(1, 2) = 10;
    rgba.band(1).pixels(1, 2) = 20;
    rgba.band(2).pixels(1, 2) = 30;
    rgba.band(3).pixels(1, 2) = 40;
    const QImage a = ImageConverter::toQImage(rgba, {}, 0, 0, false);
    ASSERT_EQ(a.format(), QImage::Format_RGBA8888);
    ASSERT_EQ(a.size(), QSize(3, 2));
    // A pixel takes four bytes, so offset 8 is column 2, the pixel set above.
    const auto* px = a.constScanLine(1) + 8;
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_EQ(a.constScanLine(0)[3], 0);

    const auto rgb = makeImage<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}, 2, 2, 7);
    const QImage b = ImageConverter::toQImage(rgb, {}, 0, 0, false);
    EXPECT_EQ(qAlpha(b.pixel(1, 1)), 255);
    EXPECT_EQ(qRed(b.pixel(1, 1)), 7);
}

TEST(ImageConverter, GreyStretches)
{
    struct Case {
        const char* name;
        QImage image;
        int expectedAt0;
    };
    auto u16 = makeImage<std::uint16_t>({BandType::Gray}, 1, 2, 0);
    u16.band(0).pixels(0, 0) = 1000;
    u16.band(0).pixels(0, 1) = 500;
    auto u8 = makeImage<std::uint8_t>({BandType::Gray}, 1, 2, 0);
    u8.band(0).pixels(0, 0) = 50;
    u8.band(0).pixels(0, 1) = 150;
    // A maximum of 0 makes 16-bit data supply its own, here 1000. The divisor is the smallest
    // power of two that brings it to 255 or less: 1000 / 2 is 500, 1000 / 4 is 250.
    const QImage g16 = ImageConverter::toQImage(u16, {}, 0, 0, false);
    const QImage g8 = ImageConverter::toQImage(u8, {}, 0, 100, false);
    ASSERT_EQ(g16.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(g16.constScanLine(0)[0], 250); // 1000 / 4
    EXPECT_EQ(g16.constScanLine(0)[1], 125);
    EXPECT_EQ(g8.constScanLine(0)[0], 127); // trunc(255 / 100 * 50)
    EXPECT_EQ(g8.constScanLine(0)[1], 255); // above the maximum
}

TEST(ImageConverter, PackedPixelsAndComposites)
{
    image::Image<std::int32_t> packed;
    packed.resize(1, 1, 2, true);
    // Red sits in the lowest byte and alpha in the highest, so on a little-endian machine the
    // bytes in memory already run R, G, B, A.
    const std::uint32_t opaque = 0xff302010u, translucent = 0x80302010u; // R 0x10, G 0x20, B 0x30
    packed.band(0).pixels(0, 0) = static_cast<std::int32_t>(opaque);
    packed.band(0).pixels(0, 1) = static_cast<std::int32_t>(translucent);
    const QImage plain = ImageConverter::toQImage(packed, {}, 0, 0, true);
    ASSERT_EQ(plain.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(plain.constScanLine(0)[0], 0x10);
    EXPECT_EQ(plain.constScanLine(0)[2], 0x30);

    falseColorComposite::FalseColorCompositeData composite;
    composite.channels[BandType::Red] = {{BandType::Blue}, "blue", [](std::uint8_t, std::uint8_t, std::uint8_t b) {
                                             return b;
                                         }, 0};
    const QImage recoloured = ImageConverter::toQImage(packed, composite, 0, 0, true);
    const auto* line = recoloured.constScanLine(0);
    // Red now takes the blue value 0x30 = 48, and (48 - 128) * 1.6 + 128 is 0.
    EXPECT_EQ(line[0], static_cast<int>((0x30 - 128) * 1.6f + 128)); // stretched by 1.6 around 128
    EXPECT_EQ(line[1], 0);                                          // no green channel
    EXPECT_EQ(line[3], 255);
    // A pixel that is not fully opaque keeps its value.
    EXPECT_EQ(std::vector<int>(line + 4, line + 8), (std::vector<int>{0x10, 0x20, 0x30, 0x80}));
}

TEST(ImageConverter, OtherImagesGoThroughThePreview)
{
    const auto greyAlpha = makeImage<std::uint8_t>({BandType::Gray, BandType::Alpha}, 2, 2, 100);
    const QImage a = ImageConverter::toQImage(greyAlpha, {}, 0, 0, false);
    EXPECT_FALSE(a.isNull());
    EXPECT_EQ(a.format(), QImage::Format_RGBA8888);
    const auto multispectral = makeImage<std::uint8_t>(
        {BandType::Blue, BandType::Green, BandType::Red, BandType::RedEdge, BandType::Nir}, 2, 2, 60);
    EXPECT_FALSE(ImageConverter::toQImage(multispectral, {}, 0, 0, false).isNull());
    const auto dsm = makeImage<float>({BandType::Dsm}, 3, 3, 331.0f);
    EXPECT_FALSE(ImageConverter::toQImage(dsm, {}, 330.0f, 332.0f, false).isNull());
}

TEST(ImageConverter, FailuresGiveNullImages)
{
    // The low-level function throws on bands it cannot take, whereas toQImage reports failure as a
    // null image, so its callers have to test isNull.
    EXPECT_THROW(convertRGBAU8ToQImage(makeImage<std::uint8_t>({BandType::Gray, BandType::Gray}, 1, 1, 0)),
                 std::runtime_error);
    // A composite naming a band the image does not have.
    falseColorComposite::FalseColorCompositeData composite;
    composite.channels[BandType::Red] = {{BandType::Nir}, "nir", nullptr, 0};
    const auto rgb = makeImage<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}, 1, 1, 0);
    EXPECT_TRUE(ImageConverter::toQImage(rgb, composite, 0, 0, false).isNull());
    EXPECT_TRUE(ImageConverter::toQImage(image::Image<float>(), {}, 0, 0, false).isNull());
}

TEST(ImageConverter, RgbaPictureRoundTrip)
{
    QImage picture(2, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(1, 2, 3, 4));
    picture.setPixel(1, 0, qRgba(200, 100, 50, 255));
    const auto image = ImageConverter::fromRgbaQImage(picture);
    EXPECT_EQ(image.bandInfos()[3].type, BandType::Alpha);
    const QImage back = ImageConverter::toQImage(image, {}, 0, 0, false);
    // QImage::pixel returns ARGB whatever the storage format, so the ARGB32 source and the
    // RGBA8888 result can be compared directly.
    EXPECT_EQ(back.pixel(1, 0), picture.pixel(1, 0));
}

TEST(ImageConverter, PackedPixelsAreCopiedAndOutliveTheirImage)
{
    // Held by pointer so that the source can be destroyed before the picture is read. Had toQImage
    // merely wrapped its memory, the scan lines read below would dangle.
    auto packed = std::make_unique<image::Image<std::int32_t>>();
    packed->resize(1, 2, 3, true);
    packed->band(0).pixels.setConstant(static_cast<std::int32_t>(0xff302010u));
    const QImage taken = ImageConverter::toQImage(*packed, {}, 0, 0, true);
    packed.reset(); // the picture holds its own rows
    ASSERT_EQ(taken.size(), QSize(3, 2));
    EXPECT_EQ(taken.format(), QImage::Format_RGBA8888);
    EXPECT_EQ(taken.constScanLine(1)[8], 0x10);
    EXPECT_EQ(taken.constScanLine(1)[9], 0x20);
    EXPECT_EQ(taken.constScanLine(1)[11], 0xff);
}

// The conversions checked pixel for pixel against straightforward per-pixel forms built from the
// library's own stretch and composite, on random images large enough to be split over threads.
namespace {

// 1031 leaves a remainder of 7 when divided by 8 or 16, so a loop that works in such blocks must
// also handle the end of each row.
constexpr std::int64_t bigRows = 700, bigCols = 1031;

template <class T>
image::Image<T> randomImage(std::vector<BandType> types, std::int64_t rows, std::int64_t cols, std::uint32_t seed,
                            T low, T high)
{
    auto img = makeImage<T>(std::move(types), rows, cols, T(0));
    std::mt19937 random(seed);
    // Drawn as 64-bit integers because std::uniform_int_distribution is not defined for 8-bit
    // types. Both bounds are inclusive, so 0 and 255 cover a whole byte.
    std::uniform_int_distribution<std::int64_t> value(low, high);
    for (auto& b : img.bands())
        for (Eigen::Index i = 0; i < b.pixels.size(); ++i)
            b.pixels.data()[i] = static_cast<T>(value(random));
    return img;
}

std::uint32_t rgbaAt(const QImage& image, std::int64_t y, std::int64_t x)
{
    std::uint32_t p;
    std::memcpy(&p, image.constScanLine(static_cast<int>(y)) + 4 * x, 4);
    return p;
}

// Builds the expected colour picture. The bands must be stored row by row without gaps, since
// pixel (y, x) is read at y * cols + x. A null alpha pointer means fully opaque.
QImage packBands(const std::uint8_t* r, const std::uint8_t* g, const std::uint8_t* b, const std::uint8_t* a,
                 std::int64_t rows, std::int64_t cols)
{
    QImage out(static_cast<int>(cols), static_cast<int>(rows), QImage::Format_RGBA8888);
    for (std::int64_t y = 0; y < rows; ++y)
        for (std::int64_t x = 0; x < cols; ++x) {
            const auto i = y * cols + x;
            out.setPixel(static_cast<int>(x), static_cast<int>(y), qRgba(r[i], g[i], b[i], a ? a[i] : 255));
        }
    return out;
}

// Stretches contrast by 1.6 around 128. The clamp has to come before the narrowing cast, which
// would otherwise wrap: 200 gives 243, 208 reaches 256 and becomes 255, and 48 or less gives 0.
std::uint8_t stretched(std::uint8_t v)
{
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>((static_cast<float>(v) - 128.0f) * 1.6f + 128.0f), 0, 255));
}

falseColorComposite::FalseColorCompositeData mixingComposite(bool withBlue)
{
    falseColorComposite::FalseColorCompositeData composite;
    // Weighs all three inputs differently, so swapped bands show up, and wraps to a byte: (200,
    // 100, 50) gives 700 ^ 50 = 654, stored as 142.
    composite.channels[BandType::Red] = {{}, "mix", [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
                                             return static_cast<std::uint8_t>((r * 3 + g) ^ b);
                                         }, 0};
    composite.channels[BandType::Green] = {{}, "g", [](std::uint8_t, std::uint8_t g, std::uint8_t) { return g; }, 1};
    if (withBlue)
        composite.channels[BandType::Blue] = {{}, "max", [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
                                                  return std::max({r, g, b});
                                              }, 2};
    return composite;
}

void expectSame(const QImage& actual, const QImage& expected)
{
    // A failed ASSERT returns from this helper only, so the calling test goes on with its next
    // case.
    ASSERT_EQ(actual.size(), expected.size());
    ASSERT_EQ(actual.format(), expected.format());
    // Compares picture bytes only. QImage pads scan lines to a multiple of four bytes, so a grey
    // row of 333 pixels occupies 336 and its last three bytes mean nothing.
    const auto bytes = static_cast<std::size_t>(actual.width()) * (actual.format() == QImage::Format_Grayscale8 ? 1 : 4);
    for (int y = 0; y < actual.height(); ++y)
        ASSERT_EQ(std::memcmp(actual.constScanLine(y), expected.constScanLine(y), bytes), 0) << "row " << y;
}

// The grey stretch value by value: 8-bit through 255 / max in single precision, 16-bit and 32-bit
// through a division by a power of two.
template <class T>
QImage referenceGrey(const image::Image<T>& img, T max)
{
    const auto& band = img.band(0).pixels;
    std::int64_t m = max;
    // For the wider types a maximum of 0 is replaced by the band's largest value, but not below 0.
    // A negative maximum is kept, which leaves the divisor at 1.
    if (!std::is_same_v<T, std::uint8_t> && m == 0)
        m = std::max<std::int64_t>(band.maxCoeff(), 0);
    std::int64_t divisor = 1;
    // Doubles the divisor until the maximum fits in a byte: 256 gives 2, 1000 gives 4 and 65535
    // gives 256.
    while (m / divisor > 255)
        divisor *= 2;
    const auto value = [&](T v) -> int {
        if constexpr (std::is_same_v<T, std::uint8_t>) {
            // At these two maxima 8-bit values pass unchanged, which also keeps 0 out of the
            // division below.
            if (max == 0 || max == 255)
                return v;
            return v > max ? 255 : std::clamp(static_cast<int>(static_cast<float>(v) * (255.0f / max)), 0, 255);
        } else {
            if (max >= 1 && v > m)
                return 255;
            // Keeps just the low byte, so negative values wrap instead of turning black: -1000 / 4
            // is -250, whose low byte is 6.
            return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::int64_t>(v) / divisor) & 0xFFu);
        }
    };
    QImage out(static_cast<int>(img.cols()), static_cast<int>(img.rows()), QImage::Format_Grayscale8);
    for (std::int64_t y = 0; y < img.rows(); ++y)
        for (std::int64_t x = 0; x < img.cols(); ++x)
            out.scanLine(static_cast<int>(y))[x] = static_cast<uchar>(value(band(y, x)));
    return out;
}

} // namespace

TEST(ImageConverter, RgbMatchesPerPixelPacking)
{
    for (const auto& types : {std::vector<BandType>{BandType::Red, BandType::Green, BandType::Blue},
                              std::vector<BandType>{BandType::Blue, BandType::Green, BandType::Red, BandType::Alpha}}) {
        for (const std::int64_t cols : {std::int64_t(1), std::int64_t(17), bigCols}) {
            const auto img = randomImage<std::uint8_t>(types, 37, cols, 7, 0, 255);
            // The second layout stores blue first, so the expected picture has to pick its bands
            // through the display order. A fourth entry, when present, is the alpha band.
            const auto order = image::displayBandOrder(img.bandInfos(), false);
            const auto* a = order.size() == 4 ? img.band(order[3]).pixels.data() : nullptr;
            expectSame(ImageConverter::toQImage(img, {}, 0, 0, false),
                       packBands(img.band(order[0]).pixels.data(), img.band(order[1]).pixels.data(),
                                 img.band(order[2]).pixels.data(), a, img.rows(), img.cols()));
        }
    }
}

TEST(ImageConverter, GreyMatchesTheTypedStretch)
{
    const auto u8 = randomImage<std::uint8_t>({BandType::Gray}, 45, 333, 1, 0, 255);
    for (const std::uint8_t max : {0, 1, 100, 254, 255})
        expectSame(ImageConverter::toQImage(u8, {}, 0, max, false), referenceGrey<std::uint8_t>(u8, max));
    const auto u16 = randomImage<std::uint16_t>({BandType::Gray}, 45, 333, 2, 0, 65535);
    // Values up to 200 already fit in a byte, so with a maximum of 0 the divisor stays 1 and the
    // pixels must come out unchanged.
    const auto u16Low = randomImage<std::uint16_t>({BandType::Gray}, 45, 333, 3, 0, 200);
    for (const std::uint16_t max : {0, 1, 255, 256, 1000, 40000, 65535}) {
        expectSame(ImageConverter::toQImage(u16, {}, 0, max, false), referenceGrey<std::uint16_t>(u16, max));
        expectSame(ImageConverter::toQImage(u16Low, {}, 0, max, false), referenceGrey<std::uint16_t>(u16Low, max));
    }
    const auto i32 = randomImage<std::int32_t>({BandType::Gray}, 45, 333, 4, -3000000, 3000000);
    // These maxima are all below 2^24 in size, so the cast to float is exact and both sides work
    // with the same number.
    for (const std::int32_t max : {0, -7, 1, 255, 1000, 1 << 20, 3000000})
        expectSame(ImageConverter::toQImage(i32, {}, 0, static_cast<float>(max), false),
                   referenceGrey<std::int32_t>(i32, max));
}

TEST(ImageConverter, CompositeMatchesTheGeneralComposite)
{
    for (const bool withAlpha : {false, true}) {
        for (const bool withBlue : {false, true}) {
            std::vector<BandType> types{BandType::Red, BandType::Green, BandType::Blue};
            if (withAlpha)
                types.push_back(BandType::Alpha);
            const auto img = randomImage<std::uint8_t>(types, bigRows, bigCols, 11, 0, 255);
            const auto composite = mixingComposite(withBlue);
            image::Image<std::uint8_t> rgb = makeImage<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue},
                                                                     img.rows(), img.cols(), 0);
            // The expected colours come from the library's own composite, so this proves that the
            // converter agrees with it, not that the composite is right. Alpha bypasses it and is
            // taken from source band 3.
            image::applyFalseColorComposite(img, rgb, composite);
            const auto* a = withAlpha ? img.band(3).pixels.data() : nullptr;
            expectSame(ImageConverter::toQImage(img, composite, 0, 0, false),
                       packBands(rgb.band(0).pixels.data(), rgb.band(1).pixels.data(), rgb.band(2).pixels.data(), a,
                                 img.rows(), img.cols()));
        }
    }
}

TEST(ImageConverter, PackedRecolouringMatchesPerPixelRule)
{
    // The full int32 range makes alpha random too, so by chance only about 1 pixel in 256 would be
    // opaque. Because a row has an odd number of columns, forcing every second pixel below yields
    // a checkerboard, with both kinds side by side.
    auto packed = randomImage<std::int32_t>({BandType::Gray}, bigRows, bigCols, 5, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max());
    // Half of the pixels fully opaque.
    for (Eigen::Index i = 0; i < packed.band(0).pixels.size(); i += 2)
        packed.band(0).pixels.data()[i] |= static_cast<std::int32_t>(0xff000000u);
    const auto composite = mixingComposite(false);
    const QImage actual = ImageConverter::toQImage(packed, composite, 0, 0, true);
    ASSERT_EQ(actual.size(), QSize(static_cast<int>(bigCols), static_cast<int>(bigRows)));
    const auto& red = composite.channels.at(BandType::Red).pixelFunction;
    const auto& green = composite.channels.at(BandType::Green).pixelFunction;
    for (std::int64_t y = 0; y < bigRows; ++y)
        for (std::int64_t x = 0; x < bigCols; ++x) {
            const auto p = static_cast<std::uint32_t>(packed.band(0).pixels(y, x));
            std::uint32_t expected = p;
            // Only alpha 255 is recoloured, first by the channel function and then by the stretch.
            // Any other pixel must keep all its 32 bits.
            if ((p >> 24) == 255) {
                const std::uint8_t r = p & 0xff, g = (p >> 8) & 0xff, b = (p >> 16) & 0xff;
                // Bits 16 to 23 stay 0 because this composite has no blue channel.
                expected = 0xff000000u | stretched(red(r, g, b)) | std::uint32_t(stretched(green(r, g, b))) << 8;
            }
            ASSERT_EQ(rgbaAt(actual, y, x), expected) << y << "," << x;
        }
}
