#pragma once

#include "corvvulkan/EngineParameters.h"
#include "corvvulkan/OcclusionPyramid.h"
#include "corvvulkan/RenderSubpass.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace corv::vulkan {

struct RenderPassDescription {
    AttachmentList attachments;
    std::vector<SubpassConfig> subpasses;
    std::vector<vk::SubpassDependency> dependencies;
};

// Describes the three render passes of one ground model and blending algorithm.
class EngineConfig {
public:
    virtual RenderPassDescription describeMappingPass(const EngineParameters& p) const = 0;
    virtual RenderPassDescription describeSamplingPass(const EngineParameters& p) const = 0;
    virtual RenderPassDescription describeBlendingPass(const EngineParameters& p) const = 0;
    virtual ~EngineConfig() = default;
};

struct RenderPass {
    AttachmentList attachments;
    vk::UniqueSampler sampler;
    vk::UniqueRenderPass renderPass;
    std::vector<std::unique_ptr<RenderSubpass>> subpasses;
};

struct RenderPassBuildContext {
    VulkanBase& context;
    ShaderModuleCache& shaders;
    uint64_t tileSize;
    bool createPipelines = true;
};

RenderPass buildRenderPass(const RenderPassBuildContext& build, const RenderPassDescription& description,
                           uint64_t passIndex);

// Mapping, sampling and blending pass of a run. With blendOnCpu the blending pass gets no
// pipelines, so nothing asks the device for the blending shaders' needs.
std::vector<RenderPass> createRenderPasses(VulkanBase& context, uint64_t tileSize, int groundModel,
                                           const EngineParameters& parameters);

struct DescriptorSetCounts {
    uint64_t occlusionGroups = 0;
    uint64_t mappingGroups = 0;
    uint64_t samplingGroups = 0;
    uint64_t blendingGroups = 0;
};

using DescriptorSetGroups = std::vector<std::vector<vk::DescriptorSet>>;

// Everything of the renderer that does not change from tile to tile.
class RenderEngine {
public:
    RenderEngine(VulkanBase& context, uint64_t tileSize, int groundModel, const EngineParameters& parameters);

    vk::UniqueDescriptorPool createDescriptorPool(VulkanBase& context, const DescriptorSetCounts& counts) const;
    DescriptorSetGroups allocateMappingSets(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups) const;
    DescriptorSetGroups allocateSamplingSets(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups) const;
    DescriptorSetGroups allocateBlendingSets(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups) const;
    DescriptorSetGroups allocateOcclusionSets(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups) const;
    Frame createFrameResources(VulkanBase& context) const;

    // Descriptor writes of a frame or sampling slot: every subpass of the pass says what its set
    // holds, and all sets of the group are written in one update. The mapping pass reads the
    // surface model through dsmImage's whole mip chain; a mesh run passes nullptr.
    void writeMappingDescriptors(VulkanBase& context, const Frame& frame, const Buffer& cameraStorageBuffer,
                                 const std::array<Buffer, 3>& maskBuffers, const Image* dsmImage,
                                 const std::vector<vk::DescriptorSet>& sets) const;
    void writeSamplingDescriptors(VulkanBase& context, const Frame& frame, const Image& texture,
                                  const Buffer& uniformBuffer, const std::vector<vk::DescriptorSet>& sets) const;
    void writeBlendingDescriptors(VulkanBase& context, const Frame& frame, uint64_t layer,
                                  const std::vector<vk::DescriptorSet>& sets) const;
    // Set j reads mip j and writes mip j + 1 of layer 0; nothing without a pyramid or sets.
    void writeOcclusionDescriptors(VulkanBase& context, const Image& dsmImage,
                                   const std::vector<vk::DescriptorSet>& sets) const;
    // Builds mip levels 1 .. levelCount of dsmImage; nothing without a pyramid pipeline.
    void recordOcclusionPyramid(VulkanBase& context, vk::CommandBuffer cb, const std::vector<vk::DescriptorSet>& levelSets,
                                const Image& dsmImage, uint64_t levelCount) const;

