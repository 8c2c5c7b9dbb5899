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
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "kwarel_densify/CandidateEvaluation.h"
#include "kwarel_densify/Forecast.h"
#include "kwarel_densify/PatchOptimizer.h"
#include "kwarel_densify/PointStore.h"
#include "kwarel_densify/SmallListRoom.h"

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

// The library rounds a small list's inline room down to its alignment: <uint16_t, 10> keeps only 8
// cameras inline and a seed of 9 or 10 views goes to the heap. 12 keeps at least 10 inline.
using SeedCameraList = boost::container::small_vector<uint16_t, 12>;
static_assert(inlineRoom<SeedCameraList> >= 10, "a seed's ten cameras must fit inline");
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
  // The stamp counter as the patch buffers' mark grids call it.
  uint8_t& epoch() { return stamp; }
  uint8_t epoch() const { return stamp; }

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

// Seeds of one key (camera count), as parallel arrays: entry i of each array belongs to seed i.
struct SeedBucket {
  std::vector<Float3> positions;
  std::vector<Float3> normals;
  std::vector<SeedCameraList> camIdLists;
  std::vector<SeedCellList> camValueLists;  // per camera of camIdLists: its cell (column, row)
  std::vector<uint16_t> refCamIdHints;
  std::vector<uint8_t> refLevelIdHints;
  std::vector<SeedCell> cells;  // the cell in the reference camera

  // The same arrays as candidate selection reads them.
  std::vector<SeedCameraList>& cameras() { return camIdLists; }
  const std::vector<SeedCameraList>& cameras() const { return camIdLists; }
  std::vector<SeedCellList>& cameraCells() { return camValueLists; }
  const std::vector<SeedCellList>& cameraCells() const { return camValueLists; }
  std::vector<uint16_t>& referenceCameras() { return refCamIdHints; }
  const std::vector<uint16_t>& referenceCameras() const { return refCamIdHints; }
  std::vector<uint8_t>& levels() { return refLevelIdHints; }
  const std::vector<uint8_t>& levels() const { return refLevelIdHints; }
  std::vector<SeedCell>& referenceCells() { return cells; }
  const std::vector<SeedCell>& referenceCells() const { return cells; }

  std::size_t size() const { return positions.size(); }
  bool empty() const { return positions.empty(); }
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
  uint64_t memoryUsage() const;

 private:
  template <typename F>
  void forEachArray(F&& f) {
    f(positions), f(normals), f(camIdLists), f(camValueLists), f(refCamIdHints), f(refLevelIdHints), f(cells);
  }
  template <typename F>
  void forEachArray(F&& f) const {
    f(positions), f(normals), f(camIdLists), f(camValueLists), f(refCamIdHints), f(refLevelIdHints), f(cells);
  }
};

// Bytes held by an array of entries (its capacity) and, for an array of small lists, the heap
// storage of the lists that outgrew their inline room. The room is what an empty list holds, not
// the declared N (which the library may round down): comparing with N left the heap storage of a
// list between its real room and N out of the count.
template <typename T>
uint64_t seedArrayBytes(const std::vector<T>& a) {
  return a.capacity() * sizeof(T);
}
template <typename T, std::size_t N>
uint64_t seedArrayBytes(const std::vector<boost::container::small_vector<T, N>>& a) {
  using List = boost::container::small_vector<T, N>;
  uint64_t bytes = a.capacity() * sizeof(List);
  for (const auto& list : a)
    if (list.capacity() > inlineRoom<List>) bytes += list.capacity() * sizeof(T);
  return bytes;
}

// An array of small lists in a named field list counts as seedArrayBytes does.
template <typename T, std::size_t N>
uint64_t fieldArrayBytes(const std::vector<boost::container::small_vector<T, N>>& a) {
  return seedArrayBytes(a);
}

inline uint64_t SeedBucket::memoryUsage() const {
  uint64_t bytes = 0;
  forEachArray([&](const auto& a) { bytes += seedArrayBytes(a); });
  return bytes;
}

