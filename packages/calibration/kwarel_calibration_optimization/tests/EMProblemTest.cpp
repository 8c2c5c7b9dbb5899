/*
 * Exercises EMProblem, which wraps a Ceres problem whose residual blocks belong to numbered
 * groups. The tests follow a group through its life: blocks and names, weighted costs and
 * gradients, solving with callbacks, the expectation step that fits a distribution and reweights
 * blocks, whitening, and the assembled Jacobian. Expected values come from hand calculation, from
 * a plain Ceres problem given the same blocks, or from line data with known outliers. Most groups
 * use OffsetResidual, whose residual is the parameter minus the given offset.
 */
#include <gtest/gtest.h>

#include <functional>

#include <ceres/manifold.h>

#include "EMTestProblems.h"
#include "kwarel_calibration_optimization/EMProblem.h"

namespace kwarel::calibration::optimization {
namespace {

using testing::LineResidual;
using testing::OffsetResidual;

// Behaves as a Cauchy loss and counts its own destructions through a pointer, so the counter must
// outlive the loss.
class CountingLoss : public ceres::LossFunction {
 public:
  explicit CountingLoss(int* deleted) : deleted_(deleted) {}
  ~CountingLoss() override { ++*deleted_; }
  void Evaluate(double s, double rho[3]) const override { cauchy_.Evaluate(s, rho); }

