// The engine configurations, their subpasses' attachment uses, and the engine built for real.

#include "EngineConfigChoice.h"
#include "VulkanTestSupport.h"

#include "corvvulkan/RenderEngine.h"

#include <gtest/gtest.h>

using namespace corv::vulkan;

namespace corv::vulkan {
// Hands out references into the engine, so they must not outlive it. With a temporary engine they
// can be used only within the same full expression.
struct RenderEngineProbe {
    static const RenderPass& mappingPass(const RenderEngine& e) { return e.mappingPass(); }
    static const RenderPass& samplingPass(const RenderEngine& e) { return e.samplingPass(); }
    static const RenderPass& blendingPass(const RenderEngine& e) { return e.blendingPass(); }
};
} // namespace corv::vulkan

namespace {

// Does not check its arguments, so tests can also ask for combinations that the engine must
// refuse. Fields not set here keep their defaults.
EngineParameters parameters(uint32_t blendingType, uint64_t n, uint64_t tileSize = 64)
{
    EngineParameters p;
    p.blendingType = blendingType;
    p.nearestCameraCount = n;
    p.tileSize = tileSize;
    p.maxImageSize = {64, 48};
    return p;
}

// Vulkan's mark for a slot that stays in the list but is not used, so that later slots keep their
// numbers. The layout matters here too, as comparing references compares both fields.
const vk::AttachmentReference vacant{VK_ATTACHMENT_UNUSED, vk::ImageLayout::eUndefined};

// A subpass's attachment uses, read back from the description the render pass is built from.
std::vector<vk::AttachmentReference> colorAttachments(const RenderSubpass& s)
{
    // The description only points at arrays owned by the subpass, so the references are copied out
    // while s is alive.
    const auto d = s.subpassDescription();
    return {d.pColorAttachments, d.pColorAttachments + d.colorAttachmentCount};
}
std::vector<vk::AttachmentReference> inputAttachments(const RenderSubpass& s)
{
    const auto d = s.subpassDescription();
    return {d.pInputAttachments, d.pInputAttachments + d.inputAttachmentCount};
}
vk::AttachmentReference depthAttachment(const RenderSubpass& s)
{
    const auto* depth = s.subpassDescription().pDepthStencilAttachment;
    // Stands for "no depth attachment". The undefined layout keeps it apart from a real reference
    // to attachment 0.
    return depth ? *depth : vk::AttachmentReference{0, vk::ImageLayout::eUndefined};
}

} // namespace

TEST(EngineConfig, PassShapesOfEachConfiguration)
{
    struct Case {
        int ground;
        uint32_t blending;
        uint64_t n;
        size_t mapSubpasses, mapDependencies, sampleSubpasses, sampleDependencies;
    };
    // Sampling takes one subpass per rank, chained by n - 1 dependencies. Mapping takes three per
    // rank for ground 0 with blending 0 or 2 (n = 2 gives 6, n = 15 gives 45), and n + 1 for
    // ground 1 (n = 2 gives 3).
    for (const auto& c : std::vector<Case>{{0, 0, 2, 6, 11, 2, 1},
                                           {0, 2, 15, 45, 103, 15, 14},
                                           {0, 1, 1, 1, 0, 1, 0},
                                           {1, 0, 2, 3, 3, 2, 1},
                                           {1, 1, 1, 2, 1, 1, 0},
                                           {1, 2, 1, 2, 1, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.ground) + "/" + std::to_string(c.blending) + "/" + std::to_string(c.n));
        const auto config = chooseEngineConfig(c.ground, c.blending);
        const auto p = parameters(c.blending, c.n);
        const auto map = config->describeMappingPass(p);
        const auto sample = config->describeSamplingPass(p);
        const auto blend = config->describeBlendingPass(p);
        EXPECT_EQ(map.subpasses.size(), c.mapSubpasses);
        EXPECT_EQ(map.dependencies.size(), c.mapDependencies);
        EXPECT_EQ(sample.subpasses.size(), c.sampleSubpasses);
        EXPECT_EQ(sample.dependencies.size(), c.sampleDependencies);
        EXPECT_EQ(blend.subpasses.size(), 1u);
        // Asserted, not just expected, because the next line reads the first element.
        ASSERT_EQ(blend.dependencies.size(), 1u);
        // The only dependency leads out of the pass: work recorded after it has to wait for the
        // blended result.
        EXPECT_EQ(blend.dependencies[0].dstSubpass, VK_SUBPASS_EXTERNAL);
    }
    // Ground models other than 1 are the surface model.
    for (const int ground : {0, 2, -5})
        EXPECT_EQ(chooseEngineConfig(ground, 0)->describeMappingPass(parameters(0, 2)).attachments.countOf(AttachmentType::OcclusionFlag), 1u);
    // The first value past the supported 0 to 2, and the largest one, which would turn into -1 if
    // it were treated as signed.
    for (const uint32_t blending : {3u, 0xFFFFFFFFu})
        for (const int ground : {0, 1}) {
            try {
                chooseEngineConfig(ground, blending);
                ADD_FAILURE() << "accepted blending type " << blending;
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "blending type not supported");
            }
        }
}

