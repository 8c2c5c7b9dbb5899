/*
 * Decides which expanded points of a cluster survive and what colour they get. filterByVisibility
 * makes three passes, each over cell grids rebuilt from the keep bytes that the pass before it
 * left, so a removed point no longer claims a cell. It and maxDepthFilter only clear keep bytes
 * and leave every point at its index, which the grids and camera groups rely on. colorizePoints is
 * different: it keeps its own flags and at the end closes the gaps in all per-point arrays, so
 * indices taken earlier no longer hold. Inputs are checked before the parallel loops start,
 * because an exception cannot cross an OpenMP region.
 */
#pragma once

// Filters of a cluster's expanded points (occlusion, visibility count, neighbourhood agreement,
// maximum depth, region of interest) and their colours from the colour images.
#include <boost/container/small_vector.hpp>
#include <omp.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwarel_densify/Scene.h"
#include "kwarel_densify/SmallListRoom.h"
#include "kwarel_densify/ThreadCount.h"

namespace kwarel::densify {

// Keeps the first exception thrown by the iterations of a parallel loop, to rethrow it once the
// loop is over: nothing may leave an OpenMP region.
class FirstException {
 public:
  // Once one body has failed, the remaining iterations return here without doing their work, so
  // the loop runs out quickly although OpenMP offers no plain break.
  template <typename F>
  void run(F&& body) noexcept {
    // Relaxed order is enough: the flag only saves work, while error_ itself is written under the
    // mutex. A thread that reads a stale false merely runs one more body.
    if (failed_.load(std::memory_order_relaxed)) return;
    try {
      body();
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      // Several bodies can fail before the flag is seen; the test keeps the first to take the lock
      // and drops the others.
      if (!error_) error_ = std::current_exception();
      failed_.store(true, std::memory_order_relaxed);
    }
  }
  // Reads error_ without the lock, so call it only after the parallel loop has joined its threads.
  // It does nothing when no body threw.
  void rethrow() const {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  std::mutex mutex_;
  std::exception_ptr error_;
  std::atomic<bool> failed_{false};
};

namespace detail {

inline Vec3f vec(const Point3& p) { return {p[0], p[1], p[2]}; }

// Averages each point's distance to the other's plane and asks for less than t, which takes unit
// normals. Normals more than 90 degrees apart never match, so the two sides of a thin wall stay
// distinct. With both normals (0,0,1) and an offset of (1,0,0.01) the mean is 0.01: a match for t
// = 0.02, however far apart the points lie sideways.
inline bool sameSurface(const Vec3f& nA, const Vec3f& pA, const Vec3f& nB, const Vec3f& pB, float t) {
  if (nA.dot(nB) < 0.0f) return false;
  const Vec3f d = pA - pB;
  return t > (std::abs(nA.dot(d)) + std::abs(nB.dot(d))) / 2.0f;
}

// One camera's grid of patch indices (-1 empty), row by row.
struct CellGrid {
  int32_t rows = 0;
  int32_t cols = 0;
  std::vector<int32_t> cells;
};

// Holds references to the caller's arrays, so it must not outlive them. Only the grids are its
// own, and they are valid for the keep bytes they were last built from.
struct VisibilityFilter {
  const std::vector<uint16_t>& referenceCameras;
  const std::vector<uint8_t>& referenceLevels;
  const std::vector<uint64_t>& groupIndices;
  const CameraGroups& groups;
  const std::vector<Point3>& points;
  const std::vector<Point3>& normals;
  const std::vector<float>& scores;
  int32_t cellSize;
  uint8_t imageLevel;
  int32_t gridSize;
  float zncc;
  float cosMaxAngle;
  // The default initialisers run in declaration order, so these derived values must stay below the
  // fields they read. A cell of 2 at image level 1 covers 2 << 1 = 4 pixels of the full image.
  int32_t cellFootprint = cellSize << imageLevel;
  float inverseCellFootprint = 1.0f / static_cast<float>(cellFootprint);
  // Cells to leave free at each edge. For gridSize 7 and cellSize 2 this is 6 / 4 + 1 = 2; the
  // added 1 keeps the outermost ring unused even for a small gridSize.
  int32_t gridBorder = (gridSize - 1) / (2 * cellSize) + 1;
  std::vector<CellGrid> grids = {};