 private:
  int* deleted_;
  ceres::CauchyLoss cauchy_{1.0};
};

TEST(EMProblem, GroupsAreCreatedWithTheirBlocksAndNamed) {
  EMProblem problem;
  double x = 0;
  // Group 7 comes into being with this block; no separate call creates it, and 8 stays unknown
  // below.
  problem.addResidualBlock(new OffsetResidual({1.0}), nullptr, 7, 1.0, &x);
  EXPECT_EQ(problem.groupName(7), "default");
  problem.setGroupName(7, "GPS");
  EXPECT_EQ(problem.groupName(7), "GPS");
  EXPECT_THROW(problem.setGroupName(8, "x"), std::out_of_range);
  EXPECT_THROW(problem.groupName(8), std::out_of_range);
  EXPECT_FALSE(problem.addMinimizationCallback(nullptr));
}

// Every operation on a group without residual blocks says so in the same words.
TEST(EMProblem, UnknownGroupIsRefusedWithTheKeyText) {
  EMProblem problem;
  double x = 0;
  // With group 7 present, the failures below come from the key 8 and not from an empty problem.
  problem.addResidualBlock(new OffsetResidual({1.0}), nullptr, 7, 1.0, &x);
  const std::function<void()> calls[] = {
      [&] { problem.setGroupName(8, "x"); },
      [&] { (void)problem.groupName(8); },
      [&] { (void)problem.callExpectationCallback(8); },
      [&] { (void)problem.applyResidualWeight(8, Eigen::MatrixXd::Identity(1, 1)); },
  };
  for (const auto& call : calls) {
    try {
      call();
      // Records the failure without leaving the test, so the remaining calls are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const std::out_of_range& e) {
      EXPECT_STREQ(e.what(), "invalid unordered_map<K, T> key");
    }
  }
}

TEST(EMProblem, SharedLossIsDeletedOnce) {
  int deleted = 0;
  {
    EMProblem problem;
    double x[2] = {0, 0};
    auto* loss = new CountingLoss(&deleted);
    // The same loss serves two blocks, so deleting it once per block would count 2. The inner
    // scope ends the problem's life before the count is read.
    problem.addResidualBlock(new OffsetResidual({1.0}), loss, 0, 1.0, &x[0]);
    problem.addResidualBlock(new OffsetResidual({2.0}), loss, 0, 1.0, &x[1]);
    problem.addResidualBlock(new OffsetResidual({3.0}), nullptr, 1, 1.0, &x[1]);
  }
  EXPECT_EQ(deleted, 1);
}

TEST(EMProblem, WeightedCostIsHalfWeightTimesLoss) {
  EMProblem problem;
  double x = 0.5;
  problem.addResidualBlock(new OffsetResidual({3.0}), nullptr, 0, 2.0, &x);                       // s = 6.25
  problem.addResidualBlock(new OffsetResidual({-1.0}), new ceres::CauchyLoss(1.0), 1, 0.5, &x);   // s = 2.25
  double cost = 0;
  problem.problem.Evaluate(ceres::Problem::EvaluateOptions(), &cost, nullptr, nullptr, nullptr);
  // Ceres halves the cost: 6.25 from the first block plus 0.25·log(3.25) ≈ 0.295 from the second,
  // about 6.545 in all.
  EXPECT_NEAR(cost, 0.5 * 2.0 * 6.25 + 0.5 * 0.5 * std::log1p(2.25), 1e-12);

  // The gradient of the same blocks in a plain problem with the weights folded into scaled losses.
  ceres::Problem plain;
  // A separate variable with the same value, so both problems are evaluated at the same point.
  double y = 0.5;
  plain.AddResidualBlock(new OffsetResidual({3.0}), new ceres::ScaledLoss(nullptr, 2.0, ceres::TAKE_OWNERSHIP), &y);
  plain.AddResidualBlock(new OffsetResidual({-1.0}),
                         new ceres::ScaledLoss(new ceres::CauchyLoss(1.0), 0.5, ceres::TAKE_OWNERSHIP), &y);
  std::vector<double> ours, theirs;
  problem.problem.Evaluate(ceres::Problem::EvaluateOptions(), nullptr, nullptr, &ours, nullptr);
  plain.Evaluate(ceres::Problem::EvaluateOptions(), nullptr, nullptr, &theirs, nullptr);
  ASSERT_EQ(ours.size(), 1u);
  // Both blocks share one parameter, so there is a single sum: 2·(−2.5) + 0.5·1.5/3.25 ≈ −4.77.
  EXPECT_NEAR(ours[0], theirs[0], 1e-12);
}

TEST(EMProblem, GroupResidualsComeBlockByBlock) {
  EMProblem problem;
  double p[2] = {1, 2};
  double q[2] = {5, 5};
  problem.addResidualBlock(new OffsetResidual({0.0, 1.0}), nullptr, 3, 1.0, p);
  problem.addResidualBlock(new OffsetResidual({4.0, 4.0}), new ceres::CauchyLoss(1.0), 3, 1.0, q);
  // The 42 is a marker: an unknown group must leave the vector untouched, while a known one
  // replaces its content instead of appending.
  std::vector<double> residuals{42.0};
  EXPECT_FALSE(problem.evaluateGroupResiduals(9, false, &residuals));
  EXPECT_EQ(residuals, std::vector<double>{42.0});
  ASSERT_TRUE(problem.evaluateGroupResiduals(3, false, &residuals));
  EXPECT_EQ(residuals, (std::vector<double>{1, 1, 1, 1}));
  ASSERT_TRUE(problem.evaluateGroupResiduals(3, true, &residuals));
  ASSERT_EQ(residuals.size(), 4u);
  EXPECT_EQ(residuals[0], 1.0);
  // The second block has s = 1 + 1 = 2, where the slope of the Cauchy loss is 1/(1 + 2) = 1/3.
  EXPECT_LT(residuals[2], 1.0);  // the Cauchy loss shrinks the second block
}

TEST(EMProblem, SolveWithoutIterationsStillRunsTheCallbacks) {
  struct Counter : EMProblem::MinimizationCallback {
    int calls = 0;
    void operator()() override { ++calls; }
  } counter;
  EMProblem problem;
  double x = 0;
  problem.addResidualBlock(new OffsetResidual({1.0}), nullptr, 0, 1.0, &x);
  // With its only parameter held constant the solver has nothing to move; solve reports false, yet
  // the callback must still run once.
  problem.setParameterBlockConstant(&x);
  ASSERT_TRUE(problem.addMinimizationCallback(&counter));
  ceres::Solver::Summary summary;
  EXPECT_FALSE(problem.solve(ceres::Solver::Options(), &summary));
  EXPECT_EQ(counter.calls, 1);
}

TEST(EMProblem, ExpectationDownweightsTheFarPoints) {
  EMProblem problem;
  const testing::LineData data = testing::makeLineData(100, 0.5, 10, 3);
  double line[2] = {2.0, 1.0};
  testing::addLine(problem, data, line, 0);
  GroupStatistics stats;
  ASSERT_TRUE(problem.expectation(0, 1e-4, &stats, 2));
  EXPECT_EQ(stats.outlierCount, 10u);
  EXPECT_EQ(stats.blockCount, 100u);
  // Noise of 0.5 means a variance of 0.25; the ten far points would push it far higher if they
  // were not weighted out.
  EXPECT_NEAR(stats.covariance(0, 0), 0.25, 0.08);
  const auto& weights = problem.groups.at(0).weightLosses;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    if (data.outlier[i])
      EXPECT_LT(weights[i]->weight, 1e-6) << i;
    else
      EXPECT_GT(weights[i]->weight, 0.9) << i;
  }
}

TEST(EMProblem, GroupNoiseIsRefittedWithInlierWeightsAndTheCarriedWeightsKept) {
  // Ten far points among a hundred: an unweighted fit of the residuals gives a variance of
  // hundreds; the re-estimation weighs them out as the expectation step would, yet the weights
  // the group carries into the next solve are the ones it had.
  EMProblem problem;
  const testing::LineData data = testing::makeLineData(100, 0.5, 10, 3);
  double line[2] = {2.0, 1.0};
  // The weights run from 0.3 to 0.399, all different, so a reset or swapped weight would show in
  // the check below.
  for (std::size_t i = 0; i < data.x.size(); ++i)
    problem.addResidualBlock(new LineResidual(data.x[i], data.y[i]), nullptr, 0, 0.3 + 0.001 * i, line);
  GroupStatistics stats;
  ASSERT_TRUE(problem.estimateGroupNoise(0, 1e-4, &stats, 0));
  EXPECT_NEAR(problem.distributions.at(0).first->covariance()(0, 0), 0.25, 0.08);
  EXPECT_EQ(stats.outlierCount, 10u);
  const auto& weights = problem.groups.at(0).weightLosses;
  for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_DOUBLE_EQ(weights[i]->weight, 0.3 + 0.001 * i) << i;

  // Without an outlier density every residual counts fully: the far points show in the variance.
  EMProblem plain;
  double other[2] = {2.0, 1.0};
  testing::addLine(plain, data, other, 0);
  ASSERT_TRUE(plain.estimateGroupNoise(0, 0.0, &stats, 0));
  // The same ten points now count fully, which lifts the variance from about 0.25 to over 100.
  EXPECT_GT(plain.distributions.at(0).first->covariance()(0, 0), 100.0);
  EXPECT_FALSE(plain.estimateGroupNoise(5, 0.0, &stats, 0));  // unknown group
}

TEST(EMProblem, ZeroOutlierDensityKeepsEveryWeightAtOne) {
  EMProblem problem;
  const testing::LineData data = testing::makeLineData(30, 0.5, 5, 4);
  double line[2] = {2.0, 1.0};
  testing::addLine(problem, data, line, 0);
  GroupStatistics stats;
  // The weight is p/(p + density), so a density of 0 gives exactly 1 even for the five far points.
  ASSERT_TRUE(problem.expectation(0, 0.0, &stats, 0));
  EXPECT_EQ(stats.outlierCount, 0u);
  EXPECT_DOUBLE_EQ(stats.meanWeight, 1.0);
  for (const WeightLoss* w : problem.groups.at(0).weightLosses) EXPECT_EQ(w->weight, 1.0);
}

TEST(EMProblem, ZeroResidualsGiveZeroRmsAndFullWeights) {
  EMProblem problem;
  double x = 2.0;
  // The blocks start at 0.3, so a weight near 1 afterwards proves that the step has overwritten
  // it.
  for (int i = 0; i < 4; ++i) problem.addResidualBlock(new OffsetResidual({2.0}), nullptr, 0, 0.3, &x);
  GroupStatistics stats;
  ASSERT_TRUE(problem.expectation(0, 1e-4, &stats, 2));
  EXPECT_EQ(stats.rms, 0.0);
  // Variance clamped to 0.01: p(0) = 1/sqrt(2π·0.01) ≈ 3.99, weight p/(p + 1e-4).
  const double p = 1 / std::sqrt(2 * M_PI * 0.01);
  // With p ≈ 3.99 the expected weight is about 0.999975, just short of 1.
  for (const WeightLoss* w : problem.groups.at(0).weightLosses) EXPECT_NEAR(w->weight, p / (p + 1e-4), 1e-12);
}

TEST(EMProblem, MissingDistributionFailsWhenNoneMayBeCreated) {
  EMProblem problem;
  double x = 0;
  problem.addResidualBlock(new OffsetResidual({1.0}), nullptr, 0, 1.0, &x);
  problem.addResidualBlock(new OffsetResidual({1.0}), nullptr, 1, 1.0, &x);
  // No distribution exists yet for either group, and this flag forbids making one.
  problem.createDistributions = false;
  std::unordered_map<int, GroupStatistics> table;
  problem.expectationStep(1e-4, table);
  // The step over all groups leaves failed groups out of the table instead of adding empty
  // entries.
  EXPECT_TRUE(table.empty());
  GroupStatistics stats;
  EXPECT_FALSE(problem.expectation(0, 1e-4, &stats, 2));
  // An unknown group gives false here, whereas naming or whitening one throws.
  EXPECT_FALSE(problem.expectation(5, 1e-4, &stats, 2));  // unknown group
}

// The callback moves the parameter after the distribution has been fitted. Mode 0 skips the
// callback, mode 1 runs it but keeps the statistics from before it, and mode 2 evaluates the
// residuals again and reweights.
TEST(EMProblem, ExpectationCallbackRunsByMode) {
  struct Shift : EMProblem::ExpectationCallback {
    double* x;
    int calls = 0;
    bool operator()(ErrorDistribution*) override {
      ++calls;
      *x = 100.0;  // every residual becomes an outlier of the fitted distribution
      return true;
    }
  };
  struct Case {
    int mode;
    int calls;
    bool reweighted;
  };
  for (const Case c : {Case{0, 0, false}, Case{1, 1, false}, Case{2, 1, true}}) {
    EMProblem problem;
    double x = 0;
    for (int i = 0; i < 20; ++i)
      problem.addResidualBlock(new OffsetResidual({0.1 * (i % 5)}), nullptr, 0, 1.0, &x);
    Shift shift;
    shift.x = &x;
    problem.setExpectationCallback(0, &shift);
    GroupStatistics stats;
    ASSERT_TRUE(problem.expectation(0, 1e-4, &stats, c.mode));
    EXPECT_EQ(shift.calls, c.calls) << c.mode;
    // At x = 100 all twenty residuals lie near 100, far outside the fit; only mode 2 sees them.
    EXPECT_EQ(stats.outlierCount, c.reweighted ? 20u : 0u) << c.mode;
  }
}

TEST(EMProblem, WhitenedGroupsNeedOneSetterPerBlock) {
  EMProblem problem;
  double p[2] = {0, 0};
  problem.addResidualBlock(new OffsetResidual({1.0, 2.0}), nullptr, 0, 1.0, p);
  problem.addResidualBlock(new OffsetResidual({-1.0, 0.5}), nullptr, 0, 1.0, p);
  problem.whitenedGroups.insert(0);
  GroupStatistics stats;
  // Two blocks without any setter are refused, and so is the single setter tried next.
  EXPECT_THROW(problem.expectation(0, 1e-4, &stats, 2), std::runtime_error);

  std::vector<Eigen::MatrixXd> received;
  problem.weightSetters[0].push_back([&](const Eigen::MatrixXd& w) {
    received.push_back(w);
    return true;
  });
  EXPECT_THROW(problem.expectation(0, 1e-4, &stats, 2), std::runtime_error);

  problem.weightSetters[0].push_back([&](const Eigen::MatrixXd& w) {
    received.push_back(w);
    return true;
  });
  // Drops whatever the refused call may have passed to the first setter, so that the count below
  // starts from zero.
  received.clear();
  ASSERT_TRUE(problem.expectation(0, 1e-4, &stats, 2));
  // Two setters called in two rounds: entries 0 and 1 hold the identity, 2 and 3 the final weight.
  ASSERT_EQ(received.size(), 4u);  // identity first, then the square root of the information
  EXPECT_TRUE(received[0].isIdentity());
  const Eigen::MatrixXd root = received[3];
  // For a symmetric root W of the inverse covariance, W·Σ·W is the identity.
  EXPECT_TRUE((root * stats.covariance * root).isIdentity(1e-9));

  EXPECT_THROW(problem.applyResidualWeight(4, Eigen::MatrixXd::Identity(2, 2)), std::out_of_range);
  // A setter that returns false must make the whole call return false. It is registered before its
  // group has a block.
  problem.weightSetters[1].push_back([](const Eigen::MatrixXd&) { return false; });
  problem.addResidualBlock(new OffsetResidual({1.0, 2.0}), nullptr, 1, 1.0, p);
  EXPECT_FALSE(problem.applyResidualWeight(1, Eigen::MatrixXd::Identity(2, 2)));
}

TEST(EMProblem, JacobianColumnsFollowTheRoleOrder) {
  EMProblem problem;
  double a[3] = {1, 0, 0}, b[2] = {1, 2}, c[1] = {3}, outside[1] = {0};
  problem.addResidualBlock(new OffsetResidual({0, 0, 0}), nullptr, 0, 4.0, a);
  problem.addResidualBlock(new OffsetResidual({0, 1}), new ceres::CauchyLoss(1.0), 0, 1.0, b);
  problem.addResidualBlock(new OffsetResidual({2}), nullptr, 1, 1.0, c);
  // Fixing coordinate 0 leaves a with two tangent columns, so the total is 2 + 2 + 1 = 5.
  problem.problem.SetManifold(a, new ceres::SubsetManifold(3, {0}));
  // The block a has the larger first role number, yet its key −3 must put it first. The variable
  // outside has a role but no residual block, so it must get no column.
  std::unordered_map<double*, EMProblem::Role> roles{
      {a, {2, 0}}, {b, {1, 5}}, {c, {1, 5}}, {outside, {0, 0}}};
  std::unordered_map<double*, int> keys{{a, -3}};
  std::unordered_map<double*, EMProblem::BlockColumn> columns;
  Eigen::SparseMatrix<double> jacobian;
  Eigen::VectorXd residuals;
  ASSERT_TRUE(problem.evaluateJacobian(roles, keys, columns, jacobian, residuals));
  EXPECT_EQ(columns.count(outside), 0u);
  ASSERT_EQ(columns.size(), 3u);
  // a first (primary key −3), then b and c with equal kind and index ordered by address.
  EXPECT_EQ(columns[a].offset, 0);
  EXPECT_EQ(columns[a].tangentSize, 2);
  EXPECT_EQ(columns[a].primaryKey, -3);
  // Comparing unrelated pointers with < has no specified result; std::less gives a total order.
  double* first = std::less<double*>()(b, c) ? b : c;
  double* second = first == b ? c : b;
  EXPECT_EQ(columns[first].offset, 2);
  // If b comes first the last offset is 4, if c does it is 3.
  EXPECT_EQ(columns[second].offset, 2 + columns[first].tangentSize);
  EXPECT_EQ(jacobian.cols(), 5);
  EXPECT_EQ(jacobian.rows(), 6);

  // The same evaluation through Ceres directly.
  ceres::Problem::EvaluateOptions options;
  // Listing the blocks fixes Ceres's column order to the one expected from evaluateJacobian, so
  // the matrices can be compared entry by entry.
  options.parameter_blocks = {a, first, second};
  ceres::CRSMatrix crs;
  std::vector<double> values;
  problem.problem.Evaluate(options, nullptr, &values, nullptr, &crs);
  Eigen::MatrixXd dense = Eigen::MatrixXd::Zero(crs.num_rows, crs.num_cols);
  // Row r owns the entries from rows[r] up to, but not including, rows[r + 1].
  for (int r = 0; r < crs.num_rows; ++r)
    for (int k = crs.rows[r]; k < crs.rows[r + 1]; ++k) dense(r, crs.cols[k]) = crs.values[k];
  EXPECT_TRUE(Eigen::MatrixXd(jacobian).isApprox(dense));
  EXPECT_NEAR(residuals[0], 2.0 * 1.0, 1e-12);  // weight 4 scales the residual by 2

  std::unordered_map<double*, EMProblem::BlockColumn> none;
  // The only block with a role is not in the problem, so no column is reported, yet the Jacobian
  // is still filled.
  ASSERT_TRUE(problem.evaluateJacobian({{outside, {0, 0}}}, {}, none, jacobian, residuals));
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(jacobian.cols(), 5);  // Ceres's own order over every block
}

}  // namespace
}  // namespace kwarel::calibration::optimization
