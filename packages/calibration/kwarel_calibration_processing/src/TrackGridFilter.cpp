#include "kwarel_calibration_processing/TrackGridFilter.h"

#include <cmath>
#include <limits>
#include <memory>
#include <atomic>
#include <string>

namespace kwarel::calibration {

namespace {

constexpr double kBelowOne = 1.0 - 0x1p-52;

// A cell holds the best record offered to it as record index + 1 (0: none). The score of a
// record is a function of the record alone, so cells compare by recomputing it and need no lock.
struct ImageGrid {
  double scaleX = 0.0;
  double scaleY = 0.0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  std::vector<std::atomic<uint64_t>> cells;

  // Cell index of a pixel coordinate by truncation toward zero; a product of -1 or less, NaN or
  // one beyond the grid is outside, while (-1, 0) still gives cell 0.
  static bool cellCoordinate(double product, uint64_t size, uint64_t& out) {
    if (!(product > -1.0) || product >= static_cast<double>(size)) return false;
    out = product < 0.0 ? 0 : static_cast<uint64_t>(product);
    return out < size;
  }

  // The record replaces the cell's record when its score is greater (than 0 in an empty cell),
  // or equal with a lower index: the winner does not depend on which thread offers first.
  template <class ScoreOf>
  void offer(const Eigen::Vector2d& pixel, uint64_t record, double score, const ScoreOf& scoreOf) {
    uint64_t cx, cy;
    if (!cellCoordinate(pixel.x() * scaleX, columns, cx) || !cellCoordinate(pixel.y() * scaleY, rows, cy)) return;
    const uint64_t index = cx + columns * cy;
    if (index >= cells.size()) return;
    std::atomic<uint64_t>& cell = cells[index];
    uint64_t held = cell.load(std::memory_order_relaxed);
    do {
      if (held != 0) {
        const double heldScore = scoreOf(held - 1);
        if (!(score > heldScore || (score == heldScore && record < held - 1))) return;
      } else if (!(score > 0.0)) {
        return;
      }
    } while (!cell.compare_exchange_weak(held, record + 1, std::memory_order_relaxed));
  }
};

}  // namespace

void filterTracksByGrid(PointTrackStructVector& records, const ImageSizeList& imageSizes, uint32_t columns,
                        uint32_t minRows, std::function<bool()> stop, const LoggerCallbacks& logger) {
  logger.log(10, "Filter tracks: gridding " + std::to_string(columns) + "x" + std::to_string(minRows) + " size " +
                     std::to_string(records.size()));
  const auto imageCount = static_cast<int64_t>(imageSizes.size());
  std::vector<std::unique_ptr<ImageGrid>> grids(imageSizes.size());
#pragma omp parallel for schedule(dynamic, 64)
  for (int64_t i = 0; i < imageCount; ++i) {
    auto grid = std::make_unique<ImageGrid>();
    const auto [width, height] = imageSizes[static_cast<std::size_t>(i)];
    // An image without a size gets an empty grid: its scales would divide by zero, and none of
    // its observations can be placed.
    if (width > 0 && height > 0) {
      grid->columns = std::max<uint32_t>(columns, 1);
      const double wanted = std::ceil(static_cast<double>(columns) * height / width);
      const auto needed = wanted >= 4294967295.0 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(wanted);
      grid->rows = std::max(minRows, needed);
      grid->scaleX = static_cast<double>(grid->columns) * kBelowOne / width;
      grid->scaleY = static_cast<double>(grid->rows) * kBelowOne / height;
      grid->cells = std::vector<std::atomic<uint64_t>>(grid->columns * grid->rows);
    }
    grids[static_cast<std::size_t>(i)] = std::move(grid);
  }

  const auto n = static_cast<int64_t>(records.size());
  const auto scoreOf = [&records, n](uint64_t i) {
    const PointTrackStruct& record = records[i];
    return static_cast<double>(record.observations.size()) + record.weight +
           static_cast<double>(static_cast<int32_t>(n - static_cast<int64_t>(i))) * 1e-9;
  };
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < n; ++i) {
    PointTrackStruct& record = records[static_cast<std::size_t>(i)];
    record.filter = 0;
    const double score = scoreOf(static_cast<uint64_t>(i));
    for (const PointTrackObservationBase& o : record.observations) {
      if (o.imageIndex < 0 || o.imageIndex >= imageCount) continue;  // no grid for it
      grids[static_cast<std::size_t>(o.imageIndex)]->offer(o.pixel, static_cast<uint64_t>(i), score, scoreOf);
    }
  }

  if (stop && stop()) return;

  for (const auto& grid : grids)
    for (const std::atomic<uint64_t>& cell : grid->cells) {
      const uint64_t held = cell.load(std::memory_order_relaxed);
      if (held != 0) records[held - 1].filter = 1;
    }

  if (stop && stop()) return;
  int64_t selected = 0;
#pragma omp parallel for schedule(dynamic, 512) reduction(+ : selected)
  for (int64_t i = 0; i < n; ++i) selected += records[static_cast<std::size_t>(i)].filter ? 1 : 0;
  logger.log(20, "Filter tracks size: " + std::to_string(selected));
}

std::vector<uint64_t> compactSelectedTracks(PointTrackStructVector& records, uint64_t fill) {
  std::vector<uint64_t> remap(records.size(), fill);
  std::size_t w = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (!records[i].filter) continue;
    if (w != i) records[w] = std::move(records[i]);
    remap[i] = w++;
  }
  records.resize(w);
  return remap;
}

}  // namespace kwarel::calibration
