#pragma once

// A fixed pool of calibration threads taking prioritised tasks from one queue. The first task
// that fails stops the pool: its text is kept (a later failure replaces it), queued tasks are
// dropped and the pool counts as idle at once; tasks running elsewhere still complete.

#include <chrono>
#include <concepts>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace kwarel::calibration {

class ThreadPool {
 public:
  using Task = std::function<void()>;

  // Starts max(threadCount, 1) threads at once. When one cannot be started the threads already
  // made are released and std::system_error (resource unavailable) is raised.
  explicit ThreadPool(uint64_t threadCount);
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;
  // Shuts the pool down when that has not happened yet.
  ~ThreadPool();

  // Appends a task unless the pool is stopping; a priority above that of the previous last entry
  // re-sorts the queue by descending priority (stable). Returns false when the task was refused.
  bool enqueue(Task task, int32_t tag, int32_t priority);
  // The same with the pool's own priority counter, which starts at 0 and falls by one per task,
  // so tasks start in the order they were queued.
  bool enqueue(Task task, int32_t tag);

  // Binds the callable with copies of its arguments into one task and queues it with the priority.
  template <class F, class... A>
    requires std::invocable<std::decay_t<F>&, std::decay_t<A>&...>
  bool enqueue(int32_t priority, F&& f, A&&... args) {
    return enqueue(bound(std::forward<F>(f), std::forward<A>(args)...), 0, priority);
  }
  // The same with the pool's own priority counter.
  template <class F, class... A>
    requires std::invocable<std::decay_t<F>&, std::decay_t<A>&...>
  bool enqueue(F&& f, A&&... args) {
    return enqueue(bound(std::forward<F>(f), std::forward<A>(args)...), 0);
  }

  // Sets the stop flag and wakes the threads: queued tasks are dropped, running ones complete.
  void requestStop();
  // Stops the pool and joins its threads. Called from one of its own tasks it raises
  // std::system_error (resource deadlock). The pool takes no work afterwards.
  void stop();

  std::size_t queuedCount() const;
  // Waits until nothing is queued or running.
  void waitIdle();

  // Whether a task failed, and the text of its exception (empty for an exception without one).
  bool failed() const;
  std::string errorText() const;
  std::size_t threadCount() const { return threads_.size(); }

 private:
  friend struct ThreadPoolTestAccess;

  std::size_t runningCount() const;
  // Waits up to the timeout until nothing is queued; true when the queue is empty.
  bool waitQueueEmpty(std::chrono::milliseconds timeout);

  template <class F, class... A>
  static Task bound(F&& f, A&&... args) {
    return [f = std::forward<F>(f), ... args = std::forward<A>(args)]() mutable { std::invoke(f, args...); };
  }
  // Appends under the lock with the priority it gives there and wakes a waiting thread.
  template <class Priority>
  bool enqueueWith(Task task, int32_t tag, Priority priority);
  // Appends under the held lock; false when stopping.
  bool pushLocked(Task task, int32_t tag, int32_t priority);

  struct Entry {
    int32_t tag;
    int32_t priority;
    Task task;
  };
  void loop();
  void recordFailure(std::string text);

  mutable std::mutex mutex_;
  std::condition_variable workAvailable_;
  std::condition_variable taskFinished_;
  std::deque<Entry> queue_;
  std::size_t running_ = 0;
  bool stopping_ = false;
  bool failed_ = false;
  std::string errorText_;
  int32_t priorityCounter_ = 0;
  std::vector<std::thread> threads_;
};

}  // namespace kwarel::calibration
