/*
 * Checks the waiting counts of ProcessingScheduler and the TotalTasksRunning counter without
 * running any device task. Each group throws through KWC_EXPECT_EQ at its first mismatch, and
 * runGroup turns that into a printed message and a false result. The contention steps hold a
 * device lock on the main thread, start workers that block on it, and poll until the count shows
 * them. Some checks read process-wide counters, so the test expects no compute call to be queued
 * or running beside it.
 */
#include "SelfTest.h"

#include "Scheduler.h"

#include <chrono>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

// A macro so that the source text of both arguments and the place of the check reach the message;
// each argument is evaluated once.
#define KWC_EXPECT_EQ(expected, expr) ::processing::expectEqual((expected), (expr), #expected, #expr, __FILE__, __LINE__)

namespace processing {

namespace {

std::string mismatchMessage(int expected, int actual, const char* expectedText, const char* expressionText,
                            const char* file, int line)
{
    return std::string("In ") + file + " at line " + std::to_string(line) + "\n" + "Value of " + expectedText + "(" +
           expressionText + ")\n" + "  Actual: " + std::to_string(actual) + "\n" +
           "Expected: " + std::to_string(expected) + "\n";
}

} // namespace

void expectEqual(int expected, int actual, const char* expectedText, const char* expressionText, const char* file,
                 int line)
{
    if (expected != actual)
        throw std::runtime_error(mismatchMessage(expected, actual, expectedText, expressionText, file, line));
}

void waitUntil(const std::function<bool()>& condition)
{
    // At least a microsecond passes between polls, so the limit is a tenth of a second or more.
    // Running out is not reported here; the check that follows each wait fails instead.
    for (int poll = 0; poll < 100000; ++poll) {
        if (condition()) return;
        std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::nanoseconds(1000));
    }
}

namespace {

// Holds device locks and worker threads of one contention step; whatever happens, the locks are
// released before the workers are joined, so a failed check never leaves a thread blocked.
struct ContentionStep {
    std::vector<std::unique_lock<std::mutex>> locks;
    std::vector<std::thread> workers;
    // Runs during unwinding too: destroying a thread that is still joinable would end the process.
    // Declare the step after its scheduler, so that the workers are joined before the mutexes they
    // use disappear.
    ~ContentionStep() { finish(); }
    void releaseLock(std::size_t i)
    {
        if (i < locks.size() && locks[i].owns_lock()) locks[i].unlock();
    }
    // May run more than once, since released locks and joined threads are skipped; the destructor
    // repeats it after an explicit call.
    void finish()
    {
        for (auto& l : locks)
            if (l.owns_lock()) l.unlock();
        for (auto& w : workers)
            if (w.joinable()) w.join();
    }
};

void schedulerGroup()
{
    {
        ProcessingScheduler scheduler(1);
        KWC_EXPECT_EQ(0, scheduler.waitingCount(0));
        KWC_EXPECT_EQ(0, scheduler.waitingCount());
        // This total comes from the process-wide exclusive tables, not from the local scheduler.
        KWC_EXPECT_EQ(0, scheduler.totalWaitingCount());
    }
    {
        ProcessingScheduler scheduler(1);
        ContentionStep step;
        step.locks.push_back(scheduler.lock(0));
        // The lock is held but nobody queues for it, and a holder does not count as waiting.
        KWC_EXPECT_EQ(0, scheduler.waitingCount());
        step.workers.emplace_back([&scheduler] { auto l = scheduler.lock(0); });
        // A started thread needs time to reach lock(), so the count is awaited before it is
        // checked.
        waitUntil([&] { return scheduler.waitingCount(0) == 1; });
        KWC_EXPECT_EQ(1, scheduler.waitingCount(0));
        step.workers.emplace_back([&scheduler] { auto l = scheduler.lock(0); });
        waitUntil([&] { return scheduler.waitingCount(0) == 2; });
        KWC_EXPECT_EQ(2, scheduler.waitingCount(0));
        // Joining the workers guarantees that each has passed the mutex and lowered the count
        // before the final check.
        step.finish();
        KWC_EXPECT_EQ(0, scheduler.waitingCount(0));
    }
    {
        ProcessingScheduler scheduler(2);
        ContentionStep step;
        step.locks.push_back(scheduler.lock(0));
        step.locks.push_back(scheduler.lock(1));
        KWC_EXPECT_EQ(0, scheduler.waitingCount());
        KWC_EXPECT_EQ(0, scheduler.waitingCount(0));
        KWC_EXPECT_EQ(0, scheduler.waitingCount(1));
        step.workers.emplace_back([&scheduler] { auto l = scheduler.lock(0); });
        waitUntil([&] { return scheduler.waitingCount(0) == 1; });
        KWC_EXPECT_EQ(1, scheduler.waitingCount());
        KWC_EXPECT_EQ(1, scheduler.waitingCount(0));
        KWC_EXPECT_EQ(0, scheduler.waitingCount(1));
        step.workers.emplace_back([&scheduler] { auto l = scheduler.lock(1); });
        waitUntil([&] { return scheduler.waitingCount(1) == 1; });
        KWC_EXPECT_EQ(2, scheduler.waitingCount());
        KWC_EXPECT_EQ(1, scheduler.waitingCount(0));
        KWC_EXPECT_EQ(1, scheduler.waitingCount(1));
        // Frees device 0 early; finish() later sees that this lock is no longer owned and only
        // joins.
        step.releaseLock(0);
        step.releaseLock(1);
        step.finish();
        KWC_EXPECT_EQ(0, scheduler.waitingCount());
        KWC_EXPECT_EQ(0, scheduler.waitingCount(0));
        KWC_EXPECT_EQ(0, scheduler.waitingCount(1));
    }
}

void runningCountGroup()
{
    KWC_EXPECT_EQ(0, processing::TotalTasksRunning::getTotalTasksRunning());
    KWC_EXPECT_EQ(0, processing::TotalTasksRunning::getTotalTasksRunning());
    // Held by pointer so that reset() can end each count at a chosen point.
    auto first = std::make_unique<TotalTasksRunning>();
    KWC_EXPECT_EQ(1, processing::TotalTasksRunning::getTotalTasksRunning());
    auto second = std::make_unique<TotalTasksRunning>();
    KWC_EXPECT_EQ(2, processing::TotalTasksRunning::getTotalTasksRunning());
    second.reset();
    KWC_EXPECT_EQ(1, processing::TotalTasksRunning::getTotalTasksRunning());
    first.reset();
    KWC_EXPECT_EQ(0, processing::TotalTasksRunning::getTotalTasksRunning());
}

bool runGroup(void (*group)())
{
    try {
        group();
        return true;
    } catch (const std::exception& e) {
        std::cerr << e.what() << std::endl;
    }
    return false;
}

} // namespace

bool runSelfTest()
{
    // Both groups run before the results are combined; a direct && would skip the second after a
    // failure in the first.
    const bool schedulerOk = runGroup(schedulerGroup);
    const bool runningOk = runGroup(runningCountGroup);
    return schedulerOk && runningOk;
}

} // namespace processing
