#include "kwarel_densify/ThreadCount.h"

#include <omp.h>

#include <stdexcept>

namespace kwarel::densify {

int resolveThreadCount(int threads) {
  if (threads < 0) throw std::invalid_argument("Invalid threads count");
  return threads == 0 ? omp_get_max_threads() : threads;
}

}  // namespace kwarel::densify
