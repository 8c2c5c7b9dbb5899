#pragma once

// A loop over an index range on an OpenMP team. An exception must not leave an OpenMP region (the
// runtime aborts the process), so the first one thrown by any index is kept, the remaining indices
// are skipped, and it is rethrown on the calling thread after the loop.
#include <omp.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <algorithm>

namespace kwarel::dsm {

enum class Schedule { Static, Dynamic };

// Light per-index work below this many indices runs on the calling thread alone: waking a team
// costs more, and its idle threads keep spinning while the caller goes on with serial work.
inline constexpr int64_t kLightLoopMinimum = int64_t{1} << 20;
inline int threadsForLightLoop(int threadCount, int64_t indices) {
  return indices < kLightLoopMinimum ? std::min(threadCount, 1) : threadCount;
}

template <typename F>
void parallelFor(int64_t begin, int64_t end, int threadCount, F&& body, Schedule schedule = Schedule::Static,
                 int chunk = 1) {
  if (threadCount < 1) throw std::logic_error("The number of threads must be a positive number");
  if (end <= begin) return;
  std::exception_ptr first;
  std::mutex firstMutex;
  std::atomic<bool> failed{false};
  const auto run = [&](int64_t i) {
    if (failed.load(std::memory_order_relaxed)) return;
    try {
      body(i);
    } catch (...) {
      std::lock_guard lock(firstMutex);
      if (!first) first = std::current_exception();
      failed.store(true, std::memory_order_relaxed);
    }
  };
  const int threads = threadCount;
  if (schedule == Schedule::Static) {
#pragma omp parallel for num_threads(threads) schedule(static)
    for (int64_t i = begin; i < end; ++i) run(i);
  } else {
#pragma omp parallel for num_threads(threads) schedule(dynamic, chunk)
    for (int64_t i = begin; i < end; ++i) run(i);
  }
  if (first) std::rethrow_exception(first);
}

}  // namespace kwarel::dsm
