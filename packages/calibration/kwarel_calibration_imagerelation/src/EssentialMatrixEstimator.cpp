/*
 * Scores essential matrices against point pairs and picks a relative pose that agrees with a
 * prior. Each evaluateMatrix starts with beginEvaluation, walks the pairs in order, collects
 * inlier indices in ascending order and ends by recording the number of pairs; the kinds differ in
 * their error, their bound and which pairs add to the cost. The epipolar line kind measures
 * through lineDistance, which follows the camera's sensor model. PosePriorCheck is separate: it
 * stores the prior once, then tests the four poses of an essential matrix against it.
 */
#include "kwarel_calibration_imagerelation/EssentialMatrixEstimator.h"

#include "kwarel_calibration_ioutils/CalibrationLog.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace kwarel::calibration {

namespace {
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kMinDepth = 1e-10;
}  // namespace

LogMessage& LogMessage::operator<<(ErrorEstimatorType type) {
  switch (type) {
    case ErrorEstimatorType::TwoSidedSampson: text += "TwoSidedSampson"; break;
    case ErrorEstimatorType::ScalingTwoSidedSampson: text += "ScalingTwoSidedSampson"; break;
    case ErrorEstimatorType::EpipolarLineDistance: text += "EpipolarLineDistance"; break;
    default: text += "Unsupported type";
  }
  return *this;
}

// The error is a squared quantity, hence the squared threshold. Only inliers add to the cost, so a
// low cost means little without the inlier count.
void TwoSidedSampsonErrorEstimator::evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set) {
  beginEvaluation(set.size());
  const double bound = threshold * threshold;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const double e = twoSidedSampsonError(E, set.pairs[i].source, set.pairs[i].target);
    if (e <= bound) {
      inliers.push_back(i);
      cost += e;
    }
  }
  evaluatedCount = set.size();
}

// Outliers are charged the bound instead of being ignored, so losing an inlier never makes a
// matrix look cheaper. With threshold 2 the bound is 4, and errors 1, 3 and 9 give 1 + 3 + 4 = 8
// and two inliers.
void TwoSidedSampsonMSACErrorEstimator::evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set) {
  // The plain cost is not accumulated by this kind: it keeps its value.
  const double keptCost = cost;
  beginEvaluation(set.size());
  cost = keptCost;
  truncatedCost = 0.0;
  const double bound = threshold * threshold;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const double e = twoSidedSampsonError(E, set.pairs[i].source, set.pairs[i].target);
    if (e <= bound) inliers.push_back(i);
    truncatedCost += std::min(e, bound);
  }
  evaluatedCount = set.size();
}

void ScalingTwoSidedSampsonErrorEstimator::evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set) {
  beginEvaluation(set.size());
  const double bound = threshold * threshold;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const Eigen::Vector3d& x1 = set.pairs[i].source;
    const Eigen::Vector3d& x2 = set.pairs[i].target;
    const double e = twoSidedSampsonError(E, x1, x2);
    // Outliers count too: this cost is the full sum over the pairs, unlike the plain Sampson kind.
    cost += e;
    const double g1 = first->localFocalLength(x1.squaredNorm());
    const double g2 = second->localFocalLength(x2.squaredNorm());
    // Brings the pixel threshold to the scale of the normalised planes, pair by pair. With
    // threshold 2 and both local focal lengths 1000, the limit is 4 · 2e-6 = 8e-6.
    if (e <= bound * (1.0 / (g2 * g2) + 1.0 / (g1 * g1))) inliers.push_back(i);
  }
  evaluatedCount = set.size();
}

// Squared pixel distance from the point to the epipolar line under a fisheye mapping that places a
// plane point of radius r at image radius scale · atan(r). With focal 1000 the scale is about
// 636.6, so r = 1 lands at 500. The line becomes a curve in the image, so the distance is taken to
// its tangent at the mapped foot.
double fisheyeLineDistance(const Eigen::Vector2d& foot, const Eigen::Vector2d& direction,
                           const Eigen::Vector2d& point, double focal) {
  const double scale = 2.0 * focal / kPi;
  const double r = foot.norm();
  const double theta = std::atan(r);
  const Eigen::Vector2d A = scale * (theta / r) * foot;
  // Derivative of the mapping along the line, by the product rule on (theta / r) · foot; it is the
  // tangent's direction.
  Eigen::Vector2d D =
      scale * ((theta / r) * direction + foot.dot(direction) * (1.0 / (r * r * (1.0 + r * r)) - theta / (r * r * r)) * foot);
  const double d2 = D.squaredNorm();
  if (d2 > 0.0) D /= std::sqrt(d2);
  const double rp = point.norm();
  const Eigen::Vector2d P = scale * (std::atan(rp) / rp) * point;
  return (A + (P - A).dot(D) * D - P).squaredNorm();
}

