/*
 * Removes weak tracks, tie points and camera calibrations from a block. The track filters judge by
 * the size of the position uncertainty, by camera spacing, by observation count or by distance to
 * the cameras, and several return the fraction of tracks they removed. The camera filters clear
 * the calibrated flag of images with too few observations and then drop the observations in
 * uncalibrated images, so the cameras and the tracks change together. Tie points are converted to
 * point tracks where a filter needs the same computation for both. cleanUpClusterTracks chains the
 * point track filters in an order that matters, since each later step works on what the earlier
 * ones left.
 */
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/TrackTriangulation.h"

#include <Eigen/Core>

#include <algorithm>
#include <map>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

// Both conditions are needed: the camera filters below clear calibrated and leave status as it is,
// so an enabled image may have no calibration.
bool usable(const CameraImage& image) { return image.status == Enabled && image.calibrated; }

// The length of every item's vector of standard deviations, 0 where the uncertainty cannot be
// computed; the computable lengths are also appended to `computed`.
bool ellipseOf(const TrackTriangulationContext& context, const PointTrack& track, Eigen::Vector3d& sigma,
               double& variance) {
  // The two overloads give point tracks and tie points one signature, so that ellipseSizes can
  // serve both containers.
  return context.trackUncertainty(track, sigma, variance);
}

bool ellipseOf(const TrackTriangulationContext& context, const ImageMarkSet& itp, Eigen::Vector3d& sigma,
               double& variance) {
  return computeErrorEllipse(*context.cameras, itp, sigma, variance);
}

template <class Items>
std::vector<double> ellipseSizes(const TrackTriangulationContext& context, const Items& items,
                                 std::vector<double>& computed) {
  // The result stays parallel to items, with 0 for an item that has no computable uncertainty,
  // while computed holds the real lengths alone. Keeping them apart stops the zeros from pulling
  // the median down.
  std::vector<double> size(items.size(), 0.0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    Eigen::Vector3d sigma;
    double variance = 0.0;
    if (!ellipseOf(context, items[i], sigma, variance)) continue;
    size[i] = sigma.norm();
    computed.push_back(size[i]);
  }
  return size;
}

}  // namespace

// Removes the tracks whose uncertainty is more than factor times the median and returns the
// fraction removed. With lengths 1, 2 and 200 and a factor of 50 the median is 2 and the limit
// 100, so the third track goes and the result is 1/3. A track without a computable uncertainty has
// length 0 and stays for any factor that is not negative.
double removeErrorEllipse(PointTrackVector& tracks, const CameraImageVector& cameras, double factor,
                          const LoggerCallbacks& logger) {
  // The early return also keeps the division at the end from dividing by zero.
  if (tracks.empty()) return 0.0;
  const std::size_t before = tracks.size();
  const TrackTriangulationContext context(&cameras, &logger);
  std::vector<double> computed;
  const std::vector<double> size = ellipseSizes(context, tracks, computed);
  // No computable uncertainty at all: there is no median to compare with. The tracks stay and the
  // filter is passed over, instead of letting the median of nothing throw out of the strategy,
  // which would fail the whole calibration for tracks merely too weakly observed to judge.
  if (!computed.empty()) {
    const double limit = factor * computeMedian(computed);
    std::vector<bool> flagged(before);
    for (std::size_t i = 0; i < before; ++i) flagged[i] = size[i] > limit;
    eraseFlaggedTracks(flagged, tracks);
  }
  logger.log(20, "Remove error ellipse " + std::to_string(before) + " -> " + std::to_string(tracks.size()));
  return static_cast<double>(before - tracks.size()) / static_cast<double>(before);
}

bool computeErrorEllipse(const CameraImageVector& cameras, const IntersectionTrack& itp, Eigen::Vector3d& sigma,
                         double& variance) {
  // The marks are first converted to a point track, so a tie point gets its uncertainty from the
  // same kind of computation as a track.
  return trackUncertainty(cameras, marksAsTrack(itp), sigma, variance);
}

