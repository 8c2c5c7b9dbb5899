#pragma once

#include <cstdint>
#include <string>

namespace corv::utils {

// Memory in MiB (2^20 bytes) that the engine may still use: the system's available physical memory
// plus what the allocator holds free in its page heap.
std::uint64_t availableMemory();
// Logs the allocator's statistics at `level` when the threshold admits it and level <= DEBUG.
void logMemoryStatistics(int level);
// Hands the allocator's free pages back to the system.
void releaseFreeMemory();

struct MemoryStatus {
    std::uint64_t availablePhysical = 0;  // bytes
    std::uint64_t totalPhysical = 0;      // bytes
};
MemoryStatus getMemoryStatus();

struct CpuInfo {
    std::string name;               // "unknown cpu" when it cannot be read
    std::uint64_t packages = 0;     // physical processor packages; 0 when unknown
    std::uint64_t threads = 0;      // hardware threads
};
CpuInfo getCpuInfo();

} // namespace corv::utils
