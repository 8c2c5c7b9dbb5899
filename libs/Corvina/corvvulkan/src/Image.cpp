/*
 * Creates a 2D Vulkan image with its memory and views, records its layout barriers and copies, and
 * makes the host-visible buffers that carry its pixels between CPU and GPU. The constructor binds
 * the memory before it builds the views, which view() later finds by layer and mip index. The two
 * transition methods differ in the subresource range they hand to record(). Transfers use one
 * buffer per array layer, so buffer l belongs to layer l in both copy directions. The copies
 * record no barrier themselves: the image must already be in the layout passed to them.
 */
#include "corvvulkan/Image.h"

#include "ImageCopyRegions.h"
#include "corvvulkan/helper.h"

#include <utils/Log.h>

#include <algorithm>

namespace corv::vulkan {

// The result is the channel count times the bytes per channel: eR16G16B16A16Unorm has 4 channels
// of 2 bytes and gives 8. A format that is not listed throws, so that no buffer size or copy
// offset is computed from a guessed value.
uint64_t bytesPerPixel(vk::Format format)
{
    using F = vk::Format;
    switch (format) {
    case F::eR8Unorm: case F::eR8Snorm: case F::eR8Uint: case F::eR8Sint: return 1;
    case F::eR16Unorm: case F::eR16Snorm: case F::eR16Uint: case F::eR16Sint: return 2;
    case F::eR8G8B8A8Unorm: case F::eR32Uint: case F::eR32Sint: case F::eR32Sfloat: return 4;
    case F::eR16G16B16A16Unorm: case F::eR32G32Sfloat: return 8;
    case F::eR32G32B32A32Sfloat: return 16;
    default: throw std::runtime_error("pixel format not supported " + vk::to_string(format));
    }
}

Image::Image(VulkanBase& context, vk::Format format, vk::Extent2D extent, uint64_t layerCount, uint64_t mipLevels,
             const ImageDescription& description)
    : m_format(format), m_extent(extent), m_layerCount(layerCount), m_description(description), m_mipLevels(mipLevels)
{
    // Size and layer count are compared with the device limits before any Vulkan object exists,
    // because exceeding them is invalid usage. The layer count is still 64 bits wide here; it is
    // narrowed with asU32 further down.
    const auto& limits = context.properties().limits;
    if (extent.width > limits.maxImageDimension2D || extent.height > limits.maxImageDimension2D)
        throw std::runtime_error("Requested 2D image size (" + std::to_string(extent.width) + ", " +
                                 std::to_string(extent.height) + ") exceeds maximum side-length supported (" +
                                 std::to_string(limits.maxImageDimension2D) + ")\n");
    if (layerCount > limits.maxImageArrayLayers)
        throw std::runtime_error("Requested image array layer count (" + std::to_string(layerCount) +
                                 ") exceeds maximum supported (" + std::to_string(limits.maxImageArrayLayers) + ")\n");
    const vk::Device device = context.device();
    const vk::ImageCreateInfo info({}, vk::ImageType::e2D, format, vk::Extent3D(extent, 1), asU32(mipLevels),
                                   asU32(layerCount), vk::SampleCountFlagBits::e1, description.tiling,
                                   description.usage, vk::SharingMode::eExclusive, {}, vk::ImageLayout::eUndefined);
    // The image stays in this local until its memory is bound. If a step before that throws,
    // unwinding destroys the local first and the member m_memory afterwards, so the image goes
    // before the memory behind it.
    vk::UniqueImage image;
    try {
        image = device.createImageUnique(info);
    } catch (const vk::SystemError& e) {
        CORV_LOG(corv::log::Warning) << "Failed to create image: " << e.what();
        throw;
    }
    const auto requirements = device.getImageMemoryRequirements(*image);
    uint32_t typeIndex = 0;
    try {
        typeIndex = findMemoryType(context.physicalDevice(), requirements.memoryTypeBits, description.memoryFlags);
    } catch (const std::exception&) {
        CORV_LOG(corv::log::Warning) << "Could not allocate memory for image format " << vk::to_string(format);
        throw;
    }
    // A refused reservation frees the allocation again with the unwinding constructor.
    m_memory = device.allocateMemoryUnique({requirements.size, typeIndex});
    m_reservation = context.reserveMemory(requirements.size, typeIndex);
    device.bindImageMemory(*image, *m_memory, 0);
    m_image = std::move(image);
    // Without views the view vectors stay empty, so view() has no entry to find for such an image.
    if (!description.createViews) return;
    auto makeView = [&](uint64_t layer, uint64_t mip, uint64_t levels) {
        return device.createImageViewUnique(
            {{}, *m_image, vk::ImageViewType::e2D, format, {},
             {description.aspectMask, asU32(mip), asU32(levels), asU32(layer), 1}});
    };
    // This order fixes the indices that view() computes. Level 0 of each layer goes to layerViews,
    // a view over the full chain goes to mipChainViews, and the levels from 1 upwards go to
    // mipViews, layer after layer.
    for (uint64_t l = 0; l < layerCount; ++l) {
        layerViews.push_back(makeView(l, 0, 1));
        mipChainViews.push_back(makeView(l, 0, mipLevels));
        for (uint64_t m = 1; m < mipLevels; ++m) mipViews.push_back(makeView(l, m, 1));
    }
}

vk::ImageView Image::view(uint64_t layer, uint64_t mip) const
{
    if (mip == 0) return *lookup(layerViews, layer);
    // Level 0 is not in mipViews, so each layer takes m_mipLevels - 1 entries there. With 4
    // levels, layer 1 and mip 2 give (2 - 1) + 1 * 3 = 4, after the three views of layer 0 and mip
    // 1 of layer 1. mip must be below m_mipLevels, or the index runs into the next layer's views.
    return *lookup(mipViews, (mip - 1) + layer * (m_mipLevels - 1));
}

vk::ImageSubresourceRange Image::fullRange() const
{
    return {m_description.aspectMask, 0, asU32(m_mipLevels), 0, asU32(m_layerCount)};
}

void Image::record(VulkanBase& context, vk::CommandBuffer cb, const vk::ImageSubresourceRange& range,
                   vk::AccessFlags srcAccess, vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                   vk::ImageLayout newLayout, QueueKind srcQueue, QueueKind dstQueue, vk::PipelineStageFlags srcStage,
                   vk::PipelineStageFlags dstStage) const
{
    // When both queue kinds map to the same family index, the barrier transfers no ownership and
    // acts as a plain memory and layout barrier.
    const vk::ImageMemoryBarrier barrier(srcAccess, dstAccess, oldLayout, newLayout, context.queueFamilyIndex(srcQueue),
                                         context.queueFamilyIndex(dstQueue), *m_image, range);
    cb.pipelineBarrier(srcStage, dstStage, {}, nullptr, nullptr, barrier);
}

void Image::transition(VulkanBase& context, vk::CommandBuffer cb, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                       vk::ImageLayout oldLayout, vk::ImageLayout newLayout, QueueKind srcQueue, QueueKind dstQueue,
                       vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage) const
{
    record(context, cb, fullRange(), srcAccess, dstAccess, oldLayout, newLayout, srcQueue, dstQueue, srcStage, dstStage);
}

void Image::transitionLayerMip(VulkanBase& context, vk::CommandBuffer cb, vk::AccessFlags srcAccess,
                               vk::AccessFlags dstAccess, vk::ImageLayout oldLayout, vk::ImageLayout newLayout,
                               QueueKind srcQueue, QueueKind dstQueue, uint64_t layer, uint64_t mip,
                               vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage) const
{
    record(context, cb, {m_description.aspectMask, asU32(mip), 1, asU32(layer), 1}, srcAccess, dstAccess, oldLayout,
           newLayout, srcQueue, dstQueue, srcStage, dstStage);
}

void Image::copyFromBuffers(const ImageTransferBuffers& buffers, vk::CommandBuffer cb, vk::ImageLayout layout) const
{
    for (uint64_t l = 0; l < m_layerCount; ++l) {
        // A row length and image height of 0 mean that the texels are tightly packed with the
        // image's own width and height. Just mip level 0 is filled; higher levels must be produced
        // in another way.
        const vk::BufferImageCopy region(0, 0, 0, {m_description.aspectMask, 0, asU32(l), 1}, {0, 0, 0},
                                         vk::Extent3D(m_extent, 1));
        cb.copyBufferToImage(buffers.buffer(l), *m_image, layout, region);
    }
}

// divisor must not be 0. With a width of 768 and divisor 3, level 0 copies 256 texels from x = 1 *
// 256, and level 1 copies 128 from x = 128. A divisor of 1 makes half 0 and copies each level from
// its origin.
std::vector<vk::BufferImageCopy> imageCopyRegions(vk::Extent2D extent, uint64_t mipLevels, uint64_t bytesPerPixel,
                                                  vk::ImageAspectFlags aspectMask, uint64_t layer, uint32_t divisor,
                                                  bool allMips)
{
    const uint64_t levels = allMips ? mipLevels : 1;
    const uint32_t half = divisor / 2;
    std::vector<vk::BufferImageCopy> regions;
    uint64_t pixelsSoFar = 0;
    for (uint64_t j = 0; j < levels; ++j) {
        // The shift reaches 0 on the shorter side of a long image before the chain ends, while
        // Vulkan mip levels keep at least one texel per side. A height of 64 at level 7 gives 0
        // and is raised to 1.
        const uint32_t w = std::max(1u, (extent.width / divisor) >> j);
        const uint32_t h = std::max(1u, (extent.height / divisor) >> j);
        regions.emplace_back(pixelsSoFar * bytesPerPixel, 0, 0,
                             vk::ImageSubresourceLayers(aspectMask, asU32(j), asU32(layer), 1),
                             vk::Offset3D(int32_t(half * w), int32_t(half * h), 0), vk::Extent3D(w, h, 1));
        // Counted in texels and in 64 bits, then scaled to bytes for the next region's offset.
        // After a 256 x 256 level with 4 bytes per pixel, the next level starts at byte 262144.
        pixelsSoFar += uint64_t(w) * h;
    }
    return regions;
}

void Image::copyToBuffers(const ImageTransferBuffers& buffers, vk::CommandBuffer cb, vk::ImageLayout layout,
                          uint32_t divisor, bool allMips) const
{
    for (uint64_t l = 0; l < m_layerCount; ++l)
        cb.copyImageToBuffer(*m_image, layout, buffers.buffer(l), imageCopyRegions(m_extent, m_mipLevels, bytesPerPixel(), m_description.aspectMask, l, divisor, allMips));
}

ImageTransferBuffers::ImageTransferBuffers(const Image& image, VulkanBase& context, bool allMips)
    : m_extent(image.extent())
{
    const vk::Device device = context.device();
    // Twice level 0 holds the whole chain, since each level has at most half the texels of the one
    // before. For 256 x 64, level 0 has 16384 texels and the full chain 21847, below 32768.
    const uint64_t factor = allMips && image.mipLevels() > 1 ? 2 : 1;
    const uint64_t size = factor * image.bytesPerPixel() * m_extent.width * m_extent.height;
    vk::MemoryRequirements first;
    for (uint64_t l = 0; l < image.layerCount(); ++l) {
        m_buffers.push_back(device.createBufferUnique(
            {{}, size, vk::BufferUsageFlagBits::eTransferSrc | vk::BufferUsageFlagBits::eTransferDst,
             vk::SharingMode::eExclusive}));
        const auto r = device.getBufferMemoryRequirements(*m_buffers.back());
        // One stride and one memory type, both taken from layer 0, serve all buffers, so a buffer
        // with other requirements cannot share the allocation.
        if (l == 0) first = r;
        else if (r.size != first.size || r.alignment != first.alignment || r.memoryTypeBits != first.memoryTypeBits)
            throw std::runtime_error("Failed to allocate memory for buffer. Incompatible requirements.");
    }
    // An image without layers needs no transfer memory (an allocation of 0 bytes is invalid in Vulkan).
    if (m_buffers.empty()) return;
    // Rounds the size up to a multiple of the alignment, so that each bind offset l * m_stride is
    // aligned. A size of 1000 with alignment 256 gives 1255 / 256 = 4, hence 1024.
    m_stride = (first.size + first.alignment - 1) / first.alignment * first.alignment;
    const uint64_t allocationSize = image.layerCount() * m_stride;
    // Coherent memory lets the CPU read and write the mapping without explicit flush or invalidate
    // calls; cached memory keeps the CPU's reads during read back fast.
    const uint32_t typeIndex =
        findMemoryType(context.physicalDevice(), first.memoryTypeBits,
                       vk::MemoryPropertyFlagBits::eHostVisible | vk::MemoryPropertyFlagBits::eHostCoherent |
                           vk::MemoryPropertyFlagBits::eHostCached);
    m_reservation = context.reserveMemory(allocationSize, typeIndex);
    m_memory = device.allocateMemoryUnique({allocationSize, typeIndex});
    for (uint64_t l = 0; l < m_buffers.size(); ++l) device.bindBufferMemory(*m_buffers[l], *m_memory, l * m_stride);
}

// Mode 0 samples with normalized coordinates across all mip levels, mode 1 addresses texels
// directly, and from 2 on an empty handle comes back. Vulkan ties unnormalized coordinates to
// equal filters, nearest mipmapping, edge clamping and a LOD range of 0, which is why mode 1 sets
// maxLod to 0.
vk::UniqueSampler createRenderPassSampler(VulkanBase& context, int mode)
{
    if (mode >= 2) return {};
    const bool texels = mode == 1;
    const vk::SamplerCreateInfo info({}, vk::Filter::eNearest, vk::Filter::eNearest, vk::SamplerMipmapMode::eNearest,
                                     vk::SamplerAddressMode::eClampToEdge, vk::SamplerAddressMode::eClampToEdge,
                                     vk::SamplerAddressMode::eClampToEdge, 0.0f, VK_FALSE, 1.0f, VK_FALSE,
                                     vk::CompareOp::eAlways, 0.0f, texels ? 0.0f : 1000.0f,
                                     vk::BorderColor::eFloatTransparentBlack, texels ? VK_TRUE : VK_FALSE);
    return context.device().createSamplerUnique(info);
}

} // namespace corv::vulkan
