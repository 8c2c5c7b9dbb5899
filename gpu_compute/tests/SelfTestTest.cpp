/*
 * Checks that the self test reports through its return value and stderr, that it leaves the shared
 * running-task count as it found it, and that its helpers format mismatches and poll correctly.
 */
#include "Scheduler.h"
#include "SelfTest.h"

#include <gtest/gtest.h>

using namespace processing;

namespace {

TEST(SelfCheck, PassesQuietlyWhenIdle)
{
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(runSelfTest());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(TotalTasksRunning::getTotalTasksRunning(), 0);
}

TEST(SelfCheck, RunningTaskFailsTheRunningCountGroupOnly)
{
    // Declared outside the block so the captured text is still there for the message checks after
    // `busy` is gone.
    std::string err;
    {
        TotalTasksRunning busy; // as if a compute call were in progress
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(runSelfTest());
        err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(TotalTasksRunning::getTotalTasksRunning(), 1); // the group restored the count
    }
    EXPECT_NE(err.find("Value of 0(processing::TotalTasksRunning::getTotalTasksRunning())\n"), std::string::npos) << err;
    EXPECT_NE(err.find("  Actual: 1\nExpected: 0\n"), std::string::npos) << err;
    // The second search starts one character past the first match, so npos means no second
    // message.
    EXPECT_EQ(err.find("Value of", err.find("Value of") + 1), std::string::npos) << "one message only: " << err;
}

TEST(SelfCheck, MismatchMessageFormat)
{
    try {
        // Expected value first, actual second: 0 and 3 give "Actual: 3" and "Expected: 0".
        expectEqual(0, 3, "0", "scheduler.waitingCount()", "a/b.cpp", 42);
        ADD_FAILURE() << "a mismatch must throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "In a/b.cpp at line 42\nValue of 0(scheduler.waitingCount())\n  Actual: 3\nExpected: 0\n");
    }
    EXPECT_NO_THROW(expectEqual(2, 2, "2", "x", "f", 1));
    EXPECT_THROW(expectEqual(2, 1, "2", "x", "f", 1), std::runtime_error);
}

TEST(SelfCheck, WaitUntilReturnsOnceTheConditionHolds)
{
    int polls = 0;
    // The condition is false for polls 1 to 4 and true at 5; a further call would leave 6.
    waitUntil([&] { return ++polls == 5; });
    EXPECT_EQ(polls, 5);
}

} // namespace
