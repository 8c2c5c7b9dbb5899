/*
 * Builds graphics pipelines with their layouts from a plain description, and keeps shader modules
 * in a cache by name. createGraphicsPipeline makes the descriptor set layout, then the pipeline
 * layout that refers to it, then the pipeline, whose many linked create-info blocks are held
 * together by GraphicsPipelineState for the length of the call. The Vulkan structures point to
 * their arrays and do not copy them, so the lifetime of the objects behind those pointers governs
 * the order of steps.
 */
#include "corvvulkan/GraphicsPipeline.h"

#include "corvvulkan/helper.h"

namespace corv::vulkan {

// Each spec takes as many binding numbers as it has descriptors, though an array itself sits at
// one binding. Counts of 1, 3 and 1 give the bindings 0, 1 and 4, and the shaders have to use the
// same numbering.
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

// The returned info points into the argument's entries and values, so the specialization must
// outlive it. The byte size counts 4 per value. With no specialization the result is empty and the
// caller passes a null pointer.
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

// The create-info blocks of one pipeline with every array they point to; it lives for one
// creation only, and since the blocks point into it, it stays where it was built.
struct GraphicsPipelineState {
    GraphicsPipelineState(const GraphicsPipelineDescription& d, vk::PipelineLayout layout, vk::RenderPass pass,
                          uint64_t subpass, uint64_t tileSize, const vk::SpecializationInfo* specialization)
        : vertexBinding(0, d.vertexStride, vk::VertexInputRate::eVertex), vertexAttributes(d.vertexAttributes),
          assembly({}, vk::PrimitiveTopology::eTriangleList, VK_FALSE),
          viewport(0, 0, float(tileSize), float(tileSize), 0.0f, 1.0f),
          scissor({0, 0}, {asU32(tileSize), asU32(tileSize)}), viewportState({}, viewport, scissor),
          raster({}, VK_FALSE, VK_FALSE, vk::PolygonMode::eFill, vk::CullModeFlagBits::eNone,
                 vk::FrontFace::eCounterClockwise, VK_FALSE, 0, 0, 0, 1.0f),
          dynamicState(vk::DynamicState::eScissor), dynamic({}, dynamicState), pipelineLayout(layout),
          renderPass(pass), subpassIndex(asU32(subpass))
    {
        // The vertex stage is required, the fragment stage optional, as in a depth-only pass.
        // Specialization constants reach the fragment shader alone.
        stages.push_back({{}, vk::ShaderStageFlagBits::eVertex, d.vertexShader, "main"});
        if (d.fragmentShader)
            stages.push_back({{}, vk::ShaderStageFlagBits::eFragment, d.fragmentShader, "main", specialization});
        // Without attributes the vertex input stays empty, and the vertex stride in the
        // description has no effect.
        if (!vertexAttributes.empty()) vertexInput = {{}, vertexBinding, vertexAttributes};
        // Enabling the test also enables depth writes. Otherwise the default block stays in place,
        // with both switched off.
        if (d.depthTestEnable) {
            depth.depthTestEnable = VK_TRUE;
            depth.depthWriteEnable = VK_TRUE;
            depth.depthCompareOp = d.depthCompareOp;
        }
        vk::PipelineColorBlendAttachmentState attachment;
        attachment.colorWriteMask = vk::ColorComponentFlagBits::eR | vk::ColorComponentFlagBits::eG |
                                    vk::ColorComponentFlagBits::eB | vk::ColorComponentFlagBits::eA;
        // Colour adds up while alpha keeps the maximum: a stored (0.2, alpha 0.5) and a new (0.3,
        // alpha 0.4) give 0.5 with alpha 0.5. The zero alpha factors do no harm, as eMax ignores
        // blend factors.
        if (d.blendEnable) {
            attachment.blendEnable = VK_TRUE;
            attachment.srcColorBlendFactor = vk::BlendFactor::eOne;
            attachment.dstColorBlendFactor = vk::BlendFactor::eOne;
            attachment.colorBlendOp = vk::BlendOp::eAdd;
            attachment.srcAlphaBlendFactor = vk::BlendFactor::eZero;
            attachment.dstAlphaBlendFactor = vk::BlendFactor::eZero;
            attachment.alphaBlendOp = vk::BlendOp::eMax;
        }
        // The colour attachments share one blend state. The vector must have its final size before
        // the next line stores its address, since a later reallocation would leave that pointer
        // dangling.
        attachments.assign(d.colorAttachmentCount, attachment);
        blend = vk::PipelineColorBlendStateCreateInfo({}, VK_FALSE, vk::LogicOp::eCopy, attachments);
    }
    // A copy would carry over pointers into the source object, hence no copying.
    GraphicsPipelineState(const GraphicsPipelineState&) = delete;
    GraphicsPipelineState& operator=(const GraphicsPipelineState&) = delete;

