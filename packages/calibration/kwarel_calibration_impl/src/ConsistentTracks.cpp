#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"
#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

struct FeatureKeyHash {
  std::size_t operator()(const std::pair<int64_t, int64_t>& key) const noexcept {
    return std::hash<int64_t>()(key.first * 1000003 ^ key.second);
  }
};

using FeatureIndex = std::unordered_map<std::pair<int64_t, int64_t>, std::vector<uint64_t>, FeatureKeyHash>;

// Sorts every track's observations by image, numbers the tracks by position and lists per
// feature (image, feature id) the positions of the tracks that hold it, ascending. An observation
// without a feature id (negative) names no feature and ties no tracks together.
void buildFeatureIndex(PointTrackVector& tracks, FeatureIndex& index) {
  index.clear();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    PointTrack& track = tracks[i];
    track.sortByImage();
    track.id = static_cast<int32_t>(i);
    for (const PointTrackObservation& o : track.observations)
      if (o.featureId >= 0)
        index[{static_cast<int64_t>(o.imageIndex), static_cast<int64_t>(o.featureId)}].push_back(i);
  }
  for (auto& entry : index) std::sort(entry.second.begin(), entry.second.end());
}

void logCounts(const PointTrackVector& tracks, const FeatureIndex& index, const LoggerCallbacks& logger) {
  logger.log(20, "Nr tracks: " + std::to_string(tracks.size()) + " nr matches: " + std::to_string(index.size()));
}

// Offers each observation of b to a: it joins when it projects within 9 px of a's point and the
// refined copy of a stays within the error limit. Returns whether a took an observation.
bool mergeInto(PointTrack& a, const PointTrack& b, const CameraImageVector& cameras, double maxError,
               const LoggerCallbacks& logger) {
  bool moved = false;
  for (const PointTrackObservation& o : b.observations) {
    if (o.imageIndex < 0 || static_cast<std::size_t>(o.imageIndex) >= cameras.size()) continue;
    const CameraImage& image = cameras[static_cast<std::size_t>(o.imageIndex)];
    if (!image.camera) continue;
    Eigen::Vector2d projected;
    if (!projectToImage(image.camera->internals(), image.camera->externals(), a.position, projected, false)) continue;
    if ((o.pixel - projected).norm() > 9.0) continue;
    PointTrack trial = a;
    if (!trial.addFullObservationSorted(o)) continue;
    triangulateTrackWeighted(trial, cameras, 0.05, false, false, logger);
    computeTrackError(cameras, trial);
    if (!(trial.error <= maxError)) continue;
    a.observations = std::move(trial.observations);
    a.position = trial.position;
    a.error = trial.error;
    moved = true;
  }
  return moved;
}

// Visits, for every feature held by two or more tracks, the pairs of its list in order: each
// track a with each later track b; visit returns false to stop comparing a.
template <class Visit>
void forEachSharingPair(const FeatureIndex& index, Visit visit) {
  for (const auto& [key, list] : index) {
    if (list.size() < 2) continue;
    for (std::size_t i = 0; i < list.size(); ++i)
      for (std::size_t j = i + 1; j < list.size(); ++j)
        if (!visit(list[i], list[j])) break;
  }
}

bool mergePass(PointTrackVector& tracks, const FeatureIndex& index, const CameraImageVector& cameras, double maxError,
               const LoggerCallbacks& logger) {
  bool moved = false;
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    PointTrack& a = tracks[first];
    const PointTrack& b = tracks[second];
    if (!a.observations.empty() && !b.observations.empty() && a.id < b.id)
      moved |= mergeInto(a, b, cameras, maxError, logger);
    return true;
  });
  return moved;
}

void duplicatePass(PointTrackVector& tracks, const FeatureIndex& index) {
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    PointTrack& a = tracks[first];
    PointTrack& b = tracks[second];
    if (first == second || a.observations.empty() || b.observations.empty()) return true;
    if (a.observations.size() == b.observations.size()) {
      if (!a.sameImages(b)) return true;
      if (!a.sameFeatureIds(b) && a.error > b.error)
        a.observations.clear();
      else
        b.observations.clear();
    } else if (a.containsImagesOf(b)) {
      b.observations.clear();
    } else if (b.containsImagesOf(a)) {
      a.observations.clear();
    }
    return true;
  });
}

// Of the tracks sharing a feature only the one with the smallest error keeps its observations;
// the earlier one between equal errors.
void keepBestPerFeature(PointTrackVector& tracks, const FeatureIndex& index) {
  forEachSharingPair(index, [&](uint64_t first, uint64_t second) {
    PointTrack& a = tracks[first];
    PointTrack& b = tracks[second];
    if (first == second || a.observations.empty()) return false;
    if (b.observations.empty()) return true;
    if (b.error >= a.error) {
      b.observations.clear();
      return true;
    }
    a.observations.clear();
    return false;
  });
}

}  // namespace

void computeConsistentTracksByFeatures(PointTrackVector& tracks, const CameraImageVector& cameras, double maxError,
                                       const LoggerCallbacks& logger) {
  if (logger.detail) logger.detail("Check consistency.");
  {
    std::ostringstream line;
    line << "Compute consistent tracks with error " << maxError;
    logger.log(20, line.str());
  }
  logTrackReprojectionStatistics(cameras, tracks, "Statistics before consistent tracks", 20, logger);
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
  logTrackReprojectionStatistics(cameras, tracks, "Statistics after consistent tracks", 20, logger);
  keepBestPerFeature(tracks, index);
  removeTracksBySize(tracks, 1, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Statistics after remove inconsistent tracks", 20, logger);
}

}  // namespace kwarel::calibration
