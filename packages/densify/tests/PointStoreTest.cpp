/*
 * Round-trips point batches through the store and checks what comes back, then checks the phase
 * timers and the progress formula. One stream travels through every batch: makeBatch moves it in,
 * the asynchronous write task carries it, and collectBatch hands it back while it extends the
 * reader lists. A batch therefore has to be collected before the next one can be started on the
 * same stream. The reader lists hold byte offsets into the stream, so a provider built from them
 * needs that same stream when it reads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ReadBack.h"
#include "kwarel_densify/PointStore.h"

using namespace kwarel::densify;
using kwarel::densify::testing::ReadBack;

namespace {

// The write task as the expansion run starts it: its future delivers the readers and the store.
BatchResult writeBatchTask(PointBatch batch) { return writeBatch(std::move(batch)); }

// Point i is derived from v = base + i, so each value can be traced to its batch: the second point
// of a batch with base 10 has v = 11 and quality 22. The offsets start with 0 and gain one entry
// per point, so n points have n + 1 offsets and no points still leave {0}.
PointBatch makeBatch(StoreStream store, const std::vector<std::vector<uint16_t>>& lists, float base) {
  PointBatch b;
  b.store = std::move(store);
  b.cameraListOffsets.push_back(0);
  for (std::size_t i = 0; i < lists.size(); ++i) {
    const float v = base + static_cast<float>(i);
    b.positions.push_back({v, v + 0.5f, v + 1.0f});
    b.normals.push_back({0.0f, 0.0f, 1.0f});
    b.cameraLists.insert(b.cameraLists.end(), lists[i].begin(), lists[i].end());
    // Taken after the insertion, so it is the end of this point's list: {{3, 1, 2}, {0, 4}} gives
    // offsets 0, 3, 5.
    b.cameraListOffsets.push_back(static_cast<int32_t>(b.cameraLists.size()));
    b.levels.push_back(static_cast<uint8_t>(i));
    b.meanScores.push_back(0.8f);
    b.qualities.push_back(v * 2.0f);
  }
  return b;
}



}  // namespace

TEST(PointStore, BatchesReadBackWithCameraGroups) {
  StoreStream store = std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
  ReaderLists lists;
  PendingBatch pending =
      std::async(std::launch::async, writeBatchTask, makeBatch(std::move(store), {{3, 1, 2}, {0, 4}}, 0.0f));
  store = collectBatch(lists, pending);
  EXPECT_EQ(lists.positions[0].offset, 0);
  // An empty batch writes its single offset and six empty blocks.
  pending = std::async(std::launch::async, writeBatchTask, makeBatch(std::move(store), {}, 5.0f));
  store = collectBatch(lists, pending);
  pending = std::async(std::launch::async, writeBatchTask, makeBatch(std::move(store), {{1, 3, 2}, {5, 6}}, 10.0f));
  store = collectBatch(lists, pending);
  // Two points and five camera ids: 24 bytes of positions, 24 of normals, 12 for three offsets, 10
  // of camera ids, 2 of levels and 8 each of scores and qualities, 88 in total. The empty batch
  // then adds only its 4-byte offset, so the third batch begins at 92.
  const int64_t firstBatchBytes = 12 * 2 + 12 * 2 + 4 * 3 + 2 * 5 + 2 + 4 * 2 + 4 * 2;
  EXPECT_EQ(lists.positions[1].offset, firstBatchBytes);
  EXPECT_EQ(lists.positions[2].offset, firstBatchBytes + 4);
  // The future was used up by the collection above, so collecting it a second time is a logic
  // error.
  EXPECT_THROW(collectBatch(lists, pending), std::logic_error);

  PointProvider provider(lists, 4);
  ReadBack r;
  r.positions.assign(9, {});  // replaced, not appended to
  r.read(provider, *store);
  ASSERT_EQ(r.positions.size(), 4u);
  EXPECT_FLOAT_EQ(r.positions[2][0], 10.0f);
  // The reference camera is the first one of each point's own list, so it must be taken before the
  // lists are sorted into groups: {3, 1, 2} and {1, 3, 2} share a group but have references 3 and
  // 1.
  EXPECT_EQ(r.refs, (std::vector<uint16_t>{3, 0, 1, 5}));
  // {3, 1, 2} and {1, 3, 2} are one group; ids count in order of first appearance.
  EXPECT_EQ(r.groupIds, (std::vector<uint64_t>{0, 1, 0, 2}));
  EXPECT_EQ(r.groups.offsets, (std::vector<uint64_t>{0, 3, 5, 7}));
  EXPECT_EQ(r.groups.cameras, (std::vector<uint16_t>{1, 2, 3, 0, 4, 5, 6}));
  EXPECT_EQ(r.levels, (std::vector<uint8_t>{0, 1, 0, 1}));
  EXPECT_FLOAT_EQ(r.qualities[3], 22.0f);
  // Reading again gives the same points.
  ReadBack again;
  again.read(provider, *store);
  EXPECT_EQ(again.groupIds, r.groupIds);
  // The provider is a callable with the same arguments.
  ReadBack called;
  provider(*store, called.positions, called.normals, called.refs, called.levels, called.groupIds, called.groups,
           called.scores, called.qualities);
  EXPECT_EQ(called.refs, r.refs);
  EXPECT_EQ(called.groups.cameras, r.groups.cameras);
}

TEST(PointStore, RealFileSizeIsTheSumOfTheBlocks) {
  const auto path = std::filesystem::temp_directory_path() / "densify_store_test.dat";
  // The trunc flag lets the stream create the file; opening with in and out alone would need an
  // existing one.
  StoreStream store = std::make_unique<std::fstream>(path, std::ios::in | std::ios::out | std::ios::trunc |
                                                               std::ios::binary);
  ASSERT_TRUE(store->good());
  ReaderLists lists;
  PendingBatch pending =
      std::async(std::launch::async, writeBatchTask, makeBatch(std::move(store), {{0, 1, 2}, {2, 3}}, 1.0f));
  store = collectBatch(lists, pending);
  // Bytes still in the stream's buffer would be missing from the size the file system reports.
  store->flush();
  EXPECT_EQ(std::filesystem::file_size(path), 24u + 24u + 12u + 10u + 2u + 8u + 8u);
  ReadBack r;
  r.read(PointProvider(lists, 2), *store);
  EXPECT_EQ(r.refs, (std::vector<uint16_t>{0, 2}));
  EXPECT_FLOAT_EQ(r.positions[1][1], 2.5f);
  // Closes the file before it is removed, since some platforms refuse to delete an open file.
  store.reset();
  std::filesystem::remove(path);
}

TEST(PointStore, StreamFailuresRaiseBlockErrors) {
  std::stringstream failed;
  failed.setstate(std::ios::badbit);
  EXPECT_THROW(
      {
        try {
          detail::writeBlock(failed, std::vector<float>{1.0f});
        } catch (const detail::BlockIOError& e) {
          EXPECT_STREQ(e.what(), "write: file stream invalid, no write performed");
          // Rethrown so that the enclosing macro can check the type after the text was compared.
          throw;
        }
      },
      detail::BlockIOError);
  std::vector<float> out;
  try {
    detail::BlockReader<float>{0, 1}(failed, out);
    FAIL();
  } catch (const detail::BlockIOError& e) {
    EXPECT_STREQ(e.what(), "read: file stream invalid, no data read");
  }
  // A write failure surfaces when the batch is collected.
  auto broken = std::make_unique<std::stringstream>();
  // The write task throws on its own thread; the future stores the exception and collectBatch
  // rethrows it here.
  broken->setstate(std::ios::failbit);
  ReaderLists lists;
  PendingBatch pending = std::async(std::launch::async, writeBatchTask, makeBatch(std::move(broken), {{0, 1}}, 0.0f));
  EXPECT_THROW(collectBatch(lists, pending), detail::BlockIOError);
}

TEST(PointStore, CorruptedCameraListsAreRejected) {
  struct Case {
    std::vector<int32_t> offsets;
    std::vector<uint16_t> lists;
    const char* message;
  };
  // Each row replaces the camera lists of a valid two-point batch. Two points need three offsets,
  // so the first row is short; in the second the last offset 5 points past the three stored ids.
  // Writing accepts them all, and only the read refuses them.
  const std::vector<Case> cases{
      {{0, 2}, {1, 2}, "unexpected: densified point camera indices size mismatch point count"},
      {{0, 2, 5}, {1, 2, 3}, "unexpected: corrupted densified point camera indices"},
      {{0, 0, 2}, {1, 2}, "unexpected: corrupted densified point camera indices"},  // empty list
      {{0, 2, 1}, {1, 2}, "unexpected: corrupted densified point camera indices"},  // decreasing
  };
  for (const Case& c : cases) {
    auto stream = std::make_unique<std::stringstream>();
    PointBatch b = makeBatch(std::move(stream), {{0, 1}, {2, 3}}, 0.0f);
    b.cameraListOffsets = c.offsets;
    b.cameraLists = c.lists;
    if (c.offsets.size() == 2) b.cameraListOffsets = c.offsets;  // one entry too few for two points
    ReaderLists lists;
    PendingBatch pending = std::async(std::launch::async, writeBatchTask, std::move(b));
    StoreStream store = collectBatch(lists, pending);
    ReadBack r;
    try {
      r.read(PointProvider(lists, 2), *store);
      ADD_FAILURE() << c.message;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(PhaseTimers, SummaryAlignsNamesAndProgressFormula) {
  PhaseTimers timers;
  startPhase(timers, "filterPatches");
  stopPhase(timers, "filterPatches");
  startPhase(timers, "outputPatches");
  EXPECT_THROW(stopPhase(timers, "initializePatches"), std::out_of_range);
  // Durations are in seconds, so 0.0015 prints as 1.5ms. The name is padded to the 13 characters
  // of filterPatches. The phase outputPatches was started but not stopped, so it has no line.
  timers.durations["ab"] = 0.0015;
  const std::string text = timingSummary(timers);
  EXPECT_NE(text.find("           ab: 1.5ms\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("outputPatches"), std::string::npos);
  // Both values fit start + (1 - start) * (1 - remaining / total) squared: 50 of 100 remaining
  // gives 0.5 * 0.5 = 0.25 of the open 0.8, and nothing remaining gives 1.
  EXPECT_DOUBLE_EQ(expansionProgress(0.2, 50, 100), 0.2 + 0.8 * 0.25);
  EXPECT_DOUBLE_EQ(expansionProgress(0.0, 0, 10), 1.0);
}
