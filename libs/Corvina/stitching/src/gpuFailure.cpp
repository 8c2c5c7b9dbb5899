#include "stitching/gpuFailure.h"

#include <vulkan/vulkan.hpp>

namespace corv::stitching {

std::optional<std::string> vulkanResultName(const std::exception& error)
{
    const auto* vulkan = dynamic_cast<const vk::SystemError*>(&error);
    if (vulkan == nullptr)
        return std::nullopt;
    // the result code without its "VK_" spelling, as Vulkan-Hpp names it ("ErrorOutOfDeviceMemory")
    return vk::to_string(static_cast<vk::Result>(vulkan->code().value()));
}

} // namespace corv::stitching
