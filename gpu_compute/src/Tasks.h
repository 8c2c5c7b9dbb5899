#pragma once

// The device tasks of the compute operations, each run by the scheduler on its context's stream.
// Built from the CUDA modules when the toolkit is present; otherwise every task reports 3.

#include "Scheduler.h"
#include "kwarcuda/kwarcuda.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace processing {

KWC_STATUS gaussianFilterTask(float* image, std::size_t rows, std::size_t cols, double sigma, Context& context);
KWC_STATUS gradientTask(const float* image, float* magnitude, float* orientation, std::size_t rows, std::size_t cols,
                        Context& context);
KWC_STATUS gradientPyramidTask(const float* image, std::size_t rows, std::size_t cols, float* const* magnitudeLevels,
                               float* const* orientationLevels, std::size_t lastOctave, std::size_t scalesPerOctave,
                               float sigma, Context& context);
KWC_STATUS ldahDetectTask(const float* image, std::size_t rows, std::size_t cols, KwcKeypoint* keypoints,
                          std::size_t* keypointCount, Context& context);
KWC_STATUS hammingDistanceTask(const std::uint64_t* query, std::size_t queryCount, const std::uint64_t* train,
                               std::size_t trainCount, std::uint32_t* bestIndices, std::uint32_t* bestDistances,
                               std::uint32_t* secondDistances, std::size_t descriptorBytes, Context& context);
KWC_STATUS euclideanDistanceTask(const float* query, std::size_t queryCount, const float* train, std::size_t trainCount,
                                 std::uint32_t* bestIndices, float* bestDistances, float* secondDistances,
                                 std::size_t elementCount, Context& context);
KWC_STATUS pyrDownGreyTask(std::uint8_t* output, const std::uint8_t* image, std::size_t rows, std::size_t cols,
                           Context& context);
KWC_STATUS pyrDownColourTask(std::uint32_t* output, const std::uint32_t* image, std::size_t rows, std::size_t cols,
                             Context& context);

template <typename T>
class CudaBufferPitched;

// The two rank launchers (CUDA modules; without the toolkit they report a failure) and the filter
// routine the common rank task is handed: one of them, with the launchers' parameters.
bool launchRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source, int rows,
                      int cols, int window, Context& context);
bool launchSoftRankFilter(CudaBufferPitched<std::uint8_t>& destination, CudaBufferPitched<std::uint8_t>& source,
                          int rows, int cols, int window, Context& context);
using RankFilterFunction = std::function<bool(CudaBufferPitched<std::uint8_t>&, CudaBufferPitched<std::uint8_t>&, int,
                                              int, int, Context&)>;
KWC_STATUS rankFilterTask(std::uint8_t* output, const std::uint8_t* image, std::size_t rows, std::size_t cols, int rank,
                          RankFilterFunction filter, Context& context);
KWC_STATUS initPhotoTask(std::uint8_t* const* levels, const std::uint8_t* image, std::size_t rows, std::size_t cols,
                         int firstLevel, int lastLevel, int rank, Context& context);

} // namespace processing
