/*
 * Exercises the blocking queue and the executor that chains queues and steps. Each step pops from
 * the queue before it, runs its task and pushes the result into the queue after it; mode 0 gives
 * the steps parallel workers, mode 1 runs the chain sequentially. Finishing the input lets queued
 * items flow through, and the end then travels from queue to queue. Failures are read from the
 * executor's flags and the captured log. Queues are declared before the executor, so they outlive
 * its threads.
 */
#include "utils/pipelineExecutor.h"

#include "LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <thread>

namespace corv::utils {

// Reads a queue's and an executor's private state for the assertions below.
struct ConcurrentQueueProbe {
    template <class T>
    static bool isFinished(const ConcurrentQueue<T>& queue)
    {
        // Workers may still be changing the queue, so the probe takes the queue's own lock.
        std::lock_guard lock(queue.mutex);
        return queue.finished;
    }
    template <class T>
    static std::size_t size(const ConcurrentQueue<T>& queue)
    {
        std::lock_guard lock(queue.mutex);
        return queue.items.size();
    }
};

struct PipelineExecutorProbe {
    template <class Executor>
    static const std::vector<StepThreadStatistics>& statistics(const Executor& executor, std::size_t step)
    {
        // Takes no lock, so it belongs after joinThreads(), as in its use below. at() throws for a
        // step that does not exist.
        return executor.statistics.at(step);
    }
};

} // namespace corv::utils

using namespace corv::utils;
using ::testing::HasSubstr;

namespace {

using IntQueue = ConcurrentQueue<int>;
using Task = std::function<bool(int, int&)>;

// Returns only once the queue is both finished and empty. Somebody has to finish the queue,
// otherwise the last pop() waits for ever.
std::vector<int> drain(IntQueue& queue)
{
    std::vector<int> items;
    int item = 0;
    while (queue.pop(item)) items.push_back(item);
    return items;
}

std::vector<int> iota(int n)
{
    std::vector<int> values(static_cast<std::size_t>(n));
    std::iota(values.begin(), values.end(), 0);
    return values;
}

class PipelineExecutorTest : public utils_test::LogCapture {};

} // namespace

TEST(ConcurrentQueueTest, FinishedQueueStillHandsOutItsItemsInOrder)
{
    IntQueue queue(10);
    // int(i) hands push() a temporary instead of the loop variable.
    for (int i : {3, 1, 2}) ASSERT_TRUE(queue.push(int(i)));
    queue.setFinished();
    int refused = 7;
    EXPECT_FALSE(queue.push(std::move(refused)));
    EXPECT_EQ(drain(queue), (std::vector<int>{3, 1, 2}));
    int item = -1;
    // On a queue that is finished and empty pop() answers false at once instead of waiting.
    EXPECT_FALSE(queue.pop(item));
}

TEST(ConcurrentQueueTest, DiscardDestroysQueuedItems)
{
    ConcurrentQueue<std::shared_ptr<int>> queue(4);
    auto item = std::make_shared<int>(5);
    // The weak pointer does not keep the item alive, so it expires exactly when the queue destroys
    // the item it was given.
    std::weak_ptr<int> watch = item;
    ASSERT_TRUE(queue.push(std::move(item)));
    // The argument true discards what is queued; without it the items stay available to pop(), as
    // in the test above.
    queue.setFinished(true);
    EXPECT_TRUE(watch.expired());
    std::shared_ptr<int> out;
    EXPECT_FALSE(queue.pop(out));
}

