#pragma once

#include <atomic>
#include <cstdint>

namespace kwc {

// Bit i allows CUDA device i to receive work; 0 switches GPU work off.
std::atomic<uint64_t>& gpuMask();

} // namespace kwc
