#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "kwarel_calibration_processing/TrackOperations.h"

using namespace kwarel;
using namespace kwarel::calibration;

TEST(TrackOperations, RemoveTracksByStoredError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double error;
    bool kept;
  } cases[] = {{1.0, true}, {2.5, false}, {7.0, false}, {nan, true}, {-1.0, true}, {2.4999, true}};
  PointTrackVector tracks;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    PointTrack track;
    track.id = static_cast<int32_t>(k);
    track.error = cases[k].error;
    // Observations that would reproject badly anywhere: the stored error alone decides.
    track.observations.resize(2);
    track.observations[1].pixel = {1e6, 1e6};
    tracks.push_back(track);
  }
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  EXPECT_DOUBLE_EQ(removeTracksByError(tracks, 2.5, logger), 2.0 / 6.0);
  std::vector<int32_t> kept;
  for (const PointTrack& t : tracks) kept.push_back(t.id);
  std::vector<int32_t> expected;
  for (std::size_t k = 0; k < std::size(cases); ++k)
    if (cases[k].kept) expected.push_back(static_cast<int32_t>(k));
  EXPECT_EQ(kept, expected);  // in their order
  EXPECT_EQ(lines, std::vector<std::string>{"Remove tracks error 2 removed from 6"});
  // Nothing removed: no line.
  EXPECT_DOUBLE_EQ(removeTracksByError(tracks, 2.5, logger), 0.0);
  EXPECT_EQ(lines.size(), 1u);
  PointTrackVector none;
  EXPECT_DOUBLE_EQ(removeTracksByError(none, 1.0, logger), 0.0);
}
