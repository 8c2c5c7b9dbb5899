/*
 * Checks that keptPerThread gives a running thread its own object, and that a thread's end leaves
 * the object for a later thread instead of destroying it. The factories and a destructor count
 * into shared atomics, so the tests can tell reuse from new construction.
 */
#include "utils/KeptPerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <set>
#include <thread>
#include <vector>

namespace {

struct Counted {
    int uses = 0;
};
std::atomic<int> built{0};
std::atomic<int> destroyed{0};

struct Tracked {
    ~Tracked() { ++destroyed; }
};

Counted* makeCounted()
{
    ++built;
    return new Counted();
}
Tracked* makeTracked() { return new Tracked(); }
int* makeNothing() { return nullptr; }

Counted* counted() { return corv::utils::keptPerThread<Counted, makeCounted>(); }

} // namespace

TEST(KeptPerThread, ThreadsRunningTogetherGetTheirOwnObjectsAndLaterThreadsReuseThem)
{
    // Counting from here keeps the test independent of objects built earlier in the process.
    const int before = built;
    constexpr int kTogether = 4;
    std::set<Counted*> first;
    {
        std::vector<Counted*> seen(kTogether);
        // Holds the threads until all four have their object. Without it an early thread could end
        // and pass its object on, and fewer than four would be seen.
        std::barrier meet(kTogether);
        std::vector<std::thread> threads;
        for (int i = 0; i < kTogether; ++i)
            threads.emplace_back([&, i] {
                Counted* object = counted();
                // The same object for every call of one thread.
                EXPECT_EQ(counted(), object);
                // A plain int suffices, because no two running threads share an object.
                ++object->uses;
                seen[i] = object;
                meet.arrive_and_wait(); // all alive at once
            });
        for (auto& thread : threads)
            thread.join();
        first.insert(seen.begin(), seen.end());
    }
    EXPECT_EQ(first.size(), std::size_t(kTogether));
    EXPECT_EQ(built - before, kTogether);

    // Threads that come later, one at a time, take the ones left behind and build no more.
    for (int round = 0; round < 10; ++round)
        std::thread([&] {
            Counted* object = counted();
            EXPECT_TRUE(first.count(object));
            ++object->uses;
        }).join();
    EXPECT_EQ(built - before, kTogether);
    int uses = 0;
    for (Counted* object : first)
        uses += object->uses;
    // Four uses from the first group plus ten later ones show that the objects kept their contents
    // between threads.
    EXPECT_EQ(uses, kTogether + 10);
}

TEST(KeptPerThread, AnEndingThreadDestroysNothingAndAFailedBuildGivesNull)
{
    using corv::utils::keptPerThread;
    std::thread([] { EXPECT_TRUE((keptPerThread<Tracked, makeTracked>() != nullptr)); }).join();
    // The thread has ended by now, yet the destructor of its object has not run.
    EXPECT_EQ(destroyed, 0);
    std::thread([] { EXPECT_TRUE((keptPerThread<int, makeNothing>() == nullptr)); }).join();
}
