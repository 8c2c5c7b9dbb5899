/*
 * Checks the fixed-point pixel grid that tile sizes and point lookups rest on, and the parallel
 * loop. The grid tests convert metres to integers, round sizes up, map between pixels and
 * coordinates, and grow or crop borders. The loop tests count calls, copies and sums to show which
 * indices run, on whose copy of the body, and how errors come back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <type_traits>

#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/ParallelFor.h"

using namespace kwarel::dsm;

TEST(Grid, FixedPointAndRoundUp) {
  // One unit is 0.00001 m, and halves round away from zero: 0.5 becomes 1 and -0.5 becomes -1.
  EXPECT_EQ(toFixedPoint(0.000005), 1);
  EXPECT_EQ(toFixedPoint(-0.000005), -1);
  EXPECT_DOUBLE_EQ(fromFixedPoint(150, 2.0), 2.0015);
  EXPECT_EQ(divideRoundUp(0, 30000), 0);
  EXPECT_EQ(divideRoundUp(1, 30000), 1);
  EXPECT_EQ(divideRoundUp(30000, 30000), 1);
  EXPECT_EQ(divideRoundUp(30001, 30000), 2);
  EXPECT_EQ(divideRoundUp(10000000, 30000), 334);
  // The division works on integers, 140000 / 5000 = 28 exactly, so no floating-point error can add
  // a column. One centimetre more gives 28.2 and needs a 29th pixel.
  EXPECT_EQ(divideRoundUp(toFixedPoint(1.4), toFixedPoint(0.05)), 28);
  EXPECT_EQ(divideRoundUp(toFixedPoint(1.41), toFixedPoint(0.05)), 29);
  try {
    // 0.000004 m rounds to 0 units, and the zero divisor is refused with an exception.
    divideRoundUp(5, toFixedPoint(0.000004));
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid resolution value");
  }
  // Rows come first: 1 / 0.05 = 20, then 10.02 / 0.05 = 200.4, rounded up to 201 columns.
  EXPECT_EQ(gridSize(BBox(0, 10.02, 0, 1), 0.05), std::make_pair(20, 201));
}

TEST(Grid, PixelCentresAndPixelsOfPoints) {
  const BBox box(0, 10, 0, 10);
  // Row 0 is the north edge, so its centre lies half a pixel below ymax. Negative indices are
  // valid and address pixels outside the box.
  EXPECT_EQ(pixelCenter(0, 0, box, 1.0), std::make_pair(0.5f, 9.5f));
  EXPECT_EQ(pixelCenter(-1, -1, box, 1.0), std::make_pair(-0.5f, 10.5f));
  using P = std::pair<int32_t, int32_t>;
  // A point on the east or south edge belongs to the last pixel, 9, and not to a pixel 10 outside
  // the grid.
  EXPECT_EQ(pixelOfPoint(10, 0, box, 1.0), P(9, 9));
  EXPECT_EQ(pixelOfPoint(0, 10, box, 1.0), P(0, 0));
  // West of the box the column is cut towards zero: -0.5 gives 0 and -1.5 gives -1, where a floor
  // would give -1 and -2.
  EXPECT_EQ(pixelOfPoint(-0.5f, 5, box, 1.0), P(5, 0));
  EXPECT_EQ(pixelOfPoint(-1.5f, 5, box, 1.0), P(5, -1));
  // Every centre maps back into its own cell.
  const BBox odd(-3.3, 7.1, 2.2, 9.9);
  for (int row = 0; row < 25; ++row)
    for (int column = 0; column < 34; ++column) {
      const auto [x, y] = pixelCenter(row, column, odd, 0.3);
      EXPECT_EQ(pixelOfPoint(x, y, odd, 0.3), P(row, column));
    }
}

TEST(Grid, GrowAndRemoveBorder) {
  const BBox grown = growBBox(BBox(0, 10, 0, 10), 1.5);
  EXPECT_EQ(grown.xminFp, -150000);
  EXPECT_EQ(grown.ymaxFp, 1150000);
  EXPECT_THROW(growBBox(BBox(0, 1, 0, 1), -0.5), std::runtime_error);

  Raster r(10, 12);
  for (int i = 0; i < r.size(); ++i) r.data()[i] = static_cast<float>(i);
  // Four pixels go from each side: 10 - 8 = 2 rows and 12 - 8 = 4 columns remain, and cropped(1,
  // 3) is r(5, 7).
  const Raster cropped = removeBorderFromTile(r, 4);
  ASSERT_EQ(cropped.rows(), 2);
  ASSERT_EQ(cropped.cols(), 4);
  EXPECT_EQ(cropped(0, 0), r(4, 4));
  EXPECT_EQ(cropped(1, 3), r(5, 7));
  EXPECT_EQ(removeBorderFromTile(r, 0), r);
  // A border of 5 would leave 10 - 10 = 0 rows, so it is refused like a negative one.
  for (const int bad : {5, -1}) {
    try {
      removeBorderFromTile(r, bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "removeBorderFromTile : invalid border size value");
    }
  }
}

// The range comes first, then the team size: [2, 7) on three threads.
TEST(ParallelFor, RunsTheRangeFromBeginToEndOnTheGivenThreads) {
  std::vector<int> hits(10, 0);
  // Each index touches only its own element, so the threads need no lock.
  kwarel::dsm::parallelFor(2, 7, 3, [&](int64_t i) { ++hits[i]; });
  EXPECT_EQ(hits, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 0, 0, 0}));
  int calls = 0;
  kwarel::dsm::parallelFor(5, 5, 1, [&](int64_t) { ++calls; });
  kwarel::dsm::parallelFor(6, 2, 1, [&](int64_t) { ++calls; });
  EXPECT_EQ(calls, 0);
}

// The body receives indices of the range's own type, 32-bit or 64-bit, beyond 32 bits too.
TEST(ParallelFor, IndicesKeepTheTypeOfTheRange) {
  std::atomic<int64_t> sum32{0}, sum64{0};
  kwarel::dsm::parallelFor(int32_t{0}, int32_t{4}, 2, [&](auto i) {
    static_assert(std::is_same_v<decltype(i), int32_t>);
    sum32 += i;
  });
  constexpr int64_t far = int64_t{1} << 33;
  kwarel::dsm::parallelFor(far, far + 3, 2, [&](auto i) {
    static_assert(std::is_same_v<decltype(i), int64_t>);
    sum64 += i;
  });
  // The sums are 0 + 1 + 2 + 3 = 6 and 3 * 2^33 + (0 + 1 + 2). An index cut to 32 bits would lose
  // the 2^33 part.
  EXPECT_EQ(sum32.load(), 6);
  EXPECT_EQ(sum64.load(), 3 * far + 3);
}

// Every thread of the team works on a copy of the body of its own, made once per call, so state
// kept inside the body needs no lock; the copies are gone when the call returns.
namespace {
// Counts calls in a plain member and adds them to the shared total only on destruction. The member
// is mutable because the call operator is const.
struct CountingBody {
  std::atomic<int>* copies;
  std::atomic<int>* live;
  std::atomic<int64_t>* total;
  mutable int64_t own = 0;
  CountingBody(std::atomic<int>* c, std::atomic<int>* l, std::atomic<int64_t>* t) : copies(c), live(l), total(t) {
    ++*live;
  }
  CountingBody(const CountingBody& o) : copies(o.copies), live(o.live), total(o.total), own(o.own) {
    ++*copies;
    ++*live;
  }
  ~CountingBody() {
    *total += own;
    --*live;
  }
  void operator()(int64_t) const { ++own; }
};
}  // namespace

TEST(ParallelFor, EachThreadCallsItsOwnCopyOfTheBody) {
  std::atomic<int> copies{0}, live{0};
  std::atomic<int64_t> total{0};
  {
    const CountingBody body(&copies, &live, &total);
    for (const int threads : {1, 3}) {
      copies = 0;
      kwarel::dsm::parallelFor(0, 5000, threads, body);
      // Even a single thread works on a copy and not on the caller's body.
      EXPECT_EQ(copies.load(), threads);
      EXPECT_EQ(live.load(), 1);
    }
    copies = 0;
    // Chunks of 32 split 1000 indices into 32 pieces, yet only four copies are made: one for each
    // thread, not for each chunk.
    kwarel::dsm::parallelFor<kwarel::dsm::Schedule::Dynamic, 32>(0, 1000, 4, body);
    EXPECT_EQ(copies.load(), 4);
  }
  // Read after the block, once the original is destroyed too. It was never called itself, so it
  // adds 0.
  EXPECT_EQ(total.load(), 5000 + 5000 + 1000);
  EXPECT_EQ(live.load(), 0);
}

TEST(ParallelFor, FirstExceptionReachesTheCallerAndTheRestIsSkipped) {
  std::atomic<int64_t> done{0};
  try {
    kwarel::dsm::parallelFor(0, 100000, 8, [&](int64_t i) {
      if (i == 10) throw std::out_of_range("index 10");
      ++done;
    });
    ADD_FAILURE() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "index 10");
  }
  EXPECT_LT(done.load(), 100000);
  std::vector<int> hits(1000, 0);
  // 1000 is not a multiple of 256: the last chunk holds only 232 indices, and each index must
  // still run exactly once.
  kwarel::dsm::parallelFor<kwarel::dsm::Schedule::Dynamic, 256>(0, 1000, 3, [&](int64_t i) { ++hits[i]; });
  EXPECT_EQ(std::count(hits.begin(), hits.end(), 1), 1000);
  try {
    kwarel::dsm::parallelFor(0, 10, 0, [](int64_t) {});
    ADD_FAILURE();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "The number of threads must be a positive number");
  }
}
