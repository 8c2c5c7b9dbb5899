/*
 * Describes, builds and records the three render passes of a tile: mapping finds the nearest
 * cameras per pixel, sampling fetches their colours, and blending combines them.
 * chooseEngineConfig picks a configuration from the ground model and blending type, and
 * buildRenderPass turns its descriptions into Vulkan objects that RenderEngine keeps. A caller
 * creates a descriptor pool, allocates the sets from it, writes them and then records the passes.
 * Subpass order ties it all together, since descriptor sets, pipelines and dependencies are
 * matched by subpass index. The end of the file holds the image and buffer barriers used around
 * the passes.
 */
#include "corvvulkan/RenderEngine.h"

#include "EngineConfigChoice.h"

#include "corvvulkan/helper.h"
#include "corvvulkan/shaderInterface.h"

#include <map>

namespace corv::vulkan {

namespace {

using L = vk::ImageLayout;
using Load = vk::AttachmentLoadOp;
using Store = vk::AttachmentStoreOp;
using D = DependencyType;
// As the destination of a dependency this stands for the commands that follow the render pass.
constexpr uint32_t external = VK_SUBPASS_EXTERNAL;

vk::ClearValue uintClear(uint32_t v) { return vk::ClearColorValue(std::array<uint32_t, 4>{v, v, v, v}); }

// The number is cast unchecked, so imageFormat must hold a valid vk::Format value.
vk::Format colorFormat(const EngineParameters& p) { return static_cast<vk::Format>(p.imageFormat); }

// Full blending accumulates in float images.
vk::Format fullSamplingFormat(const EngineParameters& p)
{
    // The two listed formats keep their four channels and become eR32G32B32A32Sfloat; a
    // single-channel format such as eR16Unorm becomes eR32Sfloat.
    const auto f = colorFormat(p);
    return (f == vk::Format::eR8G8B8A8Unorm || f == vk::Format::eR16G16B16A16Unorm) ? vk::Format::eR32G32B32A32Sfloat
                                                                                     : vk::Format::eR32Sfloat;
}

// The pass leaves the composite in the transfer source layout, so it can be copied out without a
// further layout change. The dependency on external in each blending pass makes that copy wait for
// the colour writes.
AttachmentDeclaration composite(const EngineParameters& p)
{
    return compositeImageAttachment(colorFormat(p), p.layerCount, Load::eClear, Store::eStore, L::eUndefined,
                                    L::eTransferSrcOptimal);
}

// The results are stored because later passes of the same tile read them. firstWeight is the clear
// value of the blend weights: the deghosting configurations pass 0, the others 0xFFFF. The DSM
// path adds the occlusion flag attachment that its query subpasses need.
AttachmentList mappingAttachments(const EngineParameters& p, bool mesh, uint32_t firstWeight)
{
    const uint64_t n = p.nearestCameraCount;
    std::vector<AttachmentDeclaration> list{nearestMapAttachments(n, Store::eStore), blendWeightAttachments(n, uintClear(firstWeight)),
                                            mesh ? meshAltitudeAttachment(Store::eStore) : dsmAltitudeAttachment(Store::eStore),
                                            distanceToCameraAttachments(Store::eStore)};
    if (!mesh) list.push_back(occlusionFlagAttachment());
    return AttachmentList(std::move(list));
}

// The colours are loaded and stored, so each recorded sampling pass adds to what earlier ones
// wrote; they must have been cleared before the first. Full blending adds the accumulated weights
// and switches the colours to a float format, which has to be the one fullBlendingPass declares.
AttachmentList samplingAttachments(const EngineParameters& p, bool mesh, bool full)
{
    const uint64_t n = p.nearestCameraCount;
    std::vector<AttachmentDeclaration> list{nearestMapAttachments(n, Store::eDontCare), blendWeightAttachments(n, uintClear(0xFFFF)),
                                            mesh ? meshAltitudeAttachment(Store::eDontCare) : dsmAltitudeAttachment(Store::eDontCare)};
    if (full) list.push_back(accumulatedBlendWeightAttachment(p.layerCount));
    list.push_back(nearestImageAttachments(n, full ? fullSamplingFormat(p) : colorFormat(p), p.layerCount, Load::eLoad,
                                           Store::eStore, L::eColorAttachmentOptimal));
    return AttachmentList(std::move(list));
}

// Subpass i handles rank i. writeBlendWeight is true for full blending, which runs a single
// subpass and sums up weights, and false for the ranked variants.
std::vector<SubpassConfig> sampleSubpasses(const EngineParameters& p, uint64_t count, bool writeBlendWeight)
{
    std::vector<SubpassConfig> subpasses;
    for (uint64_t i = 0; i < count; ++i)
        subpasses.push_back(SamplingSubpassConfig{i, p.checkForFisheye, p.checkForRollingShutter, writeBlendWeight});
    return subpasses;
}

// Links each subpass to the one before it: a count of 3 gives the dependencies 0 to 1 and 1 to 2.
// With a count of 0 or 1 there is nothing to link and the list stays empty.
std::vector<vk::SubpassDependency> chainedInputReads(uint64_t count)
{
    std::vector<vk::SubpassDependency> deps;
    for (uint64_t i = 1; i < count; ++i) deps.push_back(makeSubpassDependency(D::InputReadToInputRead, asU32(i - 1), asU32(i)));
    return deps;
}

// The first number in BlendingSubpassConfig equals the blendingType case that leads here: 0 for
// this pass, 1 for full blending and 2 for deghosting. The sampled colours are not needed after
// the composite is written, so their contents may be dropped.
RenderPassDescription fastBlendingPass(const EngineParameters& p)
{
    const uint64_t n = p.nearestCameraCount;
    return {AttachmentList({nearestMapAttachments(n, Store::eDontCare), blendWeightAttachments(n, uintClear(0xFFFF)),
                            nearestImageAttachments(n, colorFormat(p), p.layerCount, Load::eLoad, Store::eDontCare,
                                                    L::eColorAttachmentOptimal),
                            composite(p)}),
            {BlendingSubpassConfig{0, 1}},
            {makeSubpassDependency(D::ColorWriteToTransferRead, 0, external)}};
}

// Uses the same float format as the full sampling pass, because both passes work on the same
// images of the frame.
RenderPassDescription fullBlendingPass(const EngineParameters& p)
{
    return {AttachmentList({accumulatedBlendWeightAttachment(p.layerCount),
                            nearestImageAttachments(p.nearestCameraCount, fullSamplingFormat(p), p.layerCount, Load::eLoad,
                                                    Store::eStore, L::eColorAttachmentOptimal),
                            composite(p)}),
            {BlendingSubpassConfig{1, 1}},
            {makeSubpassDependency(D::ColorWriteToTransferRead, 0, external)}};
}

// The clear value 0 matches the firstWeight that both deghosting configurations give to their
// mapping pass. All n ranks are passed to the one subpass, which is why createRenderPasses checks
// the camera count for this blending type.
RenderPassDescription deghostingBlendingPass(const EngineParameters& p)
{
    const uint64_t n = p.nearestCameraCount;
    return {AttachmentList({blendWeightAttachments(n, uintClear(0)),
                            nearestImageAttachments(n, colorFormat(p), p.layerCount, Load::eLoad, Store::eDontCare,
                                                    L::eColorAttachmentOptimal),
                            composite(p)}),
            {BlendingSubpassConfig{2, n}},
            {makeSubpassDependency(D::ColorWriteToTransferRead, 0, external)}};
}

// Per rank: find the camera, query its occlusion, find it again with the occlusion flag.
RenderPassDescription dsmRankedMapping(const EngineParameters& p, bool nadir, uint32_t firstWeight)
{
    RenderPassDescription d{mappingAttachments(p, false, firstWeight), {}, {}};
    // Rank i takes the subpasses 3i, 3i + 1 and 3i + 2. recordDsmMappingPass depends on this
    // grouping when it decides where a rank begins.
    for (uint64_t i = 0; i < p.nearestCameraCount; ++i) {
        d.subpasses.push_back(MappingSubpassConfig{2, i, nadir, false, false, false});
        d.subpasses.push_back(MappingSubpassConfig{3, i});
        d.subpasses.push_back(MappingSubpassConfig{2, i, nadir, true, true, p.fillOcclusionHoles});
        // a is the index of the rank's query subpass. For rank 1 it is 4, so the dependencies run
        // from 3 to 4 and from 4 to 5: the query waits for colour and depth of the first search,
        // and the second search waits for the query's result.
        const uint32_t a = asU32(3 * i + 1);
        d.dependencies.push_back(makeSubpassDependency(D::ColorWriteToInputRead, a - 1, a));
        d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToDepthAccess, a - 1, a));
        d.dependencies.push_back(makeSubpassDependency(D::ColorWriteToInputRead, a, a + 1));
        d.dependencies.push_back(makeSubpassDependency(D::ColorWriteToColorWrite, a, a + 1));
        d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToDepthAccess, a, a + 1));
        // From the second rank on, the first search reads the depth that the previous rank ended
        // with. For rank 1 that is the dependency from subpass 2 to subpass 3. Rank 0 has no
        // predecessor, and a - 2 would wrap below zero.
        if (i >= 1) {
            d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToInputRead, a - 2, a - 1));
            if (nadir) d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToDepthAccess, a - 2, a - 1));
        }
    }
    return d;
}

} // namespace

