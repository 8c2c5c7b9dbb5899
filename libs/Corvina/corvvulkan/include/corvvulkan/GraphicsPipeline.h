#pragma once

#include "corvvulkan/VulkanBase.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace corv::vulkan {

// N 32-bit specialisation constants with ids 0..N-1 at offsets 0, 4, ...
template <size_t N>
struct SpecializationConstants {
    SpecializationConstants()
    {
        for (uint32_t k = 0; k < N; ++k) entries.push_back({k, 4 * k, 4});
    }
    std::array<uint32_t, N> values{};
    std::vector<vk::SpecializationMapEntry> entries;
};

using Specialization = std::variant<std::monostate, SpecializationConstants<5>, SpecializationConstants<3>>;

struct GraphicsPipelineDescription {
    std::vector<vk::DescriptorSetLayoutBinding> bindings;
    vk::ShaderModule vertexShader;
    vk::ShaderModule fragmentShader;
    std::vector<vk::VertexInputAttributeDescription> vertexAttributes;
    uint64_t colorAttachmentCount = 0;
    Specialization specialization;
    std::vector<vk::PushConstantRange> pushConstantRanges;
    uint32_t vertexStride = 0;
    vk::CompareOp depthCompareOp = vk::CompareOp::eLess;
    bool blendEnable = false;
    bool depthTestEnable = true;
};

struct BindingSpec {
    vk::DescriptorType type;
    vk::ShaderStageFlags stages;
    uint32_t count;
};

// One binding per spec; binding numbers are running sums of the descriptor counts.
std::vector<vk::DescriptorSetLayoutBinding> makeLayoutBindings(const std::vector<BindingSpec>& specs);

std::optional<vk::SpecializationInfo> makeSpecializationInfo(const Specialization& specialization);

// Creates the set layout, pipeline layout and pipeline of one subpass (square viewport of the
// tile, dynamic scissor, no culling, optional additive blending and depth test).
void createGraphicsPipeline(VulkanBase& context, vk::RenderPass renderPass, uint64_t subpassIndex, uint64_t tileSize,
                            const GraphicsPipelineDescription& description, vk::UniqueDescriptorSetLayout& setLayout,
                            vk::UniquePipelineLayout& pipelineLayout, vk::UniquePipeline& pipeline,
                            std::vector<vk::DescriptorSetLayoutBinding>& bindings);

// Shader modules by name for one engine build; a shared module is created once.
using ShaderModuleCache = std::unordered_map<std::string, vk::UniqueShaderModule>;
vk::ShaderModule loadShaderModule(ShaderModuleCache& cache, VulkanBase& context, const std::string& name);

} // namespace corv::vulkan
