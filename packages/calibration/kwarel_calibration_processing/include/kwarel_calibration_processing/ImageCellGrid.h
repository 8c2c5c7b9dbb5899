#pragma once

// A grid of cells over one image that keeps, per cell, the best-scoring track offered to it.
// Offers from several threads to the same grid take the grid's mutex.

#include <Eigen/Core>

#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace kwarel::calibration {

struct ImageCellGrid {
  double columnScale = 0.0;
  double rowScale = 0.0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  std::vector<std::pair<uint64_t, double>> cells;  // (track index, score), row-major
  std::mutex mutex;

  // max(columnsWanted, 1) columns and at least minRows rows, enough for about square cells; every
  // cell empty, (0, 0).
  void reset(int32_t width, int32_t height, int64_t columnsWanted, int64_t minRows);
  // The cell of the pixel takes the track when the score is strictly higher than the cell's; a
  // pixel outside the grid finds no cell.
  void offer(const Eigen::Vector2d& pixel, uint64_t track, double score);
};

}  // namespace kwarel::calibration
