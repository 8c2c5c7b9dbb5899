#include "kwarel_calibration_impl/TrackExtension.h"

#include <cmath>
#include <algorithm>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "kwarel_calibration_processing/TrackOperations.h"

namespace kwarel::calibration {

namespace {

bool projects(const CameraImageVector& cameras, const PointTrack& track, int32_t image) {
  Eigen::Vector2d pixel;
  return projectIfVisible(*cameras[static_cast<std::size_t>(image)].camera, track.position, pixel);
}

bool isRigSecondary(const CameraImageVector& cameras, int32_t image) {
  return cameras[static_cast<std::size_t>(image)].isRigSecondary();
}

// What the additions to calibrated tracks accept: a new track or an extended one whose error
// stays below the threshold; the rig form also takes observations of rig secondaries against
// the rig threshold and the relation store.
struct TrackAdditionSettings {
  uint64_t pairCount = 0;
  const std::vector<std::vector<DescriptorMatch>>* matches = nullptr;
  double threshold = 0.0;
  double rigThreshold = 0.0;
  const TwoImageRelationMatrix* relations = nullptr;

  // Linear triangulation, the error test, a weighted refinement and the test again; the point
  // must be seen by both cameras.
  bool tryCreateTrack(PointTrack& track, const CameraImageVector& cameras, const LoggerCallbacks& logger) const {
    if (!track.compute3DPointLinear(cameras, logger)) return false;
    cameras.computeTrackError(track);
    if (!std::isfinite(track.error) || track.error < 0 || track.error >= threshold) return false;
    track.refine3DPointWithWeights(cameras, 0.5, false, false, logger);
    cameras.computeTrackError(track);
    return track.error < threshold && projects(cameras, track, track.observations[0].imageIndex) &&
           projects(cameras, track, track.observations[1].imageIndex);
  }

  bool tryExtendTrack(PointTrack& track, const PointTrackObservation& observation, uint32_t /*other*/,
                      const CameraImageVector& cameras, const LoggerCallbacks& logger) const {
    PointTrack copy = track;
    if (!copy.addFullObservation(observation)) return false;
    copy.refine3DPointWithWeights(cameras, 0.5, false, false, logger);
    cameras.computeTrackError(copy);
    if (!std::isfinite(copy.error) || copy.error < 0 || copy.error >= threshold ||
        !projects(cameras, copy, observation.imageIndex))
      return false;
    track = std::move(copy);
    return true;
  }

