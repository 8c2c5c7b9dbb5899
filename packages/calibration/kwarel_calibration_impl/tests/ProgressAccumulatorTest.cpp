/*
 * Checks how weighted task progress is folded into one whole-number percentage. Tasks are added
 * first and get IDs counting from 0, setProgress records a task's percentage, and update() turns
 * what was recorded into the overall value. That value rounds up and does not fall, even with late
 * tasks, lower reports or several threads reporting together.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "kwarel_calibration_impl/ProgressAccumulator.h"

using kwarel::calibration::ProgressAccumulator;

namespace {

// Returns the message of the std::invalid_argument that the call throws, or an empty string when
// it returns normally. Other exception types pass through and fail the test.
template <class F>
std::string errorOf(F&& call) {
  try {
    call();
  } catch (const std::invalid_argument& e) {
    return e.what();
  }
  return {};
}

}  // namespace

TEST(ProgressAccumulator, TwoEqualTasksMoveTheOverallValueByTheirShareOfOutstandingWork) {
  ProgressAccumulator progress;
  EXPECT_EQ(progress.addTask(1.0), 0);
  EXPECT_EQ(progress.addTask(1.0), 1);
  progress.setProgress(0, 50);
  // Two tasks owe 200 points together; 50 of them arrive, so the value moves by 100 * 50 / 200 =
  // 25.
  EXPECT_EQ(progress.update(), 25);
  progress.setProgress(1, 50);
  EXPECT_EQ(progress.update(), 50);  // 25 + 75 * 50 / 150
  EXPECT_EQ(progress.update(), 50);  // nothing new
  progress.setProgress(0, 100);
  progress.setProgress(1, 100);
  EXPECT_EQ(progress.update(), 100);
}

TEST(ProgressAccumulator, RoundsUpAndNeverFalls) {
  ProgressAccumulator progress;
  for (int i = 0; i < 3; ++i) progress.addTask(1.0);
  progress.setProgress(2, 50);
  EXPECT_EQ(progress.update(), 17);  // ceil(16.67)
  progress.setProgress(2, 30);       // lower: ignored
  EXPECT_EQ(progress.update(), 17);
  for (uint64_t id = 0; id < 3; ++id) progress.setProgress(id, 100);
  EXPECT_EQ(progress.update(), 100);
  const auto late = progress.addTask(1.0);
  EXPECT_EQ(progress.update(), 100);
  // The value already stands at 100, so there is no distance left for the late task to move it.
  progress.setProgress(static_cast<uint64_t>(late), 40);
  EXPECT_EQ(progress.update(), 100);
}

TEST(ProgressAccumulator, ZeroWeightNeverMovesTheValue) {
  ProgressAccumulator progress;
  progress.addTask(0.0);
  progress.addTask(1.0);
  progress.setProgress(0, 100);
  EXPECT_EQ(progress.update(), 0);
  progress.setProgress(1, 10);
  EXPECT_EQ(progress.update(), 10);
}

TEST(ProgressAccumulator, BadArgumentsThrowAndChangeNothing) {
  ProgressAccumulator progress;
  EXPECT_EQ(errorOf([&] { progress.addTask(-1.0); }), "Weight must be positive.");
  // The rejected weight used up no ID: the first valid task still gets 0.
  EXPECT_EQ(progress.addTask(1.0), 0);
  EXPECT_EQ(errorOf([&] { progress.setProgress(0, 101); }), "Progress must be in range [0:100].");
  EXPECT_EQ(errorOf([&] { progress.setProgress(1, 10); }), "Invalid ID.");
  EXPECT_EQ(progress.update(), 0);
  progress.reset();
  EXPECT_EQ(errorOf([&] { progress.setProgress(0, 10); }), "Invalid ID.");
}

TEST(ProgressAccumulator, ThreadsReportingTogetherEndAtOneHundred) {
  ProgressAccumulator progress;
  constexpr int kTasks = 8;
  for (int i = 0; i < kTasks; ++i) progress.addTask(1.0);
  std::vector<std::thread> threads;
  std::vector<int> last(kTasks, 0);
  for (int t = 0; t < kTasks; ++t)
    threads.emplace_back([&, t] {
      int previous = 0;
      for (uint64_t p = 0; p <= 100; ++p) {
        progress.setProgress(static_cast<uint64_t>(t), p);
        const int value = progress.update();
        // Other threads may raise the value between two calls, so a thread can only expect it not
        // to fall.
        EXPECT_GE(value, previous);
        previous = value;
      }
      last[static_cast<std::size_t>(t)] = previous;
    });
  // Joining first makes sure that all the reports of 100 are in before the final update.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(progress.update(), 100);
}
