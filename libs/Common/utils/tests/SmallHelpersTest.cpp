#include "utils/CountedInitializer.h"
#include "utils/SoftwareInfo.h"
#include "utils/StatsPrinters.h"
#include "utils/TaggedBool.h"
#include "utils/deferred.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace corv::utils;

namespace {
class SmallHelpersTest : public utils_test::LogCapture {};
} // namespace

TEST_F(SmallHelpersTest, DeferredRunsAtScopeEndAndSwallowsExceptions)
{
    int runs = 0;
    {
        Deferred guard([&] { ++runs; });
    }
    EXPECT_EQ(runs, 1);
    {
        Deferred guard([&] { ++runs; });
        guard.dismiss();
    }
    EXPECT_EQ(runs, 1);
    auto body = [] {
        Deferred guard([] { throw std::runtime_error("x"); });
        return 5;
    };
    EXPECT_EQ(body(), 5);
    {
        Deferred guard([] { throw 1; });
    }
    EXPECT_EQ(logText(), "ERROR: Caught exception x\nERROR: Caught unknown exception\n");
}

TEST(CountedInitializerTest, InitialisesOnFirstAcquireAndTearsDownOnLastRelease)
{
    int up = 0;
    int down = 0;
    CountedInitializer init([&] { ++up; }, [&] { ++down; });
    init.acquire();
    init.acquire();
    EXPECT_EQ(up, 1);
    init.release();
    EXPECT_EQ(down, 0);
    init.release();
    EXPECT_EQ(down, 1);
    init.release();  // unbalanced: count -1, nothing called
    EXPECT_EQ(down, 1);
    // From -1 the next acquire only brings the count back to 0; the one after sets up again.
    init.acquire();
    EXPECT_EQ(up, 1);
    init.acquire();
    EXPECT_EQ(up, 2);
    init.release();
    EXPECT_EQ(down, 2);
    // Empty functions are not called: a full cycle does nothing.
    CountedInitializer empty({}, {});
    empty.acquire();
    empty.release();
    empty.acquire();
    empty.release();
}

TEST(TaggedBoolTest, KeepsItsValueAndDoesNotMixTags)
{
    struct OptimizeTag;
    struct OtherTag;
    constexpr TaggedBool<OptimizeTag> yes(true);
    static_assert(!std::is_convertible_v<TaggedBool<OptimizeTag>, bool>);
    static_assert(!std::is_convertible_v<TaggedBool<OptimizeTag>, TaggedBool<OtherTag>>);
    EXPECT_TRUE(static_cast<bool>(yes));
    EXPECT_FALSE(static_cast<bool>(!yes));
    EXPECT_TRUE(TaggedBool<OtherTag>(yes) == TaggedBool<OtherTag>(true));
    EXPECT_FALSE(static_cast<bool>(TaggedBool<OptimizeTag>()));
}

TEST(SoftwareInfoTest, DefaultsAndReplacement)
{
    EXPECT_EQ(softwareName(), "Tillora");
    EXPECT_EQ(softwareVersion(), "00.00.00+0 (0000000)");
    setSoftwareName("Other");
    setSoftwareVersion("1.2.3");
    EXPECT_EQ(softwareName(), "Other");
    EXPECT_EQ(softwareVersion(), "1.2.3");
    setSoftwareName("Tillora");
    setSoftwareVersion("00.00.00+0 (0000000)");
}

TEST_F(SmallHelpersTest, StatsPrintersRunInOrderOnlyWhenTheLevelIsAdmitted)
{
    // Printers stay registered for the whole process, so they own what they touch.
    auto calls = std::make_shared<std::vector<int>>();
    registerStatsPrinter([calls](corv::log::LogLevel level) { calls->push_back(10 + level); });
    registerStepStats([calls](corv::log::LogLevel level) {
        calls->push_back(20 + level);
        registerStatsPrinter([](corv::log::LogLevel) {});  // a printer may register without deadlock
    });
    printAllStats(corv::log::Debug);
    EXPECT_TRUE(calls->empty());
    logStepStats(corv::log::Notice);
    EXPECT_EQ(*calls, (std::vector<int>{13, 23}));
}
