#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "kwarel_calibration_processing/ThreadPool.h"

using namespace kwarel::calibration;

// The pool's running count and queue wait, which its callers do not need.
namespace kwarel::calibration {
struct ThreadPoolTestAccess {
  static std::size_t runningCount(const ThreadPool& pool) { return pool.runningCount(); }
  static bool waitQueueEmpty(ThreadPool& pool, std::chrono::milliseconds timeout) {
    return pool.waitQueueEmpty(timeout);
  }
};
}  // namespace kwarel::calibration

TEST(ThreadPool, RunsQueuedTasksInPriorityOrderOnOneThread) {
  ThreadPool pool(0);  // at least one thread
  EXPECT_EQ(pool.threadCount(), 1u);
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<bool> release{false};
  // Hold the only thread so that the queue fills before anything else starts.
  pool.enqueue([&] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 0, 100);
  while (ThreadPoolTestAccess::runningCount(pool) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const int priorities[] = {1, 5, 3, 5, -2};
  for (int i = 0; i < 5; ++i)
    pool.enqueue([&, i] { std::lock_guard lock(mutex); order.push_back(i); }, 0, priorities[i]);
  release = true;
  pool.waitIdle();
  // Descending priority, equal priorities in queueing order.
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2, 0, 4}));
  EXPECT_FALSE(pool.failed());
}

TEST(ThreadPool, CounterPrioritiesKeepQueueingOrder) {
  ThreadPool pool(1);
  std::vector<int> order;
  std::atomic<bool> release{false};
  pool.enqueue([&] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); }, 0);
  for (int i = 0; i < 20; ++i) pool.enqueue([&, i] { order.push_back(i); }, 0);
  release = true;
  pool.waitIdle();
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
}

TEST(ThreadPool, FailureDropsQueuedTasksAndIsIdleAtOnce) {
  struct Case {
    bool withText;
    std::string expected;
  };
  for (const Case& c : {Case{true, "boom"}, Case{false, ""}}) {
    ThreadPool pool(2);
    std::atomic<bool> release{false};
    std::atomic<bool> slowDone{false};
    std::atomic<int> later{0};
    std::atomic<bool> slowStarted{false};
    pool.enqueue([&] {
      slowStarted = true;
      while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      slowDone = true;
    }, 0);
    while (!slowStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    pool.enqueue([&] {
      if (c.withText) throw std::runtime_error("boom");
      throw 42;
    }, 0);
    for (int i = 0; i < 50; ++i) pool.enqueue([&] { ++later; }, 0);
    while (!pool.failed()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The slow task is still held, yet nothing counts as running and waiting for idleness returns.
    EXPECT_EQ(ThreadPoolTestAccess::runningCount(pool), 0u);
    pool.waitIdle();
    EXPECT_FALSE(slowDone);
    EXPECT_TRUE(pool.failed());
    EXPECT_EQ(pool.errorText(), c.expected);
    EXPECT_EQ(pool.queuedCount(), 0u);
    EXPECT_EQ(ThreadPoolTestAccess::runningCount(pool), 0u);
    EXPECT_EQ(later.load(), 0);
    // A stopping pool takes no more work.
    EXPECT_FALSE(pool.enqueue([] {}, 0));
    // The held task completes when released, and its completion leaves the count at 0.
    release = true;
    pool.stop();
    EXPECT_TRUE(slowDone);
    EXPECT_EQ(ThreadPoolTestAccess::runningCount(pool), 0u);
  }
}

TEST(ThreadPool, ALaterFailureReplacesTheErrorText) {
  ThreadPool pool(2);
  std::atomic<bool> secondStarted{false}, releaseSecond{false};
  pool.enqueue([&] {
    secondStarted = true;
    while (!releaseSecond) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    throw std::runtime_error("second");
  }, 0);
  while (!secondStarted) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  pool.enqueue([] { throw std::runtime_error("first"); }, 0);
  pool.waitIdle();
  EXPECT_EQ(pool.errorText(), "first");
  releaseSecond = true;
  pool.stop();
  EXPECT_EQ(pool.errorText(), "second");
  EXPECT_EQ(ThreadPoolTestAccess::runningCount(pool), 0u);
}

TEST(ThreadPool, ShutdownFromOwnTaskIsRefused) {
  ThreadPool pool(1);
  std::atomic<bool> refused{false};
  pool.enqueue([&] {
    try {
      pool.stop();
    } catch (const std::system_error& error) {
      refused = error.code() == std::errc::resource_deadlock_would_occur;
    }
  }, 0);
  pool.waitIdle();
  EXPECT_TRUE(refused);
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
    }, 0);
    while (!started) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (int i = 0; i < 10; ++i) pool.enqueue([&] { ++queuedRan; }, 0);
  }
  EXPECT_TRUE(finished);
  EXPECT_EQ(queuedRan.load(), 0);
}

TEST(ThreadPool, WaitingForIdlenessWithNothingQueuedReturnsAtOnce) {
  ThreadPool pool(3);
  EXPECT_EQ(pool.threadCount(), 3u);
  pool.waitIdle();
  EXPECT_TRUE(ThreadPoolTestAccess::waitQueueEmpty(pool, std::chrono::milliseconds(1)));
  pool.stop();
  EXPECT_FALSE(pool.enqueue([] {}, 0));  // dropped after the stop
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
    pool.enqueue(
        [&] {
          std::unique_lock lock(mutex);
          ++arrived;
          all.notify_all();
          if (all.wait_for(lock, std::chrono::seconds(10), [&] { return arrived == 4; })) ++together;
        },
        i);
  pool.waitIdle();
  EXPECT_EQ(together.load(), 4);

  std::vector<std::atomic<int>> runs(20000);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < runs.size(); ++i) pool.enqueue([&runs, i] { ++runs[i]; }, static_cast<int32_t>(i));
    pool.waitIdle();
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
  pool.enqueue([&] { while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
  while (ThreadPoolTestAccess::runningCount(pool) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
  pool.waitIdle();
  EXPECT_EQ(order, (std::vector<std::string>{"p5", "q5", "a1", "b2"}));
  EXPECT_FALSE(pool.failed());
}
