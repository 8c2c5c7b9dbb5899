/*
 * Estimates a homography between two images with RANSAC and keeps the rotation, translation and
 * normal solutions it decomposes into. decompositions holds the full list, while currentSolutions
 * lists the positions of those still in play. Code that changes decompositions must therefore
 * rebuild or clear currentSolutions afterwards, as the constructor, estimate() and reset() do.
 */
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"

#include <algorithm>
#include <numeric>

#include "kwarel_calibration_optimization/Ransac.h"

namespace kwarel::calibration {

TwoImageRelationHomography::TwoImageRelationHomography(std::uint64_t first, std::uint64_t second,
                                                       const Eigen::Matrix3d& H,
                                                       const std::vector<HomographySolution>& solutions,
                                                       std::uint64_t matches, const std::vector<std::uint64_t>& in,
                                                       const std::vector<std::uint64_t>& out, std::int32_t state)
    : TwoImageRelationBase(first, second, matches, in, out, state), homography(H), decompositions(solutions) {
  restoreSolutions();
}

std::int32_t TwoImageRelationHomography::estimate(const PointPairSet& pairs,
                                                  std::pair<std::uint32_t, std::uint32_t> images,
                                                  const CameraRanges& firstRanges, const CameraRanges& secondRanges,
                                                  double threshold, bool decompose) {
  SupersetScaledSymmetricErrorEstimator estimator(firstRanges, secondRanges, threshold);
  firstImage = images.first;
  secondImage = images.second;
  matchCount = pairs.size();
  HomographyHypothesis hypothesis;
  std::mt19937 generator = makeRansacGenerator();
  const RansacStatus result = ransac(generator, hypothesis, pairs, estimator, RefineLocalOptimization, confidence,
                                     maxIterations, minIterations);
  if (result != Success) {
    status = RelationEstimationFailed;
  } else {
    homography = hypothesis.homography;
    decompositions.clear();
    inliers = estimator.inliers;
    if (!decompose) {
      status = RelationValid;
    } else {
      HomographyDecomposer decomposer;
      decomposer.setHomography(homography);
      decomposeHomography(decomposer, true);
      PointPairSet inlierPairs;
      inlierPairs.pairs.reserve(inliers.size());
      // Inlier values are positions in pairs.pairs. Outliers are kept out so that they have no say
      // in which solutions pass the filter.
      for (const std::uint64_t i : inliers) inlierPairs.add(pairs.pairs[i]);
      filterDecompositionSolutions(decomposer, inlierPairs);
      // Matrix and solutions are taken from the same decomposer so that the two belong together.
      homography = decomposer.homography;
      decompositions = decomposer.solutions;
      status = decompositions.empty() ? RelationNoPlausibleDecomposition : RelationValid;
    }
  }
  // Runs on each path so that the index list matches decompositions; after a success without
  // decomposition it becomes empty.
  restoreSolutions();
  return status;
}

std::shared_ptr<TwoImageRelationBase> TwoImageRelationHomography::clone() const {
  return std::make_shared<TwoImageRelationHomography>(*this);
}

// Drops the entry from the index list only, so restoreSolutions() can bring it back. Later
// positions move down: removing 1 from {0, 1, 2, 3} leaves {0, 2, 3}, and position 1 now means
// solution 2. index must be below the current count.
void TwoImageRelationHomography::removeSolution(std::size_t index) {
  currentSolutions.erase(currentSolutions.begin() + static_cast<std::ptrdiff_t>(index));
}

void TwoImageRelationHomography::restoreSolutions() {
  currentSolutions.resize(decompositions.size());
  std::iota(currentSolutions.begin(), currentSolutions.end(), std::uint64_t{0});
}

void TwoImageRelationHomography::reset() {
  homography.setIdentity();
  decompositions.clear();
  currentSolutions.clear();
  TwoImageRelationBase::reset();
}

Eigen::Vector3d TwoImageRelationHomography::cameraCentre(std::size_t index) const {
  const HomographySolution& s = solution(index);
  const Eigen::Matrix3d M = s.rotation.matrix().transpose();
  const Eigen::Vector3d Mt = M * s.translation;
  // For a proper rotation the divisor equals det(R + t·nᵀ), so it is zero just when that matrix is
  // singular. With R = identity and t = n = (0, 0, 1) the divisor is 2 and the centre (0, 0,
  // −0.5).
  return -Mt / (1.0 + s.normal.dot(Mt));
}

Eigen::Vector3d TwoImageRelationHomography::secondPlaneNormal(std::size_t index) const {
  const HomographySolution& s = solution(index);
  return s.rotation.matrix() * s.normal;
}

std::vector<Eigen::Vector3d> TwoImageRelationHomography::planeNormals() const {
  std::vector<Eigen::Vector3d> normals;
  for (std::size_t i = 0; i < currentSolutions.size(); ++i) normals.push_back(planeNormal(i));
  return normals;
}

std::vector<Eigen::Vector3d> TwoImageRelationHomography::secondPlaneNormals() const {
  std::vector<Eigen::Vector3d> normals;
  for (std::size_t i = 0; i < currentSolutions.size(); ++i) normals.push_back(secondPlaneNormal(i));
  return normals;
}

}  // namespace kwarel::calibration
