/*
 * Merges pairwise descriptor matches into multi-image point tracks while holding the number of
 * image points near a limit derived from memory. buildTracks chooses the limit and the share of
 * matches to use, has generateTracks build the tracks, then writes tracks and cameras to the
 * configured paths. generateTracks passes over the pairs twice: the first pass gathers match
 * statistics and may disable nearly motionless images, and the second depends on both results. A
 * table from image feature to track index links the matches, and it must be renumbered each time
 * the filter removes tracks.
 */
#include "kwarel_calibration_impl/TrackGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>

#include "kwarel_calibration_impl/CallbackStream.h"
#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_processing/TrackGridFilter.h"

namespace kwarel::calibration {

namespace {

// Marks a removed track in an old-to-new index map. Cast to int64_t it becomes -1, the same value
// that means "no track" in the feature table, so remapTrackIndices needs no special case for it.
constexpr uint64_t kRemoved = std::numeric_limits<uint64_t>::max();

// Calling an empty std::function throws std::bad_function_call, so a channel that is not set is
// skipped.
void send(const std::function<void(const std::string&)>& channel, const std::string& text) {
  if (channel) channel(text);
}

void reportProgress(const LoggerCallbacks& logger, int value) {
  if (logger.progress) logger.progress(value);
}

// The caller must have checked image and feature against keypoints, since both are used as indices
// unchecked. Only the depth list may be shorter than the keypoint list; such a feature gets an
// observation without depth.
PointTrackObservationBase observationOf(const std::vector<std::vector<Keypoint>>& keypoints,
                                        const std::vector<std::vector<std::optional<float>>>& depths,
                                        bool hasDepth, uint32_t image, uint32_t feature) {
  const Keypoint& k = keypoints[image][feature];
  PointTrackObservationBase o;
  o.pixel = Eigen::Vector2d(k.x, k.y);
  o.scale = k.scale;
  // hasDepth has to be tested first: it is true only for images that have an entry in depths, so
  // it guards the indexing that follows.
  if (hasDepth && feature < depths[image].size() && depths[image][feature]) {
    o.depth = *depths[image][feature];
    o.hasDepth = true;
  }
  o.imageIndex = static_cast<int32_t>(image);
  o.featureId = static_cast<int32_t>(feature);
  return o;
}

void warnFeatureMismatch(const LoggerCallbacks& logger, uint32_t image, uint32_t feature, std::size_t count) {
  CallbackStream(logger.warning) << "Pair index mismatch with keypoints " << image << " (" << feature << ","
                                 << count << ")";
}

// Index of the first bin at which the running sum reaches one half; 6 when it never does.
int medianBin(const std::array<double, 6>& bins) {
  // Bins 0.1, 0.2, 0.3 give running sums 0.1, 0.3, 0.6, so the result is 2.
  double sum = 0.0;
  for (int b = 0; b < 6; ++b) {
    sum += bins[b];
    if (sum >= 0.5) return b;
  }
  return 6;
}

// Entries hold indices from before a filter run and are replaced by those after it. Each thread
// writes only its own rows, so no locking is needed.
void remapTrackIndices(std::vector<std::vector<int64_t>>& table, const std::vector<uint64_t>& newIndices) {
  const auto n = static_cast<int64_t>(table.size());
#pragma omp parallel for schedule(static, 64)
  for (int64_t i = 0; i < n; ++i) {
    for (int64_t& entry : table[static_cast<std::size_t>(i)]) {
      if (entry != -1) entry = static_cast<int64_t>(newIndices[static_cast<std::size_t>(entry)]);
    }
  }
}

}  // namespace

// Counts observations, not tracks: a track seen in three images adds three. The reduction gives
// each thread a private sum.
uint32_t countImagePoints(const PointTrackStructVector& tracks) {
  uint64_t total = 0;
  const auto n = static_cast<int64_t>(tracks.size());
#pragma omp parallel for schedule(static, 512) reduction(+ : total)
  for (int64_t t = 0; t < n; ++t) total += tracks[static_cast<std::size_t>(t)].observations.size();
  return static_cast<uint32_t>(total);
}

// Zero means no limit. Otherwise 60 percent of the megabytes are turned into bytes and divided by
// 229: 1000 MB gives 600 MB, or 629145600 bytes, and a limit of 2747360 points.
uint32_t imagePointLimit(uint64_t maxRamMB) {
  if (maxRamMB == 0) return std::numeric_limits<uint32_t>::max();
  const auto budget = static_cast<uint64_t>(static_cast<double>(maxRamMB) * 0.6);
  // Saturates instead of keeping the low 32 bits: above ~1.5 TiB the wrapped count was a small
  // limit, and a machine with more memory thinned its tracks harder.
  return static_cast<uint32_t>(
      std::min<uint64_t>((budget << 20) / 229, std::numeric_limits<uint32_t>::max()));
}

// Repeats the grid filter with a shrinking division until the count fits or the division reaches
// its minimum. In the second case the count may still exceed the target, so callers must use the
// returned imagePoints. newIndices maps each index valid on entry to its index on return, or to
// kRemoved. If the count already fits, nothing is filtered and the map stays the identity.
TrackGenerator::FilterTracksResult TrackGenerator::filterTracksToTargetCount(
    PointTrackStructVector& tracks, const CameraImageVector& cameras, uint32_t target, uint32_t startDivision,
    uint32_t minDivision, const LoggerCallbacks& logger) {
  CallbackStream(logger.debug) << "Filter tracks: " << tracks.size() << " div: " << startDivision;
  FilterTracksResult result;
  result.div = startDivision;
  result.imagePoints = countImagePoints(tracks);
  result.newIndices.resize(tracks.size());
  // Starting from the identity lets each round be chained onto the map.
  for (std::size_t t = 0; t < tracks.size(); ++t) result.newIndices[t] = t;

  ImageSizeList sizes(cameras.size());
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const auto& model = cameras[i].camera->internals();
    sizes[i] = {model.width(), model.height()};
  }

