#pragma once

#include "corvvulkan/Image.h"

#include <vector>

namespace corv::vulkan {

struct PyramidPushConstants {
    uint32_t width;
    uint32_t height;
};
static_assert(sizeof(PyramidPushConstants) == 8);

class RenderEngine;
namespace testing {
class PyramidRunner;
}

// Compute pipeline of "occlusion_pyramid.comp.spv": builds mip level i + 1 of a surface-model
// image as the NaN-aware 2 x 2 maximum of level i.
class OcclusionPyramidPipeline {
public:
    explicit OcclusionPyramidPipeline(VulkanBase& context);
    vk::DescriptorSetLayout descriptorSetLayout() const { return *m_descriptorSetLayout; }
    vk::PipelineLayout pipelineLayout() const { return *m_pipelineLayout; }
    vk::Pipeline pipeline() const { return *m_pipeline; }

private:
    // The render engine writes the level sets and records the pyramid through these; the tests'
    // runner drives them on an image of its own.
    friend class RenderEngine;
    friend class testing::PyramidRunner;

    // Writes level set i: binding 0 reads mip i, binding 1 writes mip i + 1 of layer 0.
    void writeLevelDescriptors(VulkanBase& context, const std::vector<vk::DescriptorSet>& levelSets,
                               vk::Sampler sampler, const Image& dsmImage) const;
    // Records the building of levels 1 .. levelCount; level 0 must be in ShaderReadOnlyOptimal.
    void record(VulkanBase& context, vk::CommandBuffer cb, const std::vector<vk::DescriptorSet>& levelSets,
                const Image& dsmImage, uint64_t levelCount) const;

    VulkanBase* m_context;
    std::vector<vk::DescriptorSetLayoutBinding> m_bindings;
    vk::UniqueDescriptorSetLayout m_descriptorSetLayout;
    vk::UniquePipelineLayout m_pipelineLayout;
    vk::UniquePipeline m_pipeline;
};

// Nearest, unnormalised, single-level sampler of the pyramid levels.
vk::UniqueSampler createOcclusionPyramidSampler(VulkanBase& context);

} // namespace corv::vulkan
