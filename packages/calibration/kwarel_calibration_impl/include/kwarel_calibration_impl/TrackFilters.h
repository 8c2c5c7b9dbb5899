#pragma once

// Filters of calibrated tie-point tracks used by the calibration strategies: by the size of the
// point's error ellipse, by its uncertainty against the spacing of the cameras, by length, and
// of the cameras by the number of tracks that tie them.

#include <Eigen/Core>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

// Removes the tracks whose error-ellipse size |sigma| exceeds factor times the median over the
// tracks with a computable uncertainty (others count as 0 and stay). Without any computable
// uncertainty nothing changes. Logs "Remove error ellipse n -> m" at info; returns the fraction
// removed.
double removeErrorEllipse(PointTrackVector& tracks, const CameraImageVector& cameras, double factor,
                          const LoggerCallbacks& logger);

// The standard deviations of a tie point's position and the residual variance of its marks, as
// for a calibrated track of those marks; false when there are too few usable marks or the normal
// matrix is singular.
bool computeErrorEllipse(const CameraImageVector& cameras, const IntersectionTrack& itp, Eigen::Vector3d& sigma,
                         double& variance);

// The tie-point form of removeErrorEllipse, logging every tie point's size against the median
// at debug level. Tie points none of which has a computable ellipse are left unchanged
// ("Remove error ellipse n -> n").
void removeTracksErrorEllipse(IntersectionTrackVector& itps, const CameraImageVector& cameras, double factor,
                              const LoggerCallbacks& logger);

// Keeps the tracks whose |sigma|^2 is at most the sum, over their observations, of the squared
// distance from the observing camera to its nearest other camera (outside its rig capture). When
// fewer than a quarter would stay, warns and changes nothing. Returns the fraction removed.
double removeTracksVariance(const CameraImageVector& cameras, PointTrackVector& tracks, const LoggerCallbacks& logger);

// Keeps the tracks (tie points) with more than `minimum` observations (marks); logs "Remove tracks size: " when some go.
// Returns the fraction removed.
double removeTracksBySize(PointTrackVector& tracks, std::size_t minimum, const LoggerCallbacks& logger);
double removeTracksBySize(IntersectionTrackVector& itps, std::size_t minimum, const LoggerCallbacks& logger);
// Drops the tracks with at most one observation.
inline void removeShortTracks(PointTrackVector& tracks, const LoggerCallbacks& logger) {
  removeTracksBySize(tracks, 1, logger);
}

// Takes the calibration from every calibrated image of the mask (of another size than the images:
// all) seen by at most minTracks tracks; with allRigsStandard a rig secondary whose reference is
// calibrated is judged with it instead. Rig secondaries whose reference has no calibration left
// lose theirs too, with or without allRigsStandard. Then removes the observations in uncalibrated images and the tracks left with
// fewer than two. counts gives the tracks per image (empty: counted here). Returns the fraction of
// the tracks removed.
double filterCameraTracks(CameraImageVector& cameras, PointTrackVector& tracks, int minTracks, bool allRigsStandard,
                          const LoggerCallbacks& logger, const std::vector<bool>& mask = {},
                          std::vector<int32_t> counts = {});

// Takes the calibration from every image seen by at most maxTracks track observations and at most
// maxControls control-point observations; with rigsTogether a rig capture goes only as a whole,
// when its reference and every secondary are that weak. Then removes the observations in
// uncalibrated images and the tracks left with fewer than two. Returns the fraction of the tracks
// removed.
double filterCameraTracks(CameraImageVector& cameras, PointTrackVector& tracks, int maxTracks, bool rigsTogether,
                          const PointTrackControlVector& controls, int maxControls, const LoggerCallbacks& logger);
// The re-matching's name for the form with control points.
inline double filterCameraTracksWithControls(CameraImageVector& cameras, PointTrackVector& tracks, int maxTracks,
                                             bool rigsTogether, const PointTrackControlVector& controls,
                                             int maxControls, const LoggerCallbacks& logger) {
  return filterCameraTracks(cameras, tracks, maxTracks, rigsTogether, controls, maxControls, logger);
}

// With some image disabled (without its calibration; the status is not looked at): removes the
// tie points' marks in disabled images (or in no image)
// and the tie points left with fewer than minimumMarks; logs "Filter uncalibrated camera ITPs: "
// at info. With every image enabled nothing happens and nothing is logged.
void filterUncalibratedCameraITPs(IntersectionTrackVector& itps, const CameraImageVector& cameras,
                                  uint64_t minimumMarks, const LoggerCallbacks& logger);

// The clean-up of a finished cluster after its final bundle: observations weighted below 0.5 and
// projections that no longer fit go, then (with varianceFilter) tracks uncertain against the
// camera spacing, tracks with an error ellipse above 50 times the median and tracks left with one
// observation; the statistics are logged under the label, the cameras of the mask with at most 20
// tracks lose their calibration, and the statistics are logged again under label + " filtered".
// Returns the per-image observation counts taken before the camera filter.
std::vector<int32_t> cleanUpClusterTracks(CameraImageVector& cameras, PointTrackVector& tracks,
                                          const std::vector<bool>& mask, bool allRigsStandard, bool varianceFilter,
                                          const std::string& label, const LoggerCallbacks& logger);

// Per sensor with at least 11 tracks, the median over the tracks of their mean distance from the
// sensor's observing camera centres to the point (logged; fewer give no entry and a log line).
std::unordered_map<uint64_t, double> computeTrackDistanceMedians(const PointTrackVector& tracks,
                                                                 const CameraImageVector& cameras,
                                                                 const LoggerCallbacks& logger);
std::unordered_map<uint64_t, double> computeTrackDistanceMedians(const IntersectionTrackVector& itps,
                                                                 const CameraImageVector& cameras,
                                                                 const LoggerCallbacks& logger);

// Removes the observations at or beyond their sensor's distance (no entry: no limit) and the
// tracks left with one or none; returns the fraction of tracks removed.
double removeTracksDist(PointTrackVector& tracks, const CameraImageVector& cameras,
                        const std::unordered_map<uint64_t, double>& thresholds, const LoggerCallbacks& logger);
double removeTracksDist(IntersectionTrackVector& itps, const CameraImageVector& cameras,
                        const std::unordered_map<uint64_t, double>& thresholds, const LoggerCallbacks& logger);

// Makes the tracks consistent where a feature (image, feature id) lies in several tracks: an
// observation of a later track sharing a feature moves into the earlier one when it projects
// within 9 px of its point and the refined copy keeps its error within maxError; tracks equal to
// or contained in another (by images) are emptied; repeated until nothing moves. Finally every
// feature stays only in the track with the smallest error (the earlier one between equal errors)
// and the tracks left with one observation or none go. Every track ends with its observations
// sorted by image and its id (a tie point's index) equal to its position when the features were
// last indexed. Observations without a feature id tie no tracks together.
// Run as PointTrackVector::computeConsistentTracks and IntersectionTrackVector::computeConsistentTracks
// (members declared with the containers, defined in ConsistentTracks.cpp).

}  // namespace kwarel::calibration
