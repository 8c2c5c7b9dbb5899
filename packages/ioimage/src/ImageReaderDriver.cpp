#include "ioimage/readers/ImageReaderDriver.h"

#include "ioimage/Errors.h"
#include "ioimage/readers/ImageReaderGDAL.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include <algorithm>

namespace kwarel::ioimage::readers {
namespace {

[[noreturn]] void noSuitableReader() { throw FormatNotSupported("ImageReader: Could not find suitable reader"); }

} // namespace

DriverList makeDriverList()
{
    return std::make_unique<std::vector<std::unique_ptr<detail::IImageReaderDriver>>>();
}

DriverList defaultDrivers()
{
    auto drivers = makeDriverList();
    drivers->push_back(std::make_unique<ImageReaderJpegTurbo>());
    drivers->push_back(std::make_unique<ImageReaderGDAL>());
    return drivers;
}

std::vector<std::pair<int32_t, detail::IImageReaderDriver*>> rankDrivers(const DriverList& drivers,
                                                                          const ImagePath& path,
                                                                          ReadOptions options,
                                                                          const std::optional<ImageFormat>& hint)
{
    std::vector<std::pair<int32_t, detail::IImageReaderDriver*>> ranked;
    if (!drivers) return ranked;
    for (const auto& driver : *drivers) {
        const int32_t priority = driver->priority(path, options, hint);
        if (priority > 0) ranked.emplace_back(priority, driver.get());
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return ranked;
}

ImagePtr openImage(const DriverList& drivers, const ImagePath& path, ReadOptions options,
                   const std::optional<ImageFormat>& hint)
{
    for (const auto& [priority, driver] : rankDrivers(drivers, path, options, hint)) {
        if (auto image = driver->read(path, options)) return std::move(*image);
    }
    noSuitableReader();
}

ImagePtr openImageRegion(const DriverList& drivers, const ImagePath& path, const ImageRegion& region,
                         ReadOptions options, const std::optional<ImageFormat>& hint)
{
    const ReadOptions regionOptions = options | ReadOptions::Region;
    for (const auto& [priority, driver] : rankDrivers(drivers, path, regionOptions, hint)) {
        if (auto image = driver->readRegion(path, region, regionOptions)) return std::move(*image);
    }
    noSuitableReader();
}

ImagePtr readImage(const ImagePath& path, const std::optional<ImageFormat>& hint)
{
    return openImage(defaultDrivers(), path, ReadOptions::None, hint);
}

ImagePtr readImage(const ImagePath& path, const ImageRegion& region, int32_t imageWidth, int32_t imageHeight,
                   const std::optional<ImageFormat>& hint)
{
    if (region.width == imageWidth && region.height == imageHeight)
        return openImage(defaultDrivers(), path, ReadOptions::None, hint);
    return openImageRegion(defaultDrivers(), path, region, ReadOptions::None, std::nullopt);
}

} // namespace kwarel::ioimage::readers
