#pragma once

#include <cstdint>

namespace corv::utils {

// The figure of availableMemory from its two parts: physical bytes rounded to the nearest MiB,
// page-heap bytes in whole MiB.
std::uint64_t availableMemoryMiB(std::uint64_t availablePhysicalBytes, std::uint64_t pageHeapFreeBytes);

} // namespace corv::utils
