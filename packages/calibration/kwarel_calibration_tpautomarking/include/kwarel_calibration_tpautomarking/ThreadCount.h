#pragma once

#include <cstdint>

namespace kwarel::tpautomarking {

// Threads for a parallel step: 0 means the OpenMP maximum; a count far beyond the machine would
// make the runtime fail to start its threads (which ends the process), so at most four per
// processor.
int boundedThreadCount(uint64_t requested);

}  // namespace kwarel::tpautomarking
