/*
 * Builds log line prefixes, sends finished lines to a console stream or a file sink, and hands
 * error lines to registered recorders. A line is put together in the caller's own string stream
 * and written in one go under the sink mutex, so lines from different threads do not mix. A
 * non-null console pointer selects the console; otherwise the file sink is used if there is one.
 * Lower level numbers are more severe. The threshold is stored here but not checked by the write
 * functions, so that is up to the caller.
 */
#include "utils/Log.h"

#include "utils/TimeText.h"

#include <array>
#include <atomic>
#include <algorithm>
#include <chrono>
#include <deque>
#include <cstdio>
#include <iomanip>
#include <iostream>
#include <mutex>

#include <sys/syscall.h>
#include <unistd.h>

namespace corv::utils {
namespace {

constexpr std::size_t kMaxPrefixItems = 6;
constexpr std::array<const char*, 7> kLevelWords = {"CRITICAL", "ERROR", "WARNING", "NOTICE",
                                                    "INFO",     "DEBUG", "VERBOSE"};

// Relaxed access is enough, because no other data is published through this value.
std::atomic<int> gThreshold{corv::log::Notice};

struct PrefixList {
    std::size_t count = 1;
    std::array<int, kMaxPrefixItems> codes{corv::log::Level};
};
PrefixList gPrefix;

struct SinkState {
    std::mutex mutex;
    std::ostream* console = &std::cout;
    std::unique_ptr<LogFileSink> file;
    bool alwaysFlush = false;
};

SinkState& sinks()
{
    // Never destroyed, so statements logged during static destruction stay safe; the file sink
    // is closed by the holder below.
    static auto* state = new SinkState;
    return *state;
}

// Closes the file sink at program exit. Lines logged after that find neither console nor file and
// are dropped.
struct FileSinkCloser {
    ~FileSinkCloser()
    {
        std::lock_guard lock(sinks().mutex);
        sinks().file.reset();
    }
} gFileSinkCloser;

std::string_view fileName(const char* path, std::size_t size)
{
    // The size includes the terminating null, as sizeof does for a string literal, so one is taken
    // off.
    std::string_view text(path, size > 0 ? size - 1 : 0);
    const auto slash = text.find_last_of("/\\");
    return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

} // namespace

int logLevel()
{
    return gThreshold.load(std::memory_order_relaxed);
}

void setLogLevel(int level)
{
    gThreshold.store(level, std::memory_order_relaxed);
}

// Codes beyond the sixth are ignored, and an empty list turns the prefix off. The list has no
// lock, so it must be set before other threads log.
void setLogPrefixItems(const std::vector<int>& codes)
{
    gPrefix.count = std::min(codes.size(), kMaxPrefixItems);
    for (std::size_t i = 0; i < gPrefix.count; ++i) gPrefix.codes[i] = codes[i];
}

void setLogAlwaysFlush(bool alwaysFlush)
{
    std::lock_guard lock(sinks().mutex);
    sinks().alwaysFlush = alwaysFlush;
}

void writeLogPrefix(int level, const char* sourcePath, std::size_t sourcePathSize, int line, std::ostream& out)
{
    if (gPrefix.count == 0) return;
    bool haveTime = false;
    int64_t seconds = 0;
    int64_t milliseconds = 0;
    // The clock is read when the first time item asks for it, so all time items in a prefix show
    // the same instant and a prefix without them skips the read.
    auto takeTime = [&] {
        if (haveTime) return;
        // 100-nanosecond ticks since 1970-01-01 UTC, read once per line.
        const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(
                               std::chrono::system_clock::now().time_since_epoch())
                               .count();
        seconds = ticks / 10'000'000;
        // 12'345'678 ticks are 1 second and, from 1234 % 1000, 234 milliseconds.
        milliseconds = (ticks / 10'000) % 1000;
        haveTime = true;
    };
    auto timePattern = [&](const char* zone) {
        char millis[8];
        std::snprintf(millis, sizeof millis, "%03d", static_cast<int>(milliseconds));
        // The milliseconds go in as ready digits because formatTime is given whole seconds.
        return std::string("%T.") + millis + "T" + zone;
    };

    for (std::size_t i = 0; i < gPrefix.count; ++i) {
        if (i > 0) out << ' ';
        switch (gPrefix.codes[i]) {
        case corv::log::Level:
            // A level outside the table prints no word instead of reading past the array.
            if (level >= 0 && level < static_cast<int>(kLevelWords.size())) out << kLevelWords[level];
            break;
        case corv::log::LocalDate:
            takeTime();
            out << '[' << formatTime(seconds, "%F", false) << ']';
            break;
        case corv::log::UtcDate:
            takeTime();
            out << '[' << formatTime(seconds, "%F", true) << ']';
            break;
        case corv::log::LocalTime:
            takeTime();
            out << '[' << formatTime(seconds, timePattern("%z"), false) << ']';
            break;
        case corv::log::UtcTime:
            takeTime();
            out << '[' << formatTime(seconds, timePattern("+0000"), true) << ']';
            break;
        case corv::log::SourceLocation:
            out << '[' << fileName(sourcePath, sourcePathSize) << ':' << line << ']';
            break;
        case corv::log::ThreadId:
            out << '[' << static_cast<unsigned long>(::syscall(SYS_gettid)) << ']';
            break;
        default:
            break;
        }
    }
    out << ": ";
}

void endLogLine(std::ostream& out)
{
    out << '\n';
}

struct LogErrorRecorder::State {
    mutable std::mutex mutex;
    std::size_t keep = 8;
    std::deque<std::string> lines;
};

namespace {

struct RecorderList {
    std::mutex mutex;
    std::vector<LogErrorRecorder*> recorders;
};

RecorderList& recorderList()
{
    // Left allocated, so recorders with static lifetime can still unregister during program exit.
    static auto* list = new RecorderList;
    return *list;
}

} // namespace

LogErrorRecorder::LogErrorRecorder(std::size_t keep) : state_(std::make_unique<State>())
{
    // At least one line is kept, even when 0 is asked for.
    state_->keep = std::max<std::size_t>(1, keep);
    std::lock_guard lock(recorderList().mutex);
    recorderList().recorders.push_back(this);
}

LogErrorRecorder::~LogErrorRecorder()
{
    // Waits for a writeLogLine that is going through the list, so a recorder does not disappear
    // while its record is being called.
    std::lock_guard lock(recorderList().mutex);
    auto& all = recorderList().recorders;
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<std::string> LogErrorRecorder::lines() const
{
    std::lock_guard lock(state_->mutex);
    return {state_->lines.begin(), state_->lines.end()};
}

void LogErrorRecorder::clear()
{
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

void LogErrorRecorder::record(const std::string& line)
{
    std::lock_guard lock(state_->mutex);
    state_->lines.push_back(line);
    while (state_->lines.size() > state_->keep) state_->lines.pop_front();
}

// Recorders get the message without its first prefixSize characters and without trailing line
// breaks, while the sink gets the full text. The list lock is released before the sink lock is
// taken, so the two are not held together.
void writeLogLine(const std::ostringstream& stream, int level, std::size_t prefixSize)
{
    if (level <= corv::log::Error) {
        std::lock_guard lock(recorderList().mutex);
        if (!recorderList().recorders.empty()) {
            std::string_view text = stream.view();
            text.remove_prefix(std::min(prefixSize, text.size()));
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
            for (auto* recorder : recorderList().recorders) recorder->record(std::string(text));
        }
    }
    writeLogLine(stream, level);
}

void writeLogLine(const std::ostringstream& stream, int level)
{
    auto& state = sinks();
    bool flush = false;
    {
        std::lock_guard lock(state.mutex);
        // While the console is set, an installed file is not written to.
        if (state.console) {
            *state.console << stream.view();
            flush = level < corv::log::Info || state.alwaysFlush;
        } else if (state.file) {
            state.file->write(std::string(stream.view()));
        }
    }
    if (flush) {
        // The lock was released after writing, so another thread may have switched to a file sink
        // since; the pointer has to be checked again.
        std::lock_guard lock(state.mutex);
        if (state.console) state.console->flush();
    }
}

void flushLog()
{
    std::lock_guard lock(sinks().mutex);
    if (sinks().console) sinks().console->flush();
}

void installLogFileSink(std::unique_ptr<LogFileSink> sink)
{
    std::lock_guard lock(sinks().mutex);
    sinks().file = std::move(sink);
    // Clearing the pointer is what directs lines to the file sink.
    sinks().console = nullptr;
}

void logToConsole()
{
    std::lock_guard lock(sinks().mutex);
    sinks().file.reset();
    sinks().console = &std::cout;
}

void setLogConsoleStream(std::ostream* stream)
{
    std::lock_guard lock(sinks().mutex);
    // Has no effect while a file sink is in use. Null selects std::cout. The stream is not owned,
    // so it must live until it is replaced.
    if (sinks().console) sinks().console = stream ? stream : &std::cout;
}

} // namespace corv::utils