  // An observation of a rig secondary is taken as it is when the relation of its pair is usable,
  // else when the track projects into it and its mean error stays below the rig threshold; other
  // observations follow tryExtendTrack.
  bool tryExtendTrackRig(PointTrack& track, const PointTrackObservation& observation, uint32_t other,
                         const CameraImageVector& cameras, const LoggerCallbacks& logger) const {
    const auto image = static_cast<std::size_t>(observation.imageIndex);
    if (!isRigSecondary(cameras, observation.imageIndex))
      return tryExtendTrack(track, observation, other, cameras, logger);
    const uint64_t position = relations->findRelation(image, other);
    const bool usable = relations->relationRef(position, image).isUsable();
    PointTrack copy = track;
    if (!copy.addFullObservation(observation)) return false;
    if (!usable) {
      if (!projects(cameras, track, observation.imageIndex)) return false;
      copy.refine3DPointWithWeights(cameras, 0.5, false, false, logger);
      cameras.computeMeanTrackError(copy);
      if (!(rigThreshold > copy.error)) return false;
    }
    // Taken as it is: the rig fixes where the secondary looks, so the observation stays out of
    // triangulation and error computations.
    track.addFullObservation(observation);
    track.observations.back().reprojectionWeight = -2.0;
    return true;
  }
};

// The loop shared by the track additions, over the pairs at the positions `order` (all pairs
// when null) and the first take(pair) matches of each: a match of two keypoints in no track
// offers a new track to `create`; otherwise the other keypoint is offered to the known keypoint's
// track through `extend` (track, observation, the other image of the match).
template <typename Tracks, typename Take, typename Create, typename Extend>
void addMatchesToTracks(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                        const std::vector<std::vector<DescriptorMatch>>& matches,
                        const std::vector<std::vector<Keypoint>>& keypoints,
                        const std::vector<std::vector<std::optional<float>>>& depths, Tracks& tracks,
                        const LoggerCallbacks& logger, const std::vector<uint64_t>* order, Take take, Create create,
                        Extend extend) {
  using Track = typename Tracks::value_type;
  using Observation = typename decltype(Track::observations)::value_type;
  const std::size_t n = cameras.size();
  std::vector<std::map<int32_t, int32_t>> index(n);
  // An observation naming no image of the block has no entry to index (the per-image maps would
  // be read past their end).
  for (std::size_t t = 0; t < tracks.size(); ++t)
    for (const Observation& o : tracks[t].observations)
      if (o.imageIndex >= 0 && static_cast<std::size_t>(o.imageIndex) < n)
        index[static_cast<std::size_t>(o.imageIndex)][o.featureId] = static_cast<int32_t>(t);
  std::vector<bool> hasDepth(n, false);
  for (std::size_t image = 0; image < n && image < depths.size(); ++image) hasDepth[image] = !depths[image].empty();
  logger.verbose("Add matches.");
  const auto lookup = [&index](uint32_t image, uint32_t feature) {
    const auto found = index[image].find(static_cast<int32_t>(feature));
    return found == index[image].end() ? -1 : found->second;
  };
  // The observation of keypoint f of the image, when it lies inside the image.
  const auto observation = [&](uint32_t image, uint32_t feature, Observation& o) {
    const Keypoint& k = keypoints[image][feature];
    o = Observation();
    o.imageIndex = static_cast<int32_t>(image);
    o.featureId = static_cast<int32_t>(feature);
    o.pixel = Eigen::Vector2d(k.x, k.y);
    if (!cameras[image].camera->isObservationInside(o.pixel)) return false;
    o.ray.setZero();
    o.scale = k.scale;
    // A depth list shorter than the keypoint list gives the keypoints past its end no depth.
    if (hasDepth[image] && feature < depths[image].size() && depths[image][feature]) {
      o.depth = *depths[image][feature];
      o.hasDepth = true;
    }
    return true;
  };
  // The image lists of both images first, then the two feature ids.
  const auto inRange = [&](uint32_t i, uint32_t a, uint32_t j, uint32_t b) {
    for (const uint32_t image : {i, j})
      if (image >= keypoints.size()) {
        logger.warning("Feature for image index " + std::to_string(image) + " not available, size:" +
                       std::to_string(keypoints.size()) + ", match skipped.");
        return false;
      }
    for (const auto [image, feature] : {std::pair{i, a}, std::pair{j, b}})
      if (feature >= keypoints[image].size()) {
        logger.warning("Feature index " + std::to_string(feature) + " for image index " + std::to_string(image) +
                       " not available, size:" + std::to_string(keypoints[image].size()) + ", match skipped.");
        return false;
      }
    return true;
  };
  const std::size_t count = order != nullptr ? order->size() : std::min(pairs.size(), matches.size());
  for (std::size_t k = 0; k < count; ++k) {
    const std::size_t p = order != nullptr ? static_cast<std::size_t>((*order)[k]) : k;
    // A selected position past the pair or match lists names no pair: it would be read past them.
    if (p >= pairs.size() || p >= matches.size()) continue;
    const auto [i, j] = pairs[p];
    if (i >= n || j >= n || !cameras[i].calibrated || !cameras[j].calibrated) continue;
    const std::size_t taken = std::min<std::size_t>(take(p), matches[p].size());
    for (std::size_t q = 0; q < taken; ++q) {
      const DescriptorMatch& m = matches[p][q];
      const uint32_t a = m.first, b = m.second;
      const int32_t ti = lookup(i, a), tj = lookup(j, b);
      if (!inRange(i, a, j, b)) continue;
      Observation first, second;
      if (!observation(i, a, first) || !observation(j, b, second)) continue;
      if (ti == -1 && tj == -1) {
        Track track;
        track.observations = {first, second};
        if (!create(track)) continue;
        const auto t = static_cast<int32_t>(tracks.size());
        tracks.push_back(std::move(track));
        index[i][static_cast<int32_t>(a)] = t;
        index[j][static_cast<int32_t>(b)] = t;
      } else if (ti == -1) {
        if (extend(tracks[static_cast<std::size_t>(tj)], first, j))
          index[i][static_cast<int32_t>(a)] = tj;
      } else if (extend(tracks[static_cast<std::size_t>(ti)], second, i)) {
        index[j][static_cast<int32_t>(b)] = ti;
      }
    }
  }
}

const auto everyMatch = [](std::size_t) { return std::numeric_limits<std::size_t>::max(); };

}  // namespace

namespace {

// The pairs whose matches extend the feature tracks, and per image the largest match count of
// any pair holding it: of each pair only a share of its matches is taken, the first ones.
struct MatchSelection {
  const std::vector<uint64_t>* selected = nullptr;
  double ratio = 1.0;
  const std::vector<MatchPair>* pairs = nullptr;
  const std::vector<std::vector<DescriptorMatch>>* matches = nullptr;
  std::vector<double> largestMatchCount;

  MatchSelection(const std::vector<uint64_t>& chosen, double usage, const std::vector<MatchPair>& allPairs,
                 const std::vector<std::vector<DescriptorMatch>>& allMatches, std::size_t imageCount)
      : selected(&chosen), ratio(usage), pairs(&allPairs), matches(&allMatches), largestMatchCount(imageCount, 0.0) {
    for (std::size_t p = 0; p < allPairs.size() && p < allMatches.size(); ++p)
      for (const uint32_t image : {allPairs[p].first, allPairs[p].second})
        if (image < largestMatchCount.size())
          largestMatchCount[image] = std::max(largestMatchCount[image], static_cast<double>(allMatches[p].size()));
  }

