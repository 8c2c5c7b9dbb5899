/*
 * Triangulates tracks from their viewing rays, removes weak observations and tracks, and reports
 * reprojection statistics. Templates serve tie tracks, control tracks and intersection tie points
 * alike through the access functions; the removal filters are written for tracks, and tie points
 * pass through them as temporary tracks whose results are copied back. Weights, rays, position and
 * error stored in a track are the shared state: triangulation writes them and the filters judge by
 * them, so positions and errors must be current before filtering.
 */
#include "kwarel_calibration_processing/TrackOperations.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

#include "kwarel_calibration_types/CameraImage.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_types/PointTriangulation.h"
#include "TrackAccess.h"

namespace kwarel::calibration {

namespace {

// The ray list of one call, with room for every observation of the track.
template <class Track>
std::vector<ImagePoint> rayList(Track& track) {
  std::vector<ImagePoint> points;
  points.reserve(access::observations(track).size());
  return points;
}

// The sign is tested before the cast, since a negative index would become a huge unsigned one.
bool usableImage(const CameraImageVector& cameras, int32_t index) {
  return index >= 0 && static_cast<std::size_t>(index) < cameras.size() &&
         cameras[static_cast<std::size_t>(index)].isCalibratedAndEnabled();
}

// Which triangulation gathers the rays: it names the failed pixel-to-ray line and decides whether
// negative weights take part and whether weights are reset.
enum class Gathering { Linear, Robust, Weighted, WeightedWithReset };

// The rays of the track's observations that take part.
template <class Track>
void collectRays(Track& track, const CameraImageVector& cameras, const LoggerCallbacks& logger, Gathering gathering,
                 bool skipLowWeights, std::vector<ImagePoint>& points) {
  // Resetting means that an observation taking part ends with weight 1 and one in an unusable
  // image with 0. The weight tests further down still see the old values, so an observation they
  // skip keeps its weight even in this mode.
  const bool reset = gathering == Gathering::WeightedWithReset;
  // The robust triangulation has set every weight to 0 or 1 itself.
  const bool skipNegative = gathering != Gathering::Robust;
  for (auto& o : access::observations(track)) {
    if (!usableImage(cameras, o.imageIndex)) {
      if (reset) access::weight(o) = 0.0;
      continue;
    }
    // A negative weight excludes the observation and survives a reset, because this test comes
    // before the weight is overwritten.
    if (skipNegative && access::weight(o) < 0.0) continue;
    if (skipLowWeights && access::weight(o) < 0.5) continue;
    const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
    // The ray is cached in the observation, so later calls skip the inversion. Code that changes a
    // pixel or the camera model has to zero the ray, or the old direction stays in use.
    if (isZeroVector(o.ray) && !image.camera->pixelToRay(o.pixel, o.ray)) {
      std::ostringstream text;
      if (gathering == Gathering::Linear) text << "compute3DPointLinear ";
      if (gathering == Gathering::Robust) text << "compute3DPointLinearRobust cam " << image.fileName() << " ";
      text << "could not inverse trans " << o.pixel.x() << " " << o.pixel.y();
      logger.log(10, text.str());
      access::weight(o) = 0.0;
      // A failed inversion may have written something into the ray; zeroing it keeps the
      // observation marked as having none, which the robust pass tests when it assigns weights.
      o.ray.setZero();
      continue;
    }
    if (reset) access::weight(o) = 1.0;
    ImagePoint point;
    point.pixel = o.pixel;
    // The direction is normalised in the copy alone; the cached ray keeps the length it was stored
    // with.
    point.bearing = o.ray.normalized();
    point.camera = image.camera;
    point.scale = o.scale;
    points.push_back(point);
  }
}

// Every pair of rays proposes a point, the best by inliers wins; the observations within 10 px
// of it keep weight 1, the others 0.
template <class Track>
bool robustPoint(Track& track, const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  // Earlier weights are discarded, so observations rejected before get a new chance in an image
  // that is usable now.
  for (auto& o : access::observations(track)) {
    access::weight(o) = 0.0;
    if (usableImage(cameras, o.imageIndex)) access::weight(o) = 1.0;
  }
  std::vector<ImagePoint> points = rayList(track);
  collectRays(track, cameras, logger, Gathering::Robust, false, points);
  // Set before the count test, so a failed call also leaves -1 instead of an error that belonged
  // to an older point. The position is not touched on failure.
  access::error(track) = -1.0;
  if (points.size() < 2) return false;
  track.position = triangulateBestPair(points);
  // The weights are assigned afresh against the winning point, including observations whose rays
  // were not in the winning pair. An offset of (6, 8) px has squared length 100 and is still kept;
  // (8, 7) has 113 and is not.
  for (auto& o : access::observations(track)) {
    access::weight(o) = 0.0;
    if (!usableImage(cameras, o.imageIndex) || isZeroVector(o.ray)) continue;
    const CalibCamera& camera = *cameras[static_cast<std::size_t>(o.imageIndex)].camera;
    Eigen::Vector2d projected;
    if (projectToImage(camera.internals(), camera.externals(), track.position, projected, false) &&
        (projected - o.pixel).squaredNorm() <= 100.0)
      access::weight(o) = 1.0;
  }
  return true;
}

// Gives the point a closed-form estimate that needs no starting value. The error is -1 after
// success as well, because no residual has been measured for the new point yet. With fewer than
// two rays the old position stays.
template <class Track>
bool linearPoint(Track& track, const CameraImageVector& cameras, const LoggerCallbacks& logger, bool skipLowWeights) {
  std::vector<RayObservation> points = rayList(track);
  collectRays(track, cameras, logger, Gathering::Linear, skipLowWeights, points);
  access::error(track) = -1.0;
  if (points.size() < 2) return false;
  track.position = triangulateRaysLinear(points);
  return true;
}

// Refines the track's stored point against the reprojection residuals of its rays, each weighted
// by 1 / scale only: the observation weights are reset or tested while gathering, not used by the
// refinement. The track error becomes the final cost.
template <class Track>
bool weightedPoint(Track& track, const CameraImageVector& cameras, double targetCost, bool resetWeights,
                   bool skipLowWeights, const LoggerCallbacks& logger) {
  // The track must already hold a reasonable position, since refinement starts from it; a linear
  // or robust triangulation can supply one. With fewer than two rays the call returns false and
  // leaves position and error alone, although gathering may already have changed weights and rays.
  std::vector<ImagePoint> points = rayList(track);
  collectRays(track, cameras, logger, resetWeights ? Gathering::WeightedWithReset : Gathering::Weighted, skipLowWeights,
              points);
  if (points.size() < 2) return false;
  const auto [cost, refined] = refinePoint(points, track.position, targetCost);
  track.position = refined;
  access::error(track) = cost;
  return true;
}

}  // namespace

// The weight limit applied with skipLowWeights is 0.5, and negative weights are excluded either
// way.
bool PointTrack::compute3DPointLinear(const CameraImageVector& cameras, const LoggerCallbacks& callbacks,
                                      bool skipLowWeights) {
  return linearPoint(*this, cameras, callbacks, skipLowWeights);
}

bool compute3DPointLinear(ImageMarkSet& track, const CameraImageVector& cameras, const LoggerCallbacks& logger,
                          bool skipLowWeights) {
  return linearPoint(track, cameras, logger, skipLowWeights);
}

// Overwrites the weights with the inlier decision, so a following refinement that skips low
// weights works on the inliers.
bool PointTrackControl::compute3DPointLinearRobust(const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  return robustPoint(*this, cameras, logger);
}

bool ImageMarkSet::compute3DPointLinearRobust(const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  return robustPoint(*this, cameras, logger);
}

// With resetWeights and skipLowWeights both set, the low weights are skipped first and only the
// observations that pass are reset to 1.
bool PointTrack::refine3DPointWithWeights(const CameraImageVector& cameras, double costThreshold, bool resetWeights,
                                          bool skipLowWeights, const LoggerCallbacks& callbacks) {
  return weightedPoint(*this, cameras, costThreshold, resetWeights, skipLowWeights, callbacks);
}

bool refine3DPointWithWeights(ImageMarkSet& track, const CameraImageVector& cameras, double targetCost,
                                     bool resetWeights, bool skipLowWeights, const LoggerCallbacks& logger) {
  return weightedPoint(track, cameras, targetCost, resetWeights, skipLowWeights, logger);
}

bool triangulateTrackWeighted(PointTrack& track, const CameraImageVector& cameras, double costThreshold,
                              bool resetWeights, bool skipLowWeights, bool /*flag*/, const LoggerCallbacks& logger) {
  return weightedPoint(track, cameras, costThreshold, resetWeights, skipLowWeights, logger);
}

// Keyed by the address of the internals, so images sharing one camera model collapse into a single
// entry. The keys do not own the models and are valid as long as the cameras keep them. Every
// image must have a camera, since it is dereferenced without a test.
std::map<const AbstractCamera*, int32_t> internalsValueMap(const CameraImageVector& cameras, int32_t value) {
  std::map<const AbstractCamera*, int32_t> values;
  for (const CameraImage& image : cameras.images) values[&image.camera->internals()] = value;
  return values;
}

// The tie points run through a filter of calibrated tracks (the same rule for both): each as a
// track of its marks. The tie points whose track was removed are removed, the others keep, in
// order, the marks of the observations left and take the track's point, weights and error.
void filterItpsAsTracks(IntersectionTrackVector& itps, const std::function<void(PointTrackVector&)>& filter) {
  PointTrackVector tracks;
  tracks.reserve(itps.size());
  for (std::size_t i = 0; i < itps.size(); ++i) {
    PointTrack track = marksAsTrack(itps[i]);
    // The id carries the original index through the filter, which may erase tracks and shift the
    // rest. If the middle one of three is removed, ids 0 and 2 come back and kept[1] stays null.
    track.id = static_cast<int32_t>(i);
    // Error filters judge the track's error, so the tie point's score has to be handed over before
    // the filter runs.
    track.error = itps[i].score;
    tracks.push_back(std::move(track));
  }
  filter(tracks);
  // The pointers refer into tracks, which must not be changed from here on.
  std::vector<const PointTrack*> kept(itps.size(), nullptr);
  for (const PointTrack& track : tracks)
    if (track.id >= 0 && static_cast<std::size_t>(track.id) < itps.size()) kept[static_cast<std::size_t>(track.id)] = &track;
  IntersectionTrackVector remaining;
  remaining.reserve(tracks.size());
  for (std::size_t i = 0; i < itps.size(); ++i) {
    if (!kept[i]) continue;
    ImageMarkSet& itp = itps[i];
    const PointTrack& track = *kept[i];
    // A tie point has at most one mark per image: the image names the mark.
    itp.erase(std::remove_if(itp.begin(), itp.end(),
                             [&track](ImageMark& mark) {
                               const auto found = std::find_if(
                                   track.observations.begin(), track.observations.end(),
                                   [&mark](const PointTrackObservation& o) { return o.imageIndex == mark.imageIndex; });
                               if (found == track.observations.end()) return true;
                               // The predicate also copies the weight back while it decides,
                               // saving a second search for the marks that stay.
                               mark.inlier = found->reprojectionWeight;
                               return false;
                             }),
              itp.end());
    itp.position = track.position;
    itp.score = track.error;
    // Moving the tie point preserves the parts the track does not carry, such as its name.
    remaining.push_back(std::move(itp));
  }
  itps = std::move(remaining);
}

namespace {

// The fraction of the tie points removed by a track filter run on them as tracks.
double removedAsTracks(IntersectionTrackVector& itps, const std::function<double(PointTrackVector&)>& filter) {
  double removed = 0.0;
  filterItpsAsTracks(itps, [&](PointTrackVector& tracks) { removed = filter(tracks); });
  return removed;
}

}  // namespace

// The inner call receives a track container and therefore resolves to the track overload, not back
// to this one.
double removeTracksByWeight(IntersectionTrackVector& itps, const LoggerCallbacks& logger, double weight) {
  return removedAsTracks(itps, [&](PointTrackVector& tracks) { return removeTracksByWeight(tracks, logger, weight); });
}

// Tie points that survive may still lose marks: those whose projection failed or lay too far off
// are erased along with their observations.
double removeProjectionsByError(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                const LoggerCallbacks& logger, std::optional<double> threshold) {
  return removedAsTracks(
      itps, [&](PointTrackVector& tracks) { return removeProjectionsByError(cameras, tracks, logger, threshold); });
}

// Compares the stored scores as they are; nothing is measured again here.
double removeTracksByError(IntersectionTrackVector& itps, double threshold, const LoggerCallbacks& logger) {
  return removedAsTracks(itps, [&](PointTrackVector& tracks) { return removeTracksByError(tracks, threshold, logger); });
}

// Works in two stages: observations below the weight go first, then tracks left with fewer than
// two, since a single ray cannot fix a point. Weights {1, 0.4, 0} with limit 0.5 leave one
// observation, so that track goes. A weight equal to the limit stays.
double removeTracksByWeight(PointTrackVector& tracks, const LoggerCallbacks& logger, double weight) {
  std::size_t projections = 0;
  for (PointTrack& track : tracks) {
    const auto before = track.observations.size();
    std::erase_if(track.observations, [weight](const PointTrackObservation& o) { return o.reprojectionWeight < weight; });
    projections += before - track.observations.size();
  }
  const auto before = tracks.size();
  std::erase_if(tracks, [](const PointTrack& t) { return t.observations.size() < 2; });
  const auto removed = before - tracks.size();
  if (logger.debug) {
    std::ostringstream text;
    text << "Remove tracks weight " << static_cast<double>(removed) << " removed from " << tracks.size() << " remP "
         << projections;
    logger.debug(text.str());
  }
  // The fraction counts tracks, not observations: 10 of 40 tracks give 0.25 however many
  // projections were dropped. An empty container gives 0 instead of dividing by zero.
  return before ? static_cast<double>(removed) / static_cast<double>(before) : 0.0;
}

// Tests the observations against the track's stored position, which must therefore be up to date.
// Without a threshold an observation goes only when its image is out of range or the point does
// not project visibly into it.
double removeProjectionsByError(const CameraImageVector& cameras, PointTrackVector& tracks,
                                const LoggerCallbacks& logger, std::optional<double> threshold) {
  std::size_t projections = 0;
  for (PointTrack& track : tracks) {
    const auto before = track.observations.size();
    std::erase_if(track.observations, [&](const PointTrackObservation& o) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) return true;
      Eigen::Vector2d pixel;
      if (!projectIfVisible(*cameras[static_cast<std::size_t>(o.imageIndex)].camera, track.position, pixel))
        return true;
      // The length of the pixel offset is compared: (3, 4) has length 5 and fails a threshold of
      // 4. An offset exactly at the threshold stays.
      return threshold && (pixel - o.pixel).norm() > *threshold;
    });
    projections += before - track.observations.size();
  }
  const auto before = tracks.size();
  // Runs after the observations were thinned, so it also removes tracks that were too short from
  // the start.
  std::erase_if(tracks, [](const PointTrack& t) { return t.observations.size() < 2; });
  const auto removed = before - tracks.size();
  if (logger.debug) {
    std::ostringstream text;
    text << "Remove tracks project " << static_cast<double>(removed) << " tracks removed from " << tracks.size()
         << " projections: " << projections;
    if (threshold) text << ", err thr: " << std::fixed << std::setprecision(6) << *threshold;
    logger.debug(text.str());
  }
  return before ? static_cast<double>(removed) / static_cast<double>(before) : 0.0;
}

