#pragma once

// One log line: text written to the stream reaches the callback once, whole, when the stream ends.

#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"

namespace kwarel::calibration {

class CallbackStream : public std::ostringstream {
 public:
  explicit CallbackStream(std::function<void(const std::string&)> callback) : callback_(std::move(callback)) {}
  CallbackStream(const CallbackStream&) = delete;
  CallbackStream& operator=(const CallbackStream&) = delete;
  ~CallbackStream() override {
    if (callback_) callback_(str());
  }

 private:
  std::function<void(const std::string&)> callback_;
};

// The parts written one after the other as a string stream writes them: one log line.
template <class... Parts>
std::string logLine(const Parts&... parts) {
  std::ostringstream stream;
  (stream << ... << parts);
  return stream.str();
}

// Lists inside a log line: "[", then " " and each item, then " ]".
template <typename T>
std::ostream& writeLogList(std::ostream& stream, const std::vector<T>& items) {
  stream << "[";
  for (const auto& item : items) stream << " " << item;
  return stream << " ]";
}

// The callbacks with a debug sink that drops its lines where none is set, for the services that
// write to it unconditionally.
inline LoggerCallbacks withDebugSink(LoggerCallbacks logger) {
  if (!logger.debug) logger.debug = [](const std::string&) {};
  return logger;
}

}  // namespace kwarel::calibration
