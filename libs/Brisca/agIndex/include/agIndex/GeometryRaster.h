#pragma once

#include "coordinates/GeolocatedImage.h"
#include "geometryio/Geometry.h"
#include "geometryio/PixelGeometry.h"
#include "image/Matrix.h"

#include <cstdint>

namespace corv::agIndex {

using geometryio::PixelGroup;
using geometryio::toPixelGeometry;

// Winding number of a ring around pixel (row, col) over the edges between consecutive vertices
// (an open ring is closed by its last edge): +1 for an upward edge with the pixel strictly left
// of it, -1 for a downward one; pixels on an edge count for neither.
int windingNumber(const std::vector<image::PixelCoordT>& ring, std::int64_t row, std::int64_t col);

// True when a valid pixel of the tile (Alpha above half its full scale when the tile has Alpha)
// lies inside the group's polygons: more or fewer outer rings than holes wind around it.
bool geometryOverlapsTile(const geoimage::GeolocatedImage& tile,
                          const geometry::GeometryGroup<coordinates::LatLng>& group);

// Mask of rows x cols, 1 inside the polygons (holes cut out) and 0 outside, filled by scan lines
// at whole pixel rows with the non-zero rule after orienting outer rings and holes oppositely.
image::MaskMatrix rasterizeGeometry(std::int64_t rows, std::int64_t cols, const PixelGroup& group);

} // namespace corv::agIndex
