#pragma once

#include <QString>

namespace import {

// Whether a user's file opens as a plain GeoTIFF (no virtual raster or other driver behind a
// ".tif" name).
bool opensAsGeoTiff(const QString& path);

} // namespace import
