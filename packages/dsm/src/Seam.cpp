/*
 * Collects the points along the borders of a set of tiles into one shared triangulation. For each
 * box, makeIDWInitialTriangulation fetches the points and, if the box is large enough,
 * selectSeamPoints thins them: points in the border strip are kept whole, while of those further
 * in only the ones that end up next to a ring of artificial frame vertices survive. That choice is
 * made in a local triangulation that is then dropped; only the resulting records enter the shared
 * one. Vertices get their final numbers after the last box.
 */
#include "kwarel_dsm/Seam.h"

#include "InternalParameters.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/SpatialSort.h"
#include "kwarel_dsm/Triangulation.h"
#include "kwarel_dsm/Utilities.h"
#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {

inline int ccw(int i) { return (i + 1) % 3; }
inline int cw(int i) { return (i + 2) % 3; }

// Tags held in the index field of the local triangulation's vertices, telling the artificial ring
// around the inner grid from real points. They do not reach the result, whose records carry -1.
constexpr int32_t kFrame = 0;
constexpr int32_t kTilePoint = 1;

// Walks the faces whose circumcircles hold p (the cavity an insertion of p would open) from the
// located face and tells whether a frame vertex lies on the cavity's boundary.
bool cavityTouchesFrame(const Delaunay& dt, FaceHandle f, float px, float py,
                        std::vector<std::pair<FaceHandle, int>>& stack, std::vector<VertexHandle>& recorded) {
  stack.clear();
  recorded.clear();
  bool stop = false;
  for (int k = 0; k < 3 && !stop; ++k) {
    stack.emplace_back(f, k);
    while (!stack.empty() && !stop) {
      const auto [g, e] = stack.back();
      stack.pop_back();
      const FaceHandle h = g->neighbor(e);
      const int i = h->index(g);
      // The walk is back at its starting face. The vertex is recorded as well, because stop alone
      // does not tell whether the frame was met.
      if (h == f) {
        recorded.push_back(h->vertex(cw(i)));
        stop = true;
        break;
      }
      // An infinite face has no circumcircle to test, so it counts as outside the cavity.
      if (!dt.is_infinite(h)) {
        const Circle c = updateCircumcircle(h);
        const float dx = px - c.x, dy = py - c.y;
        if (c.squaredRadius > dx * dx + dy * dy) {
          stack.emplace_back(h, cw(i));
          stack.emplace_back(h, ccw(i));
          continue;
        }
      }
      // Since h stays outside the cavity, the edge it shares with g is a boundary edge; one of its
      // ends is recorded.
      const VertexHandle v = h->vertex(cw(i));
      recorded.push_back(v);
      if (!dt.is_infinite(v) && v->info().index == kFrame) stop = true;
    }
  }
  for (auto it = recorded.rbegin(); it != recorded.rend(); ++it)
    if (!dt.is_infinite(*it) && (*it)->info().index == kFrame) return true;
  return false;
}

// A non-finite border or resolution would reach the fixed-point conversion (llround of a
// non-finite value is unspecified) and size the tile grids from garbage.
bool invalidBorder(double v) { return !std::isfinite(v) || v < 0.0; }
// Zero is refused here though a zero border is accepted, because the resolution is the divisor of
// the pixel counts.
bool invalidResolution(double v) { return !std::isfinite(v) || v <= 0.0; }

}  // namespace

std::vector<SeamRecord> selectSeamPoints(const Points& points, int innerRows, int innerColumns, const BBox& innerBox,
                                         double resolution, float cylinderSearchRadius, int threadCount) {
  std::vector<SeamRecord> result;
  if (points.empty()) return result;
  Delaunay local;
  std::vector<std::pair<TriPoint, VertexInfo>> frame;
  frame.reserve(2 * (static_cast<size_t>(innerRows) + innerColumns) + 4);
  for (int i = -1; i <= innerRows; ++i)
    for (int j = -1; j <= innerColumns; ++j) {
      // Keeps just the ring of cells one step outside the grid: 3 rows and 4 columns give 5 * 6 -
      // 3 * 4 = 18 vertices, which matches the reserve above.
      if (i != -1 && i != innerRows && j != -1 && j != innerColumns) continue;
      const auto [x, y] = pixelCenter(i, j, innerBox, resolution);
      frame.emplace_back(TriPoint(x, y), VertexInfo{kFrame, 0.0f});
    }
  local.insert(frame.begin(), frame.end());

  Points sorted = points;
  shuffleForInsertion(sorted.begin(), sorted.end());
  SpatialSortSettings settings;
  settings.threads = threadCount;
  spatialSortParallel(sorted.begin(), sorted.end(), settings);

  const float squaredRadius = cylinderSearchRadius * cylinderSearchRadius;
  std::vector<std::pair<FaceHandle, int>> stack;
  std::vector<VertexHandle> recorded;
  // Consecutive points lie close together after the spatial sort, so the last face is a near start
  // for the next locate.
  FaceHandle hint;
  for (const Point3f& p : sorted) {
    if (!innerBox.contains(p.x, p.y)) {
      result.push_back({p.x, p.y, -1, p.z});
      continue;
    }
    Delaunay::Locate_type lt;
    int li = 0;
    const TriPoint q(p.x, p.y);
    const FaceHandle f = local.locate(q, lt, li, hint);
    const bool finite = isFiniteFace(local, f);
    // A finite face that passes the edge test against squaredRadius takes no more points, which
    // keeps the local triangulation sparse.
    if (finite && !hasLongEdge(f, squaredRadius)) {
      hint = f;
      continue;
    }
    if (!cavityTouchesFrame(local, f, p.x, p.y, stack, recorded)) {
      hint = f;
      continue;
    }
    const VertexHandle v = local.insert(q, lt, f, li);
    v->info() = {kTilePoint, p.z};
    // Insertion rebuilds the faces around q, so the next search starts from a face of the new
    // vertex and not from f.
    hint = v->face();
  }
  // Later insertions can cut a vertex off from the frame, so adjacency is checked again once all
  // points are in.
  for (auto v = local.finite_vertices_begin(); v != local.finite_vertices_end(); ++v) {
    if (v->info().index != kTilePoint) continue;
    auto around = local.incident_vertices(v), done = around;
    bool touches = false;
    do {
      if (!local.is_infinite(around) && around->info().index == kFrame) touches = true;
    } while (!touches && ++around != done);
    if (touches) result.push_back({v->point().x(), v->point().y(), -1, v->info().z});
  }
  return result;
}

