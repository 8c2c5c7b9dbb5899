// Progress tasks of the package's filters: reports in percent of the root, clamping at the end,
// a child's finish carried into its parent, and cancellation noticed only at a report.
#include <gtest/gtest.h>

#include <limits>

#include "kwarel_dsm/Progress.h"
#include "kwarel_model/UserInterruption.h"

using namespace kwarel;
using namespace kwarel::dsm;

namespace {
struct Reports {
  std::vector<double> values;
  std::vector<std::pair<model::LogLevel, std::string>> logs;
  model::ProgressFunction progress() {
    return [this](double v) { values.push_back(v); };
  }
  model::LogFunction log() {
    return [this](model::LogLevel l, const std::string& m) { logs.emplace_back(l, m); };
  }
};
const CancelFunction never = [] { return false; };
}  // namespace

TEST(ProgressTasks, RootReportsAndClampsAtItsEnd) {
  Reports r;
  model::ProgressTask task("Median filter");
  for (int k = 0; k < 4; ++k) advanceTask(task, 0.25, r.log(), never, r.progress());
  EXPECT_EQ(r.values, (std::vector<double>{25, 50, 75, 100}));
  advanceTask(task, 0.5, r.log(), never, r.progress());
  EXPECT_EQ(r.values.back(), 100.0);
  model::ProgressTask other("other");
  advanceTask(other, std::numeric_limits<double>::quiet_NaN(), r.log(), never, r.progress());
  EXPECT_EQ(r.values.back(), 100.0);
  finishTask(task, r.log(), never, r.progress(), model::LogLevel::Debug);
  EXPECT_EQ(r.values.back(), 100.0);
  ASSERT_EQ(r.logs.size(), 1u);
  EXPECT_EQ(r.logs[0], (std::pair<model::LogLevel, std::string>{model::LogLevel::Debug, "Task: [Median filter] finished."}));
}

TEST(ProgressTasks, FinishOfAChildMovesItsParent) {
  Reports r;
  model::ProgressTask root("A");
  auto children = root.split({{1.0, "B"}, {1.0, "C"}});  // each child counts half of the root
  advanceTask(children[0], 0.4, r.log(), never, r.progress());
  EXPECT_NEAR(r.values.back(), 20.0, 1e-9);
  finishTask(children[0], r.log(), never, r.progress(), model::LogLevel::Info);
  EXPECT_NEAR(r.values.back(), 50.0, 1e-9);  // the rest 0.6 times 0.5
  EXPECT_EQ(r.logs.back().second, "Task: [A]/[B] finished.");
}

TEST(ProgressTasks, AnAdvanceCountsInTheTasksOwnUnits) {
  Reports r;
  model::ProgressTask root("A");
  auto children = root.split({{1.0, "B"}, {3.0, "C"}});
  // A split task's own advances move nothing: its units are given to its children.
  advanceTask(root, 0.5, r.log(), never, r.progress());
  EXPECT_EQ(r.values.back(), 0.0);
  EXPECT_EQ(root.current(), 0.0);
  // The second child counts three quarters of the root.
  advanceTask(children[1], 0.5, r.log(), never, r.progress());
  EXPECT_NEAR(r.values.back(), 37.5, 1e-9);
  EXPECT_NEAR(children[1].current(), 0.5, 1e-12);
}

TEST(ProgressTasks, CancellationAfterTheReport) {
  Reports r;
  model::ProgressTask task("t");
  int asked = 0;
  EXPECT_THROW(advanceTask(task, 0.1, r.log(), [&] { return ++asked > 0; }, r.progress()), model::UserInterruption);
  EXPECT_EQ(r.values.size(), 1u);  // reported first
  EXPECT_EQ(asked, 1);
  ASSERT_FALSE(r.logs.empty());
  EXPECT_EQ(r.logs.back(), (std::pair<model::LogLevel, std::string>{model::LogLevel::Info, "Cancelled by user"}));
  EXPECT_THROW(finishTask(task, r.log(), [] { return true; }, r.progress(), model::LogLevel::Debug),
               model::UserInterruption);
  EXPECT_EQ(r.values.back(), 100.0);
}
