#pragma once

#include "ioimage/Image.h"
#include "ioimage/ImageFormat.h"
#include "ioimage/readers/ImagePath.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kwarel::ioimage::readers {

namespace detail {

// A reader back end. A priority of 0 or below declines the request; an empty read result
// means "cannot read this after all" and lets the next driver try.
class IImageReaderDriver {
public:
    virtual ~IImageReaderDriver() = default;
    virtual int32_t priority(const ImagePath& path, ReadOptions options,
                             const std::optional<ImageFormat>& hint) const = 0;
    virtual std::optional<ImagePtr> readRegion(const ImagePath& path, const ImageRegion& region,
                                               ReadOptions options) const = 0;
    virtual std::optional<ImagePtr> read(const ImagePath& path, ReadOptions options) const = 0;
};

} // namespace detail

using DriverList = std::unique_ptr<std::vector<std::unique_ptr<detail::IImageReaderDriver>>>;

DriverList makeDriverList();
// The JPEG driver, then the GDAL driver; a new list on every call.
DriverList defaultDrivers();
// Drivers with a positive priority, best first; equal priorities keep list order.
std::vector<std::pair<int32_t, detail::IImageReaderDriver*>> rankDrivers(const DriverList& drivers,
                                                                          const ImagePath& path,
                                                                          ReadOptions options,
                                                                          const std::optional<ImageFormat>& hint);
// Never empty: throws FormatNotSupported "ImageReader: Could not find suitable reader for "<path>":
// <cause>" when no driver delivers an image.
ImagePtr openImage(const DriverList& drivers, const ImagePath& path, ReadOptions options,
                   const std::optional<ImageFormat>& hint);
ImagePtr openImageRegion(const DriverList& drivers, const ImagePath& path, const ImageRegion& region,
                         ReadOptions options, const std::optional<ImageFormat>& hint);
ImagePtr readImage(const ImagePath& path, const std::optional<ImageFormat>& hint = std::nullopt);
// A region equal to the image size reads the whole image with the hint; other regions drop it.
ImagePtr readImage(const ImagePath& path, const ImageRegion& region, int32_t imageWidth, int32_t imageHeight,
                   const std::optional<ImageFormat>& hint = std::nullopt);

} // namespace kwarel::ioimage::readers
