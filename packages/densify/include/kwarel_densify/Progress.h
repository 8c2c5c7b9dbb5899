#pragma once

// The progress tree, logged steps and callback timing of a densification, shared with the
// surface-model package and named here in the densification's own namespace.
#include "kwarel_model/CallbackTimer.h"
#include "kwarel_model/Progress.h"

namespace kwarel::densify {

using model::CallbackTimer;
using model::LoggedStep;
using model::ProgressTask;
using model::Subtask;
using model::TaskReporter;

}  // namespace kwarel::densify
