#include "utils/Stopwatch.h"

#include "LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <thread>

using namespace corv::utils;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

namespace {
class StopwatchTest : public utils_test::LogCapture {};
} // namespace

TEST_F(StopwatchTest, ScopedStopwatchLogsItsDurationAtInfo)
{
    setLogLevel(corv::log::Info);
    {
        ScopedStopwatch watch("empty");
    }
    // An empty scope is usually under 0.01 ms, but a loaded machine can take longer: the wording
    // must follow the measured value either way.
    const std::string empty = logText();
    const double emptyMs = std::stod(empty.substr(empty.find("took ") + 5));
    if (emptyMs > 0.01)
        EXPECT_THAT(empty, MatchesRegex("INFO: empty took [0-9.e-]+ ms.\n"));
    else
        EXPECT_THAT(empty, MatchesRegex("INFO: empty took [0-9.e-]+ ms! Wow, that's fast!\n"));
    logged.str("");
    {
        ScopedStopwatch watch("sleep", true);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_THAT(logText(), MatchesRegex("INFO: sleep -started-.\nINFO: sleep took [0-9.]+ ms.\n"));
    const double ms = std::stod(logText().substr(logText().find("took ") + 5));
    EXPECT_GE(ms, 20.0);
    logged.str("");
    setLogLevel(corv::log::Notice);
    {
        ScopedStopwatch watch("quiet", true);
    }
    EXPECT_EQ(logText(), "");
}

TEST_F(StopwatchTest, LapsAccumulatePerKeyInFirstUseOrder)
{
    StopwatchCollection collection("stitching", false);
    for (int i = 0; i < 2; ++i) {
        auto lap = collection.startLap("read");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    {
        auto lap = collection.startLap("blend");
    }
    EXPECT_GE(collection.totalMilliseconds("read"), 10.0);
    EXPECT_EQ(collection.find("never"), 0.0);
    const auto entries = collection.entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].first, "read");
    EXPECT_EQ(entries[1].first, "blend");
    EXPECT_EQ(logText(), "");  // not verbose: laps log nothing
}

TEST_F(StopwatchTest, SecondLapOfARunningKeyWarnsAndKeepsTheFirstStart)
{
    setLogLevel(corv::log::Info);
    StopwatchCollection collection("c", false);
    {
        auto first = collection.startLap("a");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        {
            auto second = collection.startLap("a");
        }
        EXPECT_EQ(collection.totalMilliseconds("a"), 0.0);
    }
    EXPECT_GE(collection.totalMilliseconds("a"), 5.0);
    EXPECT_EQ(logText(), "INFO: Another stopwatch for key a already exists!\n");
}

TEST_F(StopwatchTest, LogFlagOfALap)
{
    setLogLevel(corv::log::Info);
    StopwatchCollection collection("c", false);
    {
        auto lap = collection.startLap("k", true);
    }
    EXPECT_THAT(logText(), MatchesRegex("INFO: k took [0-9.e-]+ ms(! Wow, that's fast!|\\.)\n"));
}

namespace corv::utils {
// The summary text as the collection's tests read it.
struct StopwatchCollectionProbe {
    static std::string summary(const StopwatchCollection& collection) { return collection.summary(); }
};
} // namespace corv::utils

TEST_F(StopwatchTest, SummaryTableLayout)
{
    {
        StopwatchCollection collection("stitching", true);
        {
            auto lap = collection.startLap("a");
        }
        {
            auto lap = collection.startLap("a-key-that-is-longer-than-thirty-chars");
        }
        const std::string summary = corv::utils::StopwatchCollectionProbe::summary(collection);
        EXPECT_THAT(summary, MatchesRegex("stitching timing summary\n\n"
                                          "a {29}0\\.[0-9]{6} s\n"
                                          "a-key-that-is-longer-than-thirty-chars0\\.[0-9]{6} s\n"
                                          "Total time {20}0 min 0\\.[0-9]{6} s\n"));
        EXPECT_EQ(logText(), "");
        logged.str("");
    }
    // Verbose: printed at NOTICE on destruction even below INFO.
    EXPECT_THAT(logText(), ::testing::StartsWith("NOTICE: stitching timing summary\n\na "));
    logged.str("");
    {
        StopwatchCollection quiet("q", false);
    }
    EXPECT_EQ(logText(), "");
}
