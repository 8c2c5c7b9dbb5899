/*
 * Exercises the background service from the application thread: queue handlers tied to a context
 * object, workers living in their own threads, and one-off tasks run in its pool. The service is a
 * single object shared by these tests, so several of them end by waiting until it reports no
 * running work. Gates hold a job at a known point, and QTest waits keep the event loop turning so
 * that polls, completions and deferred deletions can arrive.
 */
#include "qtgenerics/services/BackgroundService.h"

#include "QtMessageCapture.h"
#include "TestGate.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTest>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace {

using qtgenerics::services::BackgroundService;
using qtgenerics::testing::QtMessageCapture;
using qtgenerics::testing::TestGate;

// Long enough for several 100 ms polls of the service.
constexpr int severalTicksMs = 350;

// Must match the service's message text exactly, because some tests expect a count of zero and
// would pass unnoticed if the wording drifted.
const QString stillRunningWarning =
    QStringLiteral("BackgroundService: thread for async handled object is still running while context object is destroyed");

TEST(BackgroundService, IsOneObjectInTheApplicationThreadWithItsOwnPool)
{
    BackgroundService* service = BackgroundService::instance();
    EXPECT_EQ(service, BackgroundService::instance());
    EXPECT_EQ(service->thread(), QCoreApplication::instance()->thread());
    ASSERT_NE(service->threadPool.data(), nullptr);
    EXPECT_NE(service->threadPool.data(), QThreadPool::globalInstance());
    EXPECT_EQ(service->threadPool.data()->parent(), service);

    // Created first from another thread, it would still be moved to the application thread.
    QThread* seen = nullptr;
    // The join comes before seen is read, so the plain pointer needs no further synchronisation.
    std::thread other([&] { seen = BackgroundService::instance()->thread(); });
    other.join();
    EXPECT_EQ(seen, QCoreApplication::instance()->thread());

    // Its meta-object holds the one signal and nothing else.
    const QMetaObject* meta = &BackgroundService::staticMetaObject;
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 1);
    EXPECT_EQ(meta->method(meta->methodOffset()).name(), QByteArray("onFinished"));
}

TEST(BackgroundService, HandlerFollowsItsContextAndIsDroppedOnceStoppedAndIdle)
{
    BackgroundService* service = BackgroundService::instance();
    TestGate gate;
    auto context = std::make_unique<QObject>();
    auto handler = service->createObjectsQueueAsyncHandler<int, int>(
        [&gate](int input) {
            gate.arriveAndWait();
            return input;
        },
        true, 1, context.get());
    // A weak pointer observes the handler's lifetime without extending it.
    std::weak_ptr<qtgenerics::helpers::ObjectsQueueAsyncHandler<int, int>> watched = handler;
    handler->enqueue(1);
    gate.waitForArrivals(1);
    EXPECT_TRUE(service->hasRunningWork());
    // Drop the test's own reference while the job is held at the gate; from here on the handler
    // lives through references held elsewhere.
    handler.reset();

    QTest::qWait(severalTicksMs);
    {
        // The scope matters: kept is a strong reference and has to be gone before the later checks
        // on expiry.
        auto kept = watched.lock();
        ASSERT_NE(kept, nullptr) << "the service keeps the handler while its context lives";
        EXPECT_FALSE(kept->stopRequested);
        context.reset();
        // Checked without running the event loop in between, so destroying the context must set
        // the flag directly and not on the next poll.
        EXPECT_TRUE(kept->stopRequested);
    }
    // Several polls pass with the stop requested and the job still blocked; none of them may
    // release the handler.
    QTest::qWait(severalTicksMs);
    EXPECT_FALSE(watched.expired()) << "a running job keeps its handler registered";

    gate.open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.expired(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service->hasRunningWork(); }));
}