TEST(ConcurrentQueueTest, HandOffQueueLetsOnePushThroughPerWaitingPop)
{
    // With capacity 0 nothing is stored: a push goes through only when a pop is there to take its
    // value.
    IntQueue queue(0);
    std::atomic<int> accepted{0};
    std::atomic<int> refused{0};
    auto pusher = [&](int value) {
        if (queue.push(std::move(value))) {
            ++accepted;
        } else {
            ++refused;
        }
    };
    std::thread a(pusher, 1);
    std::thread b(pusher, 2);
    int item = 0;
    // Either thread may win the hand-off, so both values are accepted.
    ASSERT_TRUE(queue.pop(item));
    EXPECT_TRUE(item == 1 || item == 2);
    // The second push has no consumer to meet; finishing the queue releases it with false.
    queue.setFinished();
    a.join();
    b.join();
    EXPECT_EQ(accepted.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    // The refused value must not have been left behind in the queue.
    EXPECT_EQ(ConcurrentQueueProbe::size(queue), 0u);
}

TEST(ConcurrentQueueTest, BoundedQueueBlocksProducerUntilConsumed)
{
    // With room for 2 of the 100 items the producer has to wait for the consumer repeatedly. One
    // producer and one consumer keep the order, so the result is exactly 0 to 99.
    IntQueue queue(2);
    std::thread producer([&] {
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(queue.push(int(i)));
        queue.setFinished();
    });
    const auto items = drain(queue);
    producer.join();
    EXPECT_EQ(items, iota(100));
}

TEST_F(PipelineExecutorTest, EmptyInputEndsAtOnceAndFinishesEveryQueue)
{
    for (int mode : {0, 1}) {
        IntQueue q0(1), q1(1), q2(1);
        Task pass = [](int in, int& out) {
            out = in;
            return true;
        };
        // The settings are the mode, the name used in log lines, and whether statistics are
        // gathered. The input is finished only after the start, so the end may reach steps that
        // are already waiting.
        PipelineExecutor executor({mode, "empty", false}, q0, pass, q1, pass, q2);
        q0.setFinished();
        executor.joinThreads();
        EXPECT_FALSE(executor.failed);
        EXPECT_TRUE(ConcurrentQueueProbe::isFinished(q1));
        EXPECT_TRUE(ConcurrentQueueProbe::isFinished(q2));
        EXPECT_TRUE(drain(q2).empty());
    }
    EXPECT_EQ(logText(), "");
}

TEST_F(PipelineExecutorTest, ThreeStepsCarryEveryItemInBothModes)
{
    for (int mode : {0, 1}) {
        // Covers a pure hand-off, a single slot and a small buffer between the first two steps.
        for (std::uint64_t middleCapacity : {0u, 1u, 5u}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " capacity " << middleCapacity);
            // Input and output have room for 1000, more than the 200 items. That lets the input be
            // filled before any step exists and the output be drained after the join without
            // blocking.
            IntQueue input(1000), middle(middleCapacity), doubled(1), output(1000);
            // Three workers share the input in parallel mode, so results arrive in no fixed order
            // and are sorted below. Sequential mode uses just the first of them; as all three do
            // the same, the expected values hold for both modes.
            std::vector<Task> readers(3, [](int in, int& out) {
                out = in + 1;
                return true;
            });
            Task twice = [](int in, int& out) {
                out = 2 * in;
                return true;
            };
            // A task may also take its input as an rvalue reference.
            std::function<bool(int&&, int&)> writer = [](int&& in, int& out) {
                out = in;
                return true;
            };
            for (int i : iota(200)) ASSERT_TRUE(input.push(int(i)));
            input.setFinished();
            PipelineExecutor executor({mode, "chain", false}, input, readers, middle, twice, doubled, writer, output);
            executor.joinThreads();
            EXPECT_FALSE(executor.failed);
            auto results = drain(output);
            std::sort(results.begin(), results.end());
            std::vector<int> expected;
            // Item 5, for example, becomes 6 in the first step and 12 in the second; the third
            // passes it on.
            for (int i : iota(200)) expected.push_back(2 * (i + 1));
            EXPECT_EQ(results, expected);
        }
    }
}

