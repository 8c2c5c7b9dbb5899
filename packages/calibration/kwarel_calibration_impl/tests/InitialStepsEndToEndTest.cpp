// Keypoints and tracks of the 18 brighton_beach photos through the steps as a run chains them,
// pairs and verified matches between them, and a second run that reuses the first run's files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <sstream>

#include <unistd.h>

#include "BrightonPhotos.h"
#include "PhotoPositions.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/TrackGenerator.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

using testphotos::loadPhotos;
using testphotos::Photos;

// The steps log from their worker threads too: the sinks take one line at a time.
struct Lines {
  // The callbacks append under the mutex, while the test reads these vectors without it, so read
  // them only after the step that logs has returned.
  std::vector<std::string> info, warning;
  std::mutex mutex;
  // The callbacks set in the constructor capture this, so the object must stay at its address for
  // as long as a step may log through them. The mutex member already rules out copying and moving.
  std::unique_ptr<LoggerCallbacks> logger = std::make_unique<LoggerCallbacks>();
  Lines() {
    logger->info = [this](const std::string& t) {
      const std::lock_guard lock(mutex);
      info.push_back(t);
    };
    logger->warning = [this](const std::string& t) {
      const std::lock_guard lock(mutex);
      warning.push_back(t);
    };
  }
  // Compares whole lines, so a message with one differing character or count is not found. It
  // takes no lock.
  bool has(const std::string& line) const { return std::find(info.begin(), info.end(), line) != info.end(); }
};

}  // namespace

