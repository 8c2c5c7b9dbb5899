#pragma once

// A fixed pool of calibration threads taking prioritised tasks from one queue. Higher priorities
// start first, equal ones in queue order. The first task that throws stops the pool: its text is
// kept for the owner, queued tasks are dropped and the pool counts as idle at once.
//
// The owners read the counts, the stop flag and the error text under `mutex`, and wait on `done`
// themselves until both counts are zero.

#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace kwarel::calibration {

class ThreadPool {
 public:
  struct Task {
    int32_t priority = 0;
    std::function<void()> function;
  };

  // Starts max(threadCount, 1) threads. When one cannot be started, std::system_error (resource
  // unavailable, try again) is raised.
  explicit ThreadPool(uint64_t threadCount);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  // Stops the pool and joins its threads: running tasks finish, queued ones are discarded.
  ~ThreadPool();

  // Binds the callable with copies of its arguments into one task and queues it; a stopped pool
  // drops it.
  template <class F, class... A>
    requires std::invocable<std::decay_t<F>&, std::decay_t<A>&...>
  void enqueue(int32_t priority, F&& f, A&&... args) {
    std::function<void()> function = bound(std::forward<F>(f), std::forward<A>(args)...);
    {
      std::lock_guard lock(mutex);
      push(priority, std::move(function));
    }
    workAvailable.notify_one();
  }
  // The same with the default-priority counter's value, which then falls by one, so tasks queued
  // this way start in queue order.
  template <class F, class... A>
    requires std::invocable<std::decay_t<F>&, std::decay_t<A>&...>
  void enqueue(F&& f, A&&... args) {
    std::function<void()> function = bound(std::forward<F>(f), std::forward<A>(args)...);
    {
      std::lock_guard lock(mutex);
      push(defaultPriority--, std::move(function));
    }
    workAvailable.notify_one();
  }

  std::vector<std::thread> workers;
  // In descending priority, equal priorities in queue order.
  std::list<Task> tasks;
  uint64_t queuedCount = 0;
  uint64_t runningCount = 0;
  std::mutex mutex;
  std::condition_variable workAvailable;
  // Notified after every finished task and when the pool stops.
  std::condition_variable done;
  bool stop = false;
  std::string errorText;
  int32_t defaultPriority = 0;

 private:
  template <class F, class... A>
  static std::function<void()> bound(F&& f, A&&... args) {
    return [f = std::forward<F>(f), ... args = std::forward<A>(args)]() mutable { std::invoke(f, args...); };
  }
  // Appends under the held mutex; dropped when the pool is stopped.
  void push(int32_t priority, std::function<void()> function);
  void workerLoop();
};

}  // namespace kwarel::calibration
