/*
 * Creates the images and framebuffers for rendering one square tile through the mapping, sampling
 * and blending passes. The three attachment lists are merged so that a type used by several passes
 * gets one set of images, through which the passes hand on their results. Each framebuffer then
 * picks its views from these images in the numbering of its own pass's list, so the images must
 * exist before the first framebuffer is built.
 */
#include "corvvulkan/Frame.h"

#include "corvvulkan/helper.h"

#include <utils/Log.h>

#include <cstdint>
#include <ios>

namespace corv::vulkan {

// The mapping list comes first in the merge, so its declaration wins for a type that is also in
// the sampling or blending list. The usage flags and layer number of the created image come from
// the winner and have to suit the other passes as well.
Frame::Frame(VulkanBase& context, const AttachmentList& mappingAttachments, const AttachmentList& samplingAttachments,
             const AttachmentList& blendingAttachments, vk::RenderPass mappingPass, vk::RenderPass samplingPass,
             vk::RenderPass blendingPass, uint64_t side, uint64_t layerCount)
    : m_layerCount(layerCount), m_attachments(mappingAttachments)
{
    mergeAttachmentLists(m_attachments, samplingAttachments);
    mergeAttachmentLists(m_attachments, blendingAttachments);
    const uint32_t width = asU32(side), height = width;
    for (const auto& d : m_attachments.declarations()) {
        auto& images = m_images[static_cast<uint32_t>(d.type)];
        images.clear();
        for (uint64_t k = 0; k < d.count; ++k)
            images.emplace_back(context, d.description.format, vk::Extent2D{width, height}, d.layers, 1,
                                ImageDescription{d.usage, vk::MemoryPropertyFlagBits::eDeviceLocal, d.aspect,
                                                 vk::ImageTiling::eOptimal, true});
    }
    const vk::Device device = context.device();
    // A framebuffer here has one layer; layered images are rendered layer by layer, each through a
    // framebuffer of its own. Mapping does not depend on the layer and has a single framebuffer.
    auto framebuffer = [&](vk::RenderPass pass, const AttachmentList& list, uint64_t layer) {
        const auto views = attachmentViews(list, layer);
        return device.createFramebufferUnique({{}, pass, views, width, height, 1});
    };
    m_mappingFramebuffer = framebuffer(mappingPass, mappingAttachments, 0);
    for (uint64_t i = 0; i < layerCount; ++i) {
        m_samplingFramebuffers.push_back(framebuffer(samplingPass, samplingAttachments, i));
        m_blendingFramebuffers.push_back(framebuffer(blendingPass, blendingAttachments, i));
    }
    logAttachments();
}

const Image& Frame::image(AttachmentType type, uint64_t index) const
{
    return lookup(lookup(m_images, static_cast<uint32_t>(type)), index);
}

// The slot of each view comes from the pass's own list, not from the merged one, because the same
// type can have different numbers in different passes.
std::vector<vk::ImageView> Frame::attachmentViews(const AttachmentList& list, uint64_t layer) const
{
    std::vector<vk::ImageView> views(list.totalCount());
    for (const auto& d : list.declarations())
        for (uint64_t k = 0; k < d.count; ++k) {
            const Image& img = image(d.type, k);
            // Images with a single layer are shared by the framebuffers of all layers. For layer
            // 2, a one-layer image gives view 0 and a three-layer image gives view 2, so an image
            // with several layers needs at least layerCount of them.
            views[list.attachmentIndex(d.type, k)] = img.view(img.layerCount() < 2 ? 0 : layer, 0);
        }
    return views;
}

// Leaves early when debug output is off, which spares the loop. The indices logged are those of
// the merged list and can differ from the numbers within a single pass.
void Frame::logAttachments() const
{
    if (corv::log::Debug > corv::utils::logLevel()) return;
    for (uint32_t t = 0; t <= static_cast<uint32_t>(AttachmentType::CompositeImage); ++t) {
        const auto type = static_cast<AttachmentType>(t);
        for (uint64_t j = 0; j < m_attachments.countOf(type); ++j)
            // The handle's hexadecimal digits follow the line's own "0X": the stream's pointer form
            // would add a second prefix.
            CORV_LOG(corv::log::Debug) << attachmentTypeName(type) << "[" << j << "], index in attachment list: "
                                       << m_attachments.attachmentIndex(type, j) << ", handle: 0X" << std::hex
                                       << reinterpret_cast<std::uintptr_t>(static_cast<VkImage>(image(type, j).handle()))
                                       << std::dec;
        }
}

} // namespace corv::vulkan
