/*
 * Converts small QImages into band images and checks size, band order and band type, as well as
 * the exception for an 8-bit grayscale source.
 */
#include "image/QtImage.h"

#include <gtest/gtest.h>

using namespace corv::image;

TEST(QtImageTest, BandsHoldTheBytesInMemoryOrder)
{
    QImage q(3, 2, QImage::Format_RGBA8888);
    q.fill(Qt::transparent);
    // setPixelColor takes x before y, while pixels takes row before column, so (2, 1) is read back
    // as (1, 2).
    q.setPixelColor(2, 1, QColor(10, 20, 30, 40));
    Image<std::uint8_t> image(q);
    ASSERT_EQ(image.bandCount(), 4u);
    EXPECT_EQ(image.rows(), 2);
    EXPECT_EQ(image.cols(), 3);
    EXPECT_EQ(image.band(0).pixels(1, 2), 10);
    EXPECT_EQ(image.band(1).pixels(1, 2), 20);
    EXPECT_EQ(image.band(2).pixels(1, 2), 30);
    EXPECT_EQ(image.band(3).pixels(1, 2), 40);
    EXPECT_EQ(image.band(3).pixels(0, 0), 0);
    for (const auto& b : image.bands())
        EXPECT_EQ(b.type, BandType::Unknown);

    // ARGB32 keeps B, G, R, A in memory on little-endian machines.
    QImage argb(1, 1, QImage::Format_ARGB32);
    argb.setPixel(0, 0, qRgba(1, 2, 3, 4));
    const auto bgra = imageFromQImage(argb);
    EXPECT_EQ(bgra.band(0).pixels(0, 0), 3);
    EXPECT_EQ(bgra.band(3).pixels(0, 0), 4);

    // A format without a band mapping must throw instead of giving an empty image.
    EXPECT_THROW(Image<std::uint8_t>(QImage(2, 2, QImage::Format_Grayscale8)), std::invalid_argument);
}
