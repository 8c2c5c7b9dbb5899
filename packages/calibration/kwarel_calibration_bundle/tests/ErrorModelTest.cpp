/*
 * Exercises the pieces around the bundle solver without running a full adjustment: loss scaling by
 * a model weight, the statistics behind the error distributions, the stopping rule, the solver
 * options and the elimination order of parameter blocks. Expected values are mostly small enough
 * to work out by hand. A stub model, a reader for wrapped losses and a builder for iteration
 * summaries supply the inputs. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <ceres/loss_function.h>
#include <ceres/problem.h>
#include <ceres/sized_cost_function.h>

#include <cmath>

#include "kwarel_calibration_bundle/Callbacks.h"
#include "kwarel_calibration_bundle/DiagonalDistribution.h"
#include "kwarel_calibration_bundle/ErrorModel.h"
#include "kwarel_calibration_types/GaussNoise.h"
#include "SolverOrdering.h"

namespace kwarel::calibration::bundle {
namespace {

// Makes the abstract base instantiable so that its weight and loss handling can be tested alone.
// The stubs add no residuals and hand out null, so this class suits only tests that stay with the
// weight and the loss wrapper.
class PlainModel : public common::ErrorModel {
 public:
  using ErrorModel::ErrorModel;
  int addToProblem(int, optimization::EMProblem&, ParameterOrdering&) override { return 0; }
  optimization::ErrorDistribution* errorDistribution() override { return nullptr; }
  optimization::EMProblem::ExpectationCallback* expectationCallback() override { return nullptr; }
};

// Here s is a squared residual norm, as for any Ceres loss. Evaluate also writes the first and
// second derivatives, so rho needs three entries although only the value is returned.
double wrapped(const common::ErrorModel& model, double s) {
  double rho[3];
  model.lossWrapper.get()->Evaluate(s, rho);
  return rho[0];
}

TEST(ErrorModel, WeightScalesTheWrappedLossWithoutReAdding) {
  PlainModel model(2.0);
  // The weight acts on the residual and so enters the squared norm as a square: 2² · 1.5 = 6, and
  // with weight 3 below 3² · 1.5 = 13.5.
  EXPECT_DOUBLE_EQ(wrapped(model, 1.5), 6.0);
  ceres::LossFunctionWrapper* wrapper = model.lossWrapper.get();
  model.setWeight(3.0);
  // A Ceres problem keeps the loss pointer passed with a residual block. The wrapper must stay the
  // same object while its content changes, or blocks added earlier would not see the new weight.
  EXPECT_EQ(model.lossWrapper.get(), wrapper);
  EXPECT_DOUBLE_EQ(wrapped(model, 1.5), 13.5);
}

TEST(ErrorModel, LossIsScaledAndCanBeRemoved) {
  PlainModel model(2.0);
  model.setLoss(std::make_shared<ceres::CauchyLoss>(0.5));
  const ceres::CauchyLoss cauchy(0.5);
  double rho[3];
  cauchy.Evaluate(3.0, rho);
  EXPECT_NEAR(wrapped(model, 3.0), 4.0 * rho[0], 1e-12);
  // Null means no robust loss, but the weight must survive its removal: 2² · 3 = 12.
  model.setLoss(nullptr);
  EXPECT_DOUBLE_EQ(wrapped(model, 3.0), 12.0);
}

TEST(ErrorDistribution, RootSquaredCountsSquaredWeights) {
  common::ErrorDistributionRootSquared<GaussNoise<double, 1>> root(GaussNoise<double, 1>(), 0.0);
  Eigen::VectorXd r(1);
  r << 2.0;
  // The weight is squared before it is summed: 0.5² = 0.25 goes into the weight sum and 0.25 · 2²
  // = 1 into the squares, so the variance becomes 1 / 0.25 = 4.
  root.accumulate(r, 0.5);
  EXPECT_DOUBLE_EQ(root.noise.weightSum, 0.25);
  root.update();
  EXPECT_DOUBLE_EQ(root.noise.variance(0, 0), 4.0);

  // Probability: the square root of the plain one.
  optimization::ErrorDistributionGeneric<GaussNoise<double, 1>> plain(root.noise, 0.1);
  common::ErrorDistributionRootSquared<GaussNoise<double, 1>> rooted(root.noise, 0.1);
  Eigen::VectorXd zero = Eigen::VectorXd::Zero(1);
  // At a zero residual the Gaussian's exponential is 1, so its density is the normalisation alone.
  // That makes the expected probability g0 over g0 plus the outlier density of 0.1.
  const double g0 = root.noise.normalisation;
  EXPECT_NEAR(plain.inlierProbability(zero), g0 / (0.1 + g0), 1e-14);
  EXPECT_NEAR(rooted.inlierProbability(zero), std::sqrt(g0 / (0.1 + g0)), 1e-14);
  rooted.setOutlierDensity(0.0);
  EXPECT_DOUBLE_EQ(rooted.inlierProbability(zero), 1.0);
}

// The maximisation step under its bundle name: weighted squares over the weight sum, and the
// upper bound when nothing was accumulated.
TEST(ErrorDistribution, DiagonalEstimate) {
  optimization::ErrorDistributionGeneric<GaussNoiseDiagonal<double, 3>> plain;
  common::ErrorDistributionRootSquared<GaussNoiseDiagonal<double, 3>> root;
  Eigen::VectorXd r(3);
  r << 1.0, 2.0, 2.0;
  plain.accumulate(r, 0.5);
  root.accumulate(r, 0.5);
  EXPECT_DOUBLE_EQ(root.noise.weightSum, 0.25);
  // The weight sums differ, 0.5 against 0.25, but the weight cancels for a single residual. Both
  // estimates are therefore its plain squares 1, 4 and 4.
  EXPECT_TRUE(plain.estimate());
  EXPECT_TRUE(root.estimate());
  for (const auto* noise : {&plain.noise, &root.noise}) {
    EXPECT_DOUBLE_EQ(noise->variance[0], 1.0);
    EXPECT_DOUBLE_EQ(noise->variance[1], 4.0);
    EXPECT_DOUBLE_EQ(noise->variance[2], 4.0);
  }
  plain.resetStatistics();
  EXPECT_FALSE(plain.estimate());
  EXPECT_NEAR(plain.noise.variance[0], std::cbrt(1e256), 1e256 * 1e-12);
}

TEST(ErrorModel, CauchyWeight) {
  const ceres::CauchyLoss cauchy(2.0);
  // The ratio used below would be 0 / 0 here, so zero needs its own answer, the limit 1.
  EXPECT_DOUBLE_EQ(cauchyWeight(cauchy, 0.0), 1.0);
  for (const double s : {0.1, 1.0, 10.0, 1000.0}) {
    double rho[3];
    cauchy.Evaluate(s, rho);
    // The weight is the loss value over s, capped at 1 against rounding. For s = 1000 the loss is
    // 4 · ln(251), about 22.1, which gives a weight near 0.022.
    EXPECT_DOUBLE_EQ(cauchyWeight(cauchy, s), std::min(1.0, rho[0] / s)) << s;
  }
}

// Marks the step as valid and successful, so a test of a rejected step has to clear the flag
// itself.
ceres::IterationSummary iteration(int i, double cost, double change, double radius, double step) {
  ceres::IterationSummary s;
  s.iteration = i;
  s.step_is_successful = true;
  s.step_is_valid = true;
  s.cost = cost;
  s.cost_change = change;
  s.trust_region_radius = radius;
  s.step_norm = step;
  return s;
}

TEST(StoppingCallback, Table) {
  struct Case {
    const char* name;
    ceres::IterationSummary summary;
    double rms, damping, decrease;
    ceres::CallbackReturnType expected;
  };
  // P = 100, R = 400: rms = sqrt(cost / 100); step test on step / 20.
  const Case cases[] = {
      {"first iteration", iteration(0, 1e-12, 1, 1e9, 1), 1, 1, 1, ceres::SOLVER_CONTINUE},
      {"going on", iteration(3, 100, 100, 1e4, 1), 1e-5, 1e-6, 1e-4, ceres::SOLVER_CONTINUE},
      {"small rms", iteration(3, 1e-9, 1, 1e4, 1), 1e-5, 1e-6, 0, ceres::SOLVER_TERMINATE_SUCCESSFULLY},
      {"large damping", iteration(3, 100, 100, 1e4, 1), 1e-5, 1e-3, 0, ceres::SOLVER_TERMINATE_SUCCESSFULLY},
      {"damping threshold 0", iteration(3, 100, 100, 1e-20, 1), 1e-5, 0, 0, ceres::SOLVER_CONTINUE},
      {"tiny step", iteration(3, 100, 100, 1e4, 1e-8), 1e-5, 1e-6, 0, ceres::SOLVER_TERMINATE_SUCCESSFULLY},
      {"small decrease", iteration(3, 100, 1e-6, 1e4, 1), 1e-5, 1e-6, 1e-4, ceres::SOLVER_TERMINATE_SUCCESSFULLY},
      {"decrease threshold 0", iteration(3, 100, 0, 1e4, 1), 1e-5, 1e-6, 0, ceres::SOLVER_CONTINUE},
  };
  // A new callback for each row keeps thresholds from carrying over. Damping is the inverse of the
  // radius: 1e4 gives 1e-4, which stops below a threshold of 1e-3 but goes on at 1e-6. The small
  // rms is sqrt(1e-11), about 3.2e-6, under 1e-5. The first row is below its limits as well, yet
  // iteration 0 must continue.
  for (const Case& c : cases) {
    CERESStoppingCallback callback(100, 400);
    callback.setRmsThreshold(c.rms);
    callback.setDampingThreshold(c.damping);
    callback.setRelativeDecreaseThreshold(c.decrease);
    EXPECT_EQ(callback(c.summary), c.expected) << c.name;
  }
  ceres::IterationSummary failed = iteration(3, 1e-12, 1, 1e9, 1);
  // A rejected step must not end the solve, however small the cost it reports.
  failed.step_is_successful = false;
  CERESStoppingCallback callback(100, 400);
  EXPECT_EQ(callback(failed), ceres::SOLVER_CONTINUE);
}

TEST(SolverOptions, SchurSwitchAndSettings) {
  BundleSolverSettings settings;
  settings.initialDamping = 50;
  settings.maxIterations = 17;
  settings.emIterations = 4;
  auto ordering = std::make_shared<ParameterOrdering>();
  // The limit itself still counts as dense; one more switches to the sparse solver.
  const auto dense = makeSolverOptions(settings, 3, kDenseSchurLimit, ordering, nullptr, nullptr, nullptr);
  EXPECT_EQ(dense.solverOptions.linear_solver_type, ceres::DENSE_SCHUR);
  const auto sparse = makeSolverOptions(settings, 3, kDenseSchurLimit + 1, ordering, nullptr, nullptr, nullptr);
  EXPECT_EQ(sparse.solverOptions.linear_solver_type, ceres::SPARSE_SCHUR);
  EXPECT_EQ(sparse.solverOptions.sparse_linear_algebra_library_type, ceres::CX_SPARSE);
  // Ceres takes a radius where the settings hold a damping, so the value is inverted: 1 / 50 =
  // 0.02.
  EXPECT_DOUBLE_EQ(dense.solverOptions.initial_trust_region_radius, 0.02);
  EXPECT_EQ(dense.solverOptions.max_num_iterations, 17);
  // Uses the iteration limit again, so that a run of invalid steps does not end the solve before
  // that limit would.
  EXPECT_EQ(dense.solverOptions.max_num_consecutive_invalid_steps, 17);
  // The solver's sums run on one thread whatever the thread count, so reruns give the same bits.
  EXPECT_EQ(dense.solverOptions.num_threads, 1);
  EXPECT_EQ(makeSolverOptions(settings, 8, kDenseSchurLimit, ordering, nullptr, nullptr, nullptr).solverOptions.num_threads, 1);
  EXPECT_EQ(dense.maxIterations, 4);
  EXPECT_TRUE(dense.keepTrustRegionRadius);
  EXPECT_EQ(dense.solverOptions.linear_solver_ordering, ordering);
  EXPECT_TRUE(dense.solverOptions.callbacks.empty());
}

}  // namespace
}  // namespace kwarel::calibration::bundle

namespace kwarel::calibration::bundle {
namespace {

// Gives the problem its structure only: one residual on a camera block of two values and a point
// block of three. The ordering test never solves.
struct TwoViewCost : ceres::SizedCostFunction<1, 2, 3> {
  bool Evaluate(double const* const* p, double* r, double**) const override {
    r[0] = p[0][0] - p[1][0];
    return true;
  }
};

// Camera-side blocks take groups in the order the residual blocks first use them, whatever their
// addresses; the points keep the first group; a block no residual uses follows.
TEST(SolverOrdering, CameraBlocksFollowFirstUseNotAddresses) {
  // One array for all blocks makes their address order known. It must not be resized later, since
  // the pointers below refer into it.
  std::vector<double> storage(64, 0.0);
  // Camera blocks at falling addresses: address order is the reverse of first use.
  double* cameraA = &storage[40];
  double* cameraB = &storage[20];
  double* cameraC = &storage[0];
  double* unused = &storage[60];
  double* points[3] = {&storage[50], &storage[54], &storage[44]};
  ceres::Problem problem;
  ParameterOrdering groups;
  const auto add = [&](double* camera, double* point) {
    problem.AddResidualBlock(new TwoViewCost, nullptr, camera, point);
    groups.AddElementToGroup(camera, kCameraEliminationGroup);
    groups.AddElementToGroup(point, kPointEliminationGroup);
  };
  add(cameraA, points[0]);
  add(cameraB, points[0]);
  add(cameraA, points[1]);
  add(cameraC, points[2]);
  // Registers the block with the problem but with no residual, so there is no first use to order
  // it by.
  problem.AddParameterBlock(unused, 2);
  groups.AddElementToGroup(unused, kCameraEliminationGroup);

  const auto ordered = orderByFirstUse(problem, groups);
  // Three points, three used cameras and the unused block make 7 elements. The points share one
  // group and each camera-side block has its own, hence 1 + 4 = 5 groups. The second use of
  // cameraA does not move it.
  EXPECT_EQ(ordered->NumElements(), 7);
  for (double* point : points) EXPECT_EQ(ordered->GroupId(point), kPointEliminationGroup);
  EXPECT_EQ(ordered->GroupId(cameraA), kCameraEliminationGroup);
  EXPECT_EQ(ordered->GroupId(cameraB), kCameraEliminationGroup + 1);
  EXPECT_EQ(ordered->GroupId(cameraC), kCameraEliminationGroup + 2);
  EXPECT_EQ(ordered->GroupId(unused), kCameraEliminationGroup + 3);
  EXPECT_EQ(ordered->NumGroups(), 5);
}

}  // namespace
}  // namespace kwarel::calibration::bundle
