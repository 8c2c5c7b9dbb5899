/*
 * Sets up the Vulkan loader for the process and wraps the recurring low-level steps: picking a
 * memory type, loading shader code, running a command buffer to completion, and creating buffers
 * with their memory. The other functions go through the dynamic dispatcher, which
 * isVulkanLibraryAvailable fills in, so that has to succeed first. OneShotCommands is used in a
 * cycle of begin, recording by the caller and submitAndWait, with m_inFlight remembering a
 * submission that outlasted its wait. A Buffer reserves its size with the context before it
 * allocates, and its staging methods only move bytes between host memory and a mappable buffer.
 */
#include "corvvulkan/helper.h"

#include "MemoryTypeChoice.h"

#include "corvvulkan/shaderTable.h"

#include <utils/Log.h>

#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_set>

// Defines the storage of the default dispatcher; exactly one translation unit of the program may
// contain this line.
VULKAN_HPP_DEFAULT_DISPATCH_LOADER_DYNAMIC_STORAGE

namespace corv::vulkan {

bool isVulkanLibraryAvailable()
{
    // Opened once and never closed: the dispatcher's entry points resolve against it for the
    // life of the process. On this platform the loader is "libvulkan.so.1" and its entry points are
    // bound through the dynamic dispatcher rather than by a lazy import, so the dispatcher is set
    // up from the loader's vkGetInstanceProcAddr here; a library without that entry point counts as
    // no loader. The lock keeps two threads from setting the dispatcher up at once.
    static std::mutex mutex;
    static std::unique_ptr<vk::DynamicLoader> loader;
    std::lock_guard lock(mutex);
    if (loader) return true;
    try {
        auto opened = std::make_unique<vk::DynamicLoader>("libvulkan.so.1");
        const auto getInstanceProcAddr = opened->getProcAddress<PFN_vkGetInstanceProcAddr>("vkGetInstanceProcAddr");
        if (!getInstanceProcAddr) return false;
        VULKAN_HPP_DEFAULT_DISPATCHER.init(getInstanceProcAddr);
        // Stored only after the dispatcher is set up, so a failed attempt leaves the pointer null
        // and the next call tries again.
        loader = std::move(opened);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Returns the wanted extensions that the loader really offers, because instance creation fails
// when an extension it does not know is requested. An empty result is normal.
std::vector<const char*> requiredInstanceExtensions()
{
    static const std::unordered_set<std::string_view> wanted{VK_KHR_PORTABILITY_ENUMERATION_EXTENSION_NAME};
    std::vector<const char*> result;
    for (const auto& property : vk::enumerateInstanceExtensionProperties()) {
        const auto& field = property.extensionName;
        // The name sits in a fixed-size array, so the length search is bounded by the array.
        const auto it = wanted.find(std::string_view(field.data(), strnlen(field.data(), field.size())));
        // The pointer is taken from the set, whose views refer to string literals. A pointer into
        // property would dangle once the enumerated list is gone.
        if (it != wanted.end()) result.push_back(it->data());
    }
    return result;
}

// Returns the lowest index that typeBits allows and whose flags include all required ones; extra
// flags do not matter. With typeBits 0b110, type 0 is passed over even if its flags fit.
uint32_t findMemoryType(const vk::PhysicalDeviceMemoryProperties& memory, uint32_t typeBits,
                        vk::MemoryPropertyFlags required)
{
    for (uint32_t i = 0; i < memory.memoryTypeCount; ++i)
        if ((typeBits & (1u << i)) && (memory.memoryTypes[i].propertyFlags & required) == required) return i;
    // Before giving up, log what was asked for and what the device has; an asterisk marks the
    // types that typeBits allowed.
    CORV_LOG(corv::log::Warning) << "findMemoryType " << vk::to_string(required);
    for (uint32_t i = 0; i < memory.memoryTypeCount; ++i)
        CORV_LOG(corv::log::Warning) << ((typeBits & (1u << i)) ? "*" : " ") << i << " "
                                     << vk::to_string(memory.memoryTypes[i].propertyFlags);
    throw std::runtime_error("Could not find compatible memory type!");
}

uint32_t findMemoryType(vk::PhysicalDevice physicalDevice, uint32_t typeBits, vk::MemoryPropertyFlags required)
{
    return findMemoryType(physicalDevice.getMemoryProperties(), typeBits, required);
}

vk::UniqueShaderModule createShaderModule(vk::Device device, const std::string& moduleName)
{
    const auto& bytes = lookup(shaderBinaries, moduleName);
    // Copied into 32-bit words because Vulkan takes the code as aligned uint32_t. The division
    // rounds down, so 10 bytes would give 2 words and a code size of 8.
    std::vector<uint32_t> words(bytes.size() / 4);
    std::memcpy(words.data(), bytes.data(), words.size() * 4);
    // vkCreateShaderModule with the code size in bytes
    return device.createShaderModuleUnique({{}, words.size() * 4, words.data()});
}

OneShotCommands::OneShotCommands(VulkanBase& context, QueueKind kind) : m_device(context.device())
{
    // The reset flag is what allows begin to reset the single command buffer and record it again.
    m_pool = m_device.createCommandPoolUnique(
        {vk::CommandPoolCreateFlagBits::eTransient | vk::CommandPoolCreateFlagBits::eResetCommandBuffer,
         context.queueFamilyIndex(kind)});
    m_commandBuffer = std::move(m_device.allocateCommandBuffersUnique({*m_pool, vk::CommandBufferLevel::ePrimary, 1}).front());
    m_fence = m_device.createFenceUnique({});
}

namespace {
constexpr uint64_t fenceTimeoutNs = 60'000'000'000ull;
}

// The pool, command buffer and fence are destroyed after this body, which is not allowed while the
// GPU still uses them. Only a timed-out submission leaves m_inFlight set; if its fence times out
// again, the whole device is waited for. Exceptions are logged, since one leaving a destructor
// would end the process.
OneShotCommands::~OneShotCommands()
{
    if (!m_inFlight) return;
    try {
        if (m_device.waitForFences(*m_fence, VK_TRUE, fenceTimeoutNs) != vk::Result::eSuccess) m_device.waitIdle();
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Warning) << "Waiting for GPU work to finish failed: " << e.what();
    }
}

vk::CommandBuffer OneShotCommands::begin()
{
    // A command buffer must not be reset while pending, so an earlier submission that timed out
    // gets another full wait. If that also times out, m_inFlight stays set.
    if (m_inFlight) {
        if (m_device.waitForFences(*m_fence, VK_TRUE, fenceTimeoutNs) != vk::Result::eSuccess)
            throw std::runtime_error("Time out");
        m_inFlight = false;
    }
    m_commandBuffer->reset();
    m_commandBuffer->begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
    return *m_commandBuffer;
}

void OneShotCommands::submitAndWait(vk::Queue queue, std::mutex& queueMutex)
{
    m_commandBuffer->end();
    // A fence must be unsignalled when it is submitted, and the previous round left it signalled.
    m_device.resetFences(*m_fence);
    {
        // Queue submission needs external synchronization. The lock covers the submit alone, so
        // other threads can use the queue during the wait.
        std::lock_guard lock(queueMutex);
        const vk::CommandBuffer cb = *m_commandBuffer;
        queue.submit(vk::SubmitInfo({}, {}, cb), *m_fence);
    }
    if (m_device.waitForFences(*m_fence, VK_TRUE, fenceTimeoutNs) != vk::Result::eSuccess) {
        // Remembered so that begin and the destructor wait before they touch the command buffer
        // again.
        m_inFlight = true;
        throw std::runtime_error("Time out");
    }
}

Buffer::Buffer(VulkanBase& context, uint64_t size, vk::BufferUsageFlags usage, vk::MemoryPropertyFlags memoryFlags)
{
    const vk::Device device = context.device();
    vk::UniqueBuffer buffer = device.createBufferUnique({{}, size, usage, vk::SharingMode::eExclusive});
    const auto requirements = device.getBufferMemoryRequirements(*buffer);
    const uint32_t typeIndex = findMemoryType(context.physicalDevice(), requirements.memoryTypeBits, memoryFlags);
    // Reserved before the allocation, so a refused budget throws before device memory is
    // requested. If a later step throws, the local owners release the buffer, the memory and the
    // reservation; the members are filled only once everything has succeeded.
    MemoryReservation reservation = context.reserveMemory(requirements.size, typeIndex);
    vk::UniqueDeviceMemory memory = device.allocateMemoryUnique({requirements.size, typeIndex});
    device.bindBufferMemory(*buffer, *memory, 0);
    m_memory = std::move(memory);
    m_reservation = std::move(reservation);
    m_buffer = std::move(buffer);
    m_size = size;
}

// The staging buffer gets the same size, which writeStaging and readStaging insist on. Coherent
// memory spares them explicit flushes and invalidations.
Buffer Buffer::createStaging(VulkanBase& context, vk::BufferUsageFlags usage) const
{
    return Buffer(context, m_size, usage,
                  vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent);
}

// Fills the staging buffer only; the copy into this buffer has to be recorded separately. A
// byteCount of 0 means the full size.
void Buffer::writeStaging(VulkanBase& context, const Buffer& staging, const void* source, uint64_t byteCount) const
{
    if (staging.size() != m_size) throw std::runtime_error("Incompatible staging buffer");
    const uint64_t n = byteCount ? byteCount : m_size;
    const vk::Device device = context.device();
    void* mapped = device.mapMemory(staging.memory(), 0, n);
    std::memcpy(mapped, source, n);
    device.unmapMemory(staging.memory());
}

// Reads what the staging buffer holds now, so a GPU copy into it must have finished first. A
// byteCount of 0 means the full size.
void Buffer::readStaging(VulkanBase& context, const Buffer& staging, void* destination, uint64_t byteCount) const
{
    if (staging.size() != m_size) throw std::runtime_error("Incompatible staging buffer");
    const uint64_t n = byteCount ? byteCount : m_size;
    const vk::Device device = context.device();
    const void* mapped = device.mapMemory(staging.memory(), 0, n);
    std::memcpy(destination, mapped, n);
    device.unmapMemory(staging.memory());
}

} // namespace corv::vulkan
