#include <Eigen/Core>

#include <parallel/algorithm>

#include <algorithm>
#include <atomic>
#include <exception>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

// The two kinds of track seen alike: their observations (marks of a tie point), running index
// and error.
std::vector<PointTrackObservation>& observationsOf(PointTrack& track) { return track.observations; }
ImageMarkSet& observationsOf(ImageMarkSet& itp) { return itp; }
int32_t& runningIndexOf(PointTrack& track) { return track.id; }
int32_t& runningIndexOf(ImageMarkSet& itp) { return itp.index; }
double errorOf(const PointTrack& track) { return track.error; }
double errorOf(const ImageMarkSet& itp) { return itp.score; }
bool hasObservations(PointTrack& track) { return !track.observations.empty(); }
bool hasObservations(ImageMarkSet& itp) { return itp.size() != 0; }
void emptyTrack(PointTrack& track) { track.observations.clear(); }
void emptyTrack(ImageMarkSet& itp) { itp.clear(); }
std::size_t lengthOf(PointTrack& track) { return track.observations.size(); }
std::size_t lengthOf(ImageMarkSet& itp) { return itp.size(); }
template <class Track>
bool seenIn(Track& track, int32_t image) {
  const auto& observations = observationsOf(track);
  return std::any_of(observations.begin(), observations.end(), [image](const auto& o) { return o.imageIndex == image; });
}

// The copy of a with the observation added, refined from a's point and measured; false when a
// already has an observation in that image.
bool refinedWith(const PointTrack& a, const PointTrackObservation& o, const CameraImageVector& cameras,
                 const LoggerCallbacks& logger, PointTrack& trial) {
  trial = a;
  if (!trial.addFullObservationSorted(o)) return false;
  trial.refine3DPointWithWeights(cameras, 0.05, false, false, logger);
  cameras.computeTrackError(trial);
  return true;
}

// a takes the observation, in image order, and the copy's point and error; its other
// observations stay as they were.
void takeRefined(PointTrack& a, const PointTrackObservation& o, const PointTrack& trial) {
  a.addFullObservationSorted(o);
  a.position = trial.position;
  a.error = trial.error;
}

// The track error of a tie point, measured on the track of its marks.
void computeItpError(const CameraImageVector& cameras, ImageMarkSet& itp) {
  PointTrack track = marksAsTrack(itp);
  track.error = itp.score;
  cameras.computeTrackError(track);
  itp.score = track.error;
}

bool refinedWith(const ImageMarkSet& a, const ImageMark& mark, const CameraImageVector& cameras,
                 const LoggerCallbacks& logger, ImageMarkSet& trial) {
  trial = a;
  if (!trial.addMarkSorted(mark)) return false;
  refine3DPointWithWeights(trial, cameras, 0.05, false, false, logger);
  computeItpError(cameras, trial);
  return true;
}

void takeRefined(ImageMarkSet& a, const ImageMark& mark, const ImageMarkSet& trial) {
  a.addMarkSorted(mark);
  a.position = trial.position;
  a.score = trial.score;
}

double trialError(const PointTrack& trial) { return trial.error; }
double trialError(const ImageMarkSet& trial) { return trial.score; }

// The features held by the tracks: one entry per observation with a feature id, sorted by
// feature (image, feature id) and then by track position; the ranges of the features that two or
// more entries share. Built afresh after every round, in place.
struct FeatureEntry {
  uint64_t key;
  uint64_t track;
  bool operator<(const FeatureEntry& other) const {
    return key < other.key || (key == other.key && track < other.track);
  }
};

struct FeatureIndex {
  std::vector<FeatureEntry> entries;
  std::vector<std::pair<std::size_t, std::size_t>> shared;
  std::size_t features = 0;
  // The shared features in groups that no two touch the same track: group g holds
  // shared[groupRanges[groupStarts[g]]] to shared[groupRanges[groupStarts[g + 1] - 1]], in order.
  std::vector<std::size_t> groupStarts, groupRanges;
  std::vector<std::size_t> offsets, parent;
  std::vector<int64_t> groupOfRoot;
};

