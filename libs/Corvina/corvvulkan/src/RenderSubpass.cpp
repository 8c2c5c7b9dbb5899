#include "corvvulkan/RenderSubpass.h"

#include "corvvulkan/Vertex.h"
#include "corvvulkan/shaderInterface.h"

namespace corv::vulkan {

namespace {

using L = vk::ImageLayout;
using T = AttachmentType;
using DT = vk::DescriptorType;
const auto V = vk::ShaderStageFlagBits::eVertex;
const auto F = vk::ShaderStageFlagBits::eFragment;
const vk::AttachmentReference vacant{VK_ATTACHMENT_UNUSED, L::eUndefined};

std::vector<vk::PushConstantRange> stitchingPushConstants()
{
    return {vk::PushConstantRange(V | F, 0, sizeof(PushConsts))};
}

// The pipelines that draw camera footprints: one vertex binding of camera vertices and the
// stitching push constants.
GraphicsPipelineDescription footprintPipeline(VulkanBase& c, ShaderModuleCache& s, const char* vertexShader,
                                              const char* fragmentShader,
                                              std::vector<vk::VertexInputAttributeDescription> attributes,
                                              const std::vector<BindingSpec>& bindings, size_t colorAttachments)
{
    GraphicsPipelineDescription d;
    d.bindings = makeLayoutBindings(bindings);
    d.vertexShader = loadShaderModule(s, c, vertexShader);
    d.fragmentShader = loadShaderModule(s, c, fragmentShader);
    d.vertexAttributes = std::move(attributes);
    d.vertexStride = sizeof(CameraVertex);
    d.colorAttachmentCount = colorAttachments;
    d.pushConstantRanges = stitchingPushConstants();
    return d;
}

DescriptorInfo imageInfos(DT type, std::vector<vk::DescriptorImageInfo> infos) { return {type, std::move(infos)}; }
DescriptorInfo bufferInfo(DT type, const vk::DescriptorBufferInfo& info) { return {type, std::vector{info}}; }
DescriptorInfo inputView(vk::ImageView view) { return imageInfos(DT::eInputAttachment, {{{}, view, L::eShaderReadOnlyOptimal}}); }
DescriptorInfo texture(vk::Sampler sampler, vk::ImageView view)
{
    return imageInfos(DT::eCombinedImageSampler, {{sampler, view, L::eShaderReadOnlyOptimal}});
}
DescriptorInfo inputViews(const Frame& frame, T type, uint64_t count, uint64_t layer)
{
    std::vector<vk::DescriptorImageInfo> infos;
    for (uint64_t k = 0; k < count; ++k) infos.push_back({{}, frame.image(type, k).view(layer, 0), L::eShaderReadOnlyOptimal});
    return imageInfos(DT::eInputAttachment, std::move(infos));
}
std::vector<DescriptorInfo> maskInfos(const MaskBufferHandles& masks)
{
    return {bufferInfo(DT::eStorageBuffer, masks[0]), bufferInfo(DT::eStorageBuffer, masks[1]),
            bufferInfo(DT::eStorageBuffer, masks[2])};
}

class MeshRenderSubpass final : public RenderSubpass {
public:
    void declareAttachments(const AttachmentList& a) override
    {
        depthAttachment = a.attachmentReference(T::MeshAltitude, 0, L::eDepthStencilAttachmentOptimal);
    }
    SubpassDescriptors collectDescriptors(const Frame&, uint64_t, const vk::DescriptorBufferInfo&, vk::Buffer,
                                          const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler) const override
    {
        checkTextureCount(0, textures.size(), "Mesh");
        return {index, {}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        GraphicsPipelineDescription d;
        d.vertexShader = loadShaderModule(s, c, "mesh.vert.spv");
        d.vertexAttributes = meshVertexAttributes();
        d.vertexStride = sizeof(MeshVertex);
        d.pushConstantRanges = stitchingPushConstants();
        return d;
    }
};

class MeshMapRenderSubpass final : public RenderSubpass {
public:
    MeshMapRenderSubpass(uint64_t n, bool nadir)
        : nearestImageIdx(n), depthBufferIndex(n % 2), previousDepthBufferIndex((n - 1) % 2), useNadirWeight(nadir) {}
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = a.attachmentReferences({{L::eColorAttachmentOptimal, nearestImageIdx, T::NearestMap},
                                                     {L::eColorAttachmentOptimal, nearestImageIdx, T::BlendWeight}});
        depthAttachment = a.attachmentReference(T::DistanceToCamera, depthBufferIndex, L::eDepthStencilAttachmentOptimal);
        inputAttachments = {a.attachmentReference(T::MeshAltitude, 0, L::eShaderReadOnlyOptimal),
                              nearestImageIdx > 0 ? a.attachmentReference(T::DistanceToCamera, previousDepthBufferIndex,
                                                              L::eShaderReadOnlyOptimal)
                                      : vacant};
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t, const vk::DescriptorBufferInfo& cameras,
                                          vk::Buffer, const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler) const override
    {
        checkTextureCount(0, textures.size(), "MeshMap");
        return {index,
                {bufferInfo(DT::eStorageBuffer, cameras), inputView(frame.image(T::MeshAltitude, 0).view(0, 0)),
                 inputView(frame.image(T::DistanceToCamera, previousDepthBufferIndex).view(0, 0))}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        auto d = footprintPipeline(c, s, "map.vert.spv", "map.mesh.frag.spv", mappingVertexAttributes(),
                                   {{DT::eStorageBuffer, V, 1}, {DT::eInputAttachment, F, 1}, {DT::eInputAttachment, F, 1}},
                                   colorAttachments.size());
        SpecializationConstants<5> k;
        k.values = {asU32(nearestImageIdx), useNadirWeight ? 1u : 0u, 0, 0, 0};
        d.specialization = k;
        return d;
    }

private:
    uint64_t nearestImageIdx, depthBufferIndex, previousDepthBufferIndex;
    bool useNadirWeight;
};

class DsmMapRenderSubpass final : public RenderSubpass {
public:
    explicit DsmMapRenderSubpass(const MappingSubpassConfig& c)
        : nearestImageIdx(c.nearestImageIdx), depthBufferIndex(nearestImageIdx % 2),
          previousDepthBufferIndex((nearestImageIdx - 1) % 2), useNadirWeight(c.useNadirWeight),
          checkOcclusion(c.checkOcclusion), checkOccludedFlag(c.checkOccludedFlag), fillOcclusionHoles(c.fillOcclusionHoles)
    {
    }
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = a.attachmentReferences({{L::eColorAttachmentOptimal, nearestImageIdx, T::NearestMap},
                                                     {L::eColorAttachmentOptimal, nearestImageIdx, T::BlendWeight}});
        colorAttachments.push_back(nearestImageIdx == 0 ? a.attachmentReference(T::DsmAltitude, 0, L::eColorAttachmentOptimal) : vacant);
        depthAttachment = a.attachmentReference(T::DistanceToCamera, depthBufferIndex, L::eDepthStencilAttachmentOptimal);
        inputAttachments = {
            nearestImageIdx > 0 ? a.attachmentReference(T::DistanceToCamera, previousDepthBufferIndex, L::eShaderReadOnlyOptimal) : vacant,
            checkOccludedFlag ? a.attachmentReference(T::OcclusionFlag, 0, L::eShaderReadOnlyOptimal) : vacant};
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t, const vk::DescriptorBufferInfo& cameras,
                                          vk::Buffer, const MaskBufferHandles& masks,
                                          const std::vector<vk::ImageView>& textures, vk::Sampler sampler) const override
    {
        checkTextureCount(1, textures.size(), "DsmMap");
        SubpassDescriptors result{index,
                                  {bufferInfo(DT::eStorageBuffer, cameras), texture(sampler, textures[0]),
                                   inputView(frame.image(T::DistanceToCamera, previousDepthBufferIndex).view(0, 0)),
                                   inputView(frame.image(T::OcclusionFlag, 0).view(0, 0))}};
        for (auto& m : maskInfos(masks)) result.descriptors.push_back(std::move(m));
        return result;
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        auto d = footprintPipeline(c, s, "map.vert.spv", "map.dsm.frag.spv", mappingVertexAttributes(),
                                   {{DT::eStorageBuffer, V, 1},
                                    {DT::eCombinedImageSampler, F, 1},
                                    {DT::eInputAttachment, F, 1},
                                    {DT::eInputAttachment, F, 1},
                                    {DT::eStorageBuffer, F, 1},
                                    {DT::eStorageBuffer, F, 1},
                                    {DT::eStorageBuffer, F, 1}},
                                   colorAttachments.size());
        SpecializationConstants<5> k;
        k.values = {asU32(nearestImageIdx), useNadirWeight, checkOcclusion, checkOccludedFlag, fillOcclusionHoles};
        d.specialization = k;
        return d;
    }

private:
    uint64_t nearestImageIdx, depthBufferIndex, previousDepthBufferIndex;
    bool useNadirWeight, checkOcclusion, checkOccludedFlag, fillOcclusionHoles;
};

class DsmOcclusionQueryRenderSubpass final : public RenderSubpass {
public:
    explicit DsmOcclusionQueryRenderSubpass(uint64_t n) : nearestImageIdx(n) {}
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = {a.attachmentReference(T::OcclusionFlag, 0, L::eColorAttachmentOptimal)};
        depthAttachment = a.attachmentReference(T::DistanceToCamera, nearestImageIdx % 2, L::eGeneral);
        inputAttachments = {a.attachmentReference(T::NearestMap, nearestImageIdx, L::eShaderReadOnlyOptimal)};
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t, const vk::DescriptorBufferInfo& cameras,
                                          vk::Buffer, const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler sampler) const override
    {
        checkTextureCount(1, textures.size(), "OcclusionQuery");
        return {index,
                {bufferInfo(DT::eStorageBuffer, cameras), texture(sampler, textures[0]),
                 inputView(frame.image(T::NearestMap, nearestImageIdx).view(0, 0))}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        auto d = footprintPipeline(c, s, "map.vert.spv", "map.dsm.occ.frag.spv", mappingVertexAttributes(),
                                   {{DT::eStorageBuffer, V, 1}, {DT::eCombinedImageSampler, F, 1}, {DT::eInputAttachment, F, 1}},
                                   colorAttachments.size());
        d.depthCompareOp = vk::CompareOp::eAlways;
        return d;
    }

    uint64_t nearestImageIdx;
};

class SampleRenderSubpass final : public RenderSubpass {
public:
    explicit SampleRenderSubpass(const SamplingSubpassConfig& c)
        : nearestImageIdx(c.nearestImageIdx), checkForFisheye(c.checkForFisheye),
          checkForRollingShutter(c.checkForRollingShutter), writeBlendWeight(c.writeBlendWeight)
    {
    }
    void declareAttachments(const AttachmentList& a) override
    {
        const uint64_t n = nearestImageIdx;
        colorAttachments = {a.attachmentReference(T::NearestImage, n, L::eColorAttachmentOptimal),
                              writeBlendWeight
                                  ? a.attachmentReference(T::AccumulatedBlendWeight, 0, L::eColorAttachmentOptimal)
                                  : vacant};
        const T altitude = a.countOf(T::MeshAltitude) != 0 ? T::MeshAltitude : T::DsmAltitude;
        inputAttachments = a.attachmentReferences({{L::eShaderReadOnlyOptimal, n, T::NearestMap},
                                                     {L::eShaderReadOnlyOptimal, 0, altitude},
                                                     {L::eShaderReadOnlyOptimal, 0, T::BlendWeight}});
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t, const vk::DescriptorBufferInfo&,
                                          vk::Buffer uniformBuffer, const MaskBufferHandles&,
                                          const std::vector<vk::ImageView>& textures, vk::Sampler sampler) const override
    {
        checkTextureCount(1, textures.size(), "Sample");
        T altitude;
        if (frame.attachmentCount(T::MeshAltitude) != 0) altitude = T::MeshAltitude;
        else if (frame.attachmentCount(T::DsmAltitude) != 0) altitude = T::DsmAltitude;
        else throw std::runtime_error("Wrong depth attachments configuration");
        return {index,
                {bufferInfo(DT::eUniformBuffer, {uniformBuffer, 0, sizeof(CameraSamplingData)}),
                 inputView(frame.image(T::NearestMap, nearestImageIdx).view(0, 0)),
                 inputView(frame.image(altitude, 0).view(0, 0)), inputView(frame.image(T::BlendWeight, 0).view(0, 0)),
                 texture(sampler, textures[0])}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        auto d = footprintPipeline(c, s, "sample.vert.spv", "sample.frag.spv", samplingVertexAttributes(),
                                   {{DT::eUniformBuffer, F, 1},
                                    {DT::eInputAttachment, F, 1},
                                    {DT::eInputAttachment, F, 1},
                                    {DT::eInputAttachment, F, 1},
                                    {DT::eCombinedImageSampler, F, 1}},
                                   colorAttachments.size());
        SpecializationConstants<3> k;
        k.values = {checkForFisheye, checkForRollingShutter, writeBlendWeight};
        d.specialization = k;
        d.blendEnable = writeBlendWeight;
        return d;
    }

    uint64_t nearestImageIdx;
    bool checkForFisheye, checkForRollingShutter, writeBlendWeight;
};

// The three blending kinds draw one full-screen triangle and read only input attachments.
GraphicsPipelineDescription blendPipeline(VulkanBase& c, ShaderModuleCache& s, const char* fragment,
                                          const std::vector<BindingSpec>& specs, size_t colorAttachments)
{
    GraphicsPipelineDescription d;
    d.bindings = makeLayoutBindings(specs);
    d.vertexShader = loadShaderModule(s, c, "blend.vert.spv");
    d.fragmentShader = loadShaderModule(s, c, fragment);
    d.colorAttachmentCount = colorAttachments;
    d.depthTestEnable = false;
    return d;
}

class BlendRenderSubpass final : public RenderSubpass {
public:
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = {a.attachmentReference(T::CompositeImage, 0, L::eColorAttachmentOptimal)};
        const auto r = L::eShaderReadOnlyOptimal;
        inputAttachments = a.attachmentReferences({{r, 0, T::NearestImage}, {r, 1, T::NearestImage}, {r, 0, T::BlendWeight},
                                                     {r, 1, T::BlendWeight}, {r, 0, T::NearestMap}, {r, 1, T::NearestMap}});
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t layer, const vk::DescriptorBufferInfo&, vk::Buffer,
                                          const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler) const override
    {
        checkTextureCount(0, textures.size(), "Blend");
        return {index,
                {inputViews(frame, T::NearestImage, 2, layer), inputViews(frame, T::BlendWeight, 2, 0),
                 inputViews(frame, T::NearestMap, 2, 0)}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        return blendPipeline(c, s, "blend.frag.spv",
                             {{DT::eInputAttachment, F, 2}, {DT::eInputAttachment, F, 2}, {DT::eInputAttachment, F, 2}},
                             colorAttachments.size());
    }
};

class BlendFullRenderSubpass final : public RenderSubpass {
public:
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = {a.attachmentReference(T::CompositeImage, 0, L::eColorAttachmentOptimal)};
        inputAttachments = a.attachmentReferences({{L::eShaderReadOnlyOptimal, 0, T::NearestImage},
                                                     {L::eShaderReadOnlyOptimal, 0, T::AccumulatedBlendWeight}});
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t layer, const vk::DescriptorBufferInfo&, vk::Buffer,
                                          const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler) const override
    {
        checkTextureCount(0, textures.size(), "Blend");
        return {index,
                {inputView(frame.image(T::NearestImage, 0).view(layer, 0)),
                 inputView(frame.image(T::AccumulatedBlendWeight, 0).view(layer, 0))}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        return blendPipeline(c, s, "blend.full.frag.spv", {{DT::eInputAttachment, F, 1}, {DT::eInputAttachment, F, 1}},
                             colorAttachments.size());
    }
};

class DeghostBlendRenderSubpass final : public RenderSubpass {
public:
    explicit DeghostBlendRenderSubpass(uint64_t count) : nearestCameraCount(count)
    {
        if (count == 0) throw std::invalid_argument("DeghostBlendRenderSubpass: nearest camera count must not be 0");
    }
    void declareAttachments(const AttachmentList& a) override
    {
        colorAttachments = {a.attachmentReference(T::CompositeImage, 0, L::eColorAttachmentOptimal)};
        inputAttachments.clear();
        for (const T type : {T::NearestImage, T::BlendWeight})
            for (uint64_t k = 0; k < nearestCameraCount; ++k)
                inputAttachments.push_back(a.attachmentReference(type, k, L::eShaderReadOnlyOptimal));
    }
    SubpassDescriptors collectDescriptors(const Frame& frame, uint64_t layer, const vk::DescriptorBufferInfo&, vk::Buffer,
                                          const MaskBufferHandles&, const std::vector<vk::ImageView>& textures,
                                          vk::Sampler) const override
    {
        checkTextureCount(0, textures.size(), "Blend");
        return {index, {inputViews(frame, T::NearestImage, nearestCameraCount, layer), inputViews(frame, T::BlendWeight, nearestCameraCount, 0)}};
    }

