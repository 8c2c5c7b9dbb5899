/*
 * Brings up a Vulkan instance, physical device and logical device, and keeps count of the GPU
 * memory reserved on them. Setup runs in a fixed order, instance, physical device, logical device,
 * device-local heap, because each step uses what an earlier one stored. Device and queue family
 * selection work on plain property lists, apart from the live Vulkan objects. Afterwards getQueue
 * hands out the created queues, and reserveMemory adds to per-heap and per-type counters that a
 * MemoryReservation gives back when it is destroyed. The usage report reads those same counters.
 */
#include "corvvulkan/VulkanBase.h"

#include "DeviceChoice.h"

#include "corvvulkan/helper.h"

#include <utils/Log.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace corv::vulkan {

uint32_t asU32(uint64_t value)
{
    // 0xFFFFFFFF still passes; one more throws instead of wrapping to 0.
    if (value > 0xFFFFFFFFull) throw std::runtime_error("asU32: value out of range: " + std::to_string(value));
    return static_cast<uint32_t>(value);
}

std::string resultName(const vk::SystemError& error)
{
    return vk::to_string(static_cast<vk::Result>(error.code().value()));
}

// Both counters are raised at once and lowered again by release(). They are borrowed pointers, so
// the maps that own them must outlive the reservation.
MemoryReservation::MemoryReservation(uint64_t size, std::atomic<uint64_t>* heapCounter,
                                     std::atomic<uint64_t>* typeCounter)
    : m_size(size), m_heapCounter(heapCounter), m_typeCounter(typeCounter)
{
    m_heapCounter->fetch_add(size);
    m_typeCounter->fetch_add(size);
}

// Leaves the source with size 0 and null counters, so its destructor subtracts nothing and the
// bytes are given back once.
MemoryReservation::MemoryReservation(MemoryReservation&& other) noexcept
    : m_size(std::exchange(other.m_size, 0)),
      m_heapCounter(std::exchange(other.m_heapCounter, nullptr)),
      m_typeCounter(std::exchange(other.m_typeCounter, nullptr))
{
}

MemoryReservation& MemoryReservation::operator=(MemoryReservation&& other) noexcept
{
    if (this != &other) {
        // The bytes held so far go back first; overwriting the members without this would leave
        // them counted for good.
        release();
        m_size = std::exchange(other.m_size, 0);
        m_heapCounter = std::exchange(other.m_heapCounter, nullptr);
        m_typeCounter = std::exchange(other.m_typeCounter, nullptr);
    }
    return *this;
}

MemoryReservation::~MemoryReservation() { release(); }

void MemoryReservation::release()
{
    if (m_size != 0 && m_heapCounter) {
        m_heapCounter->fetch_sub(m_size);
        m_typeCounter->fetch_sub(m_size);
    }
    // A zero size makes a second release() do nothing.
    m_size = 0;
}

bool isKnownBuggyDevice(std::string_view name)
{
    // The search "GeForce(.|\s)+GTX 1050 Ti(.|\s)+Max-Q Design" (case-insensitive), done by hand:
    // in a regular-expression engine both branches match a blank, so a name with a few dozen blanks
    // after "GeForce" backtracks exponentially and device selection hangs, or overflows the stack.
    std::string lower(name);
    // Folds ASCII letters only, so the result does not depend on the locale.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    std::size_t at = 0;
    // Taking the earliest hit for each word is enough, since it leaves the most room for the words
    // after it.
    for (const std::string_view word : {"geforce", "gtx 1050 ti", "max-q design"}) {
        const std::size_t found = lower.find(word, at);
        if (found == std::string::npos) return false;
        // In "GeForce GTX 1050 Ti", the first word ends at 7 and the next search starts at 8,
        // where "gtx" is found; "GeForceGTX 1050 Ti" has it at 7 and does not match. The start can
        // end up one past the string's length, for which find returns npos.
        at = found + word.size() + 1;  // at least one character before the next word
    }
    return true;
}

