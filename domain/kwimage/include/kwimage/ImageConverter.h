#pragma once

#include "agIndex/FalseColorComposite.h"
#include "image/Image.h"

#include <QImage>

#include <cstdint>
#include <memory>

// Turns images of the image core into images that QML, reports and exports can show.
class ImageConverter {
public:
    // Colour results are RGBA8888, grey results Grayscale8, of the image's size; a null image
    // when the conversion fails (logged, never thrown). minValue and maxValue 0 and 0 take the
    // bounds from the image. packedRgba: the single Int32 band holds bytes R, G, B, A.
    static QImage toQImage(const corv::image::ImageBase& image,
                           corv::falseColorComposite::FalseColorCompositeData composite, float minValue,
                           float maxValue, bool packedRgba, std::int32_t option = 0);

    // The inverse for RGBA pictures: bands Red, Green, Blue, Alpha of the picture's size.
    static corv::image::Image<std::uint8_t> fromRgbaQImage(const QImage& image);
};

// An RGBA8888 image of an 8-bit image with at least three display bands (alpha from the fourth
// display band, else opaque). Throws std::runtime_error "Invalid input data on
// convertRGBAU8ToQImage" otherwise.
QImage convertRGBAU8ToQImage(const corv::image::Image<std::uint8_t>& image);
