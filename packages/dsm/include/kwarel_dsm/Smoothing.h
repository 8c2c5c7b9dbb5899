#pragma once

// Smoothing of a tile's elevation grid: a wide median at half resolution against outliers, and the
// self-guided filter that keeps height steps. No-data cells never contribute to either.
#include <cstdint>
#include <vector>

#include "kwarel_dsm/Types.h"
#include "kwarel_model/Callbacks.h"

namespace kwarel::dsm {

// Element of rank floor(n / 2) by selection (reorders the list); std::logic_error "empty container".
float computeMedian(std::vector<float>& values);

Raster medianSmoothing(uint64_t threadCount, const Raster& grid, int32_t radius, float noData,
                       model::LogFunction log, model::ProgressFunction progress, CancelFunction cancel);

// Heights are filtered relative to the grid's mean valid height, which keeps single precision
// exact enough at real elevations (hundreds of metres).
Raster guidedFilter(uint64_t threadCount, const Raster& grid, float epsilon, int32_t radius, float noData,
                    model::LogFunction log);

}  // namespace kwarel::dsm
