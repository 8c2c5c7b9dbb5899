/*
 * Hands measured positions, orientations, control points and distance or direction constraints to
 * the adjuster as mean, spread and weight, and stores the weights it sends back. Records are read
 * on each call from the caller's vectors, so a stored weight is seen by the next query that reads
 * it. Images are addressed by index, control points by track id, and the two constraint kinds by
 * their place in the returned list.
 */
#include "kwarel_calibration_processing/BundlePriorProviders.h"

#include <cmath>
#include <stdexcept>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/Rotation.h"

namespace kwarel::calibration {

namespace {

// Secondary images of a rig yield no record, just like an index past the end, so both prior
// getters report that there is no prior for them.
const CameraImage* priorImage(const CameraImageVector* cameras, uint64_t index) {
  if (index >= cameras->size()) return nullptr;
  const CameraImage& image = (*cameras)[index];
  return image.isRigSecondary() ? nullptr : &image;
}

// The internal angles (those of the pose parameters) of the rotation whose photogrammetric angles
// are given: the recorded orientation means what the placement of a trusted-location calibration
// and the public camera records mean by it.
Eigen::Vector3d internalAnglesOfRecorded(const Eigen::Vector3d& a) {
  Rotation rotation;
  rotation.setAnglesTransposed(a.x(), a.y(), a.z());
  return rotation.angles();
}

}  // namespace

bool BundleExternalsPriorProvider::positionPrior(const uint64_t& index, bundle::Measurement3& prior) const {
  const CameraImage* image = priorImage(cameras_, index);
  if (!image || !image->hasGeolocation()) return false;
  prior.mean = image->geolocation;
  // The accuracies go onto the diagonal as they are stored, without squaring.
  prior.covariance = image->geolocationAccuracy.asDiagonal();
  prior.weight = image->positionWeight;
  return true;
}

void BundleExternalsPriorProvider::setPositionWeight(const uint64_t& index, double weight) {
  if (index < cameras_->size()) (*cameras_)[index].positionWeight = weight;
}

double BundleExternalsPriorProvider::gpsOutlierProbability() const { return cameras_->gpsOutlierProbability; }
double BundleExternalsPriorProvider::imuOutlierProbability() const { return cameras_->imuOutlierProbability; }
std::optional<double> BundleExternalsPriorProvider::gpsCauchyScale() const { return cameras_->gpsCauchyLossScale(); }
std::optional<double> BundleExternalsPriorProvider::imuCauchyScale() const { return cameras_->imuCauchyLossScale(); }

bool BundleExternalsPriorProvider::rotationPrior(const uint64_t& index, bundle::Measurement3& prior) const {
  const CameraImage* image = priorImage(cameras_, index);
  if (!image || !image->orientationPrior.valid) return false;
  const OpkPrior& p = image->orientationPrior;
  const Eigen::Vector3d a(p.omegaRadians(), p.phiRadians(), p.kappaRadians());
  const Eigen::Vector3d s(p.omegaAccuracyRadians(), p.phiAccuracyRadians(), p.kappaAccuracyRadians());
  // The mapping between the two angle conventions is not linear, so the accuracies cannot simply
  // be carried over. They are propagated by mapping points around the prior and measuring their
  // spread.
  const Eigen::Vector3d centre = internalAnglesOfRecorded(a);
  // Six sigma points of equal weight around the prior angles, mapped and unwrapped against the
  // mapped centre.
  Eigen::Matrix<double, 3, 6> mapped;
  for (int i = 0; i < 3; ++i)
    for (int sign = 0; sign < 2; ++sign) {
      Eigen::Vector3d x = a;
      // The factor sqrt(3) makes six equally weighted points reproduce the input spread. For an
      // accuracy of 0.01 the two points of an axis lie 0.01732 away, their squares sum to 0.0006,
      // and a sixth of that is 0.0001, or 0.01 squared.
      x(i) += (sign == 0 ? 1.0 : -1.0) * std::sqrt(3.0) * s(i);
      Eigen::Vector3d y = internalAnglesOfRecorded(x);
      // Angles jump by a full turn at the end of their range, which would blow up the spread. With
      // the centre at 3.1 and a mapped angle of -3.1, adding 2 pi gives 3.183, a distance of 0.083
      // instead of 6.2.
      for (int c = 0; c < 3; ++c) {
        while (y(c) - centre(c) > M_PI) y(c) -= 2.0 * M_PI;
        while (centre(c) - y(c) > M_PI) y(c) += 2.0 * M_PI;
      }
      mapped.col(i + 3 * sign) = y;
    }
  const Eigen::Vector3d mean = mapped.rowwise().mean();
  const Eigen::Matrix<double, 3, 6> centred = mapped.colwise() - mean;
  const Eigen::Matrix3d covariance = centred * centred.transpose() / 6.0;
  // The mean given out is the mapped prior itself; the average of the six points serves only to
  // centre the spread. The diagonal carries standard deviations, as the square root shows, and the
  // correlations between angles are dropped.
  prior.mean = centre;
  prior.covariance = covariance.diagonal().cwiseSqrt().asDiagonal();
  prior.weight = 1.0;
  return true;
}

void BundleExternalsPriorProvider::setRotationWeight(const uint64_t& index, double weight) {
  if (index < cameras_->size()) (*cameras_)[index].orientationWeight = weight;
}

bool BundleTrackConstraintProvider::controlPointPrior(const uint64_t& key, bundle::Measurement3& prior,
                                                      int& mask) const {
  if (!controlTracks_) return false;
  // The key is the track id, matching the keys BundleDataProvider gives control tracks. The first
  // ground control point with that id wins.
  for (const PointTrackControl& track : controlTracks_->points) {
    if (!track.isGroundControlPoint() || track.id < 0 || static_cast<uint64_t>(track.id) != key) continue;
    prior.mean = track.referencePosition;
    prior.covariance = track.accuracy.asDiagonal();
    prior.weight = track.weight;
    // A GCP3D point sets the three low mask bits, other ground control types just the lower two.
    mask = track.type == GCP3D ? 7 : 3;
    return true;
  }
  return false;
}

// An unknown key throws here, whereas the image weight setters quietly ignore an index past the
// end.
void BundleTrackConstraintProvider::setControlPointWeight(const uint64_t& key, double weight) {
  if (controlTracks_)
    for (PointTrackControl& track : controlTracks_->points)
      if (track.id >= 0 && static_cast<uint64_t>(track.id) == key) {
        track.weight = weight;
        return;
      }
  throw std::out_of_range("Track index");
}

// One record per constraint, in the same order, because the adjuster's index comes back to
// setScaleConstraintWeight. The larger of accuracy and tolerance counts: 0.01 with a tolerance of
// 0.05 gives 0.05.
std::vector<bundle::ScaleConstraintRecord> BundleTrackConstraintProvider::scaleConstraints() const {
  std::vector<bundle::ScaleConstraintRecord> records;
  if (!scaleConstraints_) return records;
  for (const types::ScaleConstraint& c : *scaleConstraints_)
    records.push_back({c.distance, std::max(c.distanceAccuracy, c.tolerance), c.weight, c.firstPoint, c.secondPoint});
  return records;
}

void BundleTrackConstraintProvider::setScaleConstraintWeight(const uint64_t& index, double weight) {
  if (!scaleConstraints_) throw std::out_of_range("vector::_M_range_check");
  scaleConstraints_->at(index).weight = weight;
}

std::vector<bundle::OrientationConstraintRecord> BundleTrackConstraintProvider::orientationConstraints() const {
  std::vector<bundle::OrientationConstraintRecord> records;
  if (!orientationConstraints_) return records;
  for (const types::OrientationConstraint& c : *orientationConstraints_)
    records.push_back({c.axisVector(), c.angleAccuracyDegrees, c.weight, c.firstPoint, c.secondPoint});
  return records;
}

// A missing list throws the same exception type as an index past the end, so callers need to
// handle one case.
void BundleTrackConstraintProvider::setOrientationConstraintWeight(const uint64_t& index, double weight) {
  if (!orientationConstraints_) throw std::out_of_range("vector::_M_range_check");
  orientationConstraints_->at(index).weight = weight;
}

}  // namespace kwarel::calibration