// The seeds of one cluster, one bucket per key: the buckets cover the keys firstCount,
// firstCount + 1, ...; a key below the first belongs to the first bucket, one beyond the last to
// the last.
struct SeedBuckets {
  int32_t firstCount = 0;
  std::vector<SeedBucket> buckets;

  SeedBuckets() = default;
  // Keys firstKey to lastKey; lastKey = firstKey - 1 gives no bucket.
  SeedBuckets(int32_t firstKey, int32_t lastKey) : firstCount(firstKey) {
    const int64_t count = static_cast<int64_t>(lastKey) - firstKey + 1;
    if (count < 0) throw std::length_error("seed buckets: last key below the first key");
    buckets.resize(static_cast<std::size_t>(count));
  }

  // Appends empty buckets until the key has its own; never removes one.
  void growTo(int32_t key) {
    if (key < firstCount) return;
    const auto needed = static_cast<std::size_t>(static_cast<int64_t>(key) - firstCount + 1);
    if (needed > buckets.size()) buckets.resize(needed);
  }
  std::size_t bucketIndex(int32_t key) const {
    if (key < firstCount) return 0;
    return std::min(static_cast<std::size_t>(static_cast<int64_t>(key) - firstCount), buckets.size() - 1);
  }
  SeedBucket& bucketFor(int32_t key) { return buckets[bucketIndex(key)]; }
  const SeedBucket& bucketFor(int32_t key) const { return buckets[bucketIndex(key)]; }
  std::size_t seedCount() const {
    std::size_t n = 0;
    for (const auto& b : buckets) n += b.positions.size();
    return n;
  }
  uint64_t memoryUsage() const {
    uint64_t n = 0;
    for (const auto& b : buckets) n += b.memoryUsage();
    return n;
  }

  // The same operations as the expansion run names them: the key of a bucket is the view count of
  // its seeds (the reference camera counted).
  int32_t minViewCount() const { return firstCount; }
  SeedBucket& bucket(int32_t viewCount) { return bucketFor(viewCount); }
  const SeedBucket& bucket(int32_t viewCount) const { return bucketFor(viewCount); }
  void reserveViewCount(int32_t viewCount) { growTo(viewCount); }
  std::size_t size() const { return seedCount(); }
  uint64_t memoryBytes() const { return memoryUsage(); }
};
// The expansion run's queue of seeds.
using SeedQueue = SeedBuckets;

// The seeds that one worker thread makes in an expansion pass: the seven arrays of a bucket,
// member first and bucket second (positions[bucket] holds that bucket's positions, and so on).
struct ThreadSeedBuckets {
  int32_t firstCount = 0;
  std::vector<std::vector<Float3>> positions;
  std::vector<std::vector<Float3>> normals;
  std::vector<std::vector<SeedCameraList>> camIdLists;
  std::vector<std::vector<SeedCellList>> camValueLists;
  std::vector<std::vector<uint16_t>> refCamIdHints;
  std::vector<std::vector<uint8_t>> refLevelIdHints;
  std::vector<std::vector<SeedCell>> cells;

  ThreadSeedBuckets(int32_t first, std::size_t bucketCount) { reset(first, bucketCount); }

  std::size_t bucketCount() const { return positions.size(); }
  // Exactly bucketCount empty buckets; the inner arrays keep their capacities (the camera lists
  // they held are destroyed, which frees their heap storage).
  void reset(int32_t first, std::size_t bucketCount) {
    firstCount = first;
    forEachMember([bucketCount](auto& member) {
      member.resize(bucketCount);
      for (auto& inner : member) inner.clear();
    });
  }
  std::size_t bucketIndex(int32_t key) const {
    if (key < firstCount) return 0;
    return std::min(static_cast<std::size_t>(static_cast<int64_t>(key) - firstCount), bucketCount() - 1);
  }
  // Room for twice the even share of `share` seeds in every bucket.
  void reserve(std::size_t share) {
    const std::size_t n = bucketCount();
    if (n == 0) return;
    const std::size_t each = 2 * share / n;
    forEachMember([each](auto& member) {
      for (auto& inner : member) inner.reserve(each);
    });
  }
  std::size_t seedCount(std::size_t bucket) const { return positions[bucket].size(); }
  // Drops the last seed of the bucket from all seven members.
  void popBack(std::size_t bucket) {
    forEachMember([bucket](auto& member) { member[bucket].pop_back(); });
  }
  uint64_t memoryUsage() const {
    uint64_t bytes = 0;
    forEachMember([&](const auto& member) {
      for (const auto& inner : member) bytes += seedArrayBytes(inner);
    });
    return bytes;
  }
  int32_t minViewCount() const { return firstCount; }

