/*
 * Checks device selection, queue family choice, small helpers, memory accounting and buffer
 * creation. The first tests use made-up device lists, queue families and memory properties, so
 * they need no GPU; VulkanBaseProbe feeds such properties to a context that was never initialized
 * and reads its counters. The SoftwareDevice tests work with a real context or initialize one
 * themselves, and show that buffers go through the same accounting. Reservations release their
 * bytes on destruction, so the tests use inner scopes to check that the counters return to where
 * they started.
 */
#include "DeviceChoice.h"
#include "MemoryTypeChoice.h"
#include "VulkanTestSupport.h"

#include "corvvulkan/VulkanBase.h"
#include "corvvulkan/helper.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <utility>

namespace corv::vulkan {
// Reaches the context's accounting over memory properties the test gives.
struct VulkanBaseProbe {
    // The caller must keep the returned reservation: its bytes count as allocated only while it
    // lives.
    static MemoryReservation reserveMemory(VulkanBase& context, uint64_t size, uint32_t type,
                                           const vk::PhysicalDeviceMemoryProperties& properties)
    {
        return context.reserveMemory(size, type, properties);
    }
    static std::string memoryUsageReport(VulkanBase& context, const vk::PhysicalDeviceMemoryProperties& properties)
    {
        return context.memoryUsageReport(properties);
    }
    static uint64_t allocatedOnHeap(VulkanBase& context, uint32_t heap)
    {
        return context.counter(context.allocatedPerHeap, heap).load();
    }
    static uint64_t allocatedOfType(VulkanBase& context, uint32_t type)
    {
        return context.counter(context.allocatedPerMemoryType, type).load();
    }
    // Gives an uninitialized context the heap index that its budget check depends on; an empty
    // index turns the refusal off.
    static void setDeviceLocalHeapIndex(VulkanBase& context, std::optional<uint32_t> index)
    {
        context.deviceLocalHeapIndex = index;
    }
    static std::optional<uint32_t> deviceLocalHeapIndex(const VulkanBase& context) { return context.deviceLocalHeapIndex; }
    static uint32_t queueCount(const VulkanBase& context, QueueKind kind)
    {
        return context.m_queueCounts[static_cast<size_t>(kind)];
    }
};
} // namespace corv::vulkan

using namespace corv::vulkan;
using T = vk::PhysicalDeviceType;

namespace {

// One row of the selection table. The error text is compared only when expected is -1.
struct SelectionCase {
    const char* label;
    int mode;
    bool exclude;
    std::vector<DeviceSummary> devices;
    long expected; // index, or -1 for an exception
    const char* error;
};

// A name that the exclusion has to recognize, shared by the selection table and the name test.
const char* maxQ = "NVIDIA GeForce GTX 1050 Ti with Max-Q Design";

} // namespace

TEST(DeviceSelection, TableOfMachines)
{
    // Within the allowed kinds the first device in the list wins, and a preference falls back to
    // the other kind when its own is missing. The exclusion skips a matching device under
    // PreferDiscrete but not under DiscreteOnly, and software and virtual devices are refused even
    // when there is nothing else.
    const std::vector<SelectionCase> cases{
        {"discrete over integrated", PreferDiscrete, false, {{"igpu", T::eIntegratedGpu}, {"dgpu", T::eDiscreteGpu}}, 1, ""},
        {"integrated preferred", PreferIntegrated, false, {{"dgpu", T::eDiscreteGpu}, {"igpu", T::eIntegratedGpu}}, 1, ""},
        {"first of two discrete", PreferDiscrete, false, {{"a", T::eDiscreteGpu}, {"b", T::eDiscreteGpu}}, 0, ""},
        {"fallback is the first", PreferDiscrete, false, {{"i1", T::eIntegratedGpu}, {"i2", T::eIntegratedGpu}}, 0, ""},
        {"max-q skipped", PreferDiscrete, true, {{maxQ, T::eDiscreteGpu}, {"igpu", T::eIntegratedGpu}}, 1, ""},
        {"max-q any case", PreferDiscrete, true, {{"nvidia geforce gtx 1050 ti with max-q design", T::eDiscreteGpu}}, -1,
         "Could not find suitable physical device!"},
        {"max-q used without exclusion", PreferDiscrete, false, {{maxQ, T::eDiscreteGpu}}, 0, ""},
        {"max-q used when discrete only", DiscreteOnly, true, {{maxQ, T::eDiscreteGpu}}, 0, ""},
        {"1050 Ti without Max-Q kept", PreferDiscrete, true, {{"GeForce GTX 1050 Ti", T::eDiscreteGpu}}, 0, ""},
        {"cpu and virtual never", PreferDiscrete, false, {{"llvmpipe", T::eCpu}, {"v", T::eVirtualGpu}}, -1,
         "Could not find suitable physical device!"},
        {"discrete only without one", DiscreteOnly, false, {{"igpu", T::eIntegratedGpu}}, -1,
         "Could not find discrete physical device!"},
        {"unknown mode", 7, false, {{"dgpu", T::eDiscreteGpu}}, -1, "Invalid device selector"},
    };
    for (const auto& c : cases) {
        // Adds the row's label to failure messages, since all rows share the same checks.
        SCOPED_TRACE(c.label);
        const StandardDeviceSelector selector{c.mode, c.exclude};
        if (c.expected >= 0) {
            EXPECT_EQ(selectDevice(selector, c.devices), static_cast<size_t>(c.expected));
        } else {
            try {
                selectDevice(selector, c.devices);
                // Records a failure without throwing, so the remaining rows still run.
                ADD_FAILURE() << "no exception";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), c.error);
            }
        }
    }
}

