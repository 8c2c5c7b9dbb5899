/*
 * Answers questions about the Linux machine by reading /proc and passing the text to the parsers
 * in proc, with sysinfo and sysfs as fallbacks. Memory and CPU details are read afresh on each
 * call. The usage figure instead depends on samples kept per thread between calls.
 */
#include "sys/SystemInfo.h"

#include "sys/ProcFiles.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <sys/sysinfo.h>

namespace kwarel::sys {
namespace {

// A file that cannot be opened reads as empty text, which the parsers treat as missing data.
std::string readTextFile(const char* path)
{
    std::ifstream in(path);
    if (!in)
        return std::string();
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Package ids of the processors as sysfs lists them, for kernels whose cpuinfo has none.
std::uint64_t countPackagesFromSysfs()
{
    std::set<std::string> packages;
    std::error_code error;
    // With the error_code overloads, an unreadable directory ends the loop instead of throwing.
    for (std::filesystem::directory_iterator it("/sys/devices/system/cpu", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Keeps "cpu0" or "cpu12" and skips "cpu", "cpufreq" and other entries with something but
        // digits after the prefix.
        if (name.rfind("cpu", 0) != 0 || name.size() == 3 || name.find_first_not_of("0123456789", 3) != std::string::npos)
            continue;
        std::ifstream in(it->path() / "topology/physical_package_id");
        std::string id;
        if (in >> id)
            packages.insert(id);
    }
    return packages.size();
}

std::optional<proc::CpuTimes> sampleCpuTimes() { return proc::parseProcStat(readTextFile("/proc/stat")); }

} // namespace

MemoryStatus memoryStatus()
{
    if (const auto status = proc::parseMeminfo(readTextFile("/proc/meminfo")))
        return *status;
    struct sysinfo info {};
    if (::sysinfo(&info) != 0)
        return MemoryStatus{};
    // The counts are in multiples of mem_unit, so both are scaled to bytes.
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    return MemoryStatus{static_cast<std::uint64_t>(info.freeram) * unit, static_cast<std::uint64_t>(info.totalram) * unit};
}

CpuInfo cpuInfo()
{
    CpuInfo info;
    const std::string cpuinfo = readTextFile("/proc/cpuinfo");
    info.name = proc::parseCpuModelName(cpuinfo);
    if (info.name.empty())
        info.name = "unknown cpu";
    info.cpuCount = proc::countProcessorPackages(cpuinfo);
    if (info.cpuCount == 0)
        info.cpuCount = countPackagesFromSysfs();
    // The standard library may return 0 here when the number is not known.
    info.threadCount = std::thread::hardware_concurrency();
    return info;
}

float cpuUsagePercent()
{
    // A rate needs two samples; each thread keeps its own, refreshed at most every 2 seconds.
    struct ThreadSamples {
        bool started = false;
        std::chrono::steady_clock::time_point lastSample;
        std::optional<proc::CpuTimes> previous;
        float value = 0.0f;
    };
    thread_local ThreadSamples samples;
    const auto now = std::chrono::steady_clock::now();
    // The first call on a thread only sets the baseline and returns 0.
    if (!samples.started) {
        samples.started = true;
        samples.lastSample = now;
        samples.previous = sampleCpuTimes();
        return 0.0f;
    }
    if (now - samples.lastSample >= std::chrono::seconds(2)) {
        samples.lastSample = now;
        const std::optional<proc::CpuTimes> current = sampleCpuTimes();
        // A failed reading also replaces the baseline, so after it one good sample must be stored
        // before the next can yield a load.
        if (!current || !samples.previous) {
            samples.previous = current;
            samples.value = 0.0f;
            return 0.0f;
        }
        samples.value = proc::loadPercent(*samples.previous, *current);
        samples.previous = current;
    }
    // Calls within the two seconds repeat the last computed value.
    return samples.value;
}

std::string operatingSystemName() { return "Linux"; }

std::string readRegistryString(const std::string& /*keyPath*/, const std::string& /*valueName*/,
                               const std::string& defaultText)
{
    // There is no registry on Linux, so the caller's default is the answer.
    return defaultText;
}

} // namespace kwarel::sys
