#include "kwarel_dsm/Progress.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kwarel_model/UserInterruption.h"

namespace kwarel::dsm {

namespace {
void report(double rootValue, const model::ProgressFunction& progress) {
  model::callProgress(progress, std::clamp(rootValue * 100.0, 0.0, 100.0));
}
void pollCancel(const model::LogFunction& log, const CancelFunction& cancel) {
  if (model::callCancel(cancel)) {
    model::callLog(log, model::LogLevel::Info, "Cancelled by user");
    throw model::UserInterruption();
  }
}
}  // namespace

void advanceTask(model::ProgressTask& task, double amount, model::LogFunction log, CancelFunction cancel,
                 model::ProgressFunction progress) {
  // The task's own units; a sum that is not a number completes the task (the clamp at the end would
  // keep the NaN).
  double step = amount * task.scale();
  if (std::isnan(task.current() + step)) step = std::numeric_limits<double>::infinity();
  report(model::advanceProgressTask(task, step), progress);
  pollCancel(log, cancel);
}

void finishTask(model::ProgressTask& task, model::LogFunction log, CancelFunction cancel,
                model::ProgressFunction progress, model::LogLevel level) {
  report(model::advanceProgressTask(task, task.end() - task.current()), progress);
  model::callLog(log, level, "Task: " + model::printTaskPath(task) + " finished.");
  pollCancel(log, cancel);
}

}  // namespace kwarel::dsm
