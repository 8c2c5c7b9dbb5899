/*
 * Copies a 32-bit QImage into four 8-bit bands, where band k takes byte k of each pixel as it lies
 * in memory, so the band order follows the image's Qt format.
 */
#include "image/QtImage.h"

#include <stdexcept>

namespace corv::image {

template <>
Image<std::uint8_t>::Image(const QImage& image)
{
    if (image.depth() != 32)
        throw std::invalid_argument("Image: a Qt image of 4 bytes per pixel is required");
    const std::int64_t rows = image.height();
    const std::int64_t cols = image.width();
    resize(4, rows, cols, true);
    for (std::int64_t r = 0; r < rows; ++r) {
        const uchar* line = image.constScanLine(static_cast<int>(r));
        for (std::int64_t c = 0; c < cols; ++c)
            for (std::size_t k = 0; k < 4; ++k)
                bands_[k].pixels(r, c) = line[c * 4 + static_cast<std::int64_t>(k)];
    }
}

} // namespace corv::image
