/*
 * Estimates the spacing of a point cloud by hashing x/y positions into square cells and turning
 * the average count per occupied cell into a distance. Points come from the provider in batches
 * that reuse one buffer. When the map reaches its cell limit, the side doubles and the cells are
 * merged without reading earlier points again. Heights play no part.
 */
#include "kwarel_dsm/Resolution.h"

#include "ResolutionLimits.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {

struct CellHash {
  size_t operator()(const std::pair<int64_t, int64_t>& c) const noexcept {
    return std::hash<int64_t>()(c.first) * 0x9E3779B97F4A7C15ull ^ std::hash<int64_t>()(c.second);
  }
};

struct Cell {
  Point3f key;  // first point that fell into the cell
  uint64_t count = 0;
};
using CellMap = std::unordered_map<std::pair<int64_t, int64_t>, Cell, CellHash>;

// Cell i covers the interval ((i - 1) * c, i * c], so cells nest when c doubles: x = 0.7 is in
// cell 2 at c = 0.5 and in cell 1 at c = 1, as is everything else in that fine cell.
std::pair<int64_t, int64_t> cellOf(const Point3f& p, double c) {
  return {static_cast<int64_t>(std::ceil(static_cast<double>(p.x) / c)),
          static_cast<int64_t>(std::ceil(static_cast<double>(p.y) / c))};
}

}  // namespace

void fetchPointBatch(const BatchProvider& provider, size_t total, size_t start, size_t maxBatch, Points& buffer) {
  const size_t n = std::min(total - start, maxBatch);
  buffer.resize(n);
  provider(buffer, start, n);
  // The caller advances by the buffer's size, so a batch of another size than n would shift the
  // later offsets.
  if (buffer.size() != n) throw std::runtime_error("Number of points retrieved by provider is different than asked.");
}

std::optional<double> estimateResolution(BatchProvider provider, size_t pointCount, model::LogFunction log,
                                         model::ProgressFunction progress, CancelFunction cancel) {
  return detail::estimateResolutionWithLimits(std::move(provider), pointCount, std::move(log), std::move(progress),
                                              std::move(cancel), detail::kMaxBatchPoints, detail::kMaxCells);
}

std::optional<double> detail::estimateResolutionWithLimits(BatchProvider provider, size_t pointCount,
                                                           model::LogFunction log, model::ProgressFunction progress,
                                                           CancelFunction cancel, size_t maxBatch, size_t maxCells) {
  double c = 0.5;
  CellMap cells;
  if (pointCount == 0) {
    log(model::LogLevel::Error, "estimateResolution, points count cannot be null.");
    return std::nullopt;
  }
  Points buffer;
  for (size_t start = 0; start < pointCount;) {
    if (model::callCancel(cancel)) throw model::UserInterruption();
    model::callProgress(progress, static_cast<double>(start) * 100.0 / static_cast<double>(pointCount));
    fetchPointBatch(provider, pointCount, start, maxBatch, buffer);
    for (const Point3f& p : buffer) {
      auto [it, inserted] = cells.try_emplace(cellOf(p, c), Cell{p, 0});
      ++it->second.count;
      if (cells.size() >= maxCells) {
        c *= 2.0;
        CellMap coarse;
        for (const auto& [cell, entry] : cells) {
          // One stored point can stand for the whole fine cell, since its points all land in the
          // same coarse cell; adding the counts keeps the total unchanged.
          auto [jt, fresh] = coarse.try_emplace(cellOf(entry.key, c), Cell{entry.key, 0});
          jt->second.count += entry.count;
        }
        cells = std::move(coarse);
      }
    }
    start += buffer.size();
  }
  if (cells.empty()) {
    log(model::LogLevel::Error, "estimateResolution, empty buckets.");
    return std::nullopt;
  }
  uint64_t total = 0;
  for (const auto& [cell, entry] : cells) total += entry.count;
  const uint64_t mean = total / cells.size();
  model::callProgress(progress, 100.0);
  if (mean == 0) {
    log(model::LogLevel::Error, "estimateResolution, average number of points per cell is null.");
    return std::nullopt;
  }
  // Square root of the area per point: with c = 0.5 and 10 points in 4 cells, mean truncates to 2
  // and the result is sqrt(0.25 / 2), about 0.354.
  return std::sqrt(c * c / static_cast<double>(mean));
}

}  // namespace kwarel::dsm
