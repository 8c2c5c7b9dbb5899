/*
 * Joins image properties with a pixel buffer and refuses, with InvalidArguments, a pair that
 * disagrees in height, width or channel count.
 */
#include "ioimage/Image.h"

#include "ioimage/Errors.h"

namespace kwarel::ioimage {

Image::Image(const ImageProperties& properties, const ImageBuffer& buffer) : properties_(properties), buffer_(buffer)
{
    checkCompatible();
}

Image::Image(const ImageProperties& properties, ImageBuffer&& buffer)
    : properties_(properties), buffer_(std::move(buffer))
{
    // The buffer has been moved by now, so a caller loses it even when the check throws.
    checkCompatible();
}

void Image::checkCompatible() const
{
    const MemoryLayout& layout = buffer_.layout();
    if (layout.rowCount != properties_.height || layout.columnCount != properties_.width ||
        layout.channelCount != properties_.channels ||
        static_cast<int64_t>(layout.channelsOrder.size()) != properties_.channels)
        throw InvalidArguments("Image Metadata and Buffer are incompatible");
}

} // namespace kwarel::ioimage
