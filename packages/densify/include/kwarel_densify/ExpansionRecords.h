#pragma once

// Records shared by the scene expansion run and its phases: the candidate patches of an
// iteration, the per-camera cell grids, the seed queue and the run's state and result.
#include <boost/container/small_vector.hpp>
#include <omp.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <utility>
#include <vector>

#include "kwarel_densify/CandidateEvaluation.h"
#include "kwarel_densify/PatchOptimizer.h"
#include "kwarel_densify/PointStore.h"

namespace kwarel::densify {

using Float3 = std::array<float, 3>;

// Where a patch projects: its cell in one camera's grid.
struct ProjectionEntry {
  uint16_t x = 0;
  uint16_t y = 0;
  uint16_t camera = 0;
};
// A seed's cell in one camera.
struct SeedCell {
  int16_t x = 0;
  int16_t y = 0;
};

using SeedCameraList = boost::container::small_vector<uint16_t, 12>;
using SeedCellList = boost::container::small_vector<SeedCell, 10>;
using PatchCellList = boost::container::small_vector<ProjectionEntry, 10>;

// Occupancy of one camera's image: one byte per cell, column-major. Bit 7 set = no output point
// covers the cell yet; bits 0..6 = stamp of the last selection that took a seed there.
struct CellGrid {
  int32_t cellPixels = 0;
  int64_t rows = 0;
  int64_t cols = 0;
  std::vector<uint8_t> cells;
  uint8_t stamp = 1;

  static constexpr uint8_t kEmpty = 0x80;

  // A grid of empty cells over a width x height image.
  static CellGrid make(int32_t cellPixels, int32_t width, int32_t height) {
    CellGrid g;
    g.cellPixels = cellPixels;
    g.cols = width / cellPixels;
    g.rows = height / cellPixels;
    g.cells.assign(static_cast<std::size_t>(g.cols * g.rows), kEmpty);
    g.stamp = 1;
    return g;
  }
  bool inside(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < cols && y < rows; }
  uint8_t& at(int64_t x, int64_t y) { return cells[static_cast<std::size_t>(x * rows + y)]; }
  uint8_t at(int64_t x, int64_t y) const { return cells[static_cast<std::size_t>(x * rows + y)]; }

  void advanceStamp(int threads) {
    if (stamp == 127) {
      stamp = 1;
      const int64_t n = static_cast<int64_t>(cells.size());
      uint8_t* c = cells.data();
#pragma omp parallel for schedule(static) num_threads(std::max(1, threads))
      for (int64_t i = 0; i < n; ++i) c[i] &= kEmpty;
    } else {
      ++stamp;
    }
  }
};

// Seeds of one view count, as parallel arrays.
struct SeedBucket {
  std::vector<Float3> positions;
  std::vector<Float3> normals;
  std::vector<SeedCameraList> cameras;
  std::vector<SeedCellList> cameraCells;
  std::vector<uint16_t> referenceCameras;
  std::vector<uint8_t> levels;
  std::vector<SeedCell> referenceCells;

