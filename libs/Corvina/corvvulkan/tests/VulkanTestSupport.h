#pragma once

#include "corvvulkan/VulkanBase.h"
#include "corvvulkan/helper.h"

#include <gtest/gtest.h>

#include <memory>

namespace corv::vulkan::testing {

// A context on the first CPU device (Mesa's software rasteriser in the tests' environment),
// which the standard selector never takes; nullptr when the machine has no Vulkan at all.
inline std::unique_ptr<VulkanBase> softwareContext(uint64_t blockedMemoryMiB = 0)
{
    if (!isVulkanLibraryAvailable()) return nullptr;
    auto context = std::make_unique<VulkanBase>(blockedMemoryMiB);
    context->createInstance();
    context->pickPhysicalDevice([](const std::vector<vk::PhysicalDevice>& devices) {
        for (size_t i = 0; i < devices.size(); ++i)
            if (devices[i].getProperties().deviceType == vk::PhysicalDeviceType::eCpu) return i;
        throw std::runtime_error("no CPU Vulkan device");
    });
    context->createDevice({1, 0, 0});
    context->findDeviceLocalHeap();
    return context;
}

} // namespace corv::vulkan::testing

#define CORVVULKAN_REQUIRE_CONTEXT(var, ...)                                                   \
    std::unique_ptr<corv::vulkan::VulkanBase> var;                                             \
    try {                                                                                      \
        var = corv::vulkan::testing::softwareContext(__VA_ARGS__);                             \
    } catch (const std::exception& e) {                                                        \
        GTEST_SKIP() << "no software Vulkan device: " << e.what();                             \
    }                                                                                          \
    if (!var) GTEST_SKIP() << "the Vulkan loader is not installed"
