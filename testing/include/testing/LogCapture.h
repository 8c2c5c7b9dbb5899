#pragma once

#include "utils/Log.h"

#include <sstream>
#include <string>

namespace tillora::testing {

// The log lines written while it lives, down to `level` (4: notices and information), in place of
// the console.
class LogCapture {
public:
    explicit LogCapture(int level = 4) : previous(corv::utils::logLevel())
    {
        corv::utils::setLogLevel(level);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&stream);
    }
    ~LogCapture()
    {
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(previous);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::string text() const { return stream.str(); }
    bool contains(const std::string& needle) const { return text().find(needle) != std::string::npos; }

private:
    int previous;
    std::ostringstream stream;
};

} // namespace tillora::testing
