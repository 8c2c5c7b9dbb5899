#pragma once

#include "corvvulkan/helper.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace corv::vulkan {

// One 384-bit binary descriptor, as the matching shader reads it.
struct DescriptorRecord {
    uint32_t words[12];
};
static_assert(sizeof(DescriptorRecord) == 48);

// One result of the matching shader: the nearest descriptor of the second list, or
// distance -1 when the ratio test failed.
struct Match {
    int32_t id1 = 0;
    int32_t id2 = 0;
    float distance = 0.0f;
};
static_assert(sizeof(Match) == 12 && offsetof(Match, id2) == 4 && offsetof(Match, distance) == 8);

struct MatchingPushConstants {
    uint32_t descriptorSize1;
    uint32_t descriptorSize2;
    float distRatio;
};
static_assert(sizeof(MatchingPushConstants) == 12);

// Work-group width in x of the matching shader; the dispatch must use the same.
constexpr uint32_t matchingWorkgroupSizeX = 8;

// A compute pipeline of one module of the shader table, with the module destroyed once built.
vk::UniquePipeline createComputePipeline(vk::Device device, const std::string& moduleName, vk::PipelineLayout layout);

// Descriptor-set layout, pipeline layout and compute pipeline of "matching.comp.spv".
class MatchingPipeline {
public:
    explicit MatchingPipeline(VulkanBase& context);
    vk::DescriptorSetLayout descriptorSetLayout() const { return *m_descriptorSetLayout; }
    vk::PipelineLayout pipelineLayout() const { return *m_pipelineLayout; }
    vk::Pipeline pipeline() const { return *m_pipeline; }

private:
    VulkanBase& m_context;
    vk::UniqueDescriptorSetLayout m_descriptorSetLayout;
    vk::UniquePipelineLayout m_pipelineLayout;
    vk::UniquePipeline m_pipeline;
};

namespace stand_alone::detail {
class MatchingJob;
}

// The GPU buffers, staging copies and descriptor set of one matching slot.
class MatchingBuffers {
public:
    MatchingBuffers(VulkanBase& context, vk::DescriptorSetLayout layout, uint64_t capacity);
    void upload(const std::vector<DescriptorRecord>& records1, const std::vector<DescriptorRecord>& records2);
    void recordUpload(vk::CommandBuffer commandBuffer) const;
    void recordDownload(vk::CommandBuffer commandBuffer) const;
    std::vector<Match> download();

private:
    // The job that owns these buffers binds their set when it records the dispatch.
    friend class stand_alone::detail::MatchingJob;
    vk::DescriptorSet descriptorSet() const { return *m_descriptorSet; }
    void writeDescriptors();

    VulkanBase& m_context;
    vk::UniqueDescriptorPool m_descriptorPool;
    vk::UniqueDescriptorSet m_descriptorSet;
    VectorBuffer<DescriptorRecord> m_descriptors1;
    VectorBuffer<DescriptorRecord> m_descriptors2;
    VectorBuffer<Match> m_matches;
    Buffer m_staging1;
    Buffer m_staging2;
    Buffer m_matchesStaging;
};

namespace stand_alone {

class GpuFeatureMatcher;

namespace detail {

// One matching slot: buffers, command pool and buffer, fence.
class MatchingJob {
public:
    MatchingJob(GpuFeatureMatcher& owner, uint64_t capacity);
    std::vector<Match> run(const std::vector<DescriptorRecord>& list1, const std::vector<DescriptorRecord>& list2,
                           float ratio);
    void recordCommands(float ratio);

private:
    GpuFeatureMatcher& m_owner;
    MatchingBuffers m_buffers;
    vk::UniqueCommandPool m_commandPool;
    vk::UniqueCommandBuffer m_commandBuffer;
    vk::UniqueFence m_fence;
    // Set after a timed-out wait: the GPU may still run the command buffer.
    bool m_inFlight = false;
};

// Two matching jobs shared by the callers that asked for the same capacity.
class FeatureMatcherDispatcher {
public:
    FeatureMatcherDispatcher(GpuFeatureMatcher& owner, uint64_t capacity);
    ~FeatureMatcherDispatcher();
    // Matches of the first list's descriptors that pass the ratio test, by ascending distance.
    std::vector<Match> match(const std::vector<DescriptorRecord>& list1, const std::vector<DescriptorRecord>& list2,
                             float ratio);

private:
    GpuFeatureMatcher& m_owner;
    std::vector<std::unique_ptr<MatchingJob>> m_freeJobs;
    std::mutex m_mutex;
    std::condition_variable m_condition;
};

} // namespace detail

// Owns the matching pipeline and hands out dispatchers by capacity.
class GpuFeatureMatcher {
public:
    GpuFeatureMatcher(VulkanBase& context, uint32_t queueFamilyIndex, vk::Queue queue);
    std::shared_ptr<detail::FeatureMatcherDispatcher> dispatcherFor(uint64_t capacity);

    VulkanBase& context() { return m_context; }
    const MatchingPipeline& pipeline() const { return m_pipeline; }
    uint32_t queueFamilyIndex() const { return m_queueFamilyIndex; }
    // Submits one command buffer with its fence under the matcher's mutex.
    void submit(vk::CommandBuffer commandBuffer, vk::Fence fence);
    // Waits, under the matcher's mutex, until the queue has finished everything submitted.
    void waitIdle();

private:
    std::mutex m_mutex;
    VulkanBase& m_context;
    MatchingPipeline m_pipeline;
    uint32_t m_queueFamilyIndex;
    vk::Queue m_queue;
    std::map<uint64_t, std::weak_ptr<detail::FeatureMatcherDispatcher>> m_cache;
};

} // namespace stand_alone
} // namespace corv::vulkan
