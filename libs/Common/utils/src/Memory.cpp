/*
 * Gathers memory and CPU figures from procfs, sysinfo and the allocator that is linked in. The
 * three weak tcmalloc symbols are null when that library is absent, so each use tests the symbol
 * first and otherwise takes a glibc call or a zero. availableMemory joins the kernel's figure with
 * the free bytes tcmalloc still holds, and logs the allocator's own report on the way when the log
 * level allows it.
 */
#include "utils/Memory.h"
#include "MemoryFigures.h"

#include "utils/Log.h"

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include <malloc.h>
#include <sys/sysinfo.h>

// The allocator's C interface (gperftools). Weak: they resolve only when the program links tcmalloc;
// otherwise the glibc allocator answers instead.
extern "C" {
int MallocExtension_GetNumericProperty(const char* property, size_t* value) __attribute__((weak));
void MallocExtension_GetStats(char* buffer, int bufferLength) __attribute__((weak));
void MallocExtension_ReleaseFreeMemory(void) __attribute__((weak));
}

namespace corv::utils {
namespace {

constexpr int kStatisticsBytes = 2048;

std::string allocatorStatistics()
{
    if (MallocExtension_GetStats) {
        char buffer[kStatisticsBytes] = {};
        MallocExtension_GetStats(buffer, kStatisticsBytes);
        return buffer;
    }
    // glibc path: malloc_info writes its XML report into a buffer that open_memstream allocates.
    // text and size are valid only after fclose, and the buffer must then be freed here.
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    if (!stream) return {};
    malloc_info(0, stream);
    std::fclose(stream);
    // Cut to the same 2048 bytes that limit the tcmalloc report.
    std::string result(text, size < kStatisticsBytes ? size : kStatisticsBytes);
    std::free(text);
    return result;
}

std::uint64_t pageHeapFreeBytes()
{
    size_t value = 0;
    if (MallocExtension_GetNumericProperty &&
        MallocExtension_GetNumericProperty("tcmalloc.pageheap_free_bytes", &value)) {
        return value;
    }
    return 0;
}

// MemAvailable of /proc/meminfo (kB): what can be allocated without swapping, page cache included.
std::uint64_t availablePhysicalBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::uint64_t kilobytes = 0;
    std::string unit;
    // Each pass reads a name and a number; getline then swallows the rest of the line, such as "
    // kB", so that the next name starts cleanly.
    while (meminfo >> key >> kilobytes) {
        std::getline(meminfo, unit);
        if (key == "MemAvailable:") return kilobytes * 1024;
    }
    // Reached when no MemAvailable line was found. freeram counts in units of mem_unit bytes and
    // leaves the page cache out, so it can be the lower figure.
    struct sysinfo info {};
    if (::sysinfo(&info) == 0) return static_cast<std::uint64_t>(info.freeram) * info.mem_unit;
    return 0;
}

} // namespace

std::uint64_t availableMemoryMiB(std::uint64_t availablePhysical, std::uint64_t pageHeapFree)
{
    constexpr std::uint64_t kMiB = 1u << 20;
    // Each part is rounded separately: 1.5 MiB (1572864 bytes) in both gives 2 + 1 = 3.
    return (availablePhysical + kMiB / 2) / kMiB + pageHeapFree / kMiB;
}

std::uint64_t availableMemory()
{
    if (logLevel() >= corv::log::Info) logMemoryStatistics(corv::log::Info);
    return availableMemoryMiB(availablePhysicalBytes(), pageHeapFreeBytes());
}

void logMemoryStatistics(int level)
{
    if (level > logLevel() || level > corv::log::Debug) return;
    CORV_LOG(level) << "\n" << allocatorStatistics();
}

void releaseFreeMemory()
{
    if (MallocExtension_ReleaseFreeMemory) {
        MallocExtension_ReleaseFreeMemory();
    } else {
        ::malloc_trim(0);
    }
}

MemoryStatus getMemoryStatus()
{
    MemoryStatus status;
    struct sysinfo info {};
    if (::sysinfo(&info) == 0) status.totalPhysical = static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
    status.availablePhysical = availablePhysicalBytes();
    return status;
}

CpuInfo getCpuInfo()
{
    CpuInfo cpu;
    cpu.name = "unknown cpu";
    std::ifstream cpuinfo("/proc/cpuinfo");
    // Each logical processor repeats its "physical id", so the set keeps one entry per socket.
    // Without such lines packages is 0.
    std::set<std::string> packages;
    for (std::string line; std::getline(cpuinfo, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string key = line.substr(0, colon);
        while (!key.empty() && (key.back() == ' ' || key.back() == '\t')) key.pop_back();
        std::string value = line.substr(colon + 1);
        if (!value.empty() && value.front() == ' ') value.erase(0, 1);
        if (key == "model name" && cpu.name == "unknown cpu" && !value.empty()) cpu.name = value;
        if (key == "physical id") packages.insert(value);
    }
    cpu.packages = packages.size();
    cpu.threads = std::thread::hardware_concurrency();
    return cpu;
}

} // namespace corv::utils