// The six configurations: one per ground model and blending algorithm.
class DsmFastEngineConfig : public EngineConfig {
public:
    // The base variant searches without the nadir flag and starts the blend weights at 0xFFFF.
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override { return dsmRankedMapping(p, false, 0xFFFF); }
    RenderPassDescription describeSamplingPass(const EngineParameters& p) const override
    {
        // One sampling subpass per rank, chained in rank order.
        return {samplingAttachments(p, false, false), sampleSubpasses(p, p.nearestCameraCount, false),
                chainedInputReads(p.nearestCameraCount)};
    }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return fastBlendingPass(p); }
};

// Keeps the inherited sampling pass, but maps with the nadir flag set and weights starting at 0,
// and blends with the deghosting subpass.
class DsmDeghostingConfig : public DsmFastEngineConfig {
public:
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override { return dsmRankedMapping(p, true, 0); }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return deghostingBlendingPass(p); }
};

// Full blending has no ranks to step through: a single mapping subpass and a single sampling
// subpass are enough, so neither pass has internal dependencies. The sampling subpass also writes
// the blend weights that the blending pass reads.
class DsmFullEngineConfig : public EngineConfig {
public:
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override
    {
        return {mappingAttachments(p, false, 0xFFFF), {MappingSubpassConfig{2, 0, true, true, false, p.fillOcclusionHoles}}, {}};
    }
    RenderPassDescription describeSamplingPass(const EngineParameters& p) const override
    {
        return {samplingAttachments(p, false, true), sampleSubpasses(p, 1, true), {}};
    }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return fullBlendingPass(p); }
};

