/*
 * Estimates an essential matrix from the matches of an image pair with RANSAC and can split it
 * into a rotation and a centre. estimate() checks settings and cameras, builds the correspondences
 * and picks the hypothesis type; estimateWith() picks the error estimator and wrapAndRun() its
 * wrapper, so run() is compiled for fixed types. The Outcome travels back up the same path, and
 * estimate() copies it into the relation.
 */
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"

#include "kwarel_calibration_imagerelation/PointCorrespondences.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "kwarel_calibration_optimization/Ransac.h"

namespace kwarel::calibration {

namespace {

// essential and inliers carry a result only when status is Success.
struct Outcome {
  RansacStatus status;
  Eigen::Matrix3d essential;
  std::vector<std::uint64_t> inliers;
};

// The estimator is taken by value because the search leaves its inlier list inside it: each run
// works on its own copy, and the list is read back after ransac has finished.
template <class Hypothesis, class Estimator>
Outcome run(const TwoImageRelationBase& settings, const PointPairSet& pairs, Estimator estimator) {
  Hypothesis hypothesis;
  std::mt19937 generator = makeRansacGenerator();
  const RansacStatus status = ransac(generator, hypothesis, pairs, estimator, settings.refinement,
                                     settings.confidence, settings.maxIterations, settings.minIterations);
  Outcome outcome{status, Eigen::Matrix3d::Identity(), {}};
  if (status == Success) {
    outcome.essential = hypothesis.selectedSolution();
    outcome.inliers = estimator.inliers;
  }
  return outcome;
}

// Turns the runtime wrapper setting into a template argument; the pose prior is used in the second
// case alone.
template <class Hypothesis, class E>
Outcome wrapAndRun(const TwoImageRelationEssentialMatrix& relation, const PointPairSet& pairs, const E& estimator) {
  if (relation.multipleErrorEstimatorType == MultipleErrorEstimatorType::MultipleSolution)
    return run<Hypothesis>(relation, pairs, MultipleSolutionErrorEstimator<E>(estimator));
  return run<Hypothesis>(relation, pairs, MultipleSolutionErrorEstimatorPosePrior<E>(relation.posePrior, estimator));
}

template <class Hypothesis>
Outcome estimateWith(const TwoImageRelationEssentialMatrix& relation, const PointPairSet& pairs,
                     const AbstractCamera& first, const AbstractCamera& second, double threshold) {
  // Mean of the threshold divided by each focal length, for the estimators that get no camera:
  // threshold 4 with focal lengths 1000 and 2000 gives 0.5 · 4 · (0.001 + 0.0005) = 0.003. The
  // estimators that get the cameras take the threshold unscaled.
  const double normalised = 0.5 * threshold * (1.0 / first.focal() + 1.0 / second.focal());
  switch (relation.errorEstimatorType) {
    case ErrorEstimatorType::TwoSidedSampson:
      return wrapAndRun<Hypothesis>(relation, pairs, TwoSidedSampsonErrorEstimator(normalised));
    case ErrorEstimatorType::TwoSidedSampsonMSAC:
      return wrapAndRun<Hypothesis>(relation, pairs, TwoSidedSampsonMSACErrorEstimator(normalised));
    case ErrorEstimatorType::ScalingTwoSidedSampson:
      return wrapAndRun<Hypothesis>(relation, pairs, ScalingTwoSidedSampsonErrorEstimator(first, second, threshold));
    default:
      return wrapAndRun<Hypothesis>(relation, pairs, EpipolarLineDistanceErrorEstimator(first, second, threshold));
  }
}

// Compares the enums as integers, since an enum variable can hold a value that has no name.
// Without this check the default cases of the switches would accept such a value silently.
bool supported(const TwoImageRelationEssentialMatrix& relation) {
  const auto algorithm = static_cast<std::int32_t>(relation.algorithm);
  if (algorithm < 0 || algorithm > 2) {
    logError().setLocation(KWAREL_CALIBRATION_LOCATION) << "Unsupported essential matrix algorithm";
    return false;
  }
  const auto type = static_cast<std::int32_t>(relation.errorEstimatorType);
  if (type < 0 || type > 3) {
    logError().setLocation(KWAREL_CALIBRATION_LOCATION)
        << "Unsupported error estimator type for TwoImageRelationEssentialMatrix: " << relation.errorEstimatorType;
    return false;
  }
  const auto wrapper = static_cast<std::int32_t>(relation.multipleErrorEstimatorType);
  if (wrapper < 0 || wrapper > 1) {
    logError().setLocation(KWAREL_CALIBRATION_LOCATION) << "Unsupported multiple error estimator type";
    return false;
  }
  return true;
}

}  // namespace

std::int32_t TwoImageRelationEssentialMatrix::estimate(const MatchedImagePair& pair, double threshold,
                                                       std::uint64_t gridColumns, bool decompose) {
  // This return and the one for a missing camera come before any member is written, so an earlier
  // result, status included, stays as it was.
  if (!supported(*this)) return RelationNotEstimated;
  const auto first = static_cast<std::uint32_t>(pair.images[0].imageId);
  const auto second = static_cast<std::uint32_t>(pair.images[1].imageId);
  const std::shared_ptr<const AbstractCamera>& firstCamera = pair.images[0].camera;
  const std::shared_ptr<const AbstractCamera>& secondCamera = pair.images[1].camera;
  // The correspondence grid and the estimators read both camera models: a missing one would be
  // dereferenced, so the estimate stops here with the setting error's result instead.
  if (!firstCamera || !secondCamera) {
    logError().setLocation(KWAREL_CALIBRATION_LOCATION) << "Missing camera model for image pair " << first << ", "
                                                        << second;
    return RelationNotEstimated;
  }
  const PointPairSet pairs = makePointCorrespondences(pair, gridColumns);
  firstImage = first;
  secondImage = second;
  matchCount = pairs.size();

  Outcome outcome;
  switch (algorithm) {
    case EssentialMatrixAlgorithm::Hartley:
      outcome = estimateWith<HartleyEssentialHypothesis>(*this, pairs, *firstCamera, *secondCamera, threshold);
      break;
    case EssentialMatrixAlgorithm::Sturm:
      outcome = estimateWith<SturmEssentialHypothesis>(*this, pairs, *firstCamera, *secondCamera, threshold);
      break;
    default:
      outcome = estimateWith<EssentialHypothesis>(*this, pairs, *firstCamera, *secondCamera, threshold);
      break;
  }
  if (outcome.status != Success) {
    status = RelationEstimationFailed;
  } else {
    essentialMatrix = outcome.essential;
    inliers = std::move(outcome.inliers);
    if (decompose) {
      Eigen::Matrix3d rotation;
      Eigen::Vector3d translation;
      // Reads the member list, so it must follow the move above; outcome.inliers can no longer be
      // relied on.
      EssentialMatrixDecomposer::chooseSolution(essentialMatrix, PointPairSubset(pairs, inliers), rotation,
                                                translation);
      // Inverts the rigid motion: the rotation is transposed, and the centre is the point that R·c
      // + t sends to zero. R = identity and t = (1, 0, 0) give (−1, 0, 0).
      rotationMatrix = rotation.transpose();
      centre = -rotationMatrix * translation;
    }
    status = RelationValid;
  }
  solutionRemoved = false;
  return status;
}

void TwoImageRelationEssentialMatrix::setInliersAndOutliers(const std::vector<std::uint64_t>& newInliers,
                                                            const std::vector<std::uint64_t>& newOutliers) {
  inliers = newInliers;
  outliers = newOutliers;
  // With the count as the sum, an empty outlier list really means none: 3 inliers and 0 outliers
  // give matchCount 3, and hasImplicitOutliers() is false.
  matchCount = newInliers.size() + newOutliers.size();
}

std::shared_ptr<TwoImageRelationBase> TwoImageRelationEssentialMatrix::clone() const {
  return std::make_shared<TwoImageRelationEssentialMatrix>(*this);
}

}  // namespace kwarel::calibration