std::size_t rootOf(std::vector<std::size_t>& parent, std::size_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

// Joins the tracks that share a feature and groups the shared features by the tracks they join.
void groupSharedFeatures(FeatureIndex& index, std::size_t trackCount) {
  index.parent.resize(trackCount);
  for (const auto& [begin, end] : index.shared)
    for (std::size_t k = begin; k < end; ++k) index.parent[index.entries[k].track] = index.entries[k].track;
  for (const auto& [begin, end] : index.shared)
    for (std::size_t k = begin + 1; k < end; ++k) {
      const std::size_t a = rootOf(index.parent, index.entries[begin].track);
      const std::size_t b = rootOf(index.parent, index.entries[k].track);
      if (a != b) index.parent[std::max(a, b)] = std::min(a, b);
    }
  index.groupOfRoot.assign(trackCount, -1);
  std::vector<std::size_t>& starts = index.groupStarts;
  starts.assign(1, 0);
  std::vector<std::size_t> groupOfRange(index.shared.size());
  for (std::size_t r = 0; r < index.shared.size(); ++r) {
    const std::size_t root = rootOf(index.parent, index.entries[index.shared[r].first].track);
    if (index.groupOfRoot[root] < 0) {
      index.groupOfRoot[root] = static_cast<int64_t>(starts.size() - 1);
      starts.push_back(0);
    }
    groupOfRange[r] = static_cast<std::size_t>(index.groupOfRoot[root]);
    ++starts[groupOfRange[r] + 1];
  }
  for (std::size_t g = 1; g < starts.size(); ++g) starts[g] += starts[g - 1];
  index.groupRanges.resize(index.shared.size());
  std::vector<std::size_t> next(starts.begin(), starts.end() - 1);
  for (std::size_t r = 0; r < index.shared.size(); ++r) index.groupRanges[next[groupOfRange[r]]++] = r;
}

uint64_t featureKey(int32_t image, int32_t feature) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(image)) << 32) | static_cast<uint32_t>(feature);
}

// Sorts every track's observations by image, numbers the tracks by position and indexes their
// features. An observation without a feature id (negative) names no feature and ties no tracks
// together: the marks of tie points carry no feature id, and counted as one feature per photo
// they would have the last pass delete every tie point but one of each photo.
template <class Tracks>
void buildFeatureIndex(Tracks& tracks, FeatureIndex& index) {
  const auto count = static_cast<int64_t>(tracks.size());
  index.offsets.assign(tracks.size() + 1, 0);
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < count; ++i) {
    auto& track = tracks[static_cast<std::size_t>(i)];
    const auto& observations = observationsOf(track);
    if (!std::is_sorted(observations.begin(), observations.end(),
                        [](const auto& a, const auto& b) { return a.imageIndex < b.imageIndex; }))
      track.sortByImage();
    runningIndexOf(track) = static_cast<int32_t>(i);
    std::size_t withFeature = 0;
    for (const auto& o : observationsOf(track)) withFeature += o.featureId >= 0;
    index.offsets[static_cast<std::size_t>(i) + 1] = withFeature;
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) index.offsets[i + 1] += index.offsets[i];
  index.entries.resize(index.offsets.back());
#pragma omp parallel for schedule(dynamic, 512)
  for (int64_t i = 0; i < count; ++i) {
    std::size_t next = index.offsets[static_cast<std::size_t>(i)];
    for (const auto& o : observationsOf(tracks[static_cast<std::size_t>(i)]))
      if (o.featureId >= 0) index.entries[next++] = {featureKey(o.imageIndex, o.featureId), static_cast<uint64_t>(i)};
  }
  __gnu_parallel::sort(index.entries.begin(), index.entries.end());
  index.shared.clear();
  index.features = 0;
  for (std::size_t begin = 0, end = 0; begin < index.entries.size(); begin = end) {
    for (end = begin + 1; end < index.entries.size() && index.entries[end].key == index.entries[begin].key;) ++end;
    ++index.features;
    if (end - begin >= 2) index.shared.emplace_back(begin, end);
  }
  groupSharedFeatures(index, tracks.size());
}

template <class Tracks>
void logCounts(const Tracks& tracks, const FeatureIndex& index, const LoggerCallbacks& logger) {
  logger.log(20, "Nr tracks: " + std::to_string(tracks.size()) + " nr matches: " + std::to_string(index.features));
}

// Offers each observation of b to a: it joins when it projects within 9 px of a's point and the
// refined copy of a stays within the error limit. Returns whether a took an observation.
template <class Track>
bool mergeInto(Track& a, Track& b, const CameraImageVector& cameras, double maxError, const LoggerCallbacks& logger) {
  bool moved = false;
  // One trial per thread, so its storage is reused from track to track.
  thread_local Track trial;
  for (const auto& o : observationsOf(b)) {
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
    const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
    // A track takes one observation per image (checked first: it is the cheapest test).
    if (!image.camera || seenIn(a, o.imageIndex)) continue;
    Eigen::Vector2d projected;
    if (!projectToImage(image.camera->internals(), image.camera->externals(), a.position, projected, false)) continue;
    if ((o.pixel - projected).norm() > 9.0) continue;
    if (!refinedWith(a, o, cameras, logger, trial)) continue;
    if (!(trialError(trial) <= maxError)) continue;
    takeRefined(a, o, trial);
    moved = true;
  }
  return moved;
}

