// Stopping the background service cannot be undone, so these tests come last in the executable
// (ctest runs every test in a process of its own anyway).
#include "qtgenerics/services/BackgroundService.h"

#include "QtMessageCapture.h"
#include "TestGate.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

using qtgenerics::services::BackgroundService;
using qtgenerics::testing::QtMessageCapture;
using qtgenerics::testing::TestGate;

TEST(BackgroundServiceStop, FinishesOnlyAfterTheRunningJobEnded)
{
    QtMessageCapture messages;
    BackgroundService* service = BackgroundService::instance();
    QObject context;
    TestGate gate;
    std::vector<int> processed;
    auto handler = service->createObjectsQueueAsyncHandler<int, int>(
        [&](int input) {
            gate.arriveAndWait();
            processed.push_back(input);
            return input;
        },
        false, 0, &context);
    handler->enqueue(1);
    gate.waitForArrivals(1);
    handler->enqueue(2);
    auto* worker = new QObject;
    service->handleObjectInSeparateThread(worker, &context);
    QThread* workerThread = worker->thread();

    QSignalSpy finished(service, &BackgroundService::onFinished);
    service->stop();
    EXPECT_TRUE(service->isStopping());
    EXPECT_TRUE(handler->stopRequested);
    EXPECT_TRUE(workerThread->wait()); // asked to quit
    // The information line is written again on every poll while work runs (waited for, not timed,
    // so a loaded machine that delays the polls does not fail the test).
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return messages.count(QtInfoMsg,
                                  QStringLiteral("BackgroundService: number of active threads in the thread pool: 0")) >= 2;
        },
        10000));
    EXPECT_EQ(finished.count(), 0) << "a job still runs";

    gate.open();
    EXPECT_TRUE(finished.wait(2000));
    EXPECT_EQ(processed, (std::vector<int>{1})) << "a stopped queue takes no waiting input";
    EXPECT_FALSE(service->hasRunningWork());
}

TEST(BackgroundServiceStop, WithNothingRunningTheNextPollFinishes)
{
    BackgroundService* service = BackgroundService::instance();
    QSignalSpy finished(service, &BackgroundService::onFinished);
    service->stop();
    EXPECT_TRUE(finished.wait(2000));
    // Emitted again on every further poll while nothing runs.
    EXPECT_TRUE(finished.wait(2000));
}

} // namespace
