#pragma once

// The device tasks of the compute operations, each run by the scheduler on its context's stream.
// Built from the CUDA modules when the toolkit is present; otherwise every task reports 3.

#include "Scheduler.h"
#include "kwarcuda/kwarcuda.h"

#include <cstddef>
#include <cstdint>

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

// The filter routine handed to the common rank task (rank or soft rank: launchRankFilter or
// launchSoftRankFilter). It is named by kind rather than passed as the launcher itself because the
// exports are also built without the CUDA kernels, where the launchers do not exist.
enum class RankKind { Rank, SoftRank };
KWC_STATUS rankFilterTask(std::uint8_t* output, const std::uint8_t* image, std::size_t rows, std::size_t cols, int rank,
                          RankKind kind, Context& context);
KWC_STATUS initPhotoTask(std::uint8_t* const* levels, const std::uint8_t* image, std::size_t rows, std::size_t cols,
                         int firstLevel, int lastLevel, int rank, Context& context);

} // namespace processing
