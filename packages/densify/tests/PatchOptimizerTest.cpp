/*
 * Checks the batched damped least-squares solver on small exponential curve fits, where each curve
 * stands for one patch with three parameters. CurveCost evaluates all curves into flat arrays, and
 * solve hands it with the settings to solvePatchBatch; the results are compared with Ceres or with
 * the solver's own work record. Other tests bypass the batch: configure fills a single
 * PatchOptimizerState, and step or proposeStep is then called on hand-set values, so that one
 * decision can be checked at a time. The last test counts evaluations through a derived cost.
 */
#include <gtest/gtest.h>

#include <ceres/ceres.h>

#include <cmath>

#include "kwarel_densify/PatchOptimizer.h"

using namespace kwarel::densify;

namespace {

// r_k = a exp(b t_k) + c - y_k: three parameters, a few residuals per problem.
struct Curve {
  std::vector<double> t, y;
  template <typename T>
  T residual(const T* p, int k) const {
    // The unqualified exp lets the Ceres derivative type find its own overload by argument lookup,
    // so one formula serves both plain numbers and automatic differentiation.
    return p[0] * exp(p[1] * T(t[k])) + p[2] - T(y[k]);
  }
};

struct CurveResidual {
  // Not owned: the curve has to outlive the Ceres problem that holds this functor.
  const Curve* curve;
  int k;
  template <typename T>
  bool operator()(const T* p, T* r) const {
    using std::exp;
    using ceres::exp;
    r[0] = curve->residual(p, k);
    return true;
  }
};

// The batched cost over several curves, in the optimiser's layout.
struct CurveCost {
  std::vector<Curve> curves;
  // One entry more than there are curves: curve p has the residuals from offsets[p] up to, but not
  // including, offsets[p + 1]. With {0, 9, 16, 28} curve 1 has residuals 9 to 15.
  std::vector<int32_t> offsets;
  int evaluations = 0;
  // The two masks are independent, so a patch can ask for values, derivatives, both or neither.
  // Entries of a patch whose mask is 0 keep what they held before.
  void evaluate(const uint8_t* scoreMask, const uint8_t* jacobianMask, const float* params, float* residuals,
                float* derivatives) {
    ++evaluations;
    for (std::size_t p = 0; p < curves.size(); ++p) {
      const int K = offsets[p + 1] - offsets[p];
      // Widened to double so that rounding to float happens only when a result is stored.
      const double x[3] = {params[3 * p], params[3 * p + 1], params[3 * p + 2]};
      for (int k = 0; k < K; ++k) {
        const double t = curves[p].t[k];
        const double e = std::exp(x[1] * t);
        if (scoreMask[p] != 0) residuals[offsets[p] + k] = static_cast<float>(curves[p].residual(x, k));
        if (jacobianMask[p] != 0) {
          // A patch's block starts at three floats per preceding residual and is stored column by
          // column, K entries for each parameter. For offsets {0, 9, 16, 28} and p = 1, K is 7 and
          // the block starts at 27, so the second parameter's derivative for residual 2 is at 27 +
          // 7 + 2 = 36.
          float* J = derivatives + 3 * offsets[p];
          J[0 * K + k] = static_cast<float>(e);
          J[1 * K + k] = static_cast<float>(x[0] * t * e);
          J[2 * K + k] = 1.0f;
        }
      }
    }
  }
};

Curve makeCurve(double a, double b, double c, int n, double noise) {
  Curve curve;
  for (int k = 0; k < n; ++k) {
    const double t = 0.1 * k;
    curve.t.push_back(t);
    // The disturbance is a fixed sine of the sample index rather than a random number, so each run
    // fits the same data.
    curve.y.push_back(a * std::exp(b * t) + c + noise * std::sin(3.0 * k));
  }
  return curve;
}

// Tolerances this small keep the solver going until it is close to the minimum, which the
// comparison with Ceres depends on.
OptSettings tightSettings() {
  OptSettings s;
  s.maxIterations = 200;
  s.gradTolerance = 1e-9;
  s.epsilon = 1e-12;
  s.functionTolerance = 1e-10;
  s.paramDepthTolerance = 1e-9;
  s.paramAngleTolerance = 1e-9;
  return s;
}

// What solvePatchBatch hands every state, taken from the settings as optimizePatches takes them.
void configure(PatchOptimizerState& s, const OptSettings& o) {
  // Starting from a fresh state clears the phase, counter and damping that an earlier use may have
  // left.
  s = PatchOptimizerState();
  s.gradientTolerance = o.gradTolerance;
  // The first parameter is held to the depth tolerance and the other two to the angle tolerance;
  // each vector has zeros where the other one applies.
  s.parameterTolerances[0] = Eigen::Vector3d(o.paramDepthTolerance, 0.0, 0.0);
  s.parameterTolerances[1] = Eigen::Vector3d(0.0, o.paramAngleTolerance, o.paramAngleTolerance);
  s.functionTolerance = o.functionTolerance;
  s.costThreshold = o.epsilon;
  s.initialTrustRegion = o.initialTrustRegion;
  s.maxIterations = static_cast<int32_t>(o.maxIterations);
}

// The batched run with the settings' tolerances and the residual counts of the cost's offsets.
template <typename Cost>
void solve(int threads, Cost& cost, const OptSettings& o, int n, float* params, float* residuals,
           float* finalCosts, uint8_t* reasons, float* sigmas, OptimizerBuffer& b) {
  std::vector<int64_t> counts;
  // The solver takes residual counts, not offsets: {0, 9, 16, 28} becomes 9, 7, 12.
  for (int p = 0; p < n; ++p) counts.push_back(cost.offsets[p + 1] - cost.offsets[p]);
  solvePatchBatch(threads, cost, o.epsilon, Eigen::Vector3d(o.paramDepthTolerance, 0.0, 0.0),
                  Eigen::Vector3d(0.0, o.paramAngleTolerance, o.paramAngleTolerance), o.gradTolerance,
                  static_cast<int32_t>(o.maxIterations), o.initialTrustRegion, o.functionTolerance, n, counts.data(),
                  params, residuals, finalCosts, reasons, sigmas, b);
}

}  // namespace

