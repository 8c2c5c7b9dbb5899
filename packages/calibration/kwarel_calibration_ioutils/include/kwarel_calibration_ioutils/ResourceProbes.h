#pragma once

// Machine probes from which the calibration chooses thread counts and the GPU path.

#include <cstdint>
#include <string>

namespace kwarel::calibration {

int32_t hardwareConcurrency();
// Memory available to the system now, in whole MiB (nearest); 0 when unknown.
int32_t availablePhysicalMemoryMiB();
bool cpuSupportsPopcount();
// System-wide processor load in percent over the last refresh interval (at most every 2 s per
// thread); 0 until two samples exist or when none can be read.
int32_t cpuLoadPercent();
// The matcher selection's name for it.
inline int32_t processorLoadPercent() { return cpuLoadPercent(); }

// Sets the team size of later parallel regions of the calling thread for its lifetime; counts
// of 0 or less change nothing.
class OmpThreadCountScope {
 public:
  explicit OmpThreadCountScope(int count);
  ~OmpThreadCountScope();
  OmpThreadCountScope(const OmpThreadCountScope&) = delete;
  OmpThreadCountScope& operator=(const OmpThreadCountScope&) = delete;

 private:
  int32_t saved_;
};

// Thin accessors of the GPU compute library.
int resetAllGpuDevices();
int32_t gpuDeviceCount();
int32_t gpuTasksRunning();
bool gpuUsable();
// "GPU <index> <name>" of the active device; unchanged when there is none.
void activeGpuDescription(std::string& description);

namespace detail {
// The text of activeGpuDescription for a device index and its 255-byte name buffer (terminated by
// the caller's 256th byte); the feature extraction's GPU set-up words its device the same way.
std::string gpuDescription(int device, const char* nameBuffer);
}  // namespace detail

}  // namespace kwarel::calibration
