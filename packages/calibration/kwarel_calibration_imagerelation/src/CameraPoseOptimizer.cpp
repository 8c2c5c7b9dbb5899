/*
 * Refines a camera pose by alternating two steps: solve for the six pose parameters with the noise
 * variance held fixed, then re-estimate that variance from the new reprojection errors. The
 * residuals come from a mixture of a Gaussian and a constant outlier floor, so gross errors level
 * off instead of dominating. The camera set by optimize is shared state: evaluate writes each
 * trial pose into its externals, and updateNoiseVariance reads whatever pose they hold. The
 * variance must therefore be estimated before the first solve, and the solved pose restored before
 * each new estimate.
 */
#include "kwarel_calibration_imagerelation/CameraPoseOptimizer.h"

#include "kwarel_calibration_optimization/SingleBlockSolve.h"

#include <ceres/cost_function.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kwarel::calibration {

namespace {
constexpr double kTwoPi = 6.283185307179586;
// Change in noise variance between two rounds below which the alternation stops.
constexpr double kNoiseSettled = 1e-5;
}  // namespace

// Derives the variance from the smaller errors only, so outliers do not inflate it. Errors 1, 2, 3
// and 10 with inlierFraction 0.5 give k = 2; the error at sorted index 2 is 3, the errors up to it
// sum to 6, sigma is 6 / 2 = 3 and the variance 9. Points that do not project are left out, and if
// none projects it throws with the old variance kept.
void CameraPoseOptimizer::updateNoiseVariance(const Points& points, const Pixels& observations) {
  std::vector<double> errors;
  errors.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    Eigen::Vector2d pixel;
    if (projectToImage(camera->internals(), camera->externals(), points[i], pixel, false))
      errors.push_back((pixel - observations[i]).norm());
  }
  if (errors.empty()) throw std::logic_error("empty container");
  const std::size_t n = errors.size();
  std::size_t k = static_cast<std::size_t>(static_cast<double>(n) * inlierFraction);
  k = std::min(k, n - 1);
  if (k == 0) k = 1;
  // With a single error the selection would ask for the element after it: take the only one.
  const std::size_t index = std::min(k, n - 1);
  const double divisor = static_cast<double>(n == 1 ? 1 : k);
  std::vector<double> ordered = errors;
  std::nth_element(ordered.begin(), ordered.begin() + static_cast<std::ptrdiff_t>(index), ordered.end());
  const double threshold = ordered[index];
  double sum = 0.0;
  for (double e : errors)
    if (e <= threshold) sum += e;
  const double sigma = sum / divisor;
  // The floor keeps the variance, a divisor in evaluate, from collapsing when the fit is nearly
  // exact.
  noiseVariance = std::max(sigma * sigma, minNoiseVariance);
}

// Fills two residuals per point and, if asked, a row-major block of 12 derivatives: six for x,
// then six for y. Although const, it moves the camera to the given pose.
void CameraPoseOptimizer::evaluate(const double* pose, const Points& points, const Pixels& observations,
                                   const std::vector<double>& weights, double* residuals, double* jacobian) const {
  camera->externals().setParameters(pose, OptimExtType::PositionAndOrientation, true);
  const double variance = noiseVariance;
  const double epsilon = outlierWeight;
  const double A = (1.0 - epsilon) / (kTwoPi * variance);
  for (std::size_t i = 0; i < points.size(); ++i) {
    Eigen::Vector2d pixel;
    double* rows = jacobian != nullptr ? jacobian + 12 * i : nullptr;
    if (!projectToImage(camera->internals(), camera->externals(), points[i], pixel, false)) {
      // A full outlier: the residual's limit for an infinite error, with no slope. A zero
      // residual would be cheaper than any projected point and pull the pose to where nothing
      // projects.
      residuals[2 * i] = residuals[2 * i + 1] = epsilon > 0 ? -weights[i] * std::log(epsilon) : 0.0;
      if (rows != nullptr) std::fill(rows, rows + 12, 0.0);
      continue;
    }
    const Eigen::Vector2d d = pixel - observations[i];
    // With variance 1, epsilon 0.1 and weight 1, A is about 0.143: a perfect match costs
    // -log(0.243), about 1.41, and a huge error approaches -log(0.1), about 2.30, the same value
    // an unprojectable point receives above.
    residuals[2 * i] = -weights[i] * std::log(A * std::exp(-0.5 * d.x() * d.x() / variance) + epsilon);
    residuals[2 * i + 1] = -weights[i] * std::log(A * std::exp(-0.5 * d.y() * d.y() / variance) + epsilon);
    if (rows != nullptr)
      camera->robustPoseJacobian(pose, points[i], observations[i].x(), observations[i].y(), weights[i], variance,
                                 epsilon, rows, rows + 6);
  }
}

void CameraPoseOptimizer::LevenbergMarquardt(double* pose, int residualCount, int parameterCount,
                                             double functionTolerance, const Points& points,
                                             const Pixels& observations, const std::vector<double>& weights) {
  class CeresFunctionProxy : public ceres::CostFunction {
   public:
    // Takes its own copies of the data but only borrows the optimizer, which must outlive it; here
    // the proxy lives no longer than the solve.
    CeresFunctionProxy(const CameraPoseOptimizer* optimizer, int residualCount, int blockSize, Points points,
                       Pixels observations, std::vector<double> weights)
        : optimizer(optimizer),
          points(std::move(points)),
          observations(std::move(observations)),
          weights(std::move(weights)) {
      set_num_residuals(residualCount);
      mutable_parameter_block_sizes()->push_back(blockSize);
    }
    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override {
      // Ceres passes no Jacobian array, or a null block, when it wants residuals alone; both reach
      // evaluate as null.
      optimizer->evaluate(parameters[0], points, observations, weights, residuals,
                          jacobians != nullptr ? jacobians[0] : nullptr);
      return true;
    }

   private:
    const CameraPoseOptimizer* optimizer;
    Points points;
    Pixels observations;
    std::vector<double> weights;
  };

  CeresFunctionProxy proxy(this, residualCount, parameterCount, points, observations, weights);
  solveSingleBlock(proxy, pose, functionTolerance, 1e-9, 1e-7);
}

void CameraPoseOptimizer::optimize(CalibCamera* target, const Points& points, const Pixels& observations,
                                   const std::vector<double>& weights) {
  camera = target;
  // The solver works on this copy, because evaluate overwrites the camera's own parameters during
  // the solve.
  double pose[6];
  std::copy(camera->externals().parameters(), camera->externals().parameters() + 6, pose);
  updateNoiseVariance(points, observations);
  // Zero iterations still update the noise variance but leave the pose untouched.
  if (maxIterations == 0) return;
  // Far from any real variance, so the first round always runs. If the variance then goes 4.0,
  // 2.5, 2.499995, the last change is 5e-6 and the loop ends after two solves.
  double previous = 1e256;
  std::uint64_t count = 0;
  const int residualCount = static_cast<int>(2 * points.size());
  while (std::abs(previous - noiseVariance) >= kNoiseSettled) {
    ++count;
    LevenbergMarquardt(pose, residualCount, 6, 1e-5, points, observations, weights);
    // The last pose evaluated may be a trial step the solver rejected, so the accepted one is set
    // again before the errors are measured.
    camera->externals().setParameters(pose, OptimExtType::PositionAndOrientation, true);
    previous = noiseVariance;
    updateNoiseVariance(points, observations);
    if (count >= maxIterations) break;
  }
}

}  // namespace kwarel::calibration
