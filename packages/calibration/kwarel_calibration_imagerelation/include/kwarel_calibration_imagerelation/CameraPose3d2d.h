#pragma once

// Places one camera from correspondences between 3-D points and its 2-D observations of them:
// a robust full pose from three-point absolute-pose samples, or a robust rotation with the
// position kept; then a robust Levenberg–Marquardt refinement. Every estimate writes the
// camera's pose in place.

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "kwarel_calibration_imagerelation/CameraPoseOptimizer.h"
#include "kwarel_calibration_types/CalibCamera.h"

namespace kwarel::calibration {

class CameraPose3d2d : public CameraPoseOptimizer {
 public:
  // The generator is not owned; the same seed gives the same samples.
  explicit CameraPose3d2d(std::mt19937& generator) : generator_(&generator) {}

  void addCorrespondence(const Eigen::Vector3d& point, const Eigen::Vector2d& observation,
                         const Eigen::Vector3d& bearing, double weight);
  void clearCorrespondences();
  void setCamera(std::shared_ptr<CalibCamera> camera) { camera_ = std::move(camera); }

  // n = -1: all correspondences; otherwise the first max(n, 50) of them are sampled and scored.
  void estimate(std::int64_t n);
  void estimateRotation(std::int64_t n);
  void refine();
  std::vector<std::uint64_t> inlierIndices() const;
  void computeInlierRatio(double threshold);

  double threshold = 25.0;  // pixels
  double targetScore = 0.1;
  std::int32_t maxIterations = 100;
  std::int32_t minCorrespondences = 4;  // estimate sets it to 3
  std::int32_t rotationSampleSize = 3;
  double inlierRatio = 0.0;
  double refinedVariance = 0.0;

 private:
  std::shared_ptr<CalibCamera> camera_;

 public:
  std::vector<Eigen::Vector3d> points;
  std::vector<Eigen::Vector2d> observations;
  std::vector<Eigen::Vector3d> bearings;
  std::vector<double> weights;

 private:
  std::size_t usedCount(std::int64_t n) const;
  // Weighted share of the first n correspondences within T, T/2 and T/3 at the camera's pose.
  double score(std::size_t n, double weightSum) const;
  double reprojectionError(std::size_t i) const;

  std::mt19937* generator_;
};

}  // namespace kwarel::calibration
