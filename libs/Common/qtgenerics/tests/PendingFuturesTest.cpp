/*
 * Checks that a keeper of running futures waits for all of them, drops those that ended and delays
 * deleting an object until no added work is running. The waiting tests run real jobs in a thread
 * pool and order them with semaphores. The deletion tests finish promises by hand on the test's
 * own thread, then deliver events so that a deletion can happen. They rely on the application
 * object that exists while the tests run.
 */
#include "qtgenerics/helpers/PendingFutures.h"

#include <QCoreApplication>
#include <QPointer>
#include <QPromise>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>

using qtgenerics::helpers::PendingFutures;

TEST(PendingFuturesTest, WaitsForEveryPieceNotOnlyTheLast)
{
    QThreadPool pool;
    // More than one thread is needed: the first job blocks its thread until the semaphore is
    // released, and the quick one has to run meanwhile.
    pool.setMaxThreadCount(4);
    QSemaphore slow;
    std::atomic_int ended{0};
    {
        PendingFutures pending;
        EXPECT_FALSE(pending.last().isValid());
        pending.add(QtConcurrent::run(&pool, [&] {
            slow.acquire();
            ++ended;
        }));
        const QFuture<int> quick = QtConcurrent::run(&pool, [&] {
            ++ended;
            return 7;
        });
        pending.add(quick);
        QFuture<void>(quick).waitForFinished();
        EXPECT_EQ(pending.running(), 1);  // the first one still waits
        // Has to come before waitForAll(), which would otherwise wait forever for the blocked job.
        slow.release();
        pending.waitForAll();
        EXPECT_EQ(ended.load(), 2);
        EXPECT_EQ(pending.running(), 0);
    }
    pool.waitForDone();
}

TEST(PendingFuturesTest, FinishedPiecesAreDroppedAndTheKeeperWaitsWhenItGoes)
{
    QThreadPool pool;
    std::atomic_int ended{0};
    {
        PendingFutures pending;
        for (int i = 0; i < 50; ++i) {
            QFuture<void> piece = QtConcurrent::run(&pool, [&] { ++ended; });
            // Finished before it is added, so none of the 50 may still count as running.
            piece.waitForFinished();
            pending.add(piece);
        }
        EXPECT_EQ(pending.running(), 0);
        QSemaphore started;
        pending.add(QtConcurrent::run(&pool, [&] {
            started.release();
            QThread::msleep(100);
            ++ended;
        }));
        // Makes sure the last job has begun when the scope ends; its sleep then gives the
        // destructor something to wait for.
        started.acquire();
    }
    // The keeper's end waited for the last piece.
    EXPECT_EQ(ended.load(), 51);
}

namespace {

// processEvents() does not deliver deferred deletions here, so they are sent explicitly. Several
// rounds are run because handling one event can post the next.
void runPostedEvents()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

TEST(PendingFuturesTest, ObjectTheWorkReadsGoesOnlyAfterEveryRunningPiece)
{
    // Promises let the test decide when each piece ends, without threads or sleeps.
    QPromise<void> first;
    QPromise<int> second;
    first.start();
    second.start();
    PendingFutures pending;
    pending.add(first.future());
    pending.add(second.future());

    // QPointer turns null when the object is destroyed, which is how the deletion is observed. The
    // test never deletes the object itself.
    QPointer<QObject> read = new QObject();
    pending.deleteWhenDone(read.data());
    runPostedEvents();
    EXPECT_FALSE(read.isNull());

    // The first piece ends: the second, started later, still reads the object.
    first.finish();
    runPostedEvents();
    EXPECT_FALSE(read.isNull());

    second.addResult(3);
    second.finish();
    runPostedEvents();
    EXPECT_TRUE(read.isNull());
}

TEST(PendingFuturesTest, ObjectGoesAtOnceWhenNothingRuns)
{
    PendingFutures pending;
    QPromise<void> done;
    done.start();
    pending.add(done.future());
    // Finished after being added, so the keeper already holds this future and has to notice that
    // it ended.
    done.finish();

    QPointer<QObject> read = new QObject();
    pending.deleteWhenDone(read.data());
    runPostedEvents();
    EXPECT_TRUE(read.isNull());
    pending.deleteWhenDone(nullptr);  // nothing to do
}
