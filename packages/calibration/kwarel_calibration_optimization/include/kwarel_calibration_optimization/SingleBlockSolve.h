#pragma once

// One Levenberg–Marquardt solve of a single parameter block against one residual block whose cost
// function lives on the caller's stack (the problem does not own it), with the caller's
// function, gradient and parameter tolerances and the other Ceres defaults. The outcome is not
// examined: the block keeps what the solver left in it.

#include <ceres/cost_function.h>

namespace kwarel::calibration {

void solveSingleBlock(ceres::CostFunction& cost, double* parameters, double functionTolerance,
                      double gradientTolerance, double parameterTolerance);

// Cost function over an owner with residuals(x, r) and jacobian(x, J) (row-major, one row per
// residual); always succeeds.
template <class Owner>
class CeresFunctionProxy : public ceres::CostFunction {
 public:
  CeresFunctionProxy(const Owner* owner, int residualCount, int parameterCount) : owner_(owner) {
    set_num_residuals(residualCount);
    mutable_parameter_block_sizes()->push_back(parameterCount);
  }
  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
    owner_->residuals(parameters[0], residuals);
    if (jacobians != nullptr && jacobians[0] != nullptr) owner_->jacobian(parameters[0], jacobians[0]);
    return true;
  }

 private:
  const Owner* owner_;
};

}  // namespace kwarel::calibration
