/*
 * Copies an image into a height by width matrix with one 32-bit ARGB value per pixel, converting
 * other formats first.
 */
#include "kwsam/ImagePixels.h"

#include <cstring>
#include <limits>
#include <new>

namespace kwsam {

kwarel::sam::ImageMatrix imagePixels(const QImage& source) {
  const QImage image = source.format() == QImage::Format_ARGB32 ? source : source.convertToFormat(QImage::Format_ARGB32);
  const int64_t width = image.width(), height = image.height();
  if (width > 0 && height > std::numeric_limits<int64_t>::max() / width) throw std::bad_alloc();
  kwarel::sam::ImageMatrix pixels(height, width);
  if (pixels.size() == 0) return pixels;
  const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
  // Scan lines may carry padding: at width 3 a row holds 12 bytes, and a longer bytesPerLine would
  // shift the later rows in a single copy.
  if (static_cast<std::size_t>(image.bytesPerLine()) == rowBytes) {
    std::memcpy(pixels.data(), image.constBits(), rowBytes * static_cast<std::size_t>(height));
  } else {
    for (int64_t r = 0; r < height; ++r)
      std::memcpy(pixels.data() + r * width, image.constScanLine(static_cast<int>(r)), rowBytes);
  }
  return pixels;
}

}  // namespace kwsam
