#pragma once

#include "utils/Log.h"

#include <sstream>

// Collects the console log lines written while it lives, at the given threshold.
struct LogCapture {
    std::ostringstream text;
    int level = corv::utils::logLevel();
    explicit LogCapture(int threshold = 4)
    {
        corv::utils::setLogLevel(threshold);
        corv::utils::setLogConsoleStream(&text);
    }
    ~LogCapture()
    {
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(level);
    }
};
