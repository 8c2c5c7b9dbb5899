#pragma once

// The tests attach their own sinks to a log source to read what the calibration code reports.
#include "kwarel_calibration_ioutils/CalibrationLog.h"

#include <cstddef>

namespace kwarel::calibration {

struct LogSourceTestAccess {
  static bool addSink(LogSource& source, LogSink* sink) { return source.addSink(sink); }
  static void removeSink(LogSource& source, LogSink* sink) { source.removeSink(sink); }
  static std::size_t sinkCount(const LogSource& source) { return source.sinkCount(); }
};

}  // namespace kwarel::calibration