 private:
  template <typename F>
  void forEachMember(F&& f) {
    f(positions), f(normals), f(camIdLists), f(camValueLists), f(refCamIdHints), f(refLevelIdHints), f(cells);
  }
  template <typename F>
  void forEachMember(F&& f) const {
    f(positions), f(normals), f(camIdLists), f(camValueLists), f(refCamIdHints), f(refLevelIdHints), f(cells);
  }
};
// A worker thread's seed scratch of the expansion run.
using SeedScratch = ThreadSeedBuckets;

// The candidate patches of one iteration, as parallel arrays; positions and normals hold three
// floats per candidate.
// Each thread's seeds first, then the arrays in the order the run's patch buffers declare them.
struct CandidatePatches {
  std::vector<ThreadSeedBuckets> threadSeeds;
  std::vector<uint8_t> poppedSeedFlags;
  std::vector<PatchCellList> patchCells;
  std::vector<float> positions;
  std::vector<float> normals;
  std::vector<int32_t> seedCameraOffsets;
  std::vector<int32_t> cameraOffsets;
  std::vector<int32_t> cameraCounts;
  std::vector<int32_t> acceptedIndices;
  std::vector<uint16_t> seedCameras;
  std::vector<uint16_t> seedReferenceCameras;
  std::vector<uint16_t> referenceCameras;
  std::vector<uint16_t> cameraIndices;
  std::vector<uint8_t> seedLevels;
  std::vector<uint8_t> levels;
  std::vector<uint8_t> cameraLevels;
  std::vector<CandidateStatus> statuses;
  std::vector<float> optimizationValues;
  std::vector<float> cameraScores;
  std::vector<float> qualities;

  int size() const { return static_cast<int>(positions.size() / 3); }
  // The seed scratch of every thread, by the name the run's patch buffers give it.
  std::vector<ThreadSeedBuckets>& threadBuckets() { return threadSeeds; }
  const std::vector<ThreadSeedBuckets>& threadBuckets() const { return threadSeeds; }

 private:
  template <typename Self>
  static auto fieldsOf(Self& c) {
    return std::make_tuple(
        std::pair{"newMetrics", &c.qualities}, std::pair{"newScores", &c.cameraScores},
        std::pair{"newCosts", &c.optimizationValues}, std::pair{"newOutcomes", &c.statuses},
        std::pair{"newPatchIds", &c.acceptedIndices}, std::pair{"newCamSize", &c.cameraCounts},
        std::pair{"newLevelIds", &c.cameraLevels}, std::pair{"newCamIds", &c.cameraIndices},
        std::pair{"newCamIndex", &c.cameraOffsets}, std::pair{"newRefLevelIds", &c.levels},
        std::pair{"newRefCamIds", &c.referenceCameras}, std::pair{"newRefLevelIdHints", &c.seedLevels},
        std::pair{"newRefCamIdHints", &c.seedReferenceCameras}, std::pair{"newCandidateRefCamIds", &c.seedCameras},
        std::pair{"newCandidateRefCamIndex", &c.seedCameraOffsets}, std::pair{"newNormals", &c.normals},
        std::pair{"newCenters", &c.positions}, std::pair{"projs", &c.patchCells},
        std::pair{"booleans", &c.poppedSeedFlags});
  }

 public:
  // The arrays by the names of the patches that expansion produces (each thread's seeds apart);
  // reservation and byte counts are taken over this list.
  auto fieldList() const { return fieldsOf(*this); }
  auto fieldList() { return fieldsOf(*this); }