// Reads the error left by the last refinement or statistics pass. A track still at -1, meaning not
// measured, passes a positive threshold. Equality removes, unlike in the projection filter.
double removeTracksByError(PointTrackVector& tracks, double threshold, const LoggerCallbacks& logger) {
  const auto before = tracks.size();
  std::erase_if(tracks, [threshold](const PointTrack& t) { return t.error >= threshold; });
  const auto removed = before - tracks.size();
  // Stays silent when nothing was removed.
  if (removed > 0) {
    std::ostringstream text;
    text << "Remove tracks error " << static_cast<double>(removed) << " removed from " << before;
    logger.log(20, text.str());
  }
  return before ? static_cast<double>(removed) / static_cast<double>(before) : 0.0;
}

namespace {

// Length class of a track for the statistics histogram: its sort key and label.
std::pair<int, std::string> trackLengthClass(std::size_t length) {
  if (length <= 5) return {static_cast<int>(length), std::to_string(length)};
  if (length <= 10) return {6, "5-10"};
  if (length <= 20) return {7, "10-20"};
  if (length <= 50) return {8, "20-50"};
  return {9, ">50"};
}

}  // namespace

namespace {

// Logs the error line and the histogram line of the measured tracks; returns the RMS error, or
// 0 (nothing logged) when no residual was measured.
double logReprojectionSums(const TrackReprojectionSums& sums, std::size_t tracks, const std::string& label,
                           const StatisticsLine& write) {
  // Without residuals there is no mean to form, and a return of 0 then means "nothing measured"
  // instead of a perfect fit.
  if (sums.residuals == 0) return 0.0;
  const double rms = sums.rms();
  std::ostringstream line;
  line << label << " error: " << rms << " nrProjections: " << sums.observations << " nrTracks " << tracks;
  // The callback may be empty; the RMS is computed and returned regardless.
  if (write) write(line.str());
  std::map<int, std::pair<std::string, std::size_t>> classes;
  for (std::size_t size = 0; size < sums.tracksBySize.size(); ++size) {
    if (sums.tracksBySize[size] == 0) continue;
    auto [key, name] = trackLengthClass(size);
    // Several sizes can share a class and are summed: 3 tracks of size 6 and 2 of size 8 print as
    // "5 [5-10]".
    auto& entry = classes[key];
    entry.first = std::move(name);
    entry.second += sums.tracksBySize[size];
  }
  std::ostringstream histogram;
  for (const auto& [key, entry] : classes) histogram << entry.second << " [" << entry.first << "] ";
  if (write) write(label + " nrTracks [with size]: " + histogram.str());
  return rms;
}

// Measures the chosen members of a container as tracks and hands each its error back.
template <class Container, class Take, class AsTrack, class SetError>
double logSelectedStatistics(const CameraImageVector& cameras, Container& items, Take take, AsTrack asTrack,
                             SetError setError, const std::string& label, const StatisticsLine& line) {
  PointTrackVector tracks;
  std::vector<std::size_t> taken;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (take(items[i])) {
      tracks.push_back(asTrack(items[i]));
      taken.push_back(i);
    }
  const TrackReprojectionSums sums = trackReprojectionSums(cameras, tracks, TrackErrorCount::AllObservations);
  // The measuring call above fills in the error of the copies, so they can be handed back only
  // after it. This also happens when no residual was measured and nothing is logged.
  for (std::size_t k = 0; k < taken.size(); ++k) setError(items[taken[k]], tracks[k].error);
  return logReprojectionSums(sums, tracks.size(), label, line);
}

}  // namespace

