/*
 * Tests how the GPU runtime picks a device, guards it and runs a task on it, using fake devices in
 * place of real ones. A call passes a memory estimate, a task and a policy; the runtime looks at
 * the mask, lists usable devices, selects one, creates a stream and then runs the task. The shared
 * policy rotates over the devices, while the two exclusive policies allow one task per device each
 * and make others wait. The threaded tests step forward by polling the waiting counts, so the
 * order of their statements matters. The last tests cover launch shapes and log lines.
 */
#include "FakeDeviceApi.h"
#include "Logging.h"
#include "Scheduler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

using namespace processing;
using kwctest::FakeDeviceApi;

namespace {

// Gathers log lines for the lifetime of one object. The list is static because the callback
// receives no object pointer; it is emptied on construction and stays readable until the next
// capture starts.
struct LogCapture {
    static std::vector<std::pair<int, std::string>>& lines()
    {
        static std::vector<std::pair<int, std::string>> l;
        return l;
    }
    static void callback(int32_t level, const char* text) { lines().emplace_back(level, text); }
    LogCapture()
    {
        lines().clear();
        setLoggerCallback(&LogCapture::callback);
    }
    ~LogCapture() { setLoggerCallback(nullptr); }
};

class SchedulerTest : public ::testing::Test {
protected:
    // The pending error is static per thread and outlives the fake, so one left behind would fail
    // the tests that follow.
    void TearDown() override { FakeDeviceApi::pending() = 0; }

    FakeDeviceApi api;
    // The runtime reads this value anew on each call: tests change it after building the runtime
    // and expect a different answer.
    std::atomic<std::uint64_t> mask{~std::uint64_t{0}};

