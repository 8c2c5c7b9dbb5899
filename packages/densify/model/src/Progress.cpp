/*
 * Scales an advance by the weights on its way up the task tree; the value reached at the root goes
 * to the progress callback before the cancel callback is asked. Children hold their parent's raw
 * address, so a task must outlive its children and stay in place once split. LoggedStep stands
 * apart from the tree and brackets a step with log lines.
 */
#include "kwarel_model/Progress.h"

#include <algorithm>
#include <iostream>
#include <numeric>

namespace kwarel::model {

namespace {
// One thrower serves all tasks of the process. If it returned instead of throwing, the cancelled
// advance or finish would return normally too.
ProgressTask::CancelThrower cancelThrower = [] { throw CancelRequested(); };
}

void ProgressTask::setCancelThrower(CancelThrower thrower) { cancelThrower = thrower; }

ProgressTask::ProgressTask(std::string name, ProgressTask* parent, double weight)
    : name_(std::move(name)), parent_(parent), weight_(weight) {}

ProgressTask::ProgressTask(ProgressTask&& other) noexcept
    : name_(std::move(other.name_)),
      parent_(other.parent_),
      end_(other.end_),
      current_(other.current_),
      scale_(other.scale_),
      weight_(other.weight_) {
  // The moved-from task is still destroyed; without this its destructor would complete the same
  // share into the parent again.
  other.parent_ = nullptr;
}

ProgressTask::~ProgressTask() {
  if (parent_ != nullptr) complete();
}

// Hands the missing part up: at 0.6 of 1 with weight 0.25 the parent gains 0.4 * 0.25 = 0.1. After
// finish() the rest is 0, so destruction adds nothing.
void ProgressTask::complete() {
  const double rest = end_ - current_;
  current_ = end_;
  if (parent_ != nullptr) parent_->propagate(rest * weight_);
}

// scale_ is not applied here, so a split task still takes in its children's shares. An amount of
// 0.5 on a child of weight 0.4, under a parent of weight 0.5, adds 0.2 to the parent and 0.1 to
// the root.
double ProgressTask::propagate(double amount) {
  current_ = std::min(current_ + amount, end_);
  double value = current_;
  const ProgressTask* child = this;
  for (ProgressTask* p = parent_; p != nullptr; p = p->parent_) {
    amount *= child->weight_;
    p->current_ = std::min(p->current_ + amount, p->end_);
    value = p->current_;
    child = p;
  }
  return value;
}

void ProgressTask::report(double rootValue, const LogFunction& log, const CancelFunction& cancel,
                          const ProgressFunction& progress) const {
  callProgress(progress, std::clamp(rootValue * 100.0, 0.0, 100.0));
  if (callCancel(cancel)) {
    callLog(log, LogLevel::Info, "Cancelled by user");
    cancelThrower();
  }
}

void ProgressTask::advance(double amount, const LogFunction& log, const CancelFunction& cancel,
                           const ProgressFunction& progress) {
  // After a split scale_ is 0: direct advances add nothing but still report and ask for
  // cancellation.
  const double d = amount * scale_;
  current_ = std::min(current_ + d, end_);
  const double root = parent_ != nullptr ? parent_->propagate(d * weight_) : current_;
  report(root, log, cancel, progress);
}

void ProgressTask::finish(const LogFunction& log, const CancelFunction& cancel, const ProgressFunction& progress,
                          LogLevel level) {
  const double rest = end_ - current_;
  // Set before the callbacks run, so that if one throws, the destructor finds no rest to add.
  current_ = end_;
  const double root = parent_ != nullptr ? parent_->propagate(rest * weight_) : end_;
  callProgress(progress, std::clamp(root * 100.0, 0.0, 100.0));
  callLog(log, level, "Task: " + printTaskPath(*this) + " finished.");
  if (callCancel(cancel)) {
    callLog(log, LogLevel::Info, "Cancelled by user");
    cancelThrower();
  }
}

// Weights are normalised by their sum: 1 and 3 become shares of 0.25 and 0.75.
std::vector<ProgressTask> ProgressTask::split(const std::vector<Subtask>& subtasks) {
  scale_ = 0.0;
  double sum = 0.0;
  for (const Subtask& s : subtasks) sum += s.weight;
  std::vector<ProgressTask> children;
  children.reserve(subtasks.size());
  // all-zero weights would give every child a NaN share: they get none
  for (const Subtask& s : subtasks) children.emplace_back(s.name, this, sum > 0.0 ? s.weight / sum : 0.0);
  return children;
}

std::vector<ProgressTask> ProgressTask::splitByWeights(const std::string& base,
                                                       const std::vector<double>& subtaskWeights) {
  // An empty split would silence the task's own advances and leave no child to replace them.
  if (subtaskWeights.empty()) throw std::invalid_argument("subtaskWeights must not be empty");
  std::vector<Subtask> subtasks;
  subtasks.reserve(subtaskWeights.size());
  for (std::size_t i = 0; i < subtaskWeights.size(); ++i)
    subtasks.emplace_back(subtaskWeights[i], base + "_" + std::to_string(i));
  return split(subtasks);
}

std::string printTaskPath(const ProgressTask& task) {
  std::string path = "[" + task.name() + "]";
  for (const ProgressTask* p = task.parent(); p != nullptr; p = p->parent()) path = "[" + p->name() + "]/" + path;
  return path;
}

LoggedStep::LoggedStep(const LogFunction& log, LogLevel level, std::string message)
    : log_(log), level_(level), message_(std::move(message)) {
  // If this call throws, the object never exists and no closing line follows.
  callLog(log_, level_, message_);
}

void LoggedStep::close() noexcept {
  if (closed_) return;
  // Marked first, so the destructor stays quiet after an explicit close().
  closed_ = true;
  try {
    callLog(log_, level_, message_ + (done_ ? " done" : " failed"));
  } catch (const ExceptionInCallback& e) {
    try {
      // Rethrown to reach the original's what() instead of the wrapper's fixed text.
      e.rethrowOriginal();
    } catch (const std::exception& original) {
      std::cerr << "exception raised from logger: \"" << original.what() << "\"\n";
    } catch (...) {
      std::cerr << "unknown exception raised from logger\n";
    }
  } catch (...) {
    std::cerr << "unknown exception raised from logger\n";
  }
}

}  // namespace kwarel::model
