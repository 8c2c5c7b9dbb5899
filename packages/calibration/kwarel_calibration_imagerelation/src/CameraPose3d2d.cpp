/*
 * Finds a camera's pose from 3D points and their observations in one image: random samples propose
 * poses, a weighted score picks the best, and a robust least-squares step can polish it.
 * Correspondences sit in parallel lists sharing one index. estimate searches rotation and
 * position, estimateRotation only the rotation at a fixed position, and refine starts from
 * whatever pose the camera holds, so a search normally comes first. Each writes its result into
 * the camera's externals and ends by recomputing inlierRatio, unless it returns early on unusable
 * input.
 */
#include "kwarel_calibration_imagerelation/CameraPose3d2d.h"

#include <Eigen/SVD>

#include <limits>
#include <numeric>

#include "kwarel_calibration_imagerelation/P3PSolver.h"
#include "kwarel_calibration_types/Similarity.h"

namespace kwarel::calibration {

// The four lists must stay equally long, since the searches read a point's bearing and weight by
// the point's index.
void CameraPose3d2d::addCorrespondence(const Eigen::Vector3d& point, const Eigen::Vector2d& observation,
                                       const Eigen::Vector3d& bearing, double weight) {
  points.push_back(point);
  observations.push_back(observation);
  bearings.push_back(bearing);
  weights.push_back(weight);
}

void CameraPose3d2d::clearCorrespondences() {
  points.clear();
  observations.clear();
  bearings.clear();
  weights.clear();
}

// Size of the leading part of the lists that a search samples and scores: -1 means all, and a
// request below 50 is raised to 50 before the cap at the list size. With 200 points, n = 10 gives
// 50 and n = 120 gives 120; with 30 points both give 30.
std::size_t CameraPose3d2d::usedCount(std::int64_t n) const {
  const std::size_t all = points.size();
  std::size_t used = n == -1 ? all : static_cast<std::size_t>(std::max<std::int64_t>(n, 0));
  used = std::max<std::size_t>(used, 50);
  return std::min(used, all);
}

// Weighted share of the first n points that fit, in three nested bands. A point within threshold /
// 3 counts in all of them and earns its full weight (1 + 2 + 3 of 6), one within half the
// threshold earns 3/6, one within the threshold 1/6. Points that are not visible earn nothing, yet
// their weight stays in weightSum and lowers the score.
double CameraPose3d2d::score(std::size_t n, double weightSum) const {
  double s1 = 0.0, s2 = 0.0, s3 = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    Eigen::Vector2d pixel;
    if (!projectIfVisible(*camera_, points[i], pixel)) continue;
    const double e = (pixel - observations[i]).norm();
    if (e <= threshold) s1 += weights[i];
    if (e <= 0.5 * threshold) s2 += weights[i];
    if (e <= threshold / 3.0) s3 += weights[i];
  }
  return (2.0 * s2 / weightSum + s1 / weightSum + 3.0 * s3 / weightSum) / 6.0;
}

// Infinity for a point that does not project makes it fail any finite limit, so callers need no
// separate test.
double CameraPose3d2d::reprojectionError(std::size_t i) const {
  Eigen::Vector2d pixel;
  if (!projectToImage(camera_->internals(), camera_->externals(), points[i], pixel, false))
    return std::numeric_limits<double>::infinity();
  return (pixel - observations[i]).norm();
}

void CameraPose3d2d::estimate(std::int64_t n) {
  // Set ahead of the checks, so it holds even after an early return; estimateRotation reads it as
  // its minimum point count.
  minCorrespondences = 3;
  if (points.size() < 3 || observations.size() != points.size() || !camera_) return;
  const std::size_t used = usedCount(n);
  CameraExternals& externals = camera_->externals();
  externals.updatePoseFromParameters();
  Rotation bestRotation = externals.rotation();
  Eigen::Vector3d bestPosition = externals.position();
  // The starting pose is never scored. With 0 here and >= below, even a candidate scoring 0
  // replaces it, and among equal candidates the latest stays.
  double bestScore = 0.0;
  const double weightSum = std::accumulate(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(used), 0.0);
  // A negative target skips the search and keeps the starting pose.
  if (targetScore >= 0.0) {
    P3PSolver solver;
    // The bound is inclusive, so maxIterations = 100 allows 101 draws; an empty sample or a failed
    // solve uses one up.
    for (std::int64_t k = 0; k <= maxIterations; ++k) {
      const std::vector<std::uint64_t> sample = sampleDistinct(0, used - 1, 3, *generator_);
      if (!sample.empty()) {
        solver.clear();
        for (const std::uint64_t i : sample) solver.addCorrespondence(points[i], bearings[i]);
        if (solver.solve()) {
          for (const P3PSolver::Solution& solution : solver.solutions) {
            // The solver's rotation turns camera directions into world directions, as the
            // externals keep it.
            const Rotation rotation(solution.rotation);
            externals.setRotation(rotation, false);
            externals.setPosition(solution.position, true);
            const double s = score(used, weightSum);
            if (s >= bestScore) {
              bestScore = s;
              bestRotation = externals.rotation();
              bestPosition = externals.position();
            }
          }
        }
      }
      if (bestScore > targetScore) break;
    }
  }
  // The externals still hold the last candidate tried, so the best pose must go back before the
  // inlier ratio is measured.
  externals.setRotation(bestRotation, false);
  externals.setPosition(bestPosition, true);
  computeInlierRatio(threshold);
}

