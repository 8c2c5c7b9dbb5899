#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::tpautomarking {

// One node of a weighted progress tree. Children are values owned by the caller; they must stay
// in place while used and the parent must outlive them. All nodes of one tree share one lock,
// so concurrent advances and finishes lose no increment of a shared ancestor.
class TaskProgress {
 public:
  explicit TaskProgress(std::string name);
  TaskProgress(std::string name, TaskProgress* parent, double weight);

  // advance and finish take copies of the loggers and the two callbacks.
  void advance(double fraction, Loggers loggers, std::function<bool()> cancelRequested,
               std::function<void(int)> reportProgress);
  void finish(Loggers loggers, std::function<bool()> cancelRequested, std::function<void(int)> reportProgress);

  // Adds an amount to a node and the weighted amounts to its ancestors; returns the root's done.
  // Not locked: the caller serialises.
  static double propagate(TaskProgress& node, double amount);

  std::vector<TaskProgress> createSubtasks(const std::vector<std::pair<double, std::string>>& specs,
                                           double ownShare);
  std::vector<TaskProgress> createNumberedSubtasks(const std::string& name, std::size_t count);

  std::string path() const;

  double scale() const { return scale_; }

 private:
  friend struct TaskProgressTestAccess;

  void boundedAdd(double amount);
  void reportAndPoll(double overall, const Loggers& loggers, const std::function<bool()>& cancelRequested,
                     const std::function<void(int)>& reportProgress, const std::string* finishedPath);

  std::string name_;
  TaskProgress* parent_ = nullptr;
  double total_ = 1.0;
  double done_ = 0.0;
  double scale_ = 1.0;
  double weight_ = 1.0;
  std::shared_ptr<std::recursive_mutex> treeLock_;
};

}  // namespace kwarel::tpautomarking
