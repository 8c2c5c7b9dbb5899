/*
 * Checks that imagePixels() turns images of several formats into a row by column matrix of opaque
 * 0xAARRGGBB words, and a null image into an empty matrix.
 */
#include "kwsam/ImagePixels.h"

#include <gtest/gtest.h>

using kwsam::imagePixels;

namespace {

TEST(ImagePixelsTest, AnyFormatBecomesArgbWords) {
  struct Case {
    QImage::Format format;
    QColor colour;
    uint32_t expected;
  };
  const std::vector<Case> cases = {
      {QImage::Format_ARGB32, QColor(10, 20, 30), 0xFF0A141Eu},
      {QImage::Format_RGB888, QColor(10, 20, 30), 0xFF0A141Eu},       // 3 bytes a pixel, padded lines
      {QImage::Format_Grayscale8, QColor(50, 50, 50), 0xFF323232u},   // one band, 1 byte a pixel
      {QImage::Format_RGBA8888, QColor(200, 100, 0), 0xFFC86400u},
  };
  for (const auto& c : cases) {
    // Seven RGB888 pixels take 21 bytes, which QImage pads to 24 per line. Reading the lines as if
    // they were packed would shift the later rows, which the check of the last pixel (4, 6) would
    // show.
    QImage image(7, 5, c.format);
    image.fill(c.colour);
    const auto pixels = imagePixels(image);
    ASSERT_EQ(pixels.rows(), 5);
    ASSERT_EQ(pixels.cols(), 7);
    EXPECT_EQ(pixels(4, 6), c.expected) << c.format;
    EXPECT_EQ(pixels(0, 0), c.expected) << c.format;
  }
  EXPECT_EQ(imagePixels(QImage()).size(), 0);
}

TEST(ImagePixelsTest, RowsKeepTheirPlace) {
  QImage image(3, 2, QImage::Format_ARGB32);
  image.fill(Qt::black);
  // setPixel takes x before y, so this is row 1, column 2 of the matrix.
  image.setPixel(2, 1, qRgb(1, 2, 3));
  const auto pixels = imagePixels(image);
  EXPECT_EQ(pixels(1, 2), 0xFF010203u);
  EXPECT_EQ(pixels(0, 2), 0xFF000000u);
}

}  // namespace