TEST_F(PipelineExecutorTest, SequentialRunDeliversIntoHandOffLastQueue)
{
    IntQueue input(10), output(0);
    Task plusOne = [](int in, int& out) {
        out = in + 1;
        return true;
    };
    for (int i : iota(5)) ASSERT_TRUE(input.push(int(i)));
    input.setFinished();
    PipelineExecutor executor({PipelineExecutorSettings{1, "seq", false}}, input, plusOne, output);
    // The last queue has capacity 0, so each result waits for a pop. Draining has to come before
    // joinThreads(): the other way round the run could not deliver its first result and the join
    // would not return.
    const auto results = drain(output);
    executor.joinThreads();
    EXPECT_EQ(results, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(executor.failed);
}

TEST_F(PipelineExecutorTest, TaskAnsweringFalseStopsUpstreamAndLetsDownstreamFinish)
{
    IntQueue input(1000), middle(1), output(1000);
    std::atomic<int> processedDownstream{0};
    Task first = [](int in, int& out) {
        out = in;
        // out is already filled in for item 10, but the answer false must keep it from being
        // pushed.
        return in != 10;
    };
    Task second = [&](int in, int& out) {
        ++processedDownstream;
        out = in;
        return true;
    };
    PipelineExecutor executor({0, "stop", false}, input, first, middle, second, output);
    int pushed = 0;
    // The failing step finishes its input queue, which makes push() answer false. At most 1000
    // waiting items plus the 11 taken (0 to 10) get in, far below 100000.
    for (int i = 0; i < 100000; ++i) {
        if (!input.push(int(i))) break;
        ++pushed;
    }
    input.setFinished();
    executor.joinThreads();
    EXPECT_TRUE(executor.failed);
    EXPECT_FALSE(executor.exceptionCaught);
    EXPECT_LT(pushed, 100000);
    const auto results = drain(output);
    // Whatever the second step processed must have been delivered: a stop upstream lets the items
    // already passed on run to the end.
    EXPECT_EQ(static_cast<int>(results.size()), processedDownstream.load());
    EXPECT_THAT(results, ::testing::Not(::testing::Contains(10)));
}

TEST_F(PipelineExecutorTest, ThrowingTaskIsLoggedWithPipelineNameAndStep)
{
    for (int mode : {0, 1}) {
        // Clears the text of the previous mode, so the second round cannot pass on the first
        // round's message.
        logged.str("");
        IntQueue q0(10), q1(10), q2(10);
        Task pass = [](int in, int& out) {
            out = in;
            return true;
        };
        Task thrower = [](int, int&) -> bool { throw std::runtime_error("bad tile"); };
        ASSERT_TRUE(q0.push(1));
        q0.setFinished();
        PipelineExecutor executor({mode, "Tiler", false}, q0, pass, q1, thrower, q2);
        executor.joinThreads();
        EXPECT_TRUE(executor.failed);
        EXPECT_TRUE(executor.exceptionCaught);
        // Steps are numbered from 0, so the second one reports as step 1.
        EXPECT_THAT(logText(), HasSubstr("ERROR: Pipeline Tiler, step 1 task threw exception: bad tile\n"));
    }
}

TEST_F(PipelineExecutorTest, UnknownExceptionAndEmptyFunctionAreTaskFailures)
{
    IntQueue q0(10), q1(10);
    // An int is not a std::exception and has no what(), so this takes the catch-all path with its
    // own message, whose wording differs from the other one.
    Task thrower = [](int, int&) -> bool { throw 42; };
    ASSERT_TRUE(q0.push(1));
    q0.setFinished();
    {
        PipelineExecutor executor({0, "P", false}, q0, thrower, q1);
        executor.joinThreads();
        EXPECT_TRUE(executor.exceptionCaught);
    }
    EXPECT_THAT(logText(), HasSubstr("ERROR: Pipeline P, Step 0 task throw unknown exception\n"));

    IntQueue r0(10), r1(10);
    // Calling an empty std::function throws std::bad_function_call, so it is handled like any
    // exception a task throws.
    Task empty;
    ASSERT_TRUE(r0.push(1));
    r0.setFinished();
    PipelineExecutor executor({0, "P", false}, r0, empty, r1);
    executor.joinThreads();
    EXPECT_TRUE(executor.exceptionCaught);
    // The tail comes from what() of the standard exception, whose text is up to the standard
    // library in use.
    EXPECT_THAT(logText(), HasSubstr("ERROR: Pipeline P, step 0 task threw exception: bad_function_call"));
}

namespace {
// An item whose move assignment fails for one value: pop() then throws outside any task.
struct Fragile {
    int value = 0;
    Fragile() = default;
    explicit Fragile(int v) : value(v) {}
    // Move construction does not fail, so value 13 can be put into the queue; only assigning it to
    // the consumer's variable throws.
    Fragile(Fragile&&) = default;
    Fragile& operator=(Fragile&& other)
    {
        if (other.value == 13) throw std::runtime_error("cannot move 13");
        value = other.value;
        return *this;
    }
};
} // namespace

TEST_F(PipelineExecutorTest, ExceptionOutsideTaskSetsBothFlagsAndIsLogged)
{
    ConcurrentQueue<Fragile> q0(10);
    IntQueue q1(10);
    std::function<bool(Fragile&&, int&)> task = [](Fragile&& in, int& out) {
        out = in.value;
        return true;
    };
    ASSERT_TRUE(q0.push(Fragile(1)));
    ASSERT_TRUE(q0.push(Fragile(13)));
    ASSERT_TRUE(q0.push(Fragile(2)));
    q0.setFinished();
    PipelineExecutor executor({0, "frag", false}, q0, task, q1);
    executor.joinThreads();
    EXPECT_TRUE(executor.failed);
    EXPECT_TRUE(executor.exceptionCaught);
    EXPECT_THAT(logText(), HasSubstr("ERROR: Pipeline frag, step 0 exception outside of task: cannot move 13\n"));
    // Item 1 got through, 13 broke the pop, and 2 was still waiting. The failed step discards its
    // input, so 2 is neither processed nor left in q0.
    EXPECT_EQ(drain(q1), (std::vector<int>{1}));
    EXPECT_EQ(ConcurrentQueueProbe::size(q0), 0u);
}

TEST_F(PipelineExecutorTest, EmptyTaskListThrowsInParallelAndWarnsInSequentialMode)
{
    IntQueue q0(10), q1(10), q2(10);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    std::vector<Task> none;
    try {
        // Step 0 is already running when step 1 turns out to be empty. An object whose constructor
        // throws gets no destructor call, so the constructor itself has to stop and join that
        // thread.
        PipelineExecutor executor({0, "E", false}, q0, pass, q1, none, q2);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot create null task");
    }
    // The step that was already running has been cancelled and joined.
    EXPECT_TRUE(ConcurrentQueueProbe::isFinished(q0));

    // New queues are needed, because the failed construction has left q0 finished.
    IntQueue s0(10), s1(10), s2(10);
    ASSERT_TRUE(s0.push(1));
    ASSERT_TRUE(s0.push(2));
    PipelineExecutor executor({1, "E", false}, s0, pass, s1, none, s2);
    executor.joinThreads();  // ends without s0 being finished by the caller
    // Sequential mode does not throw for the empty list; the flag and the warning are the only
    // signs.
    EXPECT_TRUE(executor.failed);
    EXPECT_THAT(logText(), HasSubstr("WARNING: Pipeline E, Step 1 has empty task vector\n"));
    EXPECT_TRUE(ConcurrentQueueProbe::isFinished(s2));
}

TEST_F(PipelineExecutorTest, SequentialModeRunsOnlyTheFirstOfSeveralTasks)
{
    IntQueue q0(10), q1(10);
    // The second task would write -1, so any use of it would show in the output.
    std::vector<Task> tasks{[](int in, int& out) {
                                out = in;
                                return true;
                            },
                            [](int, int& out) {
                                out = -1;
                                return true;
                            }};
    for (int i : {4, 5}) ASSERT_TRUE(q0.push(int(i)));
    q0.setFinished();
    PipelineExecutor executor({1, "M", false}, q0, tasks, q1);
    executor.joinThreads();
    EXPECT_EQ(drain(q1), (std::vector<int>{4, 5}));
    EXPECT_THAT(logText(),
                HasSubstr("WARNING: Pipeline M, Step 0 has multiple taskers but only the first will be run\n"));
    // Every call of the runner meets the step's list before it pops: once per item, and once more
    // for the call that finds the queue ended.
    const std::string line = "Pipeline M, Step 0 has multiple taskers";
    const std::string text = logText();
    std::size_t seen = 0;
    for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++seen;
    // Items 4 and 5 plus the call that finds the end: 2 + 1 = 3.
    EXPECT_EQ(seen, 3u);
}

TEST_F(PipelineExecutorTest, DestroyingUnfinishedExecutorCancelsAndJoins)
{
    IntQueue q0(10), q1(10);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    {
        // The inner block ends without a join while q0 is still open. The destructor has to
        // cancel, or the worker would wait on q0 for ever, and the queues must still exist when it
        // does.
        PipelineExecutor executor({0, "U", false}, q0, pass, q1);
        ASSERT_TRUE(q0.push(1));
    }
    EXPECT_THAT(logText(), HasSubstr("WARNING: Destroying unfinished PipelineExecutor, and its queues.\n"));
    EXPECT_TRUE(ConcurrentQueueProbe::isFinished(q0));
    EXPECT_TRUE(ConcurrentQueueProbe::isFinished(q1));
}

TEST_F(PipelineExecutorTest, JoinTwiceIsHarmlessAndPushAfterCancelFails)
{
    IntQueue q0(10), q1(10);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    PipelineExecutor executor({0, "J", false}, q0, pass, q1);
    executor.cancel();
    // cancel() has finished the input queue, so a producer learns of it through the refused push.
    EXPECT_FALSE(q0.push(1));
    executor.joinThreads();
    executor.joinThreads();
    // Being cancelled is not a failure, so the flag stays false.
    EXPECT_FALSE(executor.failed);
}

TEST_F(PipelineExecutorTest, JoinFromOwnThreadIsADeadlockError)
{
    IntQueue q0(10), q1(10);
    std::promise<std::error_code> seen;
    // The task is defined before the executor it has to call, so it goes through a pointer. The
    // type is spelled out because a null pointer gives nothing to deduce from, and it must match
    // what is deduced for the executor below.
    PipelineExecutor<IntQueue, Task, IntQueue>* self = nullptr;
    std::promise<void> ready;
    auto readyFuture = ready.get_future().share();
    Task joiner = [&](int, int&) {
        // Holds the task back until the test thread has stored the address in self.
        readyFuture.wait();
        try {
            // Joining the thread one is running on could never complete; std::thread reports that
            // as resource_deadlock_would_occur, and joinThreads() has to let the error out.
            self->joinThreads();
            seen.set_value({});
        } catch (const std::system_error& e) {
            seen.set_value(e.code());
        }
        return false;
    };
    PipelineExecutor executor({0, "self", false}, q0, joiner, q1);
    self = &executor;
    ASSERT_TRUE(q0.push(1));
    ready.set_value();
    // get() blocks until the task has made its attempt, so the error code is there to compare.
    EXPECT_EQ(seen.get_future().get(), std::errc::resource_deadlock_would_occur);
    q0.setFinished();
    executor.joinThreads();
}

TEST_F(PipelineExecutorTest, StatisticsCountEveryItemAndSkipFirstWaitPop)
{
    IntQueue q0(10), q1(10);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    for (int i : {1, 2, 3}) ASSERT_TRUE(q0.push(int(i)));
    q0.setFinished();
    setLogLevel(corv::log::Info);
    PipelineExecutor executor({0, "GraphBuilder", true}, q0, pass, q1);
    executor.joinThreads();
    const auto& stats = PipelineExecutorProbe::statistics(executor, 0).at(0);
    EXPECT_EQ(stats.active.count, 3u);
    // Four pops take place: three bring items and one finds the end. The first wait is left out
    // and the final one is not counted, which leaves 2.
    EXPECT_EQ(stats.waitPop.count, 2u);
    EXPECT_EQ(stats.waitPush.count, 3u);
    const std::string report = executor.statisticsReport("GraphBuilder", corv::log::Info);
    const std::string header = "step thread | count |  wait-pop avg (sd) ms |    active avg (sd) ms |"
                               " wait-push avg (sd) ms |\n";
    ASSERT_EQ(report.substr(0, header.size()), header);
    EXPECT_EQ(report.substr(header.size(), 19), "   0      0 |     3");
    // One line for the header and one for the only thread of the only step.
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2);
    EXPECT_EQ(report.substr(report.size() - 3), " |\n");
    EXPECT_EQ(logText(), "INFO: GraphBuilder\n" + report + "\n");
    EXPECT_EQ(executor.statisticsReport("quiet", corv::log::Verbose), report);  // level 6 never logs
    // The report is returned whether or not its level is logged, and the log must not have grown.
    EXPECT_EQ(logText(), "INFO: GraphBuilder\n" + report + "\n");
}

