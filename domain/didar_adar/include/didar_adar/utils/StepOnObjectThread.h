#pragma once

#include <functional>

class QObject;
class WorkflowTask;

namespace didar_adar::utils {

// Runs the part of a workflow step that must run on the thread of `owner` (project data, models
// and layers live on the GUI thread) and waits for it on the step's own pool thread. `job` gets
// the function that ends it with its outcome; it may end later (an import that reports when it
// is done). Called on the step's thread, never on the owner's. The wait ends with false when the task is cancelled, or when `owner` goes before the
// job ran; the job holds nothing of the task, so it may still end after the step has given up.
bool runStepPartOnThreadOf(QObject* owner, const WorkflowTask& task,
                           std::function<void(std::function<void(bool)> done)> job);

} // namespace didar_adar::utils
