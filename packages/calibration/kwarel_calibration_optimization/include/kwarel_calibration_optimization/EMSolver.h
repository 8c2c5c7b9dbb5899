#pragma once

// Expectation-maximisation over an EMProblem: Ceres solves of the weighted problem alternate with
// expectation steps that refit every group's error distribution and rewrite the weights, until
// the weights settle and the cost stops falling. In single-solve mode the expectation steps run
// from an iteration callback inside one Ceres solve.

#include <ceres/iteration_callback.h>
#include <ceres/solver.h>

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwarel_calibration_optimization/EMProblem.h"

namespace kwarel::calibration::optimization {

class EMSolver {
 public:
  struct EMOptions {
    ceres::Solver::Options solverOptions;  // its callbacks are the caller's iteration callbacks
    bool singleSolve = false;
    int maxIterations = 10;          // EM iterations
    double outlierDensity = 1e-4;    // of the distributions the expectation step creates
    double spare1 = 0.5;             // kept for the bundle adjuster's settings; not read here
    double spare2 = 1e20;
    double weightTolerance = 1e-4;   // a group's mean weight has settled below this change
    double spare3 = -1.0;
    double minRelativeDecrease = 1e-4;
    bool initialExpectation = false;     // one expectation step before the first solve
    bool keepTrustRegionRadius = false;  // each solve starts where the previous one ended
    std::function<void(const std::string&)> log = [](const std::string&) {};
    // Called with a percentage; true cancels.
    std::function<bool(std::size_t)> progress = [](std::size_t) { return false; };
  };

  struct EMSummary {
    std::vector<ceres::Solver::Summary> solverSummaries;
    std::vector<std::unordered_map<int, GroupStatistics>> iterationStatistics;  // one per E-step
    std::size_t parameterCount = 0;
    std::size_t residualCount = 0;

    // True when every group of table k changed its mean weight by less than `tolerance` since
    // table k − 1 (a group missing from table k − 1 has not settled); false for k < 1.
    bool converged(int k, double tolerance) const;
  };
  // The bundle adjuster's name for the summary.
  using EMResult = EMSummary;

  class EMOuterCERESCallback;

  // Throws std::runtime_error when a Ceres solve runs no iteration (alternating mode) and
  // std::out_of_range when single-solve mode gets a zero iteration limit.
  void solve(EMProblem& problem, EMSummary& summary);
  void runExpectation(EMProblem& problem, EMSummary& summary, const ceres::Solver::Summary* solverSummary);
  void solveAlternating(EMProblem& problem, EMSummary& summary);
  void solveSingle(EMProblem& problem, EMSummary& summary);
  // "Bund: i/n E: … dE: … dX: … d: …" with 10 decimals, handed to options.log.
  void logProgress(std::size_t emIteration, std::size_t innerIterations, double e, double dE, double dX, double d);

  EMOptions options;
};

}  // namespace kwarel::calibration::optimization