// One settings object runs through all the steps and is changed between them: each step's output
// paths are set before its call, and the second run turns them into its input paths. The features,
// the processed images, the selected pairs and the matches are passed on in memory, so a step
// cannot be moved ahead of the one that makes its input.
TEST(InitialStepsEndToEnd, BrightonBeachKeypointsAndTracks) {
  TILLORA_REQUIRE_SHARED_DATA(folder, "brighton_beach");
  Photos photos = loadPhotos(folder);
  ASSERT_EQ(photos.cameras.size(), 18u);
  // The process id keeps test programs running at the same time out of each other's files.
  const fs::path work = fs::temp_directory_path() / ("initial_steps_" + std::to_string(::getpid()));
  fs::create_directories(work / "first");
  fs::create_directories(work / "second");

  InitialProcessingSettings settings;
  settings.featuresImageScale = 0.5;
  settings.maxCPUs = 4;
  settings.maxRamMB = 8000;
  // Geometrically verified, cross-checked matches at 4 px on the CPU, as these steps were measured with.
  settings.matchingAlgo = 1;
  settings.doMatchesCrossCheck = true;
  settings.inliersThreshold = 4.0;
  settings.useGpu = false;
  settings.featuresPath = (work / "first" / "features.bin").string();
  settings.initTracksPath = (work / "first" / "tracks_initial.kwb").string();
  settings.initCameraImageVectorPath = (work / "first" / "cameras_initial.kwb").string();
  InitialProcessingCallbacks callbacks;
  Lines lines;
  const auto start = std::chrono::steady_clock::now();
  auto [features, processed] =
      modules::extractFeatures(settings, photos.infos, photos.ranges, photos.cameras, lines.logger, callbacks, {});
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(processed.size(), 18u);
  EXPECT_TRUE(lines.has("Computed keypoints for 18 images."));
  // The streamed front() is evaluated only when the expectation fails, which means there is a
  // warning to show; it is not called on an empty vector.
  EXPECT_TRUE(lines.warning.empty()) << lines.warning.front();
  EXPECT_TRUE(fs::exists(settings.featuresPath));
  std::size_t total = 0;
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_GT(features->keypointCount(i), 500u) << i;
    total += features->keypointCount(i);
  }
  std::cout << "Tillora: keypoints of 18 photos at scale 0.5 in " << seconds << " s, " << total << " keypoints\n";

  // GPS positions (exiftool, UTM 15N) relative to the first photo; no capture heights.
  HeightMap heights;
  // Filled only when exiftool is there. Each later use by index is therefore guarded by located,
  // and index i is the photo's index in photos.cameras.
  std::vector<Eigen::Vector3d> positions;
  const bool located = tillora::testing::hasCommand("exiftool");
  for (std::size_t i = 0; i < 18; ++i) {
    // Set before the continue, so that each photo has a height entry even without positions.
    heights[i] = 0.0;
    if (!located) continue;
    const auto position = testphotos::utmPosition(photos.cameras[i].path);
    ASSERT_TRUE(position) << photos.cameras[i].path;
    positions.push_back(*position);
    // Puts the first photo at (1000, 1000); one 10 m east and 5 m north of it lands at (1010,
    // 1005). Only x and y are taken from this vector: the height passed on is the absolute one.
    const Eigen::Vector3d relative = *position - positions.front() + Eigen::Vector3d(1000, 1000, 0);
    photos.cameras[i].setGeolocation(relative.x(), relative.y(), position->z());
  }
  if (located) {
    // exiftool and cs2cs: DJI_0019 at 576673.09, 5188173.97.
    EXPECT_NEAR(positions[1].x(), 576673.09, 0.05);
    EXPECT_NEAR(positions[1].y(), 5188173.97, 0.05);
    EXPECT_NEAR(photos.cameras.medianCameraDistance(heights), 13.5, 0.5);
  }

  // The pairs phase with the run's defaults, then matching with geometric verification.
  settings.originalMatchesPath = (work / "first" / "originalMatches.bin").string();
  settings.matchesPath = (work / "first" / "matches.bin").string();
  settings.imageRelationPath = (work / "first" / "image_relations.kwb").string();
  Lines pairLines;
  const auto pairStart = std::chrono::steady_clock::now();
  const SelectedPairs selected = selectImagePairs(makePairGeneratorSettings(settings), features.get(), photos.cameras,
                                                  heights, PointTrackControlVector(), pairLines.logger, callbacks);
  const double pairSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - pairStart).count();
  // The comparison keeps the order of the two indices: with (2, 3) in the list, asking for (3, 2)
  // gives false. Callers pass the lower index first.
  const auto isSelected = [&selected](uint32_t a, uint32_t b) {
    return std::find(selected.pairs.begin(), selected.pairs.end(), std::make_pair(a, b)) != selected.pairs.end();
  };
  // Photos next to each other in the sequence must be paired: (0, 1) up to (16, 17), 17 pairs.
  for (uint32_t i = 0; i + 1 < 18; ++i) EXPECT_TRUE(isSelected(i, i + 1)) << i;
  Lines matchLines;
  const auto matchStart = std::chrono::steady_clock::now();
  auto [matches, relations] =
      modules::matchFeatures(settings, selected.pairs, processed, photos.cameras, *features, false, matchLines.logger,
                             callbacks);
  const double matchSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - matchStart).count();
  EXPECT_TRUE(fs::exists(settings.originalMatchesPath));
  EXPECT_TRUE(fs::exists(settings.matchesPath));
  EXPECT_TRUE(fs::exists(settings.imageRelationPath));
  // Relation k belongs to selected pair k. The loop below and the COLMAP comparison index
  // relations by pair position, so a shorter vector has to end the test here.
  ASSERT_GE(relations.relations.size(), selected.pairs.size());
  // COLMAP 3.8's exhaustive matcher verifies every pair closer than 35 m, each with 71 inliers
  // or more: every such selected pair gets a usable relation here as well.
  std::size_t verified = 0, near = 0;
  for (std::size_t k = 0; k < selected.pairs.size(); ++k) {
    const auto [a, b] = selected.pairs[k];
    const auto& relation = relations.relations[k];
    // A pair can have an empty relation, so it is tested before isValid() is called on it.
    const bool valid = relation && relation->isValid();
    verified += valid;
    // Distance on the ground, without the height. Without positions no pair counts as near, and
    // the loop then only counts the verified ones.
    if (!located || (positions[a] - positions[b]).head<2>().norm() >= 35.0) continue;
    ++near;
    EXPECT_TRUE(valid) << a << "," << b << " " << (positions[a] - positions[b]).head<2>().norm() << " m";
  }
  // COLMAP's verified pairs (two_view_geometries with config >= 2) of the same photos, where a
  // real-data run of this build left its database.
  if (fs::exists(TILLORA_COLMAP_DATABASE) && tillora::testing::hasCommand("sqlite3")) {
    // COLMAP packs both image ids into pair_id as id1 * 2147483647 + id2, so the quotient and the
    // remainder give them back: 6442450948 is images 3 and 7. The shell gets the query in single
    // quotes, so the SQL itself must not contain any.
    const std::string query = "sqlite3 -separator ' ' '" + std::string(TILLORA_COLMAP_DATABASE) +
                              "' 'select i1.name, i2.name, g.rows from two_view_geometries g join images i1 on "
                              "i1.image_id = g.pair_id / 2147483647 join images i2 on i2.image_id = g.pair_id % "
                              "2147483647 where g.config >= 2'";
    std::istringstream rows(tillora::testing::runCommand(query));
    std::string first, second;
    int inliers = 0;
    std::size_t colmapVerified = 0, colmapNear = 0, agreed = 0, chosen = 0;
    // Fields are split at white space, as the separator is a space. Reading ends at the first row
    // that does not parse, so an empty result leaves the counts at 0 and fails the check for 90
    // pairs below.
    while (rows >> first >> second >> inliers) {
      ++colmapVerified;
      // The index is signed and negative for a path that is not among the cameras. It must be
      // checked before the cast to uint32_t, which would turn -1 into a huge index.
      const int64_t a = photos.cameras.indexOfPath((folder / first).string());
      const int64_t b = photos.cameras.indexOfPath((folder / second).string());
      ASSERT_GE(a, 0) << first;
      ASSERT_GE(b, 0) << second;
      // COLMAP orders a pair by its own image ids, which need not follow the camera order. Sorting
      // makes the pair comparable with the selected ones: a = 5, b = 2 is looked up as (2, 5).
      const auto low = static_cast<uint32_t>(std::min(a, b)), high = static_cast<uint32_t>(std::max(a, b));
      const auto found = std::find(selected.pairs.begin(), selected.pairs.end(), std::make_pair(low, high));
      // The end test comes first because the offset of a pair that was not found would index past
      // the pairs.
      const bool ours = found != selected.pairs.end() &&
                        relations.relations[static_cast<std::size_t>(found - selected.pairs.begin())] &&
                        relations.relations[static_cast<std::size_t>(found - selected.pairs.begin())]->isValid();
      agreed += ours;
      chosen += found != selected.pairs.end();
      // The pair rules leave out pairs farther apart than 1.5 median photo distances that are not
      // neighbours in the sequence (most pairs across flight lines); the selected ones must verify.
      if (found == selected.pairs.end()) continue;
      if (!located || (positions[low] - positions[high]).head<2>().norm() >= 35.0) continue;
      ++colmapNear;
      EXPECT_TRUE(ours) << first << " " << second << " (COLMAP: " << inliers << " inliers)";
    }
    EXPECT_GE(colmapVerified, 90u);
    std::cout << "COLMAP: " << colmapVerified << " verified pairs; Tillora selected " << chosen << " of them ("
              << colmapNear << " closer than 35 m) and verified " << agreed << "\n";
  } else {
    std::cout << "COLMAP database not in the build folder: comparison left out\n";
  }
  std::cout << "Tillora: " << selected.pairs.size() << " pairs (" << selected.sequentialPairs.size()
            << " sequential, " << near << " closer than 35 m) selected in " << pairSeconds << " s; matched and "
            << verified << " verified in " << matchSeconds << " s\n";

  std::unique_ptr<LoggerCallbacks> trackLogger = std::make_unique<LoggerCallbacks>();
  const auto trackStart = std::chrono::steady_clock::now();
  const auto tracks = buildTracks(settings, *features, matches, *trackLogger, callbacks, photos.cameras);
  const double trackSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - trackStart).count();
  EXPECT_EQ(photos.cameras.countEnabled(), 18u);  // every photo moved against the next one
  EXPECT_GT(tracks.size(), 1000u);
  EXPECT_TRUE(fs::exists(settings.initTracksPath));
  EXPECT_TRUE(fs::exists(settings.initCameraImageVectorPath));
  std::size_t longTracks = 0;
  // Each comparison adds 0 or 1, so this counts the tracks seen in at least three photos.
  for (const auto& t : tracks) longTracks += t.observations.size() >= 3;
  EXPECT_GT(longTracks, 100u);
  std::cout << "Tillora: " << tracks.size() << " tracks, " << longTracks << " with three or more photos, built and "
            << "written in " << trackSeconds << " s\n";

  // A second run in a new workspace, given the first run's files.
  Photos again = loadPhotos(folder);
  // Take over the old path before the next line overwrites it; in the other order the previous
  // file and the new one would be the same.
  settings.previousFeaturesPath = settings.featuresPath;
  settings.featuresPath = (work / "second" / "features.bin").string();
  int skipped = 0;
  // The callbacks object is used again for the matching below, so skipped has to outlive that call
  // too.
  callbacks.onExtractionSkipped = [&skipped] { ++skipped; };
  Lines second;
  // The second value lists the images whose keypoints were computed in this run. It is empty here
  // and goes into the matching as such, where the first run passed all 18.
  auto [reused, none] =
      modules::extractFeatures(settings, again.infos, again.ranges, again.cameras, second.logger, callbacks, {});
  EXPECT_TRUE(second.has("No images require keypoints extraction."));
  EXPECT_EQ(skipped, 1);
  EXPECT_TRUE(none.empty());
  for (std::size_t i = 0; i < 18; ++i) EXPECT_EQ(reused->keypointCount(i), features->keypointCount(i));
  // Same order as for the features: keep the first run's path, then set the new one.
  settings.previousOriginalMatchesPath = settings.originalMatchesPath;
  settings.originalMatchesPath = (work / "second" / "originalMatches.bin").string();
  settings.matchesPath = (work / "second" / "matches.bin").string();
  settings.imageRelationPath = (work / "second" / "image_relations.kwb").string();
  Lines rematch;
  // The first run's selected pairs are passed again, so the matches can be compared pair by pair.
  // These cameras get no setGeolocation call, unlike the first run's.
  auto [sameMatches, sameRelations] =
      modules::matchFeatures(settings, selected.pairs, none, again.cameras, *reused, false, rematch.logger, callbacks);
  EXPECT_TRUE(rematch.has("No additional matching required."));
  // Equal pair lists in equal order are what makes index k mean the same pair on both sides below,
  // hence the assertion.
  ASSERT_EQ(sameMatches.pairs, matches.pairs);
  for (std::size_t k = 0; k < matches.pairs.size(); ++k)
    EXPECT_EQ(sameMatches.matches[k].size(), matches.matches[k].size());
  // A failed ASSERT returns before this line and leaves the folder with its files behind.
  fs::remove_all(work);
}
