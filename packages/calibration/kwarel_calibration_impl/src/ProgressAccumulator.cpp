/*
 * Turns the progress of weighted tasks into one overall percentage that does not fall before
 * reset(), even when tasks are added midway. The methods share the task list and the total under
 * one mutex.
 */
#include "kwarel_calibration_impl/ProgressAccumulator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

int64_t ProgressAccumulator::addTask(double weight) {
  std::lock_guard lock(mutex_);
  if (weight < 0) throw std::invalid_argument("Weight must be positive.");
  tasks_.push_back({weight, 0, 0});
  return static_cast<int64_t>(tasks_.size()) - 1;
}

void ProgressAccumulator::setProgress(uint64_t id, uint64_t percentage) {
  std::lock_guard lock(mutex_);
  if (id >= tasks_.size()) throw std::invalid_argument("Invalid ID.");
  if (percentage > 100) throw std::invalid_argument("Progress must be in range [0:100].");
  // Keeping the larger value stops a late report from lowering current below reported, which would
  // wrap the unsigned subtraction in update().
  tasks_[id].current = std::max(tasks_[id].current, percentage);
}

int32_t ProgressAccumulator::update() {
  std::lock_guard lock(mutex_);
  double done = 0.0, outstanding = 0.0;
  for (Task& task : tasks_) {
    done += static_cast<double>(task.current - task.reported) * task.weight;
    outstanding += static_cast<double>(100 - task.reported) * task.weight;
    task.reported = task.current;
  }
  // The total moves by the newly done share of the outstanding work: at 50, with two equal tasks
  // at 50 and 0, finishing the first adds 50 * 50 / 150, giving 66.7, returned as 67.
  if (outstanding > 0 && done > 0) overall_ = std::min(100.0, overall_ + (100.0 - overall_) * done / outstanding);
  return static_cast<int32_t>(std::ceil(overall_));
}

void ProgressAccumulator::reset() {
  std::lock_guard lock(mutex_);
  tasks_.clear();
  overall_ = 0.0;
}

}  // namespace kwarel::calibration