  std::size_t size() const { return positions.size(); }
  bool empty() const { return positions.empty(); }
  template <typename F>
  void forEachArray(F&& f) {
    f(positions), f(normals), f(cameras), f(cameraCells), f(referenceCameras), f(levels), f(referenceCells);
  }
  template <typename F>
  void forEachArray(F&& f) const {
    f(positions), f(normals), f(cameras), f(cameraCells), f(referenceCameras), f(levels), f(referenceCells);
  }
  void resize(std::size_t n) {
    forEachArray([n](auto& a) { a.resize(n); });
  }
  void clear() {
    forEachArray([](auto& a) { a.clear(); });
  }
  void swapSeeds(std::size_t i, std::size_t j) {
    forEachArray([i, j](auto& a) { std::swap(a[i], a[j]); });
  }
  void popBack() {
    forEachArray([](auto& a) { a.pop_back(); });
  }
  // Copies seed i of `from` over seed j of this bucket.
  void copySeed(const SeedBucket& from, std::size_t i, std::size_t j) {
    positions[j] = from.positions[i];
    normals[j] = from.normals[i];
    cameras[j] = from.cameras[i];
    cameraCells[j] = from.cameraCells[i];
    referenceCameras[j] = from.referenceCameras[i];
    levels[j] = from.levels[i];
    referenceCells[j] = from.referenceCells[i];
  }
  uint64_t memoryBytes() const {
    uint64_t bytes = positions.capacity() * sizeof(Float3) + normals.capacity() * sizeof(Float3) +
                     cameras.capacity() * sizeof(SeedCameraList) + cameraCells.capacity() * sizeof(SeedCellList) +
                     referenceCameras.capacity() * 2 + levels.capacity() + referenceCells.capacity() * sizeof(SeedCell);
    // Inline storage is part of the element; a list counts on its own only once it is large.
    for (const auto& c : cameras)
      if (c.capacity() >= 10) bytes += c.capacity() * sizeof(uint16_t);
    for (const auto& c : cameraCells)
      if (c.capacity() >= 10) bytes += c.capacity() * sizeof(SeedCell);
    return bytes;
  }
};

// Buckets of seeds by view count: bucket k holds the seeds of view count minViewCount + k.
struct SeedBuckets {
  int32_t minViewCount = 0;
  std::vector<SeedBucket> buckets;

  SeedBuckets() = default;
  SeedBuckets(int32_t minViews, int32_t maxViews)
      : minViewCount(minViews), buckets(static_cast<std::size_t>(std::max(1, maxViews - minViews + 1))) {}

  std::size_t size() const {
    std::size_t n = 0;
    for (const auto& b : buckets) n += b.size();
    return n;
  }
  bool empty() const { return size() == 0; }
  uint64_t memoryBytes() const {
    uint64_t n = buckets.capacity() * sizeof(SeedBucket);
    for (const auto& b : buckets) n += b.memoryBytes();
    return n;
  }
  std::size_t bucketIndex(int32_t viewCount) const {
    if (viewCount <= minViewCount) return 0;
    return std::min(static_cast<std::size_t>(viewCount - minViewCount), buckets.size() - 1);
  }
  SeedBucket& bucket(int32_t viewCount) { return buckets[bucketIndex(viewCount)]; }
  const SeedBucket& bucket(int32_t viewCount) const { return buckets[bucketIndex(viewCount)]; }
  void reserveViewCount(int32_t viewCount) {
    const int64_t needed = static_cast<int64_t>(viewCount) - minViewCount + 1;
    if (needed > static_cast<int64_t>(buckets.size())) buckets.resize(static_cast<std::size_t>(needed));
  }
};

using SeedQueue = SeedBuckets;
// Per-thread seeds made by one neighbour generation, merged into the queue afterwards.
using SeedScratch = SeedBuckets;


// The candidate patches of one iteration, as parallel arrays; positions and normals hold three
// floats per candidate.
struct CandidatePatches {
  std::vector<SeedScratch> threadSeeds;
  std::vector<uint8_t> poppedSeedFlags;
  std::vector<PatchCellList> patchCells;
  std::vector<float> positions;
  std::vector<float> normals;
  std::vector<int32_t> seedCameraOffsets{0};
  std::vector<uint16_t> seedCameras;
  std::vector<uint16_t> seedReferenceCameras;
  std::vector<uint8_t> seedLevels;
  std::vector<uint16_t> referenceCameras;
  std::vector<int32_t> cameraOffsets;
  std::vector<int32_t> cameraCounts;
  std::vector<uint16_t> cameraIndices;
  std::vector<uint8_t> cameraLevels;
  std::vector<float> cameraScores;
  std::vector<uint8_t> levels;
  std::vector<CandidateStatus> statuses;
  std::vector<float> optimizationValues;
  std::vector<float> qualities;
  std::vector<int32_t> acceptedIndices;

