#pragma once

// Scale and rotation of a similarity transform from length pairs (required, current) and unit
// direction pairs (required p_i, current c_i). The scale is the mean length ratio; the rotation is
// fitted robustly, each direction-error component scored against a Gaussian whose variance is
// re-estimated plus a small constant density that absorbs outliers.

#include <Eigen/Core>

#include <vector>

#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration {

class OptimiseRigidTransformScaleOrient {
 public:
  // Throws std::runtime_error when the length lists or the direction lists differ in count.
  OptimiseRigidTransformScaleOrient(const std::vector<double>& requiredLengths,
                                    const std::vector<double>& currentLengths,
                                    const std::vector<Eigen::Vector3d>& requiredDirections,
                                    const std::vector<Eigen::Vector3d>& currentDirections);
  virtual ~OptimiseRigidTransformScaleOrient() = default;

  bool estimateInitialTransform();
  void optimize();
  void updateNoiseAndWeights();

  // Residual 3i + j = −2·ln(exp(−d²/(2σ²)) + ε·√(2πσ²)) of component j of M(θ)·c_i − p_i, and the
  // 3N × 3 row-major Jacobian with respect to (ω, φ, κ).
  virtual void residuals(const double* angles, double* out) const;
  virtual void jacobian(const double* angles, double* out) const;
  // Diagnostic hook: writes nothing.
  virtual void logState(bool perPair) const;

 protected:
  virtual void LevenbergMarquardt(void* context, double* parameters, int parameterCount, int residualCount,
                                  double tolerance, int maxIterations);

 public:
  std::vector<double> requiredLengths;
  std::vector<double> currentLengths;
  std::vector<Eigen::Vector3d> requiredDirections;
  std::vector<Eigen::Vector3d> currentDirections;
  std::vector<double> directionWeights;
  RigidTransform transform;
  GaussNoise<double, 1> directionNoise;
  double outlierDensity = 1e-5;
};

}  // namespace kwarel::calibration
