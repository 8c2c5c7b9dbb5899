/*
 * Exercises the progress tree, the wrappers that call user callbacks, the scoped log step and the
 * callback clock. Most progress tests split a root task into weighted children, advance or finish
 * those, and read back what reached the root: percentages, log lines and cancel queries, which a
 * Sink records in call order. The remaining tests throw from callbacks or leave them unset, and
 * time a callback called from several threads.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kwarel_densify/Errors.h"
#include "kwarel_densify/Progress.h"
#include "kwarel_model/CallbackTimer.h"
#include "kwarel_model/Progress.h"

using namespace kwarel::model;

namespace {
struct Sink {
  std::vector<std::string> lines;
  std::vector<double> percents;
  bool cancelNow = false;
  int cancelCalls = 0;
  // The three callbacks capture this, so a copied Sink would go on recording into the one it was
  // copied from; pass the members, not copies of the struct.
  LogFunction log = [this](LogLevel, const std::string& m) { lines.push_back(m); };
  ProgressFunction progress = [this](double p) { percents.push_back(p); };
  CancelFunction cancel = [this] {
    ++cancelCalls;
    return cancelNow;
  };
};
}  // namespace

TEST(ProgressTask, WeightedSplitReportsFivePercentAfterTheFirstFive) {
  Sink s;
  ProgressTask root("densification");
  // The weights add up to 100, so each of the first five tasks is worth one percent of the root.
  auto tasks = root.split({{1.0, "a"}, {1.0, "b"}, {1.0, "c"}, {1.0, "d"}, {1.0, "e"}, {95.0, "rest"}});
  for (int i = 0; i < 5; ++i) tasks[i].finish(s.log, s.cancel, s.progress);
  EXPECT_NEAR(s.percents.back(), 5.0, 1e-9);
  EXPECT_EQ(s.lines.front(), "Task: [densification]/[a] finished.");
  // Finishing the root goes straight to 100 although "rest", 95 percent of it, was never advanced.
  root.finish(s.log, s.cancel, s.progress);
  EXPECT_DOUBLE_EQ(s.percents.back(), 100.0);
}

TEST(ProgressTask, AdvancesPropagateThroughLevelsAndStayInRange) {
  Sink s;
  ProgressTask root("r");
  auto top = root.split({{1.0, "x"}, {3.0, "y"}});
  auto inner = top[1].splitByWeights("cluster", {1.0, 1.0, 2.0});
  EXPECT_EQ(inner[2].name(), "cluster_2");
  EXPECT_EQ(printTaskPath(inner[1]), "[r]/[y]/[cluster_1]");
  inner[2].advance(0.5, s.log, s.cancel, s.progress);  // 0.5 * 0.5 * 0.75
  EXPECT_NEAR(s.percents.back(), 18.75, 1e-9);
  // Thirty advances of 0.1 ask for three times the whole of this child, so the range check below
  // covers overshoot.
  for (int i = 0; i < 30; ++i) inner[0].advance(0.1, s.log, s.cancel, s.progress);
  for (double p : s.percents) {
    EXPECT_GE(p, 0.0);
    EXPECT_LE(p, 100.0);
  }
  EXPECT_THROW(root.splitByWeights("c", {}), std::invalid_argument);
}

// Propagation adds to the task itself, clamped at its end, and to each ancestor times its
// child's weight, returning the root's value; the densification reaches the tree by its own names.
TEST(ProgressTask, PropagateCarriesAnAmountToTheRoot) {
  kwarel::densify::ProgressTask root("densification");
  std::vector<kwarel::densify::ProgressTask> top = root.split({kwarel::densify::Subtask(1.0f, "a"), {3.0, "b"}});
  auto inner = top[1].splitByWeights("cluster", {1.0, 3.0});
  EXPECT_DOUBLE_EQ(inner[1].propagate(0.5), 0.5 * 0.75 * 0.75);
  EXPECT_DOUBLE_EQ(inner[1].current(), 0.5);
  EXPECT_DOUBLE_EQ(top[1].current(), 0.375);
  // The amount climbs unclipped: inner[1] had only 0.5 left, which would have brought top[1] to
  // 0.375 + 0.5 * 0.75 = 0.75, not 1.
  EXPECT_DOUBLE_EQ(inner[1].propagate(4.0), 1.0);  // each level clamps at its end
  EXPECT_DOUBLE_EQ(inner[1].current(), 1.0);
  EXPECT_DOUBLE_EQ(top[1].current(), 1.0);
  EXPECT_DOUBLE_EQ(root.current(), 1.0);
  EXPECT_DOUBLE_EQ(advanceProgressTask(root, 0.25), 1.0);
}

TEST(ProgressTask, ZeroWeightFinishLogsAndAsksCancel) {
  Sink s;
  ProgressTask root("r");
  auto parts = root.split({{0.0, "computing LUTs"}, {1.0, "rest"}});
  parts[0].finish(s.log, s.cancel, s.progress);
  EXPECT_DOUBLE_EQ(s.percents.back(), 0.0);
  EXPECT_EQ(s.cancelCalls, 1);
  EXPECT_EQ(s.lines.back(), "Task: [r]/[computing LUTs] finished.");
}

TEST(ProgressTask, UnfinishedChildCompletesSilently) {
  Sink s;
  ProgressTask root("r");
  {
    // Leaving this scope destroys the children, and each hands its remainder to the root without
    // callbacks: 0.125 reported, then 0.375 from "a" and 0.5 from "b" make 1.
    auto parts = root.split({{1.0, "a"}, {1.0, "b"}});
    parts[0].advance(0.25, s.log, s.cancel, s.progress);
  }
  EXPECT_DOUBLE_EQ(root.current(), 1.0);
  EXPECT_EQ(s.lines.size(), 0u);
  EXPECT_EQ(s.percents.size(), 1u);
}

TEST(ProgressTask, CancellationRaisesThePackagesErrorAfterItsLine) {
  ProgressTask::setCancelThrower([] { throw kwarel::densify::UserCanceled(); });
  Sink s;
  s.cancelNow = true;
  ProgressTask root("r");
  // An advance of zero still asks for cancellation, and the log line is written before the throw.
  EXPECT_THROW(root.advance(0.0, s.log, s.cancel, s.progress), kwarel::densify::UserCanceled);
  EXPECT_EQ(s.lines.back(), "Cancelled by user");
}

TEST(Callbacks, ExceptionsTravelCarried) {
  ProgressFunction bad = [](double) { throw std::out_of_range("x"); };
  try {
    callProgress(bad, 1.0);
    FAIL();
  } catch (const ExceptionInCallback& e) {
    EXPECT_STREQ(e.what(), "Exception thrown in a callback injected by the user");
    EXPECT_THROW(e.rethrowOriginal(), std::out_of_range);
  }
  // An unset callback is not carried: it raises std::bad_function_call as it is.
  EXPECT_THROW(callProgress(ProgressFunction{}, 1.0), std::bad_function_call);
  EXPECT_THROW(callLog(LogFunction{}, LogLevel::Info, "x"), std::bad_function_call);
  EXPECT_THROW(callCancel(CancelFunction{}), std::bad_function_call);
}

TEST(LoggedStep, ClosesDoneOrFailedAndSwallowsAThrowingLogger) {
  Sink s;
  {
    LoggedStep step(s.log, LogLevel::Info, "step");
    step.markDone();
  }
  EXPECT_EQ(s.lines.back(), "step done");
  try {
    // Unwinding destroys the step before the handler is entered, so its closing line is already
    // logged when the test reads it.
    LoggedStep step(s.log, LogLevel::Info, "other");
    throw std::runtime_error("inside");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(s.lines.back(), "other failed");
  int calls = 0;
  LogFunction throwing = [&](LogLevel, const std::string&) {
    // The opening line passes and the closing one throws. That second call comes from a
    // destructor, where an escaping exception would end the process.
    if (++calls > 1) throw std::runtime_error("sink down");
  };
  testing::internal::CaptureStderr();
  { LoggedStep step(throwing, LogLevel::Info, "x"); }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "exception raised from logger: \"sink down\"\n");
}

TEST(CallbackClock, SumsCallsFromWorkerThreads) {
  CallbackClock clock;
  std::function<int(int)> slow = [](int x) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
    while (std::chrono::steady_clock::now() < until) {
    }
    return x + 1;
  };
  const auto timed = timedCallback(slow, clock);
  int sum = 0;
#pragma omp parallel for num_threads(4) reduction(+ : sum)
  for (int i = 0; i < 40; ++i) sum += timed(i);
  EXPECT_EQ(sum, 40 * 41 / 2);
  // The clock adds up the time of each call, not the elapsed time: 40 calls of 200 microseconds
  // give at least 8 ms even when four threads share them.
  EXPECT_GE(clock.seconds(), 40 * 200e-6);
  // Wrapping an empty function gives an empty one, so callers can still test whether a callback
  // was set.
  EXPECT_FALSE(timedCallback(std::function<int(int)>(), clock));
}
