/*
 * Describes the images a Vulkan render pass writes and reads, and how its subpasses wait for each
 * other. Factory functions yield declarations for the different kinds, an AttachmentList holds
 * them in order, and mergeAttachmentLists joins two lists without repeating a kind. Requests by
 * kind and index then become the flat references a subpass needs. makeSubpassDependency supplies
 * the synchronisation between two subpasses.
 */
#pragma once

#include <vulkan/vulkan.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace corv::vulkan {

enum class AttachmentType : uint32_t {
    NearestMap = 0,
    BlendWeight = 1,
    AccumulatedBlendWeight = 2,
    MeshAltitude = 3,
    DsmAltitude = 4,
    DistanceToCamera = 5,
    NearestImage = 6,
    CompositeImage = 7,
    OcclusionFlag = 8,
};

std::string attachmentTypeName(AttachmentType type);

// `count` attachments of one kind sharing one description.
struct AttachmentDeclaration {
    AttachmentDeclaration(AttachmentType type, std::vector<vk::ClearValue> clearValues,
                          const vk::AttachmentDescription& description, vk::ImageUsageFlags usage,
                          vk::ImageAspectFlags aspect, uint64_t layers);
    AttachmentType type;
    uint64_t count;
    std::vector<vk::ClearValue> clearValues;
    vk::AttachmentDescription description;
    vk::ImageUsageFlags usage;
    vk::ImageAspectFlags aspect;
    uint64_t layers;
};

// index counts within the kind, not across the render pass; layout is the one the subpass uses the
// attachment in.
struct AttachmentRequest {
    vk::ImageLayout layout;
    uint64_t index;
    AttachmentType type;
};

// Ordered declarations; their counts lay out the flat attachment index space of a render pass.
class AttachmentList {
public:
    AttachmentList() = default;
    // Not explicit, so a vector of declarations converts to a list by itself.
    AttachmentList(std::vector<AttachmentDeclaration> declarations) : m_declarations(std::move(declarations)) {}

    // With three nearest maps declared first and two blend weights after them, blend weight 1 has
    // flat index 3 + 1 = 4.
    uint64_t attachmentIndex(AttachmentType type, uint64_t i) const;
    vk::AttachmentReference attachmentReference(AttachmentType type, uint64_t i, vk::ImageLayout layout) const;
    std::vector<vk::AttachmentReference> attachmentReferences(const std::vector<AttachmentRequest>& requests) const;
    uint64_t totalCount() const;
    uint64_t countOf(AttachmentType type) const;
    // Use the reference before the next merge into this list: appending to the vector can move its
    // elements.
    const AttachmentDeclaration& findAttachment(AttachmentType type) const;
    // Vulkan matches clear values to attachments by number, so this and attachmentDescriptions
    // must follow the same flat order.
    std::vector<vk::ClearValue> clearValues() const;
    std::vector<vk::AttachmentDescription> attachmentDescriptions() const;

private:
    friend void mergeAttachmentLists(AttachmentList& target, const AttachmentList& other);
    friend class Frame; // creates one image per attachment of the merged lists
    const std::vector<AttachmentDeclaration>& declarations() const { return m_declarations; }

    // The order fixes the flat indices; inserting or moving a declaration renumbers those after
    // it.
    std::vector<AttachmentDeclaration> m_declarations;
};

// Appends the declarations of `other` whose kind `target` does not hold yet (with a non-zero count).
void mergeAttachmentLists(AttachmentList& target, const AttachmentList& other);

AttachmentDeclaration nearestMapAttachments(uint64_t count, vk::AttachmentStoreOp storeOp);
AttachmentDeclaration blendWeightAttachments(uint64_t count, vk::ClearValue clearValue);
AttachmentDeclaration accumulatedBlendWeightAttachment(uint64_t layers);
AttachmentDeclaration meshAltitudeAttachment(vk::AttachmentStoreOp storeOp);
AttachmentDeclaration dsmAltitudeAttachment(vk::AttachmentStoreOp storeOp);
AttachmentDeclaration distanceToCameraAttachments(vk::AttachmentStoreOp storeOp);
// Loading earlier contents needs the image's real layout as initialLayout, since an undefined one
// lets Vulkan discard them.
AttachmentDeclaration nearestImageAttachments(uint64_t count, vk::Format format, uint64_t layers,
                                              vk::AttachmentLoadOp loadOp, vk::AttachmentStoreOp storeOp,
                                              vk::ImageLayout initialLayout);
AttachmentDeclaration compositeImageAttachment(vk::Format format, uint64_t layers, vk::AttachmentLoadOp loadOp,
                                               vk::AttachmentStoreOp storeOp, vk::ImageLayout initialLayout,
                                               vk::ImageLayout finalLayout);
AttachmentDeclaration occlusionFlagAttachment();

enum class DependencyType : uint32_t {
    DepthWriteToInputRead = 0,
    DepthWriteToDepthAccess = 1,
    InputReadToInputRead = 2,
    ColorWriteToTransferRead = 3,
    ColorWriteToInputRead = 4,
    ColorWriteToColorWrite = 5,
};

// Vulkan requires srcSubpass to be no later than dstSubpass unless one of them is external.
vk::SubpassDependency makeSubpassDependency(DependencyType type, uint32_t srcSubpass, uint32_t dstSubpass);

} // namespace corv::vulkan
