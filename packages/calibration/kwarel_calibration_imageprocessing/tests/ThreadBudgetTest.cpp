#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <gtest/gtest.h>
#include <omp.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace kwarel::calibration;

TEST(ThreadBudget, EveryTaskRunsOnceWithTheSharedBudget) {
  struct Case {
    unsigned budget;
    std::size_t count;
    unsigned maxThreads;
    unsigned innerBudget;  // what each task sees
  };
  const Case cases[] = {{1, 10, ~0u, 1}, {8, 100, ~0u, 1}, {8, 2, ~0u, 4}, {8, 100, 3, 2}, {6, 1, ~0u, 6}};
  for (const Case& c : cases) {
    ThreadBudgetScope scope(c.budget);
    std::vector<std::atomic<int>> runs(c.count);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<bool> budgetsRight{true};
    parallelTasks(
        c.count,
        [&](std::size_t k) {
          ++runs[k];
          if (threadBudget() != c.innerBudget) budgetsRight = false;
          std::lock_guard lock(mutex);
          threads.insert(std::this_thread::get_id());
        },
        c.maxThreads);
    for (auto& r : runs) EXPECT_EQ(r.load(), 1) << c.budget << " " << c.count;
    EXPECT_TRUE(budgetsRight) << c.budget << " " << c.count;
    EXPECT_LE(threads.size(), std::min<std::size_t>({c.budget, c.count, c.maxThreads}));
    EXPECT_EQ(threadBudget(), c.budget);  // the caller's budget is back
  }
}

TEST(ThreadBudget, NestedStepsFinishAndTheFirstErrorIsRethrown) {
  ThreadBudgetScope scope(8);
  std::atomic<int> inner{0};
  parallelTasks(3, [&](std::size_t) {
    // Each outer task has a budget of 2 and runs its own parallel step.
    parallelTasks(50, [&](std::size_t) { ++inner; });
  });
  EXPECT_EQ(inner.load(), 150);

  std::atomic<int> started{0};
  EXPECT_THROW(parallelTasks(400,
                             [&](std::size_t k) {
                               ++started;
                               if (k == 5) throw std::runtime_error("task failed");
                             }),
               std::runtime_error);
  EXPECT_LT(started.load(), 400 + 1);
  // The helpers serve the next step normally.
  std::atomic<int> after{0};
  parallelTasks(64, [&](std::size_t) { ++after; });
  EXPECT_EQ(after.load(), 64);
}

// Photos extracted side by side each spread their loops over their own budget: every task of every
// step must be able to run at once, so a task that waits for all the others returns in time.
TEST(ThreadBudget, StepsSideBySideEachGetTheirHelpers) {
  constexpr unsigned kCallers = 5;
  constexpr unsigned kBudget = 4;
  constexpr int kAll = static_cast<int>(kCallers * kBudget);
  std::mutex mutex;
  std::condition_variable arrived;
  int running = 0;
  std::atomic<int> timedOut{0};
  std::vector<std::thread> callers;
  for (unsigned c = 0; c < kCallers; ++c) {
    callers.emplace_back([&] {
      ThreadBudgetScope scope(kBudget);
      parallelTasks(kBudget, [&](std::size_t) {
        std::unique_lock lock(mutex);
        ++running;
        arrived.notify_all();
        if (!arrived.wait_for(lock, std::chrono::seconds(20), [&] { return running >= kAll; })) ++timedOut;
      });
    });
  }
  for (auto& t : callers) t.join();
  EXPECT_EQ(running, kAll);
  EXPECT_EQ(timedOut.load(), 0) << "tasks of steps side by side waited for one another's helpers";
}

// The image filters' OpenMP loops size their teams by the budget: a task on a helper thread runs
// its loops on its share, and the caller's team size is back after the scope.
TEST(ThreadBudget, ScopeSetsTheOpenMpTeamOfItsThread) {
  const int before = omp_get_max_threads();
  {
    ThreadBudgetScope scope(6);
    EXPECT_EQ(omp_get_max_threads(), 6);
    std::atomic<int> wrongTeams{0};
    parallelTasks(3, [&](std::size_t) {
      if (omp_get_max_threads() != 2) ++wrongTeams;
    });
    EXPECT_EQ(wrongTeams.load(), 0);
    EXPECT_EQ(omp_get_max_threads(), 6);
  }
  EXPECT_EQ(omp_get_max_threads(), before);
}
