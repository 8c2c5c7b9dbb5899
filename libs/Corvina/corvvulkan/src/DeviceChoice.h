#pragma once

#include "corvvulkan/VulkanBase.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace corv::vulkan {

// Facts of one physical device that selection looks at (the selector reads them from the device).
struct DeviceSummary {
    std::string name;
    vk::PhysicalDeviceType type = vk::PhysicalDeviceType::eOther;
};

// The standard selector's rule over given device facts.
size_t selectDevice(const StandardDeviceSelector& selector, const std::vector<DeviceSummary>& devices);

// True for the device names of the known-bad driver (GTX 1050 Ti Max-Q).
bool isKnownBuggyDevice(std::string_view name);

// Version texts of the device inventory lines.
std::string apiVersionText(uint32_t version);
std::string driverVersionText(uint32_t vendorId, uint32_t version);

// Chosen queue families for a list of family flags and counts (index order, later replaces).
struct QueueFamilyChoice {
    std::array<uint32_t, 3> familyIndex{};
    QueueCounts counts{};
};
QueueFamilyChoice chooseQueueFamilies(const std::vector<vk::QueueFamilyProperties>& families,
                                      const QueueCounts& requested);

} // namespace corv::vulkan
