#pragma once

#include <exception>
#include <mutex>

namespace kwarel::densify {

// An exception leaving an OpenMP region ends the process: workers hand theirs to this record,
// which keeps the first one and rethrows it after the region.
class ParallelErrors {
 public:
  template <typename F>
  void run(F&& f) noexcept {
    try {
      f();
    } catch (...) {
      std::lock_guard<std::mutex> lock(mutex_);
      if (!first_) first_ = std::current_exception();
    }
  }
  void rethrow() const {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  std::mutex mutex_;
  std::exception_ptr first_;
};

}  // namespace kwarel::densify