// The names of the known-bad device: the three words in order, something between them, any case.
TEST(DeviceSelection, KnownBuggyDeviceNames)
{
    // A tab or a newline counts as something in between, but words that touch do not match, as in
    // the two rows without a space. The rows with 100000 extra characters would expose a matcher
    // whose recursion or backtracking grows with the length of the name.
    const std::pair<std::string, bool> cases[] = {
        {maxQ, true},
        {"GEFORCE\tGTX 1050 TI\nMAX-Q DESIGN", true},
        {"GeForce GTX 1050 Ti Max-Q Design (rev 2)", true},
        {"GeForceGTX 1050 Ti Max-Q Design", false},
        {"GeForce GTX 1050 TiMax-Q Design", false},
        {"Max-Q Design GeForce GTX 1050 Ti", false},
        {"GeForce GTX 1050 Ti", false},
        {std::string(100000, 'G') + " GeForce GTX 1050 Ti with Max-Q Design", true},
        {"GeForce " + std::string(100000, ' '), false},
    };
    // The name is cut to 60 characters to keep the failure message readable.
    for (const auto& [name, buggy] : cases) EXPECT_EQ(isKnownBuggyDevice(name), buggy) << name.substr(0, 60);
}

TEST(DeviceSelection, VersionTexts)
{
    // The first argument decides how the packed number is split. Here 537 sits above bit 22 and 42
    // in the eight bits above bit 14, and the two lower fields are 0.
    EXPECT_EQ(driverVersionText(0x10DE, (537u << 22) | (42u << 14)), "537.42.0.0");
    // Split in two: 101 above bit 14, and 4972, which fits into the 14 bits below it.
    EXPECT_EQ(driverVersionText(0x8086, (101u << 14) | 4972u), "101.4972");
    // This one uses Vulkan's own packing of major, minor and patch.
    EXPECT_EQ(driverVersionText(0x1002, VK_MAKE_API_VERSION(0, 2, 0, 241)), "2.0.241");
    // The patch number occupies the lowest 12 bits, so 230 can simply be combined with the version
    // constant.
    EXPECT_EQ(apiVersionText(VK_API_VERSION_1_3 | 230), "1.3.230");
}

TEST(QueueFamilies, ChoiceByClass)
{
    using F = vk::QueueFlagBits;
    const std::vector<vk::QueueFamilyProperties> families{
        {F::eGraphics | F::eCompute | F::eTransfer, 1},
        {F::eCompute | F::eTransfer, 2},
        {F::eTransfer, 2},
    };
    // The request lists graphics, compute and transfer queues in that order, and the results use
    // the same indices. Compute goes to family 1 and not to family 0, which also offers graphics.
    const auto choice = chooseQueueFamilies(families, {4, 1, 0});
    EXPECT_EQ(choice.familyIndex[0], 0u);
    EXPECT_EQ(choice.counts[0], 1u); // clamped to the family's count
    EXPECT_EQ(choice.familyIndex[1], 1u);
    EXPECT_EQ(choice.counts[1], 1u);
    // None were requested, so the count is 0 although family 2 has two queues.
    EXPECT_EQ(choice.counts[2], 0u);

    // A graphics and compute family that leaves the implied transfer bit out is still chosen.
    const auto implied = chooseQueueFamilies({{F::eGraphics | F::eCompute, 1}}, {1, 0, 0});
    EXPECT_EQ(implied.counts[0], 1u);
    // No compute-only family: no compute queue.
    EXPECT_EQ(chooseQueueFamilies({{F::eGraphics | F::eCompute, 1}}, {1, 1, 0}).counts[1], 0u);
}

