/*
 * Tests the readers of Linux's /proc texts on fixed samples, then the system queries on the
 * machine running the tests. The parsers take text and return values, so odd layouts can be tried
 * without the hardware. The live queries can only be held against sysconf, the thread library and
 * plausible bounds.
 */
#include "sys/ProcFiles.h"
#include "sys/SystemInfo.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

using namespace kwarel::sys;

namespace {

// Two sockets with two cores and two threads each, as a server's /proc/cpuinfo lists them.
std::string twoSocketCpuinfo()
{
    std::string text;
    int processor = 0;
    for (int socket = 0; socket < 2; ++socket) {
        for (int core = 0; core < 2; ++core) {
            for (int thread = 0; thread < 2; ++thread) {
                text += "processor\t: " + std::to_string(processor++) + "\n";
                text += "vendor_id\t: GenuineIntel\n";
                text += "model name\t: Intel(R) Xeon(R) Gold 6230 CPU @ 2.10GHz\n";
                text += "physical id\t: " + std::to_string(socket) + "\n";
                // The blank line ends one processor's block, as in the real file.
                text += "core id\t\t: " + std::to_string(core) + "\n\n";
            }
        }
    }
    return text;
}

} // namespace

TEST(ProcFiles, CpuinfoOfTwoSockets)
{
    const std::string text = twoSocketCpuinfo();
    EXPECT_EQ(proc::parseCpuModelName(text), "Intel(R) Xeon(R) Gold 6230 CPU @ 2.10GHz");
    // Eight processor entries carry only the ids 0 and 1, so packages are counted by distinct id,
    // not by entry.
    EXPECT_EQ(proc::countProcessorPackages(text), 2u);
}

TEST(ProcFiles, CpuinfoWithoutModelOrPackages)
{
    const std::string arm = "processor\t: 0\nBogoMIPS\t: 48.00\nFeatures\t: fp asimd\n\n";
    EXPECT_EQ(proc::parseCpuModelName(arm), "");
    // Without a "physical id" line the count is 0, not 1; cpuInfo is nevertheless expected to
    // report at least one processor.
    EXPECT_EQ(proc::countProcessorPackages(arm), 0u);
    EXPECT_EQ(proc::parseCpuModelName(""), "");
}

TEST(ProcFiles, Meminfo)
{
    const std::string text = "MemTotal:       16305404 kB\nMemFree:         1012345 kB\n"
                             "MemAvailable:    8152702 kB\nBuffers:          123 kB\n";
    const auto status = proc::parseMeminfo(text);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->totalPhysical, 16305404ull * 1024);
    // Available memory comes from MemAvailable, not the smaller MemFree, and is converted from kB
    // to bytes. If that line is absent there is no result, even when MemFree is present.
    EXPECT_EQ(status->availablePhysical, 8152702ull * 1024);
    EXPECT_FALSE(proc::parseMeminfo("MemTotal: 100 kB\nMemFree: 50 kB\n").has_value());
    EXPECT_FALSE(proc::parseMeminfo("").has_value());
}

TEST(ProcFiles, StatAndLoad)
{
    const auto before = proc::parseProcStat("cpu  100 0 50 800 50 0 0 0 0 0\ncpu0 1 2 3 4\nintr 1\n");
    const auto after = proc::parseProcStat("cpu  250 0 100 1000 50 0 0 0 0 0\ncpu0 1 2 3 4\n");
    ASSERT_TRUE(before && after);
    // Idle time adds the fourth and fifth counters, 800 + 50; the total is 100 + 0 + 50 + 800 +
    // 50.
    EXPECT_EQ(before->idle, 850u);
    EXPECT_EQ(before->total, 1000u);
    // 400 ticks passed, 200 of them idle.
    EXPECT_FLOAT_EQ(proc::loadPercent(*before, *after), 50.0f);
    // Two equal samples have no ticks between them, and the answer must be 0 rather than a
    // division by zero.
    EXPECT_FLOAT_EQ(proc::loadPercent(*after, *after), 0.0f);
    EXPECT_FLOAT_EQ(proc::loadPercent(*after, *before), 0.0f); // counters never run backwards
    EXPECT_FALSE(proc::parseProcStat("intr 1 2 3\n").has_value());
    EXPECT_FALSE(proc::parseProcStat("cpu  1 2\n").has_value());
}

TEST(SystemInfo, MemoryAgreesWithSysconf)
{
    const MemoryStatus status = memoryStatus();
    const std::uint64_t physical = static_cast<std::uint64_t>(::sysconf(_SC_PHYS_PAGES)) * ::sysconf(_SC_PAGESIZE);
    EXPECT_GT(status.totalPhysical, 0u);
    EXPECT_LE(status.availablePhysical, status.totalPhysical);
    // MemTotal and the page count describe the same memory; allow for the kernel's rounding.
    EXPECT_NEAR(static_cast<double>(status.totalPhysical), static_cast<double>(physical), physical * 0.01);
}

TEST(SystemInfo, ProcessorsOfThisMachine)
{
    const CpuInfo info = cpuInfo();
    EXPECT_FALSE(info.name.empty());
    EXPECT_EQ(info.threadCount, std::thread::hardware_concurrency());
    EXPECT_EQ(info.threadCount, static_cast<std::uint64_t>(::sysconf(_SC_NPROCESSORS_ONLN)));
    EXPECT_GE(info.cpuCount, 1u);
    EXPECT_LE(info.cpuCount, info.threadCount);
}

TEST(SystemInfo, FirstLoadQueryOfAThreadIsZero)
{
    // Starts at -1 so that a 0 can only have come from the call. A new thread has no earlier
    // sample, whatever other tests have queried.
    float first = -1.0f;
    std::thread([&first] { first = cpuUsagePercent(); }).join();
    EXPECT_EQ(first, 0.0f);
    float again = -1.0f;
    std::thread([&again] {
        cpuUsagePercent();
        again = cpuUsagePercent(); // still within 2 s of the first sample
    }).join();
    EXPECT_EQ(again, 0.0f);
}

TEST(SystemInfo, PlatformFacts)
{
    EXPECT_EQ(operatingSystemName(), "Linux");
    // There is no registry on this platform, so the fallback text is returned.
    EXPECT_EQ(readRegistryString("HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0\\", "ProcessorNameString",
                                 "unknown cpu"),
              "unknown cpu");
}
