/*
 * Tests undo for zone grid images through a real manager and layer. Changes are handed to the
 * manager as queued operations, and the history records the image once it has been still for the
 * debounce interval, so quick changes merge into one step. The tests therefore let the queue, the
 * timer and the recording finish in that order before they look at the number of steps or at a
 * cell. The loaded image counts as the first step, and undo cannot go back beyond it.
 */
#include "ZonesGridImageHistoryTestAccess.h"
#include "OperationLayerFixture.h"

#include "targeted_operations/services/OperationModule.h"
#include "targeted_operations/services/ZonesGridImageHistory.h"
#include "targeted_operations/services/ZonesGridImageManager.h"
#include "testing/LogCapture.h"

#include <QMutex>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tops_test;
using tops::services::ZonesGridImageHistory;
using tops::services::ZonesGridImageManager;

namespace {

// Recording waits for the image to be still for `debounce`; tests shorten it to 40 ms.
constexpr int debounce = 40;

class ZonesGridImageHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The default has to be shortened before the manager sets up its history, or the test's
        // waits would be too short for it.
        tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(debounce);
        record = operationRecord();
        layer = std::make_unique<OperationLayer>(*record, nullptr);
        manager = std::make_unique<ZonesGridImageManager>(nullptr, layer.get(), smallGrid(), provider);
        manager->updateZoneImageSource();
        settle();
        // Fetched after the image source is set up. The pointer is borrowed from the manager and
        // goes stale with it.
        history = manager->history();
        ASSERT_NE(history, nullptr);
        ASSERT_EQ(history->numberOfOperations(), 1u);
    }

    // The default is shared beyond this fixture, so it is put back for tests that run later in the
    // same process.
    void TearDown() override { tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(1000); }

    // Lets queued operations, the debounce timer and the step queue finish.
    void settle()
    {
        // The order matters: a queued operation starts the debounce timer when it changes the
        // image, and the timer in turn queues the recording. Waiting for a later stage first could
        // return before its work has even been created.
        manager->waitForIdle();
        // The manager is asked for its history here because SetUp calls this function while the
        // history member is still null.
        waitFor([this] { return !tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*manager->history()); });
        spin(debounce * 2);
        tops::services::ZonesGridImageHistoryTestAccess::waitForIdle(*manager->history());
        QCoreApplication::processEvents();
    }

    // The change is only queued when this returns, so callers must wait before reading the cell.
    // Without a wait between them, several calls merge into one step.
    void change(int value)
    {
        manager->apply([value](QImage& image) { image.scanLine(0)[0] = static_cast<uchar>(value); },
                       ZonesGridImageManager::OperationOnly);
    }

    int shown() const { return pixel(*manager->zoneGridImage(), 0, 0); }

    // Members are destroyed in reverse order, so the manager goes before the layer and the
    // provider it was given, and the layer before its record. Keep this order when adding members.
    ProjectsLocation location;
    tops::services::ShaderTextureImageProvider provider{QStringLiteral("tops_image_provider")};
    std::unique_ptr<data::storage::Layer> record;
    std::unique_ptr<OperationLayer> layer;
    std::unique_ptr<ZonesGridImageManager> manager;
    ZonesGridImageHistory* history = nullptr;
};

TEST_F(ZonesGridImageHistoryTest, UndoWalksBackThroughSeparateChanges)
{
    for (int v = 1; v <= 3; ++v) {
        change(v);
        settle();
        EXPECT_EQ(history->numberOfOperations(), static_cast<std::size_t>(v + 1));
    }
    // After three changes the steps hold 251, 1, 2 and 3. Undo drops the newest and shows the one
    // before, so the values come back as 2, 1 and finally the loaded 251.
    for (int expected : {2, 1, 251}) {
        ASSERT_TRUE(history->undo());
        settle();
        EXPECT_EQ(shown(), expected);
    }
    EXPECT_FALSE(history->undo());
    EXPECT_EQ(history->numberOfOperations(), 1u);
    // The restored images were neither recorded nor lost from the file.
    change(5);
    settle();
    EXPECT_EQ(history->numberOfOperations(), 2u);
}

TEST_F(ZonesGridImageHistoryTest, ABurstOfOperationsIsOneStep)
{
    // No wait between the calls: the five operations touch different cells and arrive within one
    // debounce interval, so a single undo has to bring all five cells back.
    for (int v = 1; v <= 5; ++v)
        manager->apply([v](QImage& image) { image.scanLine(v)[v] = 2; }, ZonesGridImageManager::OperationOnly);
    settle();
    EXPECT_EQ(history->numberOfOperations(), 2u);
    ASSERT_TRUE(history->undo());
    settle();
    for (int v = 1; v <= 5; ++v)
        EXPECT_EQ(pixel(*manager->zoneGridImage(), v, v), 251);
}

