/*
 * Builds the mip levels of the DSM image with a compute shader, each level computed from the one
 * below it. Descriptor set i reads level i and writes level i + 1, so n sets need an image with n
 * + 1 levels. The sets must be written before record() is called, and level 0 must be
 * shader-readable by the time the dispatches run. record() then moves each output level to a
 * writable layout, dispatches, and makes the level readable for the next step.
 */
#include "corvvulkan/OcclusionPyramid.h"

#include "corvvulkan/FeatureMatcher.h"

#include "OcclusionPyramidLevels.h"

#include <algorithm>

namespace corv::vulkan {

// The layout has to match the shader: binding 0 is the sampled input level, binding 1 the storage
// image it writes, and the push constants carry the input level's size. The context is kept as a
// pointer and must outlive the pipeline.
OcclusionPyramidPipeline::OcclusionPyramidPipeline(VulkanBase& context) : m_context(&context)
{
    const vk::Device device = context.device();
    m_bindings = {{0, vk::DescriptorType::eCombinedImageSampler, 1, vk::ShaderStageFlagBits::eCompute},
                  {1, vk::DescriptorType::eStorageImage, 1, vk::ShaderStageFlagBits::eCompute}};
    m_descriptorSetLayout = device.createDescriptorSetLayoutUnique({{}, m_bindings});
    const vk::PushConstantRange range(vk::ShaderStageFlagBits::eCompute, 0, sizeof(PyramidPushConstants));
    const vk::DescriptorSetLayout setLayout = *m_descriptorSetLayout;
    m_pipelineLayout = device.createPipelineLayoutUnique({{}, setLayout, range});
    m_pipeline = createComputePipeline(device, "occlusion_pyramid.comp.spv", *m_pipelineLayout);
}

void OcclusionPyramidPipeline::writeLevelDescriptors(VulkanBase& context, const std::vector<vk::DescriptorSet>& levelSets,
                                                     vk::Sampler sampler, const Image& dsmImage) const
{
    // the image records stay where they are (reserved) until the one update of all sets
    std::vector<vk::DescriptorImageInfo> images;
    // The descriptor writes store pointers into this vector. Two entries per set are reserved up
    // front, as a reallocation would leave the earlier pointers dangling.
    images.reserve(2 * levelSets.size());
    std::vector<vk::WriteDescriptorSet> writes;
    for (uint64_t i = 0; i < levelSets.size(); ++i) {
        const auto& input =
            images.emplace_back(sampler, dsmImage.view(0, i), vk::ImageLayout::eShaderReadOnlyOptimal);
        const auto& output = images.emplace_back(sampler, dsmImage.view(0, i + 1), vk::ImageLayout::eGeneral);
        writes.emplace_back(levelSets[i], 0, 0, 1, vk::DescriptorType::eCombinedImageSampler, &input);
        writes.emplace_back(levelSets[i], 1, 0, 1, vk::DescriptorType::eStorageImage, &output);
    }
    if (!writes.empty()) context.device().updateDescriptorSets(writes, nullptr);
}

std::vector<LevelDispatch> levelDispatches(vk::Extent2D extent, uint64_t levelCount)
{
    std::vector<LevelDispatch> levels;
    for (uint64_t i = 0; i < levelCount; ++i) {
        // The size is that of the input level, not the output. A 1024 x 512 image gives 32 x 16
        // groups at level 0; at level 5 the input is 32 x 16, the shifts give 1 and 0, and the
        // clamp makes that 1 x 1, since a dispatch with 0 groups would do nothing.
        const uint32_t w = std::max(1u, extent.width >> i), h = std::max(1u, extent.height >> i);
        levels.push_back({{w, h}, std::max(1u, w >> 5), std::max(1u, h >> 5)});
    }
    return levels;
}

void OcclusionPyramidPipeline::record(VulkanBase& context, vk::CommandBuffer cb,
                                      const std::vector<vk::DescriptorSet>& levelSets, const Image& dsmImage,
                                      uint64_t levelCount) const
{
    using A = vk::AccessFlagBits;
    using L = vk::ImageLayout;
    using S = vk::PipelineStageFlagBits;
    cb.bindPipeline(vk::PipelineBindPoint::eCompute, *m_pipeline);
    const auto levels = levelDispatches(dsmImage.extent(), levelCount);
    for (uint64_t i = 0; i < levels.size(); ++i) {
        // The old content of the output level is discarded, as the dispatch produces it anew.
        // eGeneral is the layout that the storage image descriptor names.
        dsmImage.transitionLayerMip(context, cb, {}, A::eShaderWrite, L::eUndefined, L::eGeneral, QueueKind::Graphics,
                                    QueueKind::Graphics, 0, i + 1, S::eTopOfPipe, S::eComputeShader);
        // at() throws when there are fewer sets than levels to record.
        cb.bindDescriptorSets(vk::PipelineBindPoint::eCompute, *m_pipelineLayout, 0, levelSets.at(i), nullptr);
        cb.pipelineBarrier(S::eComputeShader, S::eComputeShader, vk::DependencyFlagBits::eByRegion, nullptr, nullptr,
                           nullptr);
        cb.pushConstants(*m_pipelineLayout, vk::ShaderStageFlagBits::eCompute, 0, sizeof(PyramidPushConstants),
                         &levels[i].size);
        cb.dispatch(levels[i].groupsX, levels[i].groupsY, 1);
        // The next dispatch samples this level, so it must wait for the write and see the layout
        // its input descriptor names. Without this barrier it could read unfinished texels.
        dsmImage.transitionLayerMip(context, cb, A::eShaderWrite, A::eShaderRead, L::eGeneral,
                                    L::eShaderReadOnlyOptimal, QueueKind::Graphics, QueueKind::Graphics, 0, i + 1,
                                    S::eComputeShader, S::eComputeShader);
    }
}

vk::UniqueSampler createOcclusionPyramidSampler(VulkanBase& context)
{
    // Unnormalized coordinates let the shader address texels directly. Vulkan then demands a LOD
    // range of 0 and a view with a single mip level, which dsmImage.view() supplies.
    const vk::SamplerCreateInfo info({}, vk::Filter::eNearest, vk::Filter::eNearest, vk::SamplerMipmapMode::eNearest,
                                     vk::SamplerAddressMode::eClampToEdge, vk::SamplerAddressMode::eClampToEdge,
                                     vk::SamplerAddressMode::eClampToEdge, 0.0f, VK_FALSE, 1.0f, VK_FALSE,
                                     vk::CompareOp::eAlways, 0.0f, 0.0f, vk::BorderColor::eFloatTransparentBlack,
                                     VK_TRUE);
    return context.device().createSamplerUnique(info);
}

} // namespace corv::vulkan