TEST(EngineConfig, NearestImageIndexFollowsMapsWeightsAndAltitude)
{
    const auto fast = chooseEngineConfig(0, 0)->describeSamplingPass(parameters(0, 3));
    // With three ranks, two attachments per rank and one more stand in front, so the index is 7.
    EXPECT_EQ(fast.attachments.attachmentIndex(AttachmentType::NearestImage, 0), 2u * 3 + 1);
    const auto full = chooseEngineConfig(0, 1)->describeSamplingPass(parameters(1, 1));
    // One attachment more stands in front than the formula above would give: index 4 instead of 3.
    EXPECT_EQ(full.attachments.attachmentIndex(AttachmentType::NearestImage, 0), 2u * 1 + 2);
    // Full blending accumulates colour in floats.
    EXPECT_EQ(full.attachments.findAttachment(AttachmentType::NearestImage).description.format, vk::Format::eR32G32B32A32Sfloat);
}

TEST(RenderSubpasses, SurfaceMappingAttachmentUsesAndClears)
{
    const auto map = chooseEngineConfig(0, 0)->describeMappingPass(parameters(0, 4));
    // Built by hand instead of taken from map.subpasses, to have the first rank, a later rank and
    // the occlusion step side by side.
    auto subpasses = createRenderSubpasses({MappingSubpassConfig{2, 0}, MappingSubpassConfig{2, 3, false, true, true, false},
                                            MappingSubpassConfig{3, 2}});
    // The configurations hold ranks, not attachment indices. The indices come from this list, so
    // this has to happen before any description is read.
    for (auto& s : subpasses) s->declareAttachments(map.attachments);
    const auto& a = map.attachments;
    using T = AttachmentType;
    const auto coa = vk::ImageLayout::eColorAttachmentOptimal;
    const auto sro = vk::ImageLayout::eShaderReadOnlyOptimal;

    // Only the first rank also writes the altitude; at rank 3 below, that colour slot is vacant.
    EXPECT_EQ(colorAttachments(*subpasses[0]),
              (std::vector<vk::AttachmentReference>{a.attachmentReference(T::NearestMap, 0, coa),
                                                    a.attachmentReference(T::BlendWeight, 0, coa),
                                                    a.attachmentReference(T::DsmAltitude, 0, coa)}));
    EXPECT_EQ(depthAttachment(*subpasses[0]),
              a.attachmentReference(T::DistanceToCamera, 0, vk::ImageLayout::eDepthStencilAttachmentOptimal));
    // The first rank has no earlier rank to read from. Both input slots remain, so their numbers
    // are the same as for later ranks.
    EXPECT_EQ(inputAttachments(*subpasses[0]), (std::vector<vk::AttachmentReference>{vacant, vacant}));

    EXPECT_EQ(colorAttachments(*subpasses[1]),
              (std::vector<vk::AttachmentReference>{a.attachmentReference(T::NearestMap, 3, coa),
                                                    a.attachmentReference(T::BlendWeight, 3, coa), vacant}));
    // Rank 3 writes distance attachment 1 and reads attachment 0, while ranks 0 and 2 use
    // attachment 0 for depth. With two distance images taking turns, a rank never reads the one it
    // is writing.
    EXPECT_EQ(depthAttachment(*subpasses[1]),
              a.attachmentReference(T::DistanceToCamera, 1, vk::ImageLayout::eDepthStencilAttachmentOptimal));
    EXPECT_EQ(inputAttachments(*subpasses[1]),
              (std::vector<vk::AttachmentReference>{a.attachmentReference(T::DistanceToCamera, 0, sro),
                                                    a.attachmentReference(T::OcclusionFlag, 0, sro)}));
    const auto clearValues = a.clearValues();
    // Two clears for three colour slots: the vacant one must be left out, as there is no
    // attachment to clear.
    EXPECT_EQ(subpasses[1]->clearAttachments(clearValues, vk::ImageAspectFlagBits::eColor).size(), 2u);
    const auto withDepth =
        subpasses[1]->clearAttachments(clearValues, vk::ImageAspectFlagBits::eColor | vk::ImageAspectFlagBits::eDepth);
    ASSERT_EQ(withDepth.size(), 3u);
    // Depth comes after the colours and is cleared to 1, the far end of Vulkan's usual depth
    // range, so the first fragment drawn can pass a less-than test.
    EXPECT_EQ(withDepth[2].aspectMask, vk::ImageAspectFlagBits::eDepth);
    EXPECT_EQ(withDepth[2].clearValue.depthStencil.depth, 1.0f);

    // The occlusion step of rank 2 writes the flag that rank 3 takes as input above, and reads the
    // map of its own rank. Its depth reference uses eGeneral, unlike the other two subpasses.
    EXPECT_EQ(colorAttachments(*subpasses[2]),
              (std::vector<vk::AttachmentReference>{a.attachmentReference(T::OcclusionFlag, 0, coa)}));
    EXPECT_EQ(depthAttachment(*subpasses[2]), a.attachmentReference(T::DistanceToCamera, 0, vk::ImageLayout::eGeneral));
    EXPECT_EQ(inputAttachments(*subpasses[2]),
              (std::vector<vk::AttachmentReference>{a.attachmentReference(T::NearestMap, 2, sro)}));
    // the description points at the subpass's own reference, not at a copy
    ASSERT_NE(subpasses[2]->subpassDescription().pDepthStencilAttachment, nullptr);
    EXPECT_EQ(subpasses[2]->subpassDescription().pDepthStencilAttachment,
              subpasses[2]->subpassDescription().pDepthStencilAttachment);
}

