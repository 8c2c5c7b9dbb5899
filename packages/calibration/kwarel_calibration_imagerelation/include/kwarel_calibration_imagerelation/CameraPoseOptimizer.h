#pragma once

// Robust refinement of one camera's pose against observed pixels of world points: a noise level
// estimated from the smallest reprojection errors alternates with a Levenberg–Marquardt solve of
// the six pose parameters under a Gaussian-plus-constant likelihood.

#include <Eigen/Core>

#include <cstdint>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"

namespace kwarel::calibration {

class CameraPoseOptimizer {
 public:
  using Points = std::vector<Eigen::Vector3d>;
  using Pixels = std::vector<Eigen::Vector2d>;

  // The camera's externals end at the refined pose and noiseVariance holds the last estimate.
  // Throws std::logic_error "empty container" when no observation can be projected (N = 0
  // included), before the camera is changed.
  void optimize(CalibCamera* camera, const Points& points, const Pixels& observations,
                const std::vector<double>& weights);
  // σ² from the errors at the camera's current pose. Observations the camera cannot project
  // are left out; with one error the error itself is σ.
  void updateNoiseVariance(const Points& points, const Pixels& observations);

  CalibCamera* camera = nullptr;
  std::uint64_t maxIterations = 20;
  double noiseVariance = 0.0;  // pixels²
  double minNoiseVariance = 0.01;
  double inlierFraction = 0.2;
  double outlierWeight = 0.1;

 private:
  friend struct CameraPoseOptimizerProbe;
  // Residuals 2i, 2i + 1 and the row-major 2N × 6 Jacobian at the pose block; an observation that
  // cannot be projected counts as a full outlier: residuals −w·ln(ε) (0 for ε = 0), zero rows.
  void evaluate(const double* pose, const Points& points, const Pixels& observations,
                const std::vector<double>& weights, double* residuals, double* jacobian) const;
  void LevenbergMarquardt(double* pose, int residualCount, int parameterCount, double functionTolerance,
                          const Points& points, const Pixels& observations, const std::vector<double>& weights);
};

}  // namespace kwarel::calibration