  std::size_t groupSize(std::size_t p) const {
    const uint64_t g = groupIndices[p];
    return static_cast<std::size_t>(groups.offsets[g + 1] - groups.offsets[g]);
  }
  // Ranks rivals for one cell: more cameras raise the rank and each coarser level halves it. A
  // score of 0.8 with 5 cameras at level 1 gives 0.8 * 4 / 2 = 1.6. The unsigned subtraction
  // cannot wrap, since patches get here through the list of a camera in their own group.
  float gridScore(std::size_t p) const {
    return scores[p] * static_cast<float>(groupSize(p) - 1) / static_cast<float>(1u << referenceLevels[p]);
  }
  // The width of one cell carried out to the mean distance of the two points. Distances 4 and 6,
  // focal length 1000 and a footprint of 4 pixels give 5 / 1000 * 4 = 0.02, so the tolerance grows
  // with depth.
  template <typename CameraSet>
  float surfaceTolerance(const CameraSet& cameras, std::size_t c, float d1, float d2) const {
    return (d1 + d2) / 2.0f * (1.0f / cameras.focalLength(c)) * static_cast<float>(cellFootprint);
  }
  // The usable cell of a projection, or false outside the gridBorder.
  bool cellOf(const CellGrid& g, const Vec2f& px, int32_t& row, int32_t& col) const {
    // The cast cuts towards zero, so a pixel slightly below 0 also lands in row 0. The border of
    // at least one cell then rejects it, which a plain test for a negative row would not.
    row = static_cast<int32_t>(px.y() * inverseCellFootprint);
    col = static_cast<int32_t>(px.x() * inverseCellFootprint);
    return inside(g, row, col);
  }
  // With 10 rows and a border of 2, rows 2 to 7 pass. A grid too small for its two borders has no
  // usable cell at all.
  bool inside(const CellGrid& g, int32_t row, int32_t col) const {
    return row >= gridBorder && row <= g.rows - gridBorder - 1 && col >= gridBorder && col <= g.cols - gridBorder - 1;
  }

  // Chunk boundaries of about 2^20 patches; the last chunk holds between half and one and a half.
  static std::vector<int64_t> makePatchChunks(int64_t N) {
    constexpr int64_t kChunk = 1048576;
    // Rounds to the nearest number of chunks. For N = 2500000 this is 2, giving bounds 0, 1048576
    // and 2500000. Below half a chunk it is 0, and the single chunk is [0, N), which may be empty.
    const int64_t k = (N + kChunk / 2) / kChunk;
    std::vector<int64_t> bounds{0};
    for (int64_t i = 1; i < k; ++i) bounds.push_back(i * kChunk);
    bounds.push_back(N);
    return bounds;
  }

  // Per camera, the patches of [first, last) that it sees, in ascending order.
  std::vector<std::vector<uint32_t>> collectCameraPatches(std::size_t cameraCount, int64_t first, int64_t last) const {
    if (last < first) throw std::logic_error("Unexpected: Patch filtering corrupted patch chunks");
    if (last > static_cast<int64_t>(groupIndices.size()))
      throw std::out_of_range("Unexpected: Patch filtering out-of-range patch chunk");
    std::vector<std::vector<uint32_t>> lists(cameraCount);
    for (int64_t p = first; p < last; ++p) {
      const uint64_t g = groupIndices[p];
      // Must come before offsets[g + 1] is read below.
      if (g + 1 >= groups.offsets.size())
        throw std::out_of_range("Unexpected: Patch filtering out-of-range camera group index");
      for (uint64_t j = groups.offsets[g]; j < groups.offsets[g + 1]; ++j)
        lists[groups.cameras[j]].push_back(static_cast<uint32_t>(p));
    }
    return lists;
  }

