#pragma once

#include "corvvulkan/RenderEngine.h"

#include <cstdint>
#include <memory>

namespace corv::vulkan {

// The configuration of a ground model (1 mesh, anything else the surface model) and blending
// type; throws std::invalid_argument "blending type not supported".
std::unique_ptr<EngineConfig> chooseEngineConfig(int groundModel, uint32_t blendingType);

} // namespace corv::vulkan
