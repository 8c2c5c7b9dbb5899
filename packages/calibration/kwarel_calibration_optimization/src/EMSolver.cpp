/*
 * Drives an EM fit by switching between Ceres minimisation and the E-step of EMProblem, in one of
 * two modes. The alternating mode starts a new Ceres solve in each round and runs the E-step after
 * it. The single mode runs one long solve and does the E-step inside an iteration callback, which
 * cuts the iterations into phases. Both set Ceres's own tolerances to zero, apply the caller's
 * through toleranceReached, and use the change of the mean weights kept in the summary to decide
 * when to stop.
 */
#include "kwarel_calibration_optimization/EMSolver.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration::optimization {

namespace {

constexpr double kEpsilon = 2.220446049250313e-16;

// Ceres's function, gradient and parameter tests with √cost in place of the parameter norm; the
// tolerance callback and the single-solve callback both apply them.
bool toleranceReached(const ceres::IterationSummary& s, double functionTolerance, double gradientTolerance,
                      double parameterTolerance) {
  // With cost 100 and function tolerance 1e-6, a cost change of 1e-4 or less stops the solve.
  if (s.cost * functionTolerance >= std::abs(s.cost_change)) return true;
  if (gradientTolerance >= s.gradient_max_norm) return true;
  // A step of practically zero length does not count as parameter convergence.
  return s.step_norm <= (std::sqrt(s.cost) + parameterTolerance) * parameterTolerance && std::abs(s.step_norm) > kEpsilon;
}

class CERESStoppingCallbackTolerance : public ceres::IterationCallback {
 public:
  CERESStoppingCallbackTolerance(double function, double gradient, double parameter)
      : functionTolerance(function), gradientTolerance(gradient), parameterTolerance(parameter) {}
  ceres::CallbackReturnType operator()(const ceres::IterationSummary& s) override {
    // Iteration 0 has no step yet, and a rejected step leaves the parameters where they were, so
    // neither can show convergence.
    if (s.iteration == 0 || !s.step_is_successful) return ceres::SOLVER_CONTINUE;
    return toleranceReached(s, functionTolerance, gradientTolerance, parameterTolerance)
               ? ceres::SOLVER_TERMINATE_SUCCESSFULLY
               : ceres::SOLVER_CONTINUE;
  }
  double functionTolerance;
  double gradientTolerance;
  double parameterTolerance;
};

// While the weights have not settled, a caller's stop request ends only the current inner solve.
class CERESStoppingCallbackEM : public ceres::IterationCallback {
 public:
  explicit CERESStoppingCallbackEM(std::vector<ceres::IterationCallback*> callbacks) : callbacks(std::move(callbacks)) {}
  ceres::CallbackReturnType operator()(const ceres::IterationSummary& s) override {
    if (s.iteration == 0 || !s.step_is_successful || callbacks.empty()) return ceres::SOLVER_CONTINUE;
    bool stopRequested = false;
    // The loop does not stop at the first request, so no callback in the list misses an accepted
    // step.
    for (ceres::IterationCallback* callback : callbacks)
      if ((*callback)(s) != ceres::SOLVER_CONTINUE) stopRequested = true;
    if (!stopRequested || weightsConverged) return ceres::SOLVER_CONTINUE;
    return ceres::SOLVER_TERMINATE_SUCCESSFULLY;
  }
  bool weightsConverged = false;
  std::vector<ceres::IterationCallback*> callbacks;
};

}  // namespace

// Table k must exist, or at() throws. An empty table counts as settled, but a group that is new in
// table k does not. With tolerance 0.01, a mean weight going from 0.900 to 0.905 is settled.
bool EMSolver::EMSummary::converged(int k, double tolerance) const {
  if (k < 1) return false;
  const auto& current = iterationStatistics.at(static_cast<std::size_t>(k));
  const auto& previous = iterationStatistics.at(static_cast<std::size_t>(k - 1));
  if (current.empty()) return true;
  bool settled = true;
  for (const auto& [group, stats] : current) {
    auto before = previous.find(group);
    // The negated comparison makes a NaN mean weight count as not settled.
    if (before == previous.end() || !(std::abs(stats.meanWeight - before->second.meanWeight) < tolerance))
      settled = false;
  }
  return settled;
}

void EMSolver::solve(EMProblem& problem, EMSummary& summary) {
  summary.solverSummaries.clear();
  summary.iterationStatistics.clear();
  if (options.initialExpectation) {
    // The empty solver summary is stored beside the initial table, which keeps both lists equally
    // long in the alternating mode.
    const ceres::Solver::Summary initial;
    runExpectation(problem, summary, &initial);
  }
  if (options.singleSolve)
    solveSingle(problem, summary);
  else
    solveAlternating(problem, summary);
}

