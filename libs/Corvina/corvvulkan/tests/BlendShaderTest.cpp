// Runs the blending fragment shaders for real: the inputs are uploaded into input-attachment
// images, one full-screen triangle is drawn, and the colour output is read back.
#include "VulkanTestSupport.h"

#include "corvvulkan/Image.h"
#include "corvvulkan/shaderTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>

using namespace corv::vulkan;

namespace {

// The contents of one input attachment. The format has to match the element type the bytes came
// from, as the upload copies them unchanged.
struct InputPlane {
    vk::Format format;
    std::vector<uint8_t> bytes; // width x height pixels, tightly packed
};

// Copies typed values into raw bytes. T has to match the format: four floats per pixel for
// eR32G32B32A32Sfloat, one uint16_t for eR16Uint.
template <typename T>
InputPlane plane(vk::Format format, const std::vector<T>& values)
{
    InputPlane p{format, std::vector<uint8_t>(values.size() * sizeof(T))};
    std::memcpy(p.bytes.data(), values.data(), p.bytes.size());
    return p;
}


// Draws `fragment` over width x 1 pixels with the planes as input attachments 0..n-1 (one
// descriptor binding per plane, binding = attachment index) and returns the RGBA float output.
std::vector<float> runBlend(VulkanBase& context, const std::string& fragment, uint32_t width,
                            const std::vector<InputPlane>& inputs)
{
    using U = vk::ImageUsageFlagBits;
    using L = vk::ImageLayout;
    const vk::Device device = context.device();
    const vk::Extent2D extent{width, 1};
    // Attachments 0 to n-1 are the inputs and attachment n is the colour output. The descriptions,
    // the views and the clear values all rely on this numbering.
    const auto n = uint32_t(inputs.size());
    std::vector<Image> images;
    for (const auto& in : inputs)
        images.emplace_back(context, in.format, extent, 1, ImageDescription{U::eInputAttachment | U::eTransferDst});
    Image output(context, vk::Format::eR32G32B32A32Sfloat, extent, 1,
                 ImageDescription{U::eColorAttachment | U::eTransferSrc});

    std::vector<vk::AttachmentDescription> attachments;
    std::vector<vk::AttachmentReference> inputRefs;
    for (uint32_t i = 0; i < n; ++i) {
        // Loading from a defined initial layout keeps the uploaded pixels; starting from
        // eUndefined would allow the driver to discard them.
        attachments.push_back({{}, inputs[i].format, vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eLoad,
                               vk::AttachmentStoreOp::eDontCare, vk::AttachmentLoadOp::eDontCare,
                               vk::AttachmentStoreOp::eDontCare, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal});
        inputRefs.push_back({i, L::eShaderReadOnlyOptimal});
    }
    // The old contents are not needed, so the layout starts undefined. The final layout is the one
    // the copy after the render pass expects.
    attachments.push_back({{}, vk::Format::eR32G32B32A32Sfloat, vk::SampleCountFlagBits::e1,
                           vk::AttachmentLoadOp::eClear, vk::AttachmentStoreOp::eStore, vk::AttachmentLoadOp::eDontCare,
                           vk::AttachmentStoreOp::eDontCare, L::eUndefined, L::eTransferSrcOptimal});
    const vk::AttachmentReference colorRef(n, L::eColorAttachmentOptimal);
    const vk::SubpassDescription subpass({}, vk::PipelineBindPoint::eGraphics, inputRefs, colorRef);
    // Makes the copy to the readback buffer wait for the colour writes and for the layout change
    // at the end of the render pass.
    const vk::SubpassDependency after(0, VK_SUBPASS_EXTERNAL, vk::PipelineStageFlagBits::eColorAttachmentOutput,
                                      vk::PipelineStageFlagBits::eTransfer, vk::AccessFlagBits::eColorAttachmentWrite,
                                      vk::AccessFlagBits::eTransferRead);
    const auto renderPass = device.createRenderPassUnique({{}, attachments, subpass, after});

    // The views must follow the order of the attachment descriptions, with the output last.
    std::vector<vk::ImageView> views;
    for (const auto& image : images) views.push_back(image.view(0, 0));
    views.push_back(output.view(0, 0));
    const auto framebuffer = device.createFramebufferUnique({{}, *renderPass, views, width, 1, 1});

    std::vector<vk::DescriptorSetLayoutBinding> bindings;
    for (uint32_t i = 0; i < n; ++i)
        bindings.push_back({i, vk::DescriptorType::eInputAttachment, 1, vk::ShaderStageFlagBits::eFragment});
    const auto setLayout = device.createDescriptorSetLayoutUnique({{}, bindings});
    const vk::DescriptorSetLayout setLayoutHandle = *setLayout;
    const auto pipelineLayout = device.createPipelineLayoutUnique({{}, setLayoutHandle});
    const vk::DescriptorPoolSize poolSize(vk::DescriptorType::eInputAttachment, n);
    const auto pool = device.createDescriptorPoolUnique({{}, 1, poolSize});
    const auto set = device.allocateDescriptorSets({*pool, setLayoutHandle}).front();
    std::vector<vk::DescriptorImageInfo> infos;
    // The writes below point into infos, so it is filled completely first; growing it later could
    // move its elements and leave those pointers dangling.
    for (const auto& image : images) infos.push_back({{}, image.view(0, 0), L::eShaderReadOnlyOptimal});
    std::vector<vk::WriteDescriptorSet> writes;
    for (uint32_t i = 0; i < n; ++i)
        writes.push_back({set, i, 0, 1, vk::DescriptorType::eInputAttachment, &infos[i]});
    device.updateDescriptorSets(writes, nullptr);

    const auto vert = createShaderModule(device, "blend.vert.spv");
    const auto frag = createShaderModule(device, fragment);
    const std::vector<vk::PipelineShaderStageCreateInfo> stages{
        vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eVertex, *vert, "main"),
        vk::PipelineShaderStageCreateInfo({}, vk::ShaderStageFlagBits::eFragment, *frag, "main")};
    // Left empty because no vertex buffer is bound: the vertex shader has to produce the
    // triangle's corners by itself.
    const vk::PipelineVertexInputStateCreateInfo vertexInput;
    const corv::vulkan::testing::SimpleGraphicsStates states(extent);
    const auto pipeline = states.create(device, stages, vertexInput, *pipelineLayout, *renderPass);

