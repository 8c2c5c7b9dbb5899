#pragma once

#include "ioimage/readers/ImageReaderDriver.h"

namespace kwarel::ioimage::readers {

// Reads anything GDAL opens, whole or as a region, band-sequential in each band's own sample type.
// libjpeg's warnings are errors here, and a whole JPEG is checked to its end: a damaged photo is
// refused (FormatError naming the file and the cause), as are sizes beyond the available memory.
class ImageReaderGDAL : public detail::IImageReaderDriver {
public:
    int32_t priority(const ImagePath& path, ReadOptions options,
                     const std::optional<ImageFormat>& hint) const override;
    std::optional<ImagePtr> readRegion(const ImagePath& path, const ImageRegion& region,
                                       ReadOptions options) const override;
    std::optional<ImagePtr> read(const ImagePath& path, ReadOptions options) const override;
};

} // namespace kwarel::ioimage::readers