    // Runs a task that succeeds at once and notes the id of its device. ranOn stays untouched when
    // no device was given out, so callers should preset it.
    KWC_STATUS run(GpuRuntime& rt, double needMiB, int policy, int* ranOn = nullptr)
    {
        return rt.runOnGpu([=] { return needMiB; },
                           [ranOn](Context& c) {
                               if (ranOn) *ranOn = c.device.id();
                               return KWC_SUCCESS;
                           },
                           policy);
    }
};

TEST_F(SchedulerTest, MaskZeroAnswersDisabledWithoutTouchingTheRuntime)
{
    api.add(8000, 8000);
    mask = 0;
    GpuRuntime rt(api, mask);
    bool ran = false;
    EXPECT_EQ(rt.runOnGpu([] { return 1.0; }, [&](Context&) { ran = true; return KWC_SUCCESS; }, SharedRoundRobin),
              KWC_GPU_DISABLED);
    EXPECT_FALSE(ran);
    // The mask is looked at before the first device query, so a disabled runtime never reaches the
    // driver.
    EXPECT_EQ(api.calls.load(), 0);
}

TEST_F(SchedulerTest, NoUsableDeviceIsACudaError)
{
    GpuRuntime rt(api, mask);
    EXPECT_EQ(run(rt, 1.0, SharedRoundRobin), KWC_CUDA_ERROR); // no device at all

    FakeDeviceApi failing;
    failing.countError = 35; // no driver
    GpuRuntime noDriver(failing, mask);
    EXPECT_EQ(run(noDriver, 1.0, SharedRoundRobin), KWC_CUDA_ERROR);
    // With no device to lock, the exclusive policy returns the error as well instead of waiting.
    EXPECT_EQ(run(noDriver, 1.0, ExclusiveDetection), KWC_CUDA_ERROR);
}

TEST_F(SchedulerTest, DeviceWhoseMemoryQueryFailsIsLeftOut)
{
    api.add(8000, 8000);
    api.devices[0].memoryQueryFails = true;
    GpuRuntime rt(api, mask);
    EXPECT_TRUE(rt.listUsableDevices().empty());
    EXPECT_EQ(run(rt, 1.0, SharedRoundRobin), KWC_CUDA_ERROR);
}

TEST_F(SchedulerTest, UnknownPolicySelectsNoDevice)
{
    api.add(8000, 8000);
    GpuRuntime rt(api, mask);
    // A policy number that is not known gives the same status as having no device, although a free
    // device exists.
    EXPECT_EQ(run(rt, 1.0, 7), KWC_CUDA_ERROR);
    EXPECT_EQ(rt.selectDevice(-1).device, -1);
}

// Both limits exclude equality: the estimate must be below the free memory, and the free share
// must be above a quarter. 1000 of 4000 MiB is exactly a quarter and is refused, 1001 of 4000 is
// accepted.
TEST_F(SchedulerTest, MemoryChecksAreStrict)
{
    struct Case {
        double freeMiB, totalMiB, need;
        KWC_STATUS expected;
    };
    const Case cases[] = {
        {1000, 2000, 999, KWC_SUCCESS},
        {1000, 2000, 1000, KWC_NOT_ENOUGH_MEMORY},  // estimate equal to free memory
        {1000, 4000, 100, KWC_NOT_ENOUGH_MEMORY},   // free fraction exactly a quarter
        {1001, 4000, 100, KWC_SUCCESS},
        {100, 100, 100, KWC_NOT_ENOUGH_MEMORY},     // the reserve alone never fits
    };
    for (const Case& c : cases) {
        FakeDeviceApi fake;
        fake.add(c.freeMiB, c.totalMiB);
        GpuRuntime rt(fake, mask);
        EXPECT_EQ(run(rt, c.need, SharedRoundRobin), c.expected) << c.freeMiB << "/" << c.totalMiB << " need " << c.need;
    }
}

TEST_F(SchedulerTest, RoundRobinRotatesOverListPositions)
{
    api.add(3000, 8000);
    api.add(5000, 8000);
    api.add(4000, 8000);
    GpuRuntime rt(api, mask);
    EXPECT_EQ(rt.listUsableDevices(), (std::vector<int>{1, 2, 0})); // most free memory first
    std::vector<int> used;
    for (int i = 0; i < 4; ++i) {
        int on = -1;
        ASSERT_EQ(run(rt, 100, SharedRoundRobin, &on), KWC_SUCCESS);
        used.push_back(on);
    }
    // The rotation walks over positions in the list sorted by free memory, not over ids. Positions
    // 0, 1, 2, 0 of the list 1, 2, 0 give devices 1, 2, 0, 1.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SchedulerTest, EqualFreeMemoryKeepsIdOrderAndMaskExcludesDevices)
{
    api.add(4000, 8000);
    api.add(4000, 8000);
    api.add(4000, 8000);
    GpuRuntime rt(api, mask);
    EXPECT_EQ(rt.listUsableDevices(), (std::vector<int>{0, 1, 2}));
    // Bit n stands for device n, so 0b101 leaves out device 1.
    mask = 0b101;
    EXPECT_EQ(rt.listUsableDevices(), (std::vector<int>{0, 2}));
    mask = 0b1000; // only a device that does not exist
    EXPECT_EQ(run(rt, 100, SharedRoundRobin), KWC_CUDA_ERROR);
}

TEST_F(SchedulerTest, ExclusivePolicyPrefersMostFreeThenLeastWaiting)
{
    api.add(4096, 8192);
    api.add(8192, 16384);
    GpuRuntime rt(api, mask);
    {
        // The selection owns the device lock, and the enclosing block releases it. Without the
        // block the lock(1) call below would wait for this same thread.
        DeviceSelection s = rt.selectDevice(ExclusiveDetection);
        EXPECT_EQ(s.device, 1);
        EXPECT_TRUE(s.lock.owns_lock());
    }
    // Device 1 busy and one task already waiting for it: the next call takes device 0.
    auto held = rt.exclusiveScheduler(ExclusiveDetection).lock(1);
    // The holder of a lock does not count as waiting. This thread therefore still picks device 1,
    // which has the most free memory, and blocks there.
    auto waiter = std::async(std::launch::async, [&] { return rt.selectDevice(ExclusiveDetection).device; });
    while (rt.exclusiveScheduler(ExclusiveDetection).waitingCount(1) != 1) std::this_thread::yield();
    EXPECT_EQ(rt.totalWaitingCount(), 1);
    // Device 0 has less free memory but nobody waiting, and the shorter queue wins. The returned
    // lock is released at the end of this statement.
    EXPECT_EQ(rt.selectDevice(ExclusiveDetection).device, 0);
    // The other exclusive policy is independent of the first.
    EXPECT_EQ(rt.selectDevice(ExclusivePyramid).device, 1);
    // Must come before waiter.get(), which would otherwise wait forever for the lock held here.
    held.unlock();
    EXPECT_EQ(waiter.get(), 1);
    EXPECT_EQ(rt.totalWaitingCount(), 0);
}

TEST_F(SchedulerTest, SecondDetectionWaitsAndOnlyTheFirstCountsAsRunning)
{
    api.add(8000, 8000);
    GpuRuntime rt(api, mask);
    // Keeps the first task inside its body until the test lets go, so that the second call is sure
    // to find the device taken.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> firstStarted{false};
    auto first = std::async(std::launch::async, [&] {
        return rt.runOnGpu([] { return 100.0; },
                           [&](Context&) {
                               firstStarted = true;
                               released.wait();
                               return KWC_SUCCESS;
                           },
                           ExclusiveDetection);
    });
    while (!firstStarted) std::this_thread::yield();
    auto second = std::async(std::launch::async, [&] { return run(rt, 100, ExclusiveDetection); });
    while (rt.totalWaitingCount() != 1) std::this_thread::yield();
    // The second call is still waiting for its device and is not counted as running yet.
    EXPECT_EQ(TotalTasksRunning::getTotalTasksRunning(), 1);
    // A pyramid call on the same device does not wait for the detection.
    EXPECT_EQ(run(rt, 100, ExclusivePyramid), KWC_SUCCESS);
    // Both results can be fetched only after this, since the second call needs the device the
    // first one holds.
    release.set_value();
    EXPECT_EQ(first.get(), KWC_SUCCESS);
    EXPECT_EQ(second.get(), KWC_SUCCESS);
    EXPECT_EQ(TotalTasksRunning::getTotalTasksRunning(), 0);
    EXPECT_EQ(rt.totalWaitingCount(), 0);
}

TEST_F(SchedulerTest, TaskRunsOnItsOwnStreamWhichIsDestroyedAfterwards)
{
    api.add(8000, 8000);
    api.add(9000, 9000);
    GpuRuntime rt(api, mask);
    int runningInside = -1;
    int current = -1;
    const KWC_STATUS s = rt.runOnGpu([] { return 100.0; },
                                     [&](Context& c) {
                                         runningInside = TotalTasksRunning::getTotalTasksRunning();
                                         // Read on the thread that runs the task, because the
                                         // current device is kept per thread. Device 1 is
                                         // expected, as it has more free memory.
                                         current = FakeDeviceApi::current();
                                         EXPECT_NE(c.stream, nullptr);
                                         EXPECT_EQ(c.device.id(), 1);
                                         return KWC_NOT_ENOUGH_MEMORY; // handed back unchanged
                                     },
                                     SharedRoundRobin);
    EXPECT_EQ(s, KWC_NOT_ENOUGH_MEMORY);
    EXPECT_EQ(runningInside, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(api.streamsCreated.load(), 1);
    // The stream is destroyed even though the task returned an error status.
    EXPECT_EQ(api.streamsDestroyed.load(), 1);
    EXPECT_EQ(TotalTasksRunning::getTotalTasksRunning(), 0);
}

TEST_F(SchedulerTest, FailedStreamCreationReturnsAtOnce)
{
    api.add(8000, 8000);
    // The fake also leaves a pending error behind in this case, which TearDown clears.
    api.streamCreationFails = true;
    GpuRuntime rt(api, mask);
    bool ran = false;
    EXPECT_EQ(rt.runOnGpu([] { return 100.0; }, [&](Context&) { ran = true; return KWC_SUCCESS; }, SharedRoundRobin),
              KWC_CUDA_ERROR);
    EXPECT_FALSE(ran);
}

TEST_F(SchedulerTest, PendingErrorFailsEveryCallSilentlyUntilCleared)
{
    api.add(8000, 8000);
    GpuRuntime rt(api, mask);
    LogCapture log;
    FakeDeviceApi::pending() = 700;
    EXPECT_EQ(run(rt, 100, SharedRoundRobin), KWC_CUDA_ERROR);
    EXPECT_EQ(run(rt, 100, SharedRoundRobin), KWC_CUDA_ERROR);
    // The error was already there before these calls, so they fail without writing a log line.
    EXPECT_TRUE(LogCapture::lines().empty());
    api.getLastError(); // what a device reset does for the thread
    EXPECT_EQ(run(rt, 100, SharedRoundRobin), KWC_SUCCESS);
}

TEST_F(SchedulerTest, DeviceThatCannotBeMadeCurrentIsLogged)
{
    LogCapture log;
    // Memory query succeeds (it runs first), then making the device current fails.
    struct FlakyApi : FakeDeviceApi {
        int setCalls = 0;
        // The first two calls go through to the fake, and from the third on the call fails with
        // 999. The failing branch sets no pending error, so the runtime has to go by the returned
        // code.
        int setDevice(int d) override { return ++setCalls >= 3 ? 999 : FakeDeviceApi::setDevice(d); }
    } flaky;
    flaky.add(8000, 8000);
    GpuRuntime frt(flaky, mask);
    EXPECT_EQ(run(frt, 100, SharedRoundRobin), KWC_CUDA_ERROR);
    ASSERT_EQ(LogCapture::lines().size(), 1u);
    EXPECT_EQ(LogCapture::lines()[0].first, 3);
    EXPECT_EQ(LogCapture::lines()[0].second, "GPU error setting device id. Error code: 999->fake error 999");
}

TEST_F(SchedulerTest, LaunchShapes)
{
    api.add(8000, 8000);
    const Device d(0, &api);
    EXPECT_EQ(d.blockShape1D().x, 1024u);
    // The square block has the whole part of the square root of the thread limit as its side: 32 *
    // 32 = 1024.
    EXPECT_EQ(d.blockShape2D().x, 32u);
    EXPECT_EQ(d.blockShape2D().y, 32u);
    // Arguments are rows, then columns. 2000 columns need two blocks of 1024, and each of the 10
    // rows has a grid row of its own.
    const auto g1 = d.gridShape1D(10, 2000);
    EXPECT_EQ(g1.x, 2u);
    EXPECT_EQ(g1.y, 10u);
    // Both directions round up: 70 / 32 gives 3 blocks across and 100 / 32 gives 4 down.
    const auto g2 = d.gridShape2D(100, 70);
    EXPECT_EQ(g2.x, 3u);
    EXPECT_EQ(g2.y, 4u);
    // The shape follows the new limit although the Device was built earlier, so the limit is asked
    // for on each call.
    api.devices[0].maxThreads = 768; // sqrt 27.7 -> 27
    EXPECT_EQ(d.blockShape2D().x, 27u);
    EXPECT_EQ(Device(5, &api).maxThreadsPerBlock(), 0); // unknown device
    // With a thread limit of 0 the block side is 0 too. The grid must come out as 0 and not divide
    // by it.
    EXPECT_EQ(Device(5, &api).gridShape2D(10, 10).x, 0u);
}

TEST_F(SchedulerTest, MemoryUsageLineOfTheCurrentDevice)
{
    LogCapture log;
    // Used memory is 8192 - 6144.5 = 2047.5 MiB and is printed as 2048. The percentage fits the
    // rounded figure, 2048 / 8192 = 25%, and not the exact one, which would be about 24.99%.
    api.add(6144.5, 8192);
    // The memory query always concerns the thread's current device, so device 0 is selected before
    // its line is logged.
    ASSERT_EQ(api.setDevice(0), 0);
    logMemoryUsage(Device(0, &api), 2);
    ASSERT_EQ(LogCapture::lines().size(), 1u);
    EXPECT_EQ(LogCapture::lines()[0].first, 2);
    EXPECT_EQ(LogCapture::lines()[0].second,
              "GPU 0 (Fake GPU 0)  memory usage: used = 2048 MB (25.000000%), total = 8192 MB");
    // A failed memory query writes nothing.
    api.devices[0].memoryQueryFails = true;
    logMemoryUsage(Device(0, &api), 2);
    EXPECT_EQ(LogCapture::lines().size(), 1u);
}

} // namespace
