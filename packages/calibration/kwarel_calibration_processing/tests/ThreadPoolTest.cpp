#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kwarel_calibration_processing/ThreadPool.h"

using namespace kwarel::calibration;

namespace {

// What the pool's owners do: wait on the done condition until nothing is queued or running.
void waitIdle(ThreadPool& pool) {
  std::unique_lock lock(pool.mutex);
  pool.done.wait(lock, [&pool] { return pool.queuedCount == 0 && pool.runningCount == 0; });
}

uint64_t runningCount(ThreadPool& pool) {
  std::lock_guard lock(pool.mutex);
  return pool.runningCount;
}

uint64_t queuedCount(ThreadPool& pool) {
  std::lock_guard lock(pool.mutex);
  return pool.queuedCount;
}

bool stopped(ThreadPool& pool) {
  std::lock_guard lock(pool.mutex);
  return pool.stop;
}

std::string errorText(ThreadPool& pool) {
  std::lock_guard lock(pool.mutex);
  return pool.errorText;
}

// Holds the pool's only thread until released, so that the queue fills before anything else starts.
void holdTheThread(ThreadPool& pool, std::atomic<bool>& release) {
  pool.enqueue(100, [&release] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  while (runningCount(pool) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

TEST(ThreadPool, ThreadCountZeroOrOneGivesOneWorker) {
  for (uint64_t count : {0u, 1u, 3u}) {
    ThreadPool pool(count);
    EXPECT_EQ(pool.workers.size(), std::max<uint64_t>(count, 1)) << count;
  }
}

TEST(ThreadPool, RunsQueuedTasksInPriorityOrderOnOneThread) {
  ThreadPool pool(1);
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<bool> release{false};
  holdTheThread(pool, release);
  const int priorities[] = {1, 5, 3, 5, -2};
  for (int i = 0; i < 5; ++i)
    pool.enqueue(priorities[i], [&, i] { std::lock_guard lock(mutex); order.push_back(i); });
  {
    std::lock_guard lock(pool.mutex);
    EXPECT_EQ(pool.queuedCount, 5u);
    std::vector<int32_t> queued;
    for (const ThreadPool::Task& task : pool.tasks) queued.push_back(task.priority);
    EXPECT_EQ(queued, (std::vector<int32_t>{5, 5, 3, 1, -2}));
  }
  release = true;
  waitIdle(pool);
  // Descending priority, equal priorities in queueing order.
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0, 4}));
  EXPECT_FALSE(stopped(pool));
  EXPECT_EQ(errorText(pool), "");
}

TEST(ThreadPool, DefaultPrioritiesCountDownAndKeepQueueingOrder) {
  ThreadPool pool(1);
  std::vector<int> order;
  std::atomic<bool> release{false};
  holdTheThread(pool, release);
  for (int i = 0; i < 20; ++i) pool.enqueue([&, i] { order.push_back(i); });
  {
    std::lock_guard lock(pool.mutex);
    int32_t expected = 0;
    for (const ThreadPool::Task& task : pool.tasks) EXPECT_EQ(task.priority, expected--);
    EXPECT_EQ(pool.defaultPriority, -20);
  }
  release = true;
  waitIdle(pool);
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
}

TEST(ThreadPool, FailureDropsQueuedTasksAndIsIdleAtOnce) {
  struct Case {
    std::function<void()> failing;
    std::string expected;
  };
  const Case cases[] = {
      {[] { throw std::runtime_error("boom"); }, "boom"},
      {std::function<void()>(), std::bad_function_call().what()},  // an empty task throws bad_function_call
      {[] { throw 42; }, ""},
  };
  for (const Case& c : cases) {
    ThreadPool pool(2);
    std::atomic<bool> release{false};
    std::atomic<bool> slowDone{false};
    std::atomic<int> later{0};
    std::atomic<bool> slowStarted{false};
    pool.enqueue([&] {
      slowStarted = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      slowDone = true;
    });
    while (!slowStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pool.enqueue(c.failing);
    for (int i = 0; i < 50; ++i) pool.enqueue([&] { ++later; });
    while (!stopped(pool)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The slow task is still held, yet nothing counts as running and waiting for idleness returns.
    waitIdle(pool);
    EXPECT_FALSE(slowDone);
    EXPECT_EQ(errorText(pool), c.expected);
    EXPECT_EQ(queuedCount(pool), 0u);
    EXPECT_EQ(runningCount(pool), 0u);
    EXPECT_EQ(later.load(), 0);
    // A stopped pool drops new tasks silently.
    pool.enqueue([&] { ++later; });
    EXPECT_EQ(queuedCount(pool), 0u);
    // The held task completes when released, and its completion leaves the count at 0.
    release = true;
    while (!slowDone) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(runningCount(pool), 0u);
    EXPECT_EQ(later.load(), 0);
  }
}

TEST(ThreadPool, ALaterFailureReplacesTheErrorText) {
  std::string afterwards;
  {
    ThreadPool pool(2);
    std::atomic<bool> secondStarted{false}, releaseSecond{false};
    pool.enqueue([&] {
      secondStarted = true;
      while (!releaseSecond) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      throw std::runtime_error("second");
    });
    while (!secondStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pool.enqueue([] { throw std::runtime_error("first"); });
    waitIdle(pool);
    EXPECT_EQ(errorText(pool), "first");
    releaseSecond = true;
    while (errorText(pool) != "second") std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(runningCount(pool), 0u);
  }
}

TEST(ThreadPool, DestructionCompletesRunningTasksAndDropsQueuedOnes) {
  std::atomic<bool> started{false}, finished{false};
  std::atomic<int> queuedRan{0};
  {
    ThreadPool pool(1);
    pool.enqueue([&] {
      started = true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      finished = true;
    });
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 10; ++i) pool.enqueue([&] { ++queuedRan; });
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(queuedRan.load(), 0);
}

TEST(ThreadPool, WaitingForIdlenessWithNothingQueuedReturnsAtOnce) {
  ThreadPool pool(3);
  waitIdle(pool);
  EXPECT_EQ(queuedCount(pool), 0u);
}

// A burst of tasks reaches every thread: four tasks that each wait for the other three finish
// only when four threads run them side by side, and every one of many short tasks runs once.
TEST(ThreadPool, BurstsOfTasksReachEveryThread) {
  ThreadPool pool(4);
  std::mutex mutex;
  std::condition_variable all;
  int arrived = 0;
  std::atomic<int> together{0};
  for (int32_t i = 0; i < 4; ++i)
    pool.enqueue([&] {
      std::unique_lock lock(mutex);
      ++arrived;
      all.notify_all();
      if (all.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 4; })) ++together;
    });
  waitIdle(pool);
  EXPECT_EQ(together.load(), 4);

  std::vector<std::atomic<int>> runs(20000);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < runs.size(); ++i) pool.enqueue([&runs, i] { ++runs[i]; });
    waitIdle(pool);
    // Between rounds the threads fall idle, so the next burst has to wake them again.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  for (const std::atomic<int>& count : runs) ASSERT_EQ(count.load(), 3);
}

// A callable queued with its arguments runs on copies of them taken when it was queued; the form
// without a priority takes the counter's, so a priority 5 task still goes first.
TEST(ThreadPool, CallablesWithArgumentsRunOnCopiesInPriorityOrder) {
  ThreadPool pool(1);
  std::mutex mutex;
  std::vector<std::string> order;
  std::atomic<bool> release{false};
  holdTheThread(pool, release);
  const auto record = [&](const std::string& name, int value) {
    std::lock_guard lock(mutex);
    order.push_back(name + std::to_string(value));
  };
  std::string name = "a";
  int value = 1;
  pool.enqueue(record, name, value);
  name = "b";
  value = 2;
  pool.enqueue(record, name, value);
  pool.enqueue(5, record, std::string("p"), 5);
  pool.enqueue(5, record, std::string("q"), 5);
  name = "changed";
  release = true;
  waitIdle(pool);
  EXPECT_EQ(order, (std::vector<std::string>{"p5", "q5", "a1", "b2"}));
  EXPECT_FALSE(stopped(pool));
}
