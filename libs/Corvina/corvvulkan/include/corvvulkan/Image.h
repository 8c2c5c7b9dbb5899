/*
 * Wraps a Vulkan image with its memory and views, and the buffers that carry its pixels to and
 * from the host. The transfer buffers are built from an existing Image, so the image comes first.
 * For a read-back the caller records a transition to a transfer layout and then copyToBuffers, and
 * reads the buffers only after that command buffer has finished on the device.
 */
#pragma once

#include "corvvulkan/VulkanBase.h"

#include <cstdint>
#include <vector>

namespace corv::vulkan {

// The defaults describe a device-local colour image, so a depth image has to set aspectMask
// itself. usage starts out empty and must be filled in, as Vulkan requires at least one usage
// flag.
struct ImageDescription {
    vk::ImageUsageFlags usage;
    vk::MemoryPropertyFlags memoryFlags = vk::MemoryPropertyFlagBits::eDeviceLocal;
    vk::ImageAspectFlags aspectMask = vk::ImageAspectFlagBits::eColor;
    vk::ImageTiling tiling = vk::ImageTiling::eOptimal;
    bool createViews = true;
};

// Bytes per pixel of the formats the engine transfers; others throw
// std::runtime_error "pixel format not supported <format>".
uint64_t bytesPerPixel(vk::Format format);

class ImageTransferBuffers;

// A 2D image with its own allocation, optional array layers and mip levels, and views per layer,
// per mip chain and per mip level.
class Image {
public:
    Image() = default;
    Image(VulkanBase& context, vk::Format format, vk::Extent2D extent, uint64_t layerCount, uint64_t mipLevels,
          const ImageDescription& description);
    Image(VulkanBase& context, vk::Format format, vk::Extent2D extent, uint64_t layerCount,
          const ImageDescription& description)
        : Image(context, format, extent, layerCount, 1, description)
    {
    }

    // One level of one layer, the form Vulkan requires for a framebuffer attachment; mipChainView
    // is for shaders that choose among the levels.
    vk::ImageView view(uint64_t layer, uint64_t mip) const;
    vk::ImageView mipChainView(uint64_t layer) const { return *mipChainViews.at(layer); }
    vk::Image handle() const { return *m_image; }
    vk::Extent2D extent() const { return m_extent; }
    uint64_t layerCount() const { return m_layerCount; }
    uint64_t mipLevels() const { return m_mipLevels; }
    // The qualified name is needed: inside the class, plain bytesPerPixel would find this member
    // and not the free function.
    uint64_t bytesPerPixel() const { return corv::vulkan::bytesPerPixel(m_format); }
    vk::ImageSubresourceRange fullRange() const;

    // The image keeps no record of its layout, so the caller must pass the one it is really in.
    // eUndefined is also valid as oldLayout, but the pixels may then be lost.
    void transition(VulkanBase& context, vk::CommandBuffer cb, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                    vk::ImageLayout oldLayout, vk::ImageLayout newLayout, QueueKind srcQueue, QueueKind dstQueue,
                    vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage) const;
    // Touches a single level, so that one level can be read while the next is written, as when
    // level 1 is computed from level 0.
    void transitionLayerMip(VulkanBase& context, vk::CommandBuffer cb, vk::AccessFlags srcAccess,
                            vk::AccessFlags dstAccess, vk::ImageLayout oldLayout, vk::ImageLayout newLayout,
                            QueueKind srcQueue, QueueKind dstQueue, uint64_t layer, uint64_t mip,
                            vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage) const;
    void copyFromBuffers(const ImageTransferBuffers& buffers, vk::CommandBuffer cb, vk::ImageLayout layout) const;
    void copyToBuffers(const ImageTransferBuffers& buffers, vk::CommandBuffer cb, vk::ImageLayout layout,
                       uint32_t divisor = 1, bool allMips = false) const;

private:
    void record(VulkanBase& context, vk::CommandBuffer cb, const vk::ImageSubresourceRange& range,
                vk::AccessFlags srcAccess, vk::AccessFlags dstAccess, vk::ImageLayout oldLayout,
                vk::ImageLayout newLayout, QueueKind srcQueue, QueueKind dstQueue, vk::PipelineStageFlags srcStage,
                vk::PipelineStageFlags dstStage) const;

    vk::Format m_format = vk::Format::eUndefined;
    vk::Extent2D m_extent;
    uint64_t m_layerCount = 0;
    ImageDescription m_description;
    // Declared before m_image so that it is released later: the views go first, then the image,
    // then its memory.
    vk::UniqueDeviceMemory m_memory;
    MemoryReservation m_reservation;
    vk::UniqueImage m_image;
    std::vector<vk::UniqueImageView> layerViews;
    std::vector<vk::UniqueImageView> mipChainViews;
    std::vector<vk::UniqueImageView> mipViews;
    uint64_t m_mipLevels = 0;
};

// One host-visible read-back/upload buffer per image layer, sharing one allocation.
class ImageTransferBuffers {
public:
    ImageTransferBuffers() = default;
    // allMips is independent of the flag of copyToBuffers; a caller that wants the whole mip chain
    // has to set both.
    ImageTransferBuffers(const Image& image, VulkanBase& context, bool allMips = false);
    vk::Buffer buffer(uint64_t layer) const { return *m_buffers.at(layer); }
    size_t bufferCount() const { return m_buffers.size(); }
    vk::DeviceMemory memory() const { return *m_memory; }
    uint64_t stride() const { return m_stride; }
    vk::Extent2D extent() const { return m_extent; }

private:
    vk::UniqueDeviceMemory m_memory;
    MemoryReservation m_reservation;
    std::vector<vk::UniqueBuffer> m_buffers;
    uint64_t m_stride = 0;
    vk::Extent2D m_extent;
};

// The render-pass samplers: mode 0 (normalised, all levels), 1 (unnormalised texels), 2+ none.
vk::UniqueSampler createRenderPassSampler(VulkanBase& context, int mode);

} // namespace corv::vulkan
