#pragma once

// Inverse-distance weighting of one tile: points grouped by cell, the search disc, the neighbours
// of a pixel centre and the height cluster that gives the pixel its value.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "kwarel_dsm/TriangulationHandle.h"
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
  int64_t columns = 0;
  int64_t rows = 0;
  Points points;
  std::vector<uint64_t> offsets;  // rows * columns + 1 entries
  // Points of cells (row, begin) up to (row, end), not included: one contiguous run.
  std::pair<const Point3f*, const Point3f*> run(int64_t row, int64_t begin, int64_t end) const {
    const int64_t cell = row * columns;
    return {points.data() + offsets[cell + begin], points.data() + offsets[cell + end]};
  }
};

// Fills `groups` (reused between tiles); points outside the grid are dropped.
void groupPointsByPixel(const Points& points, const BBox& box, double resolution, int64_t rows, int64_t columns,
                        PointGroups& groups, int threadCount);

// A triangle mesh given as an extra source of heights: each consecutive index triple is one
// triangle. The views are borrowed.
struct ConstraintMesh {
  size_t vertexCount = 0;
  const Point3f* vertices = nullptr;
  size_t indexCount = 0;
  const uint32_t* indices = nullptr;
};

// The triangles of the meshes that overlap a tile; the index views point into `indexStorage`.
struct ConstraintSelection {
  std::vector<uint32_t> indexStorage;
  std::vector<ConstraintMesh> meshes;
};

// Keeps the triangles touching the box {xmin, ymin, xmax, ymax}. Throws std::invalid_argument
// for a mesh whose index count is not a multiple of 3 or whose indices leave its vertices.
ConstraintSelection selectConstraintTriangles(const std::array<float, 4>& tileBox,
                                              const std::vector<ConstraintMesh>& meshes);

// The kept triangles drawn into a rows x columns raster of the box (noData where none lies); where
// triangles overlap, the higher surface stays.
Raster rasterizeConstraints(const std::array<float, 4>& tileBox, int64_t rows, int64_t columns, double resolution,
                            float noData, const ConstraintSelection& selection);

// Heights within the search radius of the pixel centre and their weights 1 / (d + 1) + 1e-5: first
// the valid cells of the constraint raster of each disc row (weights times constraintsWeight), then
// the points.
void gatherNeighbors(PixelIndex pixel, PixelCentre centre, const std::vector<DiscSpan>& disc,
                     float squaredSearchRadius, const PointGroups& groups, double resolution,
                     std::vector<float>& weights, std::vector<float>& heights, const Raster* constraintRaster,
                     float constraintsWeight, float noData);

struct ClusterSum {
  float weightSum = 0.0f, weightedHeightSum = 0.0f;
};
// The highest cluster of heights (spread below 2 x clusterRadius) that still holds more than a
// fifth of the heaviest cluster's weight. Reorders the vectors.
ClusterSum heightClusterMean(float clusterRadius, std::vector<float>& heights, std::vector<float>& weights,
                             std::vector<float>& best, std::vector<float>& products);


// The tile's triangulation: a copy of the seam triangulation with the tile's points (and the
// vertices of the kept constraint triangles) inserted in spatial order, thinned to the search
// radius; faces with an edge longer than the radius are then marked large.
void buildTileTriangulation(SurfaceTriangulation& triangulation, const Points& points, float squaredSearchRadius,
                            int threadCount, const std::vector<ConstraintMesh>& keptMeshes,
                            const SurfaceTriangulation* seam);

// Fills `raster` (sized to the grown box, pre-filled with noData) from the points. Cells whose
// mask is 0 stay noData. With interpolation on, pixels without a point within the search radius
// take their height from the vertices around the hole they lie in; pixels outside the
// triangulation's hull stay noData. Progress and cancellation between chunks of 32 rows;
// cancellation throws UserInterruption.
void interpolateTile(int threadCount, const Points& points, const BBox& box, const Mask& mask, bool interpolation,
                     float cylinderSearchRadius, float heightClusterRadius, double resolution, float noData,
                     model::LogFunction log, CancelFunction cancel, model::ProgressFunction progress, Raster& raster,
                     PointGroups& groups, const SurfaceTriangulation* seam,
                     const std::vector<ConstraintMesh>& constraintMeshes, float constraintsWeight);

}  // namespace kwarel::dsm