class MeshFastEngineConfig : public EngineConfig {
public:
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override
    {
        // Subpass 0 draws the mesh, and subpasses 1 and 2 find ranks 0 and 1 from the depth
        // written before them. The number of ranks is fixed at two here and does not follow
        // nearestCameraCount; the sampling pass below uses two subpasses to match.
        return {mappingAttachments(p, true, 0xFFFF),
                {MappingSubpassConfig{0}, MappingSubpassConfig{1, 0, false}, MappingSubpassConfig{1, 1, false}},
                {makeSubpassDependency(D::DepthWriteToInputRead, 0, 1), makeSubpassDependency(D::DepthWriteToInputRead, 1, 2),
                 makeSubpassDependency(D::DepthWriteToDepthAccess, 1, 2)}};
    }
    RenderPassDescription describeSamplingPass(const EngineParameters& p) const override
    {
        return {samplingAttachments(p, true, false), sampleSubpasses(p, 2, false), chainedInputReads(2)};
    }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return fastBlendingPass(p); }
};

// Unlike its base class it maps and samples as many ranks as nearestCameraCount asks for, so both
// methods have to be overridden together.
class MeshDeghostingConfig : public MeshFastEngineConfig {
public:
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override
    {
        RenderPassDescription d{mappingAttachments(p, true, 0), {MappingSubpassConfig{0}}, {}};
        for (uint64_t k = 0; k < p.nearestCameraCount; ++k) d.subpasses.push_back(MappingSubpassConfig{1, k, true});
        d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToInputRead, 0, 1));
        // Subpass 0 is the mesh, so rank k sits in subpass k + 1. With 3 cameras there are 4
        // subpasses, and this loop adds the links 1 to 2 and 2 to 3 to the link 0 to 1 above. Each
        // rank reads the depth of the one before and then writes its own.
        for (uint64_t s = 1; s < p.nearestCameraCount; ++s) {
            d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToInputRead, asU32(s), asU32(s + 1)));
            d.dependencies.push_back(makeSubpassDependency(D::DepthWriteToDepthAccess, asU32(s), asU32(s + 1)));
        }
        return d;
    }
    RenderPassDescription describeSamplingPass(const EngineParameters& p) const override
    {
        return {samplingAttachments(p, true, false), sampleSubpasses(p, p.nearestCameraCount, false),
                chainedInputReads(p.nearestCameraCount)};
    }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return deghostingBlendingPass(p); }
};

// The mesh still needs its own subpass for the depth, followed by a single mapping subpass;
// sampling and blending work as in the DSM variant.
class MeshFullEngineConfig : public EngineConfig {
public:
    RenderPassDescription describeMappingPass(const EngineParameters& p) const override
    {
        return {mappingAttachments(p, true, 0xFFFF), {MappingSubpassConfig{0}, MappingSubpassConfig{1, 0, true}},
                {makeSubpassDependency(D::DepthWriteToInputRead, 0, 1)}};
    }
    RenderPassDescription describeSamplingPass(const EngineParameters& p) const override
    {
        return {samplingAttachments(p, true, true), sampleSubpasses(p, 1, true), {}};
    }
    RenderPassDescription describeBlendingPass(const EngineParameters& p) const override { return fullBlendingPass(p); }
};

// Any ground model other than 1 is treated as a DSM. An unknown blending type throws before any
// render pass is built. The explicit pointer type in the first branch gives the conditional a
// common type, as the two classes are otherwise unrelated to each other.
std::unique_ptr<EngineConfig> chooseEngineConfig(int groundModel, uint32_t blendingType)
{
    const bool mesh = groundModel == 1;
    switch (blendingType) {
    case 0: return mesh ? std::unique_ptr<EngineConfig>(new MeshFastEngineConfig) : std::make_unique<DsmFastEngineConfig>();
    case 1: return mesh ? std::unique_ptr<EngineConfig>(new MeshFullEngineConfig) : std::make_unique<DsmFullEngineConfig>();
    case 2: return mesh ? std::unique_ptr<EngineConfig>(new MeshDeghostingConfig) : std::make_unique<DsmDeghostingConfig>();
    default: throw std::invalid_argument("blending type not supported");
    }
}

// Works in a fixed order: create the subpasses, let them declare their attachments, describe them,
// create the render pass and then the pipelines. The vk::SubpassDescription entries point to
// arrays they do not own, so the subpass objects must stay alive until the render pass is created.
RenderPass buildRenderPass(const RenderPassBuildContext& build, const RenderPassDescription& description, uint64_t passIndex)
{
    RenderPass pass;
    pass.attachments = description.attachments;
    pass.subpasses = createRenderSubpasses(description.subpasses);
    for (auto& s : pass.subpasses) s->declareAttachments(pass.attachments);
    const auto attachments = pass.attachments.attachmentDescriptions();
    std::vector<vk::SubpassDescription> subpasses;
    for (const auto& s : pass.subpasses) subpasses.push_back(s->subpassDescription());
    pass.renderPass = build.context.device().createRenderPassUnique({{}, attachments, subpasses, description.dependencies});
    // A pipeline is tied to a finished render pass and a subpass index, so this cannot happen
    // earlier. When tiles are blended on the CPU the blending pass skips this step and has no
    // pipelines.
    if (build.createPipelines)
        for (size_t i = 0; i < pass.subpasses.size(); ++i)
            pass.subpasses[i]->createPipeline(i, build.context, build.shaders, *pass.renderPass, build.tileSize);
    // Mapping (0) gets the sampler with normalized coordinates, sampling (1) the one that
    // addresses texels. Blending (2) gets none.
    if (passIndex < 2) pass.sampler = createRenderPassSampler(build.context, int(passIndex));
    return pass;
}