TEST(Helpers, AsU32AndLookups)
{
    // The largest value that still fits; the next one up, 4294967296, has to throw.
    EXPECT_EQ(asU32(0xFFFFFFFFull), 0xFFFFFFFFu);
    try {
        asU32(0x100000000ull);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "asU32: value out of range: 4294967296");
    }
    const std::unordered_map<int, int> u{{1, 2}};
    const std::map<int, int> m{{1, 2}};
    const std::vector<int> v{5};
    EXPECT_EQ(lookup(u, 1), 2);
    EXPECT_EQ(lookup(m, 1), 2);
    EXPECT_EQ(lookup(v, size_t(0)), 5);
    // Returns the text of the std::out_of_range that f throws. Each container type has its own
    // message, which shows that the intended overload was called.
    auto message = [](auto f) {
        try {
            f();
        } catch (const std::out_of_range& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message([&] { lookup(u, 3); }), "invalid unordered_map<K, T> key");
    EXPECT_EQ(message([&] { lookup(m, 3); }), "invalid map<K, T> key");
    // Subscript 1 equals the size of the vector, the first invalid one.
    EXPECT_EQ(message([&] { lookup(v, size_t(1)); }), "invalid vector subscript");
    // The name comes from the error code: one exception has an empty message and the other names a
    // call, and neither text appears in the result.
    EXPECT_EQ(resultName(vk::OutOfDeviceMemoryError("")), "ErrorOutOfDeviceMemory");
    EXPECT_EQ(resultName(vk::DeviceLostError("vk::Queue::submit")), "ErrorDeviceLost");
}

namespace {

// Heap 0: 1 GiB device-local with type 0 (device local) and type 2 (host visible);
// heap 1: 256 MiB host with type 1.
vk::PhysicalDeviceMemoryProperties twoHeaps()
{
    using P = vk::MemoryPropertyFlagBits;
    vk::PhysicalDeviceMemoryProperties m;
    // Two types share heap 0 so that tests can tell a rule about the memory type from a rule about
    // the heap.
    m.memoryHeapCount = 2;
    m.memoryHeaps[0] = vk::MemoryHeap(1ull << 30, vk::MemoryHeapFlagBits::eDeviceLocal);
    m.memoryHeaps[1] = vk::MemoryHeap(256ull << 20, {});
    m.memoryTypeCount = 3;
    m.memoryTypes[0] = vk::MemoryType(P::eDeviceLocal, 0);
    m.memoryTypes[1] = vk::MemoryType(P::eHostVisible | P::eHostCoherent | P::eHostCached, 1);
    m.memoryTypes[2] = vk::MemoryType(P::eHostVisible | P::eHostCoherent, 0);
    return m;
}

} // namespace

TEST(MemoryTypes, FirstQualifyingTypeWins)
{
    using P = vk::MemoryPropertyFlagBits;
    const auto m = twoHeaps();
    // Type 2 qualifies as well, but type 1 comes first, and its additional cached flag does not
    // rule it out.
    EXPECT_EQ(findMemoryType(m, 0b111, P::eHostVisible | P::eHostCoherent), 1u);
    EXPECT_EQ(findMemoryType(m, 0b111, P::eDeviceLocal), 0u);
    // Only bit 2 is set, so type 1 is not considered although it is host visible.
    EXPECT_EQ(findMemoryType(m, 0b100, P::eHostVisible), 2u);
    // With no bits set nothing is allowed, and with 0b010 only type 1 is, which is not device
    // local.
    for (uint32_t bits : {0u, 0b010u}) {
        try {
            findMemoryType(m, bits, P::eDeviceLocal);
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Could not find compatible memory type!");
        }
    }
}

