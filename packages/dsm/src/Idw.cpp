/*
 * Fills a tile's raster with heights weighted by inverse distance. Points are first bucketed by
 * pixel, constraint meshes are drawn into a raster of their own, and with interpolation on a
 * Delaunay triangulation is built to bridge gaps. Rows are then computed in parallel: a pixel
 * gathers the samples within the search radius, keeps one cluster of similar heights, and may
 * blend in triangulation vertices further away. The buckets, the constraint raster and the
 * triangulation must be finished before the row pass starts; each thread works in its own
 * PixelWorkspace.
 */
#include "kwarel_dsm/Idw.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>

#include "kwarel_dsm/Geometry.h"
#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_dsm/SpatialSort.h"
#include "kwarel_dsm/Triangulation.h"
#include "kwarel_dsm/ParallelFor.h"
#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {
// Number of finite vertices of the seam triangulation (0 without one).
int64_t finiteVertexCount(const SurfaceTriangulation* triangulation) {
  return triangulation ? static_cast<int64_t>(triangulation->dt.number_of_vertices()) : 0;
}
}  // namespace

// Lists, row by row, the half-open column spans around a pixel that can hold a point within r
// pixels. The radius grows by one because a point may lie up to about 0.71 pixel from the centre
// of its cell. For r = 1 the five spans are 1, 3, 5, 3 and 1 pixels wide.
std::vector<DiscSpan> makeSearchDisk(int r) {
  const int R = r + 1;
  std::vector<DiscSpan> disc;
  disc.reserve(2 * R + 1);
  for (int dy = -R; dy <= R; ++dy) {
    int dxBegin = 0;
    // Ends with a hit at dx = 0 at the latest, as |dy| never exceeds R; the right half mirrors the
    // left.
    for (int dx = -R; dx <= 0; ++dx)
      if (dx * dx + dy * dy <= R * R) {
        dxBegin = dx;
        break;
      }
    disc.push_back({dy, dxBegin, 1 - dxBegin});
  }
  return disc;
}

// A counting sort into one flat array: the points of cell k end up in slots offsets[k] up to
// offsets[k + 1]. Cells with 2, 0 and 3 points give the offsets 0, 2, 2, 5. Points outside the
// grid are dropped. All fields of groups are set anew, so one object can serve many tiles.
void groupPointsByPixel(const Points& points, const BBox& box, double resolution, int64_t rows, int64_t columns,
                        PointGroups& groups, int threadCount) {
  groups.columns = columns;
  groups.rows = rows;
  const int64_t cells = rows * columns;
  groups.offsets.assign(cells + 1, 0);
  std::vector<uint64_t> counters(cells, 0);
  const auto n = static_cast<int32_t>(points.size());
  const auto cellOf = [&](int64_t i) -> int64_t {
    const auto [row, column] = pixelOfPoint(points[i].x, points[i].y, box, resolution);
    return (row >= 0 && row < rows && column >= 0 && column < columns) ? static_cast<int64_t>(row) * columns + column
                                                                       : int64_t{-1};
  };
  // Count pass: every point inside the grid adds one to its cell, atomically.
  parallelFor(0, n, threadCount, [&](int64_t i) {
    const int64_t k = cellOf(i);
    // Counted one place further on, so that the running sum leaves the start of cell k at
    // offsets[k] and the total in the last entry.
    if (k >= 0) std::atomic_ref<uint64_t>(groups.offsets[k + 1]).fetch_add(1, std::memory_order_relaxed);
  });
  std::partial_sum(groups.offsets.begin(), groups.offsets.end(), groups.offsets.begin());
  groups.points.resize(groups.offsets[cells]);
  // Fill pass: each point takes the next free slot of its cell; the order within a cell is the
  // order in which the threads get there.
  parallelFor(0, n, threadCount, [&](int64_t i) {
    const int64_t k = cellOf(i);
    if (k < 0) return;
    // offsets is only read in this pass; counters holds how many slots of the cell are taken, so
    // no two threads get the same slot.
    const uint64_t slot =
        groups.offsets[k] + std::atomic_ref<uint64_t>(counters[k]).fetch_add(1, std::memory_order_relaxed);
    groups.points[slot] = points[i];
  });
}

