#pragma once

// A loop over an index range on an OpenMP team. An exception must not leave an OpenMP region (the
// runtime aborts the process), so the first one thrown by any index is kept, the remaining indices
// are skipped, and it is rethrown on the calling thread after the loop.
#include <omp.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <algorithm>
#include <cstddef>
#include <vector>

namespace kwarel::dsm {

enum class Schedule { Static, Dynamic };

// Every thread of the team calls a copy of the body of its own (made once per call), so state kept
// inside the body needs no lock. The first index that throws wins one atomic exchange of the stop
// flag and alone writes the exception; the others see the flag and skip their indices. A dynamic
// schedule hands out chunks of `chunk` indices.
template <Schedule schedule = Schedule::Static, int chunk = 1, typename Index, typename F>
void parallelFor(Index begin, Index end, int threadCount, const F& body) {
  static_assert(std::is_same_v<Index, int32_t> || std::is_same_v<Index, int64_t>,
                "loop indices are 32-bit or 64-bit signed integers");
  if (threadCount < 1) throw std::logic_error("The number of threads must be a positive number");
  std::vector<F> copies(static_cast<std::size_t>(threadCount), body);
  std::exception_ptr first;
  std::atomic<bool> stop{false};
  const auto run = [&](Index i) {
    if (stop.load(std::memory_order_acquire)) return;
    try {
      copies[static_cast<std::size_t>(omp_get_thread_num())](i);
    } catch (...) {
      if (!stop.exchange(true, std::memory_order_acq_rel)) first = std::current_exception();
    }
  };
  const int threads = threadCount;
  if constexpr (schedule == Schedule::Static) {
#pragma omp parallel for num_threads(threads) schedule(static)
    for (Index i = begin; i < end; ++i) run(i);
  } else {
#pragma omp parallel for num_threads(threads) schedule(dynamic, chunk)
    for (Index i = begin; i < end; ++i) run(i);
  }
  copies.clear();
  if (first) std::rethrow_exception(first);
}

}  // namespace kwarel::dsm
