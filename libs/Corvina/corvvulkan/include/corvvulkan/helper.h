#pragma once

#include "corvvulkan/VulkanBase.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// True when the Vulkan loader (libvulkan.so.1) can be opened. The library then stays loaded for
// the life of the process and the dynamic dispatcher is bound to it.
bool isVulkanLibraryAvailable();

// The instance extensions to enable: "VK_KHR_portability_enumeration" when the loader offers it.
// The pointers refer to static strings.
std::vector<const char*> requiredInstanceExtensions();

// The first memory type allowed by typeBits whose flags contain all of required; otherwise logs
// the candidates at WARNING and throws std::runtime_error "Could not find compatible memory type!".
uint32_t findMemoryType(vk::PhysicalDevice physicalDevice, uint32_t typeBits, vk::MemoryPropertyFlags required);

// A shader module from the bytes of one module of the shader table.
vk::UniqueShaderModule createShaderModule(vk::Device device, const std::string& moduleName);

// Checked lookups (the maps' `at`) that throw the engine's fixed texts on every standard library:
// "invalid unordered_map<K, T> key", "invalid map<K, T> key", "invalid vector subscript".
template <typename K, typename T, typename... Rest>
const T& lookup(const std::unordered_map<K, T, Rest...>& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end()) throw std::out_of_range("invalid unordered_map<K, T> key");
    return it->second;
}
template <typename K, typename T, typename... Rest>
const T& lookup(const std::map<K, T, Rest...>& map, const K& key)
{
    const auto it = map.find(key);
    if (it == map.end()) throw std::out_of_range("invalid map<K, T> key");
    return it->second;
}
template <typename T, typename A>
const T& lookup(const std::vector<T, A>& vector, size_t index)
{
    if (index >= vector.size()) throw std::out_of_range("invalid vector subscript");
    return vector[index];
}

// A GPU buffer with its own allocation bound at offset 0 and a reservation in the context's
// memory accounting. Move-only; destroys the buffer, then releases the reservation and memory.
class Buffer {
public:
    Buffer() = default;
    Buffer(VulkanBase& context, uint64_t size, vk::BufferUsageFlags usage, vk::MemoryPropertyFlags memoryFlags);

    // A host-visible, host-coherent buffer of the same size (TRANSFER_SRC for uploads,
    // TRANSFER_DST for read-back).
    Buffer createStaging(VulkanBase& context, vk::BufferUsageFlags usage) const;
    // Copy byteCount bytes (0 = the whole size) into / out of the staging partner's memory.
    void writeStaging(VulkanBase& context, const Buffer& staging, const void* source, uint64_t byteCount = 0) const;
    void readStaging(VulkanBase& context, const Buffer& staging, void* destination, uint64_t byteCount = 0) const;

    vk::Buffer handle() const { return *m_buffer; }
    vk::DeviceMemory memory() const { return *m_memory; }
    uint64_t size() const { return m_size; }

private:
    vk::UniqueDeviceMemory m_memory;
    MemoryReservation m_reservation;
    vk::UniqueBuffer m_buffer;
    uint64_t m_size = 0;
};

// One command buffer with its pool and fence for work that is recorded, submitted alone and
// waited for (60 s). A timed-out wait leaves the job unusable until its fence has signalled.
class OneShotCommands {
public:
    OneShotCommands(VulkanBase& context, QueueKind kind);
    // Waits once more for work whose wait timed out before the pool and fence go.
    ~OneShotCommands();
    OneShotCommands(const OneShotCommands&) = delete;
    OneShotCommands& operator=(const OneShotCommands&) = delete;
    vk::CommandBuffer begin();
    // Ends, submits under the given mutex and waits; throws std::runtime_error "Time out" when
    // the fence does not signal in time.
    void submitAndWait(vk::Queue queue, std::mutex& queueMutex);

private:
    vk::Device m_device;
    vk::UniqueCommandPool m_pool;
    vk::UniqueCommandBuffer m_commandBuffer;
    vk::UniqueFence m_fence;
    bool m_inFlight = false;
};

// A Buffer holding an array of T with a host-side mirror of the elements last set.
template <typename T>
class VectorBuffer {
public:
    VectorBuffer(VulkanBase& context, uint64_t capacity, vk::BufferUsageFlags usage, vk::MemoryPropertyFlags memoryFlags)
        : m_buffer(context, capacity * sizeof(T), usage, memoryFlags)
    {
    }
    // Replaces the host mirror; the device buffer is the owner's to upload.
    void set(const std::vector<T>& values)
    {
        if (m_buffer.size() < values.size() * sizeof(T))
            throw std::domain_error("Trying to set more elements of vector buffer than were allocated");
        m_host.assign(values.begin(), values.end());
    }
    Buffer& buffer() { return m_buffer; }
    const Buffer& buffer() const { return m_buffer; }
    std::vector<T>& host() { return m_host; }
    const std::vector<T>& host() const { return m_host; }

private:
    Buffer m_buffer;
    std::vector<T> m_host;
};

} // namespace corv::vulkan