TEST_F(PipelineExecutorTest, StatisticsOffGiveEmptyReport)
{
    IntQueue q0(10), q1(10);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    q0.setFinished();
    PipelineExecutor executor({0, "", false}, q0, pass, q1);
    executor.joinThreads();
    EXPECT_EQ(executor.statisticsReport("x", corv::log::Critical), "");
    EXPECT_EQ(logText(), "");
}

// Cancel may come from any thread at any moment of a sequential run; every queue after the input
// must end finished and nothing may block. The input queue is not closed: the items not yet taken
// stay in it.
TEST_F(PipelineExecutorTest, SequentialCancelFromAnotherThreadFinishesEveryQueue)
{
    // Repeated because the cancel meets the run at a different moment each time. Even rounds wait
    // until the task holds item 0, odd rounds cancel without waiting.
    for (int round = 0; round < 300; ++round) {
        IntQueue q0(100), q1(0), q2(1), q3(100);
        std::promise<void> entered;
        std::promise<void> cancelled;
        auto cancelledFuture = cancelled.get_future().share();
        std::atomic<bool> first{true};
        Task blockOnFirst = [&](int in, int& out) {
            // exchange() answers true to the first caller only, so just the first item blocks.
            if (first.exchange(false)) {
                entered.set_value();
                // The task keeps item 0 until cancel() has returned, so it cannot go on to item 1
                // before the cancellation is in effect.
                cancelledFuture.wait();
            }
            out = in;
            return true;
        };
        Task pass = [](int in, int& out) {
            out = in;
            return true;
        };
        for (int i : iota(10)) ASSERT_TRUE(q0.push(int(i)));
        PipelineExecutor executor({1, "seq", false}, q0, blockOnFirst, q1, pass, q2, pass, q3);
        const bool waitInside = round % 2 == 0;
        if (waitInside) entered.get_future().wait();
        std::thread canceller([&] {
            executor.cancel();
            cancelled.set_value();
        });
        canceller.join();
        executor.joinThreads();
        for (auto* queue : {&q1, &q2, &q3}) EXPECT_TRUE(ConcurrentQueueProbe::isFinished(*queue));
        EXPECT_FALSE(ConcurrentQueueProbe::isFinished(q0));
        // The cancel left q0 open, so it has to be finished here or drain() would not return;
        // false keeps the remaining items.
        q0.setFinished(false);
        EXPECT_EQ(drain(q0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    }
}

TEST_F(PipelineExecutorTest, ParallelCancelReleasesBlockedWorkers)
{
    IntQueue q0(100), q1(1), q2(1);
    Task pass = [](int in, int& out) {
        out = in;
        return true;
    };
    for (int i : iota(50)) ASSERT_TRUE(q0.push(int(i)));
    PipelineExecutor executor({0, "par", false}, q0, pass, q1, pass, q2);  // nobody drains q2
    // With q2 undrained the chain jams: one result in q2, one held by step 1, one in q1 and one
    // held by step 0. At most four of the 50 items leave q0 before both workers are stuck in
    // push().
    std::thread canceller([&] { executor.cancel(); });
    canceller.join();
    executor.joinThreads();
    // Unlike the sequential cancel above, this one finishes the input queue as well.
    for (auto* queue : {&q0, &q1, &q2}) EXPECT_TRUE(ConcurrentQueueProbe::isFinished(*queue));
}