// Returns the passes in the order mapping, sampling, blending, which the RenderEngine constructor
// relies on. The parameters are checked before the first device object is created.
std::vector<RenderPass> createRenderPasses(VulkanBase& context, uint64_t tileSize, int groundModel,
                                           const EngineParameters& parameters)
{
    const auto config = chooseEngineConfig(groundModel, parameters.blendingType);
    const uint64_t n = parameters.nearestCameraCount;
    // No rank would leave the ranked passes without subpasses, which the device cannot build.
    if (n == 0) {
        if (parameters.blendingType == 2)
            throw std::invalid_argument("DeghostBlendRenderSubpass: nearest camera count must not be 0");
        throw std::invalid_argument("nearest camera count must not be 0");
    }
    // The deghosting shader ranks a fixed number of images; any other count would read
    // attachments that do not exist. Tiles blended on the CPU never run it.
    if (parameters.blendingType == 2 && !parameters.blendOnCpu && n != deghostingRankCount)
        throw std::invalid_argument("deghosting blending needs exactly " + std::to_string(deghostingRankCount) +
                                    " nearest cameras, not " + std::to_string(n));
    // The three passes share this cache while their pipelines are built. It may go away on return,
    // since Vulkan pipelines do not need their shader modules once they exist.
    ShaderModuleCache shaders(8);
    shaders.max_load_factor(1.0f);
    std::vector<RenderPass> passes;
    passes.reserve(3);
    const auto mapping = config->describeMappingPass(parameters);
    const auto sampling = config->describeSamplingPass(parameters);
    const auto blending = config->describeBlendingPass(parameters);
    passes.push_back(buildRenderPass({context, shaders, tileSize}, mapping, 0));
    passes.push_back(buildRenderPass({context, shaders, tileSize}, sampling, 1));
    // Even with blending on the CPU the render pass itself is created, because
    // createFrameResources hands it to the frame.
    passes.push_back(buildRenderPass({context, shaders, tileSize, !parameters.blendOnCpu}, blending, 2));
    return passes;
}

RenderEngine::RenderEngine(VulkanBase& context, uint64_t tileSize, int groundModel, const EngineParameters& parameters)
    : m_groundModel(groundModel), m_tileSize(tileSize), m_nearestCameraCount(parameters.nearestCameraCount),
      m_layerCount(parameters.layerCount)
{
    // A mesh has no height image, so m_pyramid stays empty; the occlusion methods test for that
    // and do nothing.
    if (groundModel != 1) {
        m_pyramid.emplace(context);
        m_pyramidSampler = createOcclusionPyramidSampler(context);
    }
    m_pyramidLevels = parameters.pyramidLevels;
    auto passes = createRenderPasses(context, tileSize, groundModel, parameters);
    m_mappingPass = std::move(passes.at(0));
    m_samplingPass = std::move(passes.at(1));
    m_blendingPass = std::move(passes.at(2));
}

// Sizes the pool for exactly the group counts passed in; later allocations must not ask for more
// groups. Each group needs one set per subpass, so a pass adds its bindings and its subpass count
// once per group.
vk::UniqueDescriptorPool RenderEngine::createDescriptorPool(VulkanBase& context, const DescriptorSetCounts& counts) const
{
    std::map<vk::DescriptorType, uint64_t> sizes;
    uint64_t maxSets = 0;
    auto add = [&](const RenderPass& pass, uint64_t groups) {
        for (const auto& s : pass.subpasses)
            for (const auto& b : s->bindings) sizes[b.descriptorType] += uint64_t(b.descriptorCount) * groups;
        maxSets += pass.subpasses.size() * groups;
    };
    add(m_mappingPass, counts.mappingGroups);
    add(m_samplingPass, counts.samplingGroups);
    add(m_blendingPass, counts.blendingGroups);
    if (m_pyramid && counts.occlusionGroups > 0 && m_pyramidLevels > 0) {
        // Two bindings per level set: sized per binding, as the sets count below.
        const std::array<vk::DescriptorType, 2> types{vk::DescriptorType::eCombinedImageSampler,
                                                      vk::DescriptorType::eStorageImage};
        // With 3 levels and 2 groups each type gets 6 descriptors. maxSets grows by 12, an upper
        // bound, as allocateOcclusionSets takes 6 sets.
        for (const auto t : types) sizes[t] += m_pyramidLevels * counts.occlusionGroups;
        maxSets += types.size() * m_pyramidLevels * counts.occlusionGroups;
    }
    std::vector<vk::DescriptorPoolSize> poolSizes;
    for (const auto& [type, count] : sizes) poolSizes.emplace_back(type, asU32(count));
    // Vulkan refuses a pool of no sets, which counts of 0 groups would ask for: the run would fail there.
    return context.device().createDescriptorPoolUnique({{}, asU32(std::max<uint64_t>(maxSets, 1)), poolSizes});
}

