#pragma once

// GPS and IMU priors of the images, and control points with scale and orientation constraints,
// as the bundle adjuster asks for them.

#include "kwarel_calibration_bundle/Providers.h"
#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

class BundleExternalsPriorProvider : public bundle::IExternalsPriorProvider {
 public:
  explicit BundleExternalsPriorProvider(CameraImageVector& cameras) : cameras_(&cameras) {}

  // Geolocated images that are not rig secondaries: mean the geolocation, covariance diagonal
  // its accuracies, weight the image's position weight.
  bool positionPrior(const uint64_t& image, bundle::Measurement3& prior) const override;
  void setPositionWeight(const uint64_t& image, double weight) override;
  double gpsOutlierProbability() const override;
  double imuOutlierProbability() const override;
  std::optional<double> gpsCauchyScale() const override;
  std::optional<double> imuCauchyScale() const override;
  // Images with an orientation prior that are not rig secondaries: the internal angles of the
  // rotation the recorded (photogrammetric) angles give, as the camera poses hold them, with
  // standard deviations propagated from the prior's accuracies (unscented).
  bool rotationPrior(const uint64_t& image, bundle::Measurement3& prior) const override;
  void setRotationWeight(const uint64_t& image, double weight) override;

 private:
  CameraImageVector* cameras_;
};

class BundleTrackConstraintProvider : public bundle::ITrackConstraintProvider {
 public:
  BundleTrackConstraintProvider(PointTrackControlVector* controlTracks, ScaleConstraintVector* scaleConstraints,
                                OrientationConstraintVector* orientationConstraints)
      : controlTracks_(controlTracks), scaleConstraints_(scaleConstraints),
        orientationConstraints_(orientationConstraints) {}

  bool controlPointPrior(const uint64_t& track, bundle::Measurement3& prior, int& mask) const override;
  // Raises std::out_of_range "Track index" for a key that is no control track's id.
  void setControlPointWeight(const uint64_t& track, double weight) override;
  std::vector<bundle::ScaleConstraintRecord> scaleConstraints() const override;
  void setScaleConstraintWeight(const uint64_t& index, double weight) override;
  std::vector<bundle::OrientationConstraintRecord> orientationConstraints() const override;
  void setOrientationConstraintWeight(const uint64_t& index, double weight) override;

 private:
  PointTrackControlVector* controlTracks_;
  ScaleConstraintVector* scaleConstraints_;
  OrientationConstraintVector* orientationConstraints_;
};

}  // namespace kwarel::calibration
