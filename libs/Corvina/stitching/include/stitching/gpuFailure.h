#pragma once

#include <exception>
#include <optional>
#include <string>

namespace corv::stitching {

// The name of the Vulkan result code a Vulkan failure carries ("ErrorOutOfDeviceMemory"); nothing
// for any other exception.
std::optional<std::string> vulkanResultName(const std::exception& error);

} // namespace corv::stitching
