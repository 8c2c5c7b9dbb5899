/*
 * Tracks progress as a tree whose nodes hold a bounded amount and pass weighted increments up to
 * the root. advance and finish add to their own node, propagate through the parents, then report
 * the root's percentage and poll for cancellation. The nodes of a tree share one recursive mutex,
 * held during the callbacks, so a callback may re-enter the tree on the same thread. Children
 * point to their parent, which must therefore stay at its address while they are in use.
 */
#include "kwarel_calibration_tpautomarking/TaskProgress.h"
#include "ProgressReporting.h"

#include <algorithm>
#include <cmath>

namespace kwarel::tpautomarking {

TaskProgress::TaskProgress(std::string name)
    : name_(std::move(name)), treeLock_(std::make_shared<std::recursive_mutex>()) {}

TaskProgress::TaskProgress(std::string name, TaskProgress* parent, double weight)
    : name_(std::move(name)),
      parent_(parent),
      weight_(weight),
      treeLock_(parent != nullptr ? parent->treeLock_ : std::make_shared<std::recursive_mutex>()) {}

void TaskProgress::boundedAdd(double amount) {
  const double sum = done_ + amount;
  done_ = sum < total_ ? sum : total_;  // a NaN sum also gives total
}

// Returns the root's amount. Adding 0.5 to a node of weight 0.25 below the root adds 0.125 to the
// root. The caller must hold a lock, since none is taken here.
double TaskProgress::propagate(TaskProgress& node, double amount) {
  node.boundedAdd(amount);
  TaskProgress* current = &node;
  while (current->parent_ != nullptr) {
    amount *= current->weight_;
    current = current->parent_;
    current->boundedAdd(amount);
  }
  return current->done_;
}

// Truncation means 0.999 reports 99, so 100 appears only once the work is complete.
int percentOf(double overall) {
  const double percent = std::clamp(overall * 100.0, 0.0, 100.0);
  return std::isnan(percent) ? 0 : static_cast<int>(percent);  // a NaN to int conversion is undefined
}

void pollCancellation(const Loggers& loggers, const std::function<bool()>& cancelRequested) {
  if (guardedCall(cancelRequested)) {
    guardedCall(loggers.logError, std::string("Cancelled by user"));
    throw UserCanceled();
  }
}

void TaskProgress::reportAndPoll(double overall, const Loggers& loggers, const std::function<bool()>& cancelRequested,
                                 const std::function<void(int)>& reportProgress, const std::string* finishedPath) {
  guardedCall(reportProgress, percentOf(overall));
  if (finishedPath != nullptr) guardedCall(loggers.logDebug, "Task: " + *finishedPath + " finished.");
  pollCancellation(loggers, cancelRequested);
}

void TaskProgress::advance(double fraction, Loggers loggers, std::function<bool()> cancelRequested,
                           std::function<void(int)> reportProgress) {
  std::lock_guard<std::recursive_mutex> lock(*treeLock_);
  // scale_ is the share left for the node's own work: with 0.2, a fraction of 0.5 adds 0.1.
  const double increment = scale_ * fraction;
  boundedAdd(increment);
  const double overall = parent_ == nullptr ? done_ : propagate(*parent_, increment * weight_);
  reportAndPoll(overall, loggers, cancelRequested, reportProgress, nullptr);
}

void TaskProgress::finish(Loggers loggers, std::function<bool()> cancelRequested,
                          std::function<void(int)> reportProgress) {
  std::lock_guard<std::recursive_mutex> lock(*treeLock_);
  // Only the remainder is added, so what the node or its children reported before is not counted
  // twice, and a second finish adds 0.
  const double increment = total_ - done_;
  boundedAdd(increment);
  const double overall = parent_ == nullptr ? done_ : propagate(*parent_, increment * weight_);
  const std::string finishedPath = path();
  reportAndPoll(overall, loggers, cancelRequested, reportProgress, &finishedPath);
}

// Weights are normalized together with ownShare: 3 and 1 with ownShare 0 become 0.75 and 0.25.
// Their total must not be zero when specs has entries.
std::vector<TaskProgress> TaskProgress::createSubtasks(const std::vector<std::pair<double, std::string>>& specs,
                                                       double ownShare) {
  scale_ = ownShare;
  double sum = 0.0;
  for (const auto& spec : specs) sum += spec.first;
  std::vector<TaskProgress> children;
  children.reserve(specs.size());
  for (const auto& [weight, name] : specs) children.emplace_back(name, this, weight / (ownShare + sum));
  return children;
}

std::vector<TaskProgress> TaskProgress::createNumberedSubtasks(const std::string& name, std::size_t count) {
  std::vector<TaskProgress> children;
  // Returning before scale_ is cleared lets a node without children still advance by itself.
  if (count == 0) return children;
  scale_ = 0.0;
  children.reserve(count);
  const double weight = 1.0 / static_cast<double>(count);
  for (std::size_t i = 0; i < count; ++i) children.emplace_back(name + "_" + std::to_string(i), this, weight);
  return children;
}

std::string TaskProgress::path() const {
  std::string text = parent_ != nullptr ? parent_->path() + "/" : std::string();
  return text + "[" + name_ + "]";
}

}  // namespace kwarel::tpautomarking
