#pragma once

// Timing of calibration phases. Tick counts are signed 64-bit counts of 100 ns of the system
// clock; only differences of two counts mean anything.

#include <cstdint>
#include <memory>
#include <string>

namespace kwarel::calibration {

int64_t currentTicks();
// (end - start) / 10000 in integer arithmetic, as double.
double elapsedMilliseconds(int64_t start, int64_t end);
double elapsedSeconds(int64_t start);
// Whole milliseconds since start divided by 60000.
double elapsedMinutes(int64_t start);
double elapsedMinutes(int64_t start, int64_t end);

// "1d:01h:02m:03s:456ms" style duration text; leading units are left out below their size.
std::string formatDuration(int64_t start, int64_t end, bool withMilliseconds);
std::string elapsedText(int64_t start, bool withMilliseconds);

// An inert instrumentation scope opened around calibration phases; destruction emits nothing.
class Stopwatch {
 public:
  static std::unique_ptr<Stopwatch> create(std::string name, int32_t level);

  int32_t level;
  std::string name;
  int64_t start;  // tick count at creation

 private:
  Stopwatch(std::string name, int32_t level, int64_t start) : level(level), name(std::move(name)), start(start) {}
};

}  // namespace kwarel::calibration
