/*
 * Checks the loop helpers on both of their paths: on the calling thread, or on several workers
 * that take elements from one shared cursor. Before an element is handed out the progress callback
 * is asked, and a refusal turns into CanceledException. Exceptions from the body, the state maker
 * or the callback must reach the caller. The last test runs a single worker directly on a
 * hand-made job to see its cursor, stored error and progress sum.
 */
#include "utils/parallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>
#include <map>
#include <numeric>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

using namespace corv::utils;

TEST(ParallelForEachTest, EmptyRangeCallsNothing)
{
    std::vector<int> none;
    int calls = 0;
    for (std::size_t threads : {0u, 1u, 8u}) {
        // The comma expression counts the call and then answers true, so a stray progress call
        // shows up in the same counter as a stray body call.
        parallelForEach([&](float) { return ++calls, true; }, threads, none, [&](int) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

TEST(ParallelForEachTest, SequentialPathReportsFractionsBeforeEachElement)
{
    std::vector<int> items{10, 20, 30, 40};
    std::vector<float> reported;
    std::vector<int> seen;
    const auto caller = std::this_thread::get_id();
    parallelForEach(
        [&](float f) {
            reported.push_back(f);
            return true;
        },
        1, items, [&](int v) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            seen.push_back(v);
        });
    EXPECT_EQ(seen, items);
    // The fraction is the number of elements already done over the total: 0/4, 1/4, 2/4, 3/4. 1.0
    // is not reported, because nothing is handed out after the last element. Quarters are exact in
    // binary, so plain equality works.
    EXPECT_EQ(reported, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
}

TEST(ParallelForEachTest, SingleElementRunsOnCallerEvenWithManyThreads)
{
    std::vector<int> items{1};
    std::thread::id ranOn;
    // An empty progress callback is allowed. ranOn needs no lock, as the one element is expected
    // to run on this very thread.
    parallelForEach({}, 8, items, [&](int) { ranOn = std::this_thread::get_id(); });
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(ParallelForEachTest, ParallelPathVisitsEveryElementOnceAndProgressNeverDecreases)
{
    std::list<int> items;  // a forward range without random access
    for (int i = 0; i < 500; ++i) items.push_back(i);
    std::mutex mutex;
    std::multiset<int> seen;
    std::vector<float> reported;
    parallelForEach(
        [&](float f) {
            reported.push_back(f);  // called under the loop's lock only
            return true;
        },
        4, items, [&](int v) {
            std::lock_guard lock(mutex);
            seen.insert(v);
        });
    EXPECT_EQ(seen.size(), 500u);
    // 500 entries in the multiset together with 500 distinct values rule out both a skipped and a
    // repeated element.
    EXPECT_EQ(std::set<int>(seen.begin(), seen.end()).size(), 500u);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    // The last report precedes the last element, so it is about 499/500.
    EXPECT_LT(reported.back(), 1.0f);
}

TEST(ParallelForEachTest, RefusingProgressRunsNoTaskOnBothPaths)
{
    std::vector<int> items(20, 0);
    for (std::size_t threads : {1u, 4u}) {
        std::atomic<int> ran{0};
        // The callback is asked before the first element is handed out, so the body must not run
        // even once.
        EXPECT_THROW(parallelForEach([](float) { return false; }, threads, items, [&](int) { ++ran; }),
                     CanceledException);
        EXPECT_EQ(ran.load(), 0);
    }
}

TEST(ParallelForEachTest, FirstTaskExceptionReachesCallerAfterJoin)
{
    std::vector<int> items(100);
    std::iota(items.begin(), items.end(), 0);
    std::atomic<int> started{0};
    std::atomic<int> ended{0};
    try {
        parallelForEach({}, 4, items, [&](int v) {
            ++started;
            if (v == 3) {
                // Counted before the throw, since nothing after it runs; otherwise started would
                // end up one ahead of ended.
                ++ended;
                throw std::invalid_argument("element 3");
            }
            std::this_thread::yield();
            ++ended;
        });
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "element 3");
    }
    // Every element that was taken had finished before the call returned.
    EXPECT_EQ(started.load(), ended.load());
}

TEST(ParallelForTest, IndexRangeRunsEveryIndex)
{
    // Atomics can be neither copied nor moved, so the vector gets its final size at once.
    std::vector<std::atomic<int>> hits(64);
    parallelFor(0, 64, 3, [&](std::size_t i) { ++hits[i]; });
    for (auto& h : hits) EXPECT_EQ(h.load(), 1);
    int calls = 0;
    parallelFor(5, 5, 3, [&](std::size_t) { ++calls; });
    // A reversed range counts as empty; 5 - 6 in unsigned arithmetic would otherwise be a huge
    // number of indices.
    parallelFor(6, 5, 3, [&](std::size_t) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(std::string(CanceledException().what()), "cancelled by user");
    // parallelFor takes the progress callback last, while parallelForEach takes it first.
    EXPECT_THROW(parallelFor(0, 10, 2, [](std::size_t) {}, [](float) { return false; }), CanceledException);
}

TEST(ParallelForEachTest, PerThreadStateIsMadeOncePerWorkerAndNeverShared)
{
    std::vector<int> items(400);
    std::iota(items.begin(), items.end(), 0);
    for (std::size_t threads : {1u, 4u}) {
        std::atomic<int> made{0};
        std::mutex mutex;
        // Collects, for each worker thread, the addresses of the scratch vectors it was handed.
        std::map<std::thread::id, std::set<const std::vector<int>*>> statesByThread;
        std::multiset<int> seen;
        parallelForEach(
            {}, threads, items.begin(), items.end(),
            [&] {
                ++made;
                return std::vector<int>();
            },
            [&](std::vector<int>& scratch, int v) {
                scratch.push_back(v);  // unsynchronised: must be this thread's own
                std::lock_guard lock(mutex);
                statesByThread[std::this_thread::get_id()].insert(&scratch);
                seen.insert(v);
            });
        EXPECT_EQ(seen.size(), items.size());
        // Only an upper bound: using fewer workers than requested is acceptable.
        EXPECT_LE(made.load(), static_cast<int>(threads));
        std::set<const std::vector<int>*> all;
        for (const auto& [id, states] : statesByThread) {
            EXPECT_EQ(states.size(), 1u);
            all.insert(states.begin(), states.end());
        }
        // Had two threads been given the same vector, the union would hold fewer addresses than
        // there are threads.
        EXPECT_EQ(all.size(), statesByThread.size());
    }
}

TEST(ParallelForEachTest, MapRangesAndFailingStateMakers)
{
    std::map<int, std::string> names{{3, "c"}, {1, "a"}, {2, "b"}};
    std::string joined;
    // A map iterates in key order, so 1, 2, 3 gives "abc". Appending without a lock is fine
    // because one thread does all the work.
    parallelForEach({}, 1, names, [&](const auto& entry) { joined += entry.second; });
    EXPECT_EQ(joined, "abc");
    for (std::size_t threads : {1u, 3u}) {
        std::atomic<int> ran{0};
        // The state is made before a worker hands its first element to the body, so a throwing
        // maker means that no body call happens.
        EXPECT_THROW(parallelForEach(
                         {}, threads, names.begin(), names.end(),
                         []() -> int { throw std::runtime_error("no scratch"); },
                         [&](int, const auto&) { ++ran; }),
                     std::runtime_error);
        EXPECT_EQ(ran.load(), 0);
    }
    // An empty range makes no state at all.
    std::vector<int> none;
    int made = 0;
    parallelForEach({}, 4, none.begin(), none.end(), [&] { return ++made; }, [](int, int) {});
    EXPECT_EQ(made, 0);
}

TEST(ParallelForEachTest, ThrowingProgressCallbackReachesCallerOnBothPaths)
{
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    for (std::size_t threads : {1u, 4u}) {
        std::atomic<int> calls{0};
        std::atomic<int> ran{0};
        try {
            parallelForEach(
                [&](float) {
                    // Four calls answer true and release one element each; the fifth throws before
                    // its element is released.
                    if (++calls == 5) throw std::domain_error("progress sink gone");
                    return true;
                },
                threads, items, [&](int) { ++ran; });
            FAIL() << "no exception with " << threads << " threads";
        } catch (const std::domain_error& e) {
            EXPECT_STREQ(e.what(), "progress sink gone");
        }
        // The failing call stops the hand-out: only the elements taken before it have run.
        EXPECT_EQ(ran.load(), 4);
        // Once the failure is stored no worker may ask again, or four threads would push this
        // count past 5.
        EXPECT_EQ(calls.load(), 5);
    }
}

TEST(ParallelForEachTest, WorkerStoresOnlyTheFirstFailure)
{
    // Drives one worker by hand: a cancellation after an error keeps the error.
    std::vector<int> items{1, 2, 3};
    int ran = 0;
    int copies = 0;
    // Every copy adds to the same counter through the shared pointers, so calls made on the
    // worker's own copy are still visible here.
    struct Counting {
        int* ran;
        int* copies;
        Counting(int* r, int* c) : ran(r), copies(c) {}
        Counting(const Counting& other) : ran(other.ran), copies(other.copies) { ++*copies; }
        void operator()(int) { ++*ran; }
    } context{&ran, &copies};
    double done = 0.0;
    // The job starts with an error already stored and a callback that refuses, so the worker meets
    // a cancellation on top of an error. Building the job must not copy the context, as the count
    // of 1 below leaves room for the worker's copy only.
    ParallelForEachJob<std::vector<int>::iterator, Counting> job{
        items.begin(), items.end(), context, {}, std::make_exception_ptr(std::out_of_range("earlier")),
        &done, 1.0 / 3.0, [](float) { return false; }};
    parallelForEachWorker(job);
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(copies, 1); // the worker's own copy of the context, taken before the first item
    // Refusal moves the shared cursor to the end, so another worker on the same job would find
    // nothing left to take.
    EXPECT_TRUE(job.cursor == job.end);
    EXPECT_THROW(std::rethrow_exception(job.firstError), std::out_of_range);

    // The same job is run again: the cursor is rewound, and the error and the callback are
    // cleared.
    job.cursor = items.begin();
    job.firstError = nullptr;
    job.progressCallback = {};
    parallelForEachWorker(job);
    EXPECT_EQ(ran, 3);
    EXPECT_EQ(copies, 2);
    // Three elements at 1/3 each give 1.0, which also shows that the refused first run added
    // nothing.
    EXPECT_DOUBLE_EQ(done, 1.0);
    EXPECT_FALSE(job.firstError);
}
