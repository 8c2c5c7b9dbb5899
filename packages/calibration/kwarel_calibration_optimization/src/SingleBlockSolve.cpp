/*
 * Minimises one cost over one parameter block with Ceres, writing the result into parameters; the
 * iteration limit stays at the Ceres default.
 */
#include "kwarel_calibration_optimization/SingleBlockSolve.h"

#include <ceres/problem.h>
#include <ceres/solver.h>

namespace kwarel::calibration {

void solveSingleBlock(ceres::CostFunction& cost, double* parameters, double functionTolerance,
                      double gradientTolerance, double parameterTolerance) {
  ceres::Problem::Options problemOptions;
  // The caller keeps the cost, which may live on its stack; by default Ceres would delete it.
  problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(problemOptions);
  problem.AddResidualBlock(&cost, nullptr, parameters);
  ceres::Solver::Options options;
  options.function_tolerance = functionTolerance;
  options.gradient_tolerance = gradientTolerance;
  options.parameter_tolerance = parameterTolerance;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
}

}  // namespace kwarel::calibration