    // Staging: every input plane, then the output.
    std::vector<ImageTransferBuffers> transfers;
    for (const auto& image : images) transfers.emplace_back(image, context);
    const ImageTransferBuffers readBack(output, context);
    for (uint32_t i = 0; i < n; ++i) {
        void* mapped = device.mapMemory(transfers[i].memory(), 0, VK_WHOLE_SIZE);
        std::memcpy(mapped, inputs[i].bytes.data(), inputs[i].bytes.size());
        device.unmapMemory(transfers[i].memory());
    }
    // Declared after the images, buffers and pipeline, so it is destroyed before them. If the wait
    // times out, its destructor waits again while everything the GPU uses still exists.
    OneShotCommands commands(context, QueueKind::Graphics);
    const vk::CommandBuffer cb = commands.begin();
    using A = vk::AccessFlagBits;
    using S = vk::PipelineStageFlagBits;
    const auto g = QueueKind::Graphics;
    for (uint32_t i = 0; i < n; ++i) {
        // Coming from eUndefined discards the old contents, which is fine because the copy
        // overwrites the image.
        images[i].transition(context, cb, {}, A::eTransferWrite, L::eUndefined, L::eTransferDstOptimal, g, g,
                             S::eTopOfPipe, S::eTransfer);
        images[i].copyFromBuffers(transfers[i], cb, L::eTransferDstOptimal);
        // Makes the uploaded texels visible to input attachment reads in the fragment shader and
        // moves the image to the layout the render pass expects.
        images[i].transition(context, cb, A::eTransferWrite, A::eInputAttachmentRead, L::eTransferDstOptimal,
                             L::eShaderReadOnlyOptimal, g, g, S::eTransfer, S::eFragmentShader);
    }
    // Clear values are looked up by attachment number, so the array must reach index n although
    // the loaded inputs ignore their entries. No test expects -7, so a pixel that was never drawn
    // stands out.
    std::vector<vk::ClearValue> clears(n + 1);
    clears[n] = vk::ClearColorValue(std::array<float, 4>{-7.0f, -7.0f, -7.0f, -7.0f});
    cb.beginRenderPass({*renderPass, *framebuffer, states.scissor, clears}, vk::SubpassContents::eInline);
    cb.bindPipeline(vk::PipelineBindPoint::eGraphics, *pipeline);
    cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, *pipelineLayout, 0, set, nullptr);
    // Three vertices for the one triangle that covers the whole image.
    cb.draw(3, 1, 0, 0);
    cb.endRenderPass();
    output.copyToBuffers(readBack, cb, L::eTransferSrcOptimal);
    // submitAndWait requires a mutex; nothing else in this function submits to the queue, so a
    // local one is enough.
    std::mutex queueMutex;
    // Has to return before the buffer is mapped, because only then has the copy finished.
    commands.submitAndWait(context.getQueue(g, 0), queueMutex);
    // Four floats per pixel, so pixel p and channel c are found at p * 4 + c.
    std::vector<float> result(size_t(width) * 4);
    const void* mapped = device.mapMemory(readBack.memory(), 0, VK_WHOLE_SIZE);
    std::memcpy(result.data(), mapped, result.size() * sizeof(float));
    device.unmapMemory(readBack.memory());
    return result;
}

