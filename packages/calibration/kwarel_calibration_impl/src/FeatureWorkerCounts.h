#pragma once

#include <cstdint>
#include <optional>
#include <utility>

namespace kwarel::calibration {

// computeFeatureWorkerCounts for a stated number of hardware threads.
std::pair<uint64_t, uint64_t> featureWorkerCountsFor(double budgetMB, std::optional<uint64_t> threadLimit,
                                                     std::optional<uint64_t> threadCount, int64_t tileWidth,
                                                     int64_t tileHeight, uint64_t hardware);

}  // namespace kwarel::calibration
