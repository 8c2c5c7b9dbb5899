#pragma once

#include "image/Image.h"

#include <QImage>

namespace corv::image {

// Four bands of the Qt image's size, band k holding byte k of every pixel in memory order
// (the caller converts to RGBA8888 first and types the bands Red, Green, Blue, Alpha).
inline Image<std::uint8_t> imageFromQImage(const QImage& qimage)
{
    return Image<std::uint8_t>(qimage);
}

} // namespace corv::image