TEST_F(ZonesGridImageHistoryTest, AtMostTenStepsAreKept)
{
    // Eleven changes plus the loaded image make twelve states. The oldest two, 251 and 1, drop
    // out, leaving 2 to 11, and nine undos lead from 11 back to 2.
    for (int v = 1; v <= 11; ++v) {
        change(v);
        settle();
    }
    EXPECT_EQ(history->numberOfOperations(), 10u);
    int undos = 0;
    while (history->undo()) {
        ++undos;
        settle();
    }
    EXPECT_EQ(undos, 9);
    EXPECT_EQ(shown(), 2); // the loaded image and the first change are gone
}

TEST_F(ZonesGridImageHistoryTest, UndoOfAPendingChangeDropsIt)
{
    change(1);
    settle();
    change(2);
    // settle() would let the timer run out and record the change. Waiting for the manager alone
    // leaves the change applied but still pending, the state this test needs.
    manager->waitForIdle();
    waitFor([this] { return tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*history); });
    ASSERT_TRUE(tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*history));
    // The pending change has no step of its own, so undo throws it away and shows the latest
    // recorded image. No step is used up: the loaded image and change 1 remain.
    ASSERT_TRUE(history->undo());
    settle();
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(history->numberOfOperations(), 2u);
}

TEST_F(ZonesGridImageHistoryTest, UndoWithOnlyTheLoadedImageIsRefused)
{
    EXPECT_FALSE(history->undo());
    change(4);
    settle();
    EXPECT_EQ(history->numberOfOperations(), 2u);
}

TEST_F(ZonesGridImageHistoryTest, UndoIsRefusedWhileTheManagerIsBusy)
{
    change(1);
    settle();
    QMutex gate;
    gate.lock();
    // The operation blocks on the locked mutex and keeps the manager busy for as long as the test
    // wants. It holds a reference to the local gate, so the gate must be unlocked and the
    // operation finished before the test returns; settle() sees to the latter.
    manager->apply([&gate](QImage&) { QMutexLocker wait(&gate); }, ZonesGridImageManager::OperationOnly);
    EXPECT_FALSE(history->undo());
    gate.unlock();
    settle();
}

TEST_F(ZonesGridImageHistoryTest, ColorChangesStartTheHistoryAfresh)
{
    change(1);
    settle();
    change(2);
    settle();
    ASSERT_EQ(history->numberOfOperations(), 3u);
    // New colours reduce the history to one state, but it is the current image, not the loaded
    // one: the cell still shows 2.
    layer->zoneDataModel()->setColorset(application::ColorMode::TURBO);
    settle();
    EXPECT_EQ(history->numberOfOperations(), 1u);
    EXPECT_FALSE(history->undo());
    EXPECT_EQ(shown(), 2);
}

// A fresh start is recorded at once: an edit made within the debounce interval after it (the
// first brush stroke on a layer the creation tool has just finished) can still be undone.
TEST_F(ZonesGridImageHistoryTest, EditRightAfterAResetCanBeUndone)
{
    // With a minute's delay the timer cannot fire during the test, so whatever is recorded was
    // recorded at once. settle() must not be used here, because it waits for the pending step to
    // go away.
    tops::services::ZonesGridImageHistoryTestAccess::setDefaultDebounceInterval(60000);
    manager->updateZoneImageSource(); // a history with a debounce longer than the test
    manager->waitForIdle();
    QCoreApplication::processEvents();
    // The history is fetched anew after the source update, which is to supply one with the long
    // delay; the fixture's own pointer dates from before it.
    auto* slow = manager->history();
    slow->reset();
    EXPECT_EQ(slow->numberOfOperations(), 1u) << "the start is recorded without waiting";
    const int start = shown();
    // If the cell already held 9, the change below would alter nothing and leave no step pending.
    ASSERT_NE(start, 9);
    change(9);
    manager->waitForIdle();
    ASSERT_TRUE(waitFor([slow] { return tops::services::ZonesGridImageHistoryTestAccess::hasPendingStep(*slow); }));
    {
        // Dropping the waiting change is told at NOTICE, which the default threshold keeps.
        tillora::testing::LogCapture log(corv::log::Notice);
        ASSERT_TRUE(slow->undo());
        EXPECT_TRUE(log.contains("NOTICE: ZonesGridImageHistory: there is a queued operation while calling undo, killing the timer\n"))
            << log.text();
    }
    // The restored image also passes through the manager, so the cell may be read only once it is
    // idle.
    manager->waitForIdle();
    EXPECT_EQ(shown(), start);
    EXPECT_FALSE(slow->undo()) << "back at the start";
    // A reset with nothing changed since keeps one state.
    slow->reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(slow->numberOfOperations(), 1u);
}

} // namespace
