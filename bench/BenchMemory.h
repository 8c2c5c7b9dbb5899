#pragma once

// Resident memory figures of the benchmark process, from /proc/self.

#include <fstream>
#include <string>

namespace tillora::bench {

// Starts a new peak of the process's resident memory.
inline void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A memory line of the process's status ("VmHWM:" the peak since the last reset, "VmRSS:" now),
// in MiB.
inline double statusMiB(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(key, 0) == 0) return std::stod(line.substr(key.size())) / 1024.0;
  return 0.0;
}

}  // namespace tillora::bench
