#pragma once

// The homography instance of the robust estimation: four-point samples free of repeated and
// collinear points, a normalised direct linear fit, and the scaled symmetric transfer error in
// pixels. Pairs hold homogeneous points (x, y, z) of the two images' normalised planes.

#include <Eigen/Core>

#include <cstdint>
#include <memory>
#include <vector>

#include "kwarel_calibration_optimization/ErrorEstimatorThresholdBase.h"
#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/AbstractCamera.h"

namespace kwarel::calibration {

// All nine values finite and not all zero.
bool isValidHomography(const Eigen::Matrix3d& H);

// With unit-length points: false when the candidate repeats a chosen source or target point, or,
// with two or more chosen, is collinear with two chosen points on either side.
bool isValidHomographySample(const PointPairSet& pairs, const std::vector<std::uint64_t>& chosen,
                                 std::uint64_t candidate);
bool isValidHomographySample(const PointPairSubset& pairs, const std::vector<std::uint64_t>& chosen,
                                 std::uint64_t candidate);
// The homography relation's names for the two tests above.
inline bool isUsableHomography(const Eigen::Matrix3d& H) { return isValidHomography(H); }
template <class Data>
bool acceptsHomographySamplePair(const Data& pairs, const std::vector<std::uint64_t>& chosen,
                                 std::uint64_t candidate) {
  return isValidHomographySample(pairs, chosen, candidate);
}

struct HomographyHypothesis {
  static constexpr std::size_t sampleSize = 4;
  template <class Data>
  static bool rejectsSampleCandidate(const Data& data, const std::vector<std::uint64_t>& chosen,
                                     std::uint64_t candidate) {
    return chosen.size() < sampleSize && !acceptsHomographySamplePair(data, chosen, candidate);
  }
  void fit(const PointPairSubset& subset);

  Eigen::Matrix3d homography = Eigen::Matrix3d::Identity();
};

// Normalised direct linear fit on the pairs with both third coordinates above 1e-10, scaled to
// H(2, 2) = 1; false, leaving the hypothesis as it was, with fewer than four such pairs.
bool homographyFromPairs(HomographyHypothesis& hypothesis, const PointPairSubset& subset);
// The homography relation's name for it.
inline bool fitHomography(HomographyHypothesis& hypothesis, const PointPairSubset& subset) {
  return homographyFromPairs(hypothesis, subset);
}

// Cameras of consecutive ranges of correspondences: pair i uses the camera of the last range
// starting at or before i.
struct CameraRanges {
  CameraRanges() = default;
  explicit CameraRanges(std::shared_ptr<const AbstractCamera> camera) : cameras{std::move(camera)}, rangeStarts{0} {}
  std::vector<std::shared_ptr<const AbstractCamera>> cameras;
  std::vector<std::uint64_t> rangeStarts;
  std::uint64_t cursor = 0;

  const AbstractCamera& advanceTo(std::uint64_t index) {
    while (cursor + 1 < rangeStarts.size() && rangeStarts[cursor + 1] <= index) ++cursor;
    return *cameras[cursor];
  }
};
// The estimator set-up's name for the same record.
using CameraSet = CameraRanges;

// Symmetric transfer error, each side's points scaled by the side camera's local focal length:
// inliers below threshold², cost the mean error of the scored pairs.
class SupersetScaledSymmetricErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  SupersetScaledSymmetricErrorEstimator(const CameraSet& first, const CameraSet& second, double threshold)
      : ErrorEstimatorThresholdBase(threshold), camerasA(first), camerasB(second) {}
  void evaluate(const HomographyHypothesis& hypothesis, const PointPairSet& pairs) {
    evaluate(hypothesis.homography, pairs);
  }
  void evaluate(const Eigen::Matrix3d& H, const PointPairSet& pairs);
  // The local optimisation widens the threshold of its scratch copy through these.
  double evaluationThreshold() const { return threshold; }
  void setEvaluationThreshold(double value) { threshold = value; }

  CameraSet camerasA;
  CameraSet camerasB;
};

// The estimator of a single image pair; its error function belongs to the incremental
// calibration's homography fit.
class ScaledSymmetricErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  ScaledSymmetricErrorEstimator(const AbstractCamera& first, const AbstractCamera& second, double threshold)
      : ErrorEstimatorThresholdBase(threshold), cameraA(&first), cameraB(&second) {}
  // The symmetric transfer error of every pair (the superset estimator's, with one camera per
  // side): inliers below threshold², cost the mean error of the scored pairs.
  void evaluate(const HomographyHypothesis& hypothesis, const PointPairSet& pairs) {
    evaluate(hypothesis.homography, pairs);
  }
  void evaluate(const Eigen::Matrix3d& H, const PointPairSet& pairs);
  // The error of one pair in pixels² (H and its inverse given); false when a ray does not point
  // into its image or a transferred point is not finite.
  bool pointError(const Eigen::Matrix3d& H, const Eigen::Matrix3d& inverse, const WeightedPointPair& pair,
                  double& error) const;
  double evaluationThreshold() const { return threshold; }
  void setEvaluationThreshold(double value) { threshold = value; }

  const AbstractCamera* cameraA;  // not owned
  const AbstractCamera* cameraB;
};

}  // namespace kwarel::calibration