// Splits the packed value into 10, 10 and 12 bits: 4202496 is (1 << 22) + (2 << 12) and gives
// "1.2.0".
std::string apiVersionText(uint32_t v)
{
    return std::to_string(v >> 22) + "." + std::to_string((v >> 12) & 0x3FF) + "." + std::to_string(v & 0xFFF);
}

// Drivers may pack their version in their own way, so the vendor id picks the split: 10, 8, 8 and
// 6 bits, or 18 and 14 bits, or else the API version layout. In the second form 1647866 is (100 <<
// 14) + 9466 and reads "100.9466".
std::string driverVersionText(uint32_t vendorId, uint32_t v)
{
    if (vendorId == 0x10DE)
        return std::to_string(v >> 22) + "." + std::to_string((v >> 14) & 0xFF) + "." +
               std::to_string((v >> 6) & 0xFF) + "." + std::to_string(v & 0x3F);
    if (vendorId == 0x8086) return std::to_string(v >> 14) + "." + std::to_string(v & 0x3FFF);
    return apiVersionText(v);
}

namespace {

// Returns the first device of the preferred type, or else the first of the fallback type. Devices
// of other types are passed over, so a list made up of those alone ends in the exception.
size_t selectByType(const std::vector<DeviceSummary>& devices, bool exclude, vk::PhysicalDeviceType preferred,
                    vk::PhysicalDeviceType fallback)
{
    std::optional<size_t> remembered;
    for (size_t i = 0; i < devices.size(); ++i) {
        if (exclude && isKnownBuggyDevice(devices[i].name)) {
            CORV_LOG(corv::log::Warning) << "Not using device '" << devices[i].name << "' due to a known driver bug";
            continue;
        }
        if (devices[i].type == preferred) return i;
        // Only remembered, not returned, because a preferred device may still follow later in the
        // list.
        if (devices[i].type == fallback && !remembered) remembered = i;
    }
    if (!remembered) throw std::runtime_error("Could not find suitable physical device!");
    return *remembered;
}

void logSummary(const char* prefix, const vk::PhysicalDeviceProperties& p)
{
    CORV_LOG(corv::log::Notice) << prefix << p.deviceName.data() << " driver "
                                << driverVersionText(p.vendorID, p.driverVersion) << " api "
                                << apiVersionText(p.apiVersion);
}

} // namespace

// The result is an index into `devices` as given. DiscreteOnly has no fallback and throws when no
// discrete GPU is listed; the mode is a plain int, so a value outside the three cases is refused
// as well.
size_t selectDevice(const StandardDeviceSelector& selector, const std::vector<DeviceSummary>& devices)
{
    const int mode = selector.mode;
    const bool excludeKnownBuggyDevices = selector.excludeKnownBuggyDevices;
    using T = vk::PhysicalDeviceType;
    switch (mode) {
    case PreferDiscrete: return selectByType(devices, excludeKnownBuggyDevices, T::eDiscreteGpu, T::eIntegratedGpu);
    case DiscreteOnly:
        for (size_t i = 0; i < devices.size(); ++i)
            if (devices[i].type == T::eDiscreteGpu) return i;
        throw std::runtime_error("Could not find discrete physical device!");
    case PreferIntegrated:
        return selectByType(devices, excludeKnownBuggyDevices, T::eIntegratedGpu, T::eDiscreteGpu);
    default: throw std::runtime_error("Invalid device selector");
    }
}

size_t StandardDeviceSelector::operator()(const std::vector<vk::PhysicalDevice>& devices) const
{
    std::vector<DeviceSummary> summaries;
    // One summary per device in the same order keeps the chosen index valid for the caller's list.
    for (const auto& device : devices) {
        const auto p = device.getProperties();
        summaries.push_back({std::string(p.deviceName.data()), p.deviceType});
    }
    return selectDevice(*this, summaries);
}

