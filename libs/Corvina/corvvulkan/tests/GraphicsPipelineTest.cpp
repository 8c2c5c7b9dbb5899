/*
 * Covers the steps from shader modules and binding lists to finished graphics pipelines. The first
 * test needs no device and checks how binding numbers and specialization offsets are derived. The
 * second loads modules through a cache, then builds one pipeline with colour outputs and input
 * attachments and one with only a vertex shader and depth. Both pipelines are written into the
 * same output variables, so the second call also shows that earlier results are replaced.
 */
#include "VulkanTestSupport.h"

#include "corvvulkan/GraphicsPipeline.h"
#include "corvvulkan/Vertex.h"
#include "corvvulkan/shaderInterface.h"

#include <gtest/gtest.h>

using namespace corv::vulkan;

TEST(GraphicsPipeline, LayoutBindingsAndSpecialization)
{
    const auto ia = vk::DescriptorType::eInputAttachment;
    const auto frag = vk::ShaderStageFlagBits::eFragment;
    // A binding number is the sum of the descriptor counts before it, so three entries of two
    // descriptors get 0, 2 and 4, and two entries of fifteen get 0 and 15.
    const auto three = makeLayoutBindings({{ia, frag, 2}, {ia, frag, 2}, {ia, frag, 2}});
    ASSERT_EQ(three.size(), 3u);
    EXPECT_EQ(three[1].binding, 2u);
    EXPECT_EQ(three[2].binding, 4u);
    EXPECT_EQ(three[2].descriptorCount, 2u);
    EXPECT_EQ(makeLayoutBindings({{ia, frag, 15}, {ia, frag, 15}})[1].binding, 15u);

    // A default Specialization carries no constants, and then there is no info structure at all.
    EXPECT_FALSE(makeSpecializationInfo(Specialization{}).has_value());
    Specialization five = SpecializationConstants<5>{};
    const auto info = makeSpecializationInfo(five);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->mapEntryCount, 5u);
    // Each constant takes 4 bytes: five make 20 bytes with the last at offset 16, and three make
    // 12.
    EXPECT_EQ(info->dataSize, 20u);
    EXPECT_EQ(info->pMapEntries[4].offset, 16u);
    EXPECT_EQ(makeSpecializationInfo(Specialization{SpecializationConstants<3>{}})->dataSize, 12u);
}

TEST(GraphicsPipeline, ModuleCacheAndRealPipelines)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    ShaderModuleCache cache;
    const auto first = loadShaderModule(cache, *context, "map.vert.spv");
    EXPECT_EQ(loadShaderModule(cache, *context, "map.vert.spv"), first);
    EXPECT_EQ(cache.size(), 1u);
    // The second attempt meets the empty entry left by the first and must throw again instead of
    // returning a null module.
    for (int i = 0; i < 2; ++i) EXPECT_THROW(loadShaderModule(cache, *context, "map.none.spv"), std::out_of_range);
    // the name's entry was made before the table look-up failed and stays empty
    ASSERT_EQ(cache.count("map.none.spv"), 1u);
    EXPECT_FALSE(cache.at("map.none.spv"));

    // A mapping subpass over a mesh: two colour outputs and a depth attachment.
    const std::array<vk::AttachmentDescription, 3> attachments{
        vk::AttachmentDescription({}, vk::Format::eR32Sint, vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eLoad,
                                  vk::AttachmentStoreOp::eStore, {}, {}, vk::ImageLayout::eColorAttachmentOptimal,
                                  vk::ImageLayout::eColorAttachmentOptimal),
        vk::AttachmentDescription({}, vk::Format::eR16Uint, vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eLoad,
                                  vk::AttachmentStoreOp::eStore, {}, {}, vk::ImageLayout::eColorAttachmentOptimal,
                                  vk::ImageLayout::eColorAttachmentOptimal),
        vk::AttachmentDescription({}, vk::Format::eD32Sfloat, vk::SampleCountFlagBits::e1, vk::AttachmentLoadOp::eClear,
                                  vk::AttachmentStoreOp::eStore, {}, {}, vk::ImageLayout::eUndefined,
                                  vk::ImageLayout::eDepthStencilAttachmentOptimal)};
    // The first number of each reference is an index into attachments: 0 and 1 are the colour
    // outputs, 2 is the depth.
    const std::array<vk::AttachmentReference, 2> colours{vk::AttachmentReference(0, vk::ImageLayout::eColorAttachmentOptimal),
                                                         vk::AttachmentReference(1, vk::ImageLayout::eColorAttachmentOptimal)};
    const vk::AttachmentReference depth(2, vk::ImageLayout::eDepthStencilAttachmentOptimal);
    const vk::SubpassDescription subpass({}, vk::PipelineBindPoint::eGraphics, {}, colours, {}, &depth);
    const auto pass = context->device().createRenderPassUnique({{}, attachments, subpass});

    GraphicsPipelineDescription d;
    // Each entry has one descriptor, so the binding numbers are 0, 1 and 2.
    d.bindings = makeLayoutBindings({{vk::DescriptorType::eStorageBuffer, vk::ShaderStageFlagBits::eVertex, 1},
                                     {vk::DescriptorType::eInputAttachment, vk::ShaderStageFlagBits::eFragment, 1},
                                     {vk::DescriptorType::eInputAttachment, vk::ShaderStageFlagBits::eFragment, 1}});
    d.vertexShader = first;
    d.fragmentShader = loadShaderModule(cache, *context, "map.mesh.frag.spv");
    d.vertexAttributes = mappingVertexAttributes();
    d.vertexStride = sizeof(CameraVertex);
    // Must equal the number of colour references in the subpass, because Vulkan requires the blend
    // state to have one entry for each.
    d.colorAttachmentCount = 2;
    SpecializationConstants<5> constants;
    constants.values[0] = 1; // the second-nearest camera
    // Assigned only after the value is set, since the description receives a copy of the
    // constants.
    d.specialization = constants;
    d.pushConstantRanges = {{vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment, 0, sizeof(PushConsts)}};
    vk::UniqueDescriptorSetLayout setLayout;
    vk::UniquePipelineLayout pipelineLayout;
    vk::UniquePipeline pipeline;
    std::vector<vk::DescriptorSetLayoutBinding> bindings;
    createGraphicsPipeline(*context, *pass, 0, 512, d, setLayout, pipelineLayout, pipeline, bindings);
    EXPECT_TRUE(pipeline);
    EXPECT_EQ(bindings.size(), 3u);

    // A vertex-only pipeline without colour outputs (the mesh depth subpass).
    const vk::SubpassDescription depthOnly({}, vk::PipelineBindPoint::eGraphics, {}, {}, {}, &depth);
    // The pass still declares all three attachments, but its subpass refers only to the depth one,
    // so the pipeline needs no colour state.
    const auto depthPass = context->device().createRenderPassUnique({{}, attachments, depthOnly});
    GraphicsPipelineDescription mesh;
    mesh.vertexShader = loadShaderModule(cache, *context, "mesh.vert.spv");
    mesh.vertexAttributes = meshVertexAttributes();
    mesh.vertexStride = sizeof(MeshVertex);
    mesh.pushConstantRanges = d.pushConstantRanges;
    // The unique handles from the first pipeline are released when they are overwritten here.
    // bindings still holds three entries before the call and must come back empty, not extended.
    createGraphicsPipeline(*context, *depthPass, 0, 512, mesh, setLayout, pipelineLayout, pipeline, bindings);
    EXPECT_TRUE(pipeline);
    EXPECT_TRUE(bindings.empty());
}
