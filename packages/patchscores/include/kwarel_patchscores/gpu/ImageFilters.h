#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "kwarel_densify/Settings.h"

namespace kwarel::imageprocessing {

// A filter applied to every pyramid level: (input, output, rows, cols). The GPU pyramid hands it
// device buffers, the CPU pyramid host buffers.
using LevelFilter = std::function<void(const uint8_t*, uint8_t*, int, int)>;
using LevelImages = std::vector<std::vector<uint8_t>>;

// ((rows + 1) / 2, (cols + 1) / 2).
std::pair<int, int> halvedImageSize(int rows, int cols);

inline constexpr const char* kKernelParityError =
    "kernel square size must odd for centered anchor and even for top-left anchor";

namespace cpu {

// Soft rank of every pixel in a w x w window with a linear ramp of half-width delta, scaled to
// 0..255. Input and output are distinct host buffers.
void softRankFilter(int threads, const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta);

template <InterpAnchor A>
void downscaleImageByTwo(int threads, const uint8_t* in, uint8_t* out, int rows, int cols,
                         const std::vector<int>& kernel);

template <InterpAnchor A>
void buildImagePyramid(int threads, unsigned initialHalvings, unsigned levelCount, const uint8_t* image, int rows,
                       int cols, LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights,
                       LevelFilter filter, std::vector<int> kernel);

}  // namespace cpu

namespace gpu {

// The same filters on a CUDA device (device buffers). Without a device they fail as the device
// runtime does.
void softRankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta);

template <InterpAnchor A>
void downscaleImageByTwo(const uint8_t* in, int32_t* sums, uint8_t* out, int rows, int cols, const int32_t* kernel,
                         int n);

template <InterpAnchor A>
void buildImagePyramid(unsigned initialHalvings, unsigned levelCount, const uint8_t* image, int rows, int cols,
                       LevelImages& levels, std::vector<int>& widths, std::vector<int>& heights, LevelFilter filter,
                       std::vector<int> kernel);

// Host versions of the device kernels over the same index space (8 x 8 thread blocks), run by the
// tests where no device exists.
namespace reference {
void softRankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w, uint8_t delta);
void rankFilter(const uint8_t* input, uint8_t* output, int rows, int cols, int w);
template <InterpAnchor A>
void downscaleImageByTwo(const uint8_t* in, int32_t* sums, uint8_t* out, int rows, int cols, const int32_t* kernel,
                         int n);
}  // namespace reference

}  // namespace gpu
}  // namespace kwarel::imageprocessing
