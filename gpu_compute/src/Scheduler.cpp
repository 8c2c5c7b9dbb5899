/*
 * Picks a CUDA device for each compute call, checks its memory, gives the call a stream of its own
 * and runs the task on it. Control passes from runOnGpu to selectDevice, which either rotates over
 * the usable devices or takes the per-device mutex of an exclusive table, then to the memory
 * check, device activation and stream creation. The mask, the round-robin counter, the two
 * exclusive tables and the running-task counter are shared between threads. The device must be
 * current before its memory is read or a stream is created, because those calls take no ordinal.
 */
#include "Scheduler.h"

#include "Logging.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace processing {

std::atomic<std::uint64_t>& gpuMask()
{
    // Starts with all 64 bits set, so each device is allowed until the host narrows the mask.
    static std::atomic<std::uint64_t> mask{~std::uint64_t{0}};
    return mask;
}

// ---- Device ----------------------------------------------------------------------------------

int Device::clockRate() const
{
    int v = 0;
    return m_api && m_api->attribute(DeviceAttribute::ClockRateKHz, m_id, v) == 0 ? v : 0;
}

std::string Device::name() const
{
    std::string n;
    if (!m_api || m_api->deviceName(m_id, n) != 0) return {};
    return n;
}

float Device::globalMemory() const
{
    // memoryInfo takes no ordinal and answers for the current device, so this one has to be made
    // current first.
    if (!m_api || m_api->setDevice(m_id) != 0) return 0.0f;
    std::size_t freeBytes = 0, totalBytes = 0;
    if (m_api->memoryInfo(freeBytes, totalBytes) != 0) return 0.0f;
    return static_cast<float>(static_cast<double>(totalBytes) * (1.0 / 1048576.0));
}

bool Device::runTimeLimitOnKernels() const
{
    int v = 0;
    return m_api && m_api->attribute(DeviceAttribute::KernelExecTimeout, m_id, v) == 0 && v == 1;
}

int Device::maxThreadsPerBlock() const
{
    int v = 0;
    return m_api && m_api->attribute(DeviceAttribute::MaxThreadsPerBlock, m_id, v) == 0 ? v : 0;
}

namespace {
unsigned ceilDiv(unsigned a, unsigned b)
{
    // Single precision as the launch geometry has always been computed; b == 0 gives an empty grid
    // that the device refuses (status 3) instead of undefined arithmetic.
    if (b == 0) return 0;
    // Rounds up so that a partly filled last block is still launched: 1000 items in blocks of 32
    // give 31.25, hence 32 blocks.
    return static_cast<unsigned>(std::ceil(static_cast<float>(a) / static_cast<float>(b)));
}
// Truncates, so the square never exceeds the thread limit: 1024 gives 32, while 1000 gives 31 (961
// threads). A failed attribute query arrives as 0 and stays 0.
unsigned squareSide(int m) { return m > 0 ? static_cast<unsigned>(std::sqrt(static_cast<float>(m))) : 0u; }
} // namespace

Device::Shape Device::blockShape1D() const { return {static_cast<unsigned>(std::max(0, maxThreadsPerBlock())), 1, 1}; }
Device::Shape Device::blockShape2D() const
{
    const unsigned s = squareSide(maxThreadsPerBlock());
    return {s, s, 1};
}
// Each image row gets its own grid row, and x counts the blocks needed along it: 480 rows of 2000
// items with 1024 threads per block give {2, 480, 1}.
Device::Shape Device::gridShape1D(unsigned rows, unsigned count) const
{
    return {ceilDiv(count, static_cast<unsigned>(std::max(0, maxThreadsPerBlock()))), rows, 1};
}
Device::Shape Device::gridShape2D(unsigned rows, unsigned cols) const
{
    const unsigned s = squareSide(maxThreadsPerBlock());
    return {ceilDiv(cols, s), ceilDiv(rows, s), 1};
}

int synchronize(Context& context)
{
    DeviceApi* api = context.device.api();
    if (!api) return kErrorInsufficientDriver;
    (void)api->synchronizeStream(context.stream);
    return api->peekLastError();
}

// ---- ProcessingScheduler and TotalTasksRunning -----------------------------------------------

ProcessingScheduler::ProcessingScheduler(int deviceCount)
{
    // Entries live on the heap because a mutex and an atomic can be neither moved nor copied when
    // the vector grows.
    for (int i = 0; i < deviceCount; ++i) m_entries.push_back(std::make_unique<Entry>());
}

std::unique_lock<std::mutex> ProcessingScheduler::lock(int device)
{
    // at() throws std::out_of_range for an ordinal outside the table, before any count changes; a
    // negative one becomes a huge index and throws too.
    Entry& e = *m_entries.at(static_cast<std::size_t>(device));
    // Raised before blocking and lowered once the mutex is held, so the count covers threads still
    // queuing and leaves out the holder.
    ++e.waiting;
    std::unique_lock<std::mutex> held(e.mutex);
    --e.waiting;
    return held;
}

