#pragma once

#include <vector>

namespace kwarel::ioimage::gdal {

// The picture formats (null-terminated, for GDALOpenEx) that readers of outside files allow: a
// virtual raster, or a remote path, would make GDAL read other files or URLs on the file's behalf.
const std::vector<const char*>& allowedImageDrivers();

} // namespace kwarel::ioimage::gdal
