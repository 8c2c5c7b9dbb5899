#pragma once

#include <cstdint>
#include <string>

namespace corv::imageio {

// Why a raster (or one of its overview files) could not be written, in the program's words: "the
// overviews of ortho.tif could not be written: the disk that holds it is full" when less than
// 1 MB is left (`bytesFree`, negative when unknown), else the free space and GDAL's `cause`.
std::string writeFailureReason(const std::string& path, const std::string& cause, std::int64_t bytesFree);
// That reason when the disk that holds `path` is full now, else empty: a write that failed there
// failed for want of room, whatever the library said.
std::string fullDiskReason(const std::string& path);

} // namespace corv::imageio
