/*
 * Seeds a planar patch around one reference pixel and refines its depth and orientation.
 * initializePatch samples the reference window, projects the patch into the other cameras and
 * keeps those that pass the angle, area and correlation tests. optimizePatch then runs a Ceres
 * solve on a valid seed. The seed points into the caller's camera and view vectors, and the cost
 * points into the seed, so these must stay in place until the solve ends.
 */
#include "kwarel_calibration_tpautomarking/PatchOptimization.h"

#include "YawPitch.h"

#include <ceres/problem.h>
#include <ceres/solver.h>

#include <cmath>

namespace kwarel::tpautomarking {

namespace {

// Mean of the three channel correlations.
double meanChannelScore(const Patch& reference, const Patch& sampled, double beta) {
  const auto s = nccSimilarity(patchCorrelation<double>(reference, sampled), beta);
  return (s[0] + s[1] + s[2]) / 3.0;
}

}  // namespace

// The normal must have unit length, since asin gives NaN once the dot product leaves -1..1. A
// normal along axisZ gives yaw 0 and pitch 0.
Eigen::Vector2d yawPitchOfNormal(const PatchRays& rays, const Eigen::Vector3d& normal) {
  return {std::atan2(normal.dot(rays.axisX), normal.dot(rays.axisZ)), std::asin(normal.dot(rays.axisY))};
}

PatchSeed initializePatch(int64_t pyramidLevel, int64_t patchSize, double minScore, double beta, double cosMaxViewAngle,
                          double minArea, const Eigen::Vector2d& pixel, double depth, const Eigen::Vector3d& normal,
                          const std::vector<CalibCamera>& cameras, const std::vector<ImageLevelView>& views,
                          std::size_t referenceSlot) {
  PatchSeed seed;
  const int n = static_cast<int>(patchSize);
  const std::optional<PatchRays> rays = computePatchRays(static_cast<uint64_t>(patchSize),
                                                         static_cast<uint64_t>(pyramidLevel),
                                                         cameras.at(referenceSlot), pixel);
  if (!rays) return seed;
  const Eigen::Vector2d angles = yawPitchOfNormal(*rays, normal);
  const PatchParameters parameters(depth, angles[0], angles[1]);
  const Patch reference = samplePatch<double>(quadGrid(n, rays->cornerPixels), views.at(referenceSlot));
  const auto [center, planeNormal] = patchPlane<double>(*rays, parameters[0], parameters[1], parameters[2]);
  const Quad3 corners = intersectCornerRays<double>(*rays, center, planeNormal);
  for (std::size_t slot = 0; slot < cameras.size(); ++slot) {
    if (slot == referenceSlot) continue;
    Eigen::Vector3d toCamera = cameras[slot].externals().position() - center;
    if (toCamera.squaredNorm() > 0.0) toCamera.normalize();
    if (normal.dot(toCamera) < cosMaxViewAngle) continue;
    const Quad2 projected = projectCorners(corners, cameras[slot]);
    // projectCorners reports failure as NaN. The finite test has to come first, because a NaN area
    // compares false against minArea and would pass.
    if (!projected.allFinite() || quadArea(projected) < minArea) continue;
    const Patch sampled = samplePatch<double>(quadGrid(n, projected), views[slot]);
    if (meanChannelScore(reference, sampled, beta) >= minScore) {
      seed.supportViews.push_back(&views[slot]);
      seed.supportCameras.push_back(&cameras[slot]);
    }
  }
  // Two cameras besides the reference are required. A refused seed drops its lists, so it keeps no
  // pointers to cameras or views.
  if (seed.supportCameras.size() < 2) {
    seed.supportViews.clear();
    seed.supportCameras.clear();
    return seed;
  }
  seed.valid = true;
  seed.rays = *rays;
  seed.parameters = parameters;
  seed.referenceSamples = reference;
  return seed;
}

std::optional<PatchParameters> optimizePatch(int64_t patchSize, double beta, const PatchSeed& seed, bool fixDepth) {
  std::optional<double> fixedDepth;
  if (fixDepth) fixedDepth = seed.parameters[0];
  std::unique_ptr<ceres::CostFunction> cost =
      makeDepthYawPitchCostFunction(static_cast<uint64_t>(patchSize), beta, &seed.rays, &seed.referenceSamples,
                                    seed.supportViews, seed.supportCameras, fixedDepth);
  PatchParameters solved = seed.parameters;
  // With a fixed depth the solver sees only yaw and pitch, starting at solved[1], which matches
  // the two-value block of the cost; solved[0] keeps the seed's depth.
  double* block = fixDepth ? solved.data() + 1 : solved.data();
  ceres::Problem problem;
  problem.AddResidualBlock(cost.release(), nullptr, block);
  ceres::Solver::Options options;
  ceres::Solver::Summary summary;
  ceres::Solve(options, &problem, &summary);
  // Usable also covers a solve that stopped at the iteration limit without converging.
  if (!summary.IsSolutionUsable()) return std::nullopt;
  return solved;
}

}  // namespace kwarel::tpautomarking
