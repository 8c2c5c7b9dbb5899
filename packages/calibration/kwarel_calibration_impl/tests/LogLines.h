#pragma once

// Log lines of a calibration step kept per sink, for tests; the sinks may be called from
// several threads.

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration::testlog {

struct LogLines {
  std::vector<std::string> debug, trace, info, warning, error, verbose;
  LoggerCallbacks logger;
  std::mutex mutex;

  LogLines() {
    logger.debug = sink(debug);
    logger.trace = sink(trace);
    logger.info = sink(info);
    logger.warning = sink(warning);
    logger.error = sink(error);
    logger.verbose = sink(verbose);
  }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  // Some line starts with the prefix.
  static bool has(const std::vector<std::string>& lines, const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  }

 private:
  std::function<void(const std::string&)> sink(std::vector<std::string>& lines) {
    return [this, &lines](const std::string& text) {
      std::lock_guard lock(mutex);
      lines.push_back(text);
    };
  }
};

}  // namespace kwarel::calibration::testlog
