#pragma once

#include <cstdint>
#include <string>

namespace kwarel::ioimage {

// A file and the page of a multi-page file (a GDAL subdataset); page 0 for the first or only one.
struct ImagePath {
    std::string path;
    uint32_t page = 0;
    friend bool operator==(const ImagePath&, const ImagePath&) = default;
};

struct ImageRegion {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// A set of request flags, combined with | and tested with &.
enum class ReadOptions : uint32_t {
    None = 0,
    Region = 1,        // set by the region entry point
    Georeference = 2,  // fill the image's georeference (GDAL driver only)
};

constexpr ReadOptions operator|(ReadOptions a, ReadOptions b)
{
    return static_cast<ReadOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

constexpr bool operator&(ReadOptions options, ReadOptions flag)
{
    return (static_cast<uint32_t>(options) & static_cast<uint32_t>(flag)) != 0;
}

} // namespace kwarel::ioimage
