/*
 * Converts between world coordinates and tile pixels through integers in units of 1e-5, so that
 * pixel borders do not drift with floating-point error. Rows count southwards from ymax, columns
 * eastwards from xmin.
 */
#include "kwarel_dsm/Grid.h"

#include <cmath>
#include <stdexcept>

namespace kwarel::dsm {

int64_t toFixedPoint(double v, double origin) { return std::llround((v - origin) * 100000.0); }

// Meant for a >= 0 and b > 0: 21 over 10 gives 3, 20 over 10 gives 2.
int32_t divideRoundUp(int64_t a, int64_t b) {
  if (b == 0) throw std::invalid_argument("Invalid resolution value");
  if (a == 0) return 0;
  return static_cast<int32_t>((a - 1) / b + 1);
}

BBox growBBox(const BBox& box, double d) {
  return BBox(box.xmin - d, box.xmax + d, box.ymin - d, box.ymax + d, {0.0, 0.0});
}

std::pair<float, float> pixelCenter(int row, int column, const BBox& box, double r) {
  const int64_t rFp = toFixedPoint(r);
  const auto dx = static_cast<int64_t>(std::trunc((column + 0.5) * static_cast<double>(rFp)));
  const auto dy = static_cast<int64_t>(std::trunc((row + 0.5) * static_cast<double>(rFp)));
  return {static_cast<float>(fromFixedPoint(dx + box.xminFp)), static_cast<float>(fromFixedPoint(box.ymaxFp - dy))};
}

std::pair<int32_t, int32_t> pixelOfPoint(float x, float y, const BBox& box, double r) {
  const int64_t rFp = toFixedPoint(r);
  int64_t xFp = toFixedPoint(static_cast<double>(x));
  int64_t yFp = toFixedPoint(static_cast<double>(y));
  // Points on the east or south edge move one unit inwards; otherwise x = 10 in a box from 0 to 10
  // at resolution 0.5 would land in column 20, not 19. Other outside points are not clamped, so
  // callers check the range.
  if (xFp == box.xmaxFp) --xFp;
  if (yFp == box.yminFp) ++yFp;
  return {static_cast<int32_t>((box.ymaxFp - yFp) / rFp), static_cast<int32_t>((xFp - box.xminFp) / rFp)};
}

Raster removeBorderFromTile(const Raster& tile, int b) {
  if (b < 0 || 2 * static_cast<int64_t>(b) >= tile.rows() || 2 * static_cast<int64_t>(b) >= tile.cols())
    throw std::invalid_argument("removeBorderFromTile : invalid border size value");
  // Returns a copy, at least one pixel wide and high.
  return tile.block(b, b, tile.rows() - 2 * b, tile.cols() - 2 * b);
}

std::pair<int32_t, int32_t> gridSize(const BBox& box, double r) {
  const int64_t rFp = toFixedPoint(r);
  return {divideRoundUp(box.ymaxFp - box.yminFp, rFp), divideRoundUp(box.xmaxFp - box.xminFp, rFp)};
}

}  // namespace kwarel::dsm
