#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "ReadBack.h"
#include "SyntheticBlock.h"

using namespace kwarel;
using namespace kwarel::densify;
using namespace kwarel::densify::testing;

namespace {

const SyntheticBlock& flatBlock() {
  static const SyntheticBlock block({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}});
  return block;
}

using State = ExpansionState<patchscores::ReferenceTextures>;

void makeGrids(State& state, std::size_t cameras, int cellPixels, int width, int height) {
  state.cellGrids.assign(cameras, CellGrid::make(cellPixels, width, height));
}

void addSeed(SeedBucket& b, Float3 position, uint16_t reference, SeedCell refCell,
             std::vector<std::pair<uint16_t, SeedCell>> views) {
  b.positions.push_back(position);
  b.normals.push_back({0, 0, 1});
  b.camIdLists.emplace_back();
  b.camValueLists.emplace_back();
  for (const auto& [c, cell] : views) {
    b.camIdLists.back().push_back(c);
    b.camValueLists.back().push_back(cell);
  }
  b.refCamIdHints.push_back(reference);
  b.refLevelIdHints.push_back(0);
  b.cells.push_back(refCell);
}

// A selection whose candidates land in the state's own candidate arrays, as the run keeps them.
void selectSeeds(int threads, ExpansionSettings s, State& state, SeedQueue& q) {
  CandidatePatches& cp = state.candidates;
  selectCandidatePatches(threads, s, state, q, cp.positions, cp.normals, cp.seedCameras, cp.seedCameraOffsets,
                         cp.seedReferenceCameras, cp.seedLevels, cp);
}

// Candidates on the ground at the given points, each seen from `reference` with the views that
// see it, laid out as after evaluation.
void layoutCandidates(const SyntheticBlock& block, State& state, const std::vector<Vec3f>& points, uint16_t reference) {
  CandidatePatches& cp = state.candidates;
  cp = CandidatePatches();
  cp.cameraOffsets.assign(1, 0);
  for (const Vec3f& X : points) {
    for (int a = 0; a < 3; ++a) {
      cp.positions.push_back(X[a]);
      cp.normals.push_back(a == 2 ? 1.0f : 0.0f);
    }
    cp.referenceCameras.push_back(reference);
    cp.levels.push_back(0);
    int count = 0;
    for (std::size_t c = 0; c < block.cameras.size(); ++c) {
      Vec2f px;
      if (c == reference || !block.cameras.project(c, X, px)) continue;
      cp.cameraIndices.push_back(static_cast<uint16_t>(c));
      cp.cameraLevels.push_back(0);
      cp.cameraScores.push_back(0.9f);
      ++count;
    }
    cp.cameraCounts.push_back(count);
    cp.cameraOffsets.push_back(cp.cameraOffsets.back() + count);
    cp.acceptedIndices.push_back(static_cast<int32_t>(cp.acceptedIndices.size()));
  }
}

// Each of the seven per-bucket members of a thread's seed buckets.
template <class F>
void eachSeedMember(const ThreadSeedBuckets& t, F f) {
  f(t.positions), f(t.normals), f(t.camIdLists), f(t.camValueLists), f(t.refCamIdHints), f(t.refLevelIdHints),
      f(t.cells);
}

// Every point the run wrote, read back from its store.
std::vector<detail::Float3> readBackPositions(ExpansionResult& r) {
  ReadBack back;
  back.read(r.pointProvider, *r.store);
  return back.positions;
}

}  // namespace

TEST(ExpansionRecords, StampsBucketsAndMemory) {
  CellGrid g = CellGrid::make(4, 41, 30);
  EXPECT_EQ(g.cols, 10);
  EXPECT_EQ(g.rows, 7);
  g.at(3, 2) = 0x05;
  g.advanceStamp(2);
  EXPECT_EQ(g.stamp, 2);
  EXPECT_EQ(g.at(3, 2), 0x05);
  g.stamp = 127;
  g.at(4, 4) = 0x80 | 0x11;
  g.advanceStamp(2);
  EXPECT_EQ(g.stamp, 1);
  EXPECT_EQ(g.at(3, 2), 0x00);
  EXPECT_EQ(g.at(4, 4), 0x80);

  // Inline room of the small vectors, as an empty list reports it: 10 seed cameras and cells, 10
  // patch cells, 30 views.
  EXPECT_GE(SeedCameraList().capacity(), 10u);
  EXPECT_EQ(SeedCameraList().capacity(), inlineRoom<SeedCameraList>);
  EXPECT_EQ((boost::container::small_vector<uint16_t, 10>().capacity()),
            (inlineRoom<boost::container::small_vector<uint16_t, 10>>));
  EXPECT_GE(SeedCellList().capacity(), 10u);
  EXPECT_GE(PatchCellList().capacity(), 10u);
  EXPECT_GE(ViewCameraList().capacity(), 30u);
  EXPECT_GE(ViewLevelList().capacity(), 30u);
  EXPECT_EQ(ViewLevelList().capacity(), ViewCameraList().capacity());
}

