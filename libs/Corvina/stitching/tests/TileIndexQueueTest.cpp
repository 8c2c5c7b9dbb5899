/*
 * Checks the queue from which worker threads take their items, and the helpers that run those
 * workers. After fill, pop hands items out from the end, reports progress at intervals and answers
 * false once the queue is empty or cancelled. A progress callback that returns false or throws
 * cancels the queue, as does a worker that throws under runParallel; an exception is kept in
 * failure for the caller to rethrow. runOnThreads works without a queue and lets a failure to
 * start a thread reach its caller.
 */
#include "stitching/TileIndexQueue.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include <tuple>
#include <utility>

#include <algorithm>
#include <exception>
#include <functional>
#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using corv::stitching::TileIndexQueue;

TEST(TileIndexQueue, HandsOutFromTheTopAndReportsEveryFiveHundredth)
{
    std::vector<float> reported;
    TileIndexQueue rows([&](float v) { reported.push_back(v); return true; });
    // The report interval is 1200 / 500 = 2 in whole numbers, and a report falls due when the
    // remaining count is a multiple of it. The first comes after the second pop, with 1198 left,
    // as 2 / 1200.
    rows.fill(1200);
    std::uint64_t item = 0;
    ASSERT_TRUE(rows.pop(item));
    EXPECT_EQ(item, 1199u);
    EXPECT_TRUE(reported.empty()); // 1199 remain: not a multiple of 2
    ASSERT_TRUE(rows.pop(item));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 2.0f / 1200.0f);
    while (rows.pop(item)) {
    }
    EXPECT_EQ(item, 0u);
    EXPECT_FLOAT_EQ(reported.back(), 1.0f);
    // One report for each even remainder from 1198 down to 0 makes 600, and the last one, at 0, is
    // exactly 1.
    EXPECT_EQ(reported.size(), 600u);

    reported.clear();
    TileIndexQueue three([&](float v) { reported.push_back(v); return true; });
    // 3 / 500 is 0 in whole numbers, so the interval has to be raised to 1; each of the three pops
    // then reports.
    three.fill(3);
    while (three.pop(item)) {
    }
    EXPECT_EQ(reported, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));
}

// Filled from a first index, every item comes; a refill replaces the items and the totals.
TEST(TileIndexQueue, FillFromAFirstIndex)
{
    TileIndexQueue queue([](float) { return true; });
    // The count comes first, then the first index: three items from 10 are 10, 11 and 12.
    queue.fill(3, 10);
    EXPECT_EQ(queue.total, 3u);
    EXPECT_EQ(queue.reportEvery, 1u);
    std::vector<std::uint64_t> items;
    std::uint64_t item = 0;
    while (queue.pop(item))
        items.push_back(item);
    EXPECT_EQ(items, (std::vector<std::uint64_t>{12, 11, 10}));
    // Running out of items is a normal end and must not look like a cancellation.
    EXPECT_FALSE(queue.cancelled);
    queue.fill(2000);
    EXPECT_EQ(queue.total, 2000u);
    EXPECT_EQ(queue.reportEvery, 4u);
    ASSERT_TRUE(queue.pop(item));
    EXPECT_EQ(item, 1999u);
}

// A queue without a progress callback fails at its first report, as a throwing callback would.
TEST(TileIndexQueue, EmptyProgressCallbackFailsAtTheFirstReport)
{
    // The callback is an empty std::function. Calling it throws std::bad_function_call, which pop
    // catches and stores instead of passing on.
    TileIndexQueue queue;
    queue.fill(3);
    std::uint64_t item = 0;
    EXPECT_FALSE(queue.pop(item));
    // The item is written before progress is reported, so it holds index 2 although pop answered
    // false. A caller must go by the return value, not by the item.
    EXPECT_EQ(item, 2u);
    EXPECT_TRUE(queue.cancelled);
    EXPECT_FALSE(queue.pop(item));
    ASSERT_TRUE(queue.failure);
    EXPECT_THROW(std::rethrow_exception(queue.failure), std::bad_function_call);
}

// Pairs and triples are filled as a copy of the given list and handed out from its end.
TEST(TileIndexQueue, TupleItemsComeFromTheEndOfTheirList)
{
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    std::vector<float> reported;
    TileIndexQueue<Pair> pairs([&](float v) { reported.push_back(v); return true; });
    pairs.fill(std::vector<Pair>{{0, 1}, {2, 3}, {4, 5}});
    std::vector<Pair> got;
    Pair pair;
    while (pairs.pop(pair))
        got.push_back(pair);
    EXPECT_EQ(got, (std::vector<Pair>{{4, 5}, {2, 3}, {0, 1}}));
    EXPECT_EQ(reported, (std::vector<float>{1.0f / 3.0f, 2.0f / 3.0f, 1.0f}));

    using Triple = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t>;
    TileIndexQueue<Triple> triples([](float) { return false; });
    triples.fill(std::vector<Triple>{{1, 2, 3}, {4, 5, 6}});
    Triple triple;
    EXPECT_FALSE(triples.pop(triple)); // taken, but progress said stop
    EXPECT_EQ(triple, (Triple{4, 5, 6}));
    // The triple (1, 2, 3) is still in the list, but a cancelled queue hands out nothing more.
    EXPECT_FALSE(triples.pop(triple));
    EXPECT_TRUE(triples.cancelled);
}

