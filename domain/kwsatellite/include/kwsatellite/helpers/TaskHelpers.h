#pragma once

#include "kwproject/helpers/Workflow/Workflow.h"

#include <QPointer>

namespace kwsatellite::helpers {

// An asynchronous task body waits for a reply that a cancellation drops with the task's context
// object: end the task at once when it is cancelled, so its workflow completes and no pool
// thread keeps waiting.
inline void finishWhenCanceled(WorkflowTask& task)
{
    QPointer<WorkflowTask> guard(&task);
    QObject::connect(&task, &WorkflowTask::canceled, &task, [guard] {
        if (guard && !guard->isFinished())
            guard->finish(false);
    }, Qt::DirectConnection);
}

// Finishes the task unless it is gone or has finished already.
inline void finishOnce(const QPointer<WorkflowTask>& task, bool result)
{
    if (task && !task->isFinished())
        task->finish(result);
}

} // namespace kwsatellite::helpers
