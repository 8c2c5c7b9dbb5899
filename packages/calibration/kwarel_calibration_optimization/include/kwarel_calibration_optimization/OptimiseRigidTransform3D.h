#pragma once

// Similarity transform T with p1_i ≈ T(p2_i) under outliers and per-point, per-axis tolerances:
// closed forms for up to four points or a RANSAC over three-point samples with a trimmed cost,
// then a robust refinement that alternates weighted Levenberg–Marquardt solves with an EM fit of
// a diagonal Gaussian noise model.

#include <Eigen/Core>

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "kwarel_calibration_types/GaussNoise.h"
#include "kwarel_calibration_types/RigidTransform.h"

namespace kwarel::calibration {

class OptimiseRigidTransform3D {
 public:
  using Points = std::vector<Eigen::Vector3d>;

  // Throws std::runtime_error for lists of different lengths or no points. The generator is
  // needed (and must outlive the object) from five points on.
  OptimiseRigidTransform3D(const Points& p1, const Points& p2, const Points& pTolerance, std::mt19937* generator);
  OptimiseRigidTransform3D(const Points& p1, const Points& p2, std::mt19937* generator);

  void computeInitialTransform();
  // Normalised distance of the (1 − trimFraction) quantile; weights 1 below twice its square.
  double trimmedCost();
  void optimise();
  // The estimate in the callers' (uncentred) coordinates.
  RigidTransform resultTransform() const;
  void logState(bool perPoint) const;

  // Residual 3i + k = w_i·(1/σ_k²)·(e_k/tol_ik)² of p = (ω, φ, κ, t, s) and its 3n × 7 Jacobian.
  void residuals(const double* parameters, double* out) const;
  void jacobian(const double* parameters, double* out) const;
  void fitNoiseModel();
  void updateWeights(int passes);

  double trimFraction = 0.3;
  double ransacStopCost = 0.5;
  double varianceProductStop = 0.2;
  int maxRansacIterations = 200;
  int maxRefineIterations = 20;
  std::uint32_t ransacSampleSize = 3;
  std::size_t pointCount;
  Eigen::Vector3d centroid1 = Eigen::Vector3d::Zero();
  Eigen::Vector3d centroid2 = Eigen::Vector3d::Zero();
  Points points1;
  Points points2;
  std::vector<double> weights;
  Points tolerances;
  GaussNoiseDiagonal<double, 3> noise;
  double outlierDensity = 0.0;
  double inlierFraction = 0.25;
  RigidTransform transform;
  std::mt19937* generator;

 private:
  bool estimateOnePoint();
  bool estimateTwoPoints();
  bool estimateThreePoints();
  bool estimateFourPoints();
  bool estimateRansac();
  bool fitSubset(const std::vector<std::size_t>& indices);
  Eigen::Vector3d normalisedResidual(std::size_t i) const;
  // One solve of the seven parameters; data is the optimiser itself. The integer arguments are
  // not read.
  void optimizeLevenbergMarquardt(void* data, double* parameters, int, int, double tolerance, int) const;
};

}  // namespace kwarel::calibration
