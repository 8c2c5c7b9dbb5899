/*
 * The memory and load probes read text from /proc and hand it to parsers that touch no files
 * themselves, while the processor, OpenMP and GPU probes ask their library or the CPU directly.
 * Probes that find nothing to read answer 0 or false instead of throwing. The load figure needs
 * two samples, so each thread keeps its own sampler between calls and no lock is needed. The GPU
 * functions have a second set of bodies for builds without the library, which report no device.
 */
#include "kwarel_calibration_ioutils/ResourceProbes.h"

#include "ProcProbes.h"

#include <omp.h>
#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#ifdef KWAREL_WITH_KWARCUDA
#include "kwarcuda/kwarcuda.h"
#endif

namespace kwarel::calibration {

// The standard library returns 0 here when it cannot tell the count.
int32_t hardwareConcurrency() { return static_cast<int32_t>(std::thread::hardware_concurrency()); }

namespace detail {
// Adding 0.5 before the cut rounds to nearest: 1572864 bytes are 1.5 MiB and give 2.
int32_t bytesToNearestMiB(uint64_t bytes) {
  return static_cast<int32_t>(static_cast<double>(bytes) * (1.0 / 1048576.0) + 0.5);
}

}  // namespace detail

namespace {
// A file that cannot be opened yields an empty string, which both parsers below reject.
std::string readWholeFile(const char* path) {
  std::ifstream stream(path);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}
}  // namespace

namespace detail {

bool parseAvailableMemory(const std::string& meminfo, uint64_t& bytes) {
  std::istringstream lines(meminfo);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("MemAvailable:", 0) != 0) continue;
    // 13 is the length of "MemAvailable:". The figure is in KiB, so "MemAvailable: 2048 kB" gives
    // 2097152 bytes. The output stays untouched on failure.
    std::istringstream fields(line.substr(13));
    uint64_t kib = 0;
    if (!(fields >> kib)) return false;
    bytes = kib * 1024;
    return true;
  }
  return false;
}

}  // namespace detail

int32_t availablePhysicalMemoryMiB() {
  using namespace detail;
  uint64_t bytes = 0;
  if (!parseAvailableMemory(readWholeFile("/proc/meminfo"), bytes)) return 0;
  return bytesToNearestMiB(bytes);
}

bool cpuSupportsPopcount() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return false;
  // Bit 23 of ECX in CPUID leaf 1 is the POPCNT flag.
  return (ecx & (1u << 23)) != 0;
#else
  return false;
#endif
}

namespace detail {
// Expects the aggregate line first; a per-processor label such as "cpu0" is rejected. The output
// is written only on success.
bool parseCpuTimes(const std::string& procStat, CpuTimes& out) {
  std::istringstream lines(procStat);
  std::string label;
  if (!(lines >> label) || label != "cpu") return false;
  uint64_t values[10] = {};
  int count = 0;
  for (; count < 10; ++count) {
    if (!(lines >> values[count])) break;
    if (lines.peek() == '\n') {
      ++count;
      break;
    }
  }
  // Idle is the fourth value, so a shorter line is of no use; iowait is added only when present.
  if (count < 4) return false;
  // user nice system idle iowait irq softirq steal (guest times are part of user and nice)
  CpuTimes times;
  // Stopping at eight values keeps guest time from being counted twice. "cpu 100 0 50 800 50"
  // gives a total of 1000 and idle 850.
  for (int i = 0; i < std::min(count, 8); ++i) times.total += values[i];
  times.idle = values[3] + (count > 4 ? values[4] : 0);
  out = times;
  return true;
}

// From total 1000, idle 850 to total 1400, idle 1150, 400 ticks passed, 300 of them idle, which
// gives 25. An idle count that went backwards is taken as no idle time, and the result stays
// within 0 to 100.
double loadBetween(const CpuTimes& earlier, const CpuTimes& later) {
  if (later.total <= earlier.total) return 0.0;
  const double total = static_cast<double>(later.total - earlier.total);
  const double idle = later.idle >= earlier.idle ? static_cast<double>(later.idle - earlier.idle) : 0.0;
  const double busy = std::max(0.0, total - idle);
  return 100.0 * busy / total;
}

}  // namespace detail

namespace {
using detail::CpuTimes;
// This platform has no "\Processor(_Total)\% Processor Time" performance counter: the
// system-wide load comes from two samples of /proc/stat, refreshed as that counter would be.
struct LoadSampler {
  bool opened = false;
  int samples = 0;
  CpuTimes previous;
  CpuTimes last;
  int64_t sampleTime = 0;
  bool timeSet = false;

  // A failed read keeps both samples. After the first success "previous" still holds zeros, which
  // is why callers must wait for "samples" to reach 2.
  bool collect() {
    CpuTimes now;
    if (!detail::parseCpuTimes(readWholeFile("/proc/stat"), now)) return false;
    previous = last;
    last = now;
    if (samples < 2) ++samples;
    return true;
  }
};

int64_t calendarSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
}  // namespace

// The first successful call only takes a sample and returns 0. Once a later call finds two seconds
// gone, it takes the next sample, and calls in between repeat the load of the last pair.
int32_t cpuLoadPercent() {
  thread_local LoadSampler sampler;
  if (!sampler.opened) sampler.opened = sampler.collect();
  if (!sampler.timeSet) {
    sampler.sampleTime = calendarSeconds();
    sampler.timeSet = true;
  }
  const int64_t now = calendarSeconds();
  if (now - sampler.sampleTime >= 2) {
    // Set before sampling, so a failed refresh is also not retried until two more seconds have
    // passed.
    sampler.sampleTime = now;
    if (!sampler.collect()) return 0;
  }
  if (sampler.samples < 2) return 0;
  return static_cast<int32_t>(detail::loadBetween(sampler.previous, sampler.last) + 0.5);
}

// The old team size is read before it is changed. The setting belongs to the calling thread, so
// the scope must end on the thread that opened it.
OmpThreadCountScope::OmpThreadCountScope(int count) : saved_(omp_get_max_threads()) {
  if (count > 0) omp_set_num_threads(count);
}

// Restores even when the count was ignored, which also undoes changes made inside the scope.
OmpThreadCountScope::~OmpThreadCountScope() { omp_set_num_threads(saved_); }

#ifdef KWAREL_WITH_KWARCUDA
int resetAllGpuDevices() { return kwcCudaResetAllDevices(); }
int32_t gpuDeviceCount() { return kwcGetDeviceCount(); }
int32_t gpuTasksRunning() { return kwcGetTotalTasksRunning(); }
bool gpuUsable() { return kwcGetCudaStatus() == 0; }
#else
// Without the GPU library: the library's answers for a machine without a device.
int resetAllGpuDevices() { return 0; }
int32_t gpuDeviceCount() { return 0; }
int32_t gpuTasksRunning() { return 0; }
bool gpuUsable() { return false; }
#endif

std::string detail::gpuDescription(int device, const char* nameBuffer) {
  return "GPU " + std::to_string(device) + " " + std::string(nameBuffer);
}

void activeGpuDescription(std::string& description) {
#ifdef KWAREL_WITH_KWARCUDA
  const int device = kwcGetActiveDevice();
#else
  // Leads to the early return below, so the caller's text is kept.
  const int device = -1;
#endif
  if (device < 0) return;
  char name[256];
  std::memset(name, 0, sizeof name);
#ifdef KWAREL_WITH_KWARCUDA
  kwcGetDeviceName(name, device);
#endif
  // Guarantees an end for the string built from the buffer, even if the name fills it.
  name[255] = '\0';
  description = detail::gpuDescription(device, name);
}

}  // namespace kwarel::calibration
