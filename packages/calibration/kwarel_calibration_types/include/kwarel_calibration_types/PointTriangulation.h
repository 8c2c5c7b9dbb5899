#pragma once

#include <Eigen/Core>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "kwarel_calibration_types/CalibCamera.h"

namespace kwarel {

// One observation of a tie point.
struct ImagePoint {
  Eigen::Vector2d pixel = Eigen::Vector2d::Zero();
  Eigen::Vector3d bearing = Eigen::Vector3d::Zero();  // unit, camera frame of the reference pose
  std::shared_ptr<const CalibCamera> camera;
  double scale = 1.0;  // the refinement divides the observation's weight by it
};
// The triangulations' name for one observation's ray.
using RayObservation = ImagePoint;

// Least-squares point closest to all viewing rays (kept poses). Throws std::runtime_error for
// fewer than two image points.
Eigen::Vector3d triangulateLinear(const std::vector<ImagePoint>& points);
// The linear track triangulation's name for it.
inline Eigen::Vector3d triangulateRaysLinear(const std::vector<RayObservation>& rays) { return triangulateLinear(rays); }

// Best two-ray candidate by reprojection inliers (10 pixels), ties to the smaller error sum.
Eigen::Vector3d triangulateBestPair(const std::vector<ImagePoint>& points);

// Damped Gauss-Newton on the weighted reprojection residuals; all weights 1, damping 5.
std::pair<double, Eigen::Vector3d> refinePoint(const std::vector<ImagePoint>& points, const Eigen::Vector3d& start,
                                               double targetCost);

// Returns (damping, cost, point); the point argument receives the result too.
std::tuple<double, double, Eigen::Vector3d> refinePointLevenbergMarquardt(Eigen::Vector3d& point,
                                                                           const std::vector<ImagePoint>& points,
                                                                           std::vector<double> weights,
                                                                           double targetCost, double damping);

double meanSquaredResidual(const Eigen::Vector3d& point, const std::vector<ImagePoint>& points,
                           const std::vector<double>& weights);

// True when all three components are below 1e-10 in magnitude (an observation without bearing).
bool isZeroVector(const Eigen::Vector3d& v);

}  // namespace kwarel
