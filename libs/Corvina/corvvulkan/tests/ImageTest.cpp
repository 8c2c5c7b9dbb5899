/*
 * Checks the image wrapper at its edges: pixel sizes by format, the views created for layers and
 * mip levels, the buffer regions for copies, the device's size limit and the size of transfer
 * buffers. Out-of-range access has to throw, and for unsupported formats and sizes the message
 * text is part of what is tested.
 */
#include "VulkanTestSupport.h"

#include "ImageCopyRegions.h"
#include "corvvulkan/Image.h"

#include <gtest/gtest.h>

#include <set>

using namespace corv::vulkan;

TEST(Image, BytesPerPixelTable)
{
    EXPECT_EQ(bytesPerPixel(vk::Format::eR8Unorm), 1u);
    EXPECT_EQ(bytesPerPixel(vk::Format::eR16Unorm), 2u);
    EXPECT_EQ(bytesPerPixel(vk::Format::eR32Sfloat), 4u);
    EXPECT_EQ(bytesPerPixel(vk::Format::eR16G16B16A16Unorm), 8u);
    EXPECT_EQ(bytesPerPixel(vk::Format::eR32G32B32A32Sfloat), 16u);
    try {
        bytesPerPixel(vk::Format::eB8G8R8A8Unorm);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "pixel format not supported B8G8R8A8Unorm");
    }
}

TEST(Image, ViewsRegionsAndLimits)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const ImageDescription description{vk::ImageUsageFlagBits::eSampled | vk::ImageUsageFlagBits::eTransferSrc};
    // The image has 3 layers and 4 mip levels. Level 0 uses the per-layer view, which leaves 3
    // further levels for each of 3 layers, hence 9 per-mip views.
    const Image layered(*context, vk::Format::eR32Sfloat, {16, 16}, 3, 4, description);
    // 3 per-layer views, 3 mip-chain views and 9 per-mip views, each one distinct.
    std::set<VkImageView> views;
    for (uint64_t l = 0; l < 3; ++l) {
        for (uint64_t m = 0; m < 4; ++m) views.insert(layered.view(l, m));
        views.insert(layered.mipChainView(l));
    }
    // The set drops duplicates, so a size of 15 proves that no two calls returned the same view.
    EXPECT_EQ(views.size(), 3u + 3u + 9u);
    EXPECT_EQ(views.count(VK_NULL_HANDLE), 0u);
    EXPECT_THROW(layered.view(3, 0), std::out_of_range);
    EXPECT_THROW(layered.view(2, 4), std::out_of_range);  // would be per-mip element 9 of 9
    EXPECT_THROW(layered.mipChainView(3), std::out_of_range);

    const Image small(*context, vk::Format::eR32Sfloat, {7, 5}, 1, 3, description);
    const auto regions = imageCopyRegions(small.extent(), 3, small.bytesPerPixel(), vk::ImageAspectFlagBits::eColor, 0, 1, true);
    ASSERT_EQ(regions.size(), 3u);
    // Each level halves the sides and rounds down, so 7 x 5 becomes 3 x 2 and then 1 x 1.
    const uint32_t sizes[3][2] = {{7, 5}, {3, 2}, {1, 1}};
    // Levels are packed one after another: level 1 starts after 7 * 5 = 35 pixels and level 2
    // after 35 + 3 * 2 = 41, at 4 bytes a pixel.
    const uint64_t offsets[3] = {0, 35 * 4, 41 * 4};
    for (int j = 0; j < 3; ++j) {
        EXPECT_EQ(regions[j].imageExtent.width, sizes[j][0]);
        EXPECT_EQ(regions[j].imageExtent.height, sizes[j][1]);
        EXPECT_EQ(regions[j].bufferOffset, offsets[j]);
    }
    const Image window(*context, vk::Format::eR32Sfloat, {300, 300}, 1, 1, description);
    // A divisor of 3 selects the middle third of each side: 300 / 3 = 100 pixels, starting at (300
    // - 100) / 2 = 100.
    const auto central = imageCopyRegions(window.extent(), 1, window.bytesPerPixel(), vk::ImageAspectFlagBits::eColor, 0, 3, false);
    ASSERT_EQ(central.size(), 1u);
    EXPECT_EQ(central[0].imageOffset.x, 100);
    EXPECT_EQ(central[0].imageOffset.y, 100);
    EXPECT_EQ(central[0].imageExtent.width, 100u);

    const uint32_t limit = context->properties().limits.maxImageDimension2D;
    try {
        // One pixel beyond the limit the device reports, so the check holds on any hardware.
        Image(*context, vk::Format::eR8Unorm, {limit + 1, 1}, 1, description);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Requested 2D image size (" + std::to_string(limit + 1) +
                                             ", 1) exceeds maximum side-length supported (" + std::to_string(limit) +
                                             ")\n");
    }
    // The final false turns view creation off, so even view (0, 0) is out of range.
    const Image noViews(*context, vk::Format::eR8Unorm, {4, 4}, 1, {vk::ImageUsageFlagBits::eSampled,
                                                                      vk::MemoryPropertyFlagBits::eDeviceLocal,
                                                                      vk::ImageAspectFlagBits::eColor,
                                                                      vk::ImageTiling::eOptimal, false});
    EXPECT_THROW(noViews.view(0, 0), std::out_of_range);
    EXPECT_THROW(noViews.mipChainView(0), std::out_of_range);
    // One transfer buffer per layer; a one-level image with allMips uses the plain size.
    const ImageTransferBuffers transfer(layered, *context, true);
    // The base level takes 16 * 16 * 4 = 1024 bytes, and room for all levels means at least twice
    // that. The 4 x 4 single-level image below needs only 16.
    EXPECT_GE(transfer.stride(), 2u * 16 * 16 * 4);
    const ImageTransferBuffers single(noViews, *context, true);
    EXPECT_GE(single.stride(), 16u);
    EXPECT_LT(single.stride(), transfer.stride());
}
