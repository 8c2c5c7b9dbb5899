#pragma once

// One overall percentage over weighted sub-tasks that report their own percentages, possibly
// from several threads. The overall value only grows: each update moves it towards 100 by the
// weighted share of the outstanding work done since the previous update.

#include <cstdint>
#include <mutex>
#include <vector>

namespace kwarel::calibration {

class ProgressAccumulator {
 public:
  // A weight below 0 throws std::invalid_argument "Weight must be positive.". Returns the id.
  int64_t addTask(double weight);
  // Raises the sub-task's percentage (a lower one changes nothing). An unknown id throws
  // "Invalid ID.", a percentage above 100 "Progress must be in range [0:100]." (invalid_argument).
  void setProgress(uint64_t id, uint64_t percentage);
  // Folds the progress since the last update into the overall value; returns its ceiling.
  int32_t update();
  void reset();

 private:
  struct Task {
    double weight = 0.0;
    uint64_t reported = 0;
    uint64_t current = 0;
  };
  std::mutex mutex_;
  std::vector<Task> tasks_;
  double overall_ = 0.0;
};

}  // namespace kwarel::calibration
