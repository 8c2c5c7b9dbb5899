#pragma once

#include "ioimage/readers/ImageReaderDriver.h"

namespace kwarel::ioimage::readers {

// The fast path for plain JPEG photographs: whole images of page 0, decoded in one call straight
// into the image buffer (grey, or blue-green-red-pad pixels). Whatever it cannot decode (not a
// JPEG, a corrupt header, CMYK, a decoder error) gives an empty result, so that GDAL may try.
class ImageReaderJpegTurbo : public detail::IImageReaderDriver {
public:
    int32_t priority(const ImagePath& path, ReadOptions options,
                     const std::optional<ImageFormat>& hint) const override;
    std::optional<ImagePtr> readRegion(const ImagePath& path, const ImageRegion& region,
                                       ReadOptions options) const override;
    std::optional<ImagePtr> read(const ImagePath& path, ReadOptions options) const override;
};

} // namespace kwarel::ioimage::readers
