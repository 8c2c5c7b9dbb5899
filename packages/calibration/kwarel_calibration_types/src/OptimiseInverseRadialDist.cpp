/*
 * Computes the inverse of a camera's lens distortion in two ways. fit() distorts a grid of points
 * with the forward model and lets Ceres find polynomial coefficients that lead back to the grid;
 * the camera keeps them as a quick first guess. refineUndistortion() then checks such a guess for
 * a single point and, where it is too far off, improves it with Ceres' TinySolver. Both solvers
 * get their residuals and derivatives from the camera, and these residuals are already squared
 * pixel errors.
 */
#include "kwarel_calibration_types/OptimiseInverseRadialDist.h"

#include <ceres/ceres.h>
#include <ceres/tiny_solver.h>

#include <cmath>

#include "kwarel_calibration_types/PerspectiveCamera.h"

namespace kwarel {
namespace {

// One parameter block (the inverse coefficients), two squared pixel errors per sample.
class InverseFitCost final : public ceres::CostFunction {
 public:
  // Evaluate() writes two residuals per sample without looking at this count, so numberOfResiduals
  // must be twice the number of samples. The fit object is held by reference and must outlive the
  // cost.
  InverseFitCost(const OptimiseInverseRadialDist& fit, int numberOfCoefficients, int numberOfResiduals)
      : fit_(fit), n_(numberOfCoefficients) {
    set_num_residuals(numberOfResiduals);
    mutable_parameter_block_sizes()->push_back(numberOfCoefficients);
  }

  bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
    const double* q = parameters[0];
    const auto& distorted = fit_.distortedSamples;
    const auto& undistorted = fit_.undistortedSamples;
    const PerspectiveCamera& camera = fit_.camera;
    for (std::size_t i = 0; i < distorted.size(); ++i) {
      camera.inverseFitResiduals(q, distorted[i].x(), distorted[i].y(), undistorted[i].x(), undistorted[i].y(),
                                 residuals + 2 * i);
      // Ceres passes null when it needs no derivatives. Each sample fills two rows of n_ entries:
      // with n_ = 5, sample 3 starts at offset 30.
      if (jacobians != nullptr && jacobians[0] != nullptr) {
        // Rows 2i and 2i+1, row-major as Ceres expects.
        camera.inverseFitJacobian(q, distorted[i].x(), distorted[i].y(), undistorted[i].x(), undistorted[i].y(),
                                  jacobians[0] + 2 * i * static_cast<std::size_t>(n_));
      }
    }
    return true;
  }

 private:
  const OptimiseInverseRadialDist& fit_;
  int n_;
};

}  // namespace

OptimiseInverseRadialDist::OptimiseInverseRadialDist(PerspectiveCamera& target) : camera(target) {}

// Samples are made by the forward model, so no inverse is needed to build them. The 21 grid values
// per axis give 21 * 21 = 441 samples. A camera without inverse coefficients has nothing to fit.
void OptimiseInverseRadialDist::fit() {
  const int n = static_cast<int>(camera.inverseCoefficients().size());
  if (n == 0) return;
  undistortedSamples.clear();
  distortedSamples.clear();
  undistortedSamples.reserve(441);
  distortedSamples.reserve(441);
  // The grid values are accumulated in steps of 0.1, so the last one lies just below 1.0.
  for (double a = -1.0; a <= 1.0; a += 0.1) {
    for (double b = -1.0; b <= 1.0; b += 0.1) {
      const Eigen::Vector2d u(a, b);
      Eigen::Vector2d d;
      camera.distort(u, d);
      undistortedSamples.push_back(u);
      distortedSamples.push_back(d);
    }
  }
  // The solver works on this copy, starting from the camera's present coefficients.
  // setInverseDistortion() stores the result and marks the inverse as valid.
  Eigen::VectorXd q = camera.inverseCoefficients();
  LevenbergMarquardt(q.data(), n, static_cast<int>(2 * undistortedSamples.size()));
  camera.setInverseDistortion(q);
}

void OptimiseInverseRadialDist::LevenbergMarquardt(double* coefficients, int numberOfCoefficients,
                                                   int numberOfResiduals) {
  InverseFitCost cost(*this, numberOfCoefficients, numberOfResiduals);
  ceres::Problem::Options problemOptions;
  // The cost lives on the stack, so the problem must not delete it. It is also declared before the
  // problem and therefore destroyed after it.
  problemOptions.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
  ceres::Problem problem(problemOptions);
  problem.AddResidualBlock(&cost, nullptr, coefficients);
  ceres::Solver::Options options;
  options.function_tolerance = 1e-14;
  options.gradient_tolerance = 1e-18;
  options.parameter_tolerance = 1e-16;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
}

// The two unknowns are the undistorted point, while the distorted point stays fixed as the target.
// jacobian is null when only residuals are wanted.
bool UndistortionProblem::operator()(const double* parameters, double* residuals, double* jacobian) const {
  camera.undistortResiduals(parameters[0], parameters[1], distortedX, distortedY, residuals);
  if (jacobian != nullptr) {
    double rowMajor[4];
    camera.undistortJacobian(parameters[0], parameters[1], distortedX, distortedY, rowMajor);
    // The small solver takes the 2x2 Jacobian column by column.
    jacobian[0] = rowMajor[0];
    jacobian[1] = rowMajor[2];
    jacobian[2] = rowMajor[1];
    jacobian[3] = rowMajor[3];
  }
  return true;
}

void PerspectiveCamera::solveUndistortion(UndistortionProblem& problem) const {
  using Solver = ceres::TinySolver<UndistortionProblem>;
  Solver solver;
  solver.options.max_num_iterations = 50;
  solver.options.gradient_tolerance = 1e-8;
  solver.options.parameter_tolerance = 1e-8;
  solver.options.function_tolerance = 1e-6;
  solver.options.cost_threshold = 1e-8;
  solver.options.initial_trust_region_radius = 100;
  // The caller's point is the starting guess and receives the result whether or not the solver
  // converged; refineUndistortion() measures the error again for that reason.
  Eigen::Vector2d x = *problem.output;
  solver.Solve(problem, &x);
  *problem.output = x;
}

// undistorted must hold a first guess on entry. Multiplying by the focal length turns the error
// into pixels: with f = 1000, an error of 0.00005 is 0.05 pixels and is accepted at once, while
// 0.002 is 2 pixels and starts the solver. A NaN error takes the same exit as a small one.
bool PerspectiveCamera::refineUndistortion(const Eigen::Vector2d& distorted, Eigen::Vector2d& undistorted) const {
  const double f = focal();
  Eigen::Vector2d check;
  distort(undistorted, check);
  const double e0 = f * (distorted - check).norm();
  if (e0 < 0.1 || std::isnan(e0)) return true;
  UndistortionProblem problem{*this, distorted.x(), distorted.y(), &undistorted};
  solveUndistortion(problem);
  distort(undistorted, check);
  const double e1 = f * (distorted - check).norm();
  // After the solve an error of less than one pixel is enough, a looser limit than the 0.1 pixels
  // that skip the solver.
  if (e1 < 1.0 || std::isnan(e1)) return true;
  // The marker (-1, -1) can also be a real normalised point, so callers should go by the return
  // value.
  undistorted = Eigen::Vector2d(-1.0, -1.0);
  return false;
}

}  // namespace kwarel
