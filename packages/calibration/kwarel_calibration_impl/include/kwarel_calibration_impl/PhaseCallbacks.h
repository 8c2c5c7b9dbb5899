#pragma once

// The run's callbacks: one logger per phase made from the Feedback the caller hands out for it,
// the fixed mapping between the logger channels and the caller's log levels, and progress
// sub-ranges within a phase.

#include <functional>

#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_types/CalibrationRecords.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

// Every channel keeps its own copy of the Feedback: debug and trace 10, verbose 15, info 20,
// warning 30, error 40; progress forwarded; progressStatus ignored. Empty Feedback members do
// nothing.
LoggerCallbacks makeLoggerCallbacks(const Feedback& feedback);

// The reverse direction, over a logger that outlives the result: level 0 to trace, 10 debug, 15
// verbose, 20 info, 30 warning, 40 and 50 error; other levels are dropped.
Feedback makeFeedback(const LoggerCallbacks& logger);

// Asks the progress callback once per phase, in phase order (the tie-point phase only with a
// tie-point callback), for the Feedback of that phase. An empty progress callback throws
// std::bad_function_call.
InitialProcessingCallbacks makeInitialProcessingCallbacks(const ProgressCallback& progress,
                                                          const std::function<bool()>& cancel,
                                                          bool hasTiePointCallback);

// p in 0..100 reaches the parent as a + (b - a) * p / 100, in integers truncated toward zero.
std::function<void(int)> createSubProgress(int a, int b, const std::function<void(int)>& parent);

}  // namespace kwarel::calibration