// Returns one vector of sets per group, in the order of the layouts. The sets belong to the pool
// and become invalid when it is destroyed.
DescriptorSetGroups RenderEngine::allocate(VulkanBase& context, vk::DescriptorPool pool, uint64_t groups,
                                           const std::vector<vk::DescriptorSetLayout>& layouts) const
{
    DescriptorSetGroups result;
    for (uint64_t g = 0; g < groups; ++g) {
        auto sets = context.device().allocateDescriptorSets({pool, layouts});
        if (sets.size() != layouts.size()) throw std::runtime_error("Failed to create descriptor sets");
        result.push_back(std::move(sets));
    }
    return result;
}

namespace {
// A subpass without a layout is skipped, so a position in the result equals the subpass index just
// when all subpasses before it have one. The recording methods look sets up by subpass index and
// depend on that.
std::vector<vk::DescriptorSetLayout> setLayouts(const RenderPass& pass)
{
    std::vector<vk::DescriptorSetLayout> layouts;
    for (const auto& s : pass.subpasses)
        if (s->descriptorSetLayout()) layouts.push_back(s->descriptorSetLayout());
    return layouts;
}
} // namespace

DescriptorSetGroups RenderEngine::allocateMappingSets(VulkanBase& c, vk::DescriptorPool pool, uint64_t groups) const
{
    return allocate(c, pool, groups, setLayouts(m_mappingPass));
}
DescriptorSetGroups RenderEngine::allocateSamplingSets(VulkanBase& c, vk::DescriptorPool pool, uint64_t groups) const
{
    return allocate(c, pool, groups, setLayouts(m_samplingPass));
}
DescriptorSetGroups RenderEngine::allocateBlendingSets(VulkanBase& c, vk::DescriptorPool pool, uint64_t groups) const
{
    const auto layouts = setLayouts(m_blendingPass);
    // Vulkan does not accept an allocation of 0 sets. Returning one empty vector per group lets
    // callers go on indexing by group.
    if (layouts.empty()) return DescriptorSetGroups(groups); // blending on the CPU: no sets to fill
    return allocate(c, pool, groups, layouts);
}
DescriptorSetGroups RenderEngine::allocateOcclusionSets(VulkanBase& c, vk::DescriptorPool pool, uint64_t groups) const
{
    if (!m_pyramid || m_pyramidLevels == 0) return {};
    // The same layout is repeated once per level, so each group holds one set for each pyramid
    // step.
    return allocate(c, pool, groups, std::vector<vk::DescriptorSetLayout>(m_pyramidLevels, m_pyramid->descriptorSetLayout()));
}

// The frame is built from the attachments and render passes of all three passes together, so it
// fits the engine that created it.
Frame RenderEngine::createFrameResources(VulkanBase& context) const
{
    return Frame(context, m_mappingPass.attachments, m_samplingPass.attachments, m_blendingPass.attachments,
                 *m_mappingPass.renderPass, *m_samplingPass.renderPass, *m_blendingPass.renderPass, m_tileSize, m_layerCount);
}

namespace {
// Collects the descriptor contents of all subpasses first and then builds the writes from them.
// None of the sets may be in use by a pending command buffer while they are updated.
void writePassDescriptors(VulkanBase& context, const RenderPass& pass, const Frame& frame, uint64_t layer,
                          const vk::DescriptorBufferInfo& cameras, vk::Buffer uniformBuffer, const MaskBufferHandles& masks,
                          const std::vector<vk::ImageView>& textures, vk::Sampler sampler,
                          const std::vector<vk::DescriptorSet>& sets)
{
    std::vector<SubpassDescriptors> contents;
    // This loop ends before the first write is built, because vk::WriteDescriptorSet holds
    // pointers to its image and buffer infos; if contents grew afterwards, its elements could
    // move.
    for (const auto& s : pass.subpasses)
        contents.push_back(s->collectDescriptors(frame, layer, cameras, uniformBuffer, masks, textures, sampler));
    std::vector<vk::WriteDescriptorSet> writes;
    for (size_t i = 0; i < pass.subpasses.size(); ++i) {
        const auto& s = *pass.subpasses[i];
        const auto w = s.writeDescriptor(s.bindings, contents[i], lookup(sets, s.index));
        writes.insert(writes.end(), w.begin(), w.end());
    }
    // the writes of all subpasses go in one vkUpdateDescriptorSets call, without copies
    context.device().updateDescriptorSets(writes, nullptr);
}

vk::DescriptorBufferInfo wholeBuffer(const Buffer& buffer) { return {buffer.handle(), 0, buffer.size()}; }
} // namespace

// dsmImage is null for a mesh, and the subpasses then receive no texture and no sampler. For a DSM
// the view spans the whole mip chain, so that the shader can reach every pyramid level.
void RenderEngine::writeMappingDescriptors(VulkanBase& context, const Frame& frame, const Buffer& cameraStorageBuffer,
                                           const std::array<Buffer, 3>& maskBuffers, const Image* dsmImage,
                                           const std::vector<vk::DescriptorSet>& sets) const
{
    const auto& pass = mappingPass();
    const MaskBufferHandles masks{wholeBuffer(maskBuffers[0]), wholeBuffer(maskBuffers[1]), wholeBuffer(maskBuffers[2])};
    const auto textures = dsmImage ? std::vector<vk::ImageView>{dsmImage->mipChainView(0)} : std::vector<vk::ImageView>{};
    writePassDescriptors(context, pass, frame, 0, wholeBuffer(cameraStorageBuffer), {}, masks, textures,
                         dsmImage ? *pass.sampler : vk::Sampler(), sets);
}

