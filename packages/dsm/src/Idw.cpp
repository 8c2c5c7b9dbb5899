#include "kwarel_dsm/Idw.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/ParallelFor.h"
#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

std::vector<DiscSpan> makeSearchDisk(int r) {
  const int R = r + 1;
  std::vector<DiscSpan> disc;
  disc.reserve(2 * R + 1);
  for (int dy = -R; dy <= R; ++dy) {
    int dxBegin = 0;
    for (int dx = -R; dx <= 0; ++dx)
      if (dx * dx + dy * dy <= R * R) {
        dxBegin = dx;
        break;
      }
    disc.push_back({dy, dxBegin, 1 - dxBegin});
  }
  return disc;
}

void groupPointsByPixel(const Points& points, const BBox& box, double resolution, int32_t rows, int32_t columns,
                        PointGroups& groups, int threadCount) {
  groups.rows = rows;
  groups.columns = columns;
  const int64_t cells = static_cast<int64_t>(rows) * columns;
  groups.offsets.assign(cells + 1, 0);
  std::vector<int64_t> cellOf(points.size());
  parallelFor(threadCount, 0, static_cast<int64_t>(points.size()), [&](int64_t i) {
    const auto [row, column] = pixelOfPoint(points[i].x, points[i].y, box, resolution);
    cellOf[i] = (row >= 0 && row < rows && column >= 0 && column < columns)
                    ? static_cast<int64_t>(row) * columns + column
                    : -1;
  });
  for (const int64_t c : cellOf)
    if (c >= 0) ++groups.offsets[c + 1];
  std::partial_sum(groups.offsets.begin(), groups.offsets.end(), groups.offsets.begin());
  groups.points.resize(groups.offsets[cells]);
  std::vector<int64_t> next(groups.offsets.begin(), groups.offsets.end() - 1);
  // Sequential and stable: a cell keeps its points in the order the provider gave them.
  for (size_t i = 0; i < points.size(); ++i)
    if (cellOf[i] >= 0) groups.points[next[cellOf[i]]++] = points[i];
}

void gatherNeighbors(int row, int column, float cx, float cy, const std::vector<DiscSpan>& disc,
                     float squaredSearchRadius, const PointGroups& groups, std::vector<float>& weights,
                     std::vector<float>& heights) {
  weights.clear();
  heights.clear();
  for (const DiscSpan& span : disc) {
    const int r = row + span.dy;
    if (r < 0 || r >= groups.rows) continue;
    const int begin = std::max(0, column + span.dxBegin);
    const int end = std::min(groups.columns, column + span.dxEnd);
    if (begin >= end) continue;
    const auto [first, last] = groups.run(r, begin, end);
    for (const Point3f* p = first; p != last; ++p) {
      const float dx = cx - p->x, dy = cy - p->y;
      const float d2 = dx * dx + dy * dy;
      if (squaredSearchRadius > d2) {
        weights.push_back(1.0f / (std::sqrt(d2) + 1.0f) + 1e-5f);
        heights.push_back(p->z);
      }
    }
  }
}

ClusterSum heightClusterMean(float clusterRadius, std::vector<float>& heights, std::vector<float>& weights,
                             std::vector<float>& best, std::vector<float>& products) {
  const size_t n = heights.size();
  if (n == 0) return {};
  if (n == 1) return {weights[0], weights[0] * heights[0]};
  // Sort (height, weight) pairs; equal heights are ordered by weight so that the sums do not
  // depend on the order in which the neighbours were found.
  std::vector<std::pair<float, float>> pairs(n);
  for (size_t k = 0; k < n; ++k) pairs[k] = {heights[k], weights[k]};
  std::sort(pairs.begin(), pairs.end());
  for (size_t k = 0; k < n; ++k) {
    heights[k] = pairs[k].first;
    weights[k] = pairs[k].second;
  }
  best.assign(n, 0.0f);
  products.resize(n);
  for (size_t k = 0; k < n; ++k) products[k] = weights[k] * heights[k];
  float S = 0.0f, T = 0.0f, m = 0.0f;
  ClusterSum result;
  size_t i = 0;
  for (size_t j = 0; j < n; ++j) {
    bool added = false;
    while (i < n && heights[i] - heights[j] < 2.0f * clusterRadius) {
      S += weights[i];
      T += products[i];
      ++i;
      added = true;
    }
    if (added) {
      bool dominated = false;
      for (size_t k = j; k < i; ++k) {
        if (S > best[k])
          best[k] = S;
        else
          dominated = true;
      }
      if (!dominated && S * 5.0f > m) {
        result = {S, T};
        m = std::max(m, S);
      }
    }
    S -= weights[j];
    T -= products[j];
  }
  return result;
}

