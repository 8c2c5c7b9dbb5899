#pragma once

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace utils_test {

// Sends log lines to a string for the duration of a test and restores the defaults afterwards.
class LogCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&logged);
        corv::utils::setLogLevel(corv::log::Notice);
        corv::utils::setLogPrefixItems({corv::log::Level});
    }
    void TearDown() override
    {
        corv::utils::setLogConsoleStream(nullptr);
        corv::utils::setLogLevel(corv::log::Notice);
    }
    std::string logText() const { return logged.str(); }
    std::ostringstream logged;
};

} // namespace utils_test
