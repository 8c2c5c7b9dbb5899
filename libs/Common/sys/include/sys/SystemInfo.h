#pragma once

#include "sys/file/Path.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kwarel::sys {

// Bytes.
struct MemoryStatus {
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPhysical = 0;
};

struct CpuInfo {
    std::string name;              // UTF-8; "unknown cpu" when it cannot be read
    std::uint64_t cpuCount = 0;    // processor packages (physical sockets); 0 when unknown
    std::uint64_t threadCount = 0; // hardware threads as the standard library reports them
};

// The machine's physical memory: /proc/meminfo (MemAvailable, MemTotal), else sysinfo(2).
// Never throws; zeros when neither answers.
MemoryStatus memoryStatus();

// Processor model name and package count from /proc/cpuinfo (package ids from sysfs when the
// file lists none). Each call reads the system again; never throws.
CpuInfo cpuInfo();

// Total processor load in percent over all processors, from the change of the /proc/stat
// counters between two samples of the calling thread taken at least 2 s apart. Each thread keeps
// its own samples; the first call of a thread, and every call before its second sample, gives 0.
// 0 also when the counters cannot be read.
float cpuUsagePercent();

// The operating-system family: "Linux" here ("Windows" on Windows).
std::string operatingSystemName();

// A string value of the Windows registry under HKEY_LOCAL_MACHINE. There is no registry here:
// the default text is returned.
std::string readRegistryString(const std::string& keyPath, const std::string& valueName,
                               const std::string& defaultText);


} // namespace kwarel::sys