  // Gives each cell to the kept patch with the highest gridScore. The work is split by camera, so
  // a thread writes only its own camera's grid and needs no lock.
  template <typename CameraSet>
  void buildCellGrids(int threads, const CameraSet& cameras, const std::vector<uint8_t>& keep, const LogCallback& log) {
    const std::size_t M = cameras.size();
    const int64_t N = static_cast<int64_t>(points.size());
    grids.resize(M);
#pragma omp parallel for schedule(static) num_threads(threads)
    for (int64_t c = 0; c < static_cast<int64_t>(M); ++c) {
      // The division drops a partial cell at the far edge: a height of 1083 with a footprint of 4
      // gives 270 rows, and a pixel in the last three lines falls outside the grid.
      grids[c].rows = cameras.height(c) / cellFootprint;
      grids[c].cols = cameras.width(c) / cellFootprint;
      // Resets every cell to empty, as the grids are filled again for each of the three passes.
      grids[c].cells.assign(static_cast<std::size_t>(grids[c].rows) * grids[c].cols, -1);
    }
    const std::vector<int64_t> bounds = makePatchChunks(N);
    for (std::size_t chunk = 0; chunk + 1 < bounds.size(); ++chunk) {
      // Every stage lists each chunk anew, so only one chunk's lists exist at once.
      const std::vector<std::vector<uint32_t>> lists = collectCameraPatches(M, bounds[chunk], bounds[chunk + 1]);
      // One list per thread lets the loop record problems without locking; they are indexed by
      // thread number, so there must be as many lists as threads requested.
      std::vector<std::vector<std::pair<uint64_t, uint16_t>>> invalid(static_cast<std::size_t>(threads));
      std::vector<std::vector<uint32_t>> outOfRange(static_cast<std::size_t>(threads));
#pragma omp parallel for schedule(dynamic, 1) num_threads(threads)
      for (int64_t c = 0; c < static_cast<int64_t>(M); ++c) {
        CellGrid& grid = grids[c];
        for (uint32_t p : lists[c]) {
          if (p >= keep.size()) {
            outOfRange[omp_get_thread_num()].push_back(p);
            continue;
          }
          if (keep[p] == 0) continue;
          Vec2f px;
          if (!cameras.project(c, vec(points[p]), px)) {
            invalid[omp_get_thread_num()].emplace_back(p, static_cast<uint16_t>(c));
            continue;
          }
          int32_t row = 0, col = 0;
          if (!cellOf(grid, px, row, col)) continue;
          int32_t& cell = grid.cells[static_cast<std::size_t>(row) * grid.cols + col];
          // The strict comparison keeps the earlier patch on a tie. As lists and chunks run in
          // ascending order, that is the lowest index, whatever the thread count.
          if (cell < 0 || gridScore(p) > gridScore(static_cast<std::size_t>(cell))) cell = static_cast<int32_t>(p);
        }
      }
      // Reported only after the parallel loop, so the caller's log function is called from the
      // thread that started the filter and not from the workers.
      std::ostringstream text;
      bool any = false;
      for (const auto& list : invalid)
        for (const auto& [p, c] : list) {
          if (!any) text << "Unexpected: Patch filtering encountered invalid patch projection {(patch id, camera id)} = {";
          any = true;
          text << "(" << p << ", " << c << "), ";
        }
      if (any && log) model::callLog(log, model::LogLevel::Info, text.str() + "}");
      std::ostringstream indices;
      any = false;
      for (const auto& list : outOfRange)
        for (uint32_t p : list) {
          if (!any) indices << "Unexpected: Patch filtering encountered out-of-range patch index : {";
          any = true;
          indices << p << ", ";
        }
      if (any && log) model::callLog(log, model::LogLevel::Info, indices.str() + "}");
    }
  }