TEST(PatchOptimizer, ReachesTheMinimumOfCeres) {
  CurveCost cost;
  cost.curves = {makeCurve(1.0, 0.8, 0.5, 9, 0.01), makeCurve(-0.7, 0.3, 2.0, 7, 0.02),
                 makeCurve(0.4, -1.2, 0.0, 12, 0.0)};
  cost.offsets = {0, 9, 16, 28};
  std::vector<float> params{0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 1.5f, 0.5f, -0.5f, 0.2f};
  // The solver overwrites params in place, so the start is kept to let Ceres begin from the same
  // point.
  const std::vector<float> start = params;
  OptimizerBuffer buffers;
  std::vector<float> sigmas(9), residuals(28), finalCosts(3);
  std::vector<uint8_t> statuses(3, 9);
  solve(2, cost, tightSettings(), 3, params.data(), residuals.data(), finalCosts.data(), statuses.data(),
        sigmas.data(), buffers);
  for (int p = 0; p < 3; ++p) {
    double x[3] = {start[3 * p], start[3 * p + 1], start[3 * p + 2]};
    ceres::Problem problem;
    for (std::size_t k = 0; k < cost.curves[p].t.size(); ++k) {
      // The problem takes ownership of the cost function, which in turn owns the functor. One
      // block per sample without a loss function gives half the sum of squares, the same cost the
      // batched solver reports.
      problem.AddResidualBlock(new ceres::AutoDiffCostFunction<CurveResidual, 1, 3>(
                                   new CurveResidual{&cost.curves[p], static_cast<int>(k)}),
                               nullptr, x);
    }
    ceres::Solver::Options options;
    options.minimizer_type = ceres::TRUST_REGION;
    options.trust_region_strategy_type = ceres::LEVENBERG_MARQUARDT;
    options.linear_solver_type = ceres::DENSE_QR;
    options.jacobi_scaling = true;
    options.initial_trust_region_radius = 0.1;
    options.max_num_iterations = 200;
    // Tighter than the batched run's settings, so that Ceres serves as the reference. The looser
    // bounds in the checks below leave room for the solver's float parameters and earlier stop.
    options.function_tolerance = 1e-14;
    options.gradient_tolerance = 1e-14;
    options.parameter_tolerance = 1e-12;
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(params[3 * p + j], x[j], 2e-3) << "problem " << p << " parameter " << j;
    EXPECT_NEAR(finalCosts[p], summary.final_cost, 1e-4);
    EXPECT_EQ(statuses[p], static_cast<uint8_t>(buffers.states[p].status));
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(std::isfinite(sigmas[3 * p + j]));
  }
}

