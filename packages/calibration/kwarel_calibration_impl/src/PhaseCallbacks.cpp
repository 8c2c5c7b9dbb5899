/*
 * Translates between the two logging interfaces, Feedback and LoggerCallbacks, and prepares the
 * callbacks of a whole run. makeInitialProcessingCallbacks asks the caller for one Feedback per
 * step, weighted by calibrateStepWeight, and makeLoggerCallbacks wraps each of them; makeFeedback
 * goes the opposite way. The log and progress closures test their target before calling it, so an
 * unset one is skipped.
 */
#include "kwarel_calibration_impl/PhaseCallbacks.h"

#include <memory>

namespace kwarel::calibration {

namespace {

std::function<void(const std::string&)> channel(const Feedback& feedback, int32_t level) {
  return [feedback, level](const std::string& text) {
    if (feedback.log) feedback.log(level, text);
  };
}

// The share of the run the caller may give each phase: 0, 2, 0, 2, 3, 0, 5.
double calibrateStepWeight(CalibrateStep step) {
  switch (step) {
    case CalibrateStep::Keypoints:
    case CalibrateStep::TiePoints: return 2.0;
    case CalibrateStep::Matching: return 3.0;
    case CalibrateStep::Calibrate: return 5.0;
    default: return 0.0;
  }
}

}  // namespace

LoggerCallbacks makeLoggerCallbacks(const Feedback& feedback) {
  LoggerCallbacks logger;
  // Set to a function that does nothing, because calling an empty std::function throws and the
  // phase driver calls this one untested.
  logger.progressStatus = [](LoggerCallbacks::ProgressStatus) {};
  logger.progress = [feedback](int percent) {
    if (feedback.progress) feedback.progress(percent);
  };
  logger.debug = channel(feedback, 10);
  logger.error = channel(feedback, 40);
  logger.info = channel(feedback, 20);
  logger.verbose = channel(feedback, 15);
  logger.trace = channel(feedback, 10);
  logger.warning = channel(feedback, 30);
  return logger;
}

Feedback makeFeedback(const LoggerCallbacks& logger) {
  Feedback feedback;
  // Copies of the channels, as makeLoggerCallbacks keeps the Feedback: the Feedback goes to the
  // caller's tie-point callback and may outlive the logger, whose address it used to keep (a call
  // after the phase ended read a destroyed logger and crashed the run).
  feedback.log = [trace = logger.trace, debug = logger.debug, verbose = logger.verbose, info = logger.info,
                  warning = logger.warning, error = logger.error](int32_t level, const std::string& text) {
    // An unlisted level such as 25 is dropped. Text sent at 50 goes to error, which a logger from
    // makeLoggerCallbacks passes on as 40.
    const std::function<void(const std::string&)>* sink = nullptr;
    switch (level) {
      case 0: sink = &trace; break;
      case 10: sink = &debug; break;
      case 15: sink = &verbose; break;
      case 20: sink = &info; break;
      case 30: sink = &warning; break;
      case 40:
      case 50: sink = &error; break;
      default: return;
    }
    if (*sink) (*sink)(text);
  };
  const auto progress = logger.progress;
  feedback.progress = [progress](int32_t percent) {
    if (progress) progress(percent);
  };
  return feedback;
}

InitialProcessingCallbacks makeInitialProcessingCallbacks(const ProgressCallback& progress,
                                                          const std::function<bool()>& cancel,
                                                          bool hasTiePointCallback) {
  InitialProcessingCallbacks callbacks;
  callbacks.cancel = cancel;
  callbacks.onExtractionSkipped = [] {};
  for (std::size_t i = 0; i < kCalibrateStepCount; ++i) {
    const auto step = static_cast<CalibrateStep>(i);
    // The slot stays null and the caller is asked for no share, so the flag must agree with the
    // tie-point callback given to the run.
    if (step == CalibrateStep::TiePoints && !hasTiePointCallback) continue;
    const Feedback feedback = progress(static_cast<CalibrateStep>(i), calibrateStepWeight(step));
    callbacks.loggers[i] = std::make_unique<LoggerCallbacks>(makeLoggerCallbacks(feedback));
  }
  return callbacks;
}

// Maps 0 to 100 onto a to b in whole numbers: with 70 and 76, 50 gives 73, and 33 gives 70 + 198 /
// 100 = 71.
std::function<void(int)> createSubProgress(int a, int b, const std::function<void(int)>& parent) {
  return [a, b, parent](int percent) {
    if (parent) parent(a + ((b - a) * percent) / 100);
  };
}

}  // namespace kwarel::calibration