TEST(BackgroundService, SeveralHandlersOfOneContextAreAllTracked)
{
    BackgroundService* service = BackgroundService::instance();
    auto context = std::make_unique<QObject>();
    auto first = service->createObjectsQueueAsyncHandler<int, int>([](int v) { return v; }, false, 1, context.get());
    auto second = service->createObjectsQueueAsyncHandler<int, int>([](int v) { return v; }, false, 1, context.get());
    context.reset();
    EXPECT_TRUE(first->stopRequested);
    EXPECT_TRUE(second->stopRequested);
    // The handlers are already stopped here. The local references are released next, since they
    // would otherwise keep both objects alive and the wait below would time out.
    std::weak_ptr<void> firstWatched = first;
    std::weak_ptr<void> secondWatched = second;
    first.reset();
    second.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return firstWatched.expired() && secondWatched.expired(); }));
}

TEST(BackgroundService, WorkerOfAStoppedThreadIsDeletedAtOnceWithoutWarning)
{
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    auto* worker = new QObject;
    auto context = std::make_unique<QObject>();
    service->handleObjectInSeparateThread(worker, context.get());
    QThread* thread = worker->thread();
    // The worker must have been moved off this thread; the quit and wait below would otherwise
    // address the test's own thread.
    ASSERT_NE(thread, QThread::currentThread());
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread->isRunning(); }));
    EXPECT_TRUE(service->hasRunningWork());

    bool workerDestroyed = false;
    // Connected without a receiver, so the lambda runs directly in whichever thread deletes the
    // worker.
    QObject::connect(worker, &QObject::destroyed, [&] { workerDestroyed = true; });
    // The thread is fully stopped before the context goes. That order selects the case under test:
    // no event loop is left to delete the worker in, so it is deleted during context.reset().
    thread->quit();
    thread->wait();
    context.reset();
    EXPECT_TRUE(workerDestroyed);
    EXPECT_EQ(messages.count(QtWarningMsg, stillRunningWarning), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service->hasRunningWork(); }));
}

TEST(BackgroundService, WorkerOfARunningThreadIsDeletedInItsThreadAndTheThreadAfterItFinished)
{
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    auto* worker = new QObject;
    auto context = std::make_unique<QObject>();
    service->handleObjectInSeparateThread(worker, context.get());
    // The thread object is deleted later on, and a QPointer turns null when that happens, which
    // makes the release observable.
    QPointer<QThread> thread = worker->thread();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread->isRunning(); }));

    // Atomic because the worker's thread writes it while the test thread reads it. The direct
    // connection makes the lambda record the deleting thread and not a receiver's thread.
    std::atomic<QThread*> deletedIn{nullptr};
    QObject::connect(worker, &QObject::destroyed, worker, [&] { deletedIn = QThread::currentThread(); },
                     Qt::DirectConnection);
    context.reset();
    // The warning is already there when reset returns; the same count at the end of the test shows
    // that later polls do not repeat it.
    EXPECT_EQ(messages.count(QtWarningMsg, stillRunningWarning), 1) << messages.messages(QtWarningMsg).join('\n').toStdString();

    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); })) << "the thread object is released after it finished";
    EXPECT_NE(deletedIn.load(), nullptr);
    EXPECT_NE(deletedIn.load(), QThread::currentThread());
    EXPECT_FALSE(service->hasRunningWork());
    EXPECT_EQ(messages.count(QtWarningMsg, stillRunningWarning), 1);
}

// An owner that ends its worker's thread itself, as it goes, is not warned about: the worker is
// deleted in its thread, the thread released, and the owner's destruction then changes nothing.
TEST(BackgroundService, WorkerEndedByItsOwnerGoesWithoutWarning)
{
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    auto* worker = new QObject;
    auto context = std::make_unique<QObject>();
    service->handleObjectInSeparateThread(worker, context.get());
    QPointer<QThread> thread = worker->thread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->isRunning(); }));
    std::atomic<QThread*> deletedIn{nullptr};
    QObject::connect(worker, &QObject::destroyed, worker, [&] { deletedIn = QThread::currentThread(); },
                     Qt::DirectConnection);
    // Called while the context is alive, so the thread ends on the owner's request and not through
    // the owner's destruction.
    service->endObjectThread(worker);
    service->endObjectThread(worker); // a second call finds nothing to end
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); })) << "the thread object is released after it finished";
    EXPECT_NE(deletedIn.load(), nullptr);
    EXPECT_NE(deletedIn.load(), QThread::currentThread());
    // The thread is already released at this point, so destroying the owner must find nothing left
    // to warn about.
    context.reset();
    EXPECT_EQ(messages.count(QtWarningMsg, stillRunningWarning), 0) << messages.messages(QtWarningMsg).join('\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !service->hasRunningWork(); }));
}

