/*
 * Keeps, for each cell of a grid laid over an image, the track offered with the highest score.
 * reset() sizes and empties the grid and must run before offer(), which scales a pixel to its
 * cell.
 */
#include "kwarel_calibration_processing/ImageCellGrid.h"

#include <algorithm>
#include <cmath>

namespace kwarel::calibration {

namespace {
// Just below 1, so that a pixel on the far edge of the image still falls in the last cell.
constexpr double kEdgeFactor = 0.9999999999999998;
}  // namespace

void ImageCellGrid::reset(int32_t width, int32_t height, int64_t columnsWanted, int64_t minRows) {
  std::lock_guard lock(mutex);
  columns = static_cast<uint64_t>(std::max<int64_t>(columnsWanted, 1));
  // Rows follow the image shape: 40 columns on 4000 by 3000 pixels give 30 rows, unless minRows is
  // larger.
  const double aspectRows =
      width > 0 ? std::ceil(static_cast<double>(columnsWanted) * height / width) : 1.0;
  rows = static_cast<uint64_t>(std::max<double>(static_cast<double>(minRows), aspectRows));
  columnScale = width > 0 ? static_cast<double>(columns) * kEdgeFactor / width : 0.0;
  rowScale = height > 0 ? static_cast<double>(rows) * kEdgeFactor / height : 0.0;
  cells.assign(columns * rows, {0, 0.0});
}

void ImageCellGrid::offer(const Eigen::Vector2d& pixel, uint64_t track, double score) {
  const double x = pixel.x() * columnScale, y = pixel.y() * rowScale;
  // Written as a negation so that NaN is rejected too, before the casts to unsigned.
  if (!(x >= 0.0 && y >= 0.0)) return;
  const auto column = static_cast<uint64_t>(x);
  const auto row = static_cast<uint64_t>(y);
  std::lock_guard lock(mutex);
  if (column >= columns || row >= rows) return;
  std::pair<uint64_t, double>& cell = cells[row * columns + column];
  // Ties keep the earlier track, and a score of 0 or less never enters a cell.
  if (score > cell.second) cell = {track, score};
}

}  // namespace kwarel::calibration