void RenderEngine::writeSamplingDescriptors(VulkanBase& context, const Frame& frame, const Image& texture,
                                            const Buffer& uniformBuffer, const std::vector<vk::DescriptorSet>& sets) const
{
    const auto& pass = samplingPass();
    // The view has a single mip level, as Vulkan requires for the unnormalized coordinates of this
    // pass's sampler.
    writePassDescriptors(context, pass, frame, 0, {}, uniformBuffer.handle(), {}, {texture.view(0, 0)}, *pass.sampler,
                         sets);
}

// Blending reads just the frame's own images, so camera, uniform, mask and texture arguments stay
// empty; layer selects which images are bound.
void RenderEngine::writeBlendingDescriptors(VulkanBase& context, const Frame& frame, uint64_t layer,
                                            const std::vector<vk::DescriptorSet>& sets) const
{
    writePassDescriptors(context, blendingPass(), frame, layer, {}, {}, {}, {}, {}, sets);
}

void RenderEngine::writeOcclusionDescriptors(VulkanBase& context, const Image& dsmImage,
                                             const std::vector<vk::DescriptorSet>& sets) const
{
    // Empty sets are what allocateOcclusionSets returns when there is no pyramid or it has no
    // levels.
    if (!m_pyramid || sets.empty()) return;
    m_pyramid->writeLevelDescriptors(context, sets, *m_pyramidSampler, dsmImage);
}

void RenderEngine::recordOcclusionPyramid(VulkanBase& context, vk::CommandBuffer cb,
                                          const std::vector<vk::DescriptorSet>& levelSets, const Image& dsmImage,
                                          uint64_t levelCount) const
{
    if (!m_pyramid) return;
    m_pyramid->record(context, cb, levelSets, dsmImage, levelCount);
}

// Must be recorded inside the render pass while the given subpass is current, since
// vkCmdClearAttachments acts on the current subpass's attachments. The aspect selects which of
// them are included.
void clearSubpassAttachments(vk::CommandBuffer cb, const RenderSubpass& subpass, vk::ImageAspectFlags aspect,
                             const std::vector<vk::ClearValue>& clearValues, const vk::Rect2D& rect, uint64_t layer)
{
    const auto clears = subpass.clearAttachments(clearValues, aspect);
    // vkCmdClearAttachments with no attachment is invalid usage: a subpass without attachments of
    // those aspects records nothing
    if (clears.empty()) return;
    const std::vector<vk::ClearRect> rects(clears.size(), vk::ClearRect(rect, asU32(layer), 1));
    cb.clearAttachments(clears, rects);
}

namespace {
// Vulkan requires a push to name all stages of the pipeline layout's push constant range that it
// touches.
constexpr auto pushStages = vk::ShaderStageFlagBits::eVertex | vk::ShaderStageFlagBits::eFragment;

vk::Rect2D fullArea(const Image& image) { return {{0, 0}, image.extent()}; }
} // namespace

// The three pass recordings move from one subpass to the next with vkCmdNextSubpass (inline
// contents) after every subpass but the last, between one beginRenderPass and its endRenderPass.
void RenderEngine::recordDsmMappingPass(vk::CommandBuffer cb, const Frame& frame, vk::Buffer vertexBuffer,
                                        vk::Buffer indexBuffer, const void* pushConstants,
                                        const std::vector<vk::DescriptorSet>& sets, uint64_t indexCount,
                                        std::optional<vk::Rect2D> renderArea, bool clear) const
{
    const auto& pass = m_mappingPass;
    const uint32_t count = asU32(indexCount);
    const auto clearValues = pass.attachments.clearValues();
    // Without a given area the pass covers the whole image. Texels outside a smaller area are
    // neither cleared nor stored.
    const vk::Rect2D area = renderArea ? *renderArea : fullArea(frame.nearestImage(0));
    cb.beginRenderPass({*pass.renderPass, frame.mappingFramebuffer(), area, clearValues}, vk::SubpassContents::eInline);
    // The ranked configurations have three subpasses per rank: 9 subpasses with 3 cameras give 3,
    // so clears fall on subpasses 0, 3 and 6. Clearing in the second or third subpass of a rank
    // would wipe what the first search just found. The divisor cannot be 0, because the
    // constructor throws for a camera count of 0.
    const uint64_t perRank = pass.subpasses.size() / m_nearestCameraCount;
    for (size_t i = 0; i < pass.subpasses.size(); ++i) {
        const auto& s = *pass.subpasses[i];
        cb.pushConstants(s.pipelineLayout(), pushStages, 0, sizeof(PushConsts), pushConstants);
        // perRank is 0 only with more ranks than subpasses; the test keeps i % 0 from dividing by zero
        if (clear && perRank != 0 && i % perRank == 0)
            clearSubpassAttachments(cb, s, vk::ImageAspectFlagBits::eColor | vk::ImageAspectFlagBits::eDepth, clearValues,
                                    area, 0);
        cb.bindPipeline(vk::PipelineBindPoint::eGraphics, s.pipeline());
        cb.bindVertexBuffers(0, vertexBuffer, vk::DeviceSize(0));
        cb.bindIndexBuffer(indexBuffer, 0, vk::IndexType::eUint32);
        cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, s.pipelineLayout(), 0, lookup(sets, i), nullptr);
        // With a count of 0, as for a tile without cameras, the draw does nothing, but the
        // subpasses are still stepped through as the render pass requires.
        cb.drawIndexed(count, 1, 0, 0, 0);
        if (i + 1 < pass.subpasses.size()) cb.nextSubpass(vk::SubpassContents::eInline);
    }
    cb.endRenderPass();
}