    // The result points at members of this object and is valid only as long as the object lives.
    vk::GraphicsPipelineCreateInfo createInfo() const
    {
        return {{},       stages, &vertexInput, &assembly, nullptr,        &viewportState, &raster,
                &multisample, &depth, &blend,     &dynamic,  pipelineLayout, renderPass,     subpassIndex};
    }

    std::vector<vk::PipelineShaderStageCreateInfo> stages;
    vk::VertexInputBindingDescription vertexBinding;
    std::vector<vk::VertexInputAttributeDescription> vertexAttributes;
    vk::PipelineVertexInputStateCreateInfo vertexInput;
    vk::PipelineInputAssemblyStateCreateInfo assembly;
    vk::Viewport viewport;
    // The scissor is dynamic state, so this value is ignored at draw time and the command buffer
    // must set one before drawing. The viewport is fixed, which ties a pipeline to its tile size.
    vk::Rect2D scissor;
    vk::PipelineViewportStateCreateInfo viewportState;
    vk::PipelineRasterizationStateCreateInfo raster;
    vk::PipelineMultisampleStateCreateInfo multisample;
    vk::PipelineDepthStencilStateCreateInfo depth;
    std::vector<vk::PipelineColorBlendAttachmentState> attachments;
    vk::PipelineColorBlendStateCreateInfo blend;
    vk::DynamicState dynamicState;
    vk::PipelineDynamicStateCreateInfo dynamic;
    vk::PipelineLayout pipelineLayout;
    vk::RenderPass renderPass;
    uint32_t subpassIndex;
};

// Hands its results back through the reference parameters, which take ownership of the new
// objects. They are assigned step by step, so after an exception the layouts may already be
// replaced while the pipeline is still the old one.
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
    // Kept in a local because the state below stores its address until the pipeline has been
    // created.
    const auto specialization = makeSpecializationInfo(d.specialization);
    const GraphicsPipelineState state(d, *pipelineLayout, renderPass, subpassIndex, tileSize,
                                      specialization ? &*specialization : nullptr);
    auto result = device.createGraphicsPipelineUnique(nullptr, state.createInfo());
    if (result.result != vk::Result::eSuccess)
        throw std::runtime_error("Failed to create pipeline: " + vk::to_string(result.result));
    pipeline = std::move(result.value);
}

// Returns a handle the cache continues to own, so it is valid until its entry is removed or the
// cache is destroyed. A second request for the same name gets the same module without creating it
// again.
vk::ShaderModule loadShaderModule(ShaderModuleCache& cache, VulkanBase& context, const std::string& name)
{
    // Found or inserted; a name the shader table lacks throws out of the look-up below and leaves
    // its empty entry, which the next load tries again.
    vk::UniqueShaderModule& entry = cache[name];
    if (entry) return *entry;
    try {
        entry = createShaderModule(context.device(), name);
        return *entry;
    } catch (const vk::SystemError& e) {
        // Drops the empty entry, which also ends the life of the reference entry; it must not be
        // used after this line.
        cache.erase(name);
        throw std::runtime_error("Could not create shader module for " + name + ": " + e.what());
    }
}

} // namespace corv::vulkan