// The tie point form of removeErrorEllipse: a length equal to the limit stays here too, and an
// item without a computable ellipse has length 0 and passes for a factor that is not negative. The
// order of the remaining tie points is kept.
void removeTracksErrorEllipse(IntersectionTrackVector& itps, const CameraImageVector& cameras, double factor,
                              const LoggerCallbacks& logger) {
  if (itps.empty()) return;
  const std::size_t before = itps.size();
  const TrackTriangulationContext context(&cameras, &logger);
  std::vector<double> computed;
  const std::vector<double> size = ellipseSizes(context, itps, computed);
  // When no tie point has a computable ellipse there is no median to compare with: the tie points
  // are left as they are and the filter is passed over, instead of letting the median of nothing
  // throw out of georeferencing, which would fail the whole run after its bundle for tie points
  // that are merely too weakly observed to judge. The count line still says none was removed.
  if (computed.empty()) {
    logger.log(20, "Remove error ellipse " + std::to_string(before) + " -> " + std::to_string(before));
    return;
  }
  const double median = computeMedian(computed);
  IntersectionTrackVector kept;
  kept.reserve(before);
  for (std::size_t i = 0; i < before; ++i) {
    // The line is built under the debug test to spare the formatting when nobody listens. It has
    // to come before the move below, which may empty the name.
    if (logger.debug) {
      std::ostringstream line;
      line << "ITP " << itps[i].name << " error ellipse " << size[i] << ", median " << median;
      logger.log(10, line.str());
    }
    if (median * factor >= size[i]) kept.push_back(std::move(itps[i]));
  }
  itps = std::move(kept);
  logger.log(20, "Remove error ellipse " + std::to_string(before) + " -> " + std::to_string(itps.size()));
}

// Compares the squared length of a track's standard deviations with the sum of the squared
// distances from its cameras to their nearest neighbours. With neighbours at 3 and 4 the sum is 9
// + 16 = 25, so a length of 5 stays and a length of 6 goes. Nothing is erased until all tracks are
// judged, so the function can still back out and return 0 with the tracks untouched.
double removeTracksVariance(const CameraImageVector& cameras, PointTrackVector& tracks, const LoggerCallbacks& logger) {
  const std::size_t n = cameras.size();
  std::vector<double> spacing(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) {
    // An unusable image keeps spacing 0 and so adds nothing to the allowance of the tracks it
    // observes.
    if (!usable(cameras[i])) continue;
    double best = 1e256;
    const Eigen::Vector3d ci = cameras[i].cameraPosition();
    for (std::size_t k = 0; k < n; ++k) {
      // Images of the same rig capture are passed over: their mutual distance is that of the rig,
      // not the spacing between captures, and would make the allowance far too small.
      if (k == i || !usable(cameras[k]) || cameras.sameRigCapture(i, k)) continue;
      best = std::min(best, (cameras[k].cameraPosition() - ci).squaredNorm());
    }
    // The value is a squared distance, to match squaredNorm below. Without another usable capture
    // it stays 1e256, and a track seen by this image then passes with any ordinary uncertainty.
    spacing[i] = best;
  }
  const std::size_t total = tracks.size();
  const TrackTriangulationContext context(&cameras, &logger);
  std::vector<bool> flagged(total, false);
  std::size_t kept = 0;
  for (std::size_t t = 0; t < total; ++t) {
    Eigen::Vector3d sigma;
    double variance = 0.0;
    context.trackUncertainty(tracks[t], sigma, variance);
    double s = 0.0;
    for (const PointTrackObservation& o : tracks[t].observations)
      // An observation naming no image of the block adds no spacing (and is not read past the list).
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < n) s += spacing[static_cast<std::size_t>(o.imageIndex)];
    // Written as a negated comparison so that a value that is not a number is flagged as well; a
    // plain greater-than would let it through.
    flagged[t] = !(sigma.squaredNorm() <= s);
    kept += !flagged[t];
  }
  // The division is on integers: of 10 tracks at least 2 must remain, or the filter gives up.
  // Below 4 tracks the quarter is 0 and this test stops nothing.
  if (kept < total / 4) {
    logger.log(30, "Remove tracks variance would remove too many tracks");
    return 0.0;
  }
  const std::size_t removed = total - kept;
  if (removed == 0) return 0.0;
  logger.log(20, "Remove tracks variance " + std::to_string(removed) + " removed from " + std::to_string(total));
  eraseFlaggedTracks(flagged, tracks);
  return static_cast<double>(removed) / static_cast<double>(total);
}