// Assigns families to the three kinds by their flags. A kind for which no family matches is not
// touched here, and createDevice checks its count afterwards.
QueueFamilyChoice chooseQueueFamilies(const std::vector<vk::QueueFamilyProperties>& families,
                                      const QueueCounts& requested)
{
    using F = vk::QueueFlagBits;
    QueueFamilyChoice choice;
    for (uint32_t i = 0; i < families.size(); ++i) {
        const auto flags = families[i].queueFlags;
        const uint32_t q = families[i].queueCount;
        const bool graphics = bool(flags & F::eGraphics), compute = bool(flags & F::eCompute);
        const bool transfer = bool(flags & F::eTransfer);
        // Overwrites any earlier choice, so the last matching family wins. The count is capped by
        // what the family has: asking for 4 queues of a family with 1 yields 1.
        auto take = [&](QueueKind kind) {
            const auto k = static_cast<size_t>(kind);
            choice.familyIndex[k] = i;
            choice.counts[k] = std::min(requested[k], q);
        };
        // Graphics and compute families support transfers whether or not they report the bit (the
        // Vulkan rule makes reporting it optional there): requiring it would leave a conforming
        // device that omits it without a graphics queue, and the GPU would never be used.
        if (transfer && !compute && !graphics) take(QueueKind::Transfer);
        else if (compute && !graphics && transfer) take(QueueKind::Compute);
        else if (compute && graphics) take(QueueKind::Graphics);
    }
    return choice;
}

VulkanBase::VulkanBase(uint64_t blockedMemoryMiB) : blockedMemoryMiB(blockedMemoryMiB) {}

VulkanBase::~VulkanBase() = default;

void VulkanBase::initialize(const QueueCounts& requested, int mode, bool excludeKnownBuggyDevices)
{
    createInstance();
    pickPhysicalDevice(StandardDeviceSelector{mode, excludeKnownBuggyDevices});
    createDevice(requested);
    findDeviceLocalHeap();
}

// Runs the same steps as VulkanBase::initialize, but with a selector supplied by the caller
// instead of a mode.
void VulkanBaseSetup::initialize(VulkanBase& context, const QueueCounts& requested, const DeviceSelector& selector)
{
    context.createInstance();
    context.pickPhysicalDevice(selector);
    context.createDevice(requested);
    context.findDeviceLocalHeap();
}

void VulkanBase::createInstance()
{
    // Checked before any Vulkan call, so a machine without the library gets an ordinary exception
    // the owner can handle.
    if (!isVulkanLibraryAvailable()) {
        CORV_LOG(corv::log::Info) << "Could not load vulkan-1.dll";
        throw std::runtime_error("Vulkan library not found!");
    }
    const vk::ApplicationInfo app("GPU Stitch", VK_MAKE_VERSION(1, 0, 0), "No Engine", VK_MAKE_VERSION(1, 0, 0),
                                  VK_API_VERSION_1_2);
    const auto extensions = requiredInstanceExtensions();
    // VK_INSTANCE_CREATE_ENUMERATE_PORTABILITY_BIT_KHR exactly when the portability extension is asked for.
    vk::InstanceCreateFlags flags;
    for (const char* name : extensions)
        if (std::string_view(name) == VK_KHR_PORTABILITY_ENUMERATION_EXTENSION_NAME)
            flags |= vk::InstanceCreateFlagBits::eEnumeratePortabilityKHR;
    const vk::InstanceCreateInfo info(flags, &app, 0, nullptr, asU32(extensions.size()), extensions.data());
    try {
        m_instance = vk::createInstanceUnique(info);
    } catch (const vk::SystemError& e) {
        CORV_LOG(corv::log::Warning) << "Failed to create vulkan instance: " << e.what();
        throw;
    }
    // Instance-level functions can be resolved only once an instance exists, and the device
    // enumeration that follows needs them.
    VULKAN_HPP_DEFAULT_DISPATCHER.init(*m_instance);
}

