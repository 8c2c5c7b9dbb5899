/*
 * Matches two lists of feature descriptors in a Vulkan compute shader and returns the matches
 * sorted by distance. GpuFeatureMatcher owns the pipeline and guards the queue; it hands out
 * dispatchers, each with two jobs that own their buffers, command buffer and fence. A call to
 * match borrows a job, which uploads both lists to staging memory, records copy, dispatch and copy
 * back, submits, waits for the fence and reads the result. The list sizes kept in the host vectors
 * link these steps, so upload must come before recording, and download after the fence has
 * signalled.
 */
#include "corvvulkan/FeatureMatcher.h"

#include "corvvulkan/shaderTable.h"

#include <utils/Log.h>

#include <algorithm>
#include <limits>

namespace corv::vulkan {

namespace {
// 60 seconds in nanoseconds, the unit waitForFences expects.
constexpr uint64_t fenceTimeoutNs = 60'000'000'000ull;
}

// The shader module is needed only while the pipeline is being created and is destroyed on return.
// The layout is not owned here and must match the bindings and push constants the shader declares.
vk::UniquePipeline createComputePipeline(vk::Device device, const std::string& moduleName, vk::PipelineLayout layout)
{
    const vk::UniqueShaderModule module = createShaderModule(device, moduleName);
    const vk::PipelineShaderStageCreateInfo stage({}, vk::ShaderStageFlagBits::eCompute, *module, "main");
    const vk::ComputePipelineCreateInfo info({}, stage, layout, nullptr, 0);
    auto result = device.createComputePipelineUnique(nullptr, info);
    // Vulkan-Hpp throws for error codes itself; this catches the non-error results that still come
    // without a usable pipeline.
    if (result.result != vk::Result::eSuccess)
        throw std::runtime_error("Could not create compute pipeline");
    // The value is a member of a local object, which a plain return would try to copy; a unique
    // handle can only be moved.
    return std::move(result.value);
}

// Bindings 0, 1 and 2 are storage buffers for the first list, the second list and the matches, in
// the order writeDescriptors fills them. The push constant range covers the whole of
// MatchingPushConstants, which recordCommands writes in one call.
MatchingPipeline::MatchingPipeline(VulkanBase& context) : m_context(context)
{
    const vk::Device device = context.device();
    std::array<vk::DescriptorSetLayoutBinding, 3> bindings;
    for (uint32_t b = 0; b < 3; ++b)
        bindings[b] = {b, vk::DescriptorType::eStorageBuffer, 1, vk::ShaderStageFlagBits::eCompute};
    m_descriptorSetLayout = device.createDescriptorSetLayoutUnique({{}, bindings});
    const vk::PushConstantRange range(vk::ShaderStageFlagBits::eCompute, 0, sizeof(MatchingPushConstants));
    const vk::DescriptorSetLayout setLayout = *m_descriptorSetLayout;
    m_pipelineLayout = device.createPipelineLayoutUnique({{}, setLayout, range});
    m_pipeline = createComputePipeline(device, "matching.comp.spv", *m_pipelineLayout);
}

// The three working buffers live in device-local memory, so data goes through staging buffers: two
// as transfer sources for the lists and one as transfer destination for the matches. The capacity
// is fixed here and holds for all three.
MatchingBuffers::MatchingBuffers(VulkanBase& context, vk::DescriptorSetLayout layout, uint64_t capacity)
    : m_context(context),
      m_descriptors1(context, capacity, vk::BufferUsageFlagBits::eStorageBuffer | vk::BufferUsageFlagBits::eTransferDst,
                     vk::MemoryPropertyFlagBits::eDeviceLocal),
      m_descriptors2(context, capacity, vk::BufferUsageFlagBits::eStorageBuffer | vk::BufferUsageFlagBits::eTransferDst,
                     vk::MemoryPropertyFlagBits::eDeviceLocal),
      m_matches(context, capacity, vk::BufferUsageFlagBits::eStorageBuffer | vk::BufferUsageFlagBits::eTransferSrc,
                vk::MemoryPropertyFlagBits::eDeviceLocal)
{
    const vk::Device device = context.device();
    const vk::DescriptorPoolSize poolSize(vk::DescriptorType::eStorageBuffer, 3);
    // The unique descriptor set frees itself individually, which Vulkan allows only for pools
    // created with eFreeDescriptorSet.
    m_descriptorPool = device.createDescriptorPoolUnique({vk::DescriptorPoolCreateFlagBits::eFreeDescriptorSet, 1, poolSize});
    auto sets = device.allocateDescriptorSetsUnique({*m_descriptorPool, layout});
    m_descriptorSet = std::move(sets.front());
    writeDescriptors();
    m_staging1 = m_descriptors1.buffer().createStaging(context, vk::BufferUsageFlagBits::eTransferSrc);
    m_staging2 = m_descriptors2.buffer().createStaging(context, vk::BufferUsageFlagBits::eTransferSrc);
    m_matchesStaging = m_matches.buffer().createStaging(context, vk::BufferUsageFlagBits::eTransferDst);
}

// Runs once, from the constructor. The descriptors cover the full buffers, not the part in use, so
// the set stays valid for lists of any length within the capacity; the shader learns the real
// lengths from the push constants.
void MatchingBuffers::writeDescriptors()
{
    // A storage buffer descriptor may not span more than this device limit, so too large a
    // capacity fails here, at construction, and not at the first match.
    const uint32_t limit = m_context.properties().limits.maxStorageBufferRange;
    const uint64_t size1 = m_descriptors1.buffer().size(), size2 = m_descriptors2.buffer().size();
    if (size1 > limit || size2 > limit)
        throw std::runtime_error("Requested storage buffer range [" + std::to_string(size1) + ", " +
                                 std::to_string(size2) + "] is bigger than the allowed maximum [" +
                                 std::to_string(limit) + "]");
    const std::array<vk::DescriptorBufferInfo, 3> infos{
        vk::DescriptorBufferInfo(m_descriptors1.buffer().handle(), 0, size1),
        vk::DescriptorBufferInfo(m_descriptors2.buffer().handle(), 0, size2),
        vk::DescriptorBufferInfo(m_matches.buffer().handle(), 0, m_matches.buffer().size())};
    std::array<vk::WriteDescriptorSet, 3> writes;
    for (uint32_t b = 0; b < 3; ++b)
        writes[b] = vk::WriteDescriptorSet(*m_descriptorSet, b, 0, 1, vk::DescriptorType::eStorageBuffer, nullptr,
                                           &infos[b]);
    m_context.device().updateDescriptorSets(writes, nullptr);
}

// Puts the lists into staging memory; the GPU copy follows in recordUpload. The host vectors also
// keep the sizes that the recording functions read. The factor 48 is the byte size per record and
// must agree with the one in recordUpload: 100 records make 4800 bytes.
void MatchingBuffers::upload(const std::vector<DescriptorRecord>& records1, const std::vector<DescriptorRecord>& records2)
{
    m_descriptors1.set(records1);
    m_descriptors1.buffer().writeStaging(m_context, m_staging1, m_descriptors1.host().data(), records1.size() * 48);
    m_descriptors2.set(records2);
    m_descriptors2.buffer().writeStaging(m_context, m_staging2, m_descriptors2.host().data(), records2.size() * 48);
    // One result slot per record of the first list. The download of an earlier run may have shrunk
    // this vector by filtering, so its size has to be restored before recordDownload and download
    // derive their byte counts from it.
    m_matches.host().resize(records1.size(), Match{0, 0, std::numeric_limits<float>::max()});
}

// Copies just the bytes in use. Both lists must be non-empty, as Vulkan forbids copies of size
// zero; run sees to that.
void MatchingBuffers::recordUpload(vk::CommandBuffer cb) const
{
    const uint64_t n1 = m_descriptors1.host().size() * 48, n2 = m_descriptors2.host().size() * 48;
    cb.copyBuffer(m_staging1.handle(), m_descriptors1.buffer().handle(), vk::BufferCopy(0, 0, n1));
    cb.copyBuffer(m_staging2.handle(), m_descriptors2.buffer().handle(), vk::BufferCopy(0, 0, n2));
    // The shader must not read before the copies have finished and their writes are visible. Equal
    // queue family indices, here 0 and 0, mean that no ownership transfer takes place.
    const std::array<vk::BufferMemoryBarrier, 2> barriers{
        vk::BufferMemoryBarrier(vk::AccessFlagBits::eTransferWrite, vk::AccessFlagBits::eShaderRead, 0, 0,
                                m_descriptors1.buffer().handle(), 0, n1),
        vk::BufferMemoryBarrier(vk::AccessFlagBits::eTransferWrite, vk::AccessFlagBits::eShaderRead, 0, 0,
                                m_descriptors2.buffer().handle(), 0, n2)};
    cb.pipelineBarrier(vk::PipelineStageFlagBits::eTransfer, vk::PipelineStageFlagBits::eComputeShader, {}, nullptr,
                       barriers, nullptr);
}

// Mirrors recordUpload: the barrier makes the shader's writes visible to the copy, which would
// otherwise be free to start before the dispatch has finished.
void MatchingBuffers::recordDownload(vk::CommandBuffer cb) const
{
    const uint64_t n = m_matches.host().size() * sizeof(Match);
    const vk::BufferMemoryBarrier barrier(vk::AccessFlagBits::eShaderWrite, vk::AccessFlagBits::eTransferRead, 0, 0,
                                          m_matches.buffer().handle(), 0, n);
    cb.pipelineBarrier(vk::PipelineStageFlagBits::eComputeShader, vk::PipelineStageFlagBits::eTransfer, {}, nullptr,
                       barrier, nullptr);
    cb.copyBuffer(m_matches.buffer().handle(), m_matchesStaging.handle(), vk::BufferCopy(0, 0, n));
}

// Call it after the fence has signalled, since the staging memory is written by the GPU until
// then. Slots with a negative id or distance hold no match and are dropped, so the result can be
// shorter than the first list. The host vector keeps the filtered size until the next upload.
std::vector<Match> MatchingBuffers::download()
{
    auto& host = m_matches.host();
    m_matches.buffer().readStaging(m_context, m_matchesStaging, host.data(), host.size() * sizeof(Match));
    std::erase_if(host, [](const Match& m) { return m.id1 < 0 || m.id2 < 0 || m.distance < 0.0f; });
    return host;
}

namespace stand_alone {
namespace detail {

// The pool belongs to one queue family, so the queue given to the owner must come from that
// family. Its eResetCommandBuffer flag is what permits the cb.reset() in recordCommands.
MatchingJob::MatchingJob(GpuFeatureMatcher& owner, uint64_t capacity)
    : m_owner(owner), m_buffers(owner.context(), owner.pipeline().descriptorSetLayout(), capacity)
{
    const vk::Device device = owner.context().device();
    m_commandPool = device.createCommandPoolUnique(
        {vk::CommandPoolCreateFlagBits::eTransient | vk::CommandPoolCreateFlagBits::eResetCommandBuffer,
         owner.queueFamilyIndex()});
    auto buffers = device.allocateCommandBuffersUnique({*m_commandPool, vk::CommandBufferLevel::ePrimary, 1});
    m_commandBuffer = std::move(buffers.front());
    m_fence = device.createFenceUnique({});
}

// Records the whole run anew, because the copy sizes, the push constants and the number of
// workgroups depend on the current lists. The command buffer must not be pending on the GPU at
// this point.
void MatchingJob::recordCommands(float ratio)
{
    // The counts of the lists the buffers were last given.
    const uint32_t count1 = asU32(m_buffers.m_descriptors1.host().size());
    const uint32_t count2 = asU32(m_buffers.m_descriptors2.host().size());
    const vk::CommandBuffer cb = *m_commandBuffer;
    cb.reset();
    cb.begin(vk::CommandBufferBeginInfo(vk::CommandBufferUsageFlagBits::eOneTimeSubmit));
    m_buffers.recordUpload(cb);
    const auto& pipeline = m_owner.pipeline();
    cb.bindPipeline(vk::PipelineBindPoint::eCompute, pipeline.pipeline());
    const vk::DescriptorSet set = m_buffers.descriptorSet();
    cb.bindDescriptorSets(vk::PipelineBindPoint::eCompute, pipeline.pipelineLayout(), 0, set, nullptr);
    const MatchingPushConstants constants{count1, count2, ratio};
    cb.pushConstants(pipeline.pipelineLayout(), vk::ShaderStageFlagBits::eCompute, 0, sizeof(constants), &constants);
    // Rounds up so that a partly filled last group still runs: with a group size of 64, 100
    // records give (100 + 63) / 64 = 2 groups. The sum is formed in 64 bits so that it cannot wrap
    // for counts near the 32-bit limit.
    cb.dispatch(asU32((uint64_t(count1) + matchingWorkgroupSizeX - 1) / matchingWorkgroupSizeX), 1, 1);
    m_buffers.recordDownload(cb);
    cb.end();
}

// Runs one match from upload to download and blocks until it is done. An empty first list or fewer
// than two records in the second gives an empty result without touching the GPU, even if an
// earlier run is still pending.
std::vector<Match> MatchingJob::run(const std::vector<DescriptorRecord>& list1,
                                    const std::vector<DescriptorRecord>& list2, float ratio)
{
    if (list1.empty() || list2.size() < 2) return {};
    const vk::Device device = m_owner.context().device();
    if (m_inFlight) {
        // A previous wait timed out: nothing of this job may be touched before its fence signals.
        if (device.waitForFences(*m_fence, VK_TRUE, fenceTimeoutNs) != vk::Result::eSuccess)
            throw std::runtime_error("waitForFences(*m_fence) != vk::Result::eSuccess");
        m_inFlight = false;
    }
    m_buffers.upload(list1, list2);
    recordCommands(ratio);
    // Reset only now, right before the submit: a fence must be unsignalled when submitted, and it
    // must not be reset while a submission still uses it, which the wait above has ruled out.
    device.resetFences(*m_fence);
    m_owner.submit(*m_commandBuffer, *m_fence);
    if (device.waitForFences(*m_fence, VK_TRUE, fenceTimeoutNs) != vk::Result::eSuccess) {
        // Remembers the unfinished submission, since the job goes back to the pool after the
        // exception and the next run must wait before it reuses the buffers.
        m_inFlight = true;
        throw std::runtime_error("waitForFences(*m_fence) != vk::Result::eSuccess");
    }
    return m_buffers.download();
}

// Two jobs let two threads match at the same time; a third waits in match until one is returned.
// Having reserved room for both, giving a job back does not reallocate and so cannot fail for lack
// of memory.
FeatureMatcherDispatcher::FeatureMatcherDispatcher(GpuFeatureMatcher& owner, uint64_t capacity)
    : m_owner(owner)
{
    m_freeJobs.reserve(2);
    for (int i = 0; i < 2; ++i) m_freeJobs.push_back(std::make_unique<MatchingJob>(owner, capacity));
}

FeatureMatcherDispatcher::~FeatureMatcherDispatcher()
{
    // A job whose wait timed out may still be running on the GPU: its buffers and command buffer
    // are released only once the queue is idle, never while the device still uses them.
    // A destructor cannot report: a lost device has nothing left running to wait for.
    try {
        m_owner.waitIdle();
    } catch (const std::exception&) {
    }
}

// Borrows a job, runs it without holding the lock and returns it on success and on exception
// alike. A job lost on the error path would leave later callers waiting for good once both were
// gone.
std::vector<Match> FeatureMatcherDispatcher::match(const std::vector<DescriptorRecord>& list1,
                                                   const std::vector<DescriptorRecord>& list2, float ratio)
{
    std::unique_ptr<MatchingJob> job;
    {
        std::unique_lock lock(m_mutex);
        m_condition.wait(lock, [this] { return !m_freeJobs.empty(); });
        job = std::move(m_freeJobs.back());
        m_freeJobs.pop_back();
    }
    auto giveBack = [&] {
        {
            std::lock_guard lock(m_mutex);
            m_freeJobs.push_back(std::move(job));
        }
        // Notified after the lock is released, so the woken thread does not at once block on the
        // mutex.
        m_condition.notify_one();
    };
    std::vector<Match> result;
    try {
        result = job->run(list1, list2, ratio);
    } catch (...) {
        giveBack();
        throw;
    }
    giveBack();
    // Done after the job is returned, so sorting does not hold up another caller. The order of
    // equal distances is not defined.
    std::sort(result.begin(), result.end(), [](const Match& a, const Match& b) { return a.distance < b.distance; });
    return result;
}

} // namespace detail

GpuFeatureMatcher::GpuFeatureMatcher(VulkanBase& context, uint32_t queueFamilyIndex, vk::Queue queue)
    : m_context(context), m_pipeline(context), m_queueFamilyIndex(queueFamilyIndex), m_queue(queue)
{
}

// Returns a live dispatcher with the smallest sufficient capacity, or creates one. With 1000 and
// 5000 cached, a request for 2000 gets the 5000 one, while 6000 creates a new one. The cache holds
// weak references: a dispatcher lives as long as its callers keep it, and expired entries met on
// the way are erased.
std::shared_ptr<detail::FeatureMatcherDispatcher> GpuFeatureMatcher::dispatcherFor(uint64_t capacity)
{
    std::lock_guard lock(m_mutex);
    for (auto it = m_cache.lower_bound(capacity); it != m_cache.end();) {
        if (auto alive = it->second.lock()) return alive;
        it = m_cache.erase(it);
    }
    auto created = std::make_shared<detail::FeatureMatcherDispatcher>(*this, capacity);
    m_cache[capacity] = created;
    return created;
}

// Vulkan requires access to a queue to be serialised, and jobs of several dispatchers submit from
// different threads. The mutex covers the submit alone; waiting for the fence happens outside it.
void GpuFeatureMatcher::submit(vk::CommandBuffer commandBuffer, vk::Fence fence)
{
    std::lock_guard lock(m_mutex);
    m_queue.submit(vk::SubmitInfo({}, {}, commandBuffer), fence);
}

// Waits for the work of the whole queue, not just one dispatcher's, and holds up new submissions
// through this object meanwhile.
void GpuFeatureMatcher::waitIdle()
{
    std::lock_guard lock(m_mutex);
    m_queue.waitIdle();
}

} // namespace stand_alone
} // namespace corv::vulkan