// The patch buffers' mark grids are the cell grids: their epoch is the grid's stamp counter.
TEST(ExpansionRecords, MarkGridEpochIsTheStamp) {
  MarkGrid g = MarkGrid::make(4, 80, 48);
  EXPECT_EQ(g.epoch(), 1);
  EXPECT_EQ(&g.epoch(), &g.stamp);
  g.advanceStamp(1);
  EXPECT_EQ(g.epoch(), 2);
  g.epoch() = 127;
  g.at(0, 0) = 0x80 | 0x7F;
  g.advanceStamp(1);
  EXPECT_EQ(g.epoch(), 1);
  EXPECT_EQ(std::as_const(g).epoch(), 1);
  EXPECT_EQ(g.at(0, 0), 0x80);
}

TEST(SeedBuckets, KeysClampAndGrowOnlyUpwards) {
  SeedBuckets eight(3, 10);
  ASSERT_EQ(eight.buckets.size(), 8u);
  EXPECT_EQ(&eight.bucketFor(2), &eight.buckets[0]);
  EXPECT_EQ(&eight.bucketFor(3), &eight.buckets[0]);
  EXPECT_EQ(&eight.bucketFor(7), &eight.buckets[4]);
  EXPECT_EQ(&eight.bucketFor(25), &eight.buckets[7]);
  struct Case {
    int32_t key;
    std::size_t buckets;
  } cases[] = {{2, 8}, {10, 8}, {5, 8}, {12, 10}};
  for (const Case& c : cases) {
    SeedBuckets b(3, 10);
    b.growTo(c.key);
    EXPECT_EQ(b.buckets.size(), c.buckets) << c.key;
  }

  SeedBuckets none(3, 2);
  EXPECT_TRUE(none.buckets.empty());
  EXPECT_EQ(none.seedCount(), 0u);
  none.growTo(5);
  ASSERT_EQ(none.buckets.size(), 3u);  // keys 3, 4 and 5
  for (const SeedBucket& b : none.buckets) EXPECT_TRUE(b.empty());
  EXPECT_THROW(SeedBuckets(3, 1), std::length_error);

  addSeed(eight.bucketFor(4), {0, 0, 0}, 0, {0, 0}, {{1, {0, 0}}});
  addSeed(eight.bucketFor(9), {1, 0, 0}, 0, {0, 0}, {});
  EXPECT_EQ(eight.seedCount(), 2u);
}

TEST(SeedBuckets, ByteCountHolds) {
  SeedBucket b;
  addSeed(b, {0, 0, 0}, 0, {0, 0}, {});
  const uint64_t arrays = b.positions.capacity() * 12 + b.normals.capacity() * 12 +
                          b.camIdLists.capacity() * sizeof(SeedCameraList) +
                          b.camValueLists.capacity() * sizeof(SeedCellList) + b.refCamIdHints.capacity() * 2 +
                          b.refLevelIdHints.capacity() + b.cells.capacity() * 4;
  EXPECT_EQ(b.memoryUsage(), arrays);
  // Ten camera indices fit inline and add no bytes; a list moved to the heap adds its storage,
  // whatever its capacity beside the declared inline count.
  for (uint16_t c = 0; c < 10; ++c) b.camIdLists[0].push_back(c);
  ASSERT_EQ(b.camIdLists[0].capacity(), SeedCameraList().capacity());
  EXPECT_EQ(b.memoryUsage(), arrays);
  b.camIdLists[0].reserve(16);
  ASSERT_EQ(b.camIdLists[0].capacity(), 16u);
  EXPECT_EQ(b.memoryUsage(), arrays + 32);

  SeedBuckets buckets(3, 4);
  buckets.bucketFor(3) = b;
  EXPECT_EQ(buckets.memoryUsage(), buckets.bucketFor(3).memoryUsage() + buckets.bucketFor(4).memoryUsage());
}

