#pragma once

#include "ioimage/readers/ImageReaderDriver.h"

namespace kwarel::ioimage::readers {

// Reads anything GDAL opens, whole or as a region, band-sequential in each band's own sample type.
class ImageReaderGDAL : public detail::IImageReaderDriver {
public:
    int32_t priority(const ImagePath& path, ReadOptions::Flags options,
                     const std::optional<ImageFormat>& hint) const override;
    std::optional<ImagePtr> readRegion(const ImagePath& path, const ImageRegion& region,
                                       ReadOptions::Flags options) const override;
    std::optional<ImagePtr> read(const ImagePath& path, ReadOptions::Flags options) const override;
};

} // namespace kwarel::ioimage::readers