TEST(BackgroundService, WaitForDoneEndsTheThreadsOfGoneOwnersWithTheirWorkersDeleted)
{
    // Before the libraries a worker uses are torn down, the worker of a destroyed owner, still busy
    // in its thread, must be gone.
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    auto* worker = new QObject;
    auto context = std::make_unique<QObject>();
    // Two workers with separate owners: one owner is destroyed before the wait, the other outlives
    // it, so the test shows which threads waitForDone ends.
    auto keptContext = std::make_unique<QObject>();
    auto* keptWorker = new QObject;
    service->handleObjectInSeparateThread(worker, context.get());
    service->handleObjectInSeparateThread(keptWorker, keptContext.get());
    QPointer<QThread> thread = worker->thread();
    QPointer<QThread> keptThread = keptWorker->thread();
    ASSERT_TRUE(QTest::qWaitFor([&] { return thread->isRunning() && keptThread->isRunning(); }));

    std::atomic<bool> deleted{false};
    QObject::connect(worker, &QObject::destroyed, worker, [&] { deleted = true; }, Qt::DirectConnection);
    // The worker lives in another thread, so the call is queued there and the sleep occupies that
    // thread's event loop for 300 ms. The owner is therefore destroyed while its worker is likely
    // still busy.
    QMetaObject::invokeMethod(worker, [] { QThread::msleep(300); });
    context.reset();
    service->waitForDone();
    // Read straight after waitForDone, with no event processing in between: the worker's deletion
    // has to be complete when that call returns.
    EXPECT_TRUE(deleted.load());
    ASSERT_FALSE(thread.isNull()) << "released only once the application thread takes the end";
    EXPECT_TRUE(thread->isFinished());
    EXPECT_TRUE(keptThread->isRunning()) << "a worker whose owner lives keeps its thread";

    // Destroying the second owner ends its thread as well; the event loop run by the wait then
    // lets both thread objects be released.
    keptContext.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull() && keptThread.isNull(); }));
    EXPECT_FALSE(service->hasRunningWork());
}

TEST(BackgroundService, RunInThreadHandsTheResultToTheContextThread)
{
    BackgroundService* service = BackgroundService::instance();
    QObject context;
    TestGate gate;
    // Written in a pool thread, hence atomic. The values set by the completion are plain, because
    // it is expected to run in the test's own thread.
    std::atomic<QThread*> taskThread{nullptr};
    int received = 0;
    QThread* completionThread = nullptr;
    QFuture<int> future = service->runInThread(
        &context,
        [&] {
            taskThread = QThread::currentThread();
            gate.arriveAndWait();
            return 21;
        },
        [&](int value) {
            received = value * 2;
            completionThread = QThread::currentThread();
        });
    // Once the task has arrived at the gate it occupies a pool thread for certain, so the checks
    // on active work cannot race with its start or its end.
    gate.waitForArrivals(1);
    EXPECT_GE(service->threadPool.data()->activeThreadCount(), 1);
    EXPECT_TRUE(service->hasRunningWork());
    gate.open();
    // The completion is delivered through this thread's event loop, so blocking on the future
    // alone would not bring it: 21 from the task becomes 42 here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return received == 42; }));
    EXPECT_EQ(future.result(), 21);
    EXPECT_EQ(completionThread, context.thread());
    EXPECT_NE(taskThread.load(), context.thread());
}

