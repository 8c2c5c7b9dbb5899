// Work handed from a worker to the GUI thread: done there and waited for, and given up when the GUI
// thread's event loop has ended (the program quitting while a report renders), so that a GUI thread
// waiting for its workers is never held up by one waiting for it.
#include "targeted_operations/helpers/utils.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(GuiThreadCall, RunsInTheGuiThreadAndWaits)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QThread* ranIn = nullptr;
    EXPECT_TRUE(utils::runInGuiThread([&] { ranIn = QThread::currentThread(); }));
    EXPECT_EQ(ranIn, qApp->thread());
    ranIn = nullptr;
    QFuture<bool> worker = QtConcurrent::run([&] { return utils::runInGuiThread([&] { ranIn = QThread::currentThread(); }); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker.isFinished(); }, 60000));
    EXPECT_TRUE(worker.result());
    EXPECT_EQ(ranIn, qApp->thread());
}

// Last in this program: the application's event loop ends here for good.
TEST(GuiThreadCall, WorkerGivesUpOnceTheEventLoopHasEnded)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    std::atomic<bool> ran{false};
    bool handed = true;
    std::thread worker([&] { handed = utils::runInGuiThread([&] { ran = true; }); });
    // The GUI thread waits without taking events, as at the end of the program.
    worker.join();
    EXPECT_FALSE(handed);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
    // In the GUI thread itself the work still runs at once.
    EXPECT_TRUE(utils::runInGuiThread([&] { ran = true; }));
    EXPECT_TRUE(ran);
}

} // namespace
