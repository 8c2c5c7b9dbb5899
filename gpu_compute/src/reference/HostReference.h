#pragma once

// Host references of the compute operations: the same per-element functions as the CUDA kernels,
// looped over the same index space, with the same checks and results. They define what the
// kernels compute and are what the tests run on machines without a GPU.

#include "kwarcuda/kwarcuda.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace processing::reference {

// Dense float image helpers (row stride = cols).
bool gaussianBlur(std::vector<float>& image, int rows, int cols, double sigma);
void gradient(const float* image, int rows, int cols, float* magnitude, float* orientation);
std::vector<float> difference(const std::vector<float>& a, const std::vector<float>& b);
std::vector<float> halfImage(const std::vector<float>& image, int rows, int cols, int outRows, int outCols);

KWC_STATUS gaussianFilter(float* image, std::size_t height, std::size_t width, double sigma);
KWC_STATUS gradientImage(const float* image, std::size_t height, std::size_t width, float* magnitude,
                         float* orientation);
KWC_STATUS gradientPyramid(const float* image, std::size_t height, std::size_t width, float* const* magnitudeLevels,
                           float* const* orientationLevels, std::size_t lastOctave, std::size_t scalesPerOctave,
                           float sigma);
KWC_STATUS detectLdah(const float* image, std::size_t height, std::size_t width, KwcKeypoint* keypoints,
                      std::size_t* keypointCount);

KWC_STATUS hammingDistance(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                           std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                           std::uint32_t* secondDistances, std::size_t descriptorBytes);
KWC_STATUS euclideanDistance(const float* query, std::size_t queryCount, const float* train, std::size_t trainCount,
                             std::uint32_t* bestIndices, float* bestDistances, float* secondDistances,
                             std::size_t descriptorBytes);

KWC_STATUS pyrDownImage(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width);
KWC_STATUS pyrDownImageRGB(std::uint32_t* output, const std::uint32_t* image, std::size_t height, std::size_t width);
KWC_STATUS rankFilter(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width, int rank);
KWC_STATUS softRankFilter(std::uint8_t* output, const std::uint8_t* image, std::size_t height, std::size_t width,
                          int rank);
KWC_STATUS initPhoto(std::uint8_t* const* levels, const std::uint8_t* image, std::size_t height, std::size_t width,
                     int firstLevel, int lastLevel, int rank);

} // namespace processing::reference