// Fits a rotation to each sample in closed form: the SVD of the summed products of bearing and
// point direction gives the rotation that best aligns the two sets. The camera position is only
// read, so it must already be right.
void CameraPose3d2d::estimateRotation(std::int64_t n) {
  if (points.size() < static_cast<std::size_t>(std::max(minCorrespondences, 0)) ||
      observations.size() != points.size() || !camera_)
    return;
  const std::size_t used = usedCount(n);
  CameraExternals& externals = camera_->externals();
  Rotation bestRotation = externals.rotation();
  double bestScore = 0.0;
  const double weightSum = std::accumulate(weights.begin(), weights.begin() + static_cast<std::ptrdiff_t>(used), 0.0);
  if (targetScore >= 0.0 && maxIterations >= 0) {
    for (std::int64_t k = 0; k <= maxIterations && !(bestScore > targetScore); ++k) {
      const std::vector<std::uint64_t> sample =
          sampleDistinct(0, used - 1, static_cast<std::uint64_t>(std::max(rotationSampleSize, 0)), *generator_);
      if (sample.empty()) continue;
      Eigen::Matrix3d M = Eigen::Matrix3d::Zero();
      for (const std::uint64_t i : sample) {
        Eigen::Vector3d K = points[i] - externals.position();
        // A point at the camera centre has no direction; its zero vector adds nothing to M.
        if (K.norm() > 0.0) K.normalize();
        M += bearings[i] * K.transpose();
      }
      const Eigen::JacobiSVD<Eigen::Matrix3d> svd(M, Eigen::ComputeFullU | Eigen::ComputeFullV);
      // World-to-camera rotation mapping the directions K onto the bearings; the externals keep
      // its transpose.
      const Eigen::Matrix3d worldToCamera = svd.matrixU() * svd.matrixV().transpose();
      Rotation candidate;
      candidate.setProperMatrix(worldToCamera.transpose());
      externals.setRotation(candidate, true);
      const double s = score(used, weightSum);
      if (s >= bestScore) {
        bestScore = s;
        bestRotation = externals.rotation();
      }
    }
  }
  externals.setRotation(bestRotation, true);
  computeInlierRatio(threshold);
}

// Uses all points, not just the inliers; the robust residual limits the pull of outliers.
void CameraPose3d2d::refine() {
  if (!camera_ || points.empty() || observations.size() != points.size()) return;
  optimize(camera_.get(), points, observations, weights);
  refinedVariance = noiseVariance;
  computeInlierRatio(threshold);
}

std::vector<std::uint64_t> CameraPose3d2d::inlierIndices() const {
  std::vector<std::uint64_t> indices;
  if (!camera_) return indices;
  for (std::size_t i = 0; i < points.size() && i < observations.size(); ++i)
    if (reprojectionError(i) <= threshold) indices.push_back(i);
  return indices;
}

// Plain count without weights, over all points rather than the searched part; points that do not
// project count as outliers.
void CameraPose3d2d::computeInlierRatio(double limit) {
  if (!camera_ || points.empty()) {
    inlierRatio = 0.0;
    return;
  }
  std::size_t count = 0;
  for (std::size_t i = 0; i < points.size() && i < observations.size(); ++i)
    if (reprojectionError(i) <= limit) ++count;
  inlierRatio = static_cast<double>(count) / static_cast<double>(points.size());
}

}  // namespace kwarel::calibration
