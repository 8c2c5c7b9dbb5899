/*
 * Checks the attachment lists that describe a render pass, without needing a Vulkan device. The
 * tests build groups with the factory functions, join them in an AttachmentList and compare the
 * flat indices, clear values, descriptions and references that come out. They also cover merging
 * by type, type names, subpass dependencies and the messages of rejected requests.
 */
#include "corvvulkan/Attachments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace corv::vulkan;
using T = AttachmentType;

namespace {
// Runs f and returns the message of the std::runtime_error it throws, or an empty string if it
// throws nothing, so a missing exception shows up as a text mismatch. Exceptions of other types
// pass through and fail the test.
std::string failure(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return {};
}
} // namespace

TEST(Attachments, FlatIndexSpace)
{
    const auto store = vk::AttachmentStoreOp::eStore;
    // Three groups of three are numbered one after another in list order: NearestMap takes 0 to 2,
    // BlendWeight 3 to 5 and NearestImage 6 to 8.
    const AttachmentList list({nearestMapAttachments(3, store), blendWeightAttachments(3, vk::ClearColorValue(std::array<uint32_t, 4>{7, 0, 0, 0})),
                               nearestImageAttachments(3, vk::Format::eR8G8B8A8Unorm, 1, vk::AttachmentLoadOp::eClear, store,
                                                       vk::ImageLayout::eUndefined)});
    // Two groups of three come before it, so the first NearestImage is 3 + 3 + 0 = 6.
    EXPECT_EQ(list.attachmentIndex(T::NearestImage, 0), 6u);
    EXPECT_EQ(list.attachmentIndex(T::BlendWeight, 2), 5u);
    // Index 3 is one past the end of its group, which is reported differently from a type that is
    // not in the list at all.
    EXPECT_EQ(failure([&] { list.attachmentIndex(T::NearestImage, 3); }), "Insufficient number of attachments");
    EXPECT_EQ(failure([&] { list.attachmentIndex(T::DsmAltitude, 0); }), "Attachment not found");
    EXPECT_EQ(failure([&] { list.findAttachment(T::DsmAltitude); }), "Attachment not found");
    // Counting an absent type gives 0, whereas looking it up throws.
    EXPECT_EQ(list.countOf(T::DsmAltitude), 0u);
    EXPECT_EQ(list.totalCount(), 9u);
    const auto clears = list.clearValues();
    const auto descriptions = list.attachmentDescriptions();
    ASSERT_EQ(clears.size(), 9u);
    ASSERT_EQ(descriptions.size(), 9u);
    // Read as a signed integer: the nearest map is cleared to -1.
    EXPECT_EQ(clears[0].color.int32[0], -1);
    EXPECT_EQ(clears[3].color.uint32[0], 7u); // only the first blend weight takes the value
    EXPECT_EQ(clears[4].color.uint32[0], 0u);
    EXPECT_EQ(descriptions[4].format, vk::Format::eR16Uint);
    EXPECT_EQ(descriptions[8].format, vk::Format::eR8G8B8A8Unorm);
    // Each request gives a layout, an index within the group and a type. The results keep the
    // order of the requests and carry the flat index, here 0 + 1 = 1 and 6 + 0 = 6.
    const auto refs = list.attachmentReferences({{vk::ImageLayout::eGeneral, 1, T::NearestMap}, {vk::ImageLayout::eGeneral, 0, T::NearestImage}});
    ASSERT_EQ(refs.size(), 2u);
    EXPECT_EQ(refs[0].attachment, 1u);
    EXPECT_EQ(refs[1].attachment, 6u);
}

