#pragma once
// The dispatches of the occlusion pyramid's levels, shared by the pipeline and its tests.

#include "corvvulkan/OcclusionPyramid.h"

#include <cstdint>
#include <vector>

namespace corv::vulkan {

// The push constants and group counts of each level, as record dispatches them.
struct LevelDispatch {
    PyramidPushConstants size;
    uint32_t groupsX, groupsY;
};
std::vector<LevelDispatch> levelDispatches(vk::Extent2D extent, uint64_t levelCount);

} // namespace corv::vulkan