// The work record of a batch: per patch the views of its residuals, Jacobian rows and parameters,
// three Jacobian floats per residual, both flags cleared once a patch has stopped and no patch left
// iterating. An empty batch touches nothing.
TEST(PatchOptimizer, BatchWorkRecordViewsThePatches) {
  CurveCost cost;
  cost.curves = {makeCurve(1.0, 0.8, 0.5, 4, 0.01), makeCurve(-0.7, 0.3, 2.0, 6, 0.02)};
  cost.offsets = {0, 4, 10};
  std::vector<float> params{0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 1.5f};
  std::vector<float> residuals(10, 5.0f), finalCosts(2, -1.0f);
  OptimizerBuffer b;
  b.reserve(2, 10);
  // In order: two view lists, the parameter pointers, 3 * 10 Jacobian floats, two flag bytes per
  // patch, a four-byte active index per patch and the states.
  EXPECT_EQ(b.memoryUsage(), 2 * 2 * sizeof(OptimizerView) + 2 * sizeof(float*) + 30 * 4 + 2 + 2 + 2 * 4 +
                                 2 * sizeof(PatchOptimizerState));
  std::vector<uint8_t> reasons(2, 9);
  // The null pointer leaves out the sigmas, which are optional.
  solve(1, cost, tightSettings(), 2, params.data(), residuals.data(), finalCosts.data(), reasons.data(), nullptr, b);
  ASSERT_EQ(b.residualViews.size(), 2u);
  EXPECT_EQ(b.residualViews[1].start, 4);
  EXPECT_EQ(b.residualViews[1].count, 6);
  // The start counts floats, 3 * 4 = 12, while the count is in rows: 6 rows take 18 floats.
  EXPECT_EQ(b.jacobianViews[1].start, 12);
  EXPECT_EQ(b.jacobianViews[1].count, 6);
  // The parameter views point into the caller's array, so params must not reallocate while they
  // are in use.
  EXPECT_EQ(b.parameterViews[0], params.data());
  EXPECT_EQ(b.parameterViews[1], params.data() + 3);
  EXPECT_EQ(b.jacobianStore.size(), 30u);
  EXPECT_EQ(b.needsValue, (std::vector<uint8_t>{0, 0}));
  EXPECT_EQ(b.needsDerivatives, (std::vector<uint8_t>{0, 0}));
  EXPECT_TRUE(b.activeList.empty());
  ASSERT_EQ(b.states.size(), 2u);
  for (int p = 0; p < 2; ++p) {
    EXPECT_EQ(finalCosts[p], static_cast<float>(b.states[p].finalCost));
    EXPECT_EQ(reasons[p], static_cast<uint8_t>(b.states[p].status));
    double cost2 = 0.0;  // the residual buffer holds each patch's residuals at its final point
    for (int k = cost.offsets[p]; k < cost.offsets[p + 1]; ++k) cost2 += 0.5 * residuals[k] * residuals[k];
    EXPECT_NEAR(cost2, b.states[p].finalCost, 1e-6);
  }

  OptimizerBuffer untouched;
  CurveCost none;
  // A single zero is the offsets array of an empty batch. The odd values set below must come back
  // unchanged.
  none.offsets = {0};
  float residual = 3.0f, finalCost = 4.0f;
  uint8_t status = 7;
  solve(1, none, tightSettings(), 0, params.data(), &residual, &finalCost, &status, nullptr, untouched);
  EXPECT_EQ(none.evaluations, 0);
  EXPECT_TRUE(untouched.states.empty());
  EXPECT_EQ(residual, 3.0f);
  EXPECT_EQ(finalCost, 4.0f);
  EXPECT_EQ(status, 7);
}