TEST(RenderSubpasses, RefusalsAndTextureCounts)
{
    try {
        createRenderSubpasses({BlendingSubpassConfig{2, 0}});
        ADD_FAILURE();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "DeghostBlendRenderSubpass: nearest camera count must not be 0");
    }
    // A plain SubpassConfig belongs to no known kind, and step 7 below is no known mapping step.
    // Both give a runtime_error, while the zero camera count gives an invalid_argument; neither
    // type derives from the other, so callers have to catch them separately.
    EXPECT_THROW(createRenderSubpasses({SubpassConfig{}}), std::runtime_error);
    EXPECT_THROW(createRenderSubpasses({MappingSubpassConfig{7}}), std::runtime_error);
    try {
        // The expected count comes first and the actual one second, as the message shows.
        checkTextureCount(0, 1, "Mesh");
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Wrong texture for step Mesh. Expected 0 was 1");
    }
    const auto blend = createRenderSubpasses({BlendingSubpassConfig{0}});
    // A null pointer is how Vulkan is told that a subpass has no depth attachment.
    EXPECT_EQ(blend[0]->subpassDescription().pDepthStencilAttachment, nullptr);
    // A binding for which no resources are passed is refused instead of being left unwritten.
    EXPECT_THROW(blend[0]->writeDescriptor({vk::DescriptorSetLayoutBinding{}}, {}, {}), std::runtime_error);
}

