#pragma once

#include "corvvulkan/Attachments.h"
#include "corvvulkan/Frame.h"
#include "corvvulkan/GraphicsPipeline.h"

#include <array>
#include <memory>
#include <variant>
#include <vector>

namespace corv::vulkan {

// One subpass of the mapping pass: 0 Mesh, 1 MeshMap, 2 DsmMap, 3 DsmOcclusionQuery.
struct MappingSubpassConfig {
    uint32_t type = 0;
    uint64_t nearestImageIdx = 0;
    bool useNadirWeight = false;
    bool checkOcclusion = false;
    bool checkOccludedFlag = false;
    bool fillOcclusionHoles = false;
};

struct SamplingSubpassConfig {
    uint64_t nearestImageIdx = 0;
    bool checkForFisheye = false;
    bool checkForRollingShutter = false;
    bool writeBlendWeight = false;
};

// 0 Blend, 1 BlendFull, 2 DeghostBlend (the only one that reads nearestCameraCount).
struct BlendingSubpassConfig {
    uint32_t type = 0;
    uint64_t nearestCameraCount = 1;
};

using SubpassConfig = std::variant<std::monostate, MappingSubpassConfig, SamplingSubpassConfig, BlendingSubpassConfig>;

struct DescriptorInfo {
    vk::DescriptorType type;
    std::variant<std::vector<vk::DescriptorImageInfo>, std::vector<vk::DescriptorBufferInfo>> infos;
};

struct SubpassDescriptors {
    uint64_t subpassIndex = 0;
    std::vector<DescriptorInfo> descriptors;
};

// The three storage buffers of the image masks, in binding order.
using MaskBufferHandles = std::array<vk::DescriptorBufferInfo, 3>;

// A subpass of one of the engine's render passes: its attachment uses, its pipeline and the
// descriptors it reads from a frame.
class RenderSubpass {
public:
    virtual ~RenderSubpass() = default;
    virtual void declareAttachments(const AttachmentList& attachments) = 0;
    // Stores subpassIndex and builds the kind's pipeline, its layouts and its bindings.
    virtual void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders,
                                vk::RenderPass renderPass, uint64_t tileSize) = 0;
    virtual SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t layer,
                                                  const vk::DescriptorBufferInfo& cameraBuffer,
                                                  vk::Buffer uniformBuffer, const MaskBufferHandles& maskBuffers,
                                                  const std::vector<vk::ImageView>& textures,
                                                  vk::Sampler sampler) const = 0;

    std::vector<vk::WriteDescriptorSet> writeDescriptor(const std::vector<vk::DescriptorSetLayoutBinding>& bindings,
                                                        const SubpassDescriptors& descriptors,
                                                        vk::DescriptorSet set) const;
    vk::SubpassDescription subpassDescription() const;
    std::vector<vk::ClearAttachment> clearAttachments(const std::vector<vk::ClearValue>& clearValues,
                                                      vk::ImageAspectFlags aspect) const;

    vk::DescriptorSetLayout descriptorSetLayout() const { return *m_setLayout; }
    vk::Pipeline pipeline() const { return *m_pipeline; }
    vk::PipelineLayout pipelineLayout() const { return *m_pipelineLayout; }

protected:
    // What every kind's createPipeline does with its description: index, handles and bindings.
    void buildPipeline(uint64_t subpassIndex, VulkanBase& context, vk::RenderPass renderPass, uint64_t tileSize,
                       const GraphicsPipelineDescription& description);

public:
    // The render engine sizes its descriptor pool from the bindings and writes set `index`.
    uint64_t index = 0;

protected:
    vk::UniqueDescriptorSetLayout m_setLayout;
    vk::UniquePipelineLayout m_pipelineLayout;
    vk::UniquePipeline m_pipeline;

public:
    std::vector<vk::DescriptorSetLayoutBinding> bindings;

protected:
    std::vector<vk::AttachmentReference> colorAttachments;
    std::vector<vk::AttachmentReference> inputAttachments;
    vk::AttachmentReference depthAttachment{0, vk::ImageLayout::eUndefined};
};

// Throws "Wrong texture for step <step>. Expected <expected> was <actual>" unless equal.
void checkTextureCount(uint64_t expected, uint64_t actual, const std::string& step);

// One subpass object per config, in order.
std::vector<std::unique_ptr<RenderSubpass>> createRenderSubpasses(const std::vector<SubpassConfig>& configs);

// The deghosting blend shader ranks exactly this many nearest images.
inline constexpr uint64_t deghostingRankCount = 15;

} // namespace corv::vulkan