TEST(Attachments, FactoriesAndMerging)
{
    // A count of 0 gives an empty group, although a clear value was passed.
    EXPECT_EQ(blendWeightAttachments(0, vk::ClearColorValue(std::array<uint32_t, 4>{7, 0, 0, 0})).count, 0u);
    const auto distance = distanceToCameraAttachments(vk::AttachmentStoreOp::eDontCare);
    EXPECT_EQ(distance.count, 2u);
    // The second of the two attachments is a depth attachment, cleared to the far value 1.
    EXPECT_EQ(distance.clearValues[1].depthStencil.depth, 1.0f);
    EXPECT_EQ(distance.description.loadOp, vk::AttachmentLoadOp::eClear);
    // NaN compares unequal even to itself, so isnan is needed here.
    EXPECT_TRUE(std::isnan(dsmAltitudeAttachment(vk::AttachmentStoreOp::eStore).clearValues[0].color.float32[0]));
    // The usage checks compare the whole mask, so an extra bit fails just as a missing one does.
    EXPECT_EQ(occlusionFlagAttachment().usage, vk::ImageUsageFlags(0x92));
    EXPECT_EQ(compositeImageAttachment(vk::Format::eR32Sfloat, 2, vk::AttachmentLoadOp::eClear, vk::AttachmentStoreOp::eStore,
                                       vk::ImageLayout::eUndefined, vk::ImageLayout::eTransferSrcOptimal).usage,
              vk::ImageUsageFlags(0x11));
    EXPECT_EQ(nearestMapAttachments(1, vk::AttachmentStoreOp::eStore).usage, vk::ImageUsageFlags(0x93));
    EXPECT_EQ(meshAltitudeAttachment(vk::AttachmentStoreOp::eStore).usage, vk::ImageUsageFlags(0xA2));

    const auto store = vk::AttachmentStoreOp::eStore;
    const auto bw = [](uint64_t n) { return blendWeightAttachments(n, vk::ClearColorValue(std::array<uint32_t, 4>{})); };
    AttachmentList target({nearestMapAttachments(2, store), bw(2)});
    mergeAttachmentLists(target, AttachmentList({bw(2), nearestImageAttachments(2, vk::Format::eR32Sfloat, 1,
                                                                               vk::AttachmentLoadOp::eLoad, store,
                                                                               vk::ImageLayout::eUndefined)}));
    // [NearestMap 2, BlendWeight 2, NearestImage 2]: the second BlendWeight group is not appended
    EXPECT_EQ(target.totalCount(), 6u);
    EXPECT_EQ(target.countOf(T::BlendWeight), 2u);
    // NearestImage lands behind the two groups already there, at 2 + 2 = 4.
    EXPECT_EQ(target.attachmentIndex(T::NearestImage, 0), 4u);
    // The list does hold a BlendWeight group, but with no attachments in it.
    AttachmentList empty({bw(0)});
    mergeAttachmentLists(empty, AttachmentList({bw(2)}));
    EXPECT_EQ(empty.totalCount(), 2u); // a group of count 0 does not block
}

TEST(Attachments, NamesAndDependencies)
{
    EXPECT_EQ(attachmentTypeName(T::OcclusionFlag), "OcclusionFlag");
    // A value without a name must throw and not yield some default text.
    EXPECT_EQ(failure([] { attachmentTypeName(static_cast<T>(9)); }), "Unhandled AttachmentType");
    // The subpass arguments are source first, then destination. Here subpass 0 hands its colour
    // output to transfers recorded after the render pass.
    const auto d = makeSubpassDependency(DependencyType::ColorWriteToTransferRead, 0, VK_SUBPASS_EXTERNAL);
    EXPECT_EQ(d.srcSubpass, 0u);
    EXPECT_EQ(d.dstSubpass, VK_SUBPASS_EXTERNAL);
    EXPECT_EQ(d.srcStageMask, vk::PipelineStageFlags(vk::PipelineStageFlagBits::eColorAttachmentOutput));
    EXPECT_EQ(d.dstStageMask, vk::PipelineStageFlags(vk::PipelineStageFlagBits::eTransfer));
    EXPECT_EQ(d.srcAccessMask, vk::AccessFlags(vk::AccessFlagBits::eColorAttachmentWrite));
    EXPECT_EQ(d.dstAccessMask, vk::AccessFlags(vk::AccessFlagBits::eTransferRead));
    EXPECT_EQ(d.dependencyFlags, vk::DependencyFlags());
    EXPECT_EQ(failure([] { makeSubpassDependency(static_cast<DependencyType>(6), 0, 1); }), "Invalid DependencyType");
}
