#include "kwarel_calibration_processing/ThreadPool.h"

#include <algorithm>
#include <system_error>

namespace kwarel::calibration {

ThreadPool::ThreadPool(uint64_t threadCount) {
  const uint64_t count = std::max<uint64_t>(threadCount, 1);
  threads_.reserve(count);
  try {
    for (uint64_t i = 0; i < count; ++i) threads_.emplace_back([this] { loop(); });
  } catch (const std::system_error&) {
    stop();
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "cannot start a calibration thread");
  }
}

ThreadPool::~ThreadPool() {
  try {
    stop();
  } catch (...) {
    // Destroyed from one of its own tasks: the threads cannot be joined from here.
    for (std::thread& thread : threads_)
      if (thread.joinable()) thread.detach();
  }
}

template <class Priority>
bool ThreadPool::enqueueWith(Task task, int32_t tag, Priority priority) {
  bool queued = false;
  {
    std::lock_guard lock(mutex_);
    queued = pushLocked(std::move(task), tag, priority());
  }
  // One waiting thread is woken per queued task, also when the task was refused.
  workAvailable_.notify_one();
  return queued;
}

bool ThreadPool::enqueue(Task task, int32_t tag, int32_t priority) {
  return enqueueWith(std::move(task), tag, [priority] { return priority; });
}

bool ThreadPool::enqueue(Task task, int32_t tag) {
  return enqueueWith(std::move(task), tag, [this] { return priorityCounter_--; });
}

bool ThreadPool::pushLocked(Task task, int32_t tag, int32_t priority) {
  if (stopping_) return false;
  const bool resort = !queue_.empty() && priority > queue_.back().priority;
  queue_.push_back(Entry{tag, priority, std::move(task)});
  if (resort)
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
  return true;
}

void ThreadPool::requestStop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  workAvailable_.notify_all();
}

void ThreadPool::stop() {
  const std::thread::id self = std::this_thread::get_id();
  for (const std::thread& thread : threads_)
    if (thread.get_id() == self) throw std::system_error(std::make_error_code(std::errc::resource_deadlock_would_occur));
  requestStop();
  for (std::thread& thread : threads_)
    if (thread.joinable()) thread.join();
  threads_.clear();
}

std::size_t ThreadPool::queuedCount() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

std::size_t ThreadPool::runningCount() const {
  std::lock_guard lock(mutex_);
  return running_;
}

bool ThreadPool::waitQueueEmpty(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return taskFinished_.wait_for(lock, timeout, [this] { return queue_.empty(); });
}

void ThreadPool::waitIdle() {
  std::unique_lock lock(mutex_);
  // With no threads left nothing queued will ever run.
  taskFinished_.wait(lock, [this] { return running_ == 0 && (queue_.empty() || threads_.empty()); });
}

bool ThreadPool::failed() const {
  std::lock_guard lock(mutex_);
  return failed_;
}

std::string ThreadPool::errorText() const {
  std::lock_guard lock(mutex_);
  return errorText_;
}

void ThreadPool::recordFailure(std::string text) {
  {
    std::lock_guard lock(mutex_);
    failed_ = true;
    errorText_ = std::move(text);
    stopping_ = true;
    // The pool counts as idle at once; tasks still running on other threads finish unseen.
    running_ = 0;
    queue_.clear();
  }
  workAvailable_.notify_all();
  taskFinished_.notify_all();
}

void ThreadPool::loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    workAvailable_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) {
      queue_.clear();
      lock.unlock();
      taskFinished_.notify_all();
      return;
    }
    Entry entry = std::move(queue_.front());
    queue_.pop_front();
    ++running_;
    lock.unlock();
    try {
      entry.task();
    } catch (const std::exception& error) {
      recordFailure(error.what());
      return;
    } catch (...) {
      recordFailure({});
      return;
    }
    entry.task = nullptr;
    // Finishing a task and taking the next one share one hold of the lock.
    lock.lock();
    // After a failure the count is already 0: a late completion must not wrap it round.
    if (running_ > 0) --running_;
    taskFinished_.notify_all();
  }
}

}  // namespace kwarel::calibration
