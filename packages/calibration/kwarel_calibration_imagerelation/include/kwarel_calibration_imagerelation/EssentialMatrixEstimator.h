#pragma once

// Error estimators that score an essential-matrix hypothesis over a correspondence list, and the
// wrappers that score every candidate of a hypothesis (optionally screened by a relative-pose
// prior and a cheirality filter). Plain value classes: RANSAC copies and compares them freely.

#include <Eigen/Core>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "kwarel_calibration_imagerelation/EssentialHypothesis.h"
#include "kwarel_calibration_optimization/ErrorEstimatorThresholdBase.h"
#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/AbstractCamera.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

enum class ErrorEstimatorType : std::int32_t {
  TwoSidedSampson = 0,
  TwoSidedSampsonMSAC = 1,
  ScalingTwoSidedSampson = 2,
  EpipolarLineDistance = 3,
};
// A log message receives "TwoSidedSampson", "ScalingTwoSidedSampson", "EpipolarLineDistance"
// for these types and "Unsupported type" for every other value, the MSAC kind included
// (LogMessage::operator<<).

enum class MultipleErrorEstimatorType : std::int32_t { MultipleSolution = 0, MultipleSolutionPosePrior = 1 };

// (x2ᵀ·E·x1)² / (|E·x1|² + |Eᵀ·x2|²), the vectors as stored.
inline double twoSidedSampsonError(const Eigen::Matrix3d& E, const Eigen::Vector3d& x1, const Eigen::Vector3d& x2) {
  const double a0 = E(0, 0) * x1[0] + E(0, 1) * x1[1] + E(0, 2) * x1[2];
  const double a1 = E(1, 0) * x1[0] + E(1, 1) * x1[1] + E(1, 2) * x1[2];
  const double a2 = E(2, 0) * x1[0] + E(2, 1) * x1[1] + E(2, 2) * x1[2];
  const double b0 = E(0, 0) * x2[0] + E(1, 0) * x2[1] + E(2, 0) * x2[2];
  const double b1 = E(0, 1) * x2[0] + E(1, 1) * x2[1] + E(2, 1) * x2[2];
  const double b2 = E(0, 2) * x2[0] + E(1, 2) * x2[1] + E(2, 2) * x2[2];
  const double r = x2[0] * a0 + x2[1] * a1 + x2[2] * a2;
  return r * r / ((a0 * a0 + a1 * a1 + a2 * a2) + (b0 * b0 + b1 * b1 + b2 * b2));
}

// Squared distance of a normalised point to a line a·x + b·y + c = 0, measured in the pixels of
// the camera's model: perspective f²·d², fisheye in the equidistant image, +inf for an unknown
// kind. A spherical camera throws.
double lineDistance(const Eigen::Vector3d& line, const Eigen::Vector2d& point, const AbstractCamera& camera);
double fisheyeLineDistance(const Eigen::Vector2d& foot, const Eigen::Vector2d& direction,
                           const Eigen::Vector2d& point, double focal);

// Inliers: Sampson error at most threshold², threshold in normalised image units.
class TwoSidedSampsonErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  explicit TwoSidedSampsonErrorEstimator(double threshold) : ErrorEstimatorThresholdBase(threshold) {}
  // The cameras are not kept: the threshold is already in normalised units.
  TwoSidedSampsonErrorEstimator(std::shared_ptr<const AbstractCamera>, std::shared_ptr<const AbstractCamera>,
                                double threshold)
      : ErrorEstimatorThresholdBase(threshold) {}
  template <class Hypothesis>
  void evaluate(const Hypothesis& hypothesis, const PointPairSet& set) {
    evaluateMatrix(hypothesis.selectedSolution(), set);
  }
 private:
  void evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set);
};

// As the two-sided Sampson kind, ranked by the truncated cost Σ min(e, threshold²) alone.
class TwoSidedSampsonMSACErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  explicit TwoSidedSampsonMSACErrorEstimator(double threshold) : ErrorEstimatorThresholdBase(threshold) {}
  template <class Hypothesis>
  void evaluate(const Hypothesis& hypothesis, const PointPairSet& set) {
    evaluateMatrix(hypothesis.selectedSolution(), set);
  }
  bool isBetterThan(const TwoSidedSampsonMSACErrorEstimator& other) const { return truncatedCost < other.truncatedCost; }
  void reset() {
    truncatedCost = std::numeric_limits<double>::max();
    ErrorEstimatorThresholdBase::reset();
  }
  double truncatedCost = std::numeric_limits<double>::max();
 private:
  void evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set);
};

// Threshold in pixels: the Sampson error of every pair adds to the cost; inliers within
// threshold² scaled by the local focal lengths of both cameras.
class ScalingTwoSidedSampsonErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  ScalingTwoSidedSampsonErrorEstimator(const AbstractCamera& first, const AbstractCamera& second, double threshold)
      : ErrorEstimatorThresholdBase(threshold), first(&first), second(&second) {}
  template <class Hypothesis>
  void evaluate(const Hypothesis& hypothesis, const PointPairSet& set) {
    evaluateMatrix(hypothesis.selectedSolution(), set);
  }
  const AbstractCamera* first;  // not owned: the relation keeps the cameras alive
  const AbstractCamera* second;
 private:
  void evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set);
};

