/*
 * Checks the progress tree: a node's fraction is scaled by its weights on the way up, and the
 * root's total is reported as a whole percentage. Advancing and finishing also poll for
 * cancellation, and finishing logs the node's path. A recorder stands in for the callbacks and
 * keeps what they receive, so both values and call counts can be compared.
 */
#include <gtest/gtest.h>

#include <thread>
#include <utility>

#include "kwarel_calibration_tpautomarking/TaskProgress.h"
#include "TaskProgressTestAccess.h"

using namespace kwarel::tpautomarking;

namespace {

// The callbacks point back to this object, so it has to outlive its contexts. The cancel flag is
// read at poll time, and setting it later affects contexts already made.
struct Recorder {
  std::vector<int> percents;
  std::vector<std::string> debug;
  std::vector<std::string> errors;
  int polls = 0;
  bool cancel = false;

  ExecutionContext context() {
    ExecutionContext c;
    c.reportProgress = [this](int p) { percents.push_back(p); };
    c.logDebug = [this](const std::string& t) { debug.push_back(t); };
    c.logError = [this](const std::string& t) { errors.push_back(t); };
    c.cancelRequested = [this] {
      ++polls;
      return cancel;
    };
    return c;
  }
};

// The node's operations with the loggers and callbacks of one context.
void advanceIn(TaskProgress& node, double fraction, const ExecutionContext& c) {
  node.advance(fraction, Loggers::of(c), c.cancelRequested, c.reportProgress);
}
void finishIn(TaskProgress& node, const ExecutionContext& c) {
  node.finish(Loggers::of(c), c.cancelRequested, c.reportProgress);
}

}  // namespace

TEST(TaskProgress, RootAdvanceAndFinish) {
  Recorder r;
  TaskProgress root("root");
  // An advance by 0 still reports once and polls once.
  advanceIn(root, 0.0, r.context());
  EXPECT_EQ(r.percents, std::vector<int>{0});
  EXPECT_EQ(r.polls, 1);
  finishIn(root, r.context());
  // Finishing twice reports and logs again but cannot push the total beyond 100.
  finishIn(root, r.context());
  EXPECT_EQ(r.percents, (std::vector<int>{0, 100, 100}));
  EXPECT_EQ(r.debug, (std::vector<std::string>{"Task: [root] finished.", "Task: [root] finished."}));
}

TEST(TaskProgress, WeightsFlowToTheRootAndPercentagesTruncate) {
  Recorder r;
  TaskProgress root("Multiple intersection tie points match finder");
  // The second argument is the share the parent keeps for its own advances. At 0 the two subtasks
  // carry everything.
  auto parts = root.createSubtasks({{0.4, "load visible scenes"}, {0.6, "find matches"}}, 0.0);
  finishIn(parts[0], r.context());
  EXPECT_EQ(r.percents.back(), 40);
  auto children = parts[1].createNumberedSubtasks("tie point match finder", 4);
  // Each of the four children is worth 0.6 / 4 = 0.15, so 40 becomes 55. The last child finishes
  // first, as the order does not matter.
  finishIn(children[3], r.context());
  EXPECT_EQ(r.debug.back(),
            "Task: [Multiple intersection tie points match finder]/[find matches]/[tie point match finder_3] finished.");
  EXPECT_EQ(r.percents.back(), 55);
  advanceIn(root, 0.5, r.context());  // own share 0: adds nothing
  EXPECT_EQ(r.percents.back(), 55);
  // Percentages truncate and stay within 0..100.
  for (const auto& [fraction, percent] : {std::pair{0.999, 99}, std::pair{-0.2, 0}, std::pair{7.0, 100}}) {
    TaskProgress fresh("fresh");
    advanceIn(fresh, fraction, r.context());
    EXPECT_EQ(r.percents.back(), percent) << fraction;
  }
  TaskProgress leaf("leaf");
  advanceIn(leaf, 3.0, r.context());
  EXPECT_EQ(TaskProgressTestAccess::done(leaf), TaskProgressTestAccess::total(leaf));
  // The leaf is already full, and a NaN increment must not spread into the total.
  EXPECT_EQ(TaskProgress::propagate(leaf, std::nan("")), 1.0);
}

TEST(TaskProgress, EmptyNumberedSplitKeepsScaleAndUnnamedPath) {
  Recorder r;
  TaskProgress root("root");
  // With no children to take over the work, the node has to keep its full scale; otherwise its
  // later advances would count for nothing.
  auto none = root.createNumberedSubtasks("x", 0);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(root.scale(), 1.0);
  advanceIn(root, 0.25, r.context());
  EXPECT_EQ(r.percents.back(), 25);
  auto parts = root.createSubtasks({{0.0, ""}, {1.0, "find matches"}}, 0.0);
  // An empty name still takes its place in the path, as empty brackets.
  EXPECT_EQ(parts[0].path(), "[root]/[]");
  EXPECT_EQ(TaskProgressTestAccess::weight(parts[0]), 0.0);
}

TEST(TaskProgress, CancellationLogsAndThrows) {
  Recorder r;
  r.cancel = true;
  TaskProgress root("root");
  EXPECT_THROW(advanceIn(root, 0.1, r.context()), UserCanceled);
  EXPECT_EQ(r.errors, std::vector<std::string>{"Cancelled by user"});
  ExecutionContext broken = r.context();
  broken.reportProgress = nullptr;
  // Cancellation is still requested here, yet the missing progress callback is the error raised,
  // so that callback is dealt with before the poll.
  EXPECT_THROW(root.advance(0.1, Loggers::of(broken), broken.cancelRequested, broken.reportProgress), ExceptionInCallback);
}

TEST(TaskProgress, ConcurrentFinishesLoseNoIncrement) {
  ExecutionContext quiet;
  TaskProgress root("root");
  auto children = root.createNumberedSubtasks("c", 400);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Each thread takes every fourth child, so the four sets of 100 do not overlap and the
      // threads meet only in the shared parent.
      for (int i = t; i < 400; i += 4) children[i].finish(Loggers::of(quiet), quiet.cancelRequested, quiet.reportProgress);
    });
  }
  // The joins have to come before the total is read.
  for (auto& thread : threads) thread.join();
  // 400 shares of 1/400 must add up to 1. An unsynchronised addition could lose some of them, and
  // the tolerance only covers rounding.
  EXPECT_NEAR(TaskProgressTestAccess::done(root), 1.0, 1e-9);
}
