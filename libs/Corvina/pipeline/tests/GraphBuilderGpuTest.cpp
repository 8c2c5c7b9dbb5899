/*
 * Runs the same six photos through two builders, one matching on a software Vulkan device and one
 * on the CPU, and compares the resulting graphs edge by edge. The two passes differ only in the
 * device selector, which either returns an index into the device list or throws.
 */
#include "GraphBuilderImplTestAccess.h"
#include "pipeline/GraphBuilderImpl.h"

#include "FeatureMatcherProbe.h"

// The software-device set-up of the Vulkan engine's own tests (lavapipe pinned, private runtime folder).
#include "../../corvvulkan/tests/VulkanTestSupport.h"

#include "testing/SharedData.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace corv::pipeline;

namespace {

// Picks the first device of CPU type and throws if there is none.
std::size_t softwareDevice(const std::vector<vk::PhysicalDevice>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu)
            return i;
    throw std::runtime_error("no CPU Vulkan device");
}

std::unique_ptr<GraphBuilderImpl> passOver(const std::vector<std::string>& photos, const MatcherDeviceSelector& selector)
{
    const std::string share = TILLORA_SOURCE_SHARE_DIR;
    auto builder = std::make_unique<GraphBuilderImpl>(
        8ull << 20, 3, GraphBuilderImpl::FeatureSettings{}, 8,
        corv::utils::CameraDatabasePaths{share + "/kwarelCameraModelsDB.json", share + "/kwarelLegacyInternalsDB.json", ""});
    // Set before build, so that the choice is in place when the pass starts matching.
    GraphBuilderImplTestAccess::setMatcherDeviceSelector(*builder, selector);
    builder->addImagePaths(photos);
    builder->build([](ProcessChunkStatus) { return true; }, true);
    return builder;
}

} // namespace

// The pass matched on the software Vulkan device gives the CPU pass's edges (up to the choice
// among equally near descriptors, which may move a match or an inlier).
TEST(GraphBuilderGpu, SoftwareDevicePassEqualsTheCpuPass)
{
    TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
    CORVVULKAN_REQUIRE_CONTEXT(probe);
    // The context only had to prove that Vulkan works here; it is released before any matcher
    // opens the device.
    probe.reset();
    if (!FeatureMatcherProbe::usesGpu(FeatureMatcherProbe::onDevice(softwareDevice)))
        GTEST_SKIP() << "the software Vulkan device cannot match";
    std::vector<std::string> photos;
    for (int i = 24; i < 30; ++i)
        photos.push_back((folder / ("DJI_00" + std::to_string(i) + ".JPG")).string());

    const auto gpu = passOver(photos, softwareDevice);
    // A selector that throws does not fail the pass: matching falls back to the CPU.
    const auto cpu = passOver(photos, [](const std::vector<vk::PhysicalDevice>&) -> std::size_t {
        throw std::runtime_error("CPU matching asked for");
    });
    const auto& a = gpu->model().graph;
    const auto& b = cpu->model().graph;
    ASSERT_EQ(a.nodeCount(), 6u);
    // Must hold before the loop, which uses one index for both graphs.
    ASSERT_EQ(a.edgeCount(), b.edgeCount());
    ASSERT_GT(a.edgeCount(), 4u);
    for (std::uint64_t e = 0; e < a.edgeCount(); ++e) {
        EXPECT_EQ(a.edge(e).first, b.edge(e).first);
        EXPECT_EQ(a.edge(e).second, b.edge(e).second);
        EXPECT_NEAR(static_cast<double>(a.edge(e).matches.size()), static_cast<double>(b.edge(e).matches.size()), 2.0);
        // The allowance grows with the edge: 400 inliers on the CPU allow a difference of 2 + 8 =
        // 10.
        EXPECT_NEAR(static_cast<double>(a.edge(e).measurements.size()), static_cast<double>(b.edge(e).measurements.size()),
                    2.0 + 0.02 * static_cast<double>(b.edge(e).measurements.size()));
    }
}
