#pragma once

// Progress of the package's long filters through a tree of tasks: each report is the root's share
// of work done, and each report asks the cancellation callback.
#include "kwarel_dsm/Types.h"
#include "kwarel_model/Callbacks.h"
#include "kwarel_model/Progress.h"

namespace kwarel::dsm {

// Adds `amount` to the task (clamped at its end, which a NaN amount reaches at once), reports the
// root's progress in percent and throws kwarel::model::UserInterruption, after logging "Cancelled
// by user", when the cancellation callback answers true.
void advanceTask(model::ProgressTask& task, double amount, model::LogFunction log, CancelFunction cancel,
                 model::ProgressFunction progress);

// Completes the task, reports, logs "Task: [path] finished." at `level`, then asks for cancellation
// as advanceTask does.
void finishTask(model::ProgressTask& task, model::LogFunction log, CancelFunction cancel,
                model::ProgressFunction progress, model::LogLevel level);

}  // namespace kwarel::dsm