  // Room for P candidates with R cameras between them (centres and normals three floats each, the
  // offsets one per candidate and a final one), and for every thread's seeds its share of P.
  void reserve(std::size_t P, std::size_t R) {
    const std::size_t entries[] = {P, R, P, P, P, P, R, R, P + 1, P, P, P, P, R, P + 1, 3 * P, 3 * P, P, P};
    reserveFields(fieldList(), entries);
    if (threadSeeds.empty()) return;
    const std::size_t share = P / threadSeeds.size();
    for (auto& seeds : threadSeeds) seeds.reserve(share);
  }

  // Every array empty (the seed offsets back to their first 0), capacities and thread seeds kept.
  void clear() {
    for (auto* a : {&positions, &normals, &cameraScores, &optimizationValues, &qualities}) a->clear();
    for (auto* a : {&seedCameraOffsets, &cameraOffsets, &cameraCounts, &acceptedIndices}) a->clear();
    for (auto* a : {&seedCameras, &seedReferenceCameras, &referenceCameras, &cameraIndices}) a->clear();
    for (auto* a : {&poppedSeedFlags, &seedLevels, &cameraLevels, &levels}) a->clear();
    statuses.clear();
    patchCells.clear();
    seedCameraOffsets.push_back(0);
  }

  // Bytes held: every thread's seeds and the named arrays (capacities).
  uint64_t memoryUsage() const {
    uint64_t n = 0;
    for (const auto& s : threadSeeds) n += s.memoryUsage();
    return n + fieldListBytes(fieldList());
  }
};
// The patches that expansion produces, as the run's patch buffers name them: the first member
// (threadSeeds, which the patch buffers call threadBuckets) holds one ThreadSeedBuckets per thread.
using NewPatchBuffer = CandidatePatches;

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

// The reference data a state starts with: the CPU score back end's is made with it, a GPU
// workspace comes from its factory.
template <typename Reference>
std::unique_ptr<Reference> defaultReferenceData() {
  if constexpr (std::is_default_constructible_v<Reference>) {
    return std::make_unique<Reference>();
  } else {
    return nullptr;
  }
}

// The per-camera grids of expansion, by the name the run's patch buffers give them.
using MarkGrid = CellGrid;

// Every array that a batch of patches needs, in one object: the run keeps one, built for the score
// back end in use (`Scorer`: the CpuScoreComputer or the GpuScoreComputer), and lends it to the
// processing of every cluster. Created with every array reserved for the batch the settings allow;
// the engine's steps then only set sizes.
template <typename Scorer>
struct PatchBuffers {
  std::vector<MarkGrid> markGrids;
  NewPatchBuffer newPatches;
  std::unique_ptr<Scorer> scorer = defaultReferenceData<Scorer>();
  ProjectionBuffer projections;
  OptimizerBuffer optimizer;
  CameraSelectionBuffer cameraSelection;
  PatchStateBuffer patchStates;
  JacobianBuffer jacobians;

  PatchBuffers() = default;
  // The CPU kind: an empty score computer of its own.
  PatchBuffers(int threads, Parameters settings) : newPatches(newPatchBuffer(threads, settings)) { reserve(settings); }
  // The GPU kind: its score computer, which sends batches below the settings' switch threshold to
  // the CPU, on the given device.
  PatchBuffers(int threads, Parameters settings, patchscores::DeviceApi& device)
      : newPatches(newPatchBuffer(threads, settings)),
        scorer(patchscores::createGpuScoreWorkspace(settings.exp.switchToCPUThreshold, device)) {
    reserve(settings);
  }
  PatchBuffers(const PatchBuffers&) = delete;
  PatchBuffers& operator=(const PatchBuffers&) = delete;

