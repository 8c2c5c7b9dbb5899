#include "kwimage/ImageConverter.h"

#include <gtest/gtest.h>

using namespace corv;
using image::BandType;

namespace {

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
    EXPECT_EQ(back.pixel(1, 0), picture.pixel(1, 0));
}

TEST(ImageConverter, PackedImagesAreTakenOverWithoutACopy)
{
    auto packed = std::make_unique<image::Image<std::int32_t>>();
    packed->resize(1, 2, 3, true);
    packed->band(0).pixels.setConstant(static_cast<std::int32_t>(0xff302010u));
    const auto* pixels = packed->band(0).pixels.data();
    QImage taken = ImageConverter::toQImage(std::move(packed), {}, 0, 0, true);
    ASSERT_EQ(taken.size(), QSize(3, 2));
    EXPECT_EQ(reinterpret_cast<const void*>(taken.constBits()), reinterpret_cast<const void*>(pixels));
    EXPECT_EQ(taken.constScanLine(1)[8], 0x10);
    // A copy that is changed detaches; the original keeps its pixels.
    QImage changed = taken;
    changed.setPixel(0, 0, qRgba(1, 2, 3, 4));
    EXPECT_EQ(taken.constScanLine(0)[0], 0x10);
    // Other images go the copying way.
    auto rgb = std::make_unique<image::Image<std::uint8_t>>(
        makeImage<std::uint8_t>({BandType::Red, BandType::Green, BandType::Blue}, 1, 1, 9));
    EXPECT_EQ(qRed(ImageConverter::toQImage(std::move(rgb), {}, 0, 0, false).pixel(0, 0)), 9);
    EXPECT_TRUE(ImageConverter::toQImage(std::unique_ptr<image::ImageBase>(), {}, 0, 0, true).isNull());
}