  uint32_t& d = result.div;
  while (target < result.imagePoints) {
    filterTracksByGrid(tracks, sizes, d, 1, [] { return false; }, logger);
    const std::vector<uint64_t> moved = removeUnmarkedTracks(tracks, kRemoved);
    // moved refers to positions after the previous round, so the maps are composed: a track that
    // went from 7 to 5 and now from 5 to 2 ends as 2. Removed entries must be skipped because
    // kRemoved is no valid index into moved.
    for (uint64_t& x : result.newIndices) {
      if (x != kRemoved) x = moved[x];
    }
    result.imagePoints = countImagePoints(tracks);
    CallbackStream(logger.debug) << "Filter for memory limitation: Filter " << d << " yielded " << result.imagePoints
                                 << " / " << target << " image points.";
    if (target < result.imagePoints) {
      // Truncation makes the steps uneven: 200, 160, 128, 102, 81 and so on. With a minimum of 10,
      // the value after 12 would be 9 and is raised to 10.
      d = std::max(minDivision, static_cast<uint32_t>(static_cast<double>(d) * 0.8));
    }
    if (d == minDivision) {
      CallbackStream(logger.warning) << "Filter tracks: Cannot remove more features, using " << result.imagePoints
                                     << " (target " << target << ").";
      break;
    }
  }
  return result;
}

