/*
 * Finds further matches for images that already share tracks by comparing only keypoints that lie
 * near the same track. Each image's track observations are triangulated, and a keypoint is
 * assigned to the tracks at the corners of its triangle. For each track the keypoints gathered in
 * its images are then matched pair by pair, merged per image pair and turned into new tracks. The
 * work runs in parallel over images and then over tracks, with results arranged so that thread
 * timing does not change their order.
 */
#include "kwarel_calibration_impl/GuidedMatching.h"

#include <memory>
#include <algorithm>
#include <atomic>
#include <exception>
#include <sstream>

#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_processing/MatcherSelection.h"
#include "kwarel_calibration_types/Triangulation2d.h"

namespace kwarel::calibration {

// Points about 10 pixels outside the image on all four sides, in pairs on opposite edges, each
// coordinate with normal noise of deviation 1. They surround the track points, so keypoints beyond
// the outermost tracks can also fall into a triangle.
std::vector<Eigen::Vector2d> imageFramePoints(int32_t width, int32_t height, std::mt19937& generator) {
  std::normal_distribution<double> n(0.0, 1.0);
  // About 100 steps per side: a width of 4000 gives 40. Below 80 pixels the division gives 0, and
  // without the lower bound of 1 the loops would not advance.
  const int32_t stepX = std::max(1, (width + 20) / 100), stepY = std::max(1, (height + 20) / 100);
  std::vector<Eigen::Vector2d> points;
  for (int32_t u = -10; u <= width + 10; u += stepX) {
    // Each draw has its own named variable, which fixes the order of the draws; as function
    // arguments their order would be unspecified and the points could differ between compilers.
    const double x1 = u + n(generator), y1 = -10 + n(generator);
    const double x2 = u + n(generator), y2 = height + 10 + n(generator);
    points.emplace_back(x1, y1);
    points.emplace_back(x2, y2);
  }
  for (int32_t v = -10; v <= height + 10; v += stepY) {
    const double x1 = -10 + n(generator), y1 = v + n(generator);
    const double x2 = width + 10 + n(generator), y2 = v + n(generator);
    points.emplace_back(x1, y1);
    points.emplace_back(x2, y2);
  }
  return points;
}

ReMatchProcessing::ReMatchProcessing(const HeightMap& pairTable, const SensorModels& sensors,
                                     const GeoCorrectionMap& geoCorrections, Settings settings, Resources resources,
                                     CameraImageVector& cameras, PointTrackVector& tracks,
                                     IntersectionTrackVector& adjustmentData, PointTrackControlVector& controlPoints,
                                     PointTrackStructVector& thirdList, std::function<bool()> cancel,
                                     const LoggerCallbacks& loggers)
    : pairTable(pairTable), sensors(sensors), geoCorrections(geoCorrections), settings(std::move(settings)),
      resources(resources), cameras(cameras), tracks(tracks), adjustmentData(adjustmentData),
      controlPoints(controlPoints), thirdList(thirdList), geoWeightScale(1.0), cancel(std::move(cancel)),
      loggers(loggers), progress([](int) {}) {
  const std::string stars(31, '*');
  loggers.log(20, stars);
  loggers.log(20, "******* ReMatchProcessing *****");
  loggers.log(20, stars);
}

// Fills the table by track, then image, with the rows of the keypoints near that track. It returns
// true or throws: AbortProcessing when cancelled, or the first exception raised by a worker.
bool ReMatchProcessing::computeMatchesNearTrack(const FeatureSet& features, NearTrackTable& table) {
  loggers.log(20, "Compute matches near track");
  table.assign(tracks.size(), {});
  loggers.log(15, "Rematch init.");
  const auto n = static_cast<int64_t>(cameras.size());
  std::atomic<bool> cancelled{false};
  // An exception may not leave the parallel region: the first one is carried out of it.
  std::exception_ptr failure;
#pragma omp parallel for schedule(dynamic, 1)
  for (int64_t image = 0; image < n; ++image) {
    // An OpenMP loop cannot be left with break, so after a cancel or a failure the remaining
    // images fall through here.
    if (cancelled.load()) continue;
    try {
      if (cancel && cancel()) {
        cancelled = true;
        continue;
      }
      const auto b = static_cast<std::size_t>(image);
      const CameraImage& camera = cameras[b];
      if (camera.status != Enabled || camera.excludedFromPairing) continue;
      // An image the feature set holds no keypoints for has none to assign.
      if (b >= features.imageCount()) continue;
      std::vector<Eigen::Vector2d> points;
      // Runs parallel to points: the track index of each point, or -1 for a frame point.
      std::vector<int64_t> tags;
      PointTrackObservation found;
      for (std::size_t t = 0; t < tracks.size(); ++t) {
        if (!tracks[t].findObservation(static_cast<int32_t>(b), found)) continue;
        points.push_back(found.pixel);
        tags.push_back(static_cast<int64_t>(t));
      }
      // Counted before the frame points are added, so an image needs three track observations of
      // its own to take part.
      if (points.size() < 3) continue;
      const AbstractCamera& model = camera.camera->internals();
      // The frame's jitter comes from a generator of this image's own, seeded with its index: with
      // per-thread generators the same photos would give a different map on every run.
      std::mt19937 generator(static_cast<std::mt19937::result_type>(b));
      for (const Eigen::Vector2d& p :
           imageFramePoints(static_cast<int32_t>(model.width()), static_cast<int32_t>(model.height()), generator)) {
        points.push_back(p);
        tags.push_back(-1);
      }
      Triangulation2d triangulation = kwarel::calibration::create();
      insertPoints(triangulation, points);
      {
        std::ostringstream line;
        line << "Add pairs triangle points " << numberOfVertices(triangulation) << " triangles "
             << numberOfFaces(triangulation) << " for: " << camera.path;
        loggers.log(20, line.str());
      }
      const auto& keypoints = features.keypoints()[b];
      const auto count = static_cast<int32_t>(points.size());
      for (std::size_t i = 0; i < keypoints.size(); ++i) {
        int32_t corner[3];
        if (!locateTriangle(triangulation, keypoints[i].x, keypoints[i].y, corner)) continue;
        // Corners number the entries of points; one outside that range has no tag and would read
        // past the end.
        if (std::any_of(corner, corner + 3, [count](int32_t c) { return c < 0 || c >= count; })) continue;
        // A keypoint joins up to three tracks. With corners tagged 9, 15 and -1 it is listed under
        // tracks 9 and 15, and the frame corner is passed over.
        for (const int32_t c : corner) {
          const int64_t track = tags[static_cast<std::size_t>(c)];
          if (track < 0) continue;
#pragma omp critical(guided_matching_table)
          // Different images can add to the same track's entry at once, hence the lock. One thread
          // handles an image from start to end, so its rows stay in ascending order.
          table[static_cast<std::size_t>(track)][static_cast<uint32_t>(b)].push_back(static_cast<int32_t>(i));
        }
      }
    } catch (...) {
#pragma omp critical(guided_matching_failure)
      if (!failure) failure = std::current_exception();
      cancelled = true;
    }
  }
  // A failure sets the cancelled flag too, so it is rethrown first; the other way round it would
  // be reported as a cancellation.
  if (failure) std::rethrow_exception(failure);
  if (cancelled) throw AbortProcessing();
  return true;
}

// Leaves pairs and matches parallel, entry i of one belonging to entry i of the other, sorted by
// pair key. A match can occur more than once in a list, when two tracks share the keypoints on
// both sides.
bool ReMatchProcessing::newMatches(const FeatureSet& features, std::vector<std::vector<DescriptorMatch>>& matches,
                                   std::vector<std::pair<int32_t, int32_t>>& pairs) {
  loggers.log(10, "ReMatchProcessing::newMatches()");
  matches.clear();
  pairs.clear();
  NearTrackTable table;
  if (!computeMatchesNearTrack(features, table)) return false;
  loggers.log(15, "Rematch images.");
  double done = 5.0;
  if (progress) progress(5);
  const uint64_t n = cameras.size();
  const auto t = static_cast<int64_t>(table.size());
  // Per track its pair matches, merged in track order after the loop: appended as the threads
  // finish, the same photos would give a different map on every run.
  std::vector<std::vector<std::pair<uint64_t, std::vector<DescriptorMatch>>>> found(table.size());
  std::exception_ptr failure;
#pragma omp parallel for schedule(dynamic, 1)
  for (int64_t k = 0; k < t; ++k) {
    try {
      const auto& perImage = table[static_cast<std::size_t>(k)];
      // Each track its own matcher, so that every thread has one.
      const std::unique_ptr<IDescriptorMatcher> matcher = createDescriptorMatcher(
          features.descriptorType() == 1, settings.doMatchesCrossCheck, resources.useGPU, loggers);
      // Visits each unordered pair of the track's images once, as second starts behind first.
      for (auto first = perImage.begin(); first != perImage.end(); ++first) {
        for (auto second = std::next(first); second != perImage.end(); ++second) {
          const uint32_t a = first->first, b = second->first;
          if (a >= n) loggers.log(10, "error iter1->first " + std::to_string(a) + " " + std::to_string(n));
          if (b >= n) loggers.log(10, "error iter2->first " + std::to_string(b) + " " + std::to_string(n));
          if (a >= n || b >= n || second->second.size() < 2) continue;
          const std::vector<uint32_t> rowsA(first->second.begin(), first->second.end());
          const std::vector<uint32_t> rowsB(second->second.begin(), second->second.end());
          std::vector<DescriptorMatch> result =
              matcher->matchSubsets(features.descriptors()[a], features.descriptors()[b], rowsA, rowsB);
          if (result.empty()) continue;
          for (DescriptorMatch& m : result) {
            // The matcher numbers its results within the subsets, so they are translated back to
            // keypoint rows: with rowsA = {4, 17, 30}, a first of 1 becomes 17.
            m.first = rowsA[m.first];
            m.second = rowsB[m.second];
          }
          // Each iteration writes to its own slot of found, so no lock is needed. The key is built
          // with n and has to be decoded with the same n below.
          found[static_cast<std::size_t>(k)].emplace_back(imagePairKey(a, b, n), std::move(result));
        }
      }
      // A named section: the caller's progress may enter an unnamed critical section of its own,
      // and nested unnamed sections share one lock, which hung the matching for good.
#pragma omp critical(guided_matching_progress)
      {
        // The first stage counts as 5 percent and the tracks share the other 95; with 190 tracks
        // each adds 0.5.
        done += 95.0 / static_cast<double>(t);
        if (progress) progress(static_cast<int>(done));
      }
    } catch (...) {
#pragma omp critical(guided_matching_failure)
      // An exception ends its own track, the others still run, and the first one stored is
      // rethrown after the loop.
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) std::rethrow_exception(failure);
  std::map<uint64_t, std::vector<DescriptorMatch>> byPair;
  for (auto& perTrack : found)
    for (auto& [key, list] : perTrack) {
      auto& target = byPair[key];
      target.insert(target.end(), list.begin(), list.end());
    }
  for (auto& [key, list] : byPair) {
    pairs.push_back(imagePairOfKey(key, n));
    matches.push_back(std::move(list));
  }
  return true;
}

bool ReMatchProcessing::rematchCalibratedCameras(const FeatureSet& features) {
  loggers.log(20, "Rematch all calibrated cameras");
  std::vector<std::vector<DescriptorMatch>> matches;
  std::vector<std::pair<int32_t, int32_t>> pairs;
  if (!newMatches(features, matches, pairs)) return false;
  if (cancel && cancel()) throw AbortProcessing();
  std::vector<MatchPair> imagePairs;
  imagePairs.reserve(pairs.size());
  for (const auto& [a, b] : pairs) imagePairs.emplace_back(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
  addTracksWithError(cameras, imagePairs, matches, features.keypoints(), features.depths(),
                     settings.robustRematch ? 20.0 : 2.5, tracks, loggers);
  return true;
}

}  // namespace kwarel::calibration