double lineDistance(const Eigen::Vector3d& line, const Eigen::Vector2d& p, const AbstractCamera& camera) {
  const double a = line[0], b = line[1], c = line[2];
  // Crosses the axis belonging to the larger coefficient, which avoids dividing by a zero or tiny
  // one. For the line (0, 2, -4) this gives (0, 2); the point (3, 5) then has its foot at (3, 2),
  // and model 0 with focal 1000 returns 9 · 1e6.
  const Eigen::Vector2d onLine = std::abs(a) > std::abs(b) ? Eigen::Vector2d(-c / a, 0.0) : Eigen::Vector2d(0.0, -c / b);
  Eigen::Vector2d u(-b, a);
  if (a * a + b * b > 0.0) u.normalize();
  const Eigen::Vector2d foot = onLine + (p - onLine).dot(u) * u;
  switch (camera.sensorModel()) {
    case 0: {
      const double f = camera.focal();
      return f * f * (foot - p).squaredNorm();
    }
    case 1: return fisheyeLineDistance(foot, u, p, camera.focal());
    case 2:
      throw std::runtime_error(
          "[kwarel_calibration_imagerelation/essentialMatrixEstimator:688] Epipolar line distance not implemented "
          "for spherical");
    // An unknown model yields infinity, so its pairs cannot become inliers under a finite
    // threshold.
    default: return std::numeric_limits<double>::infinity();
  }
}

void EpipolarLineDistanceErrorEstimator::evaluateMatrix(const Eigen::Matrix3d& E, const PointPairSet& set) {
  beginEvaluation(set.size());
  // Twice the squared threshold, because d adds the squared distances of both images: threshold 3
  // gives 18.
  const double bound = 2.0 * threshold * threshold;
  for (std::size_t i = 0; i < set.size(); ++i) {
    const Eigen::Vector3d& x1 = set.pairs[i].source;
    const Eigen::Vector3d& x2 = set.pairs[i].target;
    // Such a pair cannot be divided by its depth; it is neither inlier nor cost but still counts
    // in evaluatedCount.
    if (x1.z() < kMinDepth || x2.z() < kMinDepth) continue;
    const Eigen::Vector2d p1(x1.x() / x1.z(), x1.y() / x1.z());
    const Eigen::Vector2d p2(x2.x() / x2.z(), x2.y() / x2.z());
    const double secondTerm = lineDistance(E * p1.homogeneous(), p2, *second);
    const double firstTerm = lineDistance(E.transpose() * p2.homogeneous(), p1, *first);
    const double d = firstTerm + secondTerm;
    if (d <= bound) {
      inliers.push_back(i);
      cost += d;
    }
  }
  evaluatedCount = set.size();
}

PosePriorCheck::PosePriorCheck(const RelativePosePrior& prior)
    : expectedCentreDirection(prior.centreDirection),
      rotationTolerance(prior.rotationTolerance),
      directionTolerance(prior.directionTolerance) {
  double angle = 0.0;
  Eigen::Vector3d axis;
  // A prior rotation without an angle-axis form leaves the check unusable, and accepts then
  // refuses every pose.
  usable = rotationAngleAxis(prior.rotation, angle, axis);
  if (usable) expectedRotationVector = angle * axis;
}

bool PosePriorCheck::accepts(const RelativePose& pose) const {
  if (!usable) return false;
  double angle = 0.0;
  Eigen::Vector3d axis;
  // A pose rotation without an angle-axis form is rejected.
  if (!rotationAngleAxis(pose.rotation, angle, axis)) return false;
  const Eigen::Vector3d rho = angle * axis;
  for (int j = 0; j < 3; ++j) {
    double delta = expectedRotationVector[j] - rho[j];
    // Components that differ by more than half a turn are compared the short way round: 3.0
    // against -3.0 differs by 6.0, which becomes about -0.283.
    if (std::abs(delta) > kPi) delta += delta >= 0.0 ? -kTwoPi : kTwoPi;
    if (std::abs(delta) > rotationTolerance[j]) return false;
  }
  // Camera centre in first-camera coordinates. Negating the translation flips it, so the direction
  // test can separate two poses that share a rotation.
  const Eigen::Vector3d centre = -pose.rotation.transpose() * pose.translation;
  double alpha = 0.0;
  Eigen::Vector3d w;
  rotationBetweenDirections(centre, expectedCentreDirection, alpha, w);
  for (int j = 0; j < 3; ++j)
    if (std::abs(alpha * w[j]) > directionTolerance[j]) return false;
  return true;
}

std::optional<RelativePose> PosePriorCheck::choosePose(const Eigen::Matrix3d& essential) const {
  std::optional<RelativePose> chosen;
  int passed = 0;
  for (const RelativePose& pose : essentialPoses(essential))
    if (accepts(pose)) {
      ++passed;
      chosen = pose;
    }
  // Exactly one pose must pass. None means the prior contradicts the matrix; several mean the
  // tolerances cannot tell the poses apart, and chosen would merely hold the last.
  if (passed != 1) return std::nullopt;
  return chosen;
}

}  // namespace kwarel::calibration