TEST(MemoryBudget, RefusesOnlyDeviceLocalTypesOnTheDeviceLocalHeap)
{
    const auto m = twoHeaps();
    VulkanBase context(256); // 256 MiB of the 1 GiB heap must stay free
    // The context was never initialized, so the index that the budget check needs is set by hand.
    VulkanBaseProbe::setDeviceLocalHeapIndex(context, 0);
    {
        auto a = VulkanBaseProbe::reserveMemory(context, 512ull << 20, 0, m);
        // 512 + 256 MiB reserved plus 256 MiB blocked is exactly 1024 MiB, which is still
        // accepted.
        auto exact = VulkanBaseProbe::reserveMemory(context, 256ull << 20, 0, m); // total + blocked == heap size
        EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(context, 0), 768ull << 20);
        // A single byte more goes over the limit. The checks that follow show that the refused
        // request left both counters unchanged.
        EXPECT_THROW(VulkanBaseProbe::reserveMemory(context, 1, 0, m), vk::OutOfDeviceMemoryError);
        EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(context, 0), 768ull << 20);
        EXPECT_EQ(VulkanBaseProbe::allocatedOfType(context, 0), 768ull << 20);
        // Host-visible type on the same heap, and the other heap, are counted but never refused.
        auto host = VulkanBaseProbe::reserveMemory(context, 2ull << 30, 2, m);
        auto other = VulkanBaseProbe::reserveMemory(context, 2ull << 30, 1, m);
        // The 512 MiB now belong to moved and stay counted, so heap 0 holds 768 + 2048 = 2816 MiB.
        MemoryReservation moved = std::move(a);
        {
            // a moved-from reservation holds nothing: destroying it releases no bytes
            MemoryReservation empty = std::move(a);
        }
        EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(context, 0), 2816ull << 20);
        const std::string report = VulkanBaseProbe::memoryUsageReport(context, m);
        // The total may exceed the heap size, because the host-visible type is counted but not
        // limited.
        EXPECT_NE(report.find("Allocated GPU memory by heap:\n0 { DeviceLocal } 2816 of 1024 MB\n1 {} 2048 of 256 MB\n"),
                  std::string::npos)
            << report;
        // The part by memory type splits the same 2816 MB into 768 for type 0 and 2048 for type 2.
        EXPECT_NE(report.find("heap 0: { DeviceLocal } 768 MB\n"), std::string::npos) << report;
        EXPECT_NE(report.find("heap 0: { HostVisible | HostCoherent } 2048 MB\n"), std::string::npos) << report;
    }
    // All reservations ended with the scope, including the moved one, which gave its bytes back
    // once.
    EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(context, 0), 0u);
    EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(context, 1), 0u);
    // Vulkan has at most 32 memory types, numbered 0 to 31, so 32 must be rejected and not
    // counted.
    EXPECT_THROW(VulkanBaseProbe::reserveMemory(context, 1, 32, m), std::out_of_range);

    // Without a device-local heap index there is no limit: 4 GiB are accepted on a heap of 1 GiB.
    VulkanBase noDeviceLocal(0);
    EXPECT_NO_THROW(VulkanBaseProbe::reserveMemory(noDeviceLocal, 4ull << 30, 0, m));
    try {
        VulkanBase zero(0);
        VulkanBaseProbe::setDeviceLocalHeapIndex(zero, 0);
        // With nothing blocked the heap size itself is the limit, and this request is one byte
        // larger.
        VulkanBaseProbe::reserveMemory(zero, (1ull << 30) + 1, 0, m);
        ADD_FAILURE();
    } catch (const vk::OutOfDeviceMemoryError& e) {
        EXPECT_EQ(resultName(e), "ErrorOutOfDeviceMemory");
    }
}

