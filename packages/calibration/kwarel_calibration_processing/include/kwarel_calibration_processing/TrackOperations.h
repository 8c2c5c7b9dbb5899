#pragma once

// Triangulation and cleaning of tie-point tracks against the calibrated cameras.

#include <Eigen/Core>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kwarel_calibration_optimization/PointPairs.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel {
class AbstractCamera;
}

namespace kwarel::calibration {

class CameraImageVector;

// Linear triangulation from the rays of the observations in enabled, calibrated images; a
// missing ray is computed from the pixel, and an observation whose pixel cannot be inverted
// loses its weight and ray. With skipLowWeights, observations weighted below 0.5 are left out.
// The error becomes -1; false with fewer than two rays. Tracks have it as PointTrack's member.
bool compute3DPointLinear(ImageMarkSet& track, const CameraImageVector& cameras, const LoggerCallbacks& logger,
                          bool skipLowWeights = false);

// Robust linear triangulation: every pair of usable rays proposes a point and the one that projects
// within 10 px of the most observations wins (ties to the smaller error sum); afterwards the
// observations within 10 px have weight 1, the others 0. The error becomes -1; false (the point
// unchanged) with fewer than two rays. Control tracks and tie points have it as their member
// compute3DPointLinearRobust, defined here.

// Levenberg-Marquardt refinement of the track's point from the rays' linear point over the rays of
// its usable observations (enabled, calibrated images; with skipLowWeights none weighted below
// 0.5; never a negative weight), each residual divided by its keypoint scale, at most 30
// iterations, stopping at the target cost; the observation weights take no part in it. With
// resetWeights, observations in unusable images get weight 0 and the used ones 1. A missing ray is
// computed from the pixel; a pixel that cannot be inverted loses its ray and weight for good. The
// error becomes the final cost (half the mean squared residual). False (point and error unchanged)
// with fewer than two usable observations. Tracks have it as PointTrack's member.
bool refine3DPointWithWeights(ImageMarkSet& track, const CameraImageVector& cameras, double targetCost,
                                     bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger);
// The calibration strategies' name for the weighted refinement.
inline bool compute3DPointLinearWithWeights(PointTrack& track, const CameraImageVector& cameras, double targetCost,
                                            bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger) {
  return track.compute3DPointLinearWithWeights(cameras, targetCost, resetWeights, skipLowWeights, logger);
}
inline bool compute3DPointLinearWithWeights(ImageMarkSet& track, const CameraImageVector& cameras, double targetCost,
                                            bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger) {
  return refine3DPointWithWeights(track, cameras, targetCost, resetWeights, skipLowWeights, logger);
}

// The same refinement from the track's stored point, for the merging steps: a merge refines a
// track that already has a good point. The flag after skipLowWeights has no effect.
bool triangulateTrackWeighted(PointTrack& track, const CameraImageVector& cameras, double costThreshold,
                              bool resetWeights, bool skipLowWeights, bool flag, const LoggerCallbacks& logger);

// One entry per distinct internals object of the images, each holding the value.
std::map<const AbstractCamera*, int32_t> internalsValueMap(const CameraImageVector& cameras, int32_t value);

// Removes the observations weighted below the value and the tracks left with fewer than two.
// Returns the fraction of tracks removed.
double removeTracksByWeight(PointTrackVector& tracks, const LoggerCallbacks& logger, double weight);
double removeTracksByWeight(IntersectionTrackVector& itps, const LoggerCallbacks& logger, double weight);

// Removes every observation whose track does not project visibly into its image, or, with a
// threshold, lies farther than it; then the tracks left with fewer than two observations.
// Returns the fraction of tracks removed.
double removeProjectionsByError(const CameraImageVector& cameras, PointTrackVector& tracks,
                                const LoggerCallbacks& logger, std::optional<double> threshold = std::nullopt);
double removeProjectionsByError(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                const LoggerCallbacks& logger, std::optional<double> threshold = std::nullopt);

// Removes the tracks whose stored error is at or above the threshold; an error that is not a
// number stays, and so does -1 (not computed) for any positive threshold. The errors are not
// recomputed here. Returns the fraction of tracks removed.
double removeTracksByError(PointTrackVector& tracks, double threshold, const LoggerCallbacks& logger);
double removeTracksByError(IntersectionTrackVector& itps, double threshold, const LoggerCallbacks& logger);

// Runs a filter of calibrated tracks on the tie points, each as the track of its marks: the tie
// points whose track the filter removes go, the others keep their order and the marks whose
// observations are left, with the track's point, weights and error. The tie-point forms of the
// track filters are made this way, so both containers follow one rule.
void filterItpsAsTracks(IntersectionTrackVector& itps, const std::function<void(PointTrackVector&)>& filter);

// What a track's error divides its squared residuals by: twice its number of observations (the
// statistics of a set) or twice the number of those that project (rmsTrackReprojectionError).
enum class TrackErrorCount { AllObservations, ProjectedObservations };

// One pass over the tracks that sets every track's error, sqrt(sum / (2 n)) with n as counted, -1
// below two observations or when nothing projects, and gathers the sums of the whole set. The
// sums do not depend on the number of threads.
struct TrackReprojectionSums {
  double squaredSum = 0.0;     // scale-normalised squared residuals of the projecting observations
  std::size_t residuals = 0;   // projecting observations of the tracks with two or more
  std::size_t observations = 0;  // all observations of all tracks
  std::vector<std::size_t> tracksBySize;  // number of tracks per observation count (the index)
  // RMS of the residuals, 0 when none projects.
  double rms() const;
};
TrackReprojectionSums trackReprojectionSums(const CameraImageVector& cameras, PointTrackVector& tracks,
                                            TrackErrorCount count);

// The channel the statistics lines go to, normally a member of LoggerCallbacks (its info).
using StatisticsLine = std::function<void(const std::string&)>;

// Sets every track's error (see trackReprojectionSums) and writes two lines to `line`: label,
// " error: ", RMS error, " nrProjections: ", " nrTracks "; then label, " nrTracks [with size]: "
// and per length class (0 to 5 each, "5-10", "10-20", "20-50", ">50") its count and " [class] ".
// Returns the RMS error; with no residual at all it writes nothing and returns 0.
double logTrackReprojectionStatistics(const CameraImageVector& cameras, PointTrackVector& tracks,
                                      const std::string& label, const StatisticsLine& line);
// The same over the triangulated tie points (their error is set; the others are neither counted
// nor changed) and over the control points that are triangulated or have a known position.
double logTrackReprojectionStatistics(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                      const std::string& label, const StatisticsLine& line);
double logTrackReprojectionStatistics(const CameraImageVector& cameras, PointTrackControlVector& controls,
                                      const std::string& label, const StatisticsLine& line);

// Removes the candidate observations whose pixel lies outside its image, borders included in the
// image (or whose image does not exist), and the records left with fewer than two observations.
// Returns the fraction of records removed; an empty verbose channel throws before any change.
double removeTracksFeatureInside(PointTrackStructVector& records, const CameraImageVector& cameras,
                                 const LoggerCallbacks& logger);

// Triangulation of bearing pairs of two cameras whose frames are related by X1 = R (X2 - t): the
// second centre lies at -R t in the first frame and a second bearing b2 points along R b2 there.
// For each pair, in input order, the point of the first ray closest to the second ray, in the
// first frame. Only the bearings' directions matter; parallel rays, which fix no point, give a
// point that is not finite.
// The pairs' weights are not read.
std::vector<Eigen::Vector3d> triangulateBearingPairs(const Eigen::Matrix3d& rotation, const Eigen::Vector3d& translation,
                                                     const std::vector<WeightedPointPair>& correspondences);
// The initial-pair calibration's name for it.
inline std::vector<Eigen::Vector3d> triangulateTwoView(const Eigen::Matrix3d& rotation,
                                                       const Eigen::Vector3d& translation,
                                                       const std::vector<WeightedPointPair>& correspondences) {
  return triangulateBearingPairs(rotation, translation, correspondences);
}

}  // namespace kwarel::calibration