TEST(BackgroundService, RunInThreadVariantsWithoutContextOrResult)
{
    BackgroundService* service = BackgroundService::instance();
    QObject context;
    int calls = 0;
    std::atomic_int ran{0};

    auto voidFuture = service->runInThread(&context, [&] { ++ran; });
    // A false result would add 100 and so spoil the total checked below.
    auto taskFirst = service->runInThread([] { return true; }, &context, [&](bool ok) { calls += ok ? 1 : 100; });
    QThread* noContextThread = nullptr;
    auto noContext = service->runInThread([] { return 5; }, [&](int v) {
        calls += v;
        noContextThread = QThread::currentThread();
    });
    auto contextFirst = service->runInThread(&context, [] { return 10; }, [&](int v) { calls += v; });
    auto voidContextFirst = service->runInThread(&context, [&] { ++ran; });
    auto voidCompletion = service->runInThread(nullptr, [&] { ++ran; }, [&] { calls += 1000; });

    // The completions add 1 + 5 + 10 + 1000 = 1016, in whatever order they arrive, and the three
    // void tasks raise ran to 3.
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1016 && ran == 3; })) << calls << " " << ran.load();
    EXPECT_EQ(noContextThread, QThread::currentThread()) << "without a context: the calling thread";
    // The tasks refer to locals of this test, so they must have finished before it returns.
    voidFuture.waitForFinished();
    EXPECT_TRUE(taskFirst.result());
    EXPECT_EQ(noContext.result(), 5);
    EXPECT_EQ(contextFirst.result(), 10);
    voidContextFirst.waitForFinished();
    voidCompletion.waitForFinished();
}

TEST(BackgroundService, RunInThreadReportsExceptionsAndSkipsTheCompletion)
{
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    QObject context;
    int completions = 0;
    std::atomic_int finished{0};

    // The explicit return type is needed because a body that just throws would be deduced as void,
    // and the completion takes a value.
    service->runInThread(
        &context, []() -> int { throw std::runtime_error("boom"); }, [&](int) { ++completions; });
    // An int is not a std::exception, so this covers the message for unknown exceptions.
    service->runInThread(
        &context, []() -> bool { throw 3; }, [&](bool) { ++completions; });
    service->runInThread(&context, []() { throw std::logic_error("void task failed"); });
    // Here the task succeeds and its completion throws; finished shows that the completion was
    // really entered.
    service->runInThread(
        &context, [] { return 1; }, [&](int) {
            ++finished;
            throw std::runtime_error("completion failed");
        });

    const QString prefix = QStringLiteral("BackgroundService: runInThread failed");
    // The shared beginning occurs in all four messages, so this waits for every failure before the
    // individual texts are counted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return messages.count(QtWarningMsg, prefix) == 4; }))
        << messages.messages(QtWarningMsg).join('\n').toStdString();
    // The two counted completions belong to throwing tasks, so neither may have run.
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(finished.load(), 1);
    EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("BackgroundService: runInThread failed: boom")), 1);
    EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("BackgroundService: runInThread failed with unknown exception")), 1);
    EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("BackgroundService: runInThread failed: void task failed")), 1);
    EXPECT_EQ(messages.count(QtWarningMsg, QStringLiteral("BackgroundService: runInThread failed: completion failed")), 1);
}

TEST(BackgroundService, CompletionIsDroppedWithItsContext)
{
    BackgroundService* service = BackgroundService::instance();
    auto context = std::make_unique<QObject>();
    TestGate gate;
    bool completed = false;
    QFuture<int> future = service->runInThread(
        context.get(),
        [&] {
            gate.arriveAndWait();
            return 1;
        },
        [&](int) { completed = true; });
    // The task is now running and blocked, so the context is destroyed after the start of the task
    // but before its result exists.
    gate.waitForArrivals(1);
    context.reset();
    gate.open();
    future.waitForFinished();
    // Process events for a moment, so that a completion wrongly left in the queue would get the
    // chance to run and be noticed.
    QTest::qWait(50);
    EXPECT_FALSE(completed);
}

} // namespace