  int size() const { return static_cast<int>(positions.size() / 3); }

  uint64_t memoryBytes() const {
    uint64_t n = 0;
    for (const auto& s : threadSeeds) n += s.memoryBytes();
    n += poppedSeedFlags.capacity() + patchCells.capacity() * sizeof(PatchCellList);
    for (const auto& c : patchCells)
      if (c.capacity() >= 10) n += c.capacity() * sizeof(ProjectionEntry);
    n += (positions.capacity() + normals.capacity()) * 4 + seedCameraOffsets.capacity() * 4 +
         seedCameras.capacity() * 2 + seedReferenceCameras.capacity() * 2 + seedLevels.capacity() +
         referenceCameras.capacity() * 2 + cameraOffsets.capacity() * 4 + cameraCounts.capacity() * 4 +
         cameraIndices.capacity() * 2 + cameraLevels.capacity() + cameraScores.capacity() * 4 + levels.capacity() +
         statuses.capacity() + optimizationValues.capacity() * 4 + qualities.capacity() * 4 +
         acceptedIndices.capacity() * 4;
    return n;
  }
};

// The candidate arrays as candidate evaluation sees them, judging the first `count` entries of
// `acceptedIndices`.
inline CandidateEvaluationArrays evaluationArrays(CandidatePatches& cp, int count, float* dispersions = nullptr) {
  CandidateEvaluationArrays a;
  a.positions = cp.positions.data();
  a.normals = cp.normals.data();
  a.count = count;
  a.indices = cp.acceptedIndices.data();
  a.referenceCameras = cp.referenceCameras.data();
  a.levels = cp.levels.data();
  a.cameraOffsets = cp.cameraOffsets.data();
  a.statuses = cp.statuses.data();
  a.cameraCounts = cp.cameraCounts.data();
  a.cameraIndices = cp.cameraIndices.data();
  a.cameraLevels = cp.cameraLevels.data();
  a.cameraScores = cp.cameraScores.data();
  a.dispersions = dispersions;
  return a;
}

// The frames and parameters of the patches being optimised.
struct PatchStateBuffer {
  std::vector<PatchFrame> frames;
  std::vector<float> parameters;
  uint64_t memoryBytes() const { return frames.capacity() * sizeof(PatchFrame) + parameters.capacity() * 4; }
};

// The state of one run: the cell grids (one per camera), the candidates, the reference data of
// the score back end and the phases' work buffers.
// The CPU reference data is made with the state; a GPU workspace comes from its factory.
template <typename Reference>
std::unique_ptr<Reference> defaultReferenceData() {
  if constexpr (std::is_default_constructible_v<Reference>) {
    return std::make_unique<Reference>();
  } else {
    return nullptr;
  }
}

template <typename Reference>
struct ExpansionState {
  std::vector<CellGrid> cellGrids;
  CandidatePatches candidates;
  std::unique_ptr<Reference> referenceData = defaultReferenceData<Reference>();
  ProjectionBuffers projectionBuffers;
  OptimizerBuffer optimizationBuffers;
  CandidateEvaluationWorkspace evaluationWorkspace;
  PatchStateBuffer patchFrames;
  JacobianBuffers jacobianBuffers;

  // Host and device bytes.
  std::pair<uint64_t, uint64_t> memoryUsage() const {
    uint64_t host = 0;
    for (const auto& g : cellGrids) host += static_cast<uint64_t>(g.cols * g.rows);
    host += candidates.memoryBytes() + fieldListBytes(projectionBuffers.fieldList()) +
            optimizationBuffers.memoryBytes() + evaluationWorkspace.memoryBytes() + patchFrames.memoryBytes() +
            fieldListBytes(jacobianBuffers.fieldList());
    const auto reference =
        referenceData ? patchscores::memoryUsage(*referenceData) : patchscores::MemoryFootprint{0, 0};
    return {host + reference.first, reference.second};
  }
};

}  // namespace kwarel::densify
