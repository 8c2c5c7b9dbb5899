#pragma once

#include <Eigen/Core>

#include <vector>

namespace kwarel {

class PerspectiveCamera;

// Fits the inverse distortion polynomial of a perspective model on a 21 x 21 grid of
// undistorted normalised points in [-1, 1]^2 and stores it in the camera.
class OptimiseInverseRadialDist {
 public:
  explicit OptimiseInverseRadialDist(PerspectiveCamera& camera);
  virtual ~OptimiseInverseRadialDist() = default;

  void fit();
  void LevenbergMarquardt(double* coefficients, int numberOfCoefficients, int numberOfResiduals);

  PerspectiveCamera& camera;
  std::vector<Eigen::Vector2d> undistortedSamples;
  std::vector<Eigen::Vector2d> distortedSamples;
};

}  // namespace kwarel
