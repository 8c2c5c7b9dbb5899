#include "corvvulkan/GraphicsPipeline.h"

#include "corvvulkan/helper.h"

namespace corv::vulkan {

std::vector<vk::DescriptorSetLayoutBinding> makeLayoutBindings(const std::vector<BindingSpec>& specs)
{
    std::vector<vk::DescriptorSetLayoutBinding> bindings;
    uint64_t binding = 0;
    for (const auto& spec : specs) {
        bindings.emplace_back(asU32(binding), spec.type, spec.count, spec.stages);
        binding += spec.count;
    }
    return bindings;
}

std::optional<vk::SpecializationInfo> makeSpecializationInfo(const Specialization& specialization)
{
    return std::visit(
        [](const auto& s) -> std::optional<vk::SpecializationInfo> {
            if constexpr (std::is_same_v<std::decay_t<decltype(s)>, std::monostate>) {
                return std::nullopt;
            } else {
                return vk::SpecializationInfo(asU32(s.values.size()), s.entries.data(), s.values.size() * 4,
                                              s.values.data());
            }
        },
        specialization);
}

void createGraphicsPipeline(VulkanBase& context, vk::RenderPass renderPass, uint64_t subpassIndex, uint64_t tileSize,
                            const GraphicsPipelineDescription& d, vk::UniqueDescriptorSetLayout& setLayout,
                            vk::UniquePipelineLayout& pipelineLayout, vk::UniquePipeline& pipeline,
                            std::vector<vk::DescriptorSetLayoutBinding>& bindings)
{
    const vk::Device device = context.device();
    bindings = d.bindings;
    setLayout = device.createDescriptorSetLayoutUnique({{}, bindings});
    const vk::DescriptorSetLayout layoutHandle = *setLayout;
    pipelineLayout = device.createPipelineLayoutUnique({{}, layoutHandle, d.pushConstantRanges});
    const auto specialization = makeSpecializationInfo(d.specialization);

    std::vector<vk::PipelineShaderStageCreateInfo> stages{{{}, vk::ShaderStageFlagBits::eVertex, d.vertexShader, "main"}};
    if (d.fragmentShader)
        stages.push_back({{}, vk::ShaderStageFlagBits::eFragment, d.fragmentShader, "main",
                          specialization ? &*specialization : nullptr});
    const vk::VertexInputBindingDescription vertexBinding(0, d.vertexStride, vk::VertexInputRate::eVertex);
    vk::PipelineVertexInputStateCreateInfo vertexInput;
    if (!d.vertexAttributes.empty()) vertexInput = {{}, vertexBinding, d.vertexAttributes};
    const vk::PipelineInputAssemblyStateCreateInfo assembly({}, vk::PrimitiveTopology::eTriangleList, VK_FALSE);
    const auto side = float(tileSize);
    const vk::Viewport viewport(0, 0, side, side, 0.0f, 1.0f);
    const vk::Rect2D scissor({0, 0}, {asU32(tileSize), asU32(tileSize)});
    const vk::PipelineViewportStateCreateInfo viewportState({}, viewport, scissor);
    const vk::PipelineRasterizationStateCreateInfo raster({}, VK_FALSE, VK_FALSE, vk::PolygonMode::eFill,
                                                          vk::CullModeFlagBits::eNone, vk::FrontFace::eCounterClockwise,
                                                          VK_FALSE, 0, 0, 0, 1.0f);
    const vk::PipelineMultisampleStateCreateInfo multisample;
    vk::PipelineDepthStencilStateCreateInfo depth;
    if (d.depthTestEnable) {
        depth.depthTestEnable = VK_TRUE;
        depth.depthWriteEnable = VK_TRUE;
        depth.depthCompareOp = d.depthCompareOp;
    }
    vk::PipelineColorBlendAttachmentState attachment;
    attachment.colorWriteMask = vk::ColorComponentFlagBits::eR | vk::ColorComponentFlagBits::eG |
                                vk::ColorComponentFlagBits::eB | vk::ColorComponentFlagBits::eA;
    if (d.blendEnable) {
        attachment.blendEnable = VK_TRUE;
        attachment.srcColorBlendFactor = vk::BlendFactor::eOne;
        attachment.dstColorBlendFactor = vk::BlendFactor::eOne;
        attachment.colorBlendOp = vk::BlendOp::eAdd;
        attachment.srcAlphaBlendFactor = vk::BlendFactor::eZero;
        attachment.dstAlphaBlendFactor = vk::BlendFactor::eZero;
        attachment.alphaBlendOp = vk::BlendOp::eMax;
    }
    const std::vector<vk::PipelineColorBlendAttachmentState> attachments(d.colorAttachmentCount, attachment);
    const vk::PipelineColorBlendStateCreateInfo blend({}, VK_FALSE, vk::LogicOp::eCopy, attachments);
    const vk::DynamicState dynamicScissor = vk::DynamicState::eScissor;
    const vk::PipelineDynamicStateCreateInfo dynamic({}, dynamicScissor);
    const vk::GraphicsPipelineCreateInfo info({}, stages, &vertexInput, &assembly, nullptr, &viewportState, &raster,
                                              &multisample, &depth, &blend, &dynamic, *pipelineLayout, renderPass,
                                              asU32(subpassIndex));
    auto result = device.createGraphicsPipelineUnique(nullptr, info);
    if (result.result != vk::Result::eSuccess)
        throw std::runtime_error("Failed to create pipeline: " + vk::to_string(result.result));
    pipeline = std::move(result.value);
}

vk::ShaderModule loadShaderModule(ShaderModuleCache& cache, VulkanBase& context, const std::string& name)
{
    const auto found = cache.find(name);
    if (found != cache.end() && found->second) return *found->second;
    try {
        auto module = createShaderModule(context.device(), name);
        auto& entry = cache[name];
        entry = std::move(module);
        return *entry;
    } catch (const vk::SystemError& e) {
        cache.erase(name);
        throw std::runtime_error("Could not create shader module for " + name + ": " + e.what());
    }
}

} // namespace corv::vulkan