int ProcessingScheduler::waitingCount(int device) const
{
    if (device < 0 || device >= size()) return 0;
    return m_entries[static_cast<std::size_t>(device)]->waiting.load();
}

int ProcessingScheduler::waitingCount() const
{
    int sum = 0;
    for (const auto& e : m_entries) sum += e->waiting.load();
    return sum;
}

int ProcessingScheduler::totalWaitingCount() { return gpuRuntime().totalWaitingCount(); }

namespace {
std::atomic<int> g_running{0};
}

TotalTasksRunning::TotalTasksRunning() { ++g_running; }
TotalTasksRunning::~TotalTasksRunning() { --g_running; }
int TotalTasksRunning::getTotalTasksRunning() { return g_running.load(); }

// ---- GpuRuntime --------------------------------------------------------------------------------

MemoryReport GpuRuntime::queryDeviceMemory(int device)
{
    // Memory queries from different threads run one at a time; the device is left current
    // afterwards.
    std::lock_guard<std::mutex> guard(m_memoryMutex);
    if (m_api.setDevice(device) != 0) return {};
    std::size_t freeBytes = 0, totalBytes = 0;
    if (m_api.memoryInfo(freeBytes, totalBytes) != 0) {
        (void)m_api.peekLastError();
        return {};
    }
    MemoryReport r;
    r.freeMiB = static_cast<double>(freeBytes) * (1.0 / 1048576.0);
    // A reported total of 0 gives the fraction 0, which runOnGpu then refuses, and avoids a
    // division by zero.
    r.freeFraction = totalBytes ? static_cast<double>(freeBytes) / static_cast<double>(totalBytes) : 0.0;
    return r;
}

std::vector<int> GpuRuntime::listUsableDevices()
{
    // Read once, so that a mask changed during the loop cannot mix two settings in one list.
    const std::uint64_t m = mask();
    int count = 0;
    if (m_api.deviceCount(count) != 0) count = 0;
    std::vector<std::pair<int, double>> kept;
    // Only the 64 devices the mask can name take part.
    for (int i = 0; i < count && i < 64; ++i) {
        if (!(m & (std::uint64_t{1} << i))) continue;
        const MemoryReport r = queryDeviceMemory(i);
        if (r.freeMiB > 0.0) kept.emplace_back(i, r.freeMiB);
    }
    // Most free memory first; equal amounts keep ordinal order. Devices 0, 1 and 2 with 2000, 6000
    // and 2000 MiB free give 1, 0, 2.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int> ids;
    ids.reserve(kept.size());
    for (const auto& k : kept) ids.push_back(k.first);
    return ids;
}

bool GpuRuntime::setDevice(int device)
{
    // An error already pending on the thread refuses the device without a log line; only a failing
    // setDevice call is logged.
    if (device == -1 || m_api.peekLastError() != 0) return false;
    const int err = m_api.setDevice(device);
    if (err == 0) return true;
    logMessage(3, "GPU error setting device id. Error code: " + std::to_string(err) + "->" + m_api.errorString(err));
    return false;
}

// Both tables are built once, under call_once, and sized by the device count at that moment. Being
// separate, they let a detection and a pyramid task hold the same device at the same time. A
// policy other than ExclusivePyramid gets the detection table.
ProcessingScheduler& GpuRuntime::exclusiveScheduler(int policy)
{
    std::call_once(m_exclusiveOnce, [this] {
        int count = 0;
        if (m_api.deviceCount(count) != 0) count = 0;
        m_exclusive[0] = std::make_unique<ProcessingScheduler>(count);
        m_exclusive[1] = std::make_unique<ProcessingScheduler>(count);
    });
    return *m_exclusive[policy == ExclusivePyramid ? 1 : 0];
}

int GpuRuntime::totalWaitingCount()
{
    return exclusiveScheduler(ExclusiveDetection).waitingCount() + exclusiveScheduler(ExclusivePyramid).waitingCount();
}

