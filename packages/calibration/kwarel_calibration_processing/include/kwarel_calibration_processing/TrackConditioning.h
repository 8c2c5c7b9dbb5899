#pragma once

// Preparation of the tie tracks around a bundle adjustment: disabling tracks that would only
// disturb it (duplicates, badly conditioned points) and thinning the tracks per image.

#include <Eigen/Core>

#include <cstdint>
#include <vector>

#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/PointTrack.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImageVector;

// Erases the tracks whose flag is set, keeping the order of the others.
void eraseFlaggedTracks(const std::vector<bool>& flagged, PointTrackVector& tracks);

// Median of the values: the element at n / 2 in ascending order (the upper middle one for an
// even count); the values are reordered. Throws std::logic_error "empty container" for an empty
// list.
double computeMedian(std::vector<double>& values);

// Per-axis standard deviation of the track's point from the reprojection Jacobians of its
// usable observations (in enabled, calibrated images with a ray or a pixel that gives one).
// False with fewer than two usable observations or a singular normal matrix.
bool trackUncertainty(const CameraImageVector& cameras, const PointTrack& track, Eigen::Vector3d& sigma,
                      double& variance);

// Zeroes the rays and weights of the track and clears its adjustment flag.
void disableTrack(PointTrack& track);

void disableBadConditionedTracks(const CameraImageVector& cameras, PointTrackVector& tracks,
                                 const LoggerCallbacks& logger);
// Disables every track whose point has the same X coordinate as an earlier track's.
void disableIdenticalTracks(const CameraImageVector& cameras, PointTrackVector& tracks, const LoggerCallbacks& logger);

// A grid of cells over every enabled calibrated image; each cell keeps the track with the most
// observations through it, and the tracks winning a cell and seen in two images are flagged for
// the adjustment. counts receives, per image, the observations of the flagged tracks.
void selectTracksByImageCells(std::vector<int32_t>& counts, const CameraImageVector& cameras, PointTrackVector& tracks,
                              double subdivision, const LoggerCallbacks& logger);

// The candidate images (ascending, once each) still observed by the tracks flagged for the
// adjustment and the control points: at least two observations with a subdivision of 1 or less
// (every track flagged), else at least one of a track kept by the cell selection.
std::vector<uint64_t> imagesWithObservations(uint64_t threads, const std::vector<uint64_t>& images,
                                             int64_t subdivision, const CameraImageVector& cameras,
                                             PointTrackVector& tracks, PointTrackControlVector& controls,
                                             const LoggerCallbacks& logger);

// Removes the tracks whose squared point deviation reaches ratio times the spread of the centres
// of the cameras seeing them (one per rig capture; an image outside any rig counts once per
// observation) (and those without an uncertainty); returns the fraction
// removed (0 for no tracks). With medianBaseline, it receives the median spread / deviation over
// the kept tracks (0 without any), and the list with its median is logged at trace level.
double removeTracksVarianceBaseline(const CameraImageVector& cameras, PointTrackVector& tracks,
                                    const LoggerCallbacks& logger, double ratio, double* medianBaseline);
// The tie-point form, judging each tie point as the track of its marks and logging its
// "ITP <name> track baseline E / B" at debug level.
double removeTracksVarianceBaseline(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                    const LoggerCallbacks& logger, double ratio, double* medianBaseline);

}  // namespace kwarel::calibration
