#pragma once

namespace kwarel::densify {

// The worker count of a parallel step: a negative count is rejected with "Invalid threads count",
// 0 stands for the OpenMP maximum.
int resolveThreadCount(int threads);

}  // namespace kwarel::densify