    void createPipeline(uint64_t subpassIndex, VulkanBase& context, ShaderModuleCache& shaders, vk::RenderPass renderPass,
                        uint64_t tileSize) override
    {
        buildPipeline(subpassIndex, context, renderPass, tileSize, description(context, shaders));
    }

private:
    GraphicsPipelineDescription description(VulkanBase& c, ShaderModuleCache& s) const
    {
        const uint32_t n = asU32(nearestCameraCount);
        return blendPipeline(c, s, "blend.deghost.frag.spv", {{DT::eInputAttachment, F, n}, {DT::eInputAttachment, F, n}},
                             colorAttachments.size());
    }

    uint64_t nearestCameraCount;
};

} // namespace

void RenderSubpass::buildPipeline(uint64_t subpassIndex, VulkanBase& context, vk::RenderPass renderPass, uint64_t tileSize,
                                  const GraphicsPipelineDescription& description)
{
    index = subpassIndex;
    createGraphicsPipeline(context, renderPass, subpassIndex, tileSize, description, m_setLayout, m_pipelineLayout,
                           m_pipeline, bindings);
}

std::vector<vk::WriteDescriptorSet> RenderSubpass::writeDescriptor(const std::vector<vk::DescriptorSetLayoutBinding>& bindings,
                                                                   const SubpassDescriptors& descriptors,
                                                                   vk::DescriptorSet set) const
{
    if (bindings.size() != descriptors.descriptors.size())
        throw std::runtime_error("RenderSubpass::writeDescriptor: binding count must match descriptor count");
    std::vector<vk::WriteDescriptorSet> writes;
    for (size_t i = 0; i < bindings.size(); ++i) {
        vk::WriteDescriptorSet w(set, bindings[i].binding, 0, bindings[i].descriptorCount, bindings[i].descriptorType);
        const auto& infos = descriptors.descriptors[i].infos;
        if (const auto* images = std::get_if<std::vector<vk::DescriptorImageInfo>>(&infos)) w.pImageInfo = images->data();
        else w.pBufferInfo = std::get<std::vector<vk::DescriptorBufferInfo>>(infos).data();
        writes.push_back(w);
    }
    return writes;
}

vk::SubpassDescription RenderSubpass::subpassDescription() const
{
    vk::SubpassDescription d({}, vk::PipelineBindPoint::eGraphics, inputAttachments, colorAttachments);
    const bool noDepth = depthAttachment.attachment == 0 && depthAttachment.layout == vk::ImageLayout::eUndefined;
    if (!noDepth) d.pDepthStencilAttachment = &depthAttachment;
    return d;
}

std::vector<vk::ClearAttachment> RenderSubpass::clearAttachments(const std::vector<vk::ClearValue>& clearValues,
                                                                 vk::ImageAspectFlags aspect) const
{
    std::vector<vk::ClearAttachment> clears;
    for (size_t i = 0; i < colorAttachments.size(); ++i) {
        const auto& r = colorAttachments[i];
        if (r.attachment == VK_ATTACHMENT_UNUSED) continue;
        clears.push_back({vk::ImageAspectFlagBits::eColor, asU32(i), lookup(clearValues, r.attachment)});
    }
    const auto depthStencil = aspect & (vk::ImageAspectFlagBits::eDepth | vk::ImageAspectFlagBits::eStencil);
    if (depthStencil) clears.push_back({depthStencil, 0, lookup(clearValues, depthAttachment.attachment)});
    return clears;
}

void checkTextureCount(uint64_t expected, uint64_t actual, const std::string& step)
{
    if (expected != actual)
        throw std::runtime_error("Wrong texture for step " + step + ". Expected " + std::to_string(expected) + " was " +
                                 std::to_string(actual));
}

std::vector<std::unique_ptr<RenderSubpass>> createRenderSubpasses(const std::vector<SubpassConfig>& configs)
{
    std::vector<std::unique_ptr<RenderSubpass>> subpasses;
    for (const auto& config : configs) {
        if (const auto* m = std::get_if<MappingSubpassConfig>(&config)) {
            switch (m->type) {
            case 0: subpasses.push_back(std::make_unique<MeshRenderSubpass>()); break;
            case 1: subpasses.push_back(std::make_unique<MeshMapRenderSubpass>(m->nearestImageIdx, m->useNadirWeight)); break;
            case 2: subpasses.push_back(std::make_unique<DsmMapRenderSubpass>(*m)); break;
            case 3: subpasses.push_back(std::make_unique<DsmOcclusionQueryRenderSubpass>(m->nearestImageIdx)); break;
            default: throw std::runtime_error("Invalid render subpass config");
            }
        } else if (const auto* s = std::get_if<SamplingSubpassConfig>(&config)) {
            subpasses.push_back(std::make_unique<SampleRenderSubpass>(*s));
        } else if (const auto* b = std::get_if<BlendingSubpassConfig>(&config)) {
            switch (b->type) {
            case 0: subpasses.push_back(std::make_unique<BlendRenderSubpass>()); break;
            case 1: subpasses.push_back(std::make_unique<BlendFullRenderSubpass>()); break;
            case 2: subpasses.push_back(std::make_unique<DeghostBlendRenderSubpass>(b->nearestCameraCount)); break;
            default: throw std::runtime_error("Invalid render subpass config");
            }
        } else {
            throw std::runtime_error("Invalid render subpass config");
        }
    }
    return subpasses;
}

} // namespace corv::vulkan
