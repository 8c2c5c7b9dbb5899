/*
 * Moves patches through one expansion iteration: seeds leave the queue as candidates, accepted
 * candidates are filtered against the cell grids, and the kept ones are written out and seed their
 * neighbours. The phases share the grids, where the top bit of a cell byte means empty and the low
 * seven bits hold the stamp of a selection. They also share acceptedIndices: filterPatches sorts
 * and compacts it, and the output and neighbour phases read its first K entries, so both must run
 * after the filter.
 */
#pragma once

// The phases of an expansion iteration around camera selection and optimisation: taking seeds
// from the queue, the cell filter, the neighbour seeds and the output of the kept points.
#include <omp.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <vector>

#include "kwarel_densify/ExpansionRecords.h"

namespace kwarel::densify {

using ExpansionSettings = ExpansionParameters;

// Takes the iteration's seeds from the queue, highest view count first: a seed whose cells are
// covered is dropped, one that overlaps the seeds taken in this selection stays queued. The taken
// seeds become the candidates: their positions, normals, listed cameras (reference first) with
// their offsets, reference cameras and levels go to the six arrays given; `candidates` holds the
// per-bucket taken/dropped flags.
template <typename Reference>
void selectCandidatePatches(int threads, ExpansionSettings settings, ExpansionState<Reference>& state,
                            SeedQueue& queue, std::vector<float>& positions, std::vector<float>& normals,
                            std::vector<uint16_t>& seedCameras, std::vector<int32_t>& seedCameraOffsets,
                            std::vector<uint16_t>& seedReferenceCameras, std::vector<uint8_t>& seedLevels,
                            CandidatePatches& candidates) {
  positions.clear(), normals.clear(), seedCameras.clear(), seedReferenceCameras.clear();
  seedLevels.clear();
  // The leading 0 lets seed i own the range from offset i to offset i + 1: two seeds with 3 and 5
  // cameras, reference included, give 0, 3, 8.
  seedCameraOffsets.assign(1, 0);
  positions.reserve(3 * settings.maxProcessingPatchCount);
  normals.reserve(3 * settings.maxProcessingPatchCount);
  // Must come before any seed is counted: marks left by earlier selections then differ from the
  // current stamp and no longer count as overlap.
  for (CellGrid& g : state.cellGrids) g.advanceStamp(threads);
  const uint64_t Q = queue.size();
  // The target is a share of the queue with a floor: at a percentile of 0.75, 10000 seeds plan
  // 2500, while 1000 seeds plan 250 and a minimum of 500 takes over.
  const uint64_t planned = static_cast<uint64_t>((1.0 - settings.selectionPercentile) * static_cast<double>(Q));
  const uint64_t Z = std::max(planned, settings.minProcessingPatchCount);
  const int m = static_cast<int>(queue.buckets.size()) - 1;
  int e = m;
  if (m > 0) {
    // Finds the lowest bucket to visit, adding sizes from the top until they exceed Z. With 400,
    // 300 and 200 seeds in buckets 1 to 3 and Z = 450, the sum reaches 500 at bucket 2, so e = 2.
    // If the sum never exceeds Z, e stays 0 and the whole queue is open.
    uint64_t sum = 0;
    e = 0;
    for (int b = m; b > 0; --b) {
      sum += queue.buckets[b].size();
      if (sum > Z) {
        e = b;
        break;
      }
    }
  }
  // A cell outside its grid is neither empty nor stamped.
  auto cellByte = [&](uint16_t camera, SeedCell cell) -> const uint8_t* {
    const CellGrid& g = state.cellGrids[camera];
    if (!g.inside(cell.x, cell.y)) return nullptr;
    // Cells are stored column by column: with 10 rows, cell (2, 3) is byte 23.
    return &g.cells[static_cast<std::size_t>(cell.x * g.rows + cell.y)];
  };
  std::vector<uint8_t>& poppedSeedFlags = candidates.poppedSeedFlags;
  uint64_t taken = 0;
  for (int b = m; b >= e && b >= 0; --b) {
    SeedBucket& bucket = queue.buckets[b];
    const auto& cameras = bucket.cameras();
    const auto& cameraCells = bucket.cameraCells();
    const auto& referenceCameras = bucket.referenceCameras();
    const auto& levels = bucket.levels();
    const auto& referenceCells = bucket.referenceCells();
    const std::size_t B = bucket.size();
    poppedSeedFlags.clear();
    std::size_t removed = 0;
    // Runs from the back so that removed seeds collect at the tail. The seed swapped down into q
    // was already visited and kept, so none is judged twice. With five seeds, removing 3 swaps it
    // with 4, and removing 2 then swaps it with 3.
    for (std::size_t q = B; q-- > 0;) {
      int empty = 0, stamped = 0;
      auto count = [&](uint16_t camera, SeedCell cell) {
        const uint8_t* byte = cellByte(camera, cell);
        if (byte == nullptr) return;
        empty += (*byte >> 7) & 1;
        stamped += ((*byte & 0x7F) == state.cellGrids[camera].stamp) ? 1 : 0;
      };
      count(referenceCameras[q], referenceCells[q]);
      for (std::size_t k = 0; k < cameras[q].size(); ++k) count(cameras[q][k], cameraCells[q][k]);
      // Too few empty cells is final, as the seed is removed for good. A useful seed that overlaps
      // too much is left in place for a later selection.
      const bool useful = empty >= settings.minFilledCells;
      if (useful && stamped <= settings.maxSelectionOverlap) {
        auto stamp = [&](uint16_t camera, SeedCell cell) {
          CellGrid& g = state.cellGrids[camera];
          if (!g.inside(cell.x, cell.y)) return;
          uint8_t& byte = g.at(cell.x, cell.y);
          // Replaces only the stamp; the empty bit stays, because a selected seed has not filled
          // its cells yet.
          byte = static_cast<uint8_t>((byte & 0x80) | g.stamp);
        };
        stamp(referenceCameras[q], referenceCells[q]);
        for (std::size_t k = 0; k < cameras[q].size(); ++k) stamp(cameras[q][k], cameraCells[q][k]);
      }
      // `stamped` still holds the count from before this seed marked its own cells, so the test
      // agrees with the one above.
      if (!useful || stamped <= settings.maxSelectionOverlap) {
        bucket.swapSeeds(q, B - 1 - removed);
        poppedSeedFlags.push_back(useful ? 1 : 0);
        ++removed;
        taken += useful ? 1 : 0;
      }
      if (taken == settings.maxProcessingPatchCount) break;
    }
    // The removed seeds fill the last slots, the first one removed at B - 1, which is why the
    // flags are read in reverse.
    for (std::size_t q = B - removed; q < B; ++q) {
      if (poppedSeedFlags[B - 1 - q] == 0) continue;
      for (int a = 0; a < 3; ++a) positions.push_back(bucket.positions[q][a]);
      for (int a = 0; a < 3; ++a) normals.push_back(bucket.normals[q][a]);
      seedCameras.push_back(referenceCameras[q]);
      seedCameras.insert(seedCameras.end(), cameras[q].begin(), cameras[q].end());
      seedCameraOffsets.push_back(static_cast<int32_t>(seedCameras.size()));
      seedReferenceCameras.push_back(referenceCameras[q]);
      seedLevels.push_back(levels[q]);
    }
    // Cuts off the taken and the dropped seeds together; those kept for later have been swapped in
    // front of them.
    bucket.resize(B - removed);
    if (taken == settings.maxProcessingPatchCount) break;
    // Dropped and overlapping seeds can leave the selection short of Z after the planned buckets,
    // so the range then opens by one bucket at a time.
    if (e > 0 && e == b && taken < Z) --e;
  }
}

// The cell of a pixel, clamped to the grid.
inline ProjectionEntry cellOfPixel(const CellGrid& g, int cellPixels, const Vec2f& pixel, uint16_t camera) {
  const uint16_t x = static_cast<uint16_t>(static_cast<int>(pixel.x() / static_cast<float>(cellPixels)));
  const uint16_t y = static_cast<uint16_t>(static_cast<int>(pixel.y() / static_cast<float>(cellPixels)));
  // The clamp takes in pixels beyond the last whole cell: with 8-pixel cells and 12 columns, x =
  // 100.5 falls in column 12 and becomes 11. The grid needs at least one column and one row, which
  // filterPatches checks first.
  return {static_cast<uint16_t>(std::min<int64_t>(g.cols - 1, x)),
          static_cast<uint16_t>(std::min<int64_t>(g.rows - 1, y)), camera};
}

// Keeps the K1 accepted candidates that still cover at least minFilledCells empty cells, best
// first (more views, then higher score sum), and marks their cells filled.
template <typename CameraSet, typename Reference>
int filterPatches(int threads, int cellSize, uint8_t imageLevel, int minFilledCells, const CameraSet& cameras,
                  ExpansionState<Reference>& state, CandidatePatches& cp, int K1, uint64_t& filledCells) {
  const int workers = resolveThreadCount(threads);
  // The cell side doubles with each image level: a cellSize of 4 at level 2 covers 16 pixels.
  const int cellPixels = cellSize << imageLevel;
  std::vector<float> sums(cp.size(), 0.0f);
  for (int t = 0; t < K1; ++t) {
    const int p = cp.acceptedIndices[t];
    for (int k = 0; k < cp.cameraCounts[p]; ++k) sums[p] += cp.cameraScores[cp.cameraOffsets[p] + k];
  }
  // The order decides who wins a contested cell, since the loop that fills cells goes through the
  // list front to back. Only the first K1 entries are valid, so only they are sorted.
  std::sort(cp.acceptedIndices.begin(), cp.acceptedIndices.begin() + K1, [&](int a, int b) {
    if (cp.cameraCounts[a] != cp.cameraCounts[b]) return cp.cameraCounts[a] > cp.cameraCounts[b];
    return sums[a] > sums[b];
  });
  // Indexed by rank in the sorted list, not by candidate, so it has to be filled after the sort.
  cp.patchCells.resize(K1);
  // An exception must not leave an OpenMP region, so errors are gathered inside the loop and
  // thrown again after it.
  ParallelErrors errors;
#pragma omp parallel for schedule(dynamic, 32) num_threads(workers)
  for (int i = 0; i < K1; ++i) {
    errors.run([&] {
      const int p = cp.acceptedIndices[i];
      PatchCellList& cells = cp.patchCells[i];
      // The lists are reused between iterations, and resize keeps their old entries.
      cells.clear();
      const Vec3f X(cp.positions[3 * p], cp.positions[3 * p + 1], cp.positions[3 * p + 2]);
      Vec2f px;
      const uint16_t r = cp.referenceCameras[p];
      if (!cameras.project(r, X, px)) throw std::runtime_error("invalid reference camera projection, should not happen");
      // A camera whose grid has no cell adds none.
      auto add = [&](uint16_t c) {
        const CellGrid& g = state.cellGrids[c];
        if (g.cols > 0 && g.rows > 0) cells.push_back(cellOfPixel(g, cellPixels, px, c));
      };
      add(r);
      for (int k = 0; k < cp.cameraCounts[p]; ++k) {
        const uint16_t c = cp.cameraIndices[cp.cameraOffsets[p] + k];
        if (cameras.project(c, X, px)) add(c);
      }
    });
  }
  errors.rethrow();
  int K = 0;
  // Serial on purpose: each decision depends on the cells filled by better candidates before it.
  // If two candidates cover the same cells, the first fills them and the second finds none empty.
  for (int i = 0; i < K1; ++i) {
    const int p = cp.acceptedIndices[i];
    int empty = 0;
    for (const ProjectionEntry& c : cp.patchCells[i]) empty += (state.cellGrids[c.camera].at(c.x, c.y) >> 7) & 1;
    if (empty < minFilledCells) continue;
    for (const ProjectionEntry& c : cp.patchCells[i]) {
      uint8_t& byte = state.cellGrids[c.camera].at(c.x, c.y);
      // The test makes filledCells count a cell once, however many kept candidates cover it.
      if ((byte & 0x80) != 0) {
        byte &= 0x7F;
        ++filledCells;
      }
    }
    // K never passes i, so the compaction overwrites only entries already read.
    cp.acceptedIndices[K++] = p;
  }
  return K;
}

// New seeds for the neighbouring cells of the K kept candidates: the ray through each
// neighbouring cell centre meets the parent's plane. Returns the number of seeds queued.
template <typename CameraSet, typename Reference>
int makeNeighborCandidatePatches(int threads, ExpansionSettings settings, uint8_t imageLevel, const CameraSet& cameras,
                                 const CameraLuts& luts, ExpansionState<Reference>& state, CandidatePatches& cp, int K,
                                 SeedQueue& queue) {
  if (K == 0) return 0;
  const int workers = resolveThreadCount(threads);
  const int cellPixels = settings.cellSize << imageLevel;
  int largest = 0;
  for (int t = 0; t < K; ++t) largest = std::max(largest, cp.cameraCounts[cp.acceptedIndices[t]]);
  // Must precede the parallel region: bucketCount sizes the scratches and the merge table, and the
  // largest candidate needs a bucket for its cameras plus the reference.
  queue.reserveViewCount(largest + 1);
  const std::size_t bucketCount = queue.buckets.size();
  std::vector<int64_t> made;
  // Static chunks of 32 candidates go to the threads in turn. Each thread keeps its seeds in its
  // own scratch; the merge lays them out after the bucket's older seeds in thread order, and within
  // a thread in the order they were made.
  constexpr int kChunk = 32;
  std::vector<std::size_t> threadTo;  // [thread][bucket]: first position in the queue's bucket
  ParallelErrors errors;
  const float tiny = std::ldexp(1.0f, -23);
  const float cp_ = static_cast<float>(cellPixels);
#pragma omp parallel num_threads(workers)
  {
    const int T = omp_get_num_threads();
    const int tid = omp_get_thread_num();
#pragma omp single
    {
      // The team may be smaller than asked for, so the scratches follow its real size. The wait at
      // the end of `single` ensures they exist before a thread takes its own.
      cp.threadSeeds.resize(static_cast<std::size_t>(T), SeedScratch(queue.minViewCount(), bucketCount));
      made.assign(T, 0);
    }
    SeedScratch& scratch = cp.threadSeeds[tid];
    scratch.reset(queue.minViewCount(), bucketCount);
#pragma omp for schedule(static, kChunk)
    for (int t = 0; t < K; ++t) {
      errors.run([&] {
        const int p = cp.acceptedIndices[t];
        const uint16_t r = cp.referenceCameras[p];
        const Vec3f c(cp.positions[3 * p], cp.positions[3 * p + 1], cp.positions[3 * p + 2]);
        const Vec3f n(cp.normals[3 * p], cp.normals[3 * p + 1], cp.normals[3 * p + 2]);
        Vec2f px;
        // Leaves only this candidate's lambda; the loop goes on with the next one.
        if (!cameras.project(r, c, px)) return;
        // The bucket follows the parent's view count, so a seed that loses cameras below still
        // sits in the parent's bucket.
        const int viewCount = cp.cameraCounts[p] + 1;
        const int cx = static_cast<int>(px.x() / cp_), cy = static_cast<int>(px.y() / cp_);
        const int colsR = cameras.width(r) / cellPixels, rowsR = cameras.height(r) / cellPixels;
        const std::size_t b = scratch.bucketIndex(viewCount);
        for (const auto& [dx, dy] : settings.neighborOffsets) {
          // Aims at the cell centre: from cell 3 with dx = 1 and 16-pixel cells, 4.5 * 16 gives
          // pixel 72.
          const float x = std::floor((static_cast<float>(cx + dx) + 0.5f) * cp_);
          const float y = std::floor((static_cast<float>(cy + dy) + 0.5f) * cp_);
          Vec3f o, d;
          if (!rayGridOf(luts, cameras.sensorKey(r)).rayThroughPixel(cameras, r, x, y, o, d)) continue;
          const float den = d.dot(n);
          // A ray almost parallel to the plane would give a huge or infinite distance.
          if (den > -tiny && den < tiny) continue;
          // Solves (o + tt * d - c) . n = 0. With o at the origin, c = (0, 0, 4), n = (0, 0, -1)
          // and d = (0.5, 0, 1), den is -1 and tt is 4, so X = (2, 0, 4).
          const float tt = (c - o).dot(n) / den;
          const Vec3f X = o + tt * d;
          const int gx = static_cast<int>(x / cp_), gy = static_cast<int>(y / cp_);
          if (!(gy >= 0 && gy < rowsR && gx >= 0 && gx < colsR)) continue;
          // The seed enters the scratch before its empty cells are known and is taken back below
          // if they are too few. All lists of a bucket must grow together, as one index addresses
          // them all.
          scratch.positions[b].push_back({X.x(), X.y(), X.z()});
          scratch.normals[b].push_back({n.x(), n.y(), n.z()});
          SeedCameraList& camIds = scratch.camIdLists[b].emplace_back();
          SeedCellList& camValues = scratch.camValueLists[b].emplace_back();
          scratch.refCamIdHints[b].push_back(r);
          scratch.refLevelIdHints[b].push_back(cp.levels[p]);
          scratch.cells[b].push_back({static_cast<int16_t>(gx), static_cast<int16_t>(gy)});
          int empty = (state.cellGrids[r].at(gx, gy) >> 7) & 1;
          for (int k = 0; k < cp.cameraCounts[p]; ++k) {
            const uint16_t v = cp.cameraIndices[cp.cameraOffsets[p] + k];
            Vec2f vp;
            if (!cameras.projectUnbounded(v, X, vp)) continue;
            const int vx = static_cast<int>(vp.x() / cp_), vy = static_cast<int>(vp.y() / cp_);
            // projectUnbounded does not keep the pixel inside the image, so the range is checked
            // here, in whole cells, before the grid is read.
            if (vy >= 0 && vy < cameras.height(v) / cellPixels && vx >= 0 && vx < cameras.width(v) / cellPixels) {
              camIds.push_back(v);
              camValues.push_back({static_cast<int16_t>(vx), static_cast<int16_t>(vy)});
              empty += (state.cellGrids[v].at(vx, vy) >> 7) & 1;
            }
          }
          if (empty < settings.minFilledCells) {
            scratch.popBack(b);
          } else {
            ++made[tid];
          }
        }
      });
    }
#pragma omp barrier
#pragma omp single
    {
      // Turns the per-thread counts into start positions: with 10 older seeds and threads that
      // made 3 and 2, they start at 10 and 13 and the bucket grows to 15. The resize has to finish
      // before any copy, since it can move the storage.
      threadTo.assign(static_cast<std::size_t>(T) * bucketCount, 0);
      for (std::size_t k = 0; k < bucketCount; ++k) {
        std::size_t at = queue.buckets[k].size();
        for (int u = 0; u < T; ++u) {
          threadTo[static_cast<std::size_t>(u) * bucketCount + k] = at;
          at += cp.threadSeeds[u].positions[k].size();
        }
        queue.buckets[k].resize(at);
      }
    }
    // The threads write to separate ranges of the resized buckets, so the copy needs no lock.
    for (std::size_t k = 0; k < bucketCount; ++k) {
      SeedBucket& to = queue.buckets[k];
      const std::size_t at = threadTo[static_cast<std::size_t>(tid) * bucketCount + k];
      for (std::size_t i = 0; i < scratch.positions[k].size(); ++i) {
        to.positions[at + i] = scratch.positions[k][i];
        to.normals[at + i] = scratch.normals[k][i];
        to.camIdLists[at + i] = scratch.camIdLists[k][i];
        to.camValueLists[at + i] = scratch.camValueLists[k][i];
        to.refCamIdHints[at + i] = scratch.refCamIdHints[k][i];
        to.refLevelIdHints[at + i] = scratch.refLevelIdHints[k][i];
        to.cells[at + i] = scratch.cells[k][i];
      }
    }
  }
  // Errors surface only after the merge, so the seeds made by other candidates are already in the
  // queue by then.
  errors.rethrow();
  int64_t G = 0;
  for (int64_t g : made) G += g;
  return static_cast<int>(G);
}

// Gathers the K kept candidates (the first K entries of acceptedIndices) into a point batch and
// starts its write; the store moves into the task and comes back through the future.
inline PendingBatch outputPatches(int threads, const std::vector<float>& positions, const std::vector<float>& normals,
                                  const std::vector<uint16_t>& referenceCameras, const std::vector<uint8_t>& levels,
                                  const std::vector<int32_t>& cameraOffsets, const std::vector<int32_t>& cameraCounts,
                                  const std::vector<uint16_t>& cameraIndices, const std::vector<float>& cameraScores,
                                  const std::vector<float>& qualities, int K,
                                  const std::vector<int32_t>& acceptedIndices, StoreStream& store) {
  if (!store) throw std::logic_error("unexpected: invalid densification store in generated points output");
  const int workers = resolveThreadCount(threads);
  PointBatch batch;
  batch.cameraListOffsets.resize(K + 1);
  batch.cameraListOffsets[0] = 0;
  // A serial running sum, so that the parallel loop below knows each point's range. Each point
  // takes its cameras plus the reference: counts of 2 and 4 give offsets 0, 3, 8.
  for (int i = 0; i < K; ++i) {
    batch.cameraListOffsets[i + 1] = batch.cameraListOffsets[i] + cameraCounts[acceptedIndices[i]] + 1;
  }
  batch.positions.resize(K), batch.normals.resize(K), batch.levels.resize(K);
  batch.meanScores.resize(K), batch.qualities.resize(K);
  batch.cameraLists.assign(batch.cameraListOffsets[K], 0);
#pragma omp parallel for schedule(static) num_threads(workers)
  for (int i = 0; i < K; ++i) {
    const int c = acceptedIndices[i];
    batch.positions[i] = {positions[3 * c], positions[3 * c + 1], positions[3 * c + 2]};
    batch.normals[i] = {normals[3 * c], normals[3 * c + 1], normals[3 * c + 2]};
    const int at = batch.cameraListOffsets[i], count = cameraCounts[c], from = cameraOffsets[c];
    // The reference camera leads the list but adds no score; the mean below is over the other
    // cameras only.
    batch.cameraLists[at] = referenceCameras[c];
    float sum = 0.0f;
    for (int k = 0; k < count; ++k) {
      batch.cameraLists[at + 1 + k] = cameraIndices[from + k];
      sum += cameraScores[from + k];
    }
    batch.levels[i] = levels[c];
    batch.meanScores[i] = sum / static_cast<float>(count);
    // Every quality metric fills `qualities` for the iteration's candidates; a candidate list the
    // metric did not reach (no quality computed) stores 0 rather than reading past the list.
    batch.qualities[i] = qualities.size() > static_cast<std::size_t>(c) ? qualities[c] : 0.0f;
  }
  // The caller's stream is given away here, so expandScene collects the pending batch to get it
  // back before it calls again.
  batch.store = std::move(store);
  // The batch holds copies, so the candidate arrays can be reused while the write runs. The lambda
  // is mutable because the batch is moved out of it, and an exception from the write is kept in
  // the future until the result is fetched.
  return std::async(std::launch::async,
                    [batch = std::move(batch)]() mutable -> BatchResult { return writeBatch(std::move(batch)); });
}

}  // namespace kwarel::densify