void interpolateTile(const Points& points, const BBox& box, const Mask& mask, const TileInterpolation& settings,
                     Raster& raster, PointGroups& groups) {
  const auto rows = static_cast<int32_t>(raster.rows());
  const auto columns = static_cast<int32_t>(raster.cols());
  const auto checkCancel = [&] {
    if (settings.cancel()) throw model::UserInterruption();
  };
  bool interpolation = settings.interpolation;
  if (interpolation && points.empty()) {
    interpolation = false;
    model::callLog(settings.log, model::LogLevel::Debug, "Cannot interpolate, not enough points");
  }
  const float squaredSearchRadius = settings.cylinderSearchRadius * settings.cylinderSearchRadius;
  const auto disc = makeSearchDisk(
      divideRoundUp(toFixedPoint(settings.cylinderSearchRadius), toFixedPoint(settings.resolution)));
  groupPointsByPixel(points, box, settings.resolution, rows, columns, groups, settings.threadCount);
  model::callLog(settings.log, model::LogLevel::Debug, "point groups created");
  checkCancel();

  const int chunks = (rows - 1) / 32 + 1;
  const int progressEvery = std::max(1, static_cast<int>(chunks * 0.1));
  const double step = 100.0 / chunks;
  model::callLog(settings.log, model::LogLevel::Debug, "generate tile : ");
  model::callLog(settings.log, model::LogLevel::Debug, "separate process in " + std::to_string(chunks) + " chunks");
  model::callLog(settings.log, model::LogLevel::Debug, "points count " + std::to_string(points.size()));
  model::callProgress(settings.progress, 0.0);

  struct Workspace {
    std::vector<float> weights, heights, best, products;
  };
  std::vector<Workspace> workspaces(std::max(1, settings.threadCount));
  const auto rowPass = [&](int64_t row) {
    Workspace& ws = workspaces[omp_get_thread_num()];
    float* out = raster.data() + row * columns;
    const uint8_t* keep = mask.data() + row * columns;
    for (int column = 0; column < columns; ++column) {
      if (!keep[column]) {
        out[column] = settings.noData;
        continue;
      }
      const auto [cx, cy] = pixelCenter(static_cast<int>(row), column, box, settings.resolution);
      gatherNeighbors(static_cast<int>(row), column, cx, cy, disc, squaredSearchRadius, groups, ws.weights,
                      ws.heights);
      if (ws.heights.empty()) continue;  // no sample within the search radius: stays noData
      const ClusterSum sum =
          heightClusterMean(settings.heightClusterRadius, ws.heights, ws.weights, ws.best, ws.products);
      if (sum.weightSum > 0.0f) out[column] = sum.weightedHeightSum / sum.weightSum;
    }
  };
  for (int k = 0; k < chunks; ++k) {
    if (interpolation)
      parallelFor(settings.threadCount, int64_t{32} * k, std::min<int64_t>(int64_t{32} * k + 32, rows), rowPass);
    if (k % progressEvery == 0) model::callProgress(settings.progress, (k + 1) * step);
    checkCancel();
  }
}

}  // namespace kwarel::dsm