TEST(TileIndexQueue, StopAndFailuresCancel)
{
    std::uint64_t item = 0;
    TileIndexQueue stopped([](float) { return false; });
    stopped.fill(5);
    EXPECT_FALSE(stopped.pop(item));
    EXPECT_FALSE(stopped.pop(item));
    EXPECT_TRUE(stopped.cancelled);
    // Stopping on request is no error: cancelled is set while failure stays empty, which lets a
    // caller tell the two apart.
    EXPECT_FALSE(stopped.failure);

    // a progress exception cancels: later pops answer false without calling it again
    int calls = 0;
    TileIndexQueue throwing([&](float) -> bool {
        // The second exception would be thrown only if pop called the callback again. The two
        // types are unrelated, so the check on the stored failure would also notice if the first
        // had been overwritten.
        if (++calls == 1)
            throw std::logic_error("first");
        throw std::runtime_error("second");
    });
    throwing.fill(5);
    EXPECT_FALSE(throwing.pop(item));
    EXPECT_TRUE(throwing.cancelled);
    EXPECT_FALSE(throwing.pop(item));
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(throwing.failure);
    EXPECT_THROW(std::rethrow_exception(throwing.failure), std::logic_error);
}

TEST(TileIndexQueue, ParallelWorkersKeepTheFirstFailure)
{
    TileIndexQueue queue([](float) { return true; });
    queue.fill(100);
    std::vector<std::thread::id> ran(4);
    // Each worker writes only the slot of its own index, so the vector needs no lock.
    corv::stitching::runParallel(queue, 1, [&](std::size_t w) { ran[w] = std::this_thread::get_id(); });
    EXPECT_EQ(ran[0], std::this_thread::get_id()); // one worker runs on the calling thread
    int calls = 0;
    corv::stitching::runParallel(queue, 0, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
    std::atomic<int> started{0};
    // All four workers throw, yet each must have started: one worker's failure does not keep the
    // others from running. The counter is atomic because they raise it concurrently.
    corv::stitching::runParallel(queue, 4, [&](std::size_t w) {
        ++started;
        ran[w] = std::this_thread::get_id();
        throw std::runtime_error("worker " + std::to_string(w));
    });
    EXPECT_EQ(started, 4);
    EXPECT_NE(ran[1], std::this_thread::get_id());
    EXPECT_TRUE(queue.cancelled);
    ASSERT_TRUE(queue.failure);
    // Which worker fails first depends on timing, so only the type is checked, not the message.
    EXPECT_THROW(std::rethrow_exception(queue.failure), std::runtime_error);
    std::uint64_t item = 0;
    // No worker popped anything, so all 100 items are still there; pop answers false purely
    // because of the cancellation.
    EXPECT_FALSE(queue.pop(item));
}

TEST(RunOnThreads, ThreadCountDecidesWhereTheBodyRuns)
{
    struct Case {
        std::size_t n;
        bool onCaller;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, false}}) {
        std::mutex mutex;
        std::vector<std::size_t> indices;
        std::set<std::thread::id> where;
        corv::stitching::runOnThreads(c.n, [&](std::size_t index) {
            // The body may run on several threads at once, and both containers are shared between
            // them.
            std::lock_guard lock(mutex);
            indices.push_back(index);
            where.insert(std::this_thread::get_id());
        });
        // Threads finish in no fixed order, so the indices are sorted before they are compared
        // with 0 to n - 1. For n = 0 both lists are empty, which shows that the body never ran.
        std::sort(indices.begin(), indices.end());
        std::vector<std::size_t> expected(c.n);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(indices, expected) << c.n;
        EXPECT_EQ(where.count(std::this_thread::get_id()) == 1, c.onCaller) << c.n;
        if (c.n > 1) {
            EXPECT_EQ(where.size(), c.n);
        }
    }
    int plain = 0;
    corv::stitching::runOnThreads(1, [&] { ++plain; }); // a body without an index
    EXPECT_EQ(plain, 1);
}

namespace {

// Runs in a child process: leaves room for a few thread stacks only, then asks for 512 threads.
// Exit code 3: the threads that started ran and the call raised std::system_error.
[[noreturn]] void startMoreThreadsThanTheMemoryAllows()
{
    // The first number in statm is the size of the process's address space in pages; times the
    // page size it gives the bytes already mapped.
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t mapped = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    // The limit is 64 MiB above what is mapped now. With the common stack size of 8 MiB that is
    // room for eight stacks at most, far fewer than 512.
    const rlimit limit{mapped + (64u << 20), mapped + (64u << 20)};
    if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(6);
    std::atomic<int> ran{0};
    try {
        corv::stitching::runOnThreads(512, [&] { ++ran; });
    } catch (const std::system_error&) {
        // The count tells whether some threads did run before the failure. The other exit codes
        // keep the outcomes apart: 4 if none ran, 5 if no exception came, 6 if the limit could not
        // be set. _Exit ends the child without running destructors or exit handlers.
        std::_Exit(ran.load() > 0 ? 3 : 4);
    }
    std::_Exit(5);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with a macro, Clang through __has_feature. That query sits in a
// nested #if, since a preprocessor without it could not parse the call.
#define UNDER_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define UNDER_ADDRESS_SANITIZER 1
#endif
#endif

TEST(RunOnThreads, AThreadThatCannotStartRaisesSystemErrorAfterTheStartedOnesEnded)
{
#if defined(UNDER_ADDRESS_SANITIZER)
    // The address sanitizer maps its own stacks, which the child's memory limit refuses first.
    GTEST_SKIP() << "not under the address sanitizer";
#endif
    // In this style the child runs the test binary afresh instead of carrying on from a bare fork,
    // which suits a test that starts threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The memory limit is set in the child alone, so the tests that follow in this process keep
    // their full address space.
    EXPECT_EXIT(startMoreThreadsThanTheMemoryAllows(), ::testing::ExitedWithCode(3), "");
}