// Takes two sets of geometry, because the mesh and the camera footprints are drawn in the same
// pass. Otherwise it steps through the subpasses like the DSM version.
void RenderEngine::recordMeshMappingPass(vk::CommandBuffer cb, const Frame& frame, vk::Buffer vertexBuffer,
                                         vk::Buffer tileIndexBuffer, vk::Buffer meshVertexBuffer, vk::Buffer meshIndexBuffer,
                                         const void* pushConstants, const std::vector<vk::DescriptorSet>& sets,
                                         uint64_t tileIndexCount, uint64_t meshIndexCount,
                                         std::optional<vk::Rect2D> renderArea, bool clear) const
{
    const auto& pass = m_mappingPass;
    const uint32_t tileCount = asU32(tileIndexCount), meshCount = asU32(meshIndexCount);
    const auto clearValues = pass.attachments.clearValues();
    const vk::Rect2D area = renderArea ? *renderArea : fullArea(frame.nearestImage(0));
    cb.beginRenderPass({*pass.renderPass, frame.mappingFramebuffer(), area, clearValues}, vk::SubpassContents::eInline);
    for (size_t i = 0; i < pass.subpasses.size(); ++i) {
        const auto& s = *pass.subpasses[i];
        cb.pushConstants(s.pipelineLayout(), pushStages, 0, sizeof(PushConsts), pushConstants);
        // Each subpass after the mesh starts a new rank, so the clear is recorded for every
        // subpass and no grouping is needed.
        if (clear)
            clearSubpassAttachments(cb, s, vk::ImageAspectFlagBits::eColor | vk::ImageAspectFlagBits::eDepth, clearValues,
                                    area, 0);
        cb.bindPipeline(vk::PipelineBindPoint::eGraphics, s.pipeline());
        // The first subpass draws the mesh; the others draw the camera footprints of the tile.
        cb.bindVertexBuffers(0, i == 0 ? meshVertexBuffer : vertexBuffer, vk::DeviceSize(0));
        // Mesh and footprints each have their own index buffer, so vertex buffer, index buffer and
        // count must switch together; mixing them would fetch indices for the wrong vertices.
        cb.bindIndexBuffer(i == 0 ? meshIndexBuffer : tileIndexBuffer, 0, vk::IndexType::eUint32);
        cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, s.pipelineLayout(), 0, lookup(sets, i), nullptr);
        cb.drawIndexed(i == 0 ? meshCount : tileCount, 1, 0, 0, 0);
        if (i + 1 < pass.subpasses.size()) cb.nextSubpass(vk::SubpassContents::eInline);
    }
    cb.endRenderPass();
}

// Samples one texture into one layer and is recorded once for each such pair. firstIndex is a
// position in the index buffer, not a byte offset.
void RenderEngine::recordSamplingPass(vk::CommandBuffer cb, const Frame& frame, uint64_t layer, vk::Buffer vertexBuffer,
                                      vk::Buffer indexBuffer, const void* pushConstants,
                                      const std::vector<vk::DescriptorSet>& sets, uint64_t firstIndex) const
{
    const auto& pass = m_samplingPass;
    const uint32_t first = asU32(firstIndex);
    const auto clearValues = pass.attachments.clearValues();
    cb.beginRenderPass({*pass.renderPass, frame.samplingFramebuffer(layer), fullArea(frame.nearestMap(0)), clearValues},
                       vk::SubpassContents::eInline);
    for (size_t i = 0; i < pass.subpasses.size(); ++i) {
        const auto& s = *pass.subpasses[i];
        cb.pushConstants(s.pipelineLayout(), pushStages, 0, sizeof(PushConsts), pushConstants);
        cb.bindPipeline(vk::PipelineBindPoint::eGraphics, s.pipeline());
        cb.bindVertexBuffers(0, vertexBuffer, vk::DeviceSize(0));
        cb.bindIndexBuffer(indexBuffer, 0, vk::IndexType::eUint32);
        cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, s.pipelineLayout(), 0, lookup(sets, i), nullptr);
        // Each subpass draws six indices: a firstIndex of 12 draws indices 12 to 17.
        cb.drawIndexed(6, 1, first, 0, 0);
        if (i + 1 < pass.subpasses.size()) cb.nextSubpass(vk::SubpassContents::eInline);
    }
    cb.endRenderPass();
}

// Needs the blending pipeline, so it must not be called on an engine that blends on the CPU.
void RenderEngine::recordBlendingPass(vk::CommandBuffer cb, const Frame& frame, uint64_t layer,
                                      const std::vector<vk::DescriptorSet>& sets) const
{
    const auto& pass = m_blendingPass;
    const auto clearValues = pass.attachments.clearValues();
    cb.beginRenderPass({*pass.renderPass, frame.blendingFramebuffer(layer), fullArea(frame.compositeImage()), clearValues},
                       vk::SubpassContents::eInline);
    // The three blending descriptions each declare exactly one subpass, so there is no loop and no
    // vkCmdNextSubpass.
    const auto& s = *pass.subpasses.front();
    cb.bindPipeline(vk::PipelineBindPoint::eGraphics, s.pipeline());
    cb.bindDescriptorSets(vk::PipelineBindPoint::eGraphics, s.pipelineLayout(), 0, sets, nullptr);
    // No vertex buffer is bound, so the vertex shader has to derive the three positions from the
    // vertex index.
    cb.draw(3, 1, 0, 0);
    cb.endRenderPass();
}

} // namespace corv::vulkan

