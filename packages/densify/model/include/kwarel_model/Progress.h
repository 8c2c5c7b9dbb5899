#pragma once

// Weighted progress tasks: a tree of tasks whose advances add up to one percentage at the root,
// each report also asking the cancel callback. A step that opens and closes with a log line.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "kwarel_model/Callbacks.h"

namespace kwarel::model {

// Thrown by an advance or a finish once the cancel callback has answered true.
class CancelRequested : public std::logic_error {
 public:
  CancelRequested() : std::logic_error("Densification stopped on user request") {}
};

struct Subtask {
  double weight = 1.0;
  std::string name;
  Subtask(double w, std::string n) : weight(w), name(std::move(n)) {}
  Subtask(float w, std::string n) : weight(static_cast<double>(w)), name(std::move(n)) {}
};

class ProgressTask {
 public:
  // How a cancellation leaves a report: the package raises its own error class.
  using CancelThrower = void (*)();

  ProgressTask(std::string name, ProgressTask* parent = nullptr, double weight = 1.0);
  ProgressTask(const ProgressTask&) = delete;
  ProgressTask& operator=(const ProgressTask&) = delete;
  ProgressTask(ProgressTask&& other) noexcept;
  ProgressTask& operator=(ProgressTask&&) = delete;
  // A task left unfinished completes silently into its parent.
  ~ProgressTask();

  void advance(double amount, const LogFunction& log, const CancelFunction& cancel,
               const ProgressFunction& progress);
  void finish(const LogFunction& log, const CancelFunction& cancel, const ProgressFunction& progress,
              LogLevel level = LogLevel::Debug);
  std::vector<ProgressTask> split(const std::vector<Subtask>& subtasks);
  std::vector<ProgressTask> splitByWeights(const std::string& base, const std::vector<double>& subtaskWeights);
  // Adds an amount to this task, clamped at its end, and carries it up to the root, each
  // ancestor taking it times its child's weight; returns the root's value.
  double propagate(double amount);

  const std::string& name() const { return name_; }
  double end() const { return end_; }
  double current() const { return current_; }
  double scale() const { return scale_; }
  double weight() const { return weight_; }
  const ProgressTask* parent() const { return parent_; }

  static void setCancelThrower(CancelThrower thrower);

 private:
  void report(double rootValue, const LogFunction& log, const CancelFunction& cancel,
              const ProgressFunction& progress) const;
  void complete();

  std::string name_;
  ProgressTask* parent_ = nullptr;
  double end_ = 1.0;
  double current_ = 0.0;
  double scale_ = 1.0;
  double weight_ = 1.0;
};

// The same as task.propagate(amount), for the surface-model package.
inline double advanceProgressTask(ProgressTask& task, double amount) { return task.propagate(amount); }

// The task's path from the root: "[root]/[child]/...".
std::string printTaskPath(const ProgressTask& task);

// Advances a task from a step that only knows its own fractions.
class TaskReporter {
 public:
  TaskReporter(ProgressTask& task, LogFunction log, CancelFunction cancel, ProgressFunction progress)
      : task_(task), log_(std::move(log)), cancel_(std::move(cancel)), progress_(std::move(progress)) {}
  ProgressFunction function() const {
    TaskReporter copy = *this;
    return [copy](double amount) { copy.task_.advance(amount, copy.log_, copy.cancel_, copy.progress_); };
  }

 private:
  ProgressTask& task_;
  LogFunction log_;
  CancelFunction cancel_;
  ProgressFunction progress_;
};

// Logs its message when opened and again with " done" or " failed" when closed. A failing log
// call while closing goes to the standard error stream, never out of the destructor.
class LoggedStep {
 public:
  LoggedStep(const LogFunction& log, LogLevel level, std::string message);
  LoggedStep(const LoggedStep&) = delete;
  LoggedStep& operator=(const LoggedStep&) = delete;
  ~LoggedStep() { close(); }
  void markDone() { done_ = true; }
  void close() noexcept;

 private:
  const LogFunction& log_;
  LogLevel level_;
  std::string message_;
  bool done_ = false;
  bool closed_ = false;
};

}  // namespace kwarel::model
