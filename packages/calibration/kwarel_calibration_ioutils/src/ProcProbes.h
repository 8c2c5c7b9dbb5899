#pragma once

#include <cstdint>
#include <string>

namespace kwarel::calibration {

// The pieces of this platform's stand-ins for the operating system's memory status and processor
// performance counter (/proc/meminfo, /proc/stat), apart so that their tests can feed them text.
namespace detail {
// bytes * 2^-20 + 0.5, truncated.
int32_t bytesToNearestMiB(uint64_t bytes);
// Sums of the aggregate "cpu" line of /proc/stat: all ticks and idle ticks (idle + iowait).
struct CpuTimes {
  uint64_t total = 0;
  uint64_t idle = 0;
};
bool parseCpuTimes(const std::string& procStat, CpuTimes& out);
// Load between two samples in percent (0 when no time passed).
double loadBetween(const CpuTimes& earlier, const CpuTimes& later);
// MemAvailable of /proc/meminfo in bytes; false when the line is missing.
bool parseAvailableMemory(const std::string& meminfo, uint64_t& bytes);
}  // namespace detail

}  // namespace kwarel::calibration