TEST(SoftwareDevice, ContextReportsTheDeviceAndRoundTripsABuffer)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    EXPECT_FALSE(context->deviceName().empty());
    EXPECT_EQ(VulkanBaseProbe::queueCount(*context, QueueKind::Graphics), 1u);
    EXPECT_EQ(VulkanBaseProbe::queueCount(*context, QueueKind::Compute), 0u);
    EXPECT_NO_THROW(context->getQueue(QueueKind::Graphics, 0));
    // Initialization created no compute queue, so asking for one throws instead of returning a
    // null handle.
    EXPECT_THROW(context->getQueue(QueueKind::Compute, 0), std::out_of_range);
    EXPECT_GE(context->maxInputAttachments(), 4u);
    ASSERT_TRUE(VulkanBaseProbe::deviceLocalHeapIndex(*context).has_value());

    const uint32_t heap = *VulkanBaseProbe::deviceLocalHeapIndex(*context);
    // Taken as a baseline, so that the checks do not depend on what the context has reserved
    // already.
    const uint64_t before = VulkanBaseProbe::allocatedOnHeap(*context, heap);
    {
        Buffer device(*context, 1000, vk::BufferUsageFlagBits::eStorageBuffer | vk::BufferUsageFlagBits::eTransferDst,
                      vk::MemoryPropertyFlagBits::eDeviceLocal);
        // At least 1000, because the size a device requires for a buffer may be rounded up.
        EXPECT_GE(VulkanBaseProbe::allocatedOnHeap(*context, heap), before + 1000);
        Buffer staging = device.createStaging(*context, vk::BufferUsageFlagBits::eTransferSrc);
        std::vector<uint8_t> in(1000), out(1000, 0);
        // Starts at 3 and wraps around after 255. The output starts as zeros, so a read that does
        // nothing is noticed.
        std::iota(in.begin(), in.end(), uint8_t(3));
        // Both calls work on the staging buffer alone; no GPU copy is involved in this round trip.
        device.writeStaging(*context, staging, in.data());
        device.readStaging(*context, staging, out.data());
        EXPECT_EQ(in, out);
        // One byte larger than the device buffer: the sizes must be equal, so a buffer with room
        // to spare is refused too.
        Buffer larger(*context, 1001, vk::BufferUsageFlagBits::eTransferSrc,
                      vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent);
        try {
            device.writeStaging(*context, larger, in.data());
            ADD_FAILURE();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Incompatible staging buffer");
        }
        VectorBuffer<uint32_t> vb(*context, 10, vk::BufferUsageFlagBits::eStorageBuffer,
                                  vk::MemoryPropertyFlagBits::eDeviceLocal);
        const std::vector<uint32_t> ten(10, 1), eleven(11, 1);
        // Ten elements fill the buffer exactly, and eleven exceed its capacity.
        EXPECT_NO_THROW(vb.set(ten));
        EXPECT_THROW(vb.set(eleven), std::domain_error);
    }
    // Every buffer of the scope has returned its reservation, the staging buffers included.
    EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(*context, heap), before);
}

TEST(SoftwareDevice, RefusedBudgetLeavesNothingBehind)
{
    // Block nearly the whole heap: the first device-local buffer is refused.
    CORVVULKAN_REQUIRE_CONTEXT(context, 1ull << 40);
    const uint32_t heap = *VulkanBaseProbe::deviceLocalHeapIndex(*context);
    // The refusal comes from the reservation, after the buffer handle was created but before
    // memory is allocated, so unwinding has only the handle to release.
    EXPECT_THROW(Buffer(*context, 4096, vk::BufferUsageFlagBits::eStorageBuffer, vk::MemoryPropertyFlagBits::eDeviceLocal),
                 vk::OutOfDeviceMemoryError);
    EXPECT_EQ(VulkanBaseProbe::allocatedOnHeap(*context, heap), 0u);
}

TEST(SoftwareDevice, ARequestedKindWithoutAFamilyFailsInitialization)
{
    // The software device has one graphics family and no compute-only one: asking for a compute
    // queue fails initialization, instead of a device whose compute queue does not exist.
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    // Picks the software device explicitly, because the standard selector refuses that kind.
    const auto cpuDevice = [](const std::vector<vk::PhysicalDevice>& devices) {
        for (size_t i = 0; i < devices.size(); ++i)
            if (devices[i].getProperties().deviceType == T::eCpu) return i;
        throw std::runtime_error("no CPU Vulkan device");
    };
    VulkanBase context(0);
    try {
        // One graphics and one compute queue are requested, and the error has to name the kind
        // that has no family.
        VulkanBaseSetup::initialize(context, {1, 1, 0}, cpuDevice);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No queue family offers the requested compute queues");
    }
}

TEST(SoftwareDevice, StandardSelectorNeverTakesTheSoftwareDevice)
{
    if (!isVulkanLibraryAvailable()) GTEST_SKIP() << "no Vulkan loader";
    VulkanBase context(0);
    // Set by the selector below, which runs before the exception is thrown. It stays false if
    // initialization fails before devices are listed or if the list is empty, and the test is then
    // skipped.
    bool onlyCpu = false;
    try {
        VulkanBaseSetup::initialize(context, {1, 0, 0}, [&onlyCpu](const std::vector<vk::PhysicalDevice>& devices) {
            onlyCpu = !devices.empty();
            // Becomes false as soon as one device is not a software device; the outcome would then
            // depend on the machine.
            for (const auto& d : devices) onlyCpu = onlyCpu && d.getProperties().deviceType == T::eCpu;
            return StandardDeviceSelector{PreferDiscrete, false}(devices);
        });
        if (!onlyCpu) GTEST_SKIP() << "a hardware device is present";
        // Reached only if initialization succeeded although all devices were software devices.
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        // Checked again here because initialization can also fail on a machine with other devices,
        // and that says nothing about the rule under test.
        if (!onlyCpu) GTEST_SKIP() << "a hardware device is present";
        EXPECT_STREQ(e.what(), "Could not find suitable physical device!");
    }
}