// The expansion run's names for the queue: bucket k holds view count minViewCount + k; lookups
// clamp at both ends and reserving a view count only ever adds buckets.
TEST(SeedQueue, ViewCountsClampAndOnlyGrow) {
  SeedQueue queue(3, 9);
  EXPECT_EQ(queue.minViewCount(), 3);
  EXPECT_EQ(queue.buckets.size(), 7u);
  const struct {
    int32_t viewCount;
    std::size_t bucket;
  } lookups[] = {{1, 0}, {3, 0}, {4, 1}, {9, 6}, {25, 6}};
  for (const auto& l : lookups) EXPECT_EQ(&queue.bucket(l.viewCount), &queue.buckets[l.bucket]) << l.viewCount;
  queue.reserveViewCount(2);
  queue.reserveViewCount(8);
  EXPECT_EQ(queue.buckets.size(), 7u);
  queue.reserveViewCount(12);
  EXPECT_EQ(queue.buckets.size(), 10u);
  EXPECT_EQ(&queue.bucket(12), &queue.buckets[9]);
  EXPECT_EQ(queue.size(), 0u);
  addSeed(queue.bucket(5), {0, 0, 0}, 0, {0, 0}, {});
  addSeed(queue.bucket(12), {1, 0, 0}, 0, {0, 0}, {});
  EXPECT_EQ(queue.size(), 2u);
  EXPECT_EQ(queue.memoryBytes(), queue.bucket(5).memoryUsage() + queue.bucket(12).memoryUsage());
  const SeedScratch scratch(queue.minViewCount(), queue.buckets.size());
  EXPECT_EQ(scratch.minViewCount(), 3);
  EXPECT_EQ(scratch.bucketCount(), 10u);
}

// A patch's cell list of up to ten cells lives inside the list object: only a list that moved to
// the heap adds its storage to the candidates' byte count.
TEST(CandidatePatches, CellListsCountTheirHeapStorageOnly) {
  CandidatePatches cp;
  cp.patchCells.resize(2);
  const uint64_t base = cp.memoryUsage();
  EXPECT_EQ(base, cp.patchCells.capacity() * sizeof(PatchCellList) + cp.seedCameraOffsets.capacity() * 4);
  for (uint16_t k = 0; k < 10; ++k) cp.patchCells[0].push_back({k, k, 0});
  ASSERT_EQ(cp.patchCells[0].capacity(), 10u);
  EXPECT_EQ(cp.memoryUsage(), base);
  cp.patchCells[1].reserve(16);
  EXPECT_EQ(cp.memoryUsage(), base + cp.patchCells[1].capacity() * sizeof(ProjectionEntry));
}

TEST(ThreadSeedBuckets, ResetKeepsCapacitiesAndReserveSpreadsTheShare) {
  ThreadSeedBuckets t(3, 10);
  EXPECT_EQ(t.bucketCount(), 10u);
  EXPECT_EQ(t.bucketIndex(1), 0u);
  EXPECT_EQ(t.bucketIndex(5), 2u);
  EXPECT_EQ(t.bucketIndex(40), 9u);
  t.positions[9].push_back({1, 2, 3});
  t.camIdLists[9].emplace_back(20, uint16_t{7});  // on the heap
  t.reserve(100);                                  // 2 * 100 / 10 = 20 entries a bucket
  for (const auto& inner : t.refLevelIdHints) EXPECT_GE(inner.capacity(), 20u);
  const std::size_t kept = t.normals[7].capacity();

  t.reset(3, 8);
  EXPECT_EQ(t.firstCount, 3);
  EXPECT_EQ(t.bucketCount(), 8u);
  eachSeedMember(t, [](const auto& member) {
    EXPECT_EQ(member.size(), 8u);
    for (const auto& inner : member) EXPECT_TRUE(inner.empty());
  });
  EXPECT_EQ(t.normals[7].capacity(), kept);
  EXPECT_EQ(t.bucketIndex(25), 7u);

  ThreadSeedBuckets small(3, 8);
  small.reserve(3);  // 6 / 8 = 0: nothing asked
  EXPECT_EQ(small.positions[0].capacity(), 0u);
  small.reserve(100);
  eachSeedMember(small, [](const auto& member) {
    for (const auto& inner : member) EXPECT_GE(inner.capacity(), 25u);
  });

  // A copy holds its own entries; popBack drops the last seed from all seven members.
  small.positions[2].push_back({1, 1, 1});
  small.normals[2].push_back({0, 0, 1});
  small.camIdLists[2].emplace_back();
  small.camValueLists[2].emplace_back();
  small.refCamIdHints[2].push_back(4);
  small.refLevelIdHints[2].push_back(1);
  small.cells[2].push_back({2, 3});
  ThreadSeedBuckets copy = small;
  small.popBack(2);
  EXPECT_EQ(small.seedCount(2), 0u);
  EXPECT_TRUE(small.cells[2].empty());
  ASSERT_EQ(copy.seedCount(2), 1u);
  EXPECT_EQ(copy.refCamIdHints[2][0], 4);
  EXPECT_GT(copy.memoryUsage(), 0u);
}