// matches must hold one list per pair, as it is indexed by pair number without a check. The order
// within a list matters: when only part of it is used, the front is taken, and earlier matches
// weigh more. Besides returning tracks, the call may set images in cameras to Disabled.
PointTrackStructVector TrackGenerator::generateTracks(CameraImageVector& cameras, const std::vector<ImagePair>& pairs,
                                                      const std::vector<std::vector<DescriptorMatch>>& matches,
                                                      const std::vector<std::vector<Keypoint>>& keypoints,
                                                      const std::vector<std::vector<std::optional<float>>>& depths,
                                                      const LoggerCallbacks& logger, uint32_t limit,
                                                      double matchUsageRatio) {
  const std::size_t nImages = cameras.size();
  const std::size_t nPairs = pairs.size();
  // The feature set holds one list per camera image; be defensive about shorter lists.
  auto keypointCount = [&](uint32_t image) -> std::size_t {
    return image < keypoints.size() ? keypoints[image].size() : 0;
  };

  // Track index for each image and feature, with -1 for a feature that is in no track yet.
  std::vector<std::vector<int64_t>> trackOf(nImages);
  for (std::size_t i = 0; i < nImages; ++i) trackOf[i].assign(keypointCount(static_cast<uint32_t>(i)), -1);
  std::vector<uint64_t> maxMatches(nImages, 0);
  std::vector<std::vector<uint64_t>> matchCounts(nImages);
  std::vector<bool> hasDepth(nImages, false);
  for (std::size_t i = 0; i < nImages && i < depths.size(); ++i) hasDepth[i] = !depths[i].empty();
  double maxTot = 0.0;
  double r = matchUsageRatio;
  uint32_t imagePoints = 0;
  uint32_t removed = 0;
  uint32_t division = 200;

  send(logger.verbose, "Initialize automatic tie points.");
  reportProgress(logger, 0);

  // This pass must finish before any track is built, because the ranks, the maxima and the image
  // status depend on all pairs.
  for (std::size_t o = 0; o < nPairs; ++o) {
    reportProgress(logger, static_cast<int>(o * 50 / nPairs));
    const auto [i, j] = pairs[o];
    if (i >= nImages) {
      CallbackStream(logger.warning) << "Pair index mismatch " << i << " " << nImages;
      continue;
    }
    if (j >= nImages) {
      CallbackStream(logger.warning) << "Pair index mismatch " << j << " " << nImages;
      continue;
    }
    const std::vector<DescriptorMatch>& list = matches[o];
    const uint64_t n = list.size();
    // Recorded before any status is looked at, so pairs of images that end up disabled still count
    // in the maxima and ranks.
    maxMatches[i] = std::max(maxMatches[i], n);
    maxMatches[j] = std::max(maxMatches[j], n);
    matchCounts[i].push_back(n);
    matchCounts[j].push_back(n);
    maxTot = std::max(maxTot, static_cast<double>(n));

    // Only images with consecutive indices are compared for motion, and only with at least 10
    // matches.
    if (j != i + 1 || n < 10) continue;
    std::array<double, 6> bins{};
    for (const DescriptorMatch& m : list) {
      if (m.first >= keypointCount(i)) {
        warnFeatureMismatch(logger, i, m.first, keypointCount(i));
      } else if (m.second >= keypointCount(j)) {
        warnFeatureMismatch(logger, j, m.second, keypointCount(j));
      } else {
        const Keypoint& a = keypoints[i][m.first];
        const Keypoint& b = keypoints[j][m.second];
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float d = std::sqrt(dx * dx + dy * dy);
        // Rounds the displacement to the nearest pixel and pools everything from 4.5 pixels up in
        // the last bin: 1.7 goes to bin 2, 30 to bin 5.
        const double bin = std::min(5.0, std::floor(static_cast<double>(d) + 0.5));
        bins[static_cast<std::size_t>(bin)] += 1.0;
      }
    }
    // Divides by all matches, including those skipped for a bad index. If many were skipped the
    // sum stays below one half, medianBin returns 6 and the image is kept.
    for (double& b : bins) b /= static_cast<double>(n);
    const int m = medianBin(bins);
    CallbackStream(logger.debug) << o << " similarity score between " << i << " -> " << j << " "
                                 << cameras[i].fileName() << " " << cameras[j].fileName() << " is: " << m
                                 << " nrM: " << n << " " << bins[0] << " " << bins[1] << " " << bins[2];
    // At least half of the matches moved less than 2.5 pixels. Only the earlier image of the pair
    // is disabled, so the later one can still represent the view.
    if (m <= 2) {
      CallbackStream(logger.debug) << "disable image: " << i << " " << cameras[i].fileName();
      cameras[i].status = Disabled;
    }
  }

  CallbackStream(logger.debug) << "Build tracks maxTotMatches: " << maxTot;
  // With no pair above 250 matches, none are held back: r of 1.0 forces K to 1.0 below.
  if (maxTot <= 250.0) r = 1.0;
  send(logger.verbose, "Building automatic tie points.");

  PointTrackStructVector tracks;
  for (std::size_t c = 0; c < nPairs; ++c) {
    const std::vector<DescriptorMatch>& list = matches[c];
    if (list.empty()) continue;
    reportProgress(logger, static_cast<int>(50 + 50 * c / nPairs));
    const auto [i, j] = pairs[c];
    // Bad indices were already reported in the first pass, so they are skipped silently here.
    if (i >= nImages || j >= nImages || cameras[i].status != Enabled || cameras[j].status != Enabled) continue;

    const uint64_t n = list.size();
    const double H = static_cast<double>(n);
    const double J = static_cast<double>(std::max(maxMatches[i], maxMatches[j]));
    // Counts the lists with at least n matches. The current pair is among them, so the best pair
    // of an image has rank 1.
    const auto rankOf = [n](const std::vector<uint64_t>& counts) {
      return static_cast<std::size_t>(std::count_if(counts.begin(), counts.end(), [n](uint64_t x) { return x >= n; }));
    };
    const std::size_t rankI = rankOf(matchCounts[i]);
    const std::size_t rankJ = rankOf(matchCounts[j]);

    // Share of the list to use, growing with the pair's count relative to the larger maximum of
    // its two images. With r 0.9, 600 matches and a maximum of 1000, K is 0.54, is raised to 0.72,
    // and 432 matches are used.
    double K = r * H / J;
    if (K >= 1.0) K = r;
    if (K <= 0.8) K = 0.8 * r;
    if (r == 1.0) K = 1.0;
    // The cap at H keeps k within the list even for a usage ratio above 1.
    const auto u = static_cast<uint64_t>(std::min(K * H, H));
    // A pair is dropped if it ranks 15th or lower for both images, or has at most 5 percent of the
    // larger maximum, such as 40 matches against 1000. A good rank in one image is enough to pass
    // the rank test.
    const bool used = !((rankI >= 15 && rankJ >= 15) || H / J <= 0.05);

    {
      CallbackStream line(logger.debug);
      line << c << "/" << nPairs << " " << cameras[j].fileName() << " " << cameras[i].fileName() << " nrMatches " << n
           << " use per " << K << "(" << u << ") maxNrMat: ";
      if (used) {
        line << maxMatches[j] << " " << maxMatches[i] << " ";
      } else {
        line << J << " " << H << " ";
      }
      line << "pairs " << rankJ << "(" << matchCounts[j].size() << ") " << rankI << "(" << matchCounts[i].size()
           << ") " << H / J;
      if (used) line << " " << tracks.size();
    }
    if (!used) continue;

    for (uint64_t k = 0; k < u; ++k) {
      const DescriptorMatch& m = list[k];
      if (m.first >= keypointCount(i)) {
        warnFeatureMismatch(logger, i, m.first, keypointCount(i));
        continue;
      }
      if (m.second >= keypointCount(j)) {
        warnFeatureMismatch(logger, j, m.second, keypointCount(j));
        continue;
      }
      const PointTrackObservationBase oi = observationOf(keypoints, depths, hasDepth[i], i, m.first);
      const PointTrackObservationBase oj = observationOf(keypoints, depths, hasDepth[j], j, m.second);
      // Falls linearly with the position in the full list, not in the used part: for n 100, the
      // first match gets 1.0 and the one at k 25 gets 0.75.
      const double w = static_cast<double>(n - k) / static_cast<double>(n);
      int64_t& ti = trackOf[i][m.first];
      int64_t& tj = trackOf[j][m.second];
      // The index is taken before push_back, so it equals the position of the new track. The
      // weight is doubled because two observations enter at once.
      if (ti == -1 && tj == -1) {
        PointTrackStruct track;
        track.weight = 2.0 * w;
        track.observations = {oi, oj};
        ti = tj = static_cast<int64_t>(tracks.size());
        tracks.push_back(std::move(track));
        imagePoints += 2;
      } else if (ti == -1) {
        PointTrackStruct& track = tracks[static_cast<std::size_t>(tj)];
        // If the track refuses the observation, the feature stays at -1 and a later match can
        // place it.
        if (track.addObservation(oi)) {
          track.weight += w;
          ti = tj;
          imagePoints += 1;
        }
      } else {
        // Also reached when both features already have tracks. The tracks are not merged: oj is
        // offered to the track of ti, and the table entry moves there if it is accepted.
        PointTrackStruct& track = tracks[static_cast<std::size_t>(ti)];
        if (track.addObservation(oj)) {
          track.weight += w;
          tj = ti;
          imagePoints += 1;
        }
      }
    }

    // Tested once per pair, so the count can overshoot the limit by up to two points per used
    // match before filtering.
    if (imagePoints > limit) {
      CallbackStream(logger.debug) << "Total image point count " << imagePoints << " is above threshold " << limit;
      const FilterTracksResult result = filterTracksToTargetCount(tracks, cameras, limit, division, 10, logger);
      removed += imagePoints - result.imagePoints;
      imagePoints = result.imagePoints;
      // Keeping the reached division lets the next filter run start there instead of at 200 again.
      division = result.div;
      // Must happen before the next pair: the filter has moved the tracks, and old indices would
      // attach observations to the wrong ones.
      remapTrackIndices(trackOf, result.newIndices);
      CallbackStream(logger.debug) << "Total image point count reduced to " << imagePoints;
    }
  }

  CallbackStream(logger.info) << "Build tracks size: " << tracks.size();
  if (removed > 0) {
    // Kept plus removed points, so 900 kept and 100 removed are reported as 10 percent.
    const uint64_t total = static_cast<uint64_t>(imagePoints) + removed;
    CallbackStream(logger.warning) << "Removed " << removed << " of " << total << " features ("
                                   << std::setprecision(3)
                                   << static_cast<double>(removed) * 100.0 / static_cast<double>(total)
                                   << "%) from tracks to limit memory consumption.";
  }
  reportProgress(logger, 100);
  return tracks;
}

