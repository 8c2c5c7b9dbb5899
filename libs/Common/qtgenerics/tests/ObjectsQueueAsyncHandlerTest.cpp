/*
 * Tests the queue that feeds inputs one after another to a processing function on another thread:
 * limits on waiting inputs, result signals, stopping, destruction and exceptions. The usual
 * pattern holds the first input at a gate, queues more behind it, opens the gate and waits for
 * idle before checking. That makes the order of processing predictable without timed sleeps.
 */
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include "TestGate.h"
#include "utils/Log.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>

#include <atomic>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using qtgenerics::helpers::ObjectsQueueAsyncHandler;
using qtgenerics::testing::TestGate;
using Handler = ObjectsQueueAsyncHandler<int, int>;

// The number of waiting inputs, read under the queue's mutex.
int pendingCount(Handler& handler)
{
    int count = 0;
    // Count inside the callback, because the reference to the queue is protected just for the
    // duration of the call.
    handler.withPendingInputs([&](const auto& pending) { count = static_cast<int>(pending.size()); });
    return count;
}

// Records processed inputs; the first input waits at the gate so that others queue up behind it.
struct Recorder {
    TestGate gate;
    std::mutex mutex;
    std::vector<int> processed;

    Handler::Processing function(int blockedInput)
    {
        // The returned function keeps a pointer to this recorder, so the recorder must outlive the
        // handler; the tests declare it first for that reason.
        return [this, blockedInput](int input) {
            // Wait before taking the mutex, so seen() can still be called while an input is held
            // at the gate.
            if (input == blockedInput) {
                gate.arriveAndWait();
            }
            std::lock_guard lock(mutex);
            processed.push_back(input);
            // Ten times the input, so a result cannot be mistaken for the input itself.
            return input * 10;
        };
    }
    std::vector<int> seen()
    {
        std::lock_guard lock(mutex);
        return processed;
    }
};

struct QueueCase {
    int maxPendingInputs;
    std::vector<int> expected;
};

TEST(ObjectsQueueAsyncHandler, InputsWaitingBehindARunningJob)
{
    const QueueCase cases[] = {
        {1, {1, 4}},          // the newest waiting request replaces older ones
        {2, {1, 2, 4}},       // at the limit the newest waiting one is replaced
        {0, {1, 2, 3, 4}},    // no limit: everything in arrival order
        {-1, {1, 2, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maxPendingInputs);
        Recorder recorder;
        // With a limit of 1, input 3 replaces 2 and 4 replaces 3, leaving 1 and 4. With a limit of
        // 2, inputs 2 and 3 wait and 4 replaces 3.
        Handler handler(recorder.function(1), false, c.maxPendingInputs);
        handler.enqueue(1);
        // Input 1 has to be in processing before the others are added; otherwise it could itself
        // count as a waiting input and be replaced.
        recorder.gate.waitForArrivals(1);
        handler.enqueue(2);
        handler.enqueue(3);
        handler.enqueue(4);
        EXPECT_TRUE(handler.running.load());
        recorder.gate.open();
        handler.waitForIdle();
        EXPECT_EQ(recorder.seen(), c.expected);
        EXPECT_FALSE(handler.running.load());
        // Input 4 comes last in all the cases, so the final result is 4 * 10.
        EXPECT_EQ(handler.result(), 40);
        EXPECT_EQ(pendingCount(handler), 0);
    }
}

TEST(ObjectsQueueAsyncHandler, NotifyLatestOnlyAnnouncesOnlyTheLastResultOfABurst)
{
    for (const bool latestOnly : {true, false}) {
        SCOPED_TRACE(latestOnly);
        Recorder recorder;
        Handler handler(recorder.function(1), latestOnly, 0);
        std::atomic_int announcements{0};
        std::vector<int> announced;
        std::mutex announcedMutex;
        // A direct connection runs the lambda at the moment of the signal, so result() is read
        // before the next input can overwrite it. With queued delivery, several calls could all
        // read 30.
        QObject::connect(
            &handler, &Handler::resultUpdated, &handler,
            [&] {
                ++announcements;
                std::lock_guard lock(announcedMutex);
                announced.push_back(handler.result());
            },
            Qt::DirectConnection);
        handler.enqueue(1);
        recorder.gate.waitForArrivals(1);
        handler.enqueue(2);
        handler.enqueue(3);
        recorder.gate.open();
        handler.waitForIdle();
        if (latestOnly) {
            EXPECT_EQ(announced, (std::vector<int>{30}));
        } else {
            EXPECT_EQ(announced, (std::vector<int>{10, 20, 30}));
        }
    }
}

TEST(ObjectsQueueAsyncHandler, ResultUpdatedReachesReceiversInTheirOwnThread)
{
    Handler handler([](int input) { return input + 1; }, false, 1);
    QObject receiver;
    int received = 0;
    bool inReceiverThread = false;
    // The signal comes from the processing thread while the receiver lives in this one, so Qt
    // queues the call and the wait below delivers it.
    QObject::connect(&handler, &Handler::resultUpdated, &receiver, [&] {
        ++received;
        inReceiverThread = QThread::currentThread() == receiver.thread();
        EXPECT_EQ(handler.result(), 8);
    });
    handler.enqueue(7);
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == 1; }));
    EXPECT_TRUE(inReceiverThread);
}