// Tracks need no conversion, so they are measured in place and receive their errors directly.
double logTrackReprojectionStatistics(const CameraImageVector& cameras, PointTrackVector& tracks,
                                      const std::string& label, const StatisticsLine& line) {
  return logReprojectionSums(trackReprojectionSums(cameras, tracks, TrackErrorCount::AllObservations), tracks.size(), label, line);
}

// Only valid tie points are measured; their score is replaced by the measured error, which the
// error filter can then judge.
double logTrackReprojectionStatistics(const CameraImageVector& cameras, IntersectionTrackVector& itps,
                                      const std::string& label, const StatisticsLine& line) {
  return logSelectedStatistics(
      cameras, itps, [](const ImageMarkSet& itp) { return itp.isValid(); }, marksAsTrack,
      [](ImageMarkSet& itp, double error) { itp.score = error; }, label, line);
}

double logTrackReprojectionStatistics(const CameraImageVector& cameras, PointTrackControlVector& controls,
                                      const std::string& label, const StatisticsLine& line) {
  return logSelectedStatistics(
      cameras, controls.points, [](const PointTrackControl& control) { return control.isActiveOrMeasured(); },
      [](const PointTrackControl& control) { return static_cast<const PointTrack&>(control); },
      [](PointTrackControl& control, double error) { control.error = error; }, label, line);
}

