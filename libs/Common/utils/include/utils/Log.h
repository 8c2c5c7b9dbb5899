#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <ostream>
#include <sstream>
#include <vector>

namespace corv::log {

// Severity: lower is more severe. A statement of level L is written when L <= logLevel().
enum LogLevel : int {
    Critical = 0,
    Error = 1,
    Warning = 2,
    Notice = 3,
    Info = 4,
    Debug = 5,
    Verbose = 6,
};

// Items that may start a log line, in the order configured.
enum PrefixItem : int {
    Level = 0,
    LocalDate = 1,
    UtcDate = 2,
    LocalTime = 3,
    UtcTime = 4,
    SourceLocation = 5,
    ThreadId = 6,
};

} // namespace corv::log

namespace corv::utils {

// The file sink interface: appends a finished line to its file.
class LogFileSink {
public:
    virtual ~LogFileSink() = default;
    virtual void write(const std::string& text) = 0;
};

int logLevel();
void setLogLevel(int level);
// Keeps the first six codes; called at start-up before other threads log.
void setLogPrefixItems(const std::vector<int>& codes);
inline void setLogPrefixFields(const std::vector<int>& codes) { setLogPrefixItems(codes); }
void setLogAlwaysFlush(bool alwaysFlush);
void writeLogPrefix(int level, const char* sourcePath, std::size_t sourcePathSize, int line, std::ostream& out);
void endLogLine(std::ostream& out);
void writeLogLine(const std::ostringstream& stream, int level);
// As above; the first `prefixSize` characters are the line's prefix, which recorded errors leave out.
void writeLogLine(const std::ostringstream& stream, int level, std::size_t prefixSize);
void flushLog();
// Makes `sink` the only destination of log lines (the console is dropped).
void installLogFileSink(std::unique_ptr<LogFileSink> sink);
void logToConsole();
// Redirects the console sink to another stream (tests and benchmarks, which must not flood
// standard output); nullptr restores standard output.
void setLogConsoleStream(std::ostream* stream);

// While it lives, keeps the texts (without prefix and line end) of the last ERROR and CRITICAL
// lines, whichever thread logged them and whether or not a sink wrote them: what a failed job
// reports as its reason (without it a failed photo import tells the user only that it failed).
class LogErrorRecorder {
public:
    explicit LogErrorRecorder(std::size_t keep = 8);
    ~LogErrorRecorder();
    LogErrorRecorder(const LogErrorRecorder&) = delete;
    LogErrorRecorder& operator=(const LogErrorRecorder&) = delete;
    // Oldest first.
    std::vector<std::string> lines() const;
    void clear();
    void record(const std::string& line);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// One log statement: prefix on construction, line end and hand-over to the sink on destruction.
class LogStatement {
public:
    LogStatement(int level, const char* sourcePath, std::size_t sourcePathSize, int line) : level_(level)
    {
        writeLogPrefix(level, sourcePath, sourcePathSize, line, stream_);
        prefixSize_ = static_cast<std::size_t>(stream_.tellp());
    }
    ~LogStatement()
    {
        endLogLine(stream_);
        writeLogLine(stream_, level_, prefixSize_);
    }
    LogStatement(const LogStatement&) = delete;
    LogStatement& operator=(const LogStatement&) = delete;
    std::ostream& stream() { return stream_; }

private:
    int level_;
    std::size_t prefixSize_ = 0;
    std::ostringstream stream_;
};

} // namespace corv::utils

// CORV_LOG(corv::log::Info) << "ClassName: " << value;
// Above the threshold this costs one comparison and evaluates none of the message.
#define CORV_LOG(level)                                                                             \
    for (bool corvLogActive_ = static_cast<int>(level) <= ::corv::utils::logLevel(); corvLogActive_; \
         corvLogActive_ = false)                                                                    \
    ::corv::utils::LogStatement(static_cast<int>(level), __FILE__, sizeof(__FILE__), __LINE__).stream()