TEST(ObjectsQueueAsyncHandler, AnInputAfterTheQueueDrainedStartsANewJob)
{
    Recorder recorder;
    // With the gate open and a blocked input of 0, which is not used here, nothing is held back.
    recorder.gate.open();
    Handler handler(recorder.function(0), false, 1);
    EXPECT_EQ(handler.result(), 0); // default until a job ended
    handler.enqueue(5);
    handler.waitForIdle();
    EXPECT_FALSE(handler.running.load());
    handler.enqueue(6);
    handler.waitForIdle();
    EXPECT_EQ(recorder.seen(), (std::vector<int>{5, 6}));
    EXPECT_EQ(handler.result(), 60);
}

TEST(ObjectsQueueAsyncHandler, DestructionWaitsForTheCurrentInputAndStartsNoOther)
{
    Recorder recorder;
    std::atomic_int sequence{0};
    std::atomic_int jobDoneAt{-1};
    auto handler = std::make_unique<Handler>(
        [&](int input) {
            if (input == 1) {
                recorder.gate.arriveAndWait();
            }
            {
                std::lock_guard lock(recorder.mutex);
                recorder.processed.push_back(input);
            }
            jobDoneAt = sequence++;
            return input;
        },
        false, 0);
    handler->enqueue(1);
    recorder.gate.waitForArrivals(1);
    handler->enqueue(2);
    handler->enqueue(3);

    // The raw pointer stays usable while polling: the destructor cannot finish as long as input 1
    // is held at the gate.
    Handler* raw = handler.get();
    std::atomic_int destroyedAt{-1};
    std::thread destroyer([&] {
        handler.reset();
        destroyedAt = sequence++;
    });
    // Opening the gate before the stop is requested would let the job go on to input 2.
    while (!raw->stopRequested) {
        std::this_thread::yield();
    }
    recorder.gate.open();
    destroyer.join();

    EXPECT_EQ(recorder.seen(), (std::vector<int>{1}));
    // Both sides take numbers from one counter, so the job's end must have drawn the smaller one:
    // 0 against 1.
    EXPECT_LT(jobDoneAt.load(), destroyedAt.load());
}

TEST(ObjectsQueueAsyncHandler, StoppedIdleQueueStillRunsOneJobForANewInput)
{
    Recorder recorder;
    Handler handler(recorder.function(1), false, 0);
    // Set while no job runs. The flag does not block a new job for input 1, but it keeps that job
    // from going on to input 2.
    handler.stopRequested = true;
    handler.enqueue(1);
    recorder.gate.waitForArrivals(1);
    handler.enqueue(2);
    recorder.gate.open();
    handler.waitForIdle();
    EXPECT_EQ(recorder.seen(), (std::vector<int>{1}));
    EXPECT_FALSE(handler.running.load());
}

