#pragma once
// The regions copyToBuffers records for one layer, shared by the image and its tests.

#include "corvvulkan/VulkanBase.h"

#include <cstdint>
#include <vector>

namespace corv::vulkan {

// One region per copied mip level, packed one after the other from offset 0; an odd divisor d
// takes the central tile of a d x d window at every level.
std::vector<vk::BufferImageCopy> imageCopyRegions(vk::Extent2D extent, uint64_t mipLevels, uint64_t bytesPerPixel,
                                                  vk::ImageAspectFlags aspectMask, uint64_t layer, uint32_t divisor,
                                                  bool allMips);

} // namespace corv::vulkan
