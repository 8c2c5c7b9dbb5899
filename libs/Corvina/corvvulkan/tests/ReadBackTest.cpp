/*
 * Tests how mapped transfer memory becomes host images: one planar layer copied into a matrix, and
 * interleaved pixels split into bands. The Vulkan images only determine the size of the transfer
 * buffers; their own pixels are never written. Instead fill puts counting numbers into the memory,
 * so each expected value follows from its position. Refused calls are checked for their exact
 * message and for what they leave in the destination.
 */
#include "VulkanTestSupport.h"

#include "corvvulkan/ReadBack.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace corv::vulkan;

namespace {

const ImageDescription transferOnly{vk::ImageUsageFlagBits::eTransferSrc | vk::ImageUsageFlagBits::eTransferDst,
                                    vk::MemoryPropertyFlagBits::eDeviceLocal, vk::ImageAspectFlagBits::eColor,
                                    vk::ImageTiling::eOptimal, false};

// Writes first, first + 1 and so on. count is in elements of T, not bytes, and must fit the mapped
// memory.
template <typename T>
void fill(VulkanBase& context, const ImageTransferBuffers& transfer, uint64_t count, T first)
{
    const vk::Device device = context.device();
    auto* data = static_cast<T*>(device.mapMemory(transfer.memory(), 0, VK_WHOLE_SIZE));
    std::iota(data, data + count, first);
    device.unmapMemory(transfer.memory());
}

} // namespace

TEST(ReadBack, PlanarLayersByPitchAndSizeCheck)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const Image source(*context, vk::Format::eR32Sint, {256, 4}, 2, transferOnly);
    const ImageTransferBuffers transfer(source, *context);
    // The stride is in bytes, so dividing by 4 gives int32 elements. Filling two whole strides
    // keeps the count running into the second layer even if the first is followed by padding.
    fill<int32_t>(*context, transfer, transfer.stride() / 4 * 2, 0);

    corv::image::Matrix<int32_t> layer(3, 2);
    // The matrix is narrower than the image, so rows must advance by the pitch of 256 pixels, not
    // by the 2 columns: element (2, 1) is 2 * 256 + 1 = 513.
    readPlanarLayer(*context, transfer.memory(), layer, 256 * 4 * 4, 0, 256);
    EXPECT_EQ(layer(0, 0), 0);
    EXPECT_EQ(layer(0, 1), 1);
    EXPECT_EQ(layer(1, 0), 256);
    EXPECT_EQ(layer(1, 1), 257);
    EXPECT_EQ(layer(2, 0), 512);
    EXPECT_EQ(layer(2, 1), 513);
    // The second layer starts one stride further.
    readPlanarLayer(*context, transfer.memory(), layer, 256 * 4 * 4, transfer.stride(), 256);
    EXPECT_EQ(layer(0, 0), int32_t(transfer.stride() / 4));

    corv::image::Matrix<uint16_t> wide(100, 200);
    wide.setConstant(7);
    try {
        // 100 x 200 values of two bytes need 40000 bytes, one more than stated here.
        readPlanarLayer(*context, transfer.memory(), wide, 39999, 0, 200);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Incompatible layer and buffer sizes.");
    }
    EXPECT_EQ(wide(0, 0), 7); // untouched
    EXPECT_NO_THROW(readPlanarLayer(*context, transfer.memory(), wide, 40000, 0, 200));
    // An empty matrix is accepted and needs no bytes.
    corv::image::Matrix<float> empty(0, 0);
    EXPECT_NO_THROW(readPlanarLayer(*context, transfer.memory(), empty, 16, 0, 256));
}

TEST(ReadBack, InterleavedConversion)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    const Image source(*context, vk::Format::eR8G8B8A8Unorm, {8, 4}, 1, transferOnly);
    const ImageTransferBuffers transfer(source, *context);
    // 128 values fit into uint8_t without wrapping, so each byte equals its own offset.
    fill<uint8_t>(*context, transfer, 8 * 4 * 4, 0);

    std::unique_ptr<corv::image::ImageBase> out;
    // Takes 5 x 3 pixels out of 8 x 4 and three of the four channels, so both the row pitch and
    // the pixel step differ from the output's.
    convertInterleaved<vk::Format::eR8G8B8A8Unorm>(1, 3, {5, 3}, *context, transfer, out);
    ASSERT_TRUE(out);
    // The cast throws if the element type is not uint8_t. The reference points into out, so it
    // must not be used once the failing calls below have emptied out.
    const auto& rgb = dynamic_cast<const corv::image::Image<uint8_t>&>(*out);
    ASSERT_EQ(rgb.bandCount(), 3u);
    EXPECT_EQ(rgb.rows(), 3);
    EXPECT_EQ(rgb.cols(), 5);
    // Pixel (r, c) starts at (r * 8 + c) * 4; bands are R, G, B.
    EXPECT_EQ(rgb.band(0).pixels(2, 4), uint8_t((2 * 8 + 4) * 4));
    // Byte (8 + 1) * 4 + 2 = 38; the check before it expects byte 80.
    EXPECT_EQ(rgb.band(2).pixels(1, 1), uint8_t((1 * 8 + 1) * 4 + 2));

    // Returns the text of the exception, or an empty string if the conversion succeeds. The format
    // is a template argument, so the run-time value has to select an instantiation.
    auto message = [&](vk::Format format, uint64_t layers, uint64_t bands, const ImageTransferBuffers& set) {
        try {
            if (format == vk::Format::eR8G8B8A8Unorm)
                convertInterleaved<vk::Format::eR8G8B8A8Unorm>(layers, bands, {5, 3}, *context, set, out);
            else
                convertInterleaved<vk::Format::eR16G16B16A16Unorm>(layers, bands, {5, 3}, *context, set, out);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string();
    };
    EXPECT_EQ(message(vk::Format::eR8G8B8A8Unorm, 1, 5, transfer), "Expected output band count <= 4 but was 5");
    EXPECT_EQ(message(vk::Format::eR16G16B16A16Unorm, 2, 3, transfer), "Multilayer R16G16B16A16Unorm not supported");
    // Buffers for two layers are refused when one layer is asked for: the sizes must match, and
    // larger is not enough.
    const Image twoLayers(*context, vk::Format::eR8G8B8A8Unorm, {8, 4}, 2, transferOnly);
    const ImageTransferBuffers twoBuffers(twoLayers, *context);
    EXPECT_EQ(message(vk::Format::eR8G8B8A8Unorm, 1, 3, twoBuffers), "Incompatible vulkan buffer and eigen image sizes");
    EXPECT_FALSE(out); // a failed conversion leaves the destination empty
}
