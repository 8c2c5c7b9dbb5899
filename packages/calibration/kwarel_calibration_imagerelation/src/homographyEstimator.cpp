#include "kwarel_calibration_imagerelation/homographyEstimator.h"

#include <Eigen/Geometry>
#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>

#include "kwarel_calibration_imagerelation/HomographyTransfer.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"

namespace kwarel::calibration {

namespace {

constexpr double kMinDepth = 1e-10;
constexpr double kSamePoint2 = 1e-10;
constexpr double kCollinear = 2.220446049250313e-16;

Eigen::Vector3d unit(const Eigen::Vector3d& v) {
  const double n2 = v.squaredNorm();
  return n2 > 0.0 ? Eigen::Vector3d(v / std::sqrt(n2)) : v;
}

template <class Data>
bool acceptsSamplePair(const Data& pairs, const std::vector<std::uint64_t>& chosen, std::uint64_t candidate) {
  const Eigen::Vector3d s = unit(pairs[candidate].source);
  const Eigen::Vector3d t = unit(pairs[candidate].target);
  for (const std::uint64_t p : chosen) {
    if ((s - unit(pairs[p].source)).squaredNorm() < kSamePoint2) return false;
    if ((t - unit(pairs[p].target)).squaredNorm() < kSamePoint2) return false;
  }
  for (std::size_t i = 0; i < chosen.size(); ++i)
    for (std::size_t j = i + 1; j < chosen.size(); ++j) {
      Eigen::Matrix3d side;
      side << s, unit(pairs[chosen[i]].source), unit(pairs[chosen[j]].source);
      if (std::abs(side.determinant()) < kCollinear) return false;
      side << t, unit(pairs[chosen[i]].target), unit(pairs[chosen[j]].target);
      if (std::abs(side.determinant()) < kCollinear) return false;
    }
  return true;
}

// Moves the points to their centroid and scales them to a mean distance of √2.
Eigen::Matrix3d normalisingTransform(const std::vector<Eigen::Vector2d>& points) {
  Eigen::Vector2d centroid = Eigen::Vector2d::Zero();
  for (const Eigen::Vector2d& p : points) centroid += p;
  centroid /= static_cast<double>(points.size());
  double mean = 0.0;
  for (const Eigen::Vector2d& p : points) mean += (p - centroid).norm();
  mean /= static_cast<double>(points.size());
  // Points that all coincide have no spread: √2 / 0 would make the transform infinite and the
  // whole fit NaN; scale 1 keeps it finite and the sample is then found degenerate.
  const double scale = mean > 0.0 ? std::sqrt(2.0) / mean : 1.0;
  Eigen::Matrix3d T;
  T << scale, 0, -scale * centroid.x(), 0, scale, -scale * centroid.y(), 0, 0, 1;
  return T;
}

// The local focal length of one side's camera, read once per camera for the perspective and
// spherical models, whose focal length is the same over the whole image.
class SideFocal {
 public:
  double operator()(const AbstractCamera& camera, double squaredRadius) {
    if (&camera != camera_) {
      camera_ = &camera;
      const std::int32_t model = camera.sensorModel();
      constant_ = model == 0 || model == 2;
      focal_ = constant_ ? camera.focal() : 0.0;
    }
    return constant_ ? focal_ : camera.focalAt(squaredRadius);
  }