// Drops observations that name no image of the block or that the camera reports as not inside,
// then the records left with fewer than two. Erasing shifts the later records, so indices held
// elsewhere no longer match.
double removeTracksFeatureInside(PointTrackStructVector& records, const CameraImageVector& cameras,
                                 const LoggerCallbacks& logger) {
  logger.verbose("Analyse automatic tie points.");
  for (PointTrackStruct& record : records)
    std::erase_if(record.observations, [&](const PointTrackObservationBase& o) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) return true;
      return !cameras[static_cast<std::size_t>(o.imageIndex)].camera->isObservationInside(o);
    });
  const std::size_t before = records.size();
  std::erase_if(records, [](const PointTrackStruct& r) { return r.observations.size() < 2; });
  const std::size_t removed = before - records.size();
  if (logger.debug) {
    std::ostringstream line;
    line << "removeTracksFeatureInside " << static_cast<double>(removed) << " removed from " << before;
    logger.debug(line.str());
  }
  // The fraction of records removed, with 0 for an empty container.
  return before ? static_cast<double>(removed) / static_cast<double>(before) : 0.0;
}

// Returns one point per correspondence in the same order, expressed in the first camera's frame.
// The second camera is described by x2 = R x1 + t, which puts its centre at -R^T t in general.
std::vector<Eigen::Vector3d> triangulateBearingPairs(const Eigen::Matrix3d& rotation, const Eigen::Vector3d& translation,
                                                     const std::vector<WeightedPointPair>& correspondences) {
  // l1 b1 + l2 d = e in the least-squares sense, with d = -R b2 and e = -R t the second centre:
  // the normal equations M (l1, l2) = (b1.e, d.e), M = [[b1.b1, b1.d], [b1.d, d.d]]. Parallel rays
  // make det 0 and leave the point non-finite.
  const Eigen::Vector3d e = -rotation * translation;
  std::vector<Eigen::Vector3d> points;
  points.reserve(correspondences.size());
  for (const WeightedPointPair& pair : correspondences) {
    const Eigen::Vector3d& b1 = pair.source;
    const Eigen::Vector3d d = -rotation * pair.target;
    const double m11 = b1.dot(b1), m12 = b1.dot(d), m22 = d.dot(d);
    // Zero exactly when the two directions are parallel; nearly parallel rays make it tiny and the
    // depth very sensitive to noise.
    const double det = m11 * m22 - m12 * m12;
    // Cramer's rule for the depth along the first ray. With R = I, t = (-1, 0, 0), b1 = (0, 0, 1)
    // and b2 = (-1, 0, 1): e = (1, 0, 0), d = (1, 0, -1), m12 = -1, m22 = 2, det = 1, so l1 = (2 *
    // 0 + 1 * 1) / 1 = 1 and the point is (0, 0, 1).
    const double l1 = (m22 * b1.dot(e) - m12 * d.dot(e)) / det;
    // The point is placed on the first ray, not midway between the rays, so for skew rays it
    // reprojects exactly in the first image and the mismatch shows up in the second.
    points.push_back(l1 * b1);
  }
  return points;
}

}  // namespace kwarel::calibration