void EMSolver::runExpectation(EMProblem& problem, EMSummary& summary, const ceres::Solver::Summary* solverSummary) {
  std::unordered_map<int, GroupStatistics> table;
  problem.expectationStep(options.outlierDensity, table);
  // The single mode passes null, because its one solver summary exists only after all phases.
  if (solverSummary != nullptr) summary.solverSummaries.push_back(*solverSummary);
  summary.iterationStatistics.push_back(std::move(table));
}

void EMSolver::logProgress(std::size_t emIteration, std::size_t innerIterations, double e, double dE, double dX,
                           double d) {
  std::ostringstream line;
  line << std::fixed << std::setprecision(10) << "Bund: " << emIteration << "/" << innerIterations << " E: " << e
       << " dE: " << dE << " dX: " << dX << " d: " << d;
  options.log(line.str());
}

void EMSolver::solveAlternating(EMProblem& problem, EMSummary& summary) {
  const ceres::Solver::Options& base = options.solverOptions;
  CERESStoppingCallbackEM emStop(base.callbacks);
  CERESStoppingCallbackTolerance tolStop(base.function_tolerance, base.gradient_tolerance, base.parameter_tolerance);
  bool previousConverged = false;
  double previousCost = 0.0;
  double radius = base.initial_trust_region_radius;

  for (int i = 0; i < options.maxIterations; ++i) {
    // A cancel request is acted on only at the end of the round, so the current solve and its
    // E-step are completed. Round 3 of 20 reports 15 percent.
    const bool cancel = options.progress(
        static_cast<std::size_t>(std::floor(i * 100.0 / options.maxIterations)));
    ceres::Solver::Options inner = base;
    if (options.keepTrustRegionRadius) inner.initial_trust_region_radius = radius;
    inner.callbacks.push_back(&tolStop);
    inner.callbacks.push_back(&emStop);
    inner.function_tolerance = 0;
    inner.gradient_tolerance = 0;
    inner.parameter_tolerance = 0;

    ceres::Solver::Summary s;
    problem.solve(inner, &s);
    if (s.iterations.empty())
      throw std::runtime_error("[EMProblem][SolveEMInnerCERES] CERES is unable to solve.\tmessage= " + s.message);
    // If the first solve does not change the cost, the run ends before its summary or an E-step
    // result is stored.
    if (i == 0 && std::abs(s.final_cost - s.initial_cost) < kEpsilon) {
      logInfo().setLocation(KWAREL_CALIBRATION_LOCATION) << "Already at minimum, minimization cannot continue";
      return;
    }
    const ceres::IterationSummary& last = s.iterations.back();
    // Without keepTrustRegionRadius, radius keeps the configured start value, and the logged d and
    // the minimum radius test below use that value.
    if (options.keepTrustRegionRadius) radius = last.trust_region_radius;
    runExpectation(problem, summary, &s);
    const double n = static_cast<double>(s.num_residuals);
    const double e = std::sqrt(s.final_cost / n);
    logProgress(static_cast<std::size_t>(i), s.iterations.size() - 1, e, std::sqrt(s.initial_cost / n) - e,
                std::sqrt(last.step_norm / n), 1.0 / radius);
    if (i > 0 && s.IsSolutionUsable()) {
      const bool converged = summary.converged(i, options.weightTolerance);
      // With minRelativeDecrease 0.01, going from 102 to 100 counts as decreasing, because 102 >=
      // 101.
      const bool decreasing = previousCost >= (1.0 + options.minRelativeDecrease) * last.cost;
      // A stop by tolStop or emStop arrives as USER_SUCCESS, so it has to be accepted next to
      // CONVERGENCE.
      const bool innerConverged =
          s.termination_type == ceres::CONVERGENCE || s.termination_type == ceres::USER_SUCCESS;
      // Two settled rounds in a row are needed. Even then the run goes on while the cost still
      // falls and the inner solve has not converged.
      if (previousConverged && converged && (!decreasing || innerConverged)) return;
      if (converged) emStop.weightsConverged = true;
      if (inner.min_trust_region_radius > radius) return;
      previousConverged = converged;
    }
    previousCost = last.cost;
    if (cancel) return;
  }
}

