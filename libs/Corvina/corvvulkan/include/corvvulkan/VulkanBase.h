#pragma once

#include <vulkan/vulkan.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace corv::vulkan {

enum class QueueKind : uint32_t { Graphics = 0, Compute = 1, Transfer = 2 };
using QueueCounts = std::array<uint32_t, 3>;

enum DeviceSelectionMode : int { PreferDiscrete = 0, DiscreteOnly = 1, PreferIntegrated = 2 };

// Guarded narrowing of counts and sizes into 32-bit Vulkan fields.
uint32_t asU32(uint64_t value);
// The name of a Vulkan error's result ("ErrorDeviceLost"), never the wrapper's call text.
std::string resultName(const vk::SystemError& error);

// Bytes counted against one heap and one memory type; released when destroyed.
class MemoryReservation {
public:
    MemoryReservation() = default;
    MemoryReservation(uint64_t size, std::atomic<uint64_t>* heapCounter, std::atomic<uint64_t>* typeCounter);
    MemoryReservation(MemoryReservation&& other) noexcept;
    MemoryReservation& operator=(MemoryReservation&& other) noexcept;
    MemoryReservation(const MemoryReservation&) = delete;
    MemoryReservation& operator=(const MemoryReservation&) = delete;
    ~MemoryReservation();

private:
    void release();
    uint64_t m_size = 0;
    std::atomic<uint64_t>* m_heapCounter = nullptr;
    std::atomic<uint64_t>* m_typeCounter = nullptr;
};

// Chooses a device by type preference, optionally skipping one known-bad laptop driver.
struct StandardDeviceSelector {
    int mode = PreferDiscrete;
    bool excludeKnownBuggyDevices = false;
    size_t operator()(const std::vector<vk::PhysicalDevice>& devices) const;
};
using DeviceSelector = std::function<size_t(const std::vector<vk::PhysicalDevice>&)>;

// The Vulkan context: one instance and logical device with the requested queues.
class VulkanBase {
public:
    explicit VulkanBase(uint64_t blockedMemoryMiB);
    VulkanBase(const VulkanBase&) = delete;
    VulkanBase& operator=(const VulkanBase&) = delete;
    ~VulkanBase();

    void initialize(const QueueCounts& requested, int mode, bool excludeKnownBuggyDevices);

    vk::Queue getQueue(QueueKind kind, uint32_t index) const;
    uint32_t queueFamilyIndex(QueueKind kind) const;
    std::string_view deviceName() const;
    uint32_t maxInputAttachments() const;
    // Whether dynamic indexing of input-attachment arrays (GPU deghosting) was enabled.
    bool inputAttachmentArrayIndexing() const { return m_inputAttachmentArrayIndexing; }

    vk::Instance instance() const { return *m_instance; }
    vk::PhysicalDevice physicalDevice() const { return m_physicalDevice; }
    vk::Device device() const { return *m_device; }
    const vk::PhysicalDeviceProperties& properties() const { return m_properties; }

    // Counts size bytes on the type's heap; refuses with vk::OutOfDeviceMemoryError when the
    // device-local heap would keep less than the blocked amount free.
    MemoryReservation reserveMemory(uint64_t size, uint32_t memoryTypeIndex);
    void logMemoryUsage();

private:
    // The tests and benchmarks check the accounting over memory properties of their own.
    friend struct VulkanBaseProbe;
    friend struct VulkanBaseSetup;

    // The steps of initialize, in this order.
    void createInstance();
    void pickPhysicalDevice(const DeviceSelector& selector);
    void createDevice(const QueueCounts& requested);
    void findDeviceLocalHeap();

    std::atomic<uint64_t>& counter(std::map<uint32_t, std::atomic<uint64_t>>& map, uint32_t key);
    // reserveMemory's rule over given memory properties (reserveMemory reads them from the device).
    MemoryReservation reserveMemory(uint64_t size, uint32_t memoryTypeIndex,
                                    const vk::PhysicalDeviceMemoryProperties& properties);
    std::string memoryUsageReport(const vk::PhysicalDeviceMemoryProperties& properties);

    vk::UniqueInstance m_instance;
    vk::PhysicalDevice m_physicalDevice;
    vk::PhysicalDeviceProperties m_properties;
    vk::UniqueDevice m_device;
    std::array<uint32_t, 3> m_queueFamilyIndices{};
    QueueCounts m_queueCounts{};
    std::map<uint32_t, std::atomic<uint64_t>> allocatedPerHeap;
    std::map<uint32_t, std::atomic<uint64_t>> allocatedPerMemoryType;
    uint64_t blockedMemoryMiB = 0;
    std::optional<uint32_t> deviceLocalHeapIndex;
    bool m_inputAttachmentArrayIndexing = false;
    // guards the insertion of new counter entries (the counters themselves are atomic)
    std::mutex m_counterMutex;
};

// Initializes a context on a device its caller chooses: the software device the tests and
// benchmarks run on, which the standard selector never takes. The program itself always sets its
// contexts up through VulkanBase::initialize; only a selector that a test or benchmark installs
// (the stitching run's and the graph builder's device-selector hooks) reaches this.
struct VulkanBaseSetup {
    static void initialize(VulkanBase& context, const QueueCounts& requested, const DeviceSelector& selector);
};

} // namespace corv::vulkan