namespace corv::vulkan {

// Looks up access masks, layouts and stages for a named transition and applies them to all levels
// and layers of the image. The image must really be in the row's old layout, except in the rows
// that start from eUndefined, which discard its contents.
void transitionImage(VulkanBase& context, vk::CommandBuffer cb, const Image& image, ImageTransition transition)
{
    using A = vk::AccessFlagBits;
    using S = vk::PipelineStageFlagBits;
    struct Row {
        vk::AccessFlags src, dst;
        vk::ImageLayout from, to;
        vk::PipelineStageFlags srcStage, dstStage;
    };
    const vk::PipelineStageFlags tests = S::eEarlyFragmentTests | S::eLateFragmentTests;
    // The enum value is the row index, so the rows must stay in the order of ImageTransition; a
    // new value needs its row at the same position and a higher bound in the test below.
    static const Row rows[] = {
        {A::eColorAttachmentWrite, A::eTransferRead, L::eColorAttachmentOptimal, L::eTransferSrcOptimal, S::eColorAttachmentOutput, S::eTransfer},
        {A::eTransferRead, A::eColorAttachmentWrite, L::eTransferSrcOptimal, L::eColorAttachmentOptimal, S::eTransfer, S::eColorAttachmentOutput},
        {{}, A::eTransferWrite, L::eUndefined, L::eTransferDstOptimal, S::eTopOfPipe, S::eTransfer},
        {{}, A::eColorAttachmentRead | A::eColorAttachmentWrite, L::eUndefined, L::eColorAttachmentOptimal, S::eTopOfPipe, S::eColorAttachmentOutput},
        {{}, A::eInputAttachmentRead, L::eUndefined, L::eShaderReadOnlyOptimal, S::eTopOfPipe, S::eFragmentShader},
        {{}, A::eDepthStencilAttachmentRead | A::eDepthStencilAttachmentWrite, L::eUndefined, L::eDepthAttachmentOptimal, S::eTopOfPipe, tests},
        {A::eTransferWrite, A::eShaderRead, L::eTransferDstOptimal, L::eShaderReadOnlyOptimal, S::eTransfer, S::eFragmentShader},
        {A::eTransferWrite, A::eColorAttachmentRead, L::eTransferDstOptimal, L::eColorAttachmentOptimal, S::eTransfer, S::eColorAttachmentOutput},
        {A::eTransferWrite, A::eDepthStencilAttachmentRead, L::eTransferDstOptimal, L::eDepthStencilAttachmentOptimal, S::eTransfer, tests},
        {A::eTransferWrite, A::eInputAttachmentRead, L::eTransferDstOptimal, L::eShaderReadOnlyOptimal, S::eTransfer, S::eFragmentShader},
        {A::eShaderWrite, A::eShaderRead, L::eShaderReadOnlyOptimal, L::eShaderReadOnlyOptimal, S::eComputeShader, S::eFragmentShader},
    };
    const auto value = static_cast<uint32_t>(transition);
    // The table has 11 rows, 0 to 10. A value beyond it records no barrier instead of reading past
    // the end.
    if (value > 10) return;
    const Row& r = rows[value];
    image.transition(context, cb, r.src, r.dst, r.from, r.to, QueueKind::Graphics, QueueKind::Graphics, r.srcStage, r.dstStage);
}

// Drops the old contents, clears all levels and layers and leaves the image in the colour
// attachment layout. It must be recorded outside a render pass, and the image needs transfer
// destination usage.
void clearColorImage(VulkanBase& context, vk::CommandBuffer cb, const Image& image, const vk::ClearColorValue& color)
{
    transitionImage(context, cb, image, ImageTransition::UndefinedToTransferDst);
    cb.clearColorImage(image.handle(), L::eTransferDstOptimal, color, image.fullRange());
    transitionImage(context, cb, image, ImageTransition::TransferDstToColorAttachment);
}

void bufferBarrier(vk::CommandBuffer cb, const Buffer& buffer, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                   vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage)
{
    bufferRangeBarrier(cb, buffer.handle(), srcAccess, dstAccess, srcStage, dstStage, buffer.size());
}

void bufferRangeBarrier(vk::CommandBuffer cb, vk::Buffer buffer, vk::AccessFlags srcAccess, vk::AccessFlags dstAccess,
                        vk::PipelineStageFlags srcStage, vk::PipelineStageFlags dstStage, uint64_t size)
{
    // Ignored queue families mean that no ownership moves between queues. The range starts at byte
    // 0, so size is also its end.
    const vk::BufferMemoryBarrier barrier(srcAccess, dstAccess, VK_QUEUE_FAMILY_IGNORED, VK_QUEUE_FAMILY_IGNORED, buffer, 0, size);
    cb.pipelineBarrier(srcStage, dstStage, {}, nullptr, barrier, nullptr);
}

} // namespace corv::vulkan