TEST(PatchOptimizer, StepMachineEdgeCases) {
  using State = PatchOptimizerState;
  // One iteration allowed: no step is tried and the start parameters come back.
  {
    State s;
    OptSettings o = tightSettings();
    o.maxIterations = 1;
    configure(s, o);
    Eigen::VectorXd r(2);
    r << 1.0, -2.0;
    State::Jacobian J(2, 3);
    // With these residuals J^T r is (1, -2, -2) and the cost is (1 + 4) / 2 = 2.5, so neither the
    // gradient nor the cost test can end the patch before the iteration limit does.
    J << 1, 0, 0, 0, 1, 1;
    Eigen::Vector3d x(3, 4, 5);
    uint8_t jac = 0;
    EXPECT_FALSE(s.step(r, J, x, jac));
    EXPECT_EQ(s.status, PatchOptimizerStatus::NoConvergence);
    EXPECT_EQ(x, Eigen::Vector3d(3, 4, 5));
    EXPECT_DOUBLE_EQ(s.finalCost, 2.5);
  }
  // No residuals: cost and gradient 0, ending at the start by the gradient test, else the cost test.
  for (const auto& [grad, eps, expected] :
       std::vector<std::tuple<double, double, PatchOptimizerStatus>>{
           {1e-3, 1e-5, PatchOptimizerStatus::GradientTolerance},
           {0.0, 1e-5, PatchOptimizerStatus::CostBelowEpsilon}}) {
    // The second case shows that the gradient test is strict: a gradient of 0 does not pass a
    // tolerance of 0, so the cost test decides.
    State s;
    OptSettings o;
    o.gradTolerance = grad;
    o.epsilon = eps;
    configure(s, o);
    Eigen::VectorXd r(0);
    State::Jacobian J(0, 3);
    Eigen::Vector3d x(1, 2, 3);
    uint8_t jac = 0;
    EXPECT_FALSE(s.step(r, J, x, jac));
    EXPECT_EQ(s.status, expected);
  }
  // Damping after an accepted step: rho 1 divides mu by 3, rho 0.5 keeps it, rho near 0 doubles it.
  for (const auto& [rho, factor] : std::vector<std::pair<double, double>>{{1.0, 1.0 / 3.0}, {0.5, 1.0}, {1e-9, 2.0}}) {
    State s;
    configure(s, tightSettings());
    // Puts the machine by hand where an accepted trial point has just had its derivatives
    // evaluated, which is when the damping is updated.
    s.phase = PatchOptimizerPhase::AcceptedPointEvaluated;
    s.iteration = 1;
    s.mu = 8.0;
    s.rho = rho;
    s.acceptedParameters = Eigen::Vector3d(10, 0, 0);
    Eigen::VectorXd r(3);
    r << 1, 2, 3;
    State::Jacobian J = State::Jacobian::Identity(3, 3);
    Eigen::Vector3d x = s.acceptedParameters;
    uint8_t jac = 1;
    s.step(r, J, x, jac);
    // The factors agree with max(1/3, 1 - (2 rho - 1)^3): from mu = 8 they give 8/3, 8 and almost
    // 16, the last about 5e-8 short and so within the tolerance.
    EXPECT_NEAR(s.mu, 8.0 * factor, 1e-6);
  }
}

TEST(PatchOptimizer, UnknownDifferentiationMethodIsRejected) {
  struct NoImages {};
  OptSettings o;
  o.diffMethod = static_cast<DiffMethod>(5);
  std::vector<float> v;
  std::vector<uint16_t> c;
  std::vector<uint8_t> l;
  // Offsets of a single zero mean no patches, so the method is refused even when there is nothing
  // to optimise.
  std::vector<int32_t> off{0};
  ProjectionBuffers pb;
  JacobianBuffers jb;
  kwarel::patchscores::ReferenceTextures ref;
  OptimizerBuffer ob;
  PatchStateBuffer states;
  kwarel::patchscores::CpuImageSet images;
  PerspectiveCameraSet cameras;
  try {
    optimizePatches(1, o, ScoreSettings{}, images, cameras, c, off, c, v, v, v, v, nullptr, jb, ob, states,
                    CameraLuts{}, l, l, pb, ref);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "unknown differentiation method enumeration value (5)");
  }
}

