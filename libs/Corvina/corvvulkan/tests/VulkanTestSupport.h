/*
 * A test gets its Vulkan context through the macro at the end, which calls softwareContext and
 * skips the test when that returns null or throws. The process environment is prepared before the
 * loader is looked for, because the loader takes its driver list from there. Tests that draw build
 * a SimpleGraphicsStates for the extent of their target and call create for each pipeline, all of
 * which share its fixed states.
 */
#pragma once

#include "corvvulkan/VulkanBase.h"
#include "corvvulkan/helper.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace corv::vulkan::testing {

// A context on the first CPU device (Mesa's software rasteriser in the tests' environment),
// which the standard selector never takes; nullptr when the machine has no Vulkan at all.
inline std::unique_ptr<VulkanBase> softwareContext(uint64_t blockedMemoryMiB = 0)
{
    // Only Mesa's software driver, unless the caller chose drivers; its session folder must be
    // private (0700). Set before the loader is first opened.
    static const bool environmentSet = [] {
        const char* lavapipe = "/usr/share/vulkan/icd.d/lvp_icd.x86_64.json";
        // The final 0 keeps a value that is already set. Without the file the variable stays
        // unset, since naming a missing driver would leave the loader with none.
        if (std::filesystem::exists(lavapipe)) ::setenv("VK_DRIVER_FILES", lavapipe, 0);
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            const auto dir = std::filesystem::temp_directory_path() / ("corvvulkan-xdg-" + std::to_string(::getuid()));
            std::filesystem::create_directories(dir);
            // create_directories accepts a folder that already exists, so the mode is replaced
            // outright instead of relying on how the folder was made.
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
            ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
        }
        return true;
    }();
    (void)environmentSet;
    if (!isVulkanLibraryAvailable()) return nullptr;
    auto context = std::make_unique<VulkanBase>(blockedMemoryMiB);
    VulkanBaseSetup::initialize(*context, {1, 0, 0}, [](const std::vector<vk::PhysicalDevice>& devices) {
        // The first CPU device wins. Finding none is an exception, whereas a missing loader is the
        // null return above.
        for (size_t i = 0; i < devices.size(); ++i)
            if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu) return i;
        throw std::runtime_error("no CPU Vulkan device");
    });
    return context;
}

// Fixed states of the test pipelines: one colour attachment written whole, no culling.
struct SimpleGraphicsStates {
    explicit SimpleGraphicsStates(vk::Extent2D extent)
        : viewport(0, 0, float(extent.width), float(extent.height), 0, 1), scissor({0, 0}, extent),
          viewportState({}, viewport, scissor)
    {
        // These create infos start out zeroed: a line width other than 1.0 needs a device feature,
        // and an empty write mask would leave the attachment untouched.
        raster.lineWidth = 1.0f;
        raster.cullMode = vk::CullModeFlagBits::eNone;
        blend.colorWriteMask = vk::ColorComponentFlagBits::eR | vk::ColorComponentFlagBits::eG |
                               vk::ColorComponentFlagBits::eB | vk::ColorComponentFlagBits::eA;
        blendState = vk::PipelineColorBlendStateCreateInfo({}, VK_FALSE, vk::LogicOp::eCopy, blend);
    }
    // viewportState and blendState point at viewport, scissor and blend in this same object, so a
    // copy would still point into its source.
    SimpleGraphicsStates(const SimpleGraphicsStates&) = delete;

    // No dynamic state is passed, so the viewport and scissor are baked in and a pipeline suits
    // only the extent given to the constructor. Vulkan reads the create infos during the call, so
    // this object need not outlive it.
    vk::UniquePipeline create(vk::Device device, const std::vector<vk::PipelineShaderStageCreateInfo>& stages,
                              const vk::PipelineVertexInputStateCreateInfo& vertexInput, vk::PipelineLayout layout,
                              vk::RenderPass renderPass) const
    {
        const vk::PipelineInputAssemblyStateCreateInfo assembly({}, vk::PrimitiveTopology::eTriangleList);
        const vk::PipelineMultisampleStateCreateInfo multisample;
        const vk::GraphicsPipelineCreateInfo info({}, stages, &vertexInput, &assembly, nullptr, &viewportState, &raster,
                                                  &multisample, nullptr, &blendState, nullptr, layout, renderPass, 0);
        return device.createGraphicsPipelineUnique(nullptr, info).value;
    }

    vk::Viewport viewport;
    vk::Rect2D scissor;
    vk::PipelineViewportStateCreateInfo viewportState;
    vk::PipelineRasterizationStateCreateInfo raster;
    vk::PipelineColorBlendAttachmentState blend;
    vk::PipelineColorBlendStateCreateInfo blendState;
};

} // namespace corv::vulkan::testing

// Declares var in the caller's scope, so it must not be wrapped in a block of its own. GTEST_SKIP
// returns from the enclosing function, which therefore has to return void.
#define CORVVULKAN_REQUIRE_CONTEXT(var, ...)                                                   \
    std::unique_ptr<corv::vulkan::VulkanBase> var;                                             \
    try {                                                                                      \
        var = corv::vulkan::testing::softwareContext(__VA_ARGS__);                             \
    } catch (const std::exception& e) {                                                        \
        GTEST_SKIP() << "no software Vulkan device: " << e.what();                             \
    }                                                                                          \
    if (!var) GTEST_SKIP() << "the Vulkan loader is not installed"