namespace {

// The fraction of the tracks before a filter that it removed (0 for an empty container).
double removedFraction(std::size_t before, std::size_t after) {
  return before == 0 ? 0.0 : static_cast<double>(before - after) / static_cast<double>(before);
}

// The minimum itself is removed too: with 2, a track needs at least three observations to stay.
// The length callable hides how the two containers count their observations. The log line appears
// only when something was removed.
template <class Tracks, class Length>
double removeBySize(Tracks& tracks, std::size_t minimum, Length length, const LoggerCallbacks& logger) {
  const std::size_t before = tracks.size();
  std::erase_if(tracks, [&](const auto& track) { return length(track) <= minimum; });
  if (tracks.size() != before)
    logger.log(20, logLine("Remove tracks size: ", static_cast<double>(before - tracks.size()), " removed from ",
                           before));
  return removedFraction(before, tracks.size());
}

}  // namespace

double removeTracksBySize(PointTrackVector& tracks, std::size_t minimum, const LoggerCallbacks& logger) {
  return removeBySize(tracks, minimum, [](const PointTrack& t) { return t.observations.size(); }, logger);
}

double removeTracksBySize(IntersectionTrackVector& itps, std::size_t minimum, const LoggerCallbacks& logger) {
  return removeBySize(itps, minimum, [](const ImageMarkSet& itp) { return itp.size(); }, logger);
}

namespace {

// Keeps the observations in the images `keep` accepts, then the tracks with two or more.
template <typename Keep>
void keepObservationsIn(PointTrackVector& tracks, Keep keep) {
  // The negative index is tested before the cast, which would turn it into a huge position. The
  // upper bound is left to keep, which therefore has to accept any non-negative position,
  // including one past the images.
  for (PointTrack& track : tracks) {
    auto& obs = track.observations;
    obs.erase(std::remove_if(obs.begin(), obs.end(),
                             [&](const PointTrackObservation& o) {
                               return o.imageIndex < 0 || !keep(static_cast<std::size_t>(o.imageIndex));
                             }),
              obs.end());
  }
  std::vector<bool> flagged(tracks.size());
  for (std::size_t i = 0; i < tracks.size(); ++i) flagged[i] = tracks[i].observations.size() < 2;
  eraseFlaggedTracks(flagged, tracks);
}

}  // namespace

namespace {

void logCalibratedCameras(const CameraImageVector& cameras, const LoggerCallbacks& logger) {
  logger.log(20, logLine("Filter camera tracks: ", cameras.countCalibrated(), " of ", cameras.size(),
                         " cameras calibrated"));
}

// Takes the calibration from the flagged images, then drops the observations in images without
// one and the tracks left with fewer than two. Returns the fraction of the tracks removed.
double uncalibrateAndDropObservations(CameraImageVector& cameras, PointTrackVector& tracks,
                                           const std::vector<bool>& uncalibrate, const LoggerCallbacks& logger) {
  // The list uncalibrate must hold one entry per image. It may also flag images that have no
  // calibration; these are left out of the removed count.
  const std::size_t n = cameras.size();
  std::size_t removed = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (!uncalibrate[i]) continue;
    removed += cameras[i].calibrated ? 1 : 0;
    cameras[i].calibrated = false;
  }
  logger.log(20, logLine("Filter camera tracks: ", removed, " calibrated cameras removed, ", cameras.countCalibrated(),
                         " remaining"));
  const std::size_t before = tracks.size();
  // Runs after the flags are cleared, because the predicate reads calibrated. It drops
  // observations in all uncalibrated images, not just those flagged in this call, so tracks can
  // disappear even when no camera was flagged.
  keepObservationsIn(tracks, [&](std::size_t image) { return image < n && cameras[image].calibrated; });
  logger.log(20, logLine("Filter camera tracks: ", static_cast<double>(before - tracks.size()), " tracks removed, ",
                         tracks.size(), " remaining"));
  return removedFraction(before, tracks.size());
}

}  // namespace

