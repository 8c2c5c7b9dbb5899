#pragma once

// Mean spacing of a point cloud from the number of points per occupied grid cell.
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "kwarel_dsm/Types.h"
#include "kwarel_model/Callbacks.h"

namespace kwarel::dsm {

// Replaces the vector's content with the points start ... start + count - 1.
using BatchProvider = std::function<void(Points&, size_t start, size_t count)>;

// Asks the provider for min(total - start, maxBatch) points; throws std::runtime_error when it
// delivers another number.
void fetchPointBatch(const BatchProvider& provider, size_t total, size_t start, size_t maxBatch, Points& buffer);

// Cells start at 0.5 m and double whenever a million of them are occupied; the result is the side
// of a cell holding one point at the mean density of the occupied cells. Nothing (logged) for an
// empty cloud. Cancellation is asked once per batch and throws UserInterruption.
std::optional<double> estimateResolution(BatchProvider provider, size_t pointCount, model::LogFunction log,
                                         model::ProgressFunction progress, CancelFunction cancel);

}  // namespace kwarel::dsm