  std::size_t matchesTaken(std::size_t p) const {
    const auto count = static_cast<double>((*matches)[p].size());
    const auto [i, j] = (*pairs)[p];
    const double most = std::max(i < largestMatchCount.size() ? largestMatchCount[i] : 0.0,
                                 j < largestMatchCount.size() ? largestMatchCount[j] : 0.0);
    double k = most > 0 ? ratio * count / most : ratio;
    if (k >= 1) k = ratio;
    if (k <= 0.8) k = 0.8 * ratio;
    if (ratio == 1.0) k = 1.0;
    return static_cast<std::size_t>(std::min(k * count, count));
  }
};

void addFeatureTrackMatches(const CameraImageVector& cameras, const MatchSelection& selection,
                            const std::vector<std::vector<Keypoint>>& keypoints,
                            const std::vector<std::vector<std::optional<float>>>& depths,
                            PointTrackStructVector& tracks, const LoggerCallbacks& logger) {
  addMatchesToTracks(
      cameras, *selection.pairs, *selection.matches, keypoints, depths, tracks, logger, selection.selected,
      [&selection](std::size_t p) { return selection.matchesTaken(p); },
      [](PointTrackStruct& track) {
        track.filter = 0;
        track.weight = 0.0;
        return true;
      },
      [](PointTrackStruct& track, const PointTrackObservationBase& o, uint32_t) { return track.addObservation(o); });
}

void addTrackMatches(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                     const TrackAdditionSettings& settings, const std::vector<std::vector<Keypoint>>& keypoints,
                     const std::vector<std::vector<std::optional<float>>>& depths, PointTrackVector& tracks,
                     const LoggerCallbacks& logger) {
  addMatchesToTracks(
      cameras, pairs, *settings.matches, keypoints, depths, tracks, logger, nullptr, everyMatch,
      [&](PointTrack& track) { return settings.tryCreateTrack(track, cameras, logger); },
      [&](PointTrack& track, const PointTrackObservation& o, uint32_t other) {
        return settings.tryExtendTrack(track, o, other, cameras, logger);
      });
}

// A match with a rig secondary starts no track.
void addRigTrackMatches(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                        const TrackAdditionSettings& settings, const std::vector<std::vector<Keypoint>>& keypoints,
                        const std::vector<std::vector<std::optional<float>>>& depths, PointTrackVector& tracks,
                        const LoggerCallbacks& logger) {
  addMatchesToTracks(
      cameras, pairs, *settings.matches, keypoints, depths, tracks, logger, nullptr, everyMatch,
      [&](PointTrack& track) {
        if (isRigSecondary(cameras, track.observations[0].imageIndex) ||
            isRigSecondary(cameras, track.observations[1].imageIndex))
          return false;
        return settings.tryCreateTrack(track, cameras, logger);
      },
      [&](PointTrack& track, const PointTrackObservation& o, uint32_t other) {
        return settings.tryExtendTrackRig(track, o, other, cameras, logger);
      });
}

}  // namespace

void addTracksWithError(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                        const std::vector<std::vector<DescriptorMatch>>& matches,
                        const std::vector<std::vector<Keypoint>>& keypoints,
                        const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                        PointTrackVector& tracks, const LoggerCallbacks& logger) {
  logTrackReprojectionStatistics(cameras, tracks, "Statistics before adding tracks ", logger.info);
  {
    std::ostringstream line;
    line << "Add tracks with error " << threshold;
    logger.info(line.str());
  }
  const TrackAdditionSettings settings{pairs.size(), &matches, threshold, 0.0, nullptr};
  addTrackMatches(cameras, pairs, settings, keypoints, depths, tracks, logger);
  logTrackReprojectionStatistics(cameras, tracks, "Statistics after adding tracks ", logger.info);
}

void addTracksRig(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                  const std::vector<std::vector<DescriptorMatch>>& matches,
                  const std::vector<std::vector<Keypoint>>& keypoints,
                  const std::vector<std::vector<std::optional<float>>>& depths, double threshold,
                  double rigThreshold, const TwoImageRelationMatrix& relations, PointTrackVector& tracks,
                  const LoggerCallbacks& logger) {
  {
    std::ostringstream line;
    line << "Add tracks rig with " << threshold << " / " << rigThreshold;
    logger.info(line.str());
  }
  const TrackAdditionSettings settings{pairs.size(), &matches, threshold, rigThreshold, &relations};
  addRigTrackMatches(cameras, pairs, settings, keypoints, depths, tracks, logger);
}

void addMatches(const CameraImageVector& cameras, const std::vector<MatchPair>& pairs,
                const std::vector<std::vector<DescriptorMatch>>& matches,
                const std::vector<std::vector<Keypoint>>& keypoints,
                const std::vector<std::vector<std::optional<float>>>& depths, const std::vector<uint64_t>& selected,
                PointTrackStructVector& tracks, double ratio, const LoggerCallbacks& logger) {
  logger.info("Add matches");
  const MatchSelection selection(selected, ratio, pairs, matches, cameras.size());
  addFeatureTrackMatches(cameras, selection, keypoints, depths, tracks, logger);
}

}  // namespace kwarel::calibration