// Counts given by the caller are used as they are and may differ from what the tracks now hold; an
// empty list is filled from the tracks. The list is taken by value, so the caller's copy does not
// change. The return value is the fraction of tracks removed, not of cameras.
double filterCameraTracks(CameraImageVector& cameras, PointTrackVector& tracks, int minTracks, bool allRigsStandard,
                          const LoggerCallbacks& logger, const std::vector<bool>& mask, std::vector<int32_t> counts) {
  const std::size_t n = cameras.size();
  logCalibratedCameras(cameras, logger);
  if (counts.empty()) {
    counts.assign(n, 0);
    tracks.countObservationsPerImage(counts);
  }
  // A list shorter than the image list is padded with zeros, so an image past its end counts as
  // having no tracks.
  counts.resize(n, 0);
  // A secondary of a rig whose reference is calibrated goes with its reference when rigs are standard.
  const auto judged = [&](const CameraImage& image) {
    // A secondary is still judged on its own count when its reference index is out of range, or
    // when the reference is uncalibrated or not enabled, since there is then no working reference
    // to follow.
    if (!allRigsStandard || !image.isRigSecondary()) return true;
    const int64_t reference = image.rigReferenceImage;
    if (reference < 0 || static_cast<std::size_t>(reference) >= n) return true;
    const CameraImage& primary = cameras[static_cast<std::size_t>(reference)];
    return !primary.calibrated || primary.status != Enabled;
  };
  // A selection of another size than the images selects them all.
  const bool everyImage = mask.size() != n;
  std::vector<bool> uncalibrate(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const CameraImage& image = cameras[i];
    if (!image.calibrated || !judged(image) || !(everyImage || mask[i])) continue;
    // The limit itself is too few: with minTracks 20, an image with 20 tracks loses its
    // calibration and one with 21 keeps it.
    if (counts[i] > minTracks) continue;
    uncalibrate[i] = true;
    logger.log(20, image.fileName() + " uncalibrated: only " + std::to_string(counts[i]) + " tracks");
  }
  // A rig secondary never keeps a calibration its capture's reference no longer has, whether or
  // not it was judged on its own tracks above.
  for (std::size_t i = 0; i < n; ++i) {
    const int64_t reference = cameras[i].rigReferenceImage;
    if (!cameras[i].calibrated || !cameras[i].isRigSecondary() || reference < 0 ||
        static_cast<std::size_t>(reference) >= n)
      continue;
    const auto r = static_cast<std::size_t>(reference);
    // The flags of the first pass are not yet applied to the cameras, so both the present state
    // and the pending flag of the reference are looked at. The mask is not consulted here: a
    // secondary outside the selection still follows its reference.
    if (!cameras[r].calibrated || uncalibrate[r]) uncalibrate[i] = true;
  }
  return uncalibrateAndDropObservations(cameras, tracks, uncalibrate, logger);
}

