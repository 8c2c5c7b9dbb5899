#pragma once

// The resolution estimate with its batch size and cell limit given, so that a test can reach the
// batching and the coarsening with a small cloud.
#include <cstddef>
#include <optional>

#include "kwarel_dsm/Resolution.h"

namespace kwarel::dsm::detail {

inline constexpr std::size_t kMaxBatchPoints = 100000000;
inline constexpr std::size_t kMaxCells = 1000000;

std::optional<double> estimateResolutionWithLimits(BatchProvider provider, size_t pointCount, model::LogFunction log,
                                                   model::ProgressFunction progress, CancelFunction cancel,
                                                   size_t maxBatch, size_t maxCells);

}  // namespace kwarel::dsm::detail
