#pragma once

// Keeping a free block in a well-conditioned frame: centred on its cameras, along their
// principal axes, at a set spread, and, on request, turned upright.

#include <Eigen/Core>

#include <cstdint>
#include <vector>

#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

// Mean and covariance (divided by n) of the centres of the enabled images of the list (empty:
// every image); logged at debug as "mean cameras: " and "covariance cameras: ". Without an
// enabled image both are NaN.
void computeCameraCentreStatistics(const CameraImageVector& images, const std::vector<int32_t>& list,
                                   Eigen::Vector3d& mean, Eigen::Matrix3d& covariance, const LoggerCallbacks& logger);

// The same over the tracks with more than one observation, each weighted by its observation
// count; logged as "mean tracks: " and "covariance tracks: ".
void computeTrackStatistics(const PointTrackVector& tracks, Eigen::Vector3d& mean, Eigen::Matrix3d& covariance,
                            const LoggerCallbacks& logger);

// Votes over the enabled images whether the scene looks upright: an image counts when, at unit
// distance along the rays of its upper and lower centre pixels, the upper point is not below the
// lower one (oblique scenes), or when the image's up and right directions turn counter-clockwise
// seen from above (other scenes). True when at least half (integer division) count.
bool isUpDirection(const CameraImageVector& images, const LoggerCallbacks& logger, bool obliqueScene);

// Moves the listed images (empty: all; disabled images stay) and every track into the frame of
// the enabled centres: centroid at the origin, principal axes (largest spread first) along x, y
// and z by a proper rotation, root-mean-square distance targetSpread squared. Nothing changes when
// the scale f = targetSpread^2 / spread is within tolerance of 1 (a negative tolerance always
// applies); a transform that is not finite is skipped. With upCheck the scene is then turned 180
// degrees about x when isUpDirection says it is not upright.
void normalizeSceneFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                         const LoggerCallbacks& logger, double targetSpread, double tolerance, bool upCheck,
                         bool obliqueScene);
// The strategies' name for it.
inline void alignToLocalFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                              const LoggerCallbacks& logger, double targetSpread, double tolerance, bool upCheck,
                              bool obliqueScene) {
  normalizeSceneFrame(images, list, tracks, logger, targetSpread, tolerance, upCheck, obliqueScene);
}
// The incremental calibration's name for it.
inline void normalizeImageFrame(CameraImageVector& images, const std::vector<int32_t>& list, PointTrackVector& tracks,
                                const LoggerCallbacks& logger, double targetSpread, double tolerance, bool upCheck,
                                bool obliqueScene) {
  normalizeSceneFrame(images, list, tracks, logger, targetSpread, tolerance, upCheck, obliqueScene);
}

}  // namespace kwarel::calibration
