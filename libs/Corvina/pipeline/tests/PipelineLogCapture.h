#pragma once

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pipeline_test {

// Log lines of one test, level words only as prefix; the defaults come back afterwards.
class PipelineLogCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&logged);
        corv::utils::setLogLevel(corv::log::Info);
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

} // namespace pipeline_test