SeamTriangulationPtr makeIDWInitialTriangulation(uint64_t threadCount, const std::vector<BBox>& boxes,
                                                 PointsProvider pointsInBBox, DsmParameters parameters,
                                                 IDWParameters idw, model::LogFunction log,
                                                 model::ProgressFunction progress, CancelFunction cancel) {
  if (boxes.empty()) throw std::invalid_argument("makeIDWInitialTriangulation: no bounding box provided");
  if (invalidBorder(parameters.borderSize))
    throw std::invalid_argument("makeIDWInitialTriangulation: invalid border size parameter value");
  if (invalidResolution(parameters.resolution))
    throw std::invalid_argument("makeIDWInitialTriangulation: invalid resolution parameter value");
  const int threads = static_cast<int>(selectThreadCount(threadCount, log));
  const int64_t resFp = toFixedPoint(parameters.resolution);
  // Rounded up to whole pixels: a border of 1.0 at resolution 0.3 is 3.33 pixels and becomes 4.
  const int32_t borderPx = divideRoundUp(toFixedPoint(parameters.borderSize), resFp);
  const float radius = internalParametersOf(idw).cylinderSearchRadius;

  SeamTriangulationPtr seam(new SurfaceTriangulation);
  const auto start = std::chrono::steady_clock::now();
  progress(0.0);
  std::vector<std::pair<TriPoint, VertexInfo>> insertion;
  for (size_t i = 0; i < boxes.size(); ++i) {
    const BBox& box = boxes[i];
    const int32_t rows = divideRoundUp(box.ymaxFp - box.yminFp, resFp);
    const int32_t columns = divideRoundUp(box.xmaxFp - box.xminFp, resFp);
    const Points points = pointsInBBox(box);
    std::vector<SeamRecord> records;
    // With borderPx = 4, a side of 8 pixels leaves no inner area and all points are kept; 9 leaves
    // one pixel to select around.
    if (rows > 2 * borderPx && columns > 2 * borderPx) {
      const BBox inner = growBBox(box, -fromFixedPoint(static_cast<int64_t>(borderPx) * resFp));
      const auto [innerRows, innerColumns] = gridSize(inner, parameters.resolution);
      records = selectSeamPoints(points, innerRows, innerColumns, inner, parameters.resolution, radius, threads);
    } else {
      records.reserve(points.size());
      for (const Point3f& p : points) records.push_back({p.x, p.y, -1, p.z});
    }
    insertion.clear();
    insertion.reserve(records.size());
    for (const SeamRecord& r : records) insertion.emplace_back(TriPoint(r.x, r.y), VertexInfo{r.index, r.z});
    seam->dt.insert(insertion.begin(), insertion.end());
    progress(static_cast<double>(i + 1) / static_cast<double>(boxes.size()) * 100.0);
    if (cancel()) throw model::UserInterruption();
  }
  // Numbering waits for the last insertion, as each box may add vertices. It replaces the -1 from
  // the records with 0 to n - 1 in iteration order.
  int32_t index = 0;
  for (auto v = seam->dt.finite_vertices_begin(); v != seam->dt.finite_vertices_end(); ++v) v->info().index = index++;
  const double elapsed =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count() / 1e9;
  char text[64];
  std::snprintf(text, sizeof text, "%f", elapsed);
  model::callLog(log, model::LogLevel::Info, std::string("Initial triangulation generation = ") + text + "s\n");
  return seam;
}

}  // namespace kwarel::dsm
