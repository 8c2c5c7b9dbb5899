#pragma once

#include "DeviceApi.h"
#include "kwarcuda/kwarcuda.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace processing {

// The process-wide GPU mask: bit i lets CUDA device i receive work; 0 switches GPU work off.
std::atomic<std::uint64_t>& gpuMask();

enum DevicePolicy : int { SharedRoundRobin = 0, ExclusiveDetection = 1, ExclusivePyramid = 2 };

// One CUDA device ordinal with the attribute and launch-shape queries that task code needs.
class Device {
public:
    Device() = default;
    Device(int id, DeviceApi* api) : m_id(id), m_api(api) {}
    int id() const { return m_id; }
    DeviceApi* api() const { return m_api; }

    int clockRate() const;           // kHz; 0 on failure
    std::string name() const;        // empty on failure
    float globalMemory() const;      // makes the device current; MiB, 0 on failure
    bool runTimeLimitOnKernels() const;
    int maxThreadsPerBlock() const;  // 0 on failure

    struct Shape { unsigned x = 1, y = 1, z = 1; };
    Shape blockShape1D() const;
    Shape blockShape2D() const;
    Shape gridShape1D(unsigned rows, unsigned count) const;
    Shape gridShape2D(unsigned rows, unsigned cols) const;

private:
    int m_id = -1;
    DeviceApi* m_api = nullptr;
};

// What a task receives: the stream created for it on the now current device, and that device.
struct Context {
    StreamHandle stream = nullptr;
    Device device;
};

// Waits for the context's stream (its own result ignored), then returns the calling thread's
// pending CUDA error without clearing it.
int synchronize(Context& context);

// One entry per CUDA device: a mutex and the number of threads waiting for it.
class ProcessingScheduler {
public:
    explicit ProcessingScheduler(int deviceCount);
    std::unique_lock<std::mutex> lock(int device);
    int waitingCount(int device) const;
    int waitingCount() const;
    // Sum over the two process-wide exclusive schedulers (created on first use).
    static int totalWaitingCount();

private:
    friend class GpuRuntime;  // skips devices that appeared after the table was sized
    int size() const { return static_cast<int>(m_entries.size()); }
    struct Entry {
        std::atomic<int> waiting{0};
        std::mutex mutex;
    };
    std::vector<std::unique_ptr<Entry>> m_entries;
};

// Counts the compute calls past device selection and not yet finished, in all threads.
class TotalTasksRunning {
public:
    TotalTasksRunning();
    ~TotalTasksRunning();
    TotalTasksRunning(const TotalTasksRunning&) = delete;
    TotalTasksRunning& operator=(const TotalTasksRunning&) = delete;
    static int getTotalTasksRunning();
};

struct DeviceSelection {
    int device = -1;
    std::unique_lock<std::mutex> lock; // held for exclusive policies
};

struct MemoryReport {
    double freeMiB = 0.0;
    double freeFraction = 0.0;
};

// The scheduler's shared state: device access, mask, round robin and the exclusive schedulers.
// The library uses one process-wide instance over the CUDA runtime; tests build their own over
// fake devices.
class GpuRuntime {
public:
    GpuRuntime(DeviceApi& api, std::atomic<std::uint64_t>& mask) : m_api(api), m_mask(mask) {}

    DeviceApi& api() { return m_api; }
    std::uint64_t mask() const { return m_mask.load(std::memory_order_relaxed); }

    MemoryReport queryDeviceMemory(int device);
    std::vector<int> listUsableDevices();
    bool setDevice(int device);
    DeviceSelection selectDevice(int policy);
    ProcessingScheduler& exclusiveScheduler(int policy);
    int totalWaitingCount();

    KWC_STATUS runOnGpu(std::function<double()> estimate, std::function<KWC_STATUS(Context&)> task, int policy);

private:
    DeviceApi& m_api;
    std::atomic<std::uint64_t>& m_mask;
    std::atomic<std::uint64_t> m_roundRobin{0};
    std::mutex m_memoryMutex;
    std::once_flag m_exclusiveOnce;
    std::unique_ptr<ProcessingScheduler> m_exclusive[2];
};

// The library's own runtime over the CUDA runtime and the process-wide GPU mask.
GpuRuntime& gpuRuntime();

inline KWC_STATUS runOnGpu(std::function<double()> estimate, std::function<KWC_STATUS(Context&)> task, int policy)
{
    return gpuRuntime().runOnGpu(std::move(estimate), std::move(task), policy);
}
inline DeviceSelection selectDevice(int policy) { return gpuRuntime().selectDevice(policy); }
inline std::vector<int> listUsableDevices() { return gpuRuntime().listUsableDevices(); }
inline MemoryReport queryDeviceMemory(int device) { return gpuRuntime().queryDeviceMemory(device); }
inline bool setDevice(int device) { return gpuRuntime().setDevice(device); }
inline ProcessingScheduler& exclusiveScheduler(int policy) { return gpuRuntime().exclusiveScheduler(policy); }

// Writes the "GPU <id> (<name>)  memory usage: ..." line for the current device at `level`.
void logMemoryUsage(const Device& device, int level);

} // namespace processing