// Ends a phase at the inner limit, at the tolerances, or at a caller's stop request while the
// weights still move. The E-step then changes the loss weights under the running solver and reads
// parameters through the user's pointers, so the solve needs update_state_every_iteration.
class EMSolver::EMOuterCERESCallback : public ceres::IterationCallback {
 public:
  ceres::CallbackReturnType operator()(const ceres::IterationSummary& s) override {
    // With limits of 50 inner and 20 EM iterations, phase 3 at inner iteration 10 gives 160 /
    // 1000, or 16 percent.
    const double percent = std::floor(100.0 * (innerIterationLimit * emIteration + innerIterations) /
                                      (static_cast<double>(innerIterationLimit) * solveOptions->options.maxIterations));
    const bool cancel = solveOptions->options.progress(static_cast<std::size_t>(percent));
    if (s.iteration == 0) return ceres::SOLVER_CONTINUE;
    if (++innerIterations == 1) phaseStartCost = s.cost - s.cost_change;

    bool converged = false;
    bool stopRequested = false;
    if (s.step_is_successful) {
      const ceres::Solver::Options& tolerances = options.options.solverOptions;
      converged = toleranceReached(s, tolerances.function_tolerance, tolerances.gradient_tolerance,
                                   tolerances.parameter_tolerance);
      for (ceres::IterationCallback* callback : callbacks)
        if ((*callback)(s) != ceres::SOLVER_CONTINUE) stopRequested = true;
    }
    if (innerIterations >= innerIterationLimit || (stopRequested && !weightsConverged) || converged) {
      // EMProblem::solve runs these only after the whole solve, so each phase calls them itself,
      // before the E-step evaluates residuals.
      problem->runMinimizationCallbacks();
      options.runExpectation(*problem, *summary, nullptr);
      const double residualCount = static_cast<double>(summary->residualCount);
      const double e = std::sqrt(s.cost / residualCount);
      solveOptions->logProgress(static_cast<std::size_t>(emIteration), static_cast<std::size_t>(innerIterations), e,
                                std::sqrt(phaseStartCost / residualCount) - e,
                                s.step_norm / std::sqrt(static_cast<double>(summary->parameterCount)),
                                1.0 / s.trust_region_radius);
      const bool settled = summary->converged(emIteration, options.options.weightTolerance);
      const bool decreasing = phaseStartCost >= (1.0 + solveOptions->options.minRelativeDecrease) * s.cost;
      innerIterations = 0;
      ++emIteration;
      phaseStartCost = s.cost;
      // weightsConverged still has its value from earlier phases here, so the first settled phase
      // cannot meet the convergence test. The flag is never cleared, so the two settled phases
      // need not be adjacent, unlike in the alternating mode.
      if ((weightsConverged && settled && !decreasing) || emIteration >= emIterationLimit)
        return ceres::SOLVER_TERMINATE_SUCCESSFULLY;
      if (settled) weightsConverged = true;
    }
    return cancel ? ceres::SOLVER_ABORT : ceres::SOLVER_CONTINUE;
  }

  int innerIterations = 0;
  int innerIterationLimit = 0;
  int emIteration = 0;
  int emIterationLimit = 0;
  EMProblem* problem = nullptr;
  EMSummary* summary = nullptr;
  EMSolver options;              // tolerances and callbacks as the caller gave them
  EMSolver* solveOptions = nullptr;  // the running solve's options
  std::vector<ceres::IterationCallback*> callbacks;
  double phaseStartCost = std::numeric_limits<double>::infinity();
  bool weightsConverged = false;
};

void EMSolver::solveSingle(EMProblem& problem, EMSummary& summary) {
  // The callback's percentage divides by the product of both limits: zero would make it undefined.
  if (options.maxIterations <= 0 || options.solverOptions.max_num_iterations <= 0)
    throw std::out_of_range("EMSolver single-solve mode needs positive EM and Ceres iteration limits");
  EMSolver run = *this;
  // One solve must hold all phases: 50 iterations times 20 EM rounds allow 1000.
  run.options.solverOptions.max_num_iterations *= options.maxIterations;
  run.options.solverOptions.update_state_every_iteration = true;

  EMOuterCERESCallback outer;
  outer.innerIterationLimit = options.solverOptions.max_num_iterations;
  outer.emIterationLimit = options.maxIterations;
  outer.problem = &problem;
  outer.summary = &summary;
  // This copy must be taken before the tolerances are zeroed below, because the callback tests
  // against the caller's values in it.
  outer.options = run;
  outer.solveOptions = &run;
  outer.callbacks = run.options.solverOptions.callbacks;

  run.options.solverOptions.function_tolerance = 0;
  run.options.solverOptions.gradient_tolerance = 0;
  run.options.solverOptions.parameter_tolerance = 0;
  // The caller's callbacks now run through outer alone; left in this list, a stop request would
  // end the whole solve instead of one phase.
  run.options.solverOptions.callbacks = {&outer};

  ceres::Solver::Summary s;
  problem.solve(run.options.solverOptions, &s);
  summary.solverSummaries.push_back(s);
}

}  // namespace kwarel::calibration::optimization