// Logs every device before choosing, so the log shows the candidates even when the selector
// throws. In that case m_physicalDevice and m_properties keep their earlier values.
void VulkanBase::pickPhysicalDevice(const DeviceSelector& selector)
{
    // vulkan-hpp repeats the count-then-list enumeration while the driver answers VK_INCOMPLETE.
    const auto devices = m_instance->enumeratePhysicalDevices();
    if (devices.empty()) throw std::runtime_error("No vulkan device found");
    for (const auto& device : devices) {
        const auto p = device.getProperties();
        logSummary("Found GPU: ", p);
        const uint32_t major = p.apiVersion >> 22, minor = (p.apiVersion >> 12) & 0x3FF;
        // Both the query and the driver record are core from Vulkan 1.2 on; an older device is not
        // asked for them.
        if (major > 1 || (major == 1 && minor >= 2)) {
            // vkGetPhysicalDeviceProperties2 with a VkPhysicalDeviceDriverProperties record chained.
            const auto chain = device.getProperties2<vk::PhysicalDeviceProperties2, vk::PhysicalDeviceDriverProperties>();
            const auto& driver = chain.get<vk::PhysicalDeviceDriverProperties>();
            CORV_LOG(corv::log::Notice) << "driver name: " << driver.driverName.data();
            CORV_LOG(corv::log::Notice) << "driver info: " << driver.driverInfo.data();
        }
    }
    const size_t index = selector(devices);
    m_physicalDevice = lookup(devices, index);
    m_properties = m_physicalDevice.getProperties();
    logSummary("Selected GPU: ", m_properties);
}

void VulkanBase::createDevice(const QueueCounts& requested)
{
    const auto choice = chooseQueueFamilies(m_physicalDevice.getQueueFamilyProperties(), requested);
    // A device without a family for a requested kind would be created without that kind's queues
    // (none at all for the usual single graphics queue, which Vulkan does not allow), and the
    // first getQueue would fetch a queue that does not exist: refuse it, so the owner uses the CPU.
    for (size_t k = 0; k < 3; ++k)
        if (requested[k] != 0 && choice.counts[k] == 0)
            throw std::runtime_error("No queue family offers the requested " +
                                     std::string(k == 0 ? "graphics" : k == 1 ? "compute" : "transfer") + " queues");
    // One array serves all families. Its length is the largest requested count, and no chosen
    // count exceeds its request, so each family finds enough entries: requests of 1, 2 and 1 give
    // two priorities.
    const std::vector<float> priorities(*std::max_element(requested.begin(), requested.end()), 1.0f);
    std::vector<vk::DeviceQueueCreateInfo> queues;
    // Vulkan wants each family listed once. The flag tests in chooseQueueFamilies exclude one
    // another, so no family can stand for two kinds here.
    for (const QueueKind kind : {QueueKind::Transfer, QueueKind::Compute, QueueKind::Graphics}) {
        const auto k = static_cast<size_t>(kind);
        if (choice.counts[k] != 0) queues.push_back({{}, choice.familyIndex[k], choice.counts[k], priorities.data()});
    }

    const auto supported = m_physicalDevice.getFeatures2<vk::PhysicalDeviceFeatures2, vk::PhysicalDeviceVulkan12Features>();
    if (!supported.get<vk::PhysicalDeviceFeatures2>().features.samplerAnisotropy)
        throw std::runtime_error("device feature samplerAnisotropy not supported!");
    // Dynamic indexing of input-attachment arrays serves GPU deghosting only. lavapipe, this
    // platform's Vulkan driver, does not offer it: required, device creation would fail there and
    // no GPU matching or stitching would ever run; it is enabled when offered, and deghosting
    // then blends on the CPU.
    m_inputAttachmentArrayIndexing =
        supported.get<vk::PhysicalDeviceVulkan12Features>().shaderInputAttachmentArrayDynamicIndexing == VK_TRUE;

    // Only samplerAnisotropy was checked above. A device without one of the 16-bit or 8-bit
    // features requested here is turned down by createDeviceUnique, which throws.
    vk::PhysicalDeviceFeatures core;
    core.samplerAnisotropy = VK_TRUE;
    core.shaderInt16 = VK_TRUE;
    vk::PhysicalDeviceVulkan11Features v11;
    v11.storageBuffer16BitAccess = VK_TRUE;
    v11.uniformAndStorageBuffer16BitAccess = VK_TRUE;
    vk::PhysicalDeviceVulkan12Features v12;
    v12.storageBuffer8BitAccess = VK_TRUE;
    v12.uniformAndStorageBuffer8BitAccess = VK_TRUE;
    v12.shaderInputAttachmentArrayDynamicIndexing = m_inputAttachmentArrayIndexing ? VK_TRUE : VK_FALSE;
    // The records are linked from info to v12 to v11. They are locals referenced by pointer, so
    // they have to stay in scope until the device is created.
    v12.pNext = &v11;

    std::vector<const char*> extensions;
    // Vulkan requires this extension to be enabled whenever the device lists it; on other devices
    // the list stays empty.
    for (const auto& e : m_physicalDevice.enumerateDeviceExtensionProperties())
        if (std::string_view(e.extensionName.data()) == "VK_KHR_portability_subset")
            extensions.push_back("VK_KHR_portability_subset");

    vk::DeviceCreateInfo info({}, asU32(queues.size()), queues.data(), 0, nullptr, asU32(extensions.size()),
                              extensions.data(), &core);
    info.pNext = &v12;
    try {
        m_device = m_physicalDevice.createDeviceUnique(info);
    } catch (const vk::SystemError& e) {
        CORV_LOG(corv::log::Warning) << "Failed to create logical device: " << e.what();
        throw;
    }
    // Stored only after creation succeeded, so the limits getQueue checks describe queues that
    // exist.
    m_queueFamilyIndices = choice.familyIndex;
    m_queueCounts = choice.counts;
}

