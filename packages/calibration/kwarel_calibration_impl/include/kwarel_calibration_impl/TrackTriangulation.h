#pragma once

// Robust placement of one track: damped Gauss-Newton steps on the weighted reprojection
// residuals of its point, alternating with an expectation-maximisation of observation weights
// under a 2-D Gaussian noise model against a uniform outlier density, so that wrong
// observations lose their weight.

#include <Eigen/Core>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/PointTrack.h"

namespace kwarel::calibration {

class TrackTriangulationContext {
 public:
  // Neither is owned; both outlive the context.
  TrackTriangulationContext(const CameraImageVector* cameras, const LoggerCallbacks* loggers)
      : cameras(cameras), loggers(loggers) {}

  // Refines the track's point in five EM cycles of at most 30 damped steps each. The noise
  // covariance keeps a determinant of at least minNoiseDeterminant (625: 5 px per axis). False,
  // with position, error and weights unchanged, with fewer than two observations in enabled,
  // calibrated images that have (or get) a ray. Log lines only when verbose.
  bool bundleStrEM(PointTrack& track, double minNoiseDeterminant, bool verbose);
  // bundleStrEM on a control point; its outcome becomes the point's active flag.
  bool refineControlTrack(PointTrackControl& control, double minNoiseDeterminant, bool verbose);

  // The per-axis standard deviation of the track's point (see trackUncertainty).
  bool trackUncertainty(const PointTrack& track, Eigen::Vector3d& sigma, double& variance) const;

  const CameraImageVector* cameras;
  Eigen::Vector3d step = Eigen::Vector3d::Zero();
  Eigen::Vector3d gradient = Eigen::Vector3d::Zero();
  const LoggerCallbacks* loggers;
};

// The weighted linear triangulation with the weights as they are (only negative ones left out).
bool computeTrackPoint(PointTrack& track, const CameraImageVector& cameras, double tolerance,
                       const LoggerCallbacks& loggers);

}  // namespace kwarel::calibration
