#pragma once

#include "kwarel_calibration_features/DescMat.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace kwarel::calibration::detail {

// Called once per query row with the candidate rows (increasing) that may hold its nearest or
// second-nearest neighbour; from worker threads, never twice for one query.
using CandidateVisitor = std::function<void(std::uint32_t query, const std::uint32_t* rows, std::size_t count)>;

// Narrows the exhaustive search of 128-float descriptors: distances |q|^2 + |c|^2 - 2 q.c come from a
// register-blocked product over all pairs (large searches first screen pairs by their distance on the
// descriptors' principal directions, a lower bound), and every row whose distance may be within the
// rounding bound of the second-nearest is kept, so the exact rule applied to the candidates alone
// decides as it would over all rows (ties included). queryRows lists the queries to serve (all rows when null).
// Returns false, visiting nothing, when the processor lacks AVX2/FMA or a row's squared norm is not a
// finite number below 1e30; the caller then scans all rows.
bool visitFloatCandidates(const DescMat& queries, const std::vector<std::uint32_t>* queryRows,
                          const DescMat& candidates, const CandidateVisitor& visit);

// Whether large searches may screen on 16-bit levels where the processor has 16-bit dot product
// instructions (the default), or always on floats; returns the previous setting. For tests of both screens.
bool allowIntegerScreen(bool allowed);

} // namespace kwarel::calibration::detail