TEST(PatchOptimizer, ProposedStepDampsTheClampedDiagonal) {
  using State = PatchOptimizerState;
  // A zero diagonal entry is damped with mu * 1e-6, one above 1e32 with mu * 1e32.
  State s;
  configure(s, tightSettings());
  s.iteration = 0;
  s.mu = 2.0;
  s.normalMatrix = Eigen::Matrix3d::Zero();
  s.normalMatrix(1, 1) = 4.0;
  s.normalMatrix(2, 2) = 1e33;
  // This field points downhill: a positive entry raises its parameter. The damped system is
  // diagonal here, so each scaled step is the entry over its damped diagonal, 2e-6 / 2e-6 = 1 for
  // the first and 8 / 12 for the second, and is then multiplied by scale.
  s.gradient = Eigen::Vector3d(2e-6, 8.0, 1e33);
  s.scale = Eigen::Vector3d(1.0, 0.5, 1.0);
  s.acceptedParameters = Eigen::Vector3d(100.0, 0.0, 0.0);
  Eigen::Vector3d x;
  Eigen::VectorXd r(1);
  uint8_t jac = 1;
  EXPECT_TRUE(s.proposeStep(x, r, jac));
  // A trial point needs only its residuals, so the derivative flag is cleared.
  EXPECT_EQ(jac, 0);
  EXPECT_EQ(s.iteration, 1);
  EXPECT_DOUBLE_EQ(s.dampedMatrix(0, 0), 2e-6);
  EXPECT_DOUBLE_EQ(s.dampedMatrix(1, 1), 4.0 + 8.0);
  EXPECT_DOUBLE_EQ(s.dampedMatrix(2, 2), 1e33 + 2e32);
  EXPECT_NEAR(s.scaledStep[0], 1.0, 1e-9);
  EXPECT_NEAR(x[0], 101.0, 1e-9);
  EXPECT_NEAR(x[1], 0.5 * 8.0 / 12.0, 1e-9);

  // A step below the tolerances ends the patch at its accepted point with reason 1.
  State t;
  configure(t, tightSettings());
  t.iteration = 0;
  t.mu = 1.0;
  t.normalMatrix = Eigen::Matrix3d::Identity();
  // A zero gradient makes a zero step, which is below any positive tolerance.
  t.gradient = Eigen::Vector3d::Zero();
  t.acceptedParameters = Eigen::Vector3d(7, 8, 9);
  t.acceptedResiduals = Eigen::VectorXd::Constant(2, 0.25);
  Eigen::VectorXd rr(5);
  EXPECT_FALSE(t.proposeStep(x, rr, jac));
  EXPECT_EQ(t.status, PatchOptimizerStatus::ParameterTolerance);
  EXPECT_EQ(x, Eigen::Vector3d(7, 8, 9));
  // The vector came in with five entries; two show that the accepted point's residuals were copied
  // back over it.
  EXPECT_EQ(rr.size(), 2);
}

// The iteration counter counts proposals, accepted or not: ten iterations allow nine trial points.
TEST(PatchOptimizer, IterationLimitCountsProposals) {
  // This evaluate hides the base one without being virtual. It is reached because solve is a
  // template on the cost type; through a CurveCost reference trials would stay 0.
  struct Counting : CurveCost {
    int trials = 0;
    void evaluate(const uint8_t* scoreMask, const uint8_t* jacobianMask, const float* params, float* residuals,
                  float* derivatives) {
      // Values without derivatives mark a trial point. Only entry 0 is read, so this works for a
      // batch of one patch.
      if (scoreMask[0] != 0 && jacobianMask[0] == 0) ++trials;
      CurveCost::evaluate(scoreMask, jacobianMask, params, residuals, derivatives);
    }
  };
  Counting cost;
  cost.curves = {makeCurve(1.0, 0.8, 0.5, 9, 0.3)};
  cost.offsets = {0, 9};
  OptSettings o = tightSettings();
  o.maxIterations = 10;
  // Zero tolerances, together with noise that keeps the cost above zero, leave the iteration limit
  // to end the run.
  o.gradTolerance = 0.0;
  o.epsilon = 0.0;
  o.functionTolerance = 0.0;
  o.paramDepthTolerance = 0.0;
  o.paramAngleTolerance = 0.0;
  std::vector<float> params{5.0f, -2.0f, 3.0f}, residuals(9), finalCosts(1);
  std::vector<uint8_t> reasons(1, 9);
  OptimizerBuffer b;
  solve(1, cost, o, 1, params.data(), residuals.data(), finalCosts.data(), reasons.data(), nullptr, b);
  EXPECT_EQ(cost.trials, 9);
  // The tenth proposal brings the counter to the limit and ends the patch before its point is
  // evaluated, hence nine trials.
  EXPECT_EQ(b.states[0].iteration, 10);
  EXPECT_EQ(reasons[0], 3);
}