  // CameraSet appears in no parameter, so callers have to name it. decide runs inside the parallel
  // loop and must not throw. It should look at the grids and not at keep, which changes during the
  // pass; then the outcome does not depend on the order of the iterations.
  template <typename CameraSet, typename Decide>
  void pass(int threads, std::vector<uint8_t>& keep, Decide&& decide) {
    const int64_t N = static_cast<int64_t>(points.size());
    const std::vector<uint8_t> before = keep;
#pragma omp parallel for schedule(dynamic, 32) num_threads(threads)
    for (int64_t p = 0; p < N; ++p)
      if (before[p] != 0 && !decide(static_cast<std::size_t>(p))) keep[p] = 0;
  }
};

}  // namespace detail

// Removes occluding, weakly seen and disagreeing points (clears their keep bytes).
template <typename CameraSet>
void filterByVisibility(int threads, const std::vector<uint16_t>& referenceCameras,
                        const std::vector<uint8_t>& referenceLevels, const std::vector<uint64_t>& cameraGroupIndices,
                        const CameraGroups& cameraGroups, const std::vector<Point3>& points,
                        const std::vector<Point3>& normals, const std::vector<float>& scores, const CameraSet& cameras,
                        const ClusterCameraGraph& cameraGraph, int32_t cellSize, uint8_t imageLevel, int32_t gridSize,
                        int neighbourCount, float znccThreshold, float cosMaxAngle, int32_t minFilledCells,
                        std::vector<uint8_t>& patchesValidity, model::ProgressFunction progress, const LogCallback& log) {
  if (!progress) progress = [](double) {};
  const int workers = resolveThreadCount(threads);
  const std::size_t N = points.size(), M = cameras.size();
  const int32_t minFilled = minFilledCells;
  // Grid cells hold patch indices as int32_t with negative values reserved, so 2147483647 is the
  // highest count allowed.
  if (N > 2147483647u) throw std::runtime_error("Input points size overflow");
  if (patchesValidity.size() != scores.size()) throw std::runtime_error("Invalid patchesValidity size");
  if (cameraGroupIndices.size() != N)
    throw std::runtime_error("camera groups indexing size inconsistent with centers size (" +
                             std::to_string(cameraGroupIndices.size()) + " vs " + std::to_string(N) + ")");
  const std::size_t groupCount = cameraGroups.offsets.empty() ? 0 : cameraGroups.offsets.size() - 1;
  // The group indices are proven valid first, because the two checks that follow read offsets[g +
  // 1] for each of them.
  for (uint64_t g : cameraGroupIndices)
    if (g >= groupCount) throw std::runtime_error("Some patch reference non-existing camera groups");
  for (uint64_t g : cameraGroupIndices)
    if (static_cast<int64_t>(cameraGroups.offsets[g + 1] - cameraGroups.offsets[g]) < minFilled)
      throw std::runtime_error("camera indexing inconsistent with the assumption each patch has at least " +
                               std::to_string(minFilled) + " visible cameras");
  for (uint64_t g : cameraGroupIndices)
    for (uint64_t k = cameraGroups.offsets[g]; k < cameraGroups.offsets[g + 1]; ++k)
      if (cameraGroups.cameras[k] >= M) throw std::runtime_error("camera ids reference camera not in the passed set");
  const ClusterCameraGraph& graph = cameraGraph;
  if (graph.offsets.size() != M + 1) throw std::runtime_error("camera graph indexing does not match the passed camera set");
  for (std::size_t c = 1; c < graph.offsets.size(); ++c)
    if (graph.offsets[c] < graph.offsets[c - 1]) throw std::runtime_error("cameras graph indexing is not monotonus");
  for (uint16_t c : graph.neighbours)
    if (c >= M) throw std::runtime_error("cameras adjacency ids reference camera not in the passed set");

  detail::VisibilityFilter f{referenceCameras, referenceLevels, cameraGroupIndices, cameraGroups,
                             points, normals, scores, cellSize,
                             imageLevel, gridSize,
                             znccThreshold, cosMaxAngle};
  using detail::vec;
  const float zncc = znccThreshold;
  // Returns the patch holding the cell X falls into, -1 if that cell is empty, or -2 if the camera
  // has no usable cell for X. row and col are meaningful only when the result is not -2.
  auto occupant = [&](std::size_t c, const Vec3f& X, int32_t& row, int32_t& col) -> int32_t {
    Vec2f px;
    if (!cameras.project(c, X, px)) return -2;
    const detail::CellGrid& g = f.grids[c];
    if (!f.cellOf(g, px, row, col)) return -2;
    return g.cells[static_cast<std::size_t>(row) * g.cols + col];
  };

  // Occlusion: a patch that hides better patches from the cameras around its reference goes.
  const auto occlusionPass = [&](std::size_t p) {
    const Vec3f X = vec(points[p]), n = vec(normals[p]);
    // The patch starts with its margin over the threshold times its camera count, and each
    // better-placed patch it hides takes its own margin away. With a score of 0.8, a threshold of
    // 0.6 and 4 cameras at level 0, s is 0.8; hiding two patches of score 0.9 leaves 0.2, a third
    // brings it below 0. A score at or below the threshold fails even when nothing is hidden.
    float s = (scores[p] - zncc) * static_cast<float>(f.groupSize(p)) /
              static_cast<float>(1u << referenceLevels[p]);
    const uint16_t ref = referenceCameras[p];
    auto visit = [&](std::size_t c) {
      const Vec3f O = cameras.center(c);
      const float d = (X - O).norm();
      // At the camera centre itself the direction stays zero, since dividing by d would give NaN
      // and the angle test below would let it through.
      const Vec3f v = d * d > 0.0f ? Vec3f((X - O) / d) : Vec3f(X - O);
      // Skips cameras that see the patch too obliquely or from behind; -n.dot(v) is 1 when the
      // normal points straight at the camera.
      if (cosMaxAngle > -n.dot(v)) return;
      int32_t row = 0, col = 0;
      const int32_t q = occupant(c, X, row, col);
      if (q < 0 || static_cast<std::size_t>(q) == p) return;
      const Vec3f Xq = vec(points[q]);
      const float dq = (Xq - O).norm();
      // Only a patch in front can hide the cell's holder; one lying behind it loses nothing here.
      if (d > dq) return;
      if (detail::sameSurface(n, X, vec(normals[q]), Xq, f.surfaceTolerance(cameras, c, dq, d))) return;
      s -= (scores[q] - zncc) / static_cast<float>(1u << referenceLevels[q]);
    };
    visit(ref);
    for (int32_t k = graph.offsets[ref]; k < graph.offsets[ref + 1]; ++k) visit(graph.neighbours[k]);
    return s > 0.0f;
  };
  // Must run before the pass, which reads nothing but these grids to find rivals.
  f.buildCellGrids(workers, cameras, patchesValidity, log);
  f.template pass<CameraSet>(workers, patchesValidity, occlusionPass);
  progress(1.0 / 3.0);

  // Visibility count: a patch must hold or agree with the cell in enough of its cameras.
  const auto visibilityCountPass = [&](std::size_t p) {
    const Vec3f X = vec(points[p]), n = vec(normals[p]);
    const uint64_t g = cameraGroupIndices[p];
    int32_t k = 0;
    for (uint64_t j = cameraGroups.offsets[g]; j < cameraGroups.offsets[g + 1]; ++j) {
      const uint16_t c = cameraGroups.cameras[j];
      int32_t row = 0, col = 0;
      const int32_t q = occupant(c, X, row, col);
      if (q < 0) continue;
      if (static_cast<std::size_t>(q) == p) {
        // Holding the cell counts as being seen; otherwise the patch must lie on the holder's
        // surface, so a denser neighbour winning the cell does not cost it the view.
        ++k;
        continue;
      }
      const Vec3f O = cameras.center(c), Xq = vec(points[q]);
      if (detail::sameSurface(n, X, vec(normals[q]), Xq, f.surfaceTolerance(cameras, c, (X - O).norm(), (Xq - O).norm())))
        ++k;
    }
    return k >= minFilled;
  };
  // Built again so that the occluders just removed free their cells for the patches behind them.
  f.buildCellGrids(workers, cameras, patchesValidity, log);
  f.template pass<CameraSet>(workers, patchesValidity, visibilityCountPass);
  progress(1.0 / 3.0);

  // Neighbourhood: most of the neighbouring cells' patches lie on the same surface.
  static constexpr int kOffsets[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
  // Takes the first K offsets, so 4 means the cells sharing an edge and 8 adds the diagonals.
  const int K = std::clamp(neighbourCount, 0, 8);
  const auto neighbourhoodPass = [&](std::size_t p) {
    const Vec3f X = vec(points[p]), n = vec(normals[p]);
    const uint64_t g = cameraGroupIndices[p];
    int agreeing = 0, examined = 0;
    for (uint64_t j = cameraGroups.offsets[g]; j < cameraGroups.offsets[g + 1]; ++j) {
      const uint16_t c = cameraGroups.cameras[j];
      int32_t row = 0, col = 0;
      // Only a missing cell ends this camera's turn; the holder of the centre cell plays no part
      // in the vote.
      if (occupant(c, X, row, col) == -2) continue;
      const Vec3f O = cameras.center(c);
      const float d = (X - O).norm();
      const detail::CellGrid& grid = f.grids[c];
      for (int e = 0; e < K; ++e) {
        const int32_t r = row + kOffsets[e][0], cc = col + kOffsets[e][1];
        if (!f.inside(grid, r, cc)) continue;
        const int32_t q = grid.cells[static_cast<std::size_t>(r) * grid.cols + cc];
        if (q < 0 || static_cast<std::size_t>(q) == p) continue;
        ++examined;
        const Vec3f Xq = vec(points[q]), nq = vec(normals[q]);
        const float dq = (Xq - O).norm();
        const Vec3f diff = X - Xq;
        if (n.dot(nq) >= 0.0f && f.surfaceTolerance(cameras, c, dq, d) > (std::abs(nq.dot(diff)) + std::abs(n.dot(diff))) / 2.0f)
          ++agreeing;
      }
    }
    // The patch stays when at least one in K of the examined neighbours agrees. With K = 8 and 17
    // examined, 2 agreeing give 16 < 17 and it goes, while 3 keep it. With no neighbours examined,
    // 0 < 0 is false and it stays.
    return !(K * agreeing < examined);
  };
  f.buildCellGrids(workers, cameras, patchesValidity, log);
  f.template pass<CameraSet>(workers, patchesValidity, neighbourhoodPass);
  progress(1.0 / 3.0);
}

// Keeps the points nearer than maxDepth to one of their cameras.
template <typename CameraSet>
void maxDepthFilter(int threads, float maxDepth, const CameraSet& cameras, const std::vector<Point3>& points,
                    const std::vector<uint64_t>& cameraGroupIndices, const CameraGroups& cameraGroups,
                    std::vector<uint8_t>& patchesValidity) {
  const int64_t N = static_cast<int64_t>(points.size());
  // Distances are compared squared, which saves a root per camera.
  const float limit = maxDepth * maxDepth;
#pragma omp parallel for schedule(dynamic, 32) num_threads(resolveThreadCount(threads))
  for (int64_t p = 0; p < N; ++p) {
    if (patchesValidity[p] == 0) continue;
    const Vec3f X = detail::vec(points[p]);
    // If no camera projects the point, this value stands and the point is dropped, unless limit
    // has itself become infinite.
    float best = std::numeric_limits<float>::max();
    const uint64_t g = cameraGroupIndices[p];
    for (uint64_t j = cameraGroups.offsets[g]; j < cameraGroups.offsets[g + 1]; ++j) {
      Vec2f px;
      if (!cameras.project(cameraGroups.cameras[j], X, px)) continue;
      // Measures from the centre belonging to this pixel, so the projection has to come first.
      best = std::min(best, (Vec3f(cameras.centerAtPixel(cameraGroups.cameras[j], px)) - X).squaredNorm());
    }
    patchesValidity[p] = best < limit ? 1 : 0;
  }
}

// The caller's predicate decides on every kept point. It runs on worker threads; what it throws
// leaves the loop as ExceptionInCallback once the loop is over.
void regionOfInterestFilter(int threads, const std::vector<Point3>& points, const RegionOfInterest& regionOfInterest,
                            std::vector<uint8_t>& patchesValidity);

// Gives every point the median colour of its views; drops masked points and, when asked, points
// whose colour samples disagree.
template <typename CameraSet>
void colorizePoints(int threads, uint8_t colorDeviationThreshold, bool colorConsistencyFiltering,
                    const CameraSet& cameras, const std::vector<ColorImageFetcher>& colorImageFetchers,
                    const std::vector<MaskFetcher>& maskFetchers, const std::vector<std::vector<uint32_t>>& lists,
                    std::vector<Point3>& points, std::vector<Point3>& normals, std::vector<Rgb>& colors,
                    std::vector<float>& scores, std::vector<float>& qualityValues,
                    std::vector<uint16_t>& referenceCameras, std::vector<uint8_t>& referenceLevels,
                    std::vector<uint64_t>& cameraGroupIndices, model::ProgressFunction progress) {
  if (!progress) progress = [](double) {};
  const int workers = resolveThreadCount(threads);
  const std::size_t n = points.size();
  // <uint8_t, 10> keeps only 8 inline (the room is rounded to the alignment), so a point seen by
  // 9 or 10 cameras would allocate per channel; 16 keeps at least 10.
  using Samples = boost::container::small_vector<uint8_t, 16>;
  static_assert(inlineRoom<Samples> >= 10, "ten colour samples must fit inline");
  std::vector<std::array<Samples, 3>> samples(n);
  std::vector<uint8_t> keep(n, 1);
  colors.resize(n, Rgb{0, 0, 0});
  // Cameras are taken one after another and their images live for one round only, so a single
  // camera's colour image and mask are held at a time.
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    std::vector<uint32_t> colorPixels;
    std::vector<MaskPixelValue> maskPixels;
    uint64_t colorRows = 0, colorCols = 0, maskRows = 0, maskCols = 0;
    colorImageFetchers.at(i)(colorPixels, colorRows, colorCols);
    maskFetchers.at(i)(maskPixels, maskRows, maskCols);
    // The maps copy nothing and point into the vectors above. An empty vector gives a map of size
    // 0, which is how a missing image is recognised below.
    const Eigen::Map<const ColorImage> color(colorPixels.data(), static_cast<Eigen::Index>(colorRows),
                                             static_cast<Eigen::Index>(colorCols));
    const Eigen::Map<const MaskImage> mask(maskPixels.data(), static_cast<Eigen::Index>(maskRows),
                                           static_cast<Eigen::Index>(maskCols));
    // The sampling bounds come from whichever image the camera has: without a colour image the
    // mask's size is used, so that a masked pixel still removes its point (with the colour
    // image's bounds such a camera sampled nothing and its mask removed no point).
    const int64_t R = color.size() != 0 ? color.rows() : mask.rows();
    const int64_t W = color.size() != 0 ? color.cols() : mask.cols();
    // Each list must name a point at most once: the loop below adds to samples[p] without a lock,
    // relying on no two iterations sharing a point.
    const auto& list = lists[i];
    const int64_t count = static_cast<int64_t>(list.size());
    // An image narrower or lower than two pixels has no cell of four pixels to sample (and the
    // cell clamp would have an empty range).
    if (R >= 2 && W >= 2) {
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
      for (int64_t k = 0; k < count; ++k) {
        const uint32_t p = list[k];
        Vec2f px;
        if (!cameras.project(i, detail::vec(points[p]), px)) continue;
        const double x = px.x(), y = px.y();
        // Written as a negation so that NaN coordinates are skipped too. For W = 5, x has to be
        // below 4, so c0 is at most 3 and c0 + 1 is still a column.
        if (!(x >= 0.0 && x < static_cast<double>(W - 1) && y >= 0.0 && y < static_cast<double>(R - 1))) continue;
        const int64_t c0 = std::clamp<int64_t>(static_cast<int64_t>(x), 0, W - 2);
        const int64_t r0 = std::clamp<int64_t>(static_cast<int64_t>(y), 0, R - 2);
        // One masked pixel among the four is enough to drop the point, and one such camera decides
        // for all. The mask is read with the colour image's bounds, so the two must be of equal
        // size when both exist.
        if (mask.size() != 0 && (mask(r0, c0) == kMaskedPixel || mask(r0, c0 + 1) == kMaskedPixel ||
                                 mask(r0 + 1, c0) == kMaskedPixel || mask(r0 + 1, c0 + 1) == kMaskedPixel))
          keep[p] = 0;
        if (color.size() == 0) continue;
        const float fx = px.x() - static_cast<float>(c0), fy = px.y() - static_cast<float>(r0);
        for (int ch = 0; ch < 3; ++ch) {
          const int shift = 16 - 8 * ch;
          auto v = [&](int64_t r, int64_t c) { return static_cast<float>((color(r, c) >> shift) & 0xFF); };
          // Weights the four pixels by closeness. With fx = 0.25, fy = 0.5, left pixels of 100 and
          // right ones of 200, the value is 75 + 50 = 125. The cast below drops any fraction.
          const float value = (1 - fx) * (1 - fy) * v(r0, c0) + fx * (1 - fy) * v(r0, c0 + 1) +
                              (1 - fx) * fy * v(r0 + 1, c0) + fx * fy * v(r0 + 1, c0 + 1);
          samples[p][ch].push_back(static_cast<uint8_t>(value));
        }
      }
    }
    progress(1.0 / static_cast<double>(cameras.size()));
  }
  const float threshold2 = static_cast<float>(colorDeviationThreshold) * static_cast<float>(colorDeviationThreshold);
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int64_t p = 0; p < static_cast<int64_t>(n); ++p) {
    if (keep[p] == 0) continue;
    Rgb median{0, 0, 0};
    for (int ch = 0; ch < 3; ++ch) {
      // Works on a copy, since nth_element reorders it and the colour check below needs entry j of
      // all three channels to come from the same camera.
      Samples s = samples[p][ch];
      if (s.empty()) continue;
      std::nth_element(s.begin(), s.begin() + s.size() / 2, s.end());
      // For an even count this is the upper of the two middle values: 10, 20, 30, 40 gives 30. A
      // point without samples keeps black.
      median[ch] = s[s.size() / 2];
    }
    if (colorConsistencyFiltering) {
      float K = 0.0f;
      for (std::size_t j = 0; j < samples[p][0].size(); ++j) {
        float d2 = 0.0f;
        for (int ch = 0; ch < 3; ++ch) {
          const float d = static_cast<float>(samples[p][ch][j]) - static_cast<float>(median[ch]);
          d2 += d * d;
        }
        // The worst view decides, not the average, so a single deviating camera can drop the
        // point.
        K = std::max(K, d2);
      }
      // The squared deviation is scaled by the reference level. With a threshold of 20 at level 2,
      // a worst value of 150 passes (400 > 300) and 250 fails (400 < 500). At level 0 the product
      // is 0, so any threshold above 0 passes; a threshold of 0 drops every point that gets here.
      keep[p] = threshold2 > static_cast<float>(referenceLevels[p]) * K ? 1 : 0;
    }
    colors[p] = median;
  }
  // The kept points, in order, across every per-point list.
  std::size_t w = 0;
  // w never runs ahead of p, so moving entries down in place overwrites nothing still to be read.
  // Every per-point array has to be moved and cut together or the indices drift apart; the camera
  // groups themselves stay, as only the indices into them move.
  for (std::size_t p = 0; p < n; ++p) {
    if (keep[p] == 0) continue;
    points[w] = points[p];
    normals[w] = normals[p];
    colors[w] = colors[p];
    scores[w] = scores[p];
    qualityValues[w] = qualityValues[p];
    referenceCameras[w] = referenceCameras[p];
    referenceLevels[w] = referenceLevels[p];
    cameraGroupIndices[w] = cameraGroupIndices[p];
    ++w;
  }
  points.resize(w);
  normals.resize(w);
  colors.resize(w);
  scores.resize(w);
  qualityValues.resize(w);
  referenceCameras.resize(w);
  referenceLevels.resize(w);
  cameraGroupIndices.resize(w);
}

}  // namespace kwarel::densify
