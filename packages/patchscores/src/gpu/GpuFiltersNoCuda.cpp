// Built without the CUDA compiler: the device filters fail as the runtime does with no device.
#include <stdexcept>

#include "kwarel_patchscores/GpuRuntime.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::imageprocessing::gpu {

// Throws before reading or writing a buffer, so the output keeps its former contents.
void softRankFilter(const uint8_t*, uint8_t*, int, int, int, uint8_t) {
  throw std::runtime_error(patchscores::noDeviceText());
}

// The kernel is not checked first, so a kernel of the wrong parity gives this same device error.
template <InterpAnchor A>
void downscaleImageByTwo(const uint8_t*, int32_t*, uint8_t*, int, int, const int32_t*, int) {
  throw std::runtime_error(patchscores::noDeviceText());
}

// Nothing is appended before the throw: levels, widths and heights stay as the caller passed them.
template <InterpAnchor A>
void buildImagePyramid(unsigned, unsigned, const uint8_t*, int, int, LevelImages&, std::vector<int>&,
                       std::vector<int>&, LevelFilter, std::vector<int>) {
  throw std::runtime_error(patchscores::noDeviceText());
}

// The template bodies live in this source file, so both anchors are instantiated here for callers
// elsewhere to link against.
#define KWAREL_GPU_FILTERS(A)                                                                                     \
  template void downscaleImageByTwo<A>(const uint8_t*, int32_t*, uint8_t*, int, int, const int32_t*, int);       \
  template void buildImagePyramid<A>(unsigned, unsigned, const uint8_t*, int, int, LevelImages&, std::vector<int>&, \
                                     std::vector<int>&, LevelFilter, std::vector<int>);
KWAREL_GPU_FILTERS(InterpAnchor::TopLeft)
KWAREL_GPU_FILTERS(InterpAnchor::Center)
#undef KWAREL_GPU_FILTERS

}  // namespace kwarel::imageprocessing::gpu
