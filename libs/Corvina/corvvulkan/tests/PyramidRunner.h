/*
 * Provides two independent ways to the same pyramid: PyramidRunner drives the real compute
 * pipeline, and hostPyramidLevel works out a single level on the CPU. The runner creates its
 * image, transfer memory and descriptor sets once for a fixed extent. Each run then writes the
 * grid into the mapped transfer memory, records upload, build and read-back in one command buffer,
 * waits, and cuts the same memory into levels. Upload and read-back share that memory, so the
 * input is overwritten by the results.
 */
#pragma once

#include "ImageCopyRegions.h"
#include "corvvulkan/OcclusionPyramid.h"
#include "corvvulkan/helper.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <vector>

namespace corv::vulkan::testing {

// Uploads a float grid as level 0 of a surface-model image, builds levels 1..L on the GPU and
// reads every level back. Reusable for several grids of the same size.
class PyramidRunner {
public:
    // levelCount leaves out level 0, hence the extra mip level of the image. It must be at least
    // 1, because Vulkan allows no descriptor pool for zero sets, and the extent must have room for
    // the mips: 1 x 5 allows three, so at most two built levels.
    PyramidRunner(VulkanBase& context, vk::Extent2D extent, uint64_t levelCount)
        : m_context(context), m_levelCount(levelCount), m_pipeline(context),
          m_sampler(createOcclusionPyramidSampler(context)),
          m_image(context, vk::Format::eR32Sfloat, extent, 1, levelCount + 1,
                  {vk::ImageUsageFlagBits::eSampled | vk::ImageUsageFlagBits::eStorage |
                   vk::ImageUsageFlagBits::eTransferDst | vk::ImageUsageFlagBits::eTransferSrc}),
          m_transfer(m_image, context, true), m_commands(context, QueueKind::Graphics)
    {
        const std::array<vk::DescriptorPoolSize, 2> sizes{
            vk::DescriptorPoolSize(vk::DescriptorType::eCombinedImageSampler, asU32(levelCount)),
            vk::DescriptorPoolSize(vk::DescriptorType::eStorageImage, asU32(levelCount))};
        m_pool = context.device().createDescriptorPoolUnique({{}, asU32(levelCount), sizes});
        // Vulkan wants one layout per set to allocate, so the same handle is repeated. The sets
        // are plain handles that go away with m_pool.
        const std::vector<vk::DescriptorSetLayout> layouts(levelCount, m_pipeline.descriptorSetLayout());
        m_sets = context.device().allocateDescriptorSets({*m_pool, layouts});
        // Written once, since the image and sampler stay the same for every run.
        m_pipeline.writeLevelDescriptors(context, m_sets, *m_sampler, m_image);
    }

    // Levels 0..L, each row-major at its mip size.
    std::vector<std::vector<float>> run(const std::vector<float>& level0)
    {
        using A = vk::AccessFlagBits;
        using L = vk::ImageLayout;
        using S = vk::PipelineStageFlagBits;
        const vk::Device device = m_context.device();
        // Stays mapped until the results are copied out; Vulkan allows the GPU to use mapped
        // memory in the meantime.
        void* mapped = device.mapMemory(m_transfer.memory(), 0, VK_WHOLE_SIZE);
        // The length comes from the vector, so level0 must hold exactly width x height values.
        std::memcpy(mapped, level0.data(), level0.size() * sizeof(float));
        const auto g = QueueKind::Graphics;
        const vk::CommandBuffer cb = m_commands.begin();
        // Starting from eUndefined discards the old content, which is what makes a second run
        // possible: the previous one left the image in eTransferSrcOptimal.
        m_image.transition(m_context, cb, {}, A::eTransferWrite, L::eUndefined, L::eTransferDstOptimal, g, g,
                           S::eTopOfPipe, S::eTransfer);
        m_image.copyFromBuffers(m_transfer, cb, L::eTransferDstOptimal);
        // Moves mip 0 alone, and makes the upload visible to the compute shader before the first
        // level is built from it.
        m_image.transitionLayerMip(m_context, cb, A::eTransferWrite, A::eShaderRead, L::eTransferDstOptimal,
                                   L::eShaderReadOnlyOptimal, g, g, 0, 0, S::eTransfer, S::eComputeShader);
        m_pipeline.record(m_context, cb, m_sets, m_image, m_levelCount);
        // Names eShaderReadOnlyOptimal as the old layout of the whole image, so record has to
        // leave every level in it.
        m_image.transition(m_context, cb, A::eShaderWrite, A::eTransferRead, L::eShaderReadOnlyOptimal,
                           L::eTransferSrcOptimal, g, g, S::eComputeShader, S::eTransfer);
        m_image.copyToBuffers(m_transfer, cb, L::eTransferSrcOptimal, 1, true);
        // The mapped memory may be read only once the GPU has finished.
        m_commands.submitAndWait(m_context.getQueue(g, 0), m_queueMutex);
        std::vector<std::vector<float>> levels;
        const auto* bytes = static_cast<const char*>(mapped);
        // The regions must be computed with the same layout settings as the copy above, or the
        // offsets would not point at the levels.
        for (const auto& region : imageCopyRegions(m_image.extent(), m_image.mipLevels(), m_image.bytesPerPixel(),
                                                         vk::ImageAspectFlagBits::eColor, 0, 1, true)) {
            // Offsets are in bytes, sizes in pixels. Rows are taken as tightly packed.
            std::vector<float> level(size_t(region.imageExtent.width) * region.imageExtent.height);
            std::memcpy(level.data(), bytes + region.bufferOffset, level.size() * sizeof(float));
            levels.push_back(std::move(level));
        }
        device.unmapMemory(m_transfer.memory());
        return levels;
    }

private:
    VulkanBase& m_context;
    uint64_t m_levelCount;
    OcclusionPyramidPipeline m_pipeline;
    vk::UniqueSampler m_sampler;
    // Members are initialised in this order and destroyed in reverse: m_transfer is made from
    // m_image, so it has to come after it.
    Image m_image;
    ImageTransferBuffers m_transfer;
    OneShotCommands m_commands;
    vk::UniqueDescriptorPool m_pool;
    std::vector<vk::DescriptorSet> m_sets;
    std::mutex m_queueMutex;
};

// Host reference: NaN-aware 2 x 2 maximum onto the standard mip size.
inline std::vector<float> hostPyramidLevel(const std::vector<float>& in, uint32_t w, uint32_t h)
{
    // w and h are the size of the input level and must not be 0. Halving rounds down but stops at
    // 1: 5 gives 2, 1 gives 1.
    const uint32_t ow = std::max(1u, w / 2), oh = std::max(1u, h / 2);
    std::vector<float> out(size_t(ow) * oh);
    const float lowest = std::numeric_limits<float>::lowest();
    for (uint32_t y = 0; y < oh; ++y)
        for (uint32_t x = 0; x < ow; ++x) {
            float m = lowest;
            for (uint32_t dy = 0; dy < 2; ++dy)
                for (uint32_t dx = 0; dx < 2; ++dx) {
                    // The clamp acts only when a side is 1. For larger sides 2 * x + 1 never
                    // passes w - 1, and an odd last column or row is simply not visited.
                    const float v = in[size_t(std::min(2 * y + dy, h - 1)) * w + std::min(2 * x + dx, w - 1)];
                    // Skipped explicitly, because what std::max returns for a NaN depends on the
                    // order of its arguments.
                    if (!std::isnan(v)) m = std::max(m, v);
                }
            out[size_t(y) * ow + x] = m;
        }
    return out;
}

} // namespace corv::vulkan::testing
