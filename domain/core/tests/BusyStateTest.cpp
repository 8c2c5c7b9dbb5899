#include "core/BusyStateController.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
constexpr int kDebounce = 60;
void wait(int ms)
{
    QSignalSpy never(QCoreApplication::instance(), &QObject::destroyed);
    never.wait(ms);
}
} // namespace

TEST(BusyState, ChangesShowAfterTheQuietIntervalAndRemovalAtOnce)
{
    BusyStateController controller(kDebounce);
    QSignalSpy busy(&controller, &BusyStateController::isBusyChanged);
    auto handle = controller.createHandle();
    handle->setBusyState(BusyStateController::BUSY);
    handle->setBusyState(BusyStateController::IDLE);
    wait(kDebounce * 3);
    EXPECT_EQ(busy.count(), 0);  // a blip shorter than the interval shows nothing

    handle->setBusyState(BusyStateController::BUSY);
    EXPECT_FALSE(controller.isBusy());
    wait(kDebounce * 3);
    EXPECT_TRUE(controller.isBusy());
    handle.reset();
    EXPECT_FALSE(controller.isBusy());  // at once
}

TEST(BusyState, BlockedWinsAndBothSignalsFire)
{
    BusyStateController controller(kDebounce);
    QSignalSpy busy(&controller, &BusyStateController::isBusyChanged);
    QSignalSpy blocked(&controller, &BusyStateController::isBlockedChanged);
    auto a = controller.createHandle();
    auto b = controller.createHandle();
    a->setBusyState(BusyStateController::BUSY);
    wait(kDebounce * 3);
    b->setBusyState(BusyStateController::BLOCKED);
    wait(kDebounce * 3);
    EXPECT_TRUE(controller.isBusy());
    EXPECT_TRUE(controller.isBlocked());
    EXPECT_EQ(busy.count(), 2);  // BUSY -> BLOCKED emits both although isBusy stays true
    b->setBusyState(BusyStateController::IDLE);
    EXPECT_TRUE(controller.isBlocked());
    wait(kDebounce * 3);
    EXPECT_FALSE(controller.isBlocked());
    EXPECT_TRUE(controller.isBusy());
    const int before = busy.count();
    b.reset();  // its last state was IDLE: nothing changes
    EXPECT_EQ(busy.count(), before);
}

// Handles made in the controller's thread and used and dropped on another thread: their states
// arrive queued, and the last state wins.
TEST(BusyState, HandlesUsedOnAnotherThread)
{
    BusyStateController controller(kDebounce);
    std::shared_ptr<BusyStateHandle> kept = controller.createHandle();
    std::shared_ptr<BusyStateHandle> dropped = controller.createHandle();
    // Made handles count as idle and start nothing.
    QSignalSpy busyChanges(&controller, &BusyStateController::isBusyChanged);
    wait(kDebounce * 3);
    EXPECT_EQ(busyChanges.count(), 0);
    QThread* worker = QThread::create([&] {
        kept->setBusyState(BusyStateController::BUSY);
        dropped->setBusyState(BusyStateController::BLOCKED);
        dropped.reset();
    });
    worker->start();
    worker->wait();
    delete worker;
    wait(kDebounce * 3);
    EXPECT_TRUE(controller.isBusy());
    EXPECT_FALSE(controller.isBlocked());
    kept.reset();
    EXPECT_FALSE(controller.isBusy());
}

// Handles made and used on a pool thread: the entry is inserted in the controller's thread
// ahead of the handle's states, and the last state wins.
TEST(BusyState, HandlesFromAnotherThread)
{
    BusyStateController controller(kDebounce);
    std::shared_ptr<BusyStateHandle> kept;
    QThread* worker = QThread::create([&] {
        auto made = controller.createHandle();
        made->setBusyState(BusyStateController::BUSY);
        auto dropped = controller.createHandle();
        dropped->setBusyState(BusyStateController::BLOCKED);
        kept = made;
    });
    worker->start();
    worker->wait();
    delete worker;
    wait(kDebounce * 3);
    EXPECT_TRUE(controller.isBusy());
    EXPECT_FALSE(controller.isBlocked());
    kept.reset();
    EXPECT_FALSE(controller.isBusy());
}

// The debounce timer is the controller's child, single-shot, with the interval given.
TEST(BusyState, TheDebounceTimerIsAChildOfTheController)
{
    BusyStateController controller(kDebounce);
    const auto timers = controller.findChildren<QTimer*>();
    ASSERT_EQ(timers.size(), 1);
    EXPECT_TRUE(timers.front()->isSingleShot());
    EXPECT_EQ(timers.front()->interval(), kDebounce);
}
