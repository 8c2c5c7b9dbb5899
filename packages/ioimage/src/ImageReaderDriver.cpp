/*
 * Chooses a reader for an image and reads the whole of it or a region. The drivers of a list are
 * ranked by the priority they report for the path, then tried in turn until one returns an image.
 * An empty result passes the file on to the next driver, while an exception ends the search. If
 * none delivers, noSuitableReader throws with the likely cause.
 */
#include "ioimage/readers/ImageReaderDriver.h"

#include "ioimage/Errors.h"
#include "ioimage/readers/ImageReaderGDAL.h"
#include "ioimage/readers/ImageReaderJpegTurbo.h"

#include <algorithm>
#include <filesystem>

namespace kwarel::ioimage::readers {
namespace {

// Names the file and why no driver took it: a missing or unreadable file, a format that is not
// allowed, or content that no driver recognised. The bare text would stop a run over hundreds of
// photos without a word of which file was refused or why, so the user could not act on it.
[[noreturn]] void noSuitableReader(const ImagePath& path)
{
    // With an error_code the filesystem calls do not throw. A failed file_size returns the largest
    // value rather than 0, so the general cause stands.
    std::error_code error;
    const std::filesystem::path file(path.path);
    std::string cause = "format not allowed or not recognised";
    if (!std::filesystem::exists(file, error))
        cause = "no such file";
    else if (!std::filesystem::is_regular_file(file, error))
        cause = "not a regular file";
    else if (std::filesystem::file_size(file, error) == 0)
        cause = "empty file";
    throw FormatNotSupported("ImageReader: Could not find suitable reader for \"" + path.path + "\": " + cause);
}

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

// A priority of 0 or less excludes a driver. The pointers returned are borrowed from drivers,
// which must outlive them; a null list gives an empty ranking.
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
    // The highest priority comes first, and the stable sort keeps list order among equals: with
    // defaultDrivers, ImageReaderJpegTurbo goes before ImageReaderGDAL on a tie.
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    return ranked;
}

ImagePtr openImage(const DriverList& drivers, const ImagePath& path, ReadOptions options,
                   const std::optional<ImageFormat>& hint)
{
    for (const auto& [priority, driver] : rankDrivers(drivers, path, options, hint)) {
        // The optional tells whether the driver took the file; the image is moved out of it to the
        // caller.
        if (auto image = driver->read(path, options)) return std::move(*image);
    }
    noSuitableReader(path);
}

ImagePtr openImageRegion(const DriverList& drivers, const ImagePath& path, const ImageRegion& region,
                         ReadOptions options, const std::optional<ImageFormat>& hint)
{
    // The Region flag is added before ranking, so a driver can take it into account in its
    // priority as well as in the read.
    const ReadOptions regionOptions = options | ReadOptions::Region;
    for (const auto& [priority, driver] : rankDrivers(drivers, path, regionOptions, hint)) {
        if (auto image = driver->readRegion(path, region, regionOptions)) return std::move(*image);
    }
    noSuitableReader(path);
}

ImagePtr readImage(const ImagePath& path, const std::optional<ImageFormat>& hint)
{
    return openImage(defaultDrivers(), path, ReadOptions::None, hint);
}

ImagePtr readImage(const ImagePath& path, const ImageRegion& region, int32_t imageWidth, int32_t imageHeight,
                   const std::optional<ImageFormat>& hint)
{
    // A region of the image's full width and height is read as a whole image, through read instead
    // of readRegion.
    if (region.width == imageWidth && region.height == imageHeight)
        return openImage(defaultDrivers(), path, ReadOptions::None, hint);
    return openImageRegion(defaultDrivers(), path, region, ReadOptions::None, std::nullopt);
}

} // namespace kwarel::ioimage::readers