// Stands for a missing colour or weight in the input planes.
const float noValue = std::numeric_limits<float>::quiet_NaN();

} // namespace

// The shader gets the weighted colour sum and the weight sum, and returns their quotient with an
// alpha that tells whether the pixel is valid. Pixel 0 gives 4 / 2, 6 / 2 and 8 / 2.
TEST(BlendShaders, FullBlendingDividesByTheAccumulatedWeight)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    // Pixels: weight 2, weight 0 (no camera), NaN weight, a tiny weight of an occluded camera.
    const std::vector<float> colour{4, 6, 8, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3e-5f, 6e-5f, 9e-5f, 0};
    const std::vector<float> weight{2, 0, noValue, 1e-5f};
    const auto out = runBlend(*context, "blend.full.frag.spv", 4,
                              {plane(vk::Format::eR32G32B32A32Sfloat, colour), plane(vk::Format::eR32Sfloat, weight)});
    EXPECT_FLOAT_EQ(out[0], 2.0f);
    EXPECT_FLOAT_EQ(out[1], 3.0f);
    EXPECT_FLOAT_EQ(out[2], 4.0f);
    EXPECT_EQ(out[3], 1.0f);
    EXPECT_TRUE(std::isnan(out[4])); // 0 / 0
    // Alpha is 0 for a zero weight and, below, for a NaN weight, so a caller can recognize pixels
    // without a camera whatever their colour holds.
    EXPECT_EQ(out[7], 0.0f);
    EXPECT_EQ(out[11], 0.0f);
    // 3e-5 / 1e-5 = 3: a very small weight still counts as valid and must not be rounded down to
    // zero.
    EXPECT_NEAR(out[12], 3.0f, 1e-4f);
    EXPECT_EQ(out[15], 1.0f);
}

// The inputs are two colours, two 16-bit weights and two camera indices, where -1 means no camera.
// In the blended pixels the nearest colour is 0 and the second is 65535 in red, and the weights
// add up to 65535, so the red output equals the second weight.
TEST(BlendShaders, FastBlendingOfTheTwoNearestCameras)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    // Pixels: border beyond the window (w0 65535, w1 20000); border inside (w0 30000);
    // no nearest camera; no second camera with a NaN colour; NaN nearest colour.
    const std::vector<float> c0{0, 0, 0, 0, 0, 0, 0, 0, 5, 5, 5, 5, noValue, 1, 1, 1, noValue, 0, 0, 0};
    const std::vector<float> c1{65535, 65535, 65535, 0, 65535, 0, 0, 0, 9, 9, 9, 9, 2, 2, 2, 2, 7, 8, 9, 1};
    const std::vector<uint16_t> w0{65535, 30000, 0, 0, 1000};
    const std::vector<uint16_t> w1{20000, 1234, 0, 0, 1000};
    const std::vector<int32_t> i0{0, 0, -1, 3, 1};
    const std::vector<int32_t> i1{1, 1, 2, -1, 2};
    const auto out = runBlend(*context, "blend.frag.spv", 5,
                              {plane(vk::Format::eR32G32B32A32Sfloat, c0), plane(vk::Format::eR32G32B32A32Sfloat, c1),
                               plane(vk::Format::eR16Uint, w0), plane(vk::Format::eR16Uint, w1),
                               plane(vk::Format::eR32Sint, i0), plane(vk::Format::eR32Sint, i1)});
    // The first weight is at its maximum of 65535, so it becomes 65535 - 20000 = 45535 and the
    // second weight stays at 20000.
    EXPECT_NEAR(out[0], 20000.0f, 1e-2f); // weights 45535 and 20000
    EXPECT_EQ(out[3], 1.0f);
    // With 30000 below the maximum, the second weight is the remainder 65535 - 30000 = 35535, and
    // the stored 1234 has no effect.
    EXPECT_NEAR(out[4], 35535.0f, 1e-2f); // weights 30000 and 35535
    // Green is 0 in both colours of this pixel, so the blend stays 0.
    EXPECT_EQ(out[5], 0.0f);
    // Without a nearest camera the output is zero in all channels, although both colour planes
    // hold values there and a second camera is given.
    for (int c = 8; c < 12; ++c) EXPECT_EQ(out[c], 0.0f);
    EXPECT_TRUE(std::isnan(out[12])); // the nearest colour unblended, NaN included
    EXPECT_EQ(out[15], 1.0f);
    // The nearest colour is NaN while both cameras exist, so the second colour is taken alone;
    // blending would have spread the NaN.
    EXPECT_EQ(out[16], 7.0f);
    EXPECT_EQ(out[17], 8.0f);
    EXPECT_EQ(out[18], 9.0f);
    EXPECT_EQ(out[19], 1.0f);
}
