/*
 * Points the log console stream at a string buffer and sets the log level for one object's
 * lifetime, so a test can search the logged text.
 */
#pragma once

#include "utils/Log.h"

#include <sstream>
#include <string>

// Captures the log lines written during its lifetime, at the given threshold.
class LogCapture {
public:
    explicit LogCapture(int level = corv::log::Debug) : previous_(corv::utils::logLevel())
    {
        corv::utils::setLogLevel(level);
        corv::utils::setLogConsoleStream(&stream_);
    }
    ~LogCapture()
    {
        // Detaches the stream before the buffer dies. It is set to null, so read an outer capture
        // before an inner one ends.
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(previous_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text() const { return stream_.str(); }

private:
    int previous_;
    std::ostringstream stream_;
};
