/*
 * Checks how progress fractions of a part are mapped onto the range of the whole, and how a fixed
 * list of steps shares out that range. ProgressSteps hands out one callback per step and adds to
 * statistics kept per step list, which the probe and the log output make visible.
 */
#include "utils/progressCallback.h"

#include "LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

using namespace corv::utils;

TEST(NestedProgressTest, MapsOntoTheOuterRangeAndForwardsTheAnswer)
{
    std::vector<float> seen;
    bool answer = true;
    ProgressCallback outer = [&](float f) {
        seen.push_back(f);
        return answer;
    };
    // A fraction f is passed on as 0.5 + f * 0.5, so 0.5 arrives as 0.75.
    auto inner = nestedProgress(outer, 0.5f, 1.0f);
    EXPECT_TRUE(seen.empty());  // making it calls nothing
    EXPECT_TRUE(inner(0.0f));
    EXPECT_TRUE(inner(0.5f));
    answer = false;
    EXPECT_FALSE(inner(1.0f));
    EXPECT_EQ(seen, (std::vector<float>{0.5f, 0.75f, 1.0f}));
    // Without an outer callback the result is empty too, so callers can test it before calling.
    EXPECT_FALSE(nestedProgress({}, 0.0f, 1.0f));
}

namespace corv::utils {
struct ProgressStepsProbe {
    template <class Steps>
    static std::int64_t total()
    {
        return ProgressSteps<Steps>::stats().total;
    }
};
} // namespace corv::utils

namespace {
struct TwoSteps {
    static constexpr const char* name = "twoSteps";
    // Each number is where a step starts; it ends where the next begins. So the first covers 0 to
    // 0.25 and the second 0.25 to 1.
    static constexpr std::array<ProgressStep, 2> steps{{{"first", 0.0f}, {"second", 0.25f}}};
};
class ProgressStepsTest : public utils_test::LogCapture {};
} // namespace

TEST_F(ProgressStepsTest, StepsCoverTheirShareAndBookTimesOnlyForCompleteRuns)
{
    std::vector<float> seen;
    ProgressCallback outer = [&](float f) {
        seen.push_back(f);
        return true;
    };
    {
        ProgressSteps<TwoSteps> steps(outer);
        steps.step(0)(1.0f);
        steps.step(1)(0.0f);
        steps.step(1)(1.0f);
        EXPECT_THROW(steps.step(2), std::out_of_range);
    }
    // The end of the first step and the start of the second are both 0.25.
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.25f, 1.0f}));
    EXPECT_GT(ProgressStepsProbe::total<TwoSteps>(), 0);
    {
        ProgressSteps<TwoSteps> incomplete({});
        EXPECT_FALSE(incomplete.step(0));
    }
    // Taken after a run that did only step 0; the run that does only step 1 must not change it.
    const auto totalAfter = ProgressStepsProbe::total<TwoSteps>();
    {
        ProgressSteps<TwoSteps> incomplete({});
        incomplete.step(1);
    }
    EXPECT_EQ(ProgressStepsProbe::total<TwoSteps>(), totalAfter);

    printAllStats(corv::log::Debug);  // above the threshold: nothing
    EXPECT_EQ(logText(), "");
    setLogLevel(corv::log::Debug);
    printAllStats(corv::log::Debug);
    EXPECT_THAT(logText(), ::testing::HasSubstr("DEBUG: step stats for twoSteps\nDEBUG: first: 0, actual = "));
    EXPECT_THAT(logText(), ::testing::HasSubstr("DEBUG: second: 0.25, actual = "));
}
