#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "kwarel_calibration_processing/TrackGridFilter.h"

using namespace kwarel::calibration;

namespace {

PointTrackStruct record(std::vector<std::pair<int32_t, Eigen::Vector2d>> observations, double weight = 0.0) {
  PointTrackStruct r;
  r.weight = weight;
  for (const auto& [image, pixel] : observations) {
    PointTrackObservationBase o;
    o.imageIndex = image;
    o.pixel = pixel;
    r.observations.push_back(o);
  }
  return r;
}

struct Logged {
  LoggerCallbacks logger;
  std::vector<std::string> debug, info;
  Logged() {
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
    logger.info = [this](const std::string& t) { info.push_back(t); };
  }
};

}  // namespace

TEST(TrackGridFilter, BestRecordPerCellWins) {
  // One 100x100 image, 2x2 grid.
  PointTrackStructVector records;
  records.push_back(record({{0, {10, 10}}, {1, {5, 5}}}));          // 0: two observations, top-left
  records.push_back(record({{0, {20, 20}}}, 0.5));                  // 1: loses the top-left cell
  records.push_back(record({{0, {90, 10}}}));                       // 2: top-right alone
  records.push_back(record({{0, {90, 15}}}));                       // 3: ties 2 but has the higher index
  records.push_back(record({{0, {-0.5, 80}}}));                     // 4: (-1, 0) still falls in column 0
  records.push_back(record({{0, {-60.0, 80}}, {0, {50, 150}}}));    // 5: both outside (column -1.2, row 3)
  records.push_back(record({{0, {NAN, 10}}, {7, {1, 1}}}));         // 6: NaN and an image without a grid
  Logged log;
  filterTracksByGrid(records, {{100, 100}, {100, 100}}, 2, 2, [] { return false; }, log.logger);
  const std::vector<uint8_t> expected = {1, 0, 1, 0, 1, 0, 0};
  for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i].filter, expected[i]) << i;
  EXPECT_EQ(log.debug, (std::vector<std::string>{"Filter tracks: gridding 2x2 size 7"}));
  EXPECT_EQ(log.info, (std::vector<std::string>{"Filter tracks size: 3"}));

  const std::vector<uint64_t> remap = compactSelectedTracks(records, ~uint64_t{0});
  EXPECT_EQ(remap, (std::vector<uint64_t>{0, ~uint64_t{0}, 1, ~uint64_t{0}, 2, ~uint64_t{0}, ~uint64_t{0}}));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[1].observations[0].pixel, Eigen::Vector2d(90, 10));
}

TEST(TrackGridFilter, RowsFollowTheImageShape) {
  // Of two images of the same width the taller one gets more rows: a 1x(ceil(2*400/100)=8) grid
  // keeps eight records spread down a tall image, while a wide one keeps fewer.
  struct Case {
    uint32_t columns, minRows;
    int32_t width, height;
    std::size_t kept;
  };
  const Case cases[] = {{0, 1, 100, 800, 1},   // zero columns: one column, rows ceil(0) -> minRows
                        {1, 1, 100, 800, 8},   // ceil(1*800/100) = 8 rows
                        {2, 1, 100, 400, 8},   // 2 columns x 8 rows; points on one column
                        {2, 10, 400, 100, 10}, {1, 3, 800, 100, 3}};
  for (const Case& c : cases) {
    PointTrackStructVector records;
    for (int k = 0; k < 100; ++k) records.push_back(record({{0, {1.0, (k + 0.5) * c.height / 100.0}}}));
    Logged log;
    filterTracksByGrid(records, {{c.width, c.height}}, c.columns, c.minRows, {}, log.logger);
    std::size_t kept = 0;
    for (const PointTrackStruct& r : records) kept += r.filter;
    EXPECT_EQ(kept, c.kept) << c.columns << " " << c.width << "x" << c.height;
  }
}

TEST(TrackGridFilter, StopAfterScoringLeavesEverythingUnmarked) {
  PointTrackStructVector records;
  for (int k = 0; k < 10; ++k) records.push_back(record({{0, {k * 10.0, 5.0}}}));
  records[3].filter = 1;
  Logged log;
  filterTracksByGrid(records, {{100, 100}}, 4, 4, [] { return true; }, log.logger);
  for (const PointTrackStruct& r : records) EXPECT_EQ(r.filter, 0);
  EXPECT_TRUE(log.info.empty());
  const auto remap = compactSelectedTracks(records, 7);
  EXPECT_TRUE(records.empty());
  EXPECT_EQ(remap, std::vector<uint64_t>(10, 7));
}
