/*
 * Checks how tick differences become duration texts and numbers, at 10,000 ticks to the
 * millisecond. The first two tests use fixed ticks; the last reads the running clock, so it bounds
 * times only from below.
 */
#include <gtest/gtest.h>

#include "kwarel_calibration_ioutils/Timing.h"

using namespace kwarel::calibration;

namespace {
constexpr int64_t kTicksPerMs = 10000;
}

TEST(Timing, DurationTexts) {
  struct Case {
    int64_t ticks;
    bool millis;
    const char* text;
  };
  // Leading zero units are dropped but later ones stay: 3,600,000 ms gives 01h:00m:00s:000ms,
  // while 45 ms gives 045ms. Without milliseconds the seconds always remain, so 45 ms gives 00s.
  const Case cases[] = {
      {3723456 * kTicksPerMs, true, "01h:02m:03s:456ms"},
      {45 * kTicksPerMs, true, "045ms"},
      {90061001 * kTicksPerMs, true, "1d:01h:01m:01s:001ms"},
      {1500 * kTicksPerMs, true, "01s:500ms"},
      {45 * kTicksPerMs, false, "00s"},
      {3723456 * kTicksPerMs, false, "01h:02m:03s"},
      {3570000 * kTicksPerMs, true, "59m:30s:000ms"},
      {3600000 * kTicksPerMs, true, "01h:00m:00s:000ms"},
      {0, true, "000ms"},
      {9999999, true, "999ms"},  // just below one second: seconds are left out
  };
  for (const Case& c : cases) {
    // The start of 1000 is nonzero to show that only the difference shapes the text.
    EXPECT_EQ(formatDuration(1000, 1000 + c.ticks, c.millis), c.text) << c.ticks;
  }
}

TEST(Timing, ElapsedUnitsTruncateToWholeMilliseconds) {
  EXPECT_DOUBLE_EQ(elapsedMilliseconds(0, 19999), 1.0);
  EXPECT_DOUBLE_EQ(elapsedMilliseconds(5, 5 + 25 * kTicksPerMs), 25.0);
  // 59,999.9 ms of ticks count as 59,999 ms.
  EXPECT_DOUBLE_EQ(elapsedMinutes(0, 599999999), 59999.0 / 60000.0);
}

TEST(Timing, ClockAdvancesAndStopwatchKeepsItsFields) {
  const int64_t start = currentTicks();
  auto watch = Stopwatch::create("INSTRUMENTATION: track generation", 2);
  EXPECT_EQ(watch->level, 2);
  EXPECT_EQ(watch->name, "INSTRUMENTATION: track generation");
  EXPECT_GE(watch->start, start);
  EXPECT_GE(elapsedSeconds(start), 0.0);
  EXPECT_GE(elapsedMinutes(start), 0.0);
  EXPECT_FALSE(elapsedText(start, true).empty());
}
