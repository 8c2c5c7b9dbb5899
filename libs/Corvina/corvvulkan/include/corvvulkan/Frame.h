/*
 * Keeps a tile's images in one table and hands them out by attachment kind and index, so that the
 * mapping, sampling and blending passes can share them. The named getters all go through image(),
 * while counts and formats are answered from the attachment list. Mapping has a single
 * framebuffer; sampling and blending pick theirs by layer.
 */
#pragma once

#include "corvvulkan/Attachments.h"
#include "corvvulkan/Image.h"
#include "corvvulkan/helper.h"

#include <unordered_map>
#include <vector>

namespace corv::vulkan {

// The render targets of one tile through the mapping, sampling and blending passes: one image
// per declared attachment (a kind shared by several passes gets one set) and their framebuffers.
class Frame {
public:
    // Holds no attachment and no framebuffer.
    Frame() = default;
    // Declaring the moves leaves the class without copies, as the framebuffers are unique handles
    // with a single owner.
    Frame(Frame&&) = default;
    Frame& operator=(Frame&&) = default;
    Frame(VulkanBase& context, const AttachmentList& mappingAttachments, const AttachmentList& samplingAttachments,
          const AttachmentList& blendingAttachments, vk::RenderPass mappingPass, vk::RenderPass samplingPass,
          vk::RenderPass blendingPass, uint64_t side, uint64_t layerCount);

    const Image& image(AttachmentType type, uint64_t index) const;
    const Image& nearestMap(uint64_t index) const { return image(AttachmentType::NearestMap, index); }
    const Image& blendWeight(uint64_t index) const { return image(AttachmentType::BlendWeight, index); }
    const Image& distanceToCamera(uint64_t index) const { return image(AttachmentType::DistanceToCamera, index); }
    const Image& nearestImage(uint64_t index) const { return image(AttachmentType::NearestImage, index); }
    const Image& compositeImage() const { return image(AttachmentType::CompositeImage, 0); }
    const Image& occlusionFlag() const { return image(AttachmentType::OcclusionFlag, 0); }

    uint64_t attachmentCount(AttachmentType type) const { return m_attachments.countOf(type); }
    vk::Format attachmentFormat(AttachmentType type) const { return m_attachments.findAttachment(type).description.format; }
    vk::Framebuffer mappingFramebuffer() const { return *m_mappingFramebuffer; }
    vk::Framebuffer samplingFramebuffer(uint64_t layer) const { return *lookup(m_samplingFramebuffers, layer); }
    vk::Framebuffer blendingFramebuffer(uint64_t layer) const { return *lookup(m_blendingFramebuffers, layer); }
    // Vulkan matches framebuffer views to render-pass attachments by position, so views meant for
    // a framebuffer must come from the list its pass was built with.
    std::vector<vk::ImageView> attachmentViews(const AttachmentList& list, uint64_t layer) const;

private:
    void logAttachments() const;

    uint64_t m_layerCount = 0;
    AttachmentList m_attachments;
    std::unordered_map<uint32_t, std::vector<Image>> m_images;
    // Declared after m_images, so destruction, which runs in reverse order, drops the framebuffers
    // before the images and views they refer to.
    vk::UniqueFramebuffer m_mappingFramebuffer;
    std::vector<vk::UniqueFramebuffer> m_samplingFramebuffers;
    std::vector<vk::UniqueFramebuffer> m_blendingFramebuffers;
};

} // namespace corv::vulkan