// Finds the largest device-local heap, the one reserveMemory guards. Equal sizes keep the lower
// index. Without a device-local heap the result is empty and reserveMemory applies no limit.
void VulkanBase::findDeviceLocalHeap()
{
    const auto memory = m_physicalDevice.getMemoryProperties();
    std::optional<uint32_t> best;
    for (uint32_t i = 0; i < VK_MAX_MEMORY_HEAPS; ++i) {
        const auto& heap = memory.memoryHeaps[i];
        if (!(heap.flags & vk::MemoryHeapFlagBits::eDeviceLocal)) continue;
        if (!best || heap.size > memory.memoryHeaps[*best].size) best = asU32(i);
    }
    deviceLocalHeapIndex = best;
}

vk::Queue VulkanBase::getQueue(QueueKind kind, uint32_t index) const
{
    const auto k = static_cast<size_t>(kind);
    // fetching a queue that was not created is undefined in Vulkan: refused instead
    if (index >= m_queueCounts[k]) throw std::out_of_range("invalid vector subscript");
    return m_device->getQueue(m_queueFamilyIndices[k], index);
}

uint32_t VulkanBase::queueFamilyIndex(QueueKind kind) const { return m_queueFamilyIndices[static_cast<size_t>(kind)]; }

std::string_view VulkanBase::deviceName() const
{
    const auto& n = m_properties.deviceName;
    // strnlen stops at the end of the fixed array even without a terminator. The view points into
    // m_properties, so it must not outlive this object.
    return std::string_view(n.data(), strnlen(n.data(), n.size()));
}

uint32_t VulkanBase::maxInputAttachments() const
{
    return m_physicalDevice.getProperties().limits.maxPerStageDescriptorInputAttachments;
}

// The maps gain entries as new heaps and types are first reserved, from the threads that allocate
// at once: inserting unguarded while another thread looks up would corrupt the map. The counters
// themselves are atomic.
std::atomic<uint64_t>& VulkanBase::counter(std::map<uint32_t, std::atomic<uint64_t>>& map, uint32_t key)
{
    std::lock_guard lock(m_counterMutex);
    // try_emplace builds the atomic in place, as it can be neither copied nor moved. Map nodes
    // stay put when others are inserted, so the reference remains usable after the lock is
    // released.
    return map.try_emplace(key, 0).first->second;
}


MemoryReservation VulkanBase::reserveMemory(uint64_t size, uint32_t memoryTypeIndex)
{
    return reserveMemory(size, memoryTypeIndex, m_physicalDevice.getMemoryProperties());
}

