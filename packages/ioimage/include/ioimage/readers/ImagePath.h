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

namespace ReadOptions {
using Flags = uint32_t;
constexpr Flags None = 0;
constexpr Flags Region = 1;        // set by the region entry point
constexpr Flags Georeference = 2;  // fill the image's georeference (GDAL driver only)
} // namespace ReadOptions

} // namespace kwarel::ioimage
