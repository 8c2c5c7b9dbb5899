#pragma once

#include <cstdint>

namespace kwarel::densify {

// The worker count of a parallel step: a negative count is rejected with "Invalid threads count",
// 0 stands for the OpenMP maximum.
int resolveThreadCount(int threads);

// The workers worth waking for `items` pieces of work: at most the resolved count, and one per
// `grain` pieces, at least one. Small rounds stay on fewer threads instead of paying a full team's
// start and barrier (long on a loaded host) for a few pieces each.
int workersFor(int threads, int64_t items, int grain = 64);

}  // namespace kwarel::densify