 private:
  const AbstractCamera* camera_ = nullptr;
  bool constant_ = false;
  double focal_ = 0.0;
};

// The scaled symmetric transfer error of one pair in pixels² with the two sides' cameras; false
// when a ray does not point into its image or a transferred point is not finite.
bool scaledSymmetricError(const Eigen::Matrix3d& H, const Eigen::Matrix3d& inverse, const WeightedPointPair& pair,
                          const AbstractCamera& g1, const AbstractCamera& g2, SideFocal& localFocal1,
                          SideFocal& localFocal2, double& error) {
  const Eigen::Vector3d& s = pair.source;
  const Eigen::Vector3d& t = pair.target;
  if (!s.allFinite() || !t.allFinite()) return false;
  if (s.z() <= kMinDepth || t.z() <= kMinDepth) return false;
  const Eigen::Vector2d p = s.hnormalized(), q = t.hnormalized();
  const Eigen::Vector2d pt = transferPoint(inverse, q);
  const Eigen::Vector2d qt = transferPoint(H, p);
  if (!pt.allFinite() || !qt.allFinite()) return false;
  const Eigen::Vector2d a = localFocal1(g1, p.squaredNorm()) * p - localFocal1(g1, pt.squaredNorm()) * pt;
  const Eigen::Vector2d b = localFocal2(g2, q.squaredNorm()) * q - localFocal2(g2, qt.squaredNorm()) * qt;
  error = a.squaredNorm() + b.squaredNorm();
  return true;
}

}  // namespace

bool isValidHomography(const Eigen::Matrix3d& H) { return H.allFinite() && H.squaredNorm() != 0.0; }

bool isValidHomographySample(const PointPairSet& pairs, const std::vector<std::uint64_t>& chosen,
                                 std::uint64_t candidate) {
  return acceptsSamplePair(pairs, chosen, candidate);
}

bool isValidHomographySample(const PointPairSubset& pairs, const std::vector<std::uint64_t>& chosen,
                                 std::uint64_t candidate) {
  return acceptsSamplePair(pairs, chosen, candidate);
}

void HomographyHypothesis::fit(const PointPairSubset& subset) { fitHomography(*this, subset); }

bool homographyFromPairs(HomographyHypothesis& hypothesis, const PointPairSubset& subset) {
  std::vector<Eigen::Vector2d> a, b;
  for (std::size_t i = 0; i < subset.size(); ++i) {
    const Eigen::Vector3d& s = subset[i].source;
    const Eigen::Vector3d& t = subset[i].target;
    if (s.z() > kMinDepth && t.z() > kMinDepth) {
      a.push_back(s.hnormalized());
      b.push_back(t.hnormalized());
    }
  }
  if (a.size() < 4) return false;
  const Eigen::Matrix3d Ta = normalisingTransform(a), Tb = normalisingTransform(b);
  // The null vector of the 2N × 9 design matrix: the right singular vector of its smallest
  // singular value. Four pairs give 8 rows, whose thin V would lack that vector.
  Eigen::MatrixXd design(2 * a.size(), 9);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Eigen::Vector3d p = Ta * a[i].homogeneous();
    const Eigen::Vector3d q = Tb * b[i].homogeneous();
    const auto r = static_cast<Eigen::Index>(2 * i);
    design.row(r) << 0, 0, 0, -p.x(), -p.y(), -1, q.y() * p.x(), q.y() * p.y(), q.y();
    design.row(r + 1) << p.x(), p.y(), 1, 0, 0, 0, -q.x() * p.x(), -q.x() * p.y(), -q.x();
  }
  const Eigen::JacobiSVD<Eigen::MatrixXd> svd(design, a.size() == 4 ? Eigen::ComputeFullV : Eigen::ComputeThinV);
  const Eigen::VectorXd h = svd.matrixV().col(8);
  Eigen::Matrix3d Hn;
  Hn << h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8];
  Eigen::Matrix3d H = Tb.inverse() * Hn * Ta;
  H /= H(2, 2);
  hypothesis.homography = H;
  return true;
}

void SupersetScaledSymmetricErrorEstimator::evaluate(const Eigen::Matrix3d& H, const PointPairSet& pairs) {
  evaluatedCount = pairs.size();
  cost = 0.0;
  inliers.clear();
  if (inliers.capacity() < pairs.size()) inliers.reserve(pairs.size());
  camerasA.cursor = 0;
  camerasB.cursor = 0;
  if (!isUsableHomography(H)) return;
  const Eigen::Matrix3d inverse = H.inverse();
  if (!isUsableHomography(inverse)) return;
  const double bound = threshold * threshold;
  std::size_t scored = 0;
  SideFocal localFocal1, localFocal2;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // The ranges' cursors only move forward, so a skipped pair leaves them where the next needs them.
    const AbstractCamera& g1 = camerasA.advanceTo(i);
    const AbstractCamera& g2 = camerasB.advanceTo(i);
    double D = 0.0;
    if (!scaledSymmetricError(H, inverse, pairs.pairs[i], g1, g2, localFocal1, localFocal2, D)) continue;
    if (D < bound) inliers.push_back(i);
    cost += D;
    ++scored;
  }
  cost /= static_cast<double>(scored);
}

bool ScaledSymmetricErrorEstimator::pointError(const Eigen::Matrix3d& H, const Eigen::Matrix3d& inverse,
                                               const WeightedPointPair& pair, double& error) const {
  SideFocal localFocal1, localFocal2;
  return scaledSymmetricError(H, inverse, pair, *cameraA, *cameraB, localFocal1, localFocal2, error);
}

void ScaledSymmetricErrorEstimator::evaluate(const Eigen::Matrix3d& H, const PointPairSet& pairs) {
  if (cameraA == nullptr || cameraB == nullptr) {
    logError() << "Cameras were not initialized correctly!";
    return;
  }
  // The cameras are borrowed for the evaluation: non-owning handles.
  const auto borrow = [](const AbstractCamera* camera) {
    return std::shared_ptr<const AbstractCamera>(std::shared_ptr<const AbstractCamera>(), camera);
  };
  SupersetScaledSymmetricErrorEstimator superset(CameraRanges(borrow(cameraA)), CameraRanges(borrow(cameraB)),
                                                 threshold);
  superset.inliers.swap(inliers);
  superset.evaluate(H, pairs);
  inliers.swap(superset.inliers);
  evaluatedCount = superset.evaluatedCount;
  cost = superset.cost;
}

}  // namespace kwarel::calibration
