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
        if (std::filesystem::exists(lavapipe)) ::setenv("VK_DRIVER_FILES", lavapipe, 0);
        if (!std::getenv("XDG_RUNTIME_DIR")) {
            const auto dir = std::filesystem::temp_directory_path() / ("corvvulkan-xdg-" + std::to_string(::getuid()));
            std::filesystem::create_directories(dir);
            std::filesystem::permissions(dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
            ::setenv("XDG_RUNTIME_DIR", dir.c_str(), 0);
        }
        return true;
    }();
    (void)environmentSet;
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
