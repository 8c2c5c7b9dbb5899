/*
 * Runs EMSolver on a line fit with gross outliers and on one-value offset problems, then checks
 * the parameters, the EMSummary, the log lines and the progress values. LineFit supplies the
 * problem, its data and the start values, and Recorder collects what the solver reports through
 * its option callbacks. A test sets the options first, calls solve, and reads the summary
 * afterwards. Both ways of solving are covered: alternating solves, with one Ceres summary per
 * recorded iteration, and singleSolve, where the expectation steps run inside one Ceres solve.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include <gtest/gtest.h>

#include "EMTestProblems.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_optimization/EMSolver.h"

namespace kwarel::calibration::optimization {
namespace {

// The callbacks capture this object's address, so after attach it must not be moved or copied
// from, and it must outlive every solve of that solver.
struct Recorder {
  std::vector<std::string> lines;
  std::vector<std::size_t> percents;
  void attach(EMSolver& solver) {
    solver.options.log = [this](const std::string& line) { lines.push_back(line); };
    solver.options.progress = [this](std::size_t p) {
      percents.push_back(p);
      // False lets the solver carry on; returning true cancels it.
      return false;
    };
  }
};

TEST(EMSolver, ProgressLineHasTenDecimals) {
  EMSolver solver;
  Recorder recorder;
  recorder.attach(solver);
  // The last argument is printed unchanged: 1.0 / 3.0 appears as 0.3333333333. Taking the
  // reciprocal of the trust region radius is therefore the caller's job.
  solver.logProgress(2, 25, 1.5, 0.25, 1e-3, 1.0 / 3.0);
  ASSERT_EQ(recorder.lines.size(), 1u);
  EXPECT_EQ(recorder.lines[0],
            "Bund: 2/25 E: 1.5000000000 dE: 0.2500000000 dX: 0.0010000000 d: 0.3333333333");
}

// Index i is judged against table i - 1, so index 0 has nothing to compare with and is never
// converged. At index 1 group 0 moves from 0.9 to 0.90005, a step of 5e-5 that stays under the
// tolerance of 1e-4.
TEST(EMSolver, ConvergedComparesMeanWeightsOfConsecutiveTables) {
  EMSolver::EMSummary summary;
  auto table = [](std::initializer_list<std::pair<int, double>> groups) {
    std::unordered_map<int, GroupStatistics> t;
    for (auto [g, w] : groups) t[g].meanWeight = w;
    return t;
  };
  summary.iterationStatistics = {table({{0, 0.9}, {1, 0.5}}), table({{0, 0.90005}, {1, 0.5}}),
                                 table({{0, 0.90005}, {1, 0.5002}}), table({}),
                                 table({{0, 0.9}, {2, 0.5}})};
  EXPECT_FALSE(summary.converged(0, 1e-4));
  EXPECT_TRUE(summary.converged(1, 1e-4));
  EXPECT_FALSE(summary.converged(2, 1e-4));  // group 1 moved by 2e-4
  EXPECT_TRUE(summary.converged(3, 1e-4));   // an empty table has settled
  EXPECT_FALSE(summary.converged(4, 1e-4));  // group 2 was missing the time before
}

// The problem works on the address of line, and the tests read the fitted values from there, so a
// LineFit has to stay where it was constructed. Both values start at 0, away from the true slope 2
// and intercept 1.
struct LineFit {
  EMProblem problem;
  testing::LineData data = testing::makeLineData(200, 0.3, 8, 21);
  double line[2] = {0.0, 0.0};
  LineFit() {
    testing::addLine(problem, data, line, 0);
    problem.setGroupName(0, "line");
  }
};

TEST(EMSolver, AlternatingSolvesFitTheLineThroughTheOutliers) {
  LineFit fit;
  EMSolver solver;
  Recorder recorder;
  recorder.attach(solver);
  // Carries the trust region radius over from one solve to the next; the following test leaves
  // this off and sees the initial radius on every line.
  solver.options.keepTrustRegionRadius = true;
  EMSolver::EMSummary summary;
  solver.solve(fit.problem, summary);
  EXPECT_NEAR(fit.line[0], 2.0, 0.02);
  EXPECT_NEAR(fit.line[1], 1.0, 0.05);
  // Stops the test here if nothing was recorded, because the calls to back() below need a
  // non-empty list.
  ASSERT_FALSE(summary.iterationStatistics.empty());
  EXPECT_EQ(summary.solverSummaries.size(), summary.iterationStatistics.size());
  EXPECT_EQ(recorder.lines.size(), summary.iterationStatistics.size());
  // Points 0, 8, ..., 192 of the 200 are displaced, which makes 25. The smallest displacement is
  // 30 against a noise of 0.3, so the classification is unambiguous.
  EXPECT_EQ(summary.iterationStatistics.back().at(0).outlierCount, 25u);
  EXPECT_LT(summary.iterationStatistics.size(), 10u);  // stopped on settled weights
  for (const std::string& line : recorder.lines) EXPECT_EQ(line.rfind("Bund: ", 0), 0u) << line;
  EXPECT_EQ(recorder.percents.front(), 0u);
}

TEST(EMSolver, WithoutKeptRadiusEveryLineShowsTheInitialRadius) {
  LineFit fit;
  EMSolver solver;
  Recorder recorder;
  recorder.attach(solver);
  solver.options.maxIterations = 3;
  // With tolerance 0 the weights do not count as settled, so the run uses up its three iterations
  // and gives exactly three lines, numbered from 0.
  solver.options.weightTolerance = 0;
  EMSolver::EMSummary summary;
  solver.solve(fit.problem, summary);
  ASSERT_EQ(recorder.lines.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(recorder.lines[i].rfind("Bund: " + std::to_string(i) + "/", 0), 0u) << recorder.lines[i];
    const std::string tail = " d: 0.0001000000";  // 1 / Ceres's initial radius 1e4
    EXPECT_EQ(recorder.lines[i].substr(recorder.lines[i].size() - tail.size()), tail) << recorder.lines[i];
  }
}

// An initial expectation step adds one statistics table and one solver summary of its own, but it
// leaves the parameters alone. The slope therefore stays exactly 0 in both rounds, while the
// recorded sizes go from 0 to 1.
TEST(EMSolver, MaxIterationsZeroRunsNoSolve) {
  for (bool initial : {false, true}) {
    LineFit fit;
    EMSolver solver;
    solver.options.maxIterations = 0;
    solver.options.initialExpectation = initial;
    EMSolver::EMSummary summary;
    solver.solve(fit.problem, summary);
    EXPECT_EQ(fit.line[0], 0.0);
    EXPECT_EQ(summary.iterationStatistics.size(), initial ? 1u : 0u);
    EXPECT_EQ(summary.solverSummaries.size(), initial ? 1u : 0u);
  }
}

TEST(EMSolver, AlreadyAtTheMinimumRecordsNothing) {
  // The message about the minimum goes to the module's log source and not to options.log, so it
  // has to be caught by a sink.
  struct Sink : LogSink {
    std::vector<std::string> texts;
    void consume(const LogRecord& record) override { texts.push_back(record.text); }
  } sink;
  kwarel::calibration::LogSourceTestAccess::addSink(logSource(), &sink);
  EMProblem problem;
  double x = 1.0;
  // The offset equals the start value 1.0, so the residual is 0 and no step can lower the cost.
  problem.addResidualBlock(new testing::OffsetResidual({1.0}), nullptr, 0, 1.0, &x);
  EMSolver solver;
  EMSolver::EMSummary summary;
  solver.solve(problem, summary);
  // The sink lives on the stack and must be taken off the log source before the test returns, or
  // the source would keep a dangling pointer.
  kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), &sink);
  EXPECT_TRUE(summary.iterationStatistics.empty());
  EXPECT_NE(std::find(sink.texts.begin(), sink.texts.end(), "Already at minimum, minimization cannot continue"),
            sink.texts.end());
}

TEST(EMSolver, SolveWithoutIterationThrows) {
  EMProblem problem;
  double x = 0.0;
  problem.addResidualBlock(new testing::OffsetResidual({1.0}), nullptr, 0, 1.0, &x);
  // The only parameter block is held constant, which leaves Ceres nothing to optimise although the
  // residual is -1.
  problem.setParameterBlockConstant(&x);
  EMSolver solver;
  EMSolver::EMSummary summary;
  try {
    solver.solve(problem, summary);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    // rfind with position 0 is a prefix test; the rest of the message is left open.
    EXPECT_EQ(std::string(e.what()).rfind("[EMProblem][SolveEMInnerCERES] CERES is unable to solve.\tmessage= ", 0), 0u);
  }
}

TEST(EMSolver, ProgressNeverReachesOneHundredAndCancels) {
  LineFit fit;
  EMSolver solver;
  solver.options.maxIterations = 3;
  solver.options.weightTolerance = 0;  // never settles: all three iterations run
  std::vector<std::size_t> percents;
  solver.options.progress = [&](std::size_t p) {
    percents.push_back(p);
    return false;
  };
  EMSolver::EMSummary summary;
  solver.solve(fit.problem, summary);
  // Progress is reported in whole percent of the iterations already finished: 0/3, 1/3 and 2/3
  // give 0, 33 and 66, so 100 is not reached.
  EXPECT_EQ(percents, (std::vector<std::size_t>{0, 33, 66}));

  LineFit second;
  solver.options.progress = [](std::size_t) { return true; };
  solver.solve(second.problem, summary);
  // Cancelling still keeps the iteration in which it happened. The summary is the one that held
  // three tables before, so a size of 1 also shows that solve starts it afresh.
  EXPECT_EQ(summary.iterationStatistics.size(), 1u);
}

TEST(EMSolver, SingleSolveRunsTheExpectationStepsInsideOneSolve) {
  LineFit fit;
  EMSolver solver;
  Recorder recorder;
  recorder.attach(solver);
  solver.options.singleSolve = true;
  solver.options.solverOptions.max_num_iterations = 5;
  EMSolver::EMSummary summary;
  // The caller fills in the problem size before a single solve: two parameters, slope and
  // intercept, and one residual for each of the 200 points.
  summary.parameterCount = 2;
  summary.residualCount = 200;
  solver.solve(fit.problem, summary);
  EXPECT_NEAR(fit.line[0], 2.0, 0.02);
  EXPECT_NEAR(fit.line[1], 1.0, 0.05);
  EXPECT_EQ(summary.solverSummaries.size(), 1u);
  // One Ceres solve yields several tables here, so the two lists do not have equal lengths as they
  // do with alternating solves.
  EXPECT_GE(summary.iterationStatistics.size(), 2u);
  EXPECT_EQ(recorder.lines.size(), summary.iterationStatistics.size());
  EXPECT_EQ(summary.iterationStatistics.back().at(0).outlierCount, 25u);
}

TEST(EMSolver, SingleSolveWithOneIterationStopsAfterOneExpectationStep) {
  LineFit fit;
  EMSolver solver;
  solver.options.singleSolve = true;
  solver.options.maxIterations = 1;
  EMSolver::EMSummary summary;
  summary.parameterCount = 2;
  summary.residualCount = 200;
  solver.solve(fit.problem, summary);
  EXPECT_EQ(summary.iterationStatistics.size(), 1u);
  // Ceres reports USER_SUCCESS when an iteration callback ends the solve as successful, so the
  // limit is enforced from inside the running solve.
  EXPECT_EQ(summary.solverSummaries.at(0).termination_type, ceres::USER_SUCCESS);
}

// Unlike the alternating form, which accepts maxIterations 0 and simply does not solve, this form
// throws if either limit is zero. Each limit is tested with the other one non-zero.
TEST(EMSolver, SingleSolveRefusesZeroIterationLimits) {
  LineFit fit;
  EMSolver solver;
  solver.options.singleSolve = true;
  EMSolver::EMSummary summary;
  solver.options.maxIterations = 0;
  EXPECT_THROW(solver.solve(fit.problem, summary), std::out_of_range);
  solver.options.maxIterations = 3;
  solver.options.solverOptions.max_num_iterations = 0;
  EXPECT_THROW(solver.solve(fit.problem, summary), std::out_of_range);
}

}  // namespace
}  // namespace kwarel::calibration::optimization
