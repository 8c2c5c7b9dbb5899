#pragma once

// Cell arithmetic of tile rasters. Everything that turns metres into cells goes through the
// fixed-point integers here, so that the grids of neighbouring tiles line up exactly.
#include <cstdint>
#include <utility>

#include "kwarel_dsm/Types.h"

namespace kwarel::dsm {

// llround((v - origin) * 1e5), halves away from zero.
int64_t toFixedPoint(double v, double origin = 0.0);
inline double fromFixedPoint(int64_t n, double origin = 0.0) { return static_cast<double>(n) * 1e-5 + origin; }

// 0 when a is 0, else (a - 1) / b + 1; throws std::invalid_argument "Invalid resolution value" for b = 0.
int32_t divideRoundUp(int64_t a, int64_t b);

BBox growBBox(const BBox& box, double d);

// Centre of the cell (row, column) of the box's grid at resolution r; rows outside the grid allowed.
std::pair<float, float> pixelCenter(int row, int column, const BBox& box, double r);
// (row, column) of the cell holding the point; no range check.
std::pair<int32_t, int32_t> pixelOfPoint(float x, float y, const BBox& box, double r);

// A copy without b rows and columns on each side; throws std::invalid_argument when nothing
// would remain or b is negative.
Raster removeBorderFromTile(const Raster& tile, int b);

// Rows and columns of the box's grid at resolution r.
std::pair<int32_t, int32_t> gridSize(const BBox& box, double r);

}  // namespace kwarel::dsm
