#pragma once

// One Levenberg–Marquardt solve of a single parameter block against one residual block whose cost
// function lives on the caller's stack (the problem does not own it), with the caller's
// function, gradient and parameter tolerances and the other Ceres defaults. The outcome is not
// examined: the block keeps what the solver left in it.

#include <ceres/cost_function.h>

namespace kwarel::calibration {

void solveSingleBlock(ceres::CostFunction& cost, double* parameters, double functionTolerance,
                      double gradientTolerance, double parameterTolerance);

}  // namespace kwarel::calibration
