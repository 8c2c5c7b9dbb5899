/*
 * Picks a subset of track records that covers the images evenly, then compacts the container to
 * it. Each image is divided into cells, records compete for the cells under their observations,
 * and a record that holds at least one cell at the end gets its filter flag. The compaction reads
 * those flags, so the filter has to run first, and its result translates old record indices to new
 * ones.
 */
#include "kwarel_calibration_processing/TrackGridFilter.h"

#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>

namespace kwarel::calibration {

namespace {

// Scales are shrunk by this factor so that a pixel on the far edge falls into the last cell: with
// 4 columns over a width of 100, pixel 100 maps just below 4 and truncates to 3.
constexpr double kBelowOne = 1.0 - 0x1p-52;

// A score of 0 marks the cell as unclaimed, and record then means nothing.
struct GridCell {
  uint64_t record = 0;
  double score = 0.0;
};

// One image's grid; its mutex serialises the offers of the worker threads.
struct ImageGrid {
  double scaleX = 0.0;
  double scaleY = 0.0;
  uint64_t columns = 0;
  uint64_t rows = 0;
  std::vector<GridCell> cells;
  std::mutex mutex;

  // The record takes the cell when its score is strictly greater than the cell's.
  void offer(const Eigen::Vector2d& pixel, uint64_t record, double score) {
    std::lock_guard<std::mutex> lock(mutex);
    // Truncation toward zero; a product of -1 or less (or NaN) lands outside the grid.
    const double px = pixel.x() * scaleX, py = pixel.y() * scaleY;
    // The negated comparisons also reject NaN, and all limits are tested before the casts because
    // converting an out-of-range double to an integer is undefined. A product of -0.4 passes and
    // truncates to column 0.
    if (!(px > -1.0) || !(py > -1.0) || px >= static_cast<double>(columns) || py >= static_cast<double>(rows)) return;
    const auto cx = static_cast<uint64_t>(px), cy = static_cast<uint64_t>(py);
    const uint64_t index = cx + columns * cy;
    if (cx >= columns || cy >= rows || index >= cells.size()) return;
    GridCell& cell = cells[index];
    if (score > cell.score) cell = {record, score};
  }
};

}  // namespace

void filterTracksByGrid(PointTrackStructVector& records, const ImageSizeList& imageSizes, uint32_t columns,
                        uint32_t minRows, std::function<bool()> stop, const LoggerCallbacks& logger) {
  logger.log(10, "Filter tracks: gridding " + std::to_string(columns) + "x" + std::to_string(minRows) + " size " +
                     std::to_string(records.size()));
  const auto imageCount = static_cast<int64_t>(imageSizes.size());
  // Held by pointer because a mutex makes the grid neither copyable nor movable.
  std::vector<std::unique_ptr<ImageGrid>> grids(imageSizes.size());
#pragma omp parallel for schedule(dynamic, 64)
  for (int64_t i = 0; i < imageCount; ++i) {
    auto grid = std::make_unique<ImageGrid>();
    const auto [width, height] = imageSizes[static_cast<std::size_t>(i)];
    // An image without a size gets an empty grid: its scales would divide by zero, and none of
    // its observations can be placed.
    if (width > 0 && height > 0) {
      grid->columns = std::max<uint32_t>(columns, 1);
      // Rows follow the aspect ratio to keep cells about square: 10 columns on 4000 x 3000 give
      // ceil(7.5) = 8 rows, unless minRows is larger.
      const double wanted = std::ceil(static_cast<double>(columns) * height / width);
      const auto needed = wanted >= 4294967295.0 ? std::numeric_limits<uint32_t>::max() : static_cast<uint32_t>(wanted);
      grid->rows = std::max(minRows, needed);
      grid->scaleX = static_cast<double>(grid->columns) * kBelowOne / width;
      grid->scaleY = static_cast<double>(grid->rows) * kBelowOne / height;
      grid->cells.assign(grid->columns * grid->rows, GridCell{});
    }
    grids[static_cast<std::size_t>(i)] = std::move(grid);
  }

  const auto n = static_cast<int64_t>(records.size());
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < n; ++i) {
    PointTrackStruct& record = records[static_cast<std::size_t>(i)];
    record.filter = 0;
    // The last term breaks ties in favour of the lower index.
    const double score = static_cast<double>(record.observations.size()) + record.weight +
                         static_cast<double>(static_cast<int32_t>(n - i)) * 1e-9;
    for (const PointTrackObservationBase& o : record.observations) {
      if (o.imageIndex < 0 || o.imageIndex >= imageCount) continue;  // no grid for it
      grids[static_cast<std::size_t>(o.imageIndex)]->offer(o.pixel, static_cast<uint64_t>(i), score);
    }
  }

  // Stopping here leaves the flags cleared; stopping at the later check leaves the selection in
  // place but unreported.
  if (stop && stop()) return;

  for (const auto& grid : grids)
    for (const GridCell& cell : grid->cells)
      if (cell.score > 0.0) records[cell.record].filter = 1;

  if (stop && stop()) return;
  int64_t selected = 0;
#pragma omp parallel for schedule(dynamic, 512) reduction(+ : selected)
  for (int64_t i = 0; i < n; ++i) selected += records[static_cast<std::size_t>(i)].filter ? 1 : 0;
  logger.log(20, "Filter tracks size: " + std::to_string(selected));
}

// Flags {1, 0, 1} give the map {0, fill, 1}. Survivors keep their order; fill should be a value no
// new index can take.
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
