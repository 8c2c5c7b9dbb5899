#pragma once

// The time a run spends inside its caller's callbacks. Calls made from worker threads add into
// their own cache line, so a predicate timed on every point does not make the threads contend.
#include <omp.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

namespace kwarel::model {

class CallbackClock {
 public:
  void add(int64_t nanoseconds) {
    slots_[static_cast<std::size_t>(omp_get_thread_num()) % kSlots].value.fetch_add(nanoseconds,
                                                                                   std::memory_order_relaxed);
  }
  double seconds() const {
    int64_t total = 0;
    for (const Slot& s : slots_) total += s.value.load(std::memory_order_relaxed);
    return static_cast<double>(total) / 1e9;
  }

 private:
  static constexpr std::size_t kSlots = 64;
  struct alignas(64) Slot {
    std::atomic<int64_t> value{0};
  };
  std::array<Slot, kSlots> slots_{};
};

class CallbackTimer {
 public:
  explicit CallbackTimer(CallbackClock& clock) : clock_(clock), start_(std::chrono::steady_clock::now()) {}
  CallbackTimer(const CallbackTimer&) = delete;
  CallbackTimer& operator=(const CallbackTimer&) = delete;
  ~CallbackTimer() {
    clock_.add(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start_).count());
  }

 private:
  CallbackClock& clock_;
  std::chrono::steady_clock::time_point start_;
};

// The callback with every call timed on the clock; an empty callback stays empty.
template <typename R, typename... Args>
std::function<R(Args...)> timedCallback(std::function<R(Args...)> f, CallbackClock& clock) {
  if (!f) return f;
  return [f = std::move(f), &clock](Args... args) -> R {
    CallbackTimer timer(clock);
    return f(std::forward<Args>(args)...);
  };
}

}  // namespace kwarel::model
