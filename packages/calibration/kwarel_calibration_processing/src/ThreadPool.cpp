#include "kwarel_calibration_processing/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <system_error>

namespace kwarel::calibration {

ThreadPool::ThreadPool(uint64_t threadCount) {
  const uint64_t count = std::max<uint64_t>(threadCount, 1);
  workers.reserve(count);
  try {
    for (uint64_t i = 0; i < count; ++i) workers.emplace_back([this] { workerLoop(); });
  } catch (const std::system_error&) {
    // The threads already started must be joined, or destroying them ends the program.
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    workAvailable.notify_all();
    for (std::thread& worker : workers) worker.join();
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "cannot start a calibration thread");
  }
}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(mutex);
    stop = true;
  }
  workAvailable.notify_all();
  for (std::thread& worker : workers)
    if (worker.joinable()) worker.join();
  tasks.clear();
}

void ThreadPool::push(int32_t priority, std::function<void()> function) {
  if (stop) return;
  const int32_t last = tasks.empty() ? priority : tasks.back().priority;
  tasks.push_back(Task{priority, std::move(function)});
  ++queuedCount;
  // std::list::sort is stable: equal priorities keep their queue order.
  if (last < priority) tasks.sort([](const Task& a, const Task& b) { return a.priority > b.priority; });
}

void ThreadPool::workerLoop() {
  for (;;) {
    std::unique_lock lock(mutex);
    workAvailable.wait(lock, [this] { return stop || !tasks.empty(); });
    if (stop) {
      tasks.clear();
      queuedCount = 0;
      done.notify_all();
      return;
    }
    std::function<void()> function = std::move(tasks.front().function);
    tasks.pop_front();
    --queuedCount;
    ++runningCount;
    lock.unlock();
    std::string failure;
    bool failed = false;
    try {
      // An empty function throws std::bad_function_call, which fails the pool like any task.
      function();
    } catch (const std::exception& error) {
      failed = true;
      failure = error.what();
    } catch (...) {
      // Anything else leaving the thread would end the program; it fails the pool without a text.
      failed = true;
    }
    function = nullptr;
    lock.lock();
    if (failed) {
      errorText = std::move(failure);
      stop = true;
      runningCount = 0;
      tasks.clear();
      queuedCount = 0;
      done.notify_all();
      return;
    }
    // After a failure the count is already 0: a late completion must not wrap it round.
    if (runningCount > 0) --runningCount;
    done.notify_all();
  }
}

}  // namespace kwarel::calibration