TEST(SelectCandidatePatches, TakesUsefulSeedsAndKeepsOverlappingOnes) {
  State state;
  makeGrids(state, 3, 4, 40, 40);
  ExpansionSettings s;
  s.minFilledCells = 1;
  s.minProcessingPatchCount = 100;
  SeedBuckets q(3, 4);
  SeedBucket& top = q.buckets[1];
  // Position 0: cells already filled (dropped); 1 and 2 cover the same cells (2 is met first).
  state.cellGrids[0].at(1, 1) = 0x00;
  state.cellGrids[1].at(1, 1) = 0x00;
  addSeed(top, {0, 0, 0}, 0, {1, 1}, {{1, {1, 1}}});
  addSeed(top, {1, 0, 0}, 0, {2, 2}, {{1, {2, 2}}});
  addSeed(top, {2, 0, 0}, 0, {2, 2}, {{1, {2, 2}}, {2, {3, 3}}});
  // A seed with a cell outside its grid counts only its cells inside.
  addSeed(q.buckets[0], {3, 0, 0}, 2, {50, 1}, {{1, {5, 5}}});
  selectSeeds(2, s, state, q);
  const CandidatePatches& cp = state.candidates;
  ASSERT_EQ(cp.size(), 2);
  EXPECT_FLOAT_EQ(cp.positions[0], 2.0f);
  EXPECT_FLOAT_EQ(cp.positions[3], 3.0f);
  EXPECT_EQ(cp.seedCameraOffsets, (std::vector<int32_t>{0, 3, 5}));
  EXPECT_EQ(cp.seedCameras, (std::vector<uint16_t>{0, 1, 2, 2, 1}));
  ASSERT_EQ(top.size(), 1u);  // the overlapping seed stays queued
  EXPECT_FLOAT_EQ(top.positions[0][0], 1.0f);
  EXPECT_TRUE(q.buckets[0].empty());
  EXPECT_EQ(state.cellGrids[0].at(2, 2), 0x80 | state.cellGrids[0].stamp);
  // The next selection takes it: earlier stamps no longer count.
  selectSeeds(2, s, state, q);
  EXPECT_EQ(state.candidates.size(), 1);

  // At most maxProcessingPatchCount seeds are taken; the others stay.
  SeedBuckets many(3, 3);
  for (int i = 0; i < 10; ++i)
    addSeed(many.buckets[0], {float(i), 0, 0}, 0, {int16_t(i), 0}, {{1, {int16_t(i), 0}}});
  s.maxProcessingPatchCount = 5;
  selectSeeds(2, s, state, many);
  EXPECT_EQ(state.candidates.size(), 5);
  EXPECT_EQ(many.seedCount(), 5u);
}