  // Host and device bytes held: the grids' cells, every record's arrays (capacities) and the score
  // computer's own.
  patchscores::MemoryFootprint memoryUsage() const {
    uint64_t host = 0;
    for (const MarkGrid& g : markGrids) host += static_cast<uint64_t>(g.cols * g.rows);
    const auto own = scorer ? patchscores::memoryUsage(*scorer) : patchscores::MemoryFootprint{0, 0};
    host += newPatches.memoryUsage() + own.first + projections.memoryUsage() + optimizer.memoryUsage() +
            cameraSelection.memoryUsage() + patchStates.memoryUsage() + jacobians.memoryUsage();
    return {host, own.second};
  }

 private:
  // One seed scratch per thread with a single bucket keyed from the fewest projections; the
  // named arrays start empty.
  static NewPatchBuffer newPatchBuffer(int threads, const Parameters& settings) {
    NewPatchBuffer buffer;
    buffer.threadBuckets().assign(static_cast<std::size_t>(std::max(threads, 0)),
                                ThreadSeedBuckets(settings.init.minProjectionsCount, 1));
    return buffer;
  }

  // Room for one batch of the settings (P patches, R projection slots, Q quads), in this order: the
  // score computer (P, Q, grid size), the projections (P, Q), the camera selection (P, R), the
  // patch states (P), the optimiser (P, R), the Jacobians (P, Q) and the new patches (P, R), which
  // give every thread's seeds the share P / T.
  void reserve(const Parameters& settings) {
    const std::size_t P = settings.exp.maxProcessingPatchCount;
    const std::size_t R = projectionSlotCount(settings);
    const std::size_t Q = quadCount(settings);
    // The score computer reserves in int counts: a batch beyond them is the length error of an
    // array too large (wrapping it to a negative count would reserve nothing), and a negative grid
    // size reserves no texture room instead of a wrapped huge one.
    const auto narrow = [](std::size_t n) {
      if (n > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw std::length_error("patch buffers: batch too large to reserve");
      return static_cast<int>(n);
    };
    const int gridSize = std::max(settings.score.gridSize, 0);
    if (scorer) patchscores::reserve(*scorer, narrow(P), narrow(Q), gridSize);
    projections.reserve(P, Q);
    cameraSelection.reserve(P, R);
    patchStates.reserve(P);
    optimizer.reserve(P, R);
    jacobians.reserve(P, Q);
    newPatches.reserve(P, R);
  }
};

// The state of one run as its phases see it: the cell grids (one per camera), the candidates, the
// reference data of the score back end and the phases' work buffers, which are the run's patch
// buffers under the names the phases give them.
// The candidate evaluation's workspace works on the patch buffers' camera selection buffer and
// adds the judging's own arrays, reserved with them.
template <typename Reference>
struct ExpansionState : PatchBuffers<Reference> {
  ExpansionState() = default;
  ExpansionState(int threads, Parameters settings) : PatchBuffers<Reference>(threads, settings) {
    reserveEvaluation(settings);
  }
  ExpansionState(int threads, Parameters settings, patchscores::DeviceApi& device)
      : PatchBuffers<Reference>(threads, settings, device) {
    reserveEvaluation(settings);
  }

  std::vector<CellGrid>& cellGrids = this->markGrids;
  CandidatePatches& candidates = this->newPatches;
  std::unique_ptr<Reference>& referenceData = this->scorer;
  ProjectionBuffers& projectionBuffers = this->projections;
  OptimizerBuffer& optimizationBuffers = this->optimizer;
  CandidateEvaluationWorkspace evaluationWorkspace{this->cameraSelection};
  PatchStateBuffer& patchFrames = this->patchStates;
  JacobianBuffers& jacobianBuffers = this->jacobians;

  // Host and device bytes: the patch buffers' and the judging's own arrays.
  patchscores::MemoryFootprint memoryUsage() const {
    patchscores::MemoryFootprint bytes = PatchBuffers<Reference>::memoryUsage();
    bytes.first += evaluationWorkspace.memoryUsage();
    return bytes;
  }

 private:
  void reserveEvaluation(const Parameters& settings) {
    evaluationWorkspace.reserve(settings.exp.maxProcessingPatchCount, projectionSlotCount(settings));
  }
};

}  // namespace kwarel::densify