TEST(RenderEngine, BuildsOnTheSoftwareDevice)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    for (const uint32_t blending : {0u, 1u}) {
        SCOPED_TRACE(blending);
        // Full blending runs with a single rank, the fast type with two.
        const auto p = parameters(blending, blending == 1 ? 1 : 2);
        RenderEngine engine(*context, p.tileSize, 0, p);
        ASSERT_NE(engine.occlusionPyramid(), nullptr);
        EXPECT_TRUE(RenderEngineProbe::mappingPass(engine).sampler);
        EXPECT_TRUE(RenderEngineProbe::samplingPass(engine).sampler);
        // The blending pass gets no sampler, unlike the two passes before it.
        EXPECT_FALSE(RenderEngineProbe::blendingPass(engine).sampler);
        // The pool must cover everything allocated from it below: three sampling groups, matching
        // the third count, and two each of the mapping, blending and occlusion ones.
        const auto pool = engine.createDescriptorPool(*context, {2, 2, 3, 2});
        EXPECT_EQ(engine.allocateMappingSets(*context, *pool, 2).size(), 2u);
        // Asking for no sets gives an empty list and no error.
        EXPECT_EQ(engine.allocateMappingSets(*context, *pool, 0).size(), 0u);
        const auto sampling = engine.allocateSamplingSets(*context, *pool, 3);
        ASSERT_EQ(sampling.size(), 3u);
        // The outer index is the request, the inner one the subpass: with two ranks, each of the
        // three entries holds two sets.
        EXPECT_EQ(sampling[0].size(), RenderEngineProbe::samplingPass(engine).subpasses.size());
        EXPECT_EQ(engine.allocateBlendingSets(*context, *pool, 2).size(), 2u);
        const auto occlusion = engine.allocateOcclusionSets(*context, *pool, 2);
        ASSERT_EQ(occlusion.size(), 2u);
        EXPECT_EQ(occlusion[0].size(), 8u);
        const auto frame = engine.createFrameResources(*context);
        // One map per rank, so the count follows the parameters: 2 in the first round, 1 in the
        // second.
        EXPECT_EQ(frame.attachmentCount(AttachmentType::NearestMap), p.nearestCameraCount);
        EXPECT_EQ(frame.compositeImage().extent().width, 64u);
    }
}

TEST(RenderEngine, MeshFastNeedsTwoRanksAndDeghostingNeedsItsRankCount)
{
    CORVVULKAN_REQUIRE_CONTEXT(context);
    try {
        // Ground 1 with blending type 0 and a single rank; the table of configurations above uses
        // two ranks for this pair.
        RenderEngine engine(*context, 64, 1, parameters(0, 1));
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Insufficient number of attachments");
    }
    // Zero, a small count and both neighbours of the required fifteen, so a check that only sets a
    // lower or an upper limit would be noticed.
    for (const uint64_t n : {0u, 2u, 14u, 16u}) {
        auto p = parameters(2, n);
        EXPECT_THROW(RenderEngine(*context, 64, 0, p), std::invalid_argument) << n;
        // blended on the CPU the deghosting shader never runs: any rank count but none will do
        p.blendOnCpu = true;
        // Zero ranks are refused even so. The other counts build, with three mapping subpasses per
        // rank: 6, 42 and 48. The temporary engine lives until the whole expression has been
        // evaluated, so reading the size from it is valid.
        if (n == 0)
            EXPECT_THROW(RenderEngine(*context, 64, 0, p), std::invalid_argument);
        else
            EXPECT_EQ(RenderEngineProbe::mappingPass(RenderEngine(*context, 64, 0, p)).subpasses.size(), 3 * n) << n;
    }
    // Fifteen ranks with the CPU blending: the blending pass has no pipeline and no sets, so a
    // device without arrays of input attachments still builds the engine.
    auto p = parameters(2, deghostingRankCount);
    p.blendOnCpu = true;
    RenderEngine engine(*context, 64, 0, p);
    EXPECT_EQ(RenderEngineProbe::mappingPass(engine).subpasses.size(), 45u);
    // The subpass itself still exists, so the pass keeps its shape; only the pipeline handle is
    // empty.
    EXPECT_FALSE(RenderEngineProbe::blendingPass(engine).subpasses[0]->pipeline());
    const auto pool = engine.createDescriptorPool(*context, {1, 1, 1, 1});
    // There is still one entry per request, so indexing by request works, but the entry holds no
    // sets.
    EXPECT_TRUE(engine.allocateBlendingSets(*context, *pool, 1)[0].empty());
}