// An image keeps its calibration when it has more than maxTracks track observations or more than
// maxControls control observations; one of the two is enough. With limits 20 and 2, an image with
// 5 tracks and 3 control observations stays.
double filterCameraTracks(CameraImageVector& cameras, PointTrackVector& tracks, int maxTracks, bool rigsTogether,
                          const PointTrackControlVector& controls, int maxControls, const LoggerCallbacks& logger) {
  const std::size_t n = cameras.size();
  logCalibratedCameras(cameras, logger);
  std::vector<int32_t> trackCounts(n, 0), controlCounts(n, 0);
  tracks.countObservationsPerImage(trackCounts);
  controls.countObservationsPerImage(controlCounts);
  trackCounts.resize(n, 0);
  controlCounts.resize(n, 0);
  const auto weak = [&](std::size_t i) { return trackCounts[i] <= maxTracks && controlCounts[i] <= maxControls; };
  std::vector<bool> uncalibrate(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    const CameraImage& image = cameras[i];
    if (!rigsTogether || image.rigIndex == -1) {
      uncalibrate[i] = weak(i);
      continue;
    }
    // A rig capture goes as a whole, judged at its reference: only when every image of it is weak.
    if (image.rigCameraIndex != -1) continue;
    const std::vector<std::size_t> secondaries = cameras.rigSecondaryIndices(static_cast<int64_t>(i));
    // One strong image saves the whole capture. A reference without secondaries is judged alone,
    // since all_of over an empty list is true.
    if (!weak(i) || !std::all_of(secondaries.begin(), secondaries.end(), weak)) continue;
    uncalibrate[i] = true;
    for (const std::size_t s : secondaries) uncalibrate[s] = true;
  }
  return uncalibrateAndDropObservations(cameras, tracks, uncalibrate, logger);
}

// Short tracks go after the projection and uncertainty filters, which can leave tracks with fewer
// observations, and before the images are counted, so that the camera filter counts surviving
// tracks alone. An image judged by that filter needs more than 20 of them to stay calibrated.
std::vector<int32_t> cleanUpClusterTracks(CameraImageVector& cameras, PointTrackVector& tracks,
                                          const std::vector<bool>& mask, bool allRigsStandard, bool varianceFilter,
                                          const std::string& label, const LoggerCallbacks& logger) {
  removeTracksByWeight(tracks, logger, 0.5);
  removeProjectionsByError(cameras, tracks, logger);
  if (varianceFilter) removeTracksVariance(cameras, tracks, logger);
  removeErrorEllipse(tracks, cameras, 50.0, logger);
  removeShortTracks(tracks, logger);
  logTrackReprojectionStatistics(cameras, tracks, label, logger.info);
  std::vector<int32_t> imageUse(cameras.size(), 0);
  tracks.countObservationsPerImage(imageUse);
  filterCameraTracks(cameras, tracks, 20, allRigsStandard, logger, mask, imageUse);
  logTrackReprojectionStatistics(cameras, tracks, label + " filtered", logger.info);
  // These are the counts from before the camera filter, which worked on its own copy. An image
  // that has just lost its calibration still shows the count that led to it.
  return imageUse;
}

std::unordered_map<uint64_t, double> computeTrackDistanceMedians(const PointTrackVector& tracks,
                                                                 const CameraImageVector& cameras,
                                                                 const LoggerCallbacks& logger) {
  std::map<uint64_t, std::vector<double>> perSensor;
  for (const PointTrack& track : tracks) {
    // Distances are averaged per sensor within a track, so that a track gives a sensor one value
    // however often that sensor saw it. Distances of 10 and 14 from one sensor enter its list as
    // 12.
    std::map<uint64_t, std::pair<double, std::size_t>> sums;
    for (const PointTrackObservation& o : track.observations) {
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
      const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
      auto& [sum, count] = sums[image.sensorId()];
      sum += (image.cameraPosition() - track.position).norm();
      ++count;
    }
    for (const auto& [sensor, entry] : sums) perSensor[sensor].push_back(entry.first / static_cast<double>(entry.second));
  }
  std::unordered_map<uint64_t, double> medians;
  for (auto& [sensor, values] : perSensor) {
    // A sensor with ten values or fewer gets no entry in the result. Anyone looking up a sensor
    // must therefore expect it to be missing, as removeTracksDist does.
    if (values.size() < 11) {
      logger.log(20, "Sensor " + std::to_string(sensor) + ": Too few tracks for median distance filter");
      continue;
    }
    medians[sensor] = computeMedian(values);
    std::ostringstream line;
    line << "Sensor " << sensor << ": track distance " << medians[sensor];
    logger.log(20, line.str());
  }
  return medians;
}

