/*
 * Limits a requested thread count to four times the processor count, with 0 meaning OpenMP's
 * default: 100 on 8 processors gives 32.
 */
#include "kwarel_calibration_tpautomarking/ThreadCount.h"

#include <omp.h>

#include <algorithm>

namespace kwarel::tpautomarking {

int boundedThreadCount(uint64_t requested) {
  if (requested == 0) return omp_get_max_threads();
  const uint64_t most = 4 * static_cast<uint64_t>(std::max(omp_get_num_procs(), 1));
  return static_cast<int>(std::min(requested, most));
}

}  // namespace kwarel::tpautomarking
