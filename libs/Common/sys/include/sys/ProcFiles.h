#pragma once

#include "sys/SystemInfo.h"

#include <cstdint>
#include <optional>
#include <string>

// Readers of the Linux /proc texts behind the system queries, kept apart from the file reads so
// that they can be checked on known texts.
namespace kwarel::sys::proc {

// "MemTotal:" and "MemAvailable:" (kB) in bytes; empty when either line is missing.
std::optional<MemoryStatus> parseMeminfo(const std::string& text);

// The value of the first "model name" line, trimmed; empty when there is none.
std::string parseCpuModelName(const std::string& cpuinfo);

// Number of distinct "physical id" values: the processor packages; 0 when none is listed.
std::uint64_t countProcessorPackages(const std::string& cpuinfo);

// Aggregate processor time of the "cpu " line of /proc/stat, in clock ticks.
struct CpuTimes {
    std::uint64_t idle = 0;  // idle + iowait
    std::uint64_t total = 0; // user + nice + system + idle + iowait + irq + softirq + steal
};
std::optional<CpuTimes> parseProcStat(const std::string& stat);

// Busy share between two samples in percent, 0 when no time passed.
float loadPercent(const CpuTimes& before, const CpuTimes& after);

} // namespace kwarel::sys::proc
