#pragma once

// The report and the cancellation poll that follow every progress step of a tree; the preloading
// makes its own steps under its progress lock.

#include <functional>

#include "kwarel_calibration_tpautomarking/Types.h"

namespace kwarel::tpautomarking {

// The whole percentage of an overall progress, limited to 0..100 and truncated.
int percentOf(double overall);

// Guarded cancellation poll: logs "Cancelled by user" and throws UserCanceled on a true answer.
void pollCancellation(const Loggers& loggers, const std::function<bool()>& cancelRequested);

}  // namespace kwarel::tpautomarking