// Threshold in pixels: the summed squared pixel distances of both points to their epipolar
// lines, inliers within 2·threshold².
class EpipolarLineDistanceErrorEstimator : public ErrorEstimatorThresholdBase {
 public:
  EpipolarLineDistanceErrorEstimator(const AbstractCamera& first, const AbstractCamera& second, double threshold)
      : ErrorEstimatorThresholdBase(threshold), first(&first), second(&second) {}
  template <class Hypothesis>
  void evaluate(const Hypothesis& hypothesis, const PointPairSet& set) {
    evaluateMatrix(hypothesis.selectedSolution(), set);
  }
  const AbstractCamera* first;
  const AbstractCamera* second;
 private:
  void evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set);
};

// Takes the working estimator's whole result (threshold, counts, inliers, costs, cameras) into
// `result`, trading inlier buffers instead of copying them; the working estimator is
// re-evaluated before it is read again.
namespace estimator_detail {
template <class E>
void adoptWorkingResult(E& result, E& working) {
  std::vector<std::uint64_t> inliers;
  inliers.swap(working.inliers);
  result = working;
  result.inliers.swap(inliers);
  working.inliers.swap(inliers);
}
}  // namespace estimator_detail

// Scores every candidate of a hypothesis with a working estimator and keeps the result of the
// best one (the earlier on ties) as its own.
template <class E>
class MultipleSolutionErrorEstimator : public E {
 public:
  explicit MultipleSolutionErrorEstimator(const E& estimator) : E(estimator), working(estimator) {}

  template <class Hypothesis>
  void evaluate(Hypothesis& hypothesis, const PointPairSet& set) {
    E::reset();
    std::uint64_t best = EssentialHypothesisBase::kNoSolution;
    double bestCost = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < hypothesis.solutions.size(); ++i) {
      Hypothesis candidate = hypothesis;
      candidate.selectSolution(i, std::numeric_limits<double>::max());
      working.evaluate(candidate, set);
      if (i == 0 || working.isBetterThan(static_cast<const E&>(*this))) {
        estimator_detail::adoptWorkingResult(static_cast<E&>(*this), working);
        best = i;
        bestCost = working.cost;
      }
    }
    hypothesis.selectSolution(best, bestCost);
  }
  double evaluationThreshold() const { return working.threshold; }
  void setEvaluationThreshold(double value) { working.threshold = value; }

  E working;
};

struct RelativePosePrior {
  Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();
  Eigen::Vector3d centreDirection = Eigen::Vector3d::UnitX();
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
  Eigen::Vector3d directionTolerance = Eigen::Vector3d::Zero();
};

class PosePriorCheck {
 public:
  // A prior rotation without an angle-axis form accepts no pose.
  explicit PosePriorCheck(const RelativePosePrior& prior);
  bool accepts(const RelativePose& pose) const;
  // The only one of the four poses of the candidate that the prior accepts, if exactly one is.
  std::optional<RelativePose> choosePose(const Eigen::Matrix3d& essential) const;

  Eigen::Vector3d expectedRotationVector = Eigen::Vector3d::Zero();
  Eigen::Vector3d expectedCentreDirection = Eigen::Vector3d::Zero();
  Eigen::Vector3d rotationTolerance = Eigen::Vector3d::Zero();
  Eigen::Vector3d directionTolerance = Eigen::Vector3d::Zero();

 private:
  // False when the prior's rotation has no angle-axis form: such a prior cannot be compared with
  // and accepts no pose.
  bool usable = false;
};

// Scores only the candidates with exactly one pose that agrees with the prior, then keeps the
// winner's inliers in front of both cameras, or nothing when fewer than 80 % are.
template <class E>
class MultipleSolutionErrorEstimatorPosePrior : public E {
 public:
  MultipleSolutionErrorEstimatorPosePrior(const RelativePosePrior& prior, const E& estimator)
      : E(estimator), working(estimator), check(prior) {}

  template <class Hypothesis>
  void evaluate(Hypothesis& hypothesis, const PointPairSet& set) {
    E::reset();
    admitted_.clear();
    for (std::size_t i = 0; i < hypothesis.solutions.size(); ++i) {
      Hypothesis screened = hypothesis;
      screened.selectSolution(i, std::numeric_limits<double>::max());
      if (const std::optional<RelativePose> pose = check.choosePose(screened.selectedSolution()))
        admitted_.push_back({i, *pose});
    }
    std::uint64_t best = EssentialHypothesisBase::kNoSolution;
    const RelativePose* bestPose = nullptr;
    double bestCost = std::numeric_limits<double>::max();
    for (const Admitted& candidate : admitted_) {
      Hypothesis scored = hypothesis;
      scored.selectSolution(candidate.index, std::numeric_limits<double>::max());
      working.evaluate(scored, set);
      if (candidate.index == 0 || working.isBetterThan(static_cast<const E&>(*this))) {
        estimator_detail::adoptWorkingResult(static_cast<E&>(*this), working);
        best = candidate.index;
        bestPose = &candidate.pose;
        bestCost = working.cost;
      }
    }
    if (bestPose) {
      std::vector<std::uint64_t> kept;
      kept.reserve(this->inliers.size());
      for (const std::uint64_t i : this->inliers)
        if (isInFrontOfBothCameras(*bestPose, set[i].source, set[i].target)) kept.push_back(i);
      if (static_cast<double>(kept.size()) < 0.8 * static_cast<double>(this->inliers.size()))
        E::reset();
      else
        this->inliers = std::move(kept);
    }
    hypothesis.selectSolution(best, bestCost);
  }
  double evaluationThreshold() const { return working.threshold; }
  void setEvaluationThreshold(double value) { working.threshold = value; }

  E working;
  PosePriorCheck check;

 private:
  struct Admitted {
    std::size_t index;
    RelativePose pose;
  };
  std::vector<Admitted> admitted_;
};

}  // namespace kwarel::calibration
