#pragma once

#include "ioimage/readers/ImageReaderDriver.h"

namespace kwarel::ioimage::readers {

// The fast path for plain JPEG photographs: whole images of page 0, decoded in one call straight
// into the image buffer (grey, or blue-green-red-pad pixels). Declines what it cannot decode (a
// header it does not understand, CMYK) so that GDAL may try; refuses with FormatError, naming the
// file and the cause, a photo that libjpeg finds corrupt or truncated or whose header claims more
// pixels than its file could hold or the machine's memory could take.
class ImageReaderJpegTurbo : public detail::IImageReaderDriver {
public:
    int32_t priority(const ImagePath& path, ReadOptions::Flags options,
                     const std::optional<ImageFormat>& hint) const override;
    std::optional<ImagePtr> readRegion(const ImagePath& path, const ImageRegion& region,
                                       ReadOptions::Flags options) const override;
    std::optional<ImagePtr> read(const ImagePath& path, ReadOptions::Flags options) const override;
};

} // namespace kwarel::ioimage::readers
