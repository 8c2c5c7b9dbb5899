/*
 * Builds a Frame from three attachment lists and checks which images, views and framebuffers it
 * offers, then checks the debug lines logged during construction. Each list first becomes a bare
 * render pass through passFor, because framebuffers need a pass with matching attachments. The
 * mapping, sampling and blending lists overlap on purpose, so that the views can show that a kind
 * used by several passes has a single set of images.
 */
#include "VulkanTestSupport.h"

#include "corvvulkan/Frame.h"

#include <gtest/gtest.h>
#include <utils/Log.h>

#include <sstream>

using namespace corv::vulkan;
using T = AttachmentType;

namespace {
// A pass that declares the list's attachments (no subpass uses them): enough for framebuffers.
vk::UniqueRenderPass passFor(VulkanBase& context, const AttachmentList& list)
{
    const auto descriptions = list.attachmentDescriptions();
    const vk::SubpassDescription subpass({}, vk::PipelineBindPoint::eGraphics);
    return context.device().createRenderPassUnique({{}, descriptions, subpass});
}
} // namespace

TEST(Frame, SharedKindsOneImageSetAndLayeredViews)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const auto store = vk::AttachmentStoreOp::eStore;
    // The same weights go into the mapping and the blending list, which is what the shared-view
    // check further down relies on.
    const auto weights = blendWeightAttachments(2, vk::ClearColorValue(std::array<uint32_t, 4>{}));
    const AttachmentList mapping({nearestMapAttachments(2, store), weights, distanceToCameraAttachments(store)});
    const AttachmentList sampling({nearestMapAttachments(2, store),
                                   nearestImageAttachments(2, vk::Format::eR8G8B8A8Unorm, 4, vk::AttachmentLoadOp::eClear,
                                                           store, vk::ImageLayout::eUndefined)});
    const AttachmentList blending({nearestImageAttachments(2, vk::Format::eR8G8B8A8Unorm, 4, vk::AttachmentLoadOp::eLoad,
                                                           store, vk::ImageLayout::eColorAttachmentOptimal),
                                   weights,
                                   compositeImageAttachment(vk::Format::eR8G8B8A8Unorm, 4, vk::AttachmentLoadOp::eClear,
                                                            store, vk::ImageLayout::eUndefined,
                                                            vk::ImageLayout::eTransferSrcOptimal)});
    const auto mp = passFor(*context, mapping), sp = passFor(*context, sampling), bp = passFor(*context, blending);
    const Frame frame(*context, mapping, sampling, blending, *mp, *sp, *bp, 64, 4);
    EXPECT_EQ(frame.attachmentCount(T::NearestMap), 2u);
    EXPECT_EQ(frame.attachmentCount(T::OcclusionFlag), 0u);
    EXPECT_EQ(frame.attachmentFormat(T::BlendWeight), vk::Format::eR16Uint);
    EXPECT_THROW(frame.attachmentFormat(T::OcclusionFlag), std::runtime_error);
    // The message text is checked as well as the type, so the exception is caught by hand, and
    // ADD_FAILURE covers a call that returns normally.
    try {
        frame.occlusionFlag();
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
    EXPECT_THROW(frame.nearestMap(2), std::out_of_range);
    EXPECT_EQ(frame.compositeImage().layerCount(), 4u);
    // The sampling pass's nearest images contribute their layer; single-layer weights every layer.
    const auto layer2 = frame.attachmentViews(blending, 2);
    ASSERT_EQ(layer2.size(), 5u);
    EXPECT_EQ(layer2[0], frame.nearestImage(0).view(2, 0));
    EXPECT_EQ(layer2[2], frame.blendWeight(0).view(0, 0));
    EXPECT_EQ(frame.attachmentViews(mapping, 0)[2], layer2[2]); // one set of images for both passes
    EXPECT_TRUE(frame.samplingFramebuffer(3));
    EXPECT_THROW(frame.blendingFramebuffer(4), std::out_of_range);

    // With zero layers the mapping framebuffer still exists, since it does not depend on a layer,
    // while layer 0 is already out of range for sampling.
    const Frame noLayers(*context, mapping, sampling, blending, *mp, *sp, *bp, 32, 0);
    EXPECT_TRUE(noLayers.mappingFramebuffer());
    EXPECT_THROW(noLayers.samplingFramebuffer(0), std::out_of_range);
}

TEST(Frame, DebugLinesNameEachAttachmentAndItsHandle)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const auto store = vk::AttachmentStoreOp::eStore;
    const AttachmentList mapping({nearestMapAttachments(2, store), distanceToCameraAttachments(store)});
    const AttachmentList none;
    const auto mp = passFor(*context, mapping), np = passFor(*context, none);
    std::ostringstream console;
    // The log level and console stream are process-wide settings, so the old level is kept and put
    // back for later tests.
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(static_cast<int>(corv::log::Debug));
    corv::utils::setLogConsoleStream(&console);
    const Frame frame(*context, mapping, none, none, *mp, *np, *np, 16, 0);
    // Pending lines must reach the stream before it is detached and read. Detaching also matters
    // because console is a local that ends with this test.
    corv::utils::flushLog();
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    std::ostringstream digits;
    // std::hex writes lower-case digits without a prefix, so a handle 0xab is expected in the log
    // as 0Xab.
    digits << std::hex << reinterpret_cast<std::uintptr_t>(static_cast<VkImage>(frame.nearestMap(1).handle()));
    const std::string text = console.str();
    EXPECT_NE(text.find("NearestMap[1], index in attachment list: 1, handle: 0X" + digits.str()), std::string::npos) << text;
    // Catches a prefix written twice, once by the format and once by the pointer conversion.
    EXPECT_EQ(text.find("0X0x"), std::string::npos) << text;
}
