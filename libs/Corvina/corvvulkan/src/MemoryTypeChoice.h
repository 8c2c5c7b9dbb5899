#pragma once

#include "corvvulkan/helper.h"

namespace corv::vulkan {

// findMemoryType's rule over given memory properties (the device query feeds it).
uint32_t findMemoryType(const vk::PhysicalDeviceMemoryProperties& properties, uint32_t typeBits,
                        vk::MemoryPropertyFlags required);

} // namespace corv::vulkan
