/*
 * Phases are timed by taking a tick count at the start and subtracting it from a later one, with
 * 10000 ticks to the millisecond. The conversions differ in rounding: milliseconds and minutes
 * drop any part of a millisecond first, while seconds keep the full fraction. The counts come from
 * the system clock, so a clock change during a phase shifts its result.
 */
#include "kwarel_calibration_ioutils/Timing.h"

#include <chrono>
#include <cstdio>

namespace kwarel::calibration {

int64_t currentTicks() {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10000000>>;
  return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The division is done on integers, so 19999 ticks give 1.0.
double elapsedMilliseconds(int64_t start, int64_t end) { return static_cast<double>((end - start) / 10000); }

double elapsedSeconds(int64_t start) { return static_cast<double>(currentTicks() - start) / 10000000.0; }

// 900000000 ticks are 90000 ms and give 1.5.
double elapsedMinutes(int64_t start, int64_t end) { return static_cast<double>((end - start) / 10000) / 60000.0; }

double elapsedMinutes(int64_t start) { return elapsedMinutes(start, currentTicks()); }

// The end must not lie before the start, since the difference is turned into an unsigned count.
// 36615000000 ticks are 3661500 ms and give "01h:01m:01s:500ms".
std::string formatDuration(int64_t start, int64_t end, bool withMilliseconds) {
  const int64_t ticks = end - start;
  const uint64_t ms = static_cast<uint64_t>(ticks / 10000);
  const uint64_t days = ms / 86400000ULL;
  const uint64_t r = ms % 86400000ULL;
  const uint64_t hours = r / 3600000ULL;
  const uint64_t r2 = r % 3600000ULL;
  const uint64_t minutes = r2 / 60000ULL;
  const uint64_t r3 = r2 - 60000ULL * minutes;
  const uint64_t seconds = r3 / 1000ULL;
  const uint64_t millis = r3 % 1000ULL;

  std::string text;
  char buffer[32];
  // The limits test the whole duration, not the single field, so inner zeros stay: a day and three
  // seconds reads "1d:00h:00m:03s".
  if (ticks >= 864000000000LL) {
    std::snprintf(buffer, sizeof buffer, "%llud:", static_cast<unsigned long long>(days));
    text += buffer;
  }
  if (ticks >= 36000000000LL) {
    std::snprintf(buffer, sizeof buffer, "%02lluh:", static_cast<unsigned long long>(hours));
    text += buffer;
  }
  if (ticks >= 600000000LL) {
    std::snprintf(buffer, sizeof buffer, "%02llum:", static_cast<unsigned long long>(minutes));
    text += buffer;
  }
  // Below one second the text is only "250ms", or "00s" without milliseconds, so it is never
  // empty.
  if (ticks >= 10000000LL || !withMilliseconds) {
    std::snprintf(buffer, sizeof buffer, "%02llus", static_cast<unsigned long long>(seconds));
    text += buffer;
    if (withMilliseconds && ticks >= 10000000LL) text += ':';
  }
  if (withMilliseconds) {
    std::snprintf(buffer, sizeof buffer, "%03llums", static_cast<unsigned long long>(millis));
    text += buffer;
  }
  return text;
}

std::string elapsedText(int64_t start, bool withMilliseconds) {
  return formatDuration(start, currentTicks(), withMilliseconds);
}

std::unique_ptr<Stopwatch> Stopwatch::create(std::string name, int32_t level) {
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<Stopwatch>(new Stopwatch(std::move(name), level, currentTicks()));
}

}  // namespace kwarel::calibration
