/*
 * Turns a requested thread count, with 0 meaning OpenMP's maximum, into a worker count between one
 * and that limit.
 */
#include "kwarel_densify/ThreadCount.h"

#include <omp.h>

#include <algorithm>
#include <stdexcept>

namespace kwarel::densify {

int resolveThreadCount(int threads) {
  if (threads < 0) throw std::invalid_argument("Invalid threads count");
  return threads == 0 ? omp_get_max_threads() : threads;
}

int workersFor(int threads, int64_t items, int grain) {
  const int64_t most = resolveThreadCount(threads);
  // Rounds up: 250 items at grain 100 want 3 workers.
  const int64_t wanted = (std::max<int64_t>(items, 0) + std::max(grain, 1) - 1) / std::max(grain, 1);
  return static_cast<int>(std::clamp<int64_t>(wanted, 1, most));
}

}  // namespace kwarel::densify
