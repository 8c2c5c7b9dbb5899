/*
 * Tests the probes for memory, processor load, thread count and GPU. Parsing and arithmetic are
 * checked on fixed text with exact results, while values of the running machine are checked only
 * against ranges or a second source.
 */
#include <gtest/gtest.h>

#include <omp.h>

#include <cstring>
#include <thread>

#include "kwarel_calibration_ioutils/ResourceProbes.h"
#include "ProcProbes.h"

using namespace kwarel::calibration;
using namespace kwarel::calibration::detail;

TEST(ResourceProbes, MemoryRoundsToNearestMiB) {
  // 1572864 / 1048576 is exactly 1.5, which shows that halves round up.
  EXPECT_EQ(bytesToNearestMiB(1572864), 2);  // 1.5 MiB
  EXPECT_EQ(bytesToNearestMiB(1468006), 1);  // 1.4 MiB
  EXPECT_EQ(bytesToNearestMiB(0), 0);
  uint64_t bytes = 0;
  ASSERT_TRUE(parseAvailableMemory("MemTotal:       16000000 kB\nMemFree: 1 kB\nMemAvailable:    1536 kB\n", bytes));
  EXPECT_EQ(bytes, 1536u * 1024u);
  EXPECT_FALSE(parseAvailableMemory("MemTotal: 1 kB\n", bytes));
  EXPECT_GT(availablePhysicalMemoryMiB(), 0);
}

TEST(ResourceProbes, ProcessorLoadFromProcStatDeltas) {
  CpuTimes first, second;
  ASSERT_TRUE(parseCpuTimes("cpu  100 0 100 700 100 0 0 0 0 0\ncpu0 1 2 3 4\n", first));
  EXPECT_EQ(first.total, 1000u);
  EXPECT_EQ(first.idle, 800u);
  ASSERT_TRUE(parseCpuTimes("cpu  400 0 100 1300 100 0 0 0 0 0\n", second));
  // The first line sums to 1000 with 700 + 100 = 800 idle, the second to 1900 with 1400 idle. Of
  // the 900 ticks between them 600 were idle, so 300 were busy, about 33.3 percent.
  EXPECT_DOUBLE_EQ(loadBetween(first, second), 100.0 * 300.0 / 900.0);
  // Equal samples have no ticks between them, and the result must be 0 instead of a division by
  // zero.
  EXPECT_DOUBLE_EQ(loadBetween(second, second), 0.0);
  EXPECT_FALSE(parseCpuTimes("intr 1 2 3\n", first));
}

TEST(ResourceProbes, FirstCallsOnAThreadReportZero) {
  // A fresh thread has one sample only: no load can be formed yet.
  int32_t value = -1;
  // Joining before the check makes the thread's write to value visible here.
  std::thread([&value] { value = cpuLoadPercent(); }).join();
  EXPECT_EQ(value, 0);
  const int32_t again = cpuLoadPercent();
  EXPECT_GE(again, 0);
  EXPECT_LE(again, 100);
}

TEST(ResourceProbes, ProcessorFacts) {
  EXPECT_GT(hardwareConcurrency(), 0);
  EXPECT_EQ(cpuSupportsPopcount(), static_cast<bool>(__builtin_cpu_supports("popcnt")));
}

TEST(ResourceProbes, ThreadCountScopeSetsAndRestores) {
  const int before = omp_get_max_threads();
  {
    OmpThreadCountScope scope(1);
    int team = 0;
#pragma omp parallel
    {
#pragma omp single
      team = omp_get_num_threads();
    }
    EXPECT_EQ(team, 1);
  }
  EXPECT_EQ(omp_get_max_threads(), before);
  {
    // A count of 0 means that the current setting is kept.
    OmpThreadCountScope scope(0);
    EXPECT_EQ(omp_get_max_threads(), before);
  }
  EXPECT_EQ(omp_get_max_threads(), before);
}

TEST(ResourceProbes, GpuAccessorsAnswerWithoutDevice) {
  // This machine has no CUDA device: the library answers with its no-device values.
  EXPECT_GE(gpuDeviceCount(), 0);
  EXPECT_GE(gpuTasksRunning(), 0);
  if (gpuDeviceCount() == 0) {
    EXPECT_FALSE(gpuUsable());
    // A preset text shows that the function leaves its argument alone when there is no device.
    std::string description = "unchanged";
    activeGpuDescription(description);
    EXPECT_EQ(description, "unchanged");
  }
  char name[256];
  std::memset(name, 0, sizeof name);
  std::memcpy(name, "X", 1);
  EXPECT_EQ(detail::gpuDescription(0, name), "GPU 0 X");
  std::memset(name, 'n', 255);
  name[255] = '\0';
  // The prefix "GPU 3 " has 6 characters, and the 255 of the longest name that fits the buffer
  // must follow uncut.
  EXPECT_EQ(detail::gpuDescription(3, name).size(), 6u + 255u);
}