DeviceSelection GpuRuntime::selectDevice(int policy)
{
    DeviceSelection selection;
    if (policy == SharedRoundRobin) {
        const std::vector<int> list = listUsableDevices();
        if (list.empty()) return selection;
        // The counter advances only when a device is available. With three devices listed, ticket
        // 5 takes index 5 % 3 = 2; the index refers to the sorted list, not to the ordinal.
        const std::uint64_t n = m_roundRobin.fetch_add(1);
        selection.device = list[static_cast<std::size_t>(n % list.size())];
        return selection;
    }
    if (policy != ExclusiveDetection && policy != ExclusivePyramid) return selection;

    ProcessingScheduler& scheduler = exclusiveScheduler(policy);
    const std::vector<int> list = listUsableDevices();
    int best = -1;
    int bestWaiting = 0;
    for (int id : list) {
        // Without this skip such a device would show 0 waiting, could win the comparison, and
        // lock() would throw.
        if (id >= scheduler.size()) continue; // appeared after the scheduler was sized
        const int waiting = scheduler.waitingCount(id);
        // The strict comparison leaves ties with the earlier device, which is the one with at
        // least as much free memory.
        if (best == -1 || waiting < bestWaiting) {
            best = id;
            bestWaiting = waiting;
        }
    }
    if (best != -1) {
        // May block until the present holder finishes. The lock moves into the selection, so the
        // caller keeps the device until the selection is destroyed.
        selection.lock = scheduler.lock(best);
        selection.device = best;
    }
    return selection;
}

namespace {
// Owns the task's stream; destroyed after the task returns, on every path.
struct StreamOwner {
    DeviceApi& api;
    StreamHandle stream = nullptr;
    ~StreamOwner()
    {
        if (stream) api.destroyStream(stream);
    }
};
} // namespace

// Returns early with a status at the first step that fails; the task runs only when all of them
// succeeded. Locals are destroyed in reverse order: the stream goes first, then the running count
// drops, then the device lock is released. Keep the declarations in this order, or another task
// could get the device while this stream still exists.
KWC_STATUS GpuRuntime::runOnGpu(std::function<double()> estimateArgument,
                                 std::function<KWC_STATUS(Context&)> taskArgument, int policy)
{
    // Taken over first, so that both are destroyed last, after the device lock is released.
    const std::function<double()> estimate = std::move(estimateArgument);
    const std::function<KWC_STATUS(Context&)> task = std::move(taskArgument);
    if (mask() == 0) return KWC_GPU_DISABLED;

    DeviceSelection selection = selectDevice(policy);
    // Created after selection, so a thread still blocked on a device lock is not counted as
    // running.
    TotalTasksRunning running;
    if (selection.device == -1) return KWC_CUDA_ERROR;

    const double need = estimate();
    // Asked again here because selectDevice took its figures before it may have waited for the
    // lock, and another task can have changed them since.
    const MemoryReport report = queryDeviceMemory(selection.device);
    // Both limits are strict, and the negated form also refuses a NaN estimate. With 1000 of 8000
    // MiB free, a need of 500 is still refused, as the fraction is 0.125.
    if (!(report.freeMiB > need && report.freeFraction > 0.25)) return KWC_NOT_ENOUGH_MEMORY;

    if (!setDevice(selection.device)) return KWC_CUDA_ERROR;

    StreamOwner owner{m_api};
    // A task never runs on a stream that does not exist.
    if (m_api.createStream(owner.stream) != 0) return KWC_CUDA_ERROR;

    Context context;
    context.stream = owner.stream;
    context.device = Device(selection.device, &m_api);
    return task(context);
}

GpuRuntime& gpuRuntime()
{
    // Built on the first call, which the language makes thread-safe; it holds references to the
    // API object and the mask rather than copies.
    static GpuRuntime runtime(cudaDeviceApi(), gpuMask());
    return runtime;
}

// ---- memory usage line ---------------------------------------------------------------------------

namespace {
std::string memoryUsageText(int device, const std::string& name, std::size_t freeBytes, std::size_t totalBytes)
{
    const std::uint64_t totalMiB = static_cast<std::uint64_t>(totalBytes) >> 20;
    // Each amount is cut to whole MiB before subtracting: 8192 total and 6144 free give 2048 used,
    // printed as 25.000000%.
    const std::uint64_t usedMiB = totalMiB - (static_cast<std::uint64_t>(freeBytes) >> 20);
    const float percent = static_cast<float>(usedMiB) * 100.0f / static_cast<float>(totalMiB);
    char percentText[64];
    std::snprintf(percentText, sizeof percentText, "%f", static_cast<double>(percent));
    return "GPU " + std::to_string(device) + " (" + name + ")  memory usage: used = " + std::to_string(usedMiB) +
           " MB (" + percentText + "%), total = " + std::to_string(totalMiB) + " MB";
}
} // namespace

// The memory figures come from the current device but the ordinal and name from the argument, so
// the caller must have made that same device current. A failed query writes no line.
void logMemoryUsage(const Device& device, int level)
{
    DeviceApi* api = device.api();
    std::size_t freeBytes = 0, totalBytes = 0;
    if (!api || api->memoryInfo(freeBytes, totalBytes) != 0) return;
    logMessage(level, memoryUsageText(device.id(), device.name(), freeBytes, totalBytes));
}

} // namespace processing