// Visits, for every feature held by two or more tracks (in the order of the features), the pairs
// of its list in order: each track a with each later track b; visit returns false to stop
// comparing a. Groups of features that share no track go side by side, each in order, which
// leaves the tracks as one walk over all features would.
template <class Visit>
void forEachSharingPair(const FeatureIndex& index, Visit visit) {
  const auto groups = static_cast<int64_t>(index.groupStarts.size()) - 1;
  std::exception_ptr failure;
#pragma omp parallel for schedule(dynamic, 4)
  for (int64_t g = 0; g < groups; ++g) {
    try {
      for (std::size_t r = index.groupStarts[static_cast<std::size_t>(g)];
           r < index.groupStarts[static_cast<std::size_t>(g) + 1]; ++r) {
        const auto [begin, end] = index.shared[index.groupRanges[r]];
        for (std::size_t i = begin; i < end; ++i)
          for (std::size_t j = i + 1; j < end; ++j)
            if (!visit(index.entries[i].track, index.entries[j].track)) break;
      }
    } catch (...) {
#pragma omp critical(consistentTracksFailure)
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

template <class Tracks>
bool mergePass(Tracks& tracks, const FeatureIndex& index, const CameraImageVector& cameras, double maxError,
               const LoggerCallbacks& logger) {
  std::atomic<bool> moved{false};
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    auto& a = tracks[first];
    auto& b = tracks[second];
    if (hasObservations(a) && hasObservations(b) && runningIndexOf(a) < runningIndexOf(b) &&
        mergeInto(a, b, cameras, maxError, logger))
      moved.store(true, std::memory_order_relaxed);
    return true;
  });
  return moved.load();
}

template <class Tracks>
void duplicatePass(Tracks& tracks, const FeatureIndex& index) {
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    auto& a = tracks[first];
    auto& b = tracks[second];
    if (first == second || !hasObservations(a) || !hasObservations(b)) return true;
    if (lengthOf(a) == lengthOf(b)) {
      if (!a.sameImages(b)) return true;
      if (!a.sameFeatureIds(b) && errorOf(a) > errorOf(b))
        emptyTrack(a);
      else
        emptyTrack(b);
    } else if (a.containsImagesOf(b)) {
      emptyTrack(b);
    } else if (b.containsImagesOf(a)) {
      emptyTrack(a);
    }
    return true;
  });
}

// Of the tracks sharing a feature only the one with the smallest error keeps its observations;
// the earlier one between equal errors.
template <class Tracks>
void keepBestPerFeature(Tracks& tracks, const FeatureIndex& index) {
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    auto& a = tracks[first];
    auto& b = tracks[second];
    if (first == second || !hasObservations(a)) return false;
    if (!hasObservations(b)) return true;
    if (errorOf(b) >= errorOf(a)) {
      emptyTrack(b);
      return true;
    }
    emptyTrack(a);
    return false;
  });
}

template <class Tracks>
void makeConsistent(Tracks& tracks, const CameraImageVector& cameras, double maxError, const LoggerCallbacks& logger) {
  logger.verbose("Check consistency.");
  {
    std::ostringstream line;
    line << "Compute consistent tracks with error " << maxError;
    logger.log(20, line.str());
  }
  logTrackReprojectionStatistics(cameras, tracks, "Statistics before consistent tracks", logger.info);
  FeatureIndex index;
  buildFeatureIndex(tracks, index);
  for (;;) {
    logCounts(tracks, index, logger);
    const bool moved = mergePass(tracks, index, cameras, maxError, logger);
    duplicatePass(tracks, index);
    removeTracksBySize(tracks, 1, logger);
    buildFeatureIndex(tracks, index);
    if (!moved) break;
  }
  logCounts(tracks, index, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Statistics after consistent tracks", logger.info);
  keepBestPerFeature(tracks, index);
  removeTracksBySize(tracks, 1, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Statistics after remove inconsistent tracks", logger.info);
}

}  // namespace

void PointTrackVector::computeConsistentTracks(const CameraImageVector& cameras, double maxError,
                                               const LoggerCallbacks& logger) {
  makeConsistent(*this, cameras, maxError, logger);
}

void IntersectionTrackVector::computeConsistentTracks(const CameraImageVector& cameras, double maxError,
                                                      const LoggerCallbacks& logger) {
  makeConsistent(*this, cameras, maxError, logger);
}

}  // namespace kwarel::calibration