// Takes a limit per sensor id and drops the observations at or beyond it, so a distance equal to
// the limit goes. Distances are measured to the track position as it stands; it is not recomputed
// after observations are dropped.
double removeTracksDist(PointTrackVector& tracks, const CameraImageVector& cameras,
                        const std::unordered_map<uint64_t, double>& thresholds, const LoggerCallbacks& logger) {
  const std::size_t before = tracks.size();
  for (PointTrack& track : tracks)
    std::erase_if(track.observations, [&](const PointTrackObservation& o) {
      // An observation naming no image of the block cannot be measured and stays, as does one
      // whose sensor has no limit.
      if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) return false;
      const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
      const auto limit = thresholds.find(image.sensorId());
      return limit != thresholds.end() && (image.cameraPosition() - track.position).norm() >= limit->second;
    });
  // Applies to the whole container, so a track that came in with a single observation goes too and
  // counts as removed.
  std::erase_if(tracks, [](const PointTrack& t) { return t.observations.size() <= 1; });
  const double removed = before ? static_cast<double>(before - tracks.size()) / static_cast<double>(before) : 0.0;
  std::ostringstream line;
  line << "removeTracksDist " << static_cast<double>(before - tracks.size()) << " removed from " << before;
  logger.log(20, line.str());
  return removed;
}

std::unordered_map<uint64_t, double> computeTrackDistanceMedians(const IntersectionTrackVector& itps,
                                                                 const CameraImageVector& cameras,
                                                                 const LoggerCallbacks& logger) {
  PointTrackVector tracks;
  tracks.reserve(itps.size());
  // The medians are taken from converted copies; the tie points themselves stay unchanged.
  for (const ImageMarkSet& itp : itps) tracks.push_back(marksAsTrack(itp));
  return computeTrackDistanceMedians(tracks, cameras, logger);
}

double removeTracksDist(IntersectionTrackVector& itps, const CameraImageVector& cameras,
                        const std::unordered_map<uint64_t, double>& thresholds, const LoggerCallbacks& logger) {
  double removed = 0.0;
  // The point track filter does the work on converted tie points, and its fraction is brought out
  // through the captured variable.
  filterItpsAsTracks(itps, [&](PointTrackVector& tracks) {
    removed = removeTracksDist(tracks, cameras, thresholds, logger);
  });
  return removed;
}

void filterUncalibratedCameraITPs(IntersectionTrackVector& itps, const CameraImageVector& cameras,
                                  uint64_t minimumMarks, const LoggerCallbacks& logger) {
  // An image belongs to the block while it keeps its calibration (the camera filters take it and
  // leave the status); a mark in no image goes with the marks in images outside the block.
  const auto enabled = [&cameras](int32_t image) {
    return image >= 0 && static_cast<std::size_t>(image) < cameras.size() &&
           cameras[static_cast<std::size_t>(image)].calibrated;
  };
  // With all images calibrated nothing is touched, so tie points with fewer than minimumMarks
  // marks stay as well. The minimum is enforced only once some image has lost its calibration.
  if (std::all_of(cameras.images.begin(), cameras.images.end(),
                  [](const CameraImage& image) { return image.calibrated; }))
    return;
  std::size_t marks = 0;
  const std::size_t before = itps.size();
  std::erase_if(itps, [&](ImageMarkSet& itp) {
    const std::size_t size = itp.size();
    itp.erase(std::remove_if(itp.begin(), itp.end(), [&](const ImageMark& mark) { return !enabled(mark.imageIndex); }),
              itp.end());
    // Counts the marks dropped for their image, not those that vanish with a removed tie point.
    // With a minimum of 2, an item of three marks that loses two adds 2 here and is then removed
    // with its last mark uncounted.
    marks += size - itp.size();
    return itp.size() < minimumMarks;
  });
  std::ostringstream line;
  line << "Filter uncalibrated camera ITPs: " << before - itps.size() << " tracks removed, " << itps.size()
       << " remaining (removed " << marks << " marks)";
  logger.log(20, line.str());
}

}  // namespace kwarel::calibration
