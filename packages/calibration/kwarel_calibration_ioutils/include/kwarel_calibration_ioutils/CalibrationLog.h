#pragma once

// The calibration packages' own log channel: a message collects text, carries a level and a
// source location, and on destruction hands one record to every sink of the process-wide source.

#include <cstdint>
#include <ctime>
#include <mutex>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace kwarel::calibration {

enum class ErrorEstimatorType : std::int32_t;

// Levels used on this channel.
enum CalibrationLogLevel : uint8_t { LevelInfo = 3, LevelNotice = 5, LevelWarning = 6, LevelError = 7 };

struct SourceLocation {
  SourceLocation() = default;
  SourceLocation(std::string file, uint64_t line) : file(std::move(file)), line(line) {}
  std::string file;
  uint64_t line = ~uint64_t{0};
};

// Text after the last backslash or slash of a compile-time file path.
std::string sourceBaseName(const char* path);

struct LogRecord {
  uint8_t level = 0;
  std::string text;
  std::string file;
  uint64_t line = ~uint64_t{0};
  std::tm time{};
};

class LogSource;
struct LogSourceTestAccess;

// A sink receives the records its filter accepts while it is enabled. Sinks must not throw
// and must not log on the same source from consume or accepts.
class LogSink {
 public:
  virtual ~LogSink();
  virtual void consume(const LogRecord& record) = 0;
  virtual bool accepts(const LogRecord& record) const;

  // Attaching a sink that already has a source leaves it there and prints an error line on
  // standard error; null always detaches.
  void setSource(LogSource* source);

  bool enabled = true;
  LogSource* source = nullptr;  // the source the sink is attached to; null when detached
};

class LogSource {
 public:
  LogSource() = default;
  LogSource(const LogSource&) = delete;
  LogSource& operator=(const LogSource&) = delete;
  ~LogSource();

  // Delivers one record to the enabled, accepting sinks in list order under the mutex.
  void dispatch(const LogRecord& record);

 private:
  friend class LogSink;
  friend LogSource& logSource();
  friend struct LogSourceTestAccess;
  // Adds the sink to the list and makes this its source; false when the sink already belongs
  // to another source.
  bool addSink(LogSink* sink);
  // Removes the sink from the list and detaches it.
  void removeSink(LogSink* sink);
  std::size_t sinkCount() const;

  mutable std::mutex mutex_;
  std::vector<LogSink*> sinks_;
};

// The process-wide source, created on first use with the program-log sink attached; it forwards
// the channel to the program's log: 7 -> Error, 6 -> Warning, 5 -> Notice, 3 (and anything
// else) -> Info.
LogSource& logSource();

class LogMessage {
 public:
  LogMessage(LogSource& source, uint8_t level, std::string prefix, SourceLocation location);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();

  LogMessage& setLocation(const SourceLocation& location);

  // The text form of a two-view error-estimator type; defined beside the estimators.
  LogMessage& operator<<(ErrorEstimatorType type);

  LogMessage& operator<<(const std::string& appended) {
    text += appended;
    return *this;
  }
  // Every value is formatted by its own default-state stream.
  template <class T>
  LogMessage& operator<<(const T& value) {
    std::ostringstream stream;
    stream << value;
    text += stream.str();
    return *this;
  }

  LogSource* source;  // not owned
  uint8_t level;
  std::string text;
  std::string file;
  uint64_t line;
};

LogMessage logError();
LogMessage logWarning();
LogMessage logNotice();
LogMessage logInfo();

}  // namespace kwarel::calibration

#define KWAREL_CALIBRATION_LOCATION \
  ::kwarel::calibration::SourceLocation(::kwarel::calibration::sourceBaseName(__FILE__), __LINE__)
