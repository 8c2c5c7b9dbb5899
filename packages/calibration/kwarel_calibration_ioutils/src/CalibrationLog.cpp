/*
 * A log line is built up in a short-lived message object, whose destructor turns it into a record
 * and hands it to a source, which passes it on to the attached sinks. Source and sink point at
 * each other, and either one's destructor cuts the link. The shared source is made on first use,
 * with a sink already attached that forwards records to the program's log. The source's mutex
 * guards its sink list and stays held while sinks run, so a sink must not log to or change that
 * source from within its callbacks.
 */
#include "kwarel_calibration_ioutils/CalibrationLog.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <iostream>

#include "utils/Log.h"

namespace kwarel::calibration {

// Both separator styles count, so "a\b/c.cpp" gives "c.cpp"; a null path or one ending in a
// separator gives an empty string.
std::string sourceBaseName(const char* path) {
  if (path == nullptr) return {};
  const char* base = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '\\' || *p == '/') base = p + 1;
  }
  return base;
}

LogSink::~LogSink() {
  if (source != nullptr) source->removeSink(this);
}

bool LogSink::accepts(const LogRecord&) const { return true; }

// Only replacing one source by another is refused; null always detaches.
void LogSink::setSource(LogSource* newSource) {
  if (newSource != nullptr && source != nullptr) {
    std::cerr << "Error, the sink already has a source" << std::endl;
    return;
  }
  source = newSource;
}

LogSource::~LogSource() {
  std::lock_guard<std::mutex> lock(mutex_);
  for (LogSink* sink : sinks_) sink->source = nullptr;
  sinks_.clear();
}

void LogSource::dispatch(const LogRecord& record) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (LogSink* sink : sinks_) {
    if (sink->enabled && sink->accepts(record)) sink->consume(record);
  }
}

// Adding a sink twice succeeds but keeps a single entry, so it gets each record once. Null, or a
// sink held by another source, is refused.
bool LogSource::addSink(LogSink* sink) {
  if (sink == nullptr) return false;
  std::lock_guard<std::mutex> lock(mutex_);
  if (sink->source != nullptr && sink->source != this) return false;
  if (std::find(sinks_.begin(), sinks_.end(), sink) == sinks_.end()) sinks_.push_back(sink);
  sink->source = this;
  return true;
}

// An unknown or null sink leaves the list as it is.
void LogSource::removeSink(LogSink* sink) {
  std::lock_guard<std::mutex> lock(mutex_);
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
  if (sink != nullptr && sink->source == this) sink->source = nullptr;
}

std::size_t LogSource::sinkCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sinks_.size();
}

namespace {
LogSink& programSink();
}

LogSource& logSource() {
  static LogSource source;
  // The program's log receives the channel from the start, so that error lines are not lost.
  // The sink is created after the source and therefore destroyed before it.
  static const bool attached = source.addSink(&programSink());
  (void)attached;
  return source;
}

LogMessage::LogMessage(LogSource& source, uint8_t level, std::string prefix, SourceLocation location)
    : source(&source), level(level), text(std::move(prefix)), file(std::move(location.file)), line(location.line) {}

// The time stamp is that of the message's end, not of its creation.
LogMessage::~LogMessage() {
  LogRecord record;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  localtime_r(&now, &record.time);
  record.level = level;
  record.text = std::move(text);
  record.file = std::move(file);
  record.line = line;
  try {
    source->dispatch(record);
  } catch (...) {
    // Sinks must not throw; a destructor cannot pass the failure on.
  }
}

LogMessage& LogMessage::setLocation(const SourceLocation& location) {
  file = location.file;
  line = location.line;
  return *this;
}

// The returned temporary dies at the end of the full statement, after all text was streamed in,
// and that sends the line. A message kept in a named variable is sent only when its scope ends.
LogMessage logError() { return LogMessage(logSource(), LevelError, {}, {}); }
LogMessage logWarning() { return LogMessage(logSource(), LevelWarning, {}, {}); }
LogMessage logNotice() { return LogMessage(logSource(), LevelNotice, {}, {}); }
LogMessage logInfo() { return LogMessage(logSource(), LevelInfo, {}, {}); }

namespace {

class ProgramLogSink : public LogSink {
 public:
  void consume(const LogRecord& record) override {
    // Levels other than the three below go out as Info.
    int level = corv::log::Info;
    switch (record.level) {
      case LevelError: level = corv::log::Error; break;
      case LevelWarning: level = corv::log::Warning; break;
      case LevelNotice: level = corv::log::Notice; break;
      default: break;
    }
    CORV_LOG(level) << "Calibration: " << record.text
                    << (record.file.empty() ? std::string() : " (" + record.file + ":" + std::to_string(record.line) + ")");
  }
};

LogSink& programSink() {
  static ProgramLogSink sink;
  return sink;
}

}  // namespace


}  // namespace kwarel::calibration