// Counts a planned allocation and refuses it if the guarded heap would run too full. The caller
// has to keep the returned reservation for as long as the memory is in use, since its destruction
// lowers the counters.
MemoryReservation VulkanBase::reserveMemory(uint64_t size, uint32_t typeIndex,
                                            const vk::PhysicalDeviceMemoryProperties& memory)
{
    if (typeIndex >= VK_MAX_MEMORY_TYPES) throw std::out_of_range("invalid array subscript");
    const auto& type = memory.memoryTypes[typeIndex];
    const uint32_t heapIndex = type.heapIndex;
    // Adding before checking lets threads that reserve at the same time see each other's bytes;
    // checking first could let both through. If the check below throws, the destructor takes the
    // bytes back.
    MemoryReservation reservation(size, &counter(allocatedPerHeap, heapIndex),
                                  &counter(allocatedPerMemoryType, typeIndex));
    const uint64_t total = counter(allocatedPerHeap, heapIndex).load();
    const uint64_t heapSize = memory.memoryHeaps[heapIndex].size;
    // The limit covers only device-local types on the heap found at setup. With a heap of 8192 MiB
    // and 512 MiB blocked, a total of 7680 MiB still passes and one byte more is refused.
    if (deviceLocalHeapIndex && *deviceLocalHeapIndex == heapIndex &&
        (type.propertyFlags & vk::MemoryPropertyFlagBits::eDeviceLocal) &&
        total + blockedMemoryMiB * 1048576ull > heapSize) {
        CORV_LOG(corv::log::Info) << "Not enough dedicated GPU memory available\n"
                                  << "total: " << (heapSize >> 20) << " MB\n"
                                  << "requested: " << (total >> 20) << " MB\n"
                                  << "blocked: " << blockedMemoryMiB << " MB";
        // The same exception type vulkan-hpp throws when the driver runs out of device memory, so
        // one handler can serve both cases.
        throw vk::OutOfDeviceMemoryError("");
    }
    return reservation;
}

// Lists every heap, with 0 for those never reserved from, but only the memory types that have a
// counter. The two parts are read under separate locks, so their sums can differ while other
// threads allocate.
std::string VulkanBase::memoryUsageReport(const vk::PhysicalDeviceMemoryProperties& memory)
{
    std::ostringstream text;
    text << "Allocated GPU memory by heap:\n";
    for (uint32_t i = 0; i < memory.memoryHeapCount; ++i) {
        uint64_t bytes = 0;
        {
            std::lock_guard lock(m_counterMutex);
            // Uses find instead of counter(), so that a report adds no entries and does not take
            // the mutex a second time while holding it.
            const auto it = allocatedPerHeap.find(i);
            if (it != allocatedPerHeap.end()) bytes = it->second.load();
        }
        // The flag text is vulkan-hpp's rendering of the heap's flag set, "{ DeviceLocal }".
        const vk::MemoryHeapFlags heapFlags = memory.memoryHeaps[i].flags;
        text << i << " " << vk::to_string(heapFlags) << " " << bytes / 1048576.0 << " of "
             << (memory.memoryHeaps[i].size >> 20) << " MB\n";
    }
    text << "\nAllocated GPU memory by memory type:\n";
    // Held to the end of the function, because an insertion by another thread must not run
    // alongside this walk over the map.
    std::lock_guard lock(m_counterMutex);
    for (const auto& [type, bytes] : allocatedPerMemoryType) {
        text << "heap " << memory.memoryTypes[type].heapIndex << ": "
             << vk::to_string(memory.memoryTypes[type].propertyFlags) << " " << bytes.load() / 1048576.0 << " MB\n";
    }
    return text.str();
}

void VulkanBase::logMemoryUsage()
{
    // Leaves before the memory query and the text building when the Info level would not be
    // logged.
    if (corv::log::Info > corv::utils::logLevel()) return;
    const std::string report = memoryUsageReport(m_physicalDevice.getMemoryProperties());
    CORV_LOG(corv::log::Info) << report;
}

} // namespace corv::vulkan