// Collects weight and height of the samples closer than the search radius. The weight is 1 / (d +
// 1) + 1e-5, so a sample at distance 0 gets 1.00001 instead of infinity and one at distance 3 gets
// 0.25001. weights and heights are cleared first and stay parallel; both are empty when nothing is
// near.
void gatherNeighbors(PixelIndex pixel, PixelCentre centre, const std::vector<DiscSpan>& disc,
                     float squaredSearchRadius, const PointGroups& groups, double resolution,
                     std::vector<float>& weights, std::vector<float>& heights, const Raster* constraintRaster,
                     float constraintsWeight, float noData) {
  const int row = pixel.row, column = pixel.column;
  const float cx = centre.x, cy = centre.y;
  weights.clear();
  heights.clear();
  const double r2 = resolution * resolution;
  for (const DiscSpan& span : disc) {
    const int r = row + span.dy;
    if (r < 0 || r >= groups.rows) continue;
    const int begin = std::max(0, column + span.dxBegin);
    const int end = static_cast<int>(std::min<int64_t>(groups.columns, column + span.dxEnd));
    if (begin >= end) continue;
    if (constraintRaster) {
      const float* cells = constraintRaster->data() + static_cast<int64_t>(r) * constraintRaster->cols();
      for (int c = begin; c < end; ++c) {
        const float v = cells[c];
        // Cells that no constraint triangle covered hold noData and give no sample.
        if (v == noData || std::isnan(v)) continue;
        const double dc = column - c, dr = span.dy;
        // A constraint cell counts as one sample at its pixel centre, so its distance comes from
        // whole pixel steps; the points below use their true positions.
        const auto d2 = static_cast<float>(r2 * (dc * dc + dr * dr));
        if (squaredSearchRadius > d2) {
          weights.push_back((1.0f / (std::sqrt(d2) + 1.0f) + 1e-5f) * constraintsWeight);
          heights.push_back(v);
        }
      }
    }
    // Cells of one row lie next to each other in the groups, so the whole span is one run of
    // points.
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

// Keeps the triangles that touch the box, mesh by mesh. The kept meshes point to the caller's
// vertices and into indexStorage, so both must outlive their use.
ConstraintSelection selectConstraintTriangles(const std::array<float, 4>& tileBox,
                                              const std::vector<ConstraintMesh>& meshes) {
  ConstraintSelection selection;
  if (meshes.empty()) return selection;
  size_t total = 0;
  for (const ConstraintMesh& mesh : meshes) {
    // Every mesh is checked before the first triangle is read, so later code can follow the
    // indices unchecked. An empty mesh may have null pointers.
    if (mesh.indexCount % 3 != 0 || (mesh.indexCount > 0 && (!mesh.indices || !mesh.vertices)))
      throw std::invalid_argument("selectConstraintTriangles : invalid constraint mesh");
    for (size_t k = 0; k < mesh.indexCount; ++k)
      if (mesh.indices[k] >= mesh.vertexCount)
        throw std::invalid_argument("selectConstraintTriangles : invalid constraint mesh");
    total += mesh.indexCount;
  }
  // Reserved once, so the index views of the kept meshes stay valid.
  selection.indexStorage.reserve(total);
  for (const ConstraintMesh& mesh : meshes) {
    const size_t first = selection.indexStorage.size();
    for (size_t k = 0; k < mesh.indexCount; k += 3) {
      const uint32_t a = mesh.indices[k], b = mesh.indices[k + 1], c = mesh.indices[k + 2];
      const std::array<std::array<float, 2>, 3> triangle = {{{mesh.vertices[a].x, mesh.vertices[a].y},
                                                             {mesh.vertices[b].x, mesh.vertices[b].y},
                                                             {mesh.vertices[c].x, mesh.vertices[c].y}}};
      if (!triangleOverlapsBox(tileBox, triangle)) continue;
      selection.indexStorage.insert(selection.indexStorage.end(), {a, b, c});
    }
    const size_t kept = selection.indexStorage.size() - first;
    if (kept > 0)
      selection.meshes.push_back({mesh.vertexCount, mesh.vertices, kept, selection.indexStorage.data() + first});
  }
  return selection;
}

// Draws the kept triangles into a raster that holds noData where none reaches.
Raster rasterizeConstraints(const std::array<float, 4>& tileBox, int64_t rows, int64_t columns, double resolution,
                            float noData, const ConstraintSelection& selection) {
  Raster raster = Raster::Constant(rows, columns, noData);
  const TriangleRasterizer rasterizer(0, 0, static_cast<int32_t>(rows), static_cast<int32_t>(columns));
  for (const ConstraintMesh& mesh : selection.meshes)
    for (size_t k = 0; k < mesh.indexCount; k += 3) {
      std::array<PixelPoint, 3> triangle;
      float z[3];
      for (int j = 0; j < 3; ++j) {
        const Point3f& v = mesh.vertices[mesh.indices[k + j]];
        triangle[j] = {(static_cast<double>(v.x) - tileBox[0]) / resolution,
                       (static_cast<double>(v.y) - tileBox[1]) / resolution};
        z[j] = v.z;
      }
      rasterizer.rasterizeTriangle(triangle, [&](int row, int col, double u, double v, const std::array<int, 3>& o) {
        // u and v weigh the second and third vertex in the order o, and the first gets the rest:
        // heights 2, 4, 6 with u = 0.25 and v = 0.5 give 0.5 + 1 + 3 = 4.5.
        const auto h = static_cast<float>(static_cast<double>(z[o[0]]) * (1.0 - u - v) +
                                          static_cast<double>(z[o[1]]) * u + static_cast<double>(z[o[2]]) * v);
        // Pixel rows here count up from the southern edge, while row 0 of the raster is the
        // northern one, hence the flip.
        float& cell = raster(rows - 1 - row, col);
        // Where triangles overlap, the highest surface wins.
        if (cell == noData || std::isnan(cell) || !(cell > h)) cell = h;
      });
    }
  return raster;
}

// Slides a window of width 2 * clusterRadius up the sorted heights and returns the weight sums of
// one window, not a mean; the caller divides. Higher clusters are preferred if they are heavy
// enough. heights and weights come back sorted. clusterRadius must be above zero, or a window
// could not hold its own lowest height.
ClusterSum heightClusterMean(float clusterRadius, std::vector<float>& heights, std::vector<float>& weights,
                             std::vector<float>& best, std::vector<float>& products) {
  const size_t n = heights.size();
  if (n == 0) return {};
  if (n == 1) return {weights[0], weights[0] * heights[0]};
  // Sort (height, weight) pairs; equal heights are ordered by weight so that the sums do not
  // depend on the order in which the neighbours were found. The pair buffer belongs to the
  // thread and keeps its capacity, so a pixel allocates nothing once it has grown.
  thread_local std::vector<std::pair<float, float>> pairs;
  pairs.resize(n);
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
    // A window that gained no height is only part of the one before, so it cannot be a new
    // candidate.
    if (added) {
      bool dominated = false;
      for (size_t k = j; k < i; ++k) {
        // best[k] is the heaviest window so far that held height k. A window counts only if it
        // beats that value for all its members, which drops windows that merely overlap a heavier
        // cluster.
        if (S > best[k])
          best[k] = S;
        else
          dominated = true;
      }
      // A later, higher window replaces the result once it has more than a fifth of the heaviest
      // accepted weight. With weights of 1, one point at 15 beats three near 10, as 5 > 3, but
      // loses to six, as 5 > 6 fails.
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

// Builds the tile's triangulation from the seam, the points and the corners of the kept constraint
// triangles. Candidates that add no needed detail are left out; left-out points still count in the
// point groups.
void buildTileTriangulation(SurfaceTriangulation& triangulation, const Points& points, float squaredSearchRadius,
                            int threadCount, const std::vector<ConstraintMesh>& keptMeshes,
                            const SurfaceTriangulation* seam) {
  Delaunay& dt = triangulation.dt;
  // Works on a copy, so the caller's seam triangulation is not changed and can serve the next
  // tile.
  if (seam) dt = seam->dt;
  const auto seamCount = static_cast<int32_t>(finiteVertexCount(seam));
  Points candidates = points;
  // A corner shared by several triangles is added once per index; the count must match the scratch
  // size computed in interpolateTileWith.
  for (const ConstraintMesh& mesh : keptMeshes)
    for (size_t k = 0; k < mesh.indexCount; ++k) candidates.push_back(mesh.vertices[mesh.indices[k]]);
  shuffleForInsertion(candidates.begin(), candidates.end());
  SpatialSortSettings settings;
  settings.threads = threadCount;
  // Sorting puts neighbours next to each other, which keeps the walk from one candidate to the
  // next short.
  spatialSortParallel(candidates.begin(), candidates.end(), settings);

  FaceHandle hint;
  for (size_t c = 0; c < candidates.size(); ++c) {
    const Point3f& p = candidates[c];
    const TriPoint q(p.x, p.y);
    Delaunay::Locate_type lt;
    int li = 0;
    const FaceHandle f = dt.locate(q, lt, li, hint);
    // A candidate inside, or on the border of, a finite face without a long edge is skipped: the
    // surface is dense enough there. The face is still a good start for the next walk.
    if ((lt == Delaunay::VERTEX || lt == Delaunay::EDGE || lt == Delaunay::FACE) && isFiniteFace(dt, f) &&
        !hasLongEdge(f, squaredSearchRadius)) {
      hint = f;
      continue;
    }
    const VertexHandle v = dt.insert(q, lt, f, li);
    // Indices start after the seam's vertex count. Skipped candidates leave gaps, so an index can
    // exceed the number of vertices but not the number of seam vertices plus candidates.
    v->info() = {seamCount + static_cast<int32_t>(c), p.z};
    // Inserting may have rebuilt f, so the next walk starts from a face of the new vertex.
    hint = v->face();
  }
  // Has to follow the last insertion, since inserting creates new faces that would carry no mark.
  markLargeFaces(dt, squaredSearchRadius, threadCount);
}

namespace {

// What every pixel of a tile reads.
struct TileInputs {
  const Mask& mask;
  const BBox& box;
  double resolution;
  float noData;
  bool interpolation;
  // Null when no constraint triangle touches the tile.
  const Raster* constraintRaster;
  float constraintsWeight;
  const Delaunay& dt;
  // R is the search radius and R2 its square.
  float R, R2, clusterRadius;
  const std::vector<DiscSpan>& disc;
  const PointGroups& groups;
};

// The reach of every outside boundary vertex: the longest chord of a region face's circumcircle
// that starts at the vertex and points towards p.
void boundaryReach(float px, float py, PixelWorkspace& ws) {
  // vertexScratch holds -1 for all vertices between calls. Outside boundary vertices are raised to
  // 0 here, collect their maximum below and are set back to -1 at the end; a leftover value would
  // leak into the next pixel of this thread.
  ws.reach.clear();
  for (size_t k = 0; k < ws.boundaryVertices.size(); ++k)
    if (ws.outsideFlags[k]) ws.vertexScratch[ws.boundaryVertices[k]->info().index] = 0.0f;
  for (const FaceHandle& f : ws.regionFaces)
    for (int k = 0; k < 3; ++k) {
      const VertexHandle v = f->vertex(k);
      float& scratch = ws.vertexScratch[v->info().index];
      // Still negative: not an outside boundary vertex, so its reach is not needed.
      if (scratch < 0.0f) continue;
      const Circle c = updateCircumcircle(f);
      const float vx = v->point().x(), vy = v->point().y();
      const float a = (c.x - vx) * (px - vx) + (c.y - vy) * (py - vy);
      const float d2 = (px - vx) * (px - vx) + (py - vy) * (py - vy);
      // The squared chord. With the vertex at (0,0), the circle centre at (3,4) and the pixel at
      // (6,0), a = 18 and d2 = 36 give 4 * 324 / 36 = 36, a reach of 6.
      const float q = (4.0f * a) * a / d2;
      if (q > scratch) scratch = q;
    }
  for (size_t k = 0; k < ws.boundaryVertices.size(); ++k) {
    if (!ws.outsideFlags[k]) {
      // Keeps reach parallel to boundaryVertices; the blend skips this entry.
      ws.reach.push_back(0.0f);
      continue;
    }
    float& scratch = ws.vertexScratch[ws.boundaryVertices[k]->info().index];
    ws.reach.push_back(std::sqrt(scratch));
    scratch = -1.0f;
  }
}

// Adds the outside boundary vertices to the sums, each fading from full weight at the search
// radius to nothing at its reach.
float blendBoundaryVertices(float W, float WZ, float R, const PixelWorkspace& ws) {
  for (size_t k = 0; k < ws.boundaryVertices.size(); ++k) {
    if (!ws.outsideFlags[k]) continue;
    const float d = std::sqrt(ws.squaredDistances[k]);
    const float s = ws.reach[k];
    // With R = 2 and a reach of 6, a vertex at distance 3 gets t = 3 / 4, so its weight is 0.75 *
    // 0.25001.
    float t = (s - d) / (s - R);
    // If reach, distance and radius are equal, t is 0 / 0 and the vertex is given no weight.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    const float w = t * (1.0f / (d + 1.0f) + 1e-5f);
    W += w;
    WZ += w * ws.boundaryVertices[k]->info().z;
  }
  // With no weight at all this is 0 / 0: a NaN, which the smoothing filters treat as void.
  return WZ / W;
}

// Masked-out pixels and those classified as Outside get noData. Near uses the height cluster
// alone, Far the boundary vertices alone, and Mixed adds both into one weighted mean. hint carries
// the face from pixel to pixel along the row, so pixels must be visited in column order for short
// walks.
float interpolatePixel(int r, int c, const TileInputs& in, FaceHandle& hint, PixelWorkspace& ws) {
  const int64_t cols = in.mask.cols();
  if (!in.mask.data()[r * cols + c]) return in.noData;
  const auto [px, py] = pixelCenter(r, c, in.box, in.resolution);
  SurroundingType type = SurroundingType::Near;
  // The workspace still holds the previous pixel's state, and a pixel that skips the
  // classification must not read it.
  ws.faceUsable = false;
  // A pixel covered by a constraint skips the classification and stays Near. With a positive
  // radius it finds its own constraint cell at distance 0, so it has at least one sample.
  const bool constrained = in.constraintRaster && [&] {
    const float v = in.constraintRaster->data()[r * cols + c];
    return v != in.noData && !std::isnan(v);
  }();
  if (in.interpolation && !constrained) type = classifySurrounding(in.dt, {px, py}, hint, in.R2, ws);
  if (type == SurroundingType::Outside) return in.noData;
  float W = 0.0f, WZ = 0.0f;
  if (type == SurroundingType::Near || type == SurroundingType::Mixed) {
    gatherNeighbors({r, c}, {px, py}, in.disc, in.R2, in.groups, in.resolution, ws.neighbourWeights,
                    ws.neighbourHeights, in.constraintRaster, in.constraintsWeight, in.noData);
    if (!ws.neighbourHeights.empty()) {
      const ClusterSum sum =
          heightClusterMean(in.clusterRadius, ws.neighbourHeights, ws.neighbourWeights, ws.best, ws.products);
      if (type == SurroundingType::Near) return sum.weightedHeightSum / sum.weightSum;
      W = sum.weightSum;
      WZ = sum.weightedHeightSum;
    } else {
      // Nothing within the radius: the face holding the pixel bridges the gap, where there is one.
      if (!in.interpolation || !ws.faceUsable) return in.noData;
      // Without a computed circumcircle, the region is rebuilt from this one face: its three
      // corners and their squared distances, the lists that the two calls at the end read.
      if (!hint->circumcircleComputed) {
        ws.regionFaces.assign(1, hint);
        ws.boundaryVertices.clear();
        ws.squaredDistances.clear();
        for (int k = 0; k < 3; ++k) {
          const VertexHandle v = hint->vertex(k);
          ws.boundaryVertices.push_back(v);
          const float dx = v->point().x() - px, dy = v->point().y() - py;
          ws.squaredDistances.push_back(dy * dy + dx * dx);
        }
      }
      // No sample lies within the radius, so every boundary vertex takes part in the blend.
      ws.outsideFlags.assign(ws.boundaryVertices.size(), 1);
    }
  } else if (type != SurroundingType::Far) {
    throw std::runtime_error("Unexpected surrounding type");
  }
  // Must run before the blend, which reads the reaches stored in ws.
  boundaryReach(px, py, ws);
  return blendBoundaryVertices(W, WZ, in.R, ws);
}

}  // namespace

namespace {

// The inputs of one tile's interpolation, as the row pass reads them.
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
  const SurfaceTriangulation* seam = nullptr;
  // A reference: the caller's meshes must live as long as these settings.
  const std::vector<ConstraintMesh>& constraintMeshes;
  float constraintsWeight = 1.0f;
};

// Prepares the structures of one tile, then fills the raster row by row. Cancel is asked between
// the steps and between chunks of rows, not inside the row pass, and leaves by throwing
// UserInterruption.
void interpolateTileWith(const Points& points, const BBox& box, const Mask& mask, const TileInterpolation& settings,
                         Raster& raster, PointGroups& groups) {
  const auto rows = static_cast<int32_t>(raster.rows());
  const auto columns = static_cast<int32_t>(raster.cols());
  const auto checkCancel = [&] {
    if (settings.cancel()) throw model::UserInterruption();
  };
  const int64_t seamCount = finiteVertexCount(settings.seam);
  bool interpolation = settings.interpolation;
  // Three vertices are the least that make a face; those of the seam count as well. Below that the
  // tile is still filled, from the samples within the radius alone.
  if (interpolation && seamCount + static_cast<int64_t>(points.size()) < 3) {
    interpolation = false;
    model::callLog(settings.log, model::LogLevel::Debug, "Cannot interpolate, not enough points");
  }
  const float squaredSearchRadius = settings.cylinderSearchRadius * settings.cylinderSearchRadius;
  // The radius in pixels, rounded up: 1.2 units at resolution 0.5 give 3.
  const auto disc = makeSearchDisk(
      divideRoundUp(toFixedPoint(settings.cylinderSearchRadius), toFixedPoint(settings.resolution)));
  groupPointsByPixel(points, box, settings.resolution, rows, columns, groups, settings.threadCount);
  model::callLog(settings.log, model::LogLevel::Debug, "point groups created");
  checkCancel();

  // The order is xmin, ymin, xmax, ymax, as triangleOverlapsBox expects, and differs from the
  // order of the BBox constructor.
  const std::array<float, 4> tileBox = {static_cast<float>(box.xmin), static_cast<float>(box.ymin),
                                        static_cast<float>(box.xmax), static_cast<float>(box.ymax)};
  const ConstraintSelection selection = selectConstraintTriangles(tileBox, settings.constraintMeshes);
  std::optional<Raster> constraintRaster;
  if (!selection.meshes.empty())
    constraintRaster =
        rasterizeConstraints(tileBox, rows, columns, settings.resolution, settings.noData, selection);

  SurfaceTriangulation tile;
  if (interpolation)
    buildTileTriangulation(tile, points, squaredSearchRadius, settings.threadCount, selection.meshes, settings.seam);
  model::callLog(settings.log, model::LogLevel::Debug, "delaunay triangulation created");
  checkCancel();

  // Chunks of 32 rows, the last one possibly shorter: 100 rows give 99 / 32 + 1 = 4 chunks. With
  // 25 chunks, progress is reported at every second one in steps of 4 percent per chunk.
  const int chunks = (rows - 1) / 32 + 1;
  const int progressEvery = std::max(1, static_cast<int>(chunks * 0.1));
  const double step = 100.0 / chunks;
  model::callLog(settings.log, model::LogLevel::Debug, "generate tile : ");
  model::callLog(settings.log, model::LogLevel::Debug, "separate process in " + std::to_string(chunks) + " chunks");
  model::callLog(settings.log, model::LogLevel::Debug, "points count " + std::to_string(points.size()));
  model::callProgress(settings.progress, 0.0);

  // The face holding the first pixel of every row: each row starts its walk there.
  std::vector<FaceHandle> rowStartFaces(rows);
  const Delaunay& dt = tile.dt;
  if (interpolation && dt.dimension() >= 1) {
    FaceHandle previous;
    for (int32_t row = 0; row < rows; ++row) {
      FaceHandle start = previous;
      if (start == FaceHandle()) {
        const FaceHandle inf = dt.infinite_vertex()->face();
        // A walk should start at a finite face. The neighbour opposite the infinite vertex is the
        // one across the hull edge; the same step helps when the previous row began outside the
        // hull.
        start = inf->neighbor(inf->index(dt.infinite_vertex()));
      } else if (dt.is_infinite(start)) {
        start = start->neighbor(start->index(dt.infinite_vertex()));
      }
      const auto [x, y] = pixelCenter(row, 0, box, settings.resolution);
      Delaunay::Locate_type lt;
      int li = 0;
      // Runs in sequence because each row starts from the face found for the row above, one pixel
      // away.
      previous = rowStartFaces[row] = dt.locate(TriPoint(x, y), lt, li, start);
    }
  }
  checkCancel();

  // Must cover every index that buildTileTriangulation can hand out: 10 seam vertices, 100 points
  // and one kept mesh with 6 indices need 116 entries.
  size_t vertexIndices = static_cast<size_t>(seamCount) + points.size();
  for (const ConstraintMesh& mesh : selection.meshes) vertexIndices += mesh.indexCount;
  std::vector<PixelWorkspace> workspaces(std::max(1, settings.threadCount));
  if (interpolation)
    for (PixelWorkspace& ws : workspaces) ws.vertexScratch.assign(vertexIndices, -1.0f);

  const TileInputs inputs{mask,
                          box,
                          settings.resolution,
                          settings.noData,
                          interpolation,
                          constraintRaster ? &*constraintRaster : nullptr,
                          settings.constraintsWeight,
                          dt,
                          settings.cylinderSearchRadius,
                          squaredSearchRadius,
                          settings.heightClusterRadius,
                          disc,
                          groups};
  const auto rowPass = [&](int64_t row) {
    // Indexed by thread number, so the loop must not run with more threads than there are
    // workspaces.
    PixelWorkspace& ws = workspaces[omp_get_thread_num()];
    // A copy for this row; together with separate output cells it lets rows run in parallel.
    FaceHandle hint = interpolation ? rowStartFaces[row] : FaceHandle();
    float* out = raster.data() + row * columns;
    for (int column = 0; column < columns; ++column)
      out[column] = interpolatePixel(static_cast<int>(row), column, inputs, hint, ws);
  };
  for (int k = 0; k < chunks; ++k) {
    // The chunk is complete before progress is reported and cancel is asked, so both run outside
    // the row pass.
    parallelFor(32 * k, std::min<int32_t>(32 * k + 32, rows), settings.threadCount, rowPass);
    if (k % progressEvery == 0) model::callProgress(settings.progress, (k + 1) * step);
    checkCancel();
  }
}

}  // namespace

// Entry point for one tile. raster must already have its final size, equal to that of mask, with
// pixel (0, 0) at the north-west corner of box; every pixel is overwritten. seam may be null.
void interpolateTile(int threadCount, const Points& points, const BBox& box, const Mask& mask, bool interpolation,
                     float cylinderSearchRadius, float heightClusterRadius, double resolution, float noData,
                     model::LogFunction log, CancelFunction cancel, model::ProgressFunction progress, Raster& raster,
                     PointGroups& groups, const SurfaceTriangulation* seam,
                     const std::vector<ConstraintMesh>& constraintMeshes, float constraintsWeight) {
  const TileInterpolation settings{threadCount,       interpolation, cylinderSearchRadius, heightClusterRadius,
                                   resolution,        noData,        std::move(log),       std::move(cancel),
                                   std::move(progress), seam,        constraintMeshes,     constraintsWeight};
  interpolateTileWith(points, box, mask, settings, raster, groups);
}

}  // namespace kwarel::dsm
