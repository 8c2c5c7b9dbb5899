#pragma once

// Collects the calibration log's messages while it lives.

#include <algorithm>
#include <string>
#include <vector>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration::testing {

class LogCapture : public LogSink {
 public:
  LogCapture() { logSource().addSink(this); }
  ~LogCapture() override { logSource().removeSink(this); }
  void consume(const LogRecord& record) override { records.push_back(record); }
  bool contains(const std::string& text) const {
    return std::any_of(records.begin(), records.end(), [&](const LogRecord& r) { return r.text == text; });
  }
  std::vector<LogRecord> records;
};

}  // namespace kwarel::calibration::testing