// Failed writes are logged and do not stop the run, so a returned result does not prove that the
// files exist.
PointTrackStructVector buildTracks(const InitialProcessingSettings& settings, const FeatureSet& features,
                                   const MatchSet& matches, const LoggerCallbacks& logger,
                                   const InitialProcessingCallbacks& callbacks, CameraImageVector& cameras) {
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Started);
  const double ratio =
      settings.matchingAlgo == static_cast<int32_t>(MatchingAlgorithm::GeometricallyVerified) ? 1.0 : 0.9;
  const uint32_t limit = imagePointLimit(settings.maxRamMB);
  PointTrackStructVector tracks = TrackGenerator::generateTracks(cameras, matches.pairs, matches.matches,
                                                                 features.keypoints(), features.depths(), logger,
                                                                 limit, ratio);
  CallbackStream(logger.debug) << "meanFeature scale is " << meanFeatureScale(tracks);
  if (const WriteResult written = tracks.write(settings.initTracksPath); !written) {
    send(logger.error, written.error().what());
  }
  // In this mode the caller gets an empty vector and the tracks remain only in the file just
  // written. Swapping with a temporary releases the memory, which clear() would not have to do.
  // The camera file is not written on this path.
  if (settings.calibType == 3 && settings.trustedLocationModeKind == 0) {
    PointTrackStructVector().swap(tracks);
    return tracks;
  }
  // Has to follow generateTracks so that the file holds the images disabled there.
  if (const WriteResult written = cameras.write(settings.initCameraImageVectorPath); !written) {
    send(logger.error, written.error().what());
  }
  // Cancellation is asked for only here, after both writes, so an aborted run can leave its files
  // behind.
  if (callbacks.cancel()) {
    logger.progressStatus(LoggerCallbacks::ProgressStatus::Aborted);
    throw AbortProcessing();
  }
  logger.progressStatus(LoggerCallbacks::ProgressStatus::Finished);
  return tracks;
}

}  // namespace kwarel::calibration
