/*
 * Records what the log source sends while an object of this class exists: the constructor
 * registers it as a sink and the destructor takes it out, so its scope bounds what a test sees.
 */
#pragma once

// Collects the calibration log's messages while it lives.

#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <algorithm>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration::testing {

class LogCapture : public LogSink {
 public:
  LogCapture() { kwarel::calibration::LogSourceTestAccess::addSink(logSource(), this); }
  ~LogCapture() override { kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), this); }
  void consume(const LogRecord& record) override { records.push_back(record); }
  // True only when a record's whole text equals the argument; a substring does not match.
  bool contains(const std::string& text) const {
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) { return r.text == text; });
  }
  std::vector<LogRecord> records;
};

}  // namespace kwarel::calibration::testing
