/*
 * Checks a counted pair of actions: the acquire that raises count from 0 runs the first action,
 * the release that returns it to 0 runs the second, and holders in between change only the count.
 */
#include "sys/InitDeinitPair.h"

#include <gtest/gtest.h>

using kwarel::sys::InitDeinitPair;

TEST(InitDeinitPair, FirstHolderInitialisesLastOneShutsDown)
{
    int inits = 0;
    int deinits = 0;
    InitDeinitPair pair([&] { ++inits; }, [&] { ++deinits; });
    EXPECT_EQ(pair.count, 0);
    pair.acquire();
    pair.acquire();
    EXPECT_EQ(inits, 1);
    pair.release();
    EXPECT_EQ(deinits, 0);
    pair.release();
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(deinits, 1);
    EXPECT_EQ(pair.count, 0);

    // A second cycle runs both again.
    pair.acquire();
    pair.acquire();
    EXPECT_EQ(pair.count, 2);
    pair.release();
    pair.release();
    EXPECT_EQ(inits, 2);
    EXPECT_EQ(deinits, 2);
}

TEST(InitDeinitPair, EmptyActionsAndUnbalancedRelease)
{
    InitDeinitPair pair(nullptr, nullptr);
    pair.acquire();
    pair.release();
    int inits = 0;
    int deinits = 0;
    InitDeinitPair counted([&] { ++inits; }, [&] { ++deinits; });
    // Count must stay at 0 here; at -1, the next acquire would reach 0 instead of 1.
    counted.release();
    EXPECT_EQ(counted.count, 0);
    EXPECT_EQ(deinits, 0);
    // The stray release must not leave the next user without the library.
    counted.acquire();
    EXPECT_EQ(inits, 1);
    counted.release();
    EXPECT_EQ(deinits, 1);
}