    const OcclusionPyramidPipeline* occlusionPyramid() const { return m_pyramid ? &*m_pyramid : nullptr; }
    uint64_t pyramidLevels() const { return m_pyramidLevels; }

    // Recording of the three passes into a command buffer (each begins and ends its render pass).
    void recordDsmMappingPass(vk::CommandBuffer cb, const Frame& frame, vk::Buffer vertexBuffer, vk::Buffer indexBuffer,
                              const void* pushConstants, const std::vector<vk::DescriptorSet>& sets, uint64_t indexCount,
                              std::optional<vk::Rect2D> renderArea, bool clear) const;
    void recordMeshMappingPass(vk::CommandBuffer cb, const Frame& frame, vk::Buffer vertexBuffer, vk::Buffer tileIndexBuffer,
                               vk::Buffer meshVertexBuffer, vk::Buffer meshIndexBuffer, const void* pushConstants,
                               const std::vector<vk::DescriptorSet>& sets, uint64_t tileIndexCount, uint64_t meshIndexCount,
                               std::optional<vk::Rect2D> renderArea, bool clear) const;
    void recordSamplingPass(vk::CommandBuffer cb, const Frame& frame, uint64_t layer, vk::Buffer vertexBuffer,
                            vk::Buffer indexBuffer, const void* pushConstants, const std::vector<vk::DescriptorSet>& sets,
                            uint64_t firstIndex) const;
    void recordBlendingPass(vk::CommandBuffer cb, const Frame& frame, uint64_t layer,
                            const std::vector<vk::DescriptorSet>& sets) const;

private:
    friend struct RenderEngineProbe; // the tests' view of the three passes

    const RenderPass& mappingPass() const { return m_mappingPass; }
    const RenderPass& samplingPass() const { return m_samplingPass; }
    const RenderPass& blendingPass() const { return m_blendingPass; }
    DescriptorSetGroups allocate(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups,
                                 const std::vector<vk::DescriptorSetLayout>& layouts) const;

    int m_groundModel;
    uint64_t m_tileSize;
    uint64_t m_nearestCameraCount;
    uint64_t m_layerCount;
    RenderPass m_mappingPass;
    RenderPass m_samplingPass;
    RenderPass m_blendingPass;
    std::optional<OcclusionPyramidPipeline> m_pyramid;
    vk::UniqueSampler m_pyramidSampler;
    uint64_t m_pyramidLevels = 0;
};

// Clears the attachments of a subpass inside its render pass, one rectangle of one layer each.
void clearSubpassAttachments(vk::CommandBuffer cb, const RenderSubpass& subpass, vk::ImageAspectFlags aspect,
                             const std::vector<vk::ClearValue>& clearValues, const vk::Rect2D& rect, uint64_t layer);

} // namespace corv::vulkan

namespace corv::vulkan {

// The layout changes the stitching steps make around the passes (one barrier over the image).
enum class ImageTransition : uint32_t {
    ColorAttachmentToTransferSrc = 0,
    TransferSrcToColorAttachment = 1,
    UndefinedToTransferDst = 2,
    UndefinedToColorAttachment = 3,
    UndefinedToInputAttachment = 4,
    UndefinedToDepthAttachment = 5,
    TransferDstToShaderRead = 6,
    TransferDstToColorAttachment = 7,
    TransferDstToDepthAttachment = 8,
    TransferDstToInputAttachment = 9,
    ComputeWriteToFragmentRead = 10,
};

void transitionImage(VulkanBase& context, vk::CommandBuffer cb, const Image& image, ImageTransition transition);
// UndefinedToTransferDst, a clear of every level and layer, TransferDstToColorAttachment.
void clearColorImage(VulkanBase& context, vk::CommandBuffer cb, const Image& image, const vk::ClearColorValue& color);
// One buffer memory barrier from offset 0, queue families ignored: over the whole buffer, or
// over the first size bytes of a raw handle.
void bufferBarrier(vk::CommandBuffer cb, const Buffer& buffer, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                   vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage);
void bufferRangeBarrier(vk::CommandBuffer cb, vk::Buffer buffer, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                        vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage, uint64_t size);

} // namespace corv::vulkan