TEST(ObjectsQueueAsyncHandler, ThrowingProcessingIsLoggedAndLeavesTheQueueUsable)
{
    std::ostringstream log;
    // The stream is a local of this test, so logging has to be detached from it before the test
    // returns.
    corv::utils::setLogConsoleStream(&log);
    TestGate gate;
    std::mutex mutex;
    std::vector<int> processed;
    Handler handler(
        [&](int input) {
            if (input == 1) {
                gate.arriveAndWait();
            }
            // Inputs 1 and 2 fail and 3 succeeds, so the queue has to get past two failures in a
            // row.
            if (input < 3) {
                throw std::runtime_error("bad input " + std::to_string(input));
            }
            std::lock_guard lock(mutex);
            processed.push_back(input);
            return input;
        },
        false, 0);
    std::atomic_int announcements{0};
    QObject::connect(&handler, &Handler::resultUpdated, &handler, [&] { ++announcements; }, Qt::DirectConnection);

    handler.enqueue(1);
    gate.waitForArrivals(1);
    handler.enqueue(2);
    handler.enqueue(3);
    gate.open();
    handler.waitForIdle();
    EXPECT_FALSE(handler.running.load());
    EXPECT_EQ(processed, (std::vector<int>{3})); // inputs behind a failed one still run
    EXPECT_EQ(handler.result(), 3);
    EXPECT_EQ(announcements.load(), 1); // failures announce nothing

    handler.enqueue(2); // the last input fails: running must still be cleared
    handler.waitForIdle();
    EXPECT_FALSE(handler.running.load());
    // A failed input leaves the previous result in place.
    EXPECT_EQ(handler.result(), 3);
    handler.enqueue(4);
    handler.waitForIdle();
    EXPECT_EQ(handler.result(), 4);

    corv::utils::setLogConsoleStream(nullptr);
    const std::string text = log.str();
    EXPECT_NE(text.find("ObjectsQueueAsyncHandler: processing failed: bad input 1"), std::string::npos) << text;
    EXPECT_NE(text.find("bad input 2"), std::string::npos) << text;
}

TEST(ObjectsQueueAsyncHandler, NonStandardExceptionIsLoggedToo)
{
    std::ostringstream log;
    corv::utils::setLogConsoleStream(&log);
    // The return type is spelled out because the body has no return statement to deduce int from.
    Handler handler([](int) -> int { throw 7; }, false, 0);
    handler.enqueue(1);
    handler.waitForIdle();
    corv::utils::setLogConsoleStream(nullptr);
    EXPECT_FALSE(handler.running.load());
    EXPECT_NE(log.str().find("processing failed with unknown exception"), std::string::npos) << log.str();
}

TEST(ObjectsQueueAsyncHandler, OwnerCanDropAndReplaceWaitingInputs)
{
    Recorder recorder;
    Handler handler(recorder.function(1), false, 0);
    handler.enqueue(1);
    recorder.gate.waitForArrivals(1);
    for (int input : {2, 3, 4, 5}) {
        handler.enqueue(input);
    }
    EXPECT_EQ(pendingCount(handler), 4);
    handler.dropPending(2); // keeps the newest two: 4, 5
    EXPECT_EQ(pendingCount(handler), 2);
    // The callback may modify the queue: 4 becomes 40 and 5 stays behind it.
    handler.withPendingInputs([](std::deque<int>& pending) { pending.front() = 40; });
    recorder.gate.open();
    handler.waitForIdle();
    EXPECT_EQ(recorder.seen(), (std::vector<int>{1, 40, 5}));

    // Dropping from an already empty queue is allowed.
    handler.dropPending(0);
    EXPECT_EQ(pendingCount(handler), 0);
}

} // namespace
