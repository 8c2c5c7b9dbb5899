#pragma once

// Inverse-distance weighting of one tile: points grouped by cell, the search disc, the neighbours
// of a pixel centre and the height cluster that gives the pixel its value.
#include <cstdint>
#include <utility>
#include <vector>

#include "kwarel_dsm/Types.h"
#include "kwarel_model/Callbacks.h"

namespace kwarel::dsm {

struct DiscSpan {
  int dy, dxBegin, dxEnd;
  friend bool operator==(const DiscSpan&, const DiscSpan&) = default;
};

// Row spans of the cells within r + 1 cells of a centre cell.
std::vector<DiscSpan> makeSearchDisk(int r);

// A tile's points ordered by cell (row-major), with the start of every cell's run.
struct PointGroups {
  int32_t rows = 0, columns = 0;
  std::vector<int64_t> offsets;  // rows * columns + 1 entries
  Points points;
  // Points of cells (row, begin) up to (row, end), not included: one contiguous run.
  std::pair<const Point3f*, const Point3f*> run(int row, int begin, int end) const {
    const int64_t cell = static_cast<int64_t>(row) * columns;
    return {points.data() + offsets[cell + begin], points.data() + offsets[cell + end]};
  }
};

// Fills `groups` (reused between tiles); points outside the grid are dropped.
void groupPointsByPixel(const Points& points, const BBox& box, double resolution, int32_t rows, int32_t columns,
                        PointGroups& groups, int threadCount);

// Heights within the search radius of the pixel centre and their weights 1 / (d + 1) + 1e-5.
void gatherNeighbors(int row, int column, float cx, float cy, const std::vector<DiscSpan>& disc,
                     float squaredSearchRadius, const PointGroups& groups, std::vector<float>& weights,
                     std::vector<float>& heights);

struct ClusterSum {
  float weightSum = 0.0f, weightedHeightSum = 0.0f;
};
// The highest cluster of heights (spread below 2 x clusterRadius) that still holds more than a
// fifth of the heaviest cluster's weight. Reorders the vectors.
ClusterSum heightClusterMean(float clusterRadius, std::vector<float>& heights, std::vector<float>& weights,
                             std::vector<float>& best, std::vector<float>& products);

struct TileInterpolation {
  int threadCount = 1;
  bool interpolation = true;
  float cylinderSearchRadius = 0.0f;
  float heightClusterRadius = 0.0f;
  double resolution = 0.0;
  float noData = -10000.0f;
  model::LogFunction log;
  CancelFunction cancel;
  model::ProgressFunction progress;
};

// Fills `raster` (sized to the grown box, pre-filled with noData) from the points. Cells whose
// mask is 0 stay noData; cells without a point within the search radius stay noData too.
// Progress and cancellation between chunks of 32 rows; cancellation throws UserInterruption.
void interpolateTile(const Points& points, const BBox& box, const Mask& mask, const TileInterpolation& settings,
                     Raster& raster, PointGroups& groups);

}  // namespace kwarel::dsm