// The taken seeds go to the arrays the caller names, in increasing bucket position when a bucket
// is emptied; the queue's arrays are read under the selection's names.
TEST(SelectCandidatePatches, FillsTheGivenArraysInBucketOrder) {
  State state;
  makeGrids(state, 3, 4, 40, 40);
  ExpansionSettings s;
  s.minFilledCells = 1;
  s.selectionPercentile = 1.0;  // planned 0: the lower bound alone
  s.minProcessingPatchCount = 1;
  SeedQueue q(3, 3);  // one bucket: it is visited
  SeedBucket& only = q.buckets[0];
  addSeed(only, {0, 0, 0}, 2, {0, 0}, {{1, {0, 0}}});
  addSeed(only, {1, 0, 0}, 0, {1, 1}, {});
  addSeed(only, {2, 0, 0}, 1, {2, 2}, {{0, {2, 2}}, {2, {3, 3}}});
  only.levels() = {4, 5, 6};
  EXPECT_EQ(&only.cameras(), &only.camIdLists);
  EXPECT_EQ(&only.cameraCells(), &only.camValueLists);
  EXPECT_EQ(&only.referenceCameras(), &only.refCamIdHints);
  EXPECT_EQ(&only.referenceCells(), &only.cells);

  std::vector<float> positions{9.0f}, normals;
  std::vector<uint16_t> seedCameras{7}, seedReferenceCameras;
  std::vector<int32_t> seedCameraOffsets{0, 1};
  std::vector<uint8_t> seedLevels;
  CandidatePatches& cp = state.candidates;
  selectCandidatePatches(2, s, state, q, positions, normals, seedCameras, seedCameraOffsets, seedReferenceCameras,
                         seedLevels, cp);
  EXPECT_EQ(positions, (std::vector<float>{0, 0, 0, 1, 0, 0, 2, 0, 0}));
  EXPECT_EQ(normals, (std::vector<float>{0, 0, 1, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(seedCameras, (std::vector<uint16_t>{2, 1, 0, 1, 0, 2}));
  EXPECT_EQ(seedCameraOffsets, (std::vector<int32_t>{0, 2, 3, 6}));
  EXPECT_EQ(seedReferenceCameras, (std::vector<uint16_t>{2, 0, 1}));
  EXPECT_EQ(seedLevels, (std::vector<uint8_t>{4, 5, 6}));
  EXPECT_EQ(cp.poppedSeedFlags, (std::vector<uint8_t>{1, 1, 1}));
  EXPECT_TRUE(cp.positions.empty());  // only the given arrays receive candidates
  EXPECT_TRUE(only.empty());
}

TEST(FilterPatches, BetterCandidatesClaimCellsFirst) {
  const SyntheticBlock& block = flatBlock();
  State state;
  makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
  // Two candidates on the same cells; the one with the better scores wins, a third elsewhere.
  layoutCandidates(block, state, {Vec3f(10, 5, 0), Vec3f(10.01f, 5, 0), Vec3f(20, 20, 0)}, 7);
  state.candidates.cameraScores[state.candidates.cameraOffsets[1]] = 1.0f;
  uint64_t filled = 0;
  const int K = filterPatches(2, 4, 0, 3, block.cameras, state, state.candidates, 3, filled);
  ASSERT_EQ(K, 2);
  const auto& idx = state.candidates.acceptedIndices;
  EXPECT_TRUE((idx[0] == 1 && idx[1] == 2) || (idx[0] == 2 && idx[1] == 1));
  EXPECT_EQ(filled, static_cast<uint64_t>(state.candidates.cameraCounts[1] + 1 + state.candidates.cameraCounts[2] + 1));
  // Cells once filled count no more; with minFilledCells 0 every candidate stays.
  uint64_t again = 0;
  EXPECT_EQ(filterPatches(2, 4, 0, 1, block.cameras, state, state.candidates, 3, again), 0);
  EXPECT_EQ(filterPatches(2, 4, 0, 0, block.cameras, state, state.candidates, 3, again), 3);
  EXPECT_EQ(again, 0u);
}

TEST(MakeNeighborCandidatePatches, SeedsLieOnTheParentPlane) {
  const SyntheticBlock& block = flatBlock();
  State state;
  makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
  layoutCandidates(block, state, {Vec3f(10, 5, 0), Vec3f(30, 12, 0)}, 7);
  ExpansionSettings s;
  SeedBuckets q(3, 9);
  EXPECT_EQ(makeNeighborCandidatePatches(2, s, 1, block.cameras, block.luts, state, state.candidates, 0, q), 0);
  const int G = makeNeighborCandidatePatches(2, s, 1, block.cameras, block.luts, state, state.candidates, 2, q);
  EXPECT_EQ(G, 8);
  EXPECT_EQ(q.seedCount(), 8u);
  for (const SeedBucket& b : q.buckets) {
    for (std::size_t i = 0; i < b.size(); ++i) {
      EXPECT_NEAR(b.positions[i][2], 0.0f, 1e-3f);
      EXPECT_EQ(b.refCamIdHints[i], 7);
      EXPECT_EQ(b.camIdLists[i].size(), b.camValueLists[i].size());
    }
  }
  // Neighbours of filled cells make no seeds.
  for (CellGrid& g : state.cellGrids) std::fill(g.cells.begin(), g.cells.end(), 0);
  SeedBuckets none(3, 9);
  EXPECT_EQ(makeNeighborCandidatePatches(2, s, 1, block.cameras, block.luts, state, state.candidates, 2, none), 0);
  // A missing ray table is a caller's error.
  EXPECT_THROW(makeNeighborCandidatePatches(2, s, 1, block.cameras, CameraLuts{}, state, state.candidates, 2, none),
               std::out_of_range);
}

// Candidates in static chunks of 32 go to the threads in turn (chunk j to thread j mod T); the
// new seeds of a bucket follow its older seeds in thread order, and within a thread in the order
// they were made. The expected queue is put together from each chunk's seeds made on one thread.
TEST(MakeNeighborCandidatePatches, NewSeedsFollowTheThreadOrder) {
  const SyntheticBlock& block = flatBlock();
  std::vector<Vec3f> points;
  for (int i = 0; i < 13; ++i)
    for (int j = 0; j < 11; ++j) points.emplace_back(8.0f + 1.9f * static_cast<float>(i), 4.0f + 0.97f * static_cast<float>(j), 0.0f);
  const int K = static_cast<int>(points.size());
  const int chunks = (K + 31) / 32;
  ExpansionSettings s;
  const Float3 older{1, 2, 0};
  // The seeds of each chunk alone, in the order one thread makes them.
  std::vector<SeedBuckets> chunkSeeds;
  for (int j = 0; j < chunks; ++j) {
    State state;
    makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
    layoutCandidates(block, state, points, 7);
    auto& idx = state.candidates.acceptedIndices;
    idx.erase(idx.begin(), idx.begin() + 32 * j);
    const int n = std::min(32, K - 32 * j);
    idx.resize(n);
    SeedBuckets q(3, 9);
    const auto& counts = state.candidates.cameraCounts;
    q.growTo(*std::max_element(counts.begin(), counts.end()) + 1);  // the buckets of the whole run
    makeNeighborCandidatePatches(1, s, 1, block.cameras, block.luts, state, state.candidates, n, q);
    chunkSeeds.push_back(std::move(q));
  }
  for (int threads : {1, 2, 3, 7}) {
    State state;
    makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
    layoutCandidates(block, state, points, 7);
    SeedBuckets q(3, 9);
    addSeed(q.buckets[0], older, 7, {0, 0}, {});
    const int G = makeNeighborCandidatePatches(threads, s, 1, block.cameras, block.luts, state, state.candidates, K, q);
    ASSERT_GT(G, 4 * 32) << threads;  // more seeds than one chunk's candidates could make
    EXPECT_EQ(q.seedCount(), static_cast<std::size_t>(G) + 1) << threads;
    EXPECT_EQ(q.buckets[0].positions[0], older) << threads;
    for (std::size_t k = 0; k < q.buckets.size(); ++k) {
      std::vector<Float3> expected;
      std::vector<SeedCell> expectedCells;
      std::vector<std::vector<uint16_t>> expectedCameras;
      if (k == 0) {
        expected.push_back(older);
        expectedCells.push_back({0, 0});
        expectedCameras.emplace_back();
      }
      for (int t = 0; t < threads; ++t) {
        for (int j = t; j < chunks; j += threads) {
          if (k >= chunkSeeds[j].buckets.size()) continue;
          const SeedBucket& c = chunkSeeds[j].buckets[k];
          for (std::size_t i = 0; i < c.size(); ++i) {
            expected.push_back(c.positions[i]);
            expectedCells.push_back(c.cells[i]);
            expectedCameras.emplace_back(c.camIdLists[i].begin(), c.camIdLists[i].end());
          }
        }
      }
      const SeedBucket& b = q.buckets[k];
      ASSERT_EQ(b.size(), expected.size()) << threads << " threads, bucket " << k;
      for (std::size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(b.positions[i], expected[i]) << threads << " threads, bucket " << k << " seed " << i;
        EXPECT_EQ(b.cells[i].x, expectedCells[i].x);
        EXPECT_EQ(b.cells[i].y, expectedCells[i].y);
        EXPECT_EQ(std::vector<uint16_t>(b.camIdLists[i].begin(), b.camIdLists[i].end()), expectedCameras[i]);
      }
    }
  }
}

TEST(CandidateEvaluation, LevelsThresholdsAndEdgeCases) {
  struct LevelCase {
    int levels, patchLevel;
    float refDistance, viewDistance;
    bool ok;
    int level;
  };
  for (const LevelCase& c : std::vector<LevelCase>{{3, 0, 10, 10, true, 0},
                                                   {3, 0, 10, 20, true, 0},   // exactly twice
                                                   {3, 1, 10, 5, true, 1},    // exactly half
                                                   {3, 0, 10, 41, false, 0},  // would need a level below 0
                                                   {3, 0, 10, 4.9f, true, 1},
                                                   {2, 1, 10, 2, false, 0},
                                                   // a patch level above the view's coarsest climbs on
                                                   // and lands on the coarsest level
                                                   {2, 3, 100, 10, true, 1},
                                                   {2, 3, 100, 0, false, 0}}) {  // zero footprint
    const auto [level, ok] = matchViewLevel(c.levels, 500, c.patchLevel, c.refDistance, 500, c.viewDistance);
    EXPECT_EQ(ok, c.ok);
    if (c.ok) { EXPECT_EQ(level, c.level); }
  }
  EXPECT_FLOAT_EQ(dispersionThreshold(0.1f, 0.2f, 3, 1), 0.1f);
  EXPECT_NEAR(dispersionThreshold(0.1f, 0.2f, 3, 4), 0.2f, 1e-7f);
  EXPECT_NEAR(scaleForDispersionMethod(0.1f, DispersionMethod::Mad), 0.067449078f, 1e-8f);

  const SyntheticBlock& block = flatBlock();
  State state;
  layoutCandidates(block, state, {Vec3f(10, 5, 0), Vec3f(20, 20, 0), Vec3f(-40, 5, 0)}, 7);
  CandidatePatches& cp = state.candidates;
  const CameraNeighbours all = buildCameraNeighbours(block.cameras.size(), 1, {0, 18},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  layoutPatchViewArrays(9, all, 3, cp.referenceCameras, cp.acceptedIndices, cp.statuses, cp.cameraOffsets,
                        cp.cameraCounts, cp.cameraIndices, cp.cameraLevels, cp.cameraScores);
  EXPECT_EQ(cp.cameraOffsets, (std::vector<int32_t>{0, 9, 18, 27}));
  Parameters p;
  auto evaluate = [&](const InitSettings& init, int count) {
    std::iota(cp.acceptedIndices.begin(), cp.acceptedIndices.end(), 0);
    const CandidateEvaluationArrays a = evaluationArrays(cp, count);
    return evaluateCandidatePatches(
        2, init, p.score, block.cameras, block.luts, all, block.imageSet, a.positions, a.normals, a.count, a.indices,
        a.referenceCameras, a.levels, a.cameraOffsets, a.statuses, a.cameraCounts, a.cameraIndices, a.cameraLevels,
        a.cameraScores, a.dispersions, state.projectionBuffers, *state.referenceData, state.evaluationWorkspace);
  };
  EXPECT_EQ(evaluate(p.init, 0), 0);
  // The third point is outside camera 7: rejected and put last; the others are accepted.
  EXPECT_EQ(evaluate(p.init, 3), 2);
  EXPECT_EQ(cp.acceptedIndices[2], 2);
  EXPECT_EQ(cp.statuses[2], CandidateStatus::Rejected);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(cp.statuses[i], CandidateStatus::Accepted);
    EXPECT_GE(cp.cameraCounts[i], 2);
    EXPECT_LE(cp.cameraCounts[i], 9);
    for (int k = 0; k < cp.cameraCounts[i]; ++k) EXPECT_GT(cp.cameraScores[cp.cameraOffsets[i] + k], 0.7f);
  }
  // No views scored, or too little texture.
  InitSettings none = p.init;
  none.cameraSelectionBatchSize = 0;
  EXPECT_EQ(evaluate(none, 2), 0);
  EXPECT_EQ(cp.statuses[0], CandidateStatus::Rejected);
  InitSettings flat = p.init;
  flat.entropyThreshold = flat.entropyThresholdUpperBound = 10.0f;
  cp.statuses.assign(3, CandidateStatus::Pending);
  EXPECT_EQ(evaluate(flat, 2), 0);
  EXPECT_EQ(cp.statuses[0], CandidateStatus::LowDispersion);
}

TEST(CameraSelection, MethodsNeighboursAndErrors) {
  EXPECT_EQ(buildCameraNeighbours(4, 1, {0, 3, 5}, {2, 0, 1, 3, 0}).neighbours,
            (std::vector<uint16_t>{1, 2, 3, 0, 2, 0, 1, 0}));
  EXPECT_THROW(buildCameraNeighbours(2, 1, {0, 2}, {0, 2}), std::out_of_range);

  const SyntheticBlock& block = flatBlock();
  const CameraNeighbours all = buildCameraNeighbours(block.cameras.size(), 1, {0, 18},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  auto prepare = [&](State& state, const std::vector<Vec3f>& points, uint16_t inherited) {
    CandidatePatches& cp = state.candidates;
    cp = CandidatePatches();
    cp.seedCameraOffsets = {0};
    for (const Vec3f& X : points) {
      for (int a = 0; a < 3; ++a) {
        cp.positions.push_back(X[a]);
        cp.normals.push_back(a == 2 ? 1.0f : 0.0f);
      }
      for (std::size_t c = 0; c < block.cameras.size(); ++c) {
        Vec2f px;
        if (block.cameras.project(c, X, px)) cp.seedCameras.push_back(static_cast<uint16_t>(c));
      }
      cp.seedCameraOffsets.push_back(static_cast<int32_t>(cp.seedCameras.size()));
      cp.seedReferenceCameras.push_back(inherited);
      cp.seedLevels.push_back(inherited == 0xFFFF ? 255 : 0);
    }
  };
  Parameters p;
  for (CamSelectionMethod method : {CamSelectionMethod::First, CamSelectionMethod::Best}) {
    State state;
    // The last point is seen by no camera: dropped before any trial.
    prepare(state, {Vec3f(10, 5, 0), Vec3f(40, 15, 0), Vec3f(500, 500, 0)}, 0xFFFF);
    InitSettings init = p.init;
    init.camSelectionMethod = method;
    const int K = initializePatches(2, init, p.score, block.cameras, block.luts, all, block.imageSet, state);
    ASSERT_EQ(K, 2);
    const CandidatePatches& cp = state.candidates;
    EXPECT_EQ(cp.size(), 2);
    EXPECT_EQ(cp.cameraOffsets.size(), 3u);
    for (int i = 0; i < K; ++i) {
      const int views = cp.cameraOffsets[i + 1] - cp.cameraOffsets[i];
      EXPECT_GE(views, 2);
      for (int k = cp.cameraOffsets[i]; k < cp.cameraOffsets[i + 1]; ++k) EXPECT_NE(cp.cameraIndices[k], cp.referenceCameras[i]);
    }
  }
  // "first" keeps an inherited camera that accepts at level 0.
  {
    State state;
    prepare(state, {Vec3f(10, 5, 0)}, 7);
    ASSERT_EQ(initializePatches(2, p.init, p.score, block.cameras, block.luts, all, block.imageSet, state), 1);
    EXPECT_EQ(state.candidates.referenceCameras[0], 7);
    EXPECT_EQ(state.candidates.levels[0], 0);
  }
  State state;
  prepare(state, {Vec3f(10, 5, 0)}, 0xFFFF);
  InitSettings bad = p.init;
  bad.camSelectionMethod = static_cast<CamSelectionMethod>(2);
  try {
    initializePatches(2, bad, p.score, block.cameras, block.luts, all, block.imageSet, state);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "invalid camera selection enum value");
  }
}

TEST(ExpandScene, EmptyQueueAndMissingStore) {
  const SyntheticBlock& block = flatBlock();
  State state;
  makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
  SeedBuckets queue(3, 9);
  Parameters p;
  CameraNeighbours neighbours;
  StoreStream missing;
  EXPECT_THROW(expandScene(2, p.exp, p.init, p.opt, p.score, block.cameras, block.luts, neighbours, block.imageSet,
                           state, queue, missing, nullptr, {}, {}),
               std::logic_error);
  StoreStream store = std::make_unique<std::stringstream>();
  std::string log;
  uint64_t stats[2] = {7, 7};
  ExpansionResult r = expandScene(2, p.exp, p.init, p.opt, p.score, block.cameras, block.luts, neighbours,
                                  block.imageSet, state, queue, store, stats, {},
                                  [&](model::LogLevel, const std::string& t) { log += t; });
  EXPECT_EQ(log, "generated 0 points, 0% cells filled\n\nmaximum number of seeds in queue: 0\n");
  EXPECT_EQ(stats[1], 0u);
  ASSERT_TRUE(r.store);
  EXPECT_TRUE(readBackPositions(r).empty());
}

TEST(CameraSelection, BestKeepsOnlyCandidatesWithABestTrial) {
  const SyntheticBlock& block = flatBlock();
  const CameraNeighbours all = buildCameraNeighbours(block.cameras.size(), 1, {0, 18},
                                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
  State state;
  CandidatePatches& cp = state.candidates;
  cp.positions = {10, 5, 0};
  cp.normals = {0, 0, 1};
  for (uint16_t c = 0; c < block.cameras.size(); ++c) {
    Vec2f px;
    if (block.cameras.project(c, Vec3f(10, 5, 0), px)) cp.seedCameras.push_back(c);
  }
  cp.seedCameraOffsets = {0, static_cast<int32_t>(cp.seedCameras.size())};
  cp.seedReferenceCameras = {0xFFFF};
  cp.seedLevels = {255};
  Parameters p;
  p.init.camSelectionMethod = CamSelectionMethod::Best;
  p.init.minProjectionsCount = 1;
  // No trial is ever accepted: nothing is kept, instead of a candidate without a camera.
  p.init.entropyThreshold = p.init.entropyThresholdUpperBound = 10.0f;
  EXPECT_EQ(initializePatches(2, p.init, p.score, block.cameras, block.luts, all, block.imageSet, state), 0);
  EXPECT_EQ(state.candidates.size(), 0);
}

TEST(ExpandScene, AnIterationWithoutCandidatesHasRateZero) {
  const SyntheticBlock& block = flatBlock();
  State state;
  makeGrids(state, block.cameras.size(), 4, SyntheticBlock::kWidth, SyntheticBlock::kHeight);
  // Two seeds no camera sees: camera selection drops each, so nothing grows.
  SeedBuckets queue(3, 3);
  addSeed(queue.buckets[0], {500, 500, 0}, 0, {1, 1}, {{1, {1, 1}}, {2, {1, 1}}});
  addSeed(queue.buckets[0], {600, 500, 0}, 0, {2, 2}, {{1, {2, 2}}, {2, {2, 2}}});
  Parameters p;
  p.exp.maxProcessingPatchCount = 1;
  p.exp.minExpansionRate = 0.0;
  const CameraNeighbours neighbours = buildCameraNeighbours(block.cameras.size(), 1, {0, 3}, {0, 1, 2});
  StoreStream store = std::make_unique<std::stringstream>();
  ExpansionResult r = expandScene(2, p.exp, p.init, p.opt, p.score, block.cameras, block.luts, neighbours,
                                  block.imageSet, state, queue, store, nullptr, {}, {});
  // An iteration that kept no candidate has rate 0, at the minimum rate: the run stops there and
  // leaves the second seed queued.
  EXPECT_EQ(queue.seedCount(), 1u);
  EXPECT_TRUE(readBackPositions(r).empty());
}
