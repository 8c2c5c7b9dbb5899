/*
 * Describes the images a render pass works on and turns those descriptions into the arrays Vulkan
 * wants. A declaration stands for a run of equal attachments, and a list of declarations defines
 * the attachment numbering: runs are laid end to end in list order. Indices, references, clear
 * values and descriptions are all derived by walking that same order, so they agree as long as the
 * list is not changed between the calls. The factory functions fix format, usage, layouts and
 * clear value per attachment type, and makeSubpassDependency supplies the stage and access masks
 * that order subpasses.
 */
#include "corvvulkan/Attachments.h"

#include "corvvulkan/VulkanBase.h"

#include <limits>

namespace corv::vulkan {

// The enum value is used directly as an index into the name table, so the table must keep the
// order of the enum. A new type needs a new entry here and a higher bound below, else it throws.
std::string attachmentTypeName(AttachmentType type)
{
    static const char* const names[] = {"NearestMap",       "BlendWeight",  "AccumulatedBlendWeight",
                                        "MeshAltitude",     "DsmAltitude",  "DistanceToCamera",
                                        "NearestImage",     "CompositeImage", "OcclusionFlag"};
    const auto value = static_cast<uint32_t>(type);
    if (value > 8) throw std::runtime_error("Unhandled AttachmentType");
    return names[value];
}

// The count is taken from the number of clear values, so a caller sets the number of attachments
// by the length of that vector.
AttachmentDeclaration::AttachmentDeclaration(AttachmentType type_, std::vector<vk::ClearValue> clearValues_,
                                             const vk::AttachmentDescription& description_, vk::ImageUsageFlags usage_,
                                             vk::ImageAspectFlags aspect_, uint64_t layers_)
    : type(type_), count(clearValues_.size()), clearValues(std::move(clearValues_)), description(description_),
      usage(usage_), aspect(aspect_), layers(layers_)
{
    // Members are initialised in the order the class declares them. Were clearValues declared
    // before count, count would read the moved-from, empty parameter, and this check would throw.
    if (count != clearValues.size()) throw std::runtime_error("Wrong number of clear values");
}

namespace {

// Finds the first declaration of a type and, on request, the number of attachments that come
// before it. When the type is absent it returns null and leaves *start untouched. The pointer goes
// into the list's vector, so it must not be used after the list grows.
const AttachmentDeclaration* findFirst(const std::vector<AttachmentDeclaration>& list, AttachmentType type,
                                       uint64_t* start = nullptr)
{
    uint64_t sum = 0;
    for (const auto& d : list) {
        if (d.type == type) {
            if (start) *start = sum;
            return &d;
        }
        sum += d.count;
    }
    return nullptr;
}

} // namespace

// Maps the i-th attachment of a type to its number in the render pass. With the declarations
// NearestMap x2, MeshAltitude x1, BlendWeight x3, the request (BlendWeight, 1) finds start = 2 + 1
// = 3 and returns 4. A missing type and an i beyond the declared count throw different messages.
uint64_t AttachmentList::attachmentIndex(AttachmentType type, uint64_t i) const
{
    uint64_t start = 0;
    const auto* d = findFirst(m_declarations, type, &start);
    if (!d) throw std::runtime_error("Attachment not found");
    if (i >= d->count) throw std::runtime_error("Insufficient number of attachments");
    return start + i;
}

vk::AttachmentReference AttachmentList::attachmentReference(AttachmentType type, uint64_t i, vk::ImageLayout layout) const
{
    return {asU32(attachmentIndex(type, i)), layout};
}

// Keeps the order of the requests, which is what a subpass sees: the position in this vector is
// the shader's location or input index, while the stored index is the attachment number.
std::vector<vk::AttachmentReference> AttachmentList::attachmentReferences(const std::vector<AttachmentRequest>& requests) const
{
    std::vector<vk::AttachmentReference> references;
    for (const auto& r : requests) references.push_back(attachmentReference(r.type, r.index, r.layout));
    return references;
}

uint64_t AttachmentList::totalCount() const
{
    uint64_t sum = 0;
    for (const auto& d : m_declarations) sum += d.count;
    return sum;
}

// An undeclared type counts as zero here, whereas findAttachment and attachmentIndex throw for it,
// so this is the call to use for optional attachments.
uint64_t AttachmentList::countOf(AttachmentType type) const
{
    const auto* d = findFirst(m_declarations, type);
    return d ? d->count : 0;
}

const AttachmentDeclaration& AttachmentList::findAttachment(AttachmentType type) const
{
    const auto* d = findFirst(m_declarations, type);
    if (!d) throw std::runtime_error("Attachment not found");
    return *d;
}

// One value per attachment number, including attachments that are loaded and not cleared. Vulkan
// indexes this array by attachment number, so leaving some out would shift the values of later
// attachments.
std::vector<vk::ClearValue> AttachmentList::clearValues() const
{
    std::vector<vk::ClearValue> values;
    for (const auto& d : m_declarations) values.insert(values.end(), d.clearValues.begin(), d.clearValues.end());
    return values;
}

// Repeats each description count times, which keeps position n here the same attachment as
// position n of clearValues and the numbers from attachmentIndex.
std::vector<vk::AttachmentDescription> AttachmentList::attachmentDescriptions() const
{
    std::vector<vk::AttachmentDescription> descriptions;
    for (const auto& d : m_declarations) descriptions.insert(descriptions.end(), d.count, d.description);
    return descriptions;
}

// Appends the types the target lacks, in the order of the other list. For a type both lists hold
// with a nonzero count, the target's declaration stays as it is, including its count, usage and
// layer number, so the order of merging decides which one wins.
void mergeAttachmentLists(AttachmentList& target, const AttachmentList& other)
{
    for (const auto& d : other.declarations()) {
        const auto* existing = findFirst(target.m_declarations, d.type);
        if (!existing || existing->count == 0) target.m_declarations.push_back(d);
    }
}

namespace {

using L = vk::ImageLayout;
using U = vk::ImageUsageFlagBits;
using Load = vk::AttachmentLoadOp;
using Store = vk::AttachmentStoreOp;

// Usage sets shared by the factories below. An image can only be used in the ways named at its
// creation, so a pass that starts to copy from, clear by transfer or read one of these images as
// an input attachment needs the matching bit here.
const vk::ImageUsageFlags U1 = U::eTransferSrc | U::eTransferDst | U::eColorAttachment | U::eInputAttachment;
const vk::ImageUsageFlags U2 = U::eTransferDst | U::eDepthStencilAttachment | U::eInputAttachment;
const vk::ImageUsageFlags U3 = U::eTransferDst | U::eColorAttachment | U::eInputAttachment;
const vk::ImageUsageFlags U4 = U::eTransferSrc | U::eColorAttachment;
const auto color = vk::ImageAspectFlagBits::eColor;
const auto depth = vk::ImageAspectFlagBits::eDepth;

// Single-sampled, with the stencil operations set to don't care, since the formats used with it
// here that are fixed in this code have no stencil part.
vk::AttachmentDescription describe(vk::Format format, Load load, Store store, L initial, L final)
{
    return {{}, format, vk::SampleCountFlagBits::e1, load, store, Load::eDontCare, Store::eDontCare, initial, final};
}

// Float zeros have all bits zero, so this value also reads as 0 for the integer formats eR16Uint
// and eR8Uint used below.
const vk::ClearValue zero = vk::ClearColorValue(std::array<float, 4>{0, 0, 0, 0});
const vk::ClearValue depthOne = vk::ClearDepthStencilValue(1.0f, 0);

} // namespace

// The image is a signed integer format, so the clear value must be filled through the int32 form;
// -1 lies outside the range of valid non-negative indices. Because the load op is eLoad, beginning
// the pass does not apply the clear value.
AttachmentDeclaration nearestMapAttachments(uint64_t count, vk::AttachmentStoreOp storeOp)
{
    return {AttachmentType::NearestMap,
            std::vector<vk::ClearValue>(count, vk::ClearColorValue(std::array<int32_t, 4>{-1, -1, -1, -1})),
            describe(vk::Format::eR32Sint, Load::eLoad, storeOp, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
            U1, color, 1};
}

// The given clear value goes to the first attachment and the rest get zero: a count of 3 yields
// {clearValue, zero, zero}. A count of 0 cuts the vector to empty and so declares no attachments.
AttachmentDeclaration blendWeightAttachments(uint64_t count, vk::ClearValue clearValue)
{
    std::vector<vk::ClearValue> values{clearValue};
    values.resize(count, zero);
    return {AttachmentType::BlendWeight, values,
            describe(vk::Format::eR16Uint, Load::eLoad, Store::eStore, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
            U1, color, 1};
}

AttachmentDeclaration accumulatedBlendWeightAttachment(uint64_t layers)
{
    return {AttachmentType::AccumulatedBlendWeight, {zero},
            describe(vk::Format::eR32Sfloat, Load::eLoad, Store::eStore, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
            U1, color, layers};
}

// Cleared depth is 1.0, the far end of the 0 to 1 depth range.
AttachmentDeclaration meshAltitudeAttachment(vk::AttachmentStoreOp storeOp)
{
    return {AttachmentType::MeshAltitude, {depthOne},
            describe(vk::Format::eD32Sfloat, Load::eLoad, storeOp, L::eDepthStencilAttachmentOptimal,
                     L::eDepthStencilAttachmentOptimal),
            U2, depth, 1};
}

AttachmentDeclaration dsmAltitudeAttachment(vk::AttachmentStoreOp storeOp)
{
    // NaN differs from any real altitude, so a texel that was cleared but not written stays
    // recognisable. A test for it must use isnan, since NaN compares unequal even to itself.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {AttachmentType::DsmAltitude, {vk::ClearColorValue(std::array<float, 4>{nan, nan, nan, nan})},
            describe(vk::Format::eR32Sfloat, Load::eLoad, storeOp, L::eColorAttachmentOptimal, L::eColorAttachmentOptimal),
            U3, color, 1};
}

// Two depth attachments, one per clear value. They are cleared when the pass begins and enter and
// leave it in the shader-read layout, so the subpasses have to name the depth-attachment layout in
// their references to write them.
AttachmentDeclaration distanceToCameraAttachments(vk::AttachmentStoreOp storeOp)
{
    return {AttachmentType::DistanceToCamera, {depthOne, depthOne},
            describe(vk::Format::eD32Sfloat, Load::eClear, storeOp, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal),
            U2, depth, 1};
}

// The caller chooses how the image enters the pass, but it leaves in the colour-attachment layout.
// An initial layout of eUndefined lets the old contents be dropped, so it does not go together
// with a load op of eLoad.
AttachmentDeclaration nearestImageAttachments(uint64_t count, vk::Format format, uint64_t layers, vk::AttachmentLoadOp loadOp,
                                              vk::AttachmentStoreOp storeOp, vk::ImageLayout initialLayout)
{
    return {AttachmentType::NearestImage, std::vector<vk::ClearValue>(count, zero),
            describe(format, loadOp, storeOp, initialLayout, L::eColorAttachmentOptimal), U1, color, layers};
}

AttachmentDeclaration compositeImageAttachment(vk::Format format, uint64_t layers, vk::AttachmentLoadOp loadOp,
                                               vk::AttachmentStoreOp storeOp, vk::ImageLayout initialLayout,
                                               vk::ImageLayout finalLayout)
{
    return {AttachmentType::CompositeImage, {zero}, describe(format, loadOp, storeOp, initialLayout, finalLayout), U4, color,
            layers};
}

// The store op is eDontCare: the contents may be used within the pass but are undefined after it
// ends.
AttachmentDeclaration occlusionFlagAttachment()
{
    return {AttachmentType::OcclusionFlag, {zero},
            describe(vk::Format::eR8Uint, Load::eLoad, Store::eDontCare, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal),
            U3, color, 1};
}

// Fills one dependency from the kind of hazard. The source masks name the writes or reads to
// finish, the destination masks the work that has to wait for them.
vk::SubpassDependency makeSubpassDependency(DependencyType type, uint32_t srcSubpass, uint32_t dstSubpass)
{
    using S = vk::PipelineStageFlagBits;
    using A = vk::AccessFlagBits;
    // Depth is read and written in either the early or the late test stage, depending on the
    // shader and state, so both stages are named; with one alone, some depth accesses would be
    // left unordered.
    const vk::PipelineStageFlags tests = S::eEarlyFragmentTests | S::eLateFragmentTests;
    vk::SubpassDependency d(srcSubpass, dstSubpass);
    switch (type) {
    case DependencyType::DepthWriteToInputRead:
        d.setSrcStageMask(tests).setDstStageMask(S::eFragmentShader)
            .setSrcAccessMask(A::eDepthStencilAttachmentWrite).setDstAccessMask(A::eInputAttachmentRead);
        break;
    case DependencyType::DepthWriteToDepthAccess:
        d.setSrcStageMask(tests).setDstStageMask(tests).setSrcAccessMask(A::eDepthStencilAttachmentWrite)
            .setDstAccessMask(A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite);
        break;
    case DependencyType::InputReadToInputRead:
        d.setSrcStageMask(S::eFragmentShader).setDstStageMask(S::eFragmentShader)
            .setSrcAccessMask(A::eInputAttachmentRead).setDstAccessMask(A::eInputAttachmentRead);
        break;
    case DependencyType::ColorWriteToTransferRead:
        d.setSrcStageMask(S::eColorAttachmentOutput).setDstStageMask(S::eTransfer)
            .setSrcAccessMask(A::eColorAttachmentWrite).setDstAccessMask(A::eTransferRead);
        break;
    case DependencyType::ColorWriteToInputRead:
        d.setSrcStageMask(S::eColorAttachmentOutput).setDstStageMask(S::eFragmentShader)
            .setSrcAccessMask(A::eColorAttachmentWrite).setDstAccessMask(A::eInputAttachmentRead);
        break;
    case DependencyType::ColorWriteToColorWrite:
        d.setSrcStageMask(S::eColorAttachmentOutput).setDstStageMask(S::eColorAttachmentOutput)
            .setSrcAccessMask(A::eColorAttachmentWrite).setDstAccessMask(A::eColorAttachmentWrite);
        break;
    default: throw std::runtime_error("Invalid DependencyType");
    }
    return d;
}

} // namespace corv::vulkan
