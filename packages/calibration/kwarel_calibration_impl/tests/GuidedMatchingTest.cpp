#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <random>
#include <set>

#include <omp.h>

#include "testing/TempDir.h"

#include "GuidedScene.h"
#include "NearTrackLists.h"
#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/GuidedMatching.h"
#include "kwarel_calibration_impl/TrackExtension.h"
#include "kwarel_calibration_impl/TrackFilters.h"

using namespace kwarel;
using namespace kwarel::calibration;

using synthetic::makeScene;
using synthetic::Scene;

namespace kwarel::calibration {
// The progress function that run sets phase by phase, set for one phase called on its own.
struct ReMatchProcessingTestAccess {
  static void setProgress(ReMatchProcessing& processing, std::function<void(int)> progress) {
    processing.progress = std::move(progress);
  }
};
}  // namespace kwarel::calibration

namespace {
}  // namespace

TEST(GuidedMatching, FrameOfJitteredPointsAroundTheImage) {
  std::mt19937 generator(0);
  const struct {
    int32_t width, height;
    std::size_t points;
  } cases[] = {{4000, 3000, 2 * 101 + 2 * 101}, {50, 50, 2 * 71 + 2 * 71}, {4000, 2250, 2 * 101 + 2 * 104}};
  for (const auto& c : cases) {
    const auto points = imageFramePoints(c.width, c.height, generator);
    EXPECT_EQ(points.size(), c.points) << c.width << "x" << c.height;
    for (const Eigen::Vector2d& p : points) {
      const bool outside = p.x() < 0 || p.y() < 0 || p.x() > c.width || p.y() > c.height;
      EXPECT_TRUE(outside) << p.transpose();
    }
  }
  // The first row point: u = -10 for x, -10 for y, each jittered by one normal draw.
  std::mt19937 a(3), b(3);
  std::normal_distribution<double> normal(0.0, 1.0);
  const auto points = imageFramePoints(4000, 3000, a);
  EXPECT_DOUBLE_EQ(points[0].x(), -10 + normal(b));
  EXPECT_DOUBLE_EQ(points[0].y(), -10 + normal(b));
}

TEST(GuidedMatching, PairKeysHoldBeyond65536Images) {
  const struct {
    uint64_t a, b, n;
  } cases[] = {{0, 1, 2}, {3, 7, 10}, {70000, 80000, 100000}, {99998, 99999, 100000}, {1, 2, 5000000}};
  std::set<uint64_t> keys;
  for (const auto& c : cases) {
    const uint64_t key = imagePairKey(c.a, c.b, c.n);
    EXPECT_EQ(imagePairOfKey(key, c.n), std::make_pair(static_cast<int32_t>(c.a), static_cast<int32_t>(c.b)));
    keys.insert(key);
  }
  EXPECT_EQ(keys.size(), std::size(cases));
}

TEST(GuidedMatching, ProgressMayEnterACriticalSectionOfItsOwn) {
  Scene scene = makeScene(200);
  LoggerCallbacks logger;
  NearTrackLists lists;
  ReMatchProcessing processing(lists.pairTable, lists.sensors, lists.corrections, {}, {4, false}, scene.block.cameras,
                               scene.tracks, lists.adjustment, lists.controls, lists.third, [] { return false; },
                               logger);
  int calls = 0;
  // A caller that guards its own state with an unnamed critical section.
  ReMatchProcessingTestAccess::setProgress(processing, [&calls](int) {
#pragma omp critical
    ++calls;
  });
  std::vector<std::vector<DescriptorMatch>> matches;
  std::vector<std::pair<int32_t, int32_t>> pairs;
  auto run = std::async(std::launch::async, [&] { return processing.newMatches(scene.features, matches, pairs); });
  if (run.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
    ADD_FAILURE() << "the matching hangs when its progress enters a critical section";
    std::_Exit(1);  // the hung threads cannot be joined
  }
  EXPECT_TRUE(run.get());
  EXPECT_GT(calls, 1);
}

TEST(GuidedMatching, KeypointsNearTracksAreMatchedBetweenTheTracksImages) {
  Scene scene = makeScene(400);
  LoggerCallbacks logger;
  std::vector<int> progress;
  NearTrackLists processingLists;
  ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {4, false},
                    scene.block.cameras, scene.tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                    logger);
  ReMatchProcessingTestAccess::setProgress(processing, [&progress](int p) { progress.push_back(p); });
  ReMatchProcessing::NearTrackTable table;
  ASSERT_TRUE(processing.computeMatchesNearTrack(scene.features, table));
  ASSERT_EQ(table.size(), scene.tracks.size());
  // Every track's own keypoint is near it in each of its images.
  std::size_t near = 0;
  for (const auto& perImage : table)
    for (const auto& [image, keypoints] : perImage) near += keypoints.size();
  EXPECT_GT(near, 3 * scene.tracks.size());

  std::vector<std::vector<DescriptorMatch>> matches;
  std::vector<std::pair<int32_t, int32_t>> pairs;
  ASSERT_TRUE(processing.newMatches(scene.features, matches, pairs));
  ASSERT_EQ(pairs.size(), matches.size());
  ASSERT_FALSE(pairs.empty());
  EXPECT_TRUE(std::is_sorted(pairs.begin(), pairs.end()));
  std::size_t right = 0, total = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto [a, b] = pairs[k];
    EXPECT_LT(a, b);
    for (const DescriptorMatch& m : matches[k]) {
      ++total;
      right += scene.pointOf[a][m.first] == scene.pointOf[b][m.second];
    }
  }
  EXPECT_GT(total, scene.tracks.size());  // the points between tracks are found too
  // A keypoint whose point is not seen in the other image can meet a random code within the
  // binary distance bound: a few false matches, no more.
  EXPECT_GT(static_cast<double>(right), 0.99 * static_cast<double>(total));
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), 5);
  EXPECT_GE(progress.back(), 99);
  // On one thread: the same pairs and matches.
  NearTrackLists singleLists;
  ReMatchProcessing single(singleLists.pairTable, singleLists.sensors, singleLists.corrections, {}, {1, false},
                    scene.block.cameras, scene.tracks, singleLists.adjustment, singleLists.controls, singleLists.third, [] { return false; },
                    logger);
  std::vector<std::vector<DescriptorMatch>> again;
  std::vector<std::pair<int32_t, int32_t>> againPairs;
  ASSERT_TRUE(single.newMatches(scene.features, again, againPairs));
  EXPECT_EQ(againPairs, pairs);
  ASSERT_EQ(again.size(), matches.size());
  for (std::size_t k = 0; k < again.size(); ++k) EXPECT_EQ(again[k].size(), matches[k].size()) << k;
}

TEST(GuidedMatching, SameMatchesWhateverTheThreadsAndRuns) {
  // Many keypoints along the image borders, where the jittered frame decides which tracks they
  // fall to: the frame of an image must not depend on the thread that handles it. The per-image
  // lines come from the threads as they finish: the same lines, in any order.
  const Scene scene = makeScene(3000);
  const auto run = [&](uint64_t threads, ReMatchProcessing::NearTrackTable& table,
                       std::vector<std::vector<DescriptorMatch>>& matches, std::vector<std::string>& info) {
    CameraImageVector cameras = scene.block.cameras;
    PointTrackVector tracks = scene.tracks;
    LoggerCallbacks logger;
    std::mutex lines;
    logger.info = [&info, &lines](const std::string& t) {
      const std::lock_guard lock(lines);
      info.push_back(t);
    };
    const int before = omp_get_max_threads();
    omp_set_num_threads(static_cast<int>(threads));
    NearTrackLists processingLists;
    ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {threads, false},
                      cameras, tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                      logger);
    ASSERT_TRUE(processing.computeMatchesNearTrack(scene.features, table));
    std::vector<std::pair<int32_t, int32_t>> pairs;
    ASSERT_TRUE(processing.newMatches(scene.features, matches, pairs));
    omp_set_num_threads(before);
    std::sort(info.begin(), info.end());
  };
  ReMatchProcessing::NearTrackTable reference;
  std::vector<std::vector<DescriptorMatch>> referenceMatches;
  std::vector<std::string> referenceInfo;
  run(1, reference, referenceMatches, referenceInfo);
  ASSERT_FALSE(referenceMatches.empty());
  const auto frameLines = std::count_if(referenceInfo.begin(), referenceInfo.end(), [](const std::string& line) {
    return line.rfind("Add pairs triangle points ", 0) == 0;
  });
  EXPECT_EQ(frameLines, 2 * 3);  // each of the three images, in both calls
  for (const uint64_t threads : {1, 2, 3, 8, 8}) {
    ReMatchProcessing::NearTrackTable table;
    std::vector<std::vector<DescriptorMatch>> matches;
    std::vector<std::string> info;
    run(threads, table, matches, info);
    EXPECT_TRUE(table == reference) << threads << " threads";
    EXPECT_EQ(info, referenceInfo) << threads << " threads";
    ASSERT_EQ(matches.size(), referenceMatches.size()) << threads << " threads";
    for (std::size_t k = 0; k < matches.size(); ++k) {
      ASSERT_EQ(matches[k].size(), referenceMatches[k].size()) << threads << " threads, pair " << k;
      for (std::size_t m = 0; m < matches[k].size(); ++m) {
        EXPECT_EQ(matches[k][m].first, referenceMatches[k][m].first);
        EXPECT_EQ(matches[k][m].second, referenceMatches[k][m].second);
      }
    }
  }
}

TEST(GuidedMatching, ImagesWithTwoTracksOrDisabledGiveNoCandidates) {
  Scene scene = makeScene(400);
  // Image 2 keeps only two tracks' observations; image 0 is disabled.
  int kept = 0;
  for (PointTrack& track : scene.tracks) {
    auto& obs = track.observations;
    if (track.hasObservationInImage(2) && kept++ >= 2)
      obs.erase(std::remove_if(obs.begin(), obs.end(), [](const PointTrackObservation& o) { return o.imageIndex == 2; }),
                obs.end());
  }
  scene.block.cameras[0].status = Disabled;
  LoggerCallbacks logger;
  NearTrackLists processingLists;
  ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {2, false},
                    scene.block.cameras, scene.tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                    logger);
  ReMatchProcessing::NearTrackTable table;
  ASSERT_TRUE(processing.computeMatchesNearTrack(scene.features, table));
  for (const auto& perImage : table) {
    EXPECT_EQ(perImage.count(0), 0u);
    EXPECT_EQ(perImage.count(2), 0u);
  }
}

TEST(GuidedMatching, CancelEndsWithAbortProcessing) {
  Scene scene = makeScene(100);
  LoggerCallbacks logger;
  NearTrackLists processingLists;
  ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {2, false},
                    scene.block.cameras, scene.tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return true; },
                    logger);
  ReMatchProcessing::NearTrackTable table;
  EXPECT_THROW(processing.computeMatchesNearTrack(scene.features, table), AbortProcessing);
}

TEST(GuidedMatching, RematchingAddsTheUntrackedPointsAsTracks) {
  Scene scene = makeScene(400);
  const std::size_t before = scene.tracks.size();
  LoggerCallbacks logger;
  std::vector<std::string> info;
  // The rematch logs from its worker threads.
  std::mutex infoMutex;
  logger.info = [&info, &infoMutex](const std::string& t) {
    const std::lock_guard lock(infoMutex);
    info.push_back(t);
  };
  NearTrackLists processingLists;
  ReMatchProcessing processing(processingLists.pairTable, processingLists.sensors, processingLists.corrections, {}, {2, false},
                    scene.block.cameras, scene.tracks, processingLists.adjustment, processingLists.controls, processingLists.third, [] { return false; },
                    logger);
  ASSERT_TRUE(processing.rematchCalibratedCameras(scene.features));
  // The odd points had no track: the matches between the even ones' keypoints bring them in.
  EXPECT_GT(scene.tracks.size(), before + before / 2);
  for (std::size_t t = before; t < scene.tracks.size(); ++t) {
    EXPECT_GE(scene.tracks[t].observations.size(), 2u);
    EXPECT_LT(scene.tracks[t].error, 2.5);
    // Every observation of a new track shows the same ground point.
    const auto& obs = scene.tracks[t].observations;
    const std::size_t point = scene.pointOf[obs[0].imageIndex][obs[0].featureId];
    for (const auto& o : obs) EXPECT_EQ(scene.pointOf[o.imageIndex][o.featureId], point);
  }
  EXPECT_NE(std::find(info.begin(), info.end(), "Add tracks with error 2.5"), info.end());
}

TEST(TrackExtension, MatchesStartExtendOrAreSkipped) {
  Scene scene = makeScene(60);
  // Two images' keypoints of the same ground points; no tracks yet.
  const auto keypointOf = [&scene](std::size_t image, std::size_t point) -> int64_t {
    const auto& list = scene.pointOf[image];
    const auto found = std::find(list.begin(), list.end(), point);
    return found == list.end() ? -1 : found - list.begin();
  };
  std::vector<std::size_t> shared;
  for (std::size_t p = 0; p < 60 && shared.size() < 3; ++p)
    if (keypointOf(0, p) >= 0 && keypointOf(1, p) >= 0 && keypointOf(2, p) >= 0) shared.push_back(p);
  ASSERT_EQ(shared.size(), 3u);
  const auto match = [&](std::size_t a, std::size_t b, std::size_t p) {
    return DescriptorMatch{static_cast<uint32_t>(keypointOf(a, p)), static_cast<uint32_t>(keypointOf(b, p)), 1.0f};
  };
  PointTrackVector tracks;
  LoggerCallbacks logger;
  std::vector<std::string> warnings;
  logger.warning = [&warnings](const std::string& t) { warnings.push_back(t); };
  const auto& keypoints = scene.features.keypoints();
  const uint32_t count0 = static_cast<uint32_t>(keypoints[0].size());
  // (0, 1): a new track; then (1, 2) extends it with image 2; a wrong match (0, 2) of another
  // point's keypoint is refused by the error test; an id past the keypoints is reported.
  const std::vector<MatchPair> pairs{{0, 1}, {1, 2}, {0, 2}, {0, 1}};
  const std::vector<std::vector<DescriptorMatch>> matches{
      {match(0, 1, shared[0])},
      {match(1, 2, shared[0])},
      {DescriptorMatch{static_cast<uint32_t>(keypointOf(0, shared[1])), static_cast<uint32_t>(keypointOf(2, shared[2])), 1.0f}},
      {DescriptorMatch{count0, 0, 1.0f}}};
  addTracksWithError(scene.block.cameras, pairs, matches, keypoints, {}, 2.5, tracks, logger);
  ASSERT_EQ(tracks.size(), 1u);
  EXPECT_EQ(tracks[0].observations.size(), 3u);
  EXPECT_LT(tracks[0].error, 0.1);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "Feature index " + std::to_string(count0) + " for image index 0 not available, size:" +
                             std::to_string(count0) + ", match skipped.");
  // A pair with an image outside the calibrated block, or a disabled one, is skipped whatever its
  // matches; the same pair makes a track while both images are in it.
  PointTrackVector taken;
  addTracksWithError(scene.block.cameras, {{0, 1}}, {{match(0, 1, shared[1])}}, keypoints, {}, 2.5, taken, logger);
  EXPECT_EQ(taken.size(), 1u);
  const std::function<void(CameraImage&)> leaveBlock[] = {[](CameraImage& image) { image.calibrated = false; },
                                                          [](CameraImage& image) { image.status = Disabled; }};
  for (const auto& leave : leaveBlock) {
    CameraImageVector cameras = scene.block.cameras;
    leave(cameras[1]);
    PointTrackVector none;
    addTracksWithError(cameras, {{0, 1}}, {{match(0, 1, shared[1])}}, keypoints, {}, 2.5, none, logger);
    EXPECT_TRUE(none.empty());
  }
}

TEST(ReMatchProcessing, SubdivisionByImageCount) {
  const struct {
    std::size_t images;
    int32_t subdivision;
  } cases[] = {{9, 40}, {150, 26}, {399, 10}, {5000, 10}};
  for (const auto& c : cases) EXPECT_EQ(rematchSubdivision(c.images), c.subdivision) << c.images;
}

TEST(ReMatchProcessing, FinalFilterDisablesImagesWithFewObservations) {
  // Image 0 in 20 tracks, image 1 in 21, images 2 and 3 in all; image 2 is the reference of a
  // rig capture with the secondary image 3.
  const struct {
    bool rigsTogether;
    std::vector<bool> disabled;
  } cases[] = {{false, {true, false, false, false}}, {true, {true, false, false, false}}};
  for (const auto& c : cases) {
    synthetic::Block block = synthetic::makeBlock(4, 1, 0);
    for (CameraImage& image : block.cameras.images) image.calibrated = true;
    block.cameras[3].rigIndex = 0;
    block.cameras[3].rigCameraIndex = 0;
    block.cameras[3].rigReferenceImage = 2;
    block.cameras[2].rigIndex = 0;
    block.cameras[2].rigReferenceImage = 2;
    PointTrackVector tracks;
    for (int t = 0; t < 21; ++t) {
      PointTrack track;
      for (const int32_t image : {0, 1, 2, 3}) {
        if (image == 0 && t == 20) continue;
        PointTrackObservation o;
        o.imageIndex = image;
        track.observations.push_back(o);
      }
      tracks.push_back(track);
    }
    testlog::LogLines lines;
    const PointTrackControlVector controls;
    EXPECT_EQ(filterCameraTracks(block.cameras, tracks, 20, c.rigsTogether, controls, 4, lines.logger), 0.0);
    // The cameras lose their calibration; their status stays, so a later step may add them again.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(!block.cameras[i].calibrated, c.disabled[i]) << i;
      EXPECT_EQ(block.cameras[i].status, Enabled) << i;
    }
    EXPECT_EQ(lines.info, (std::vector<std::string>{"Filter camera tracks: 4 of 4 cameras calibrated",
                                                    "Filter camera tracks: 1 calibrated cameras removed, 3 remaining",
                                                    "Filter camera tracks: 0 tracks removed, 21 remaining"}));
    for (const PointTrack& track : tracks)
      for (const PointTrackObservation& o : track.observations) EXPECT_NE(o.imageIndex, 0);
  }
  // With rigs together a capture goes as a whole, only when its reference and every secondary are
  // weak: a weak reference stays with a strong secondary. Image 0 is in every track; the rig
  // capture is images 1 (reference) and 2.
  const struct {
    int secondaryTracks;
    bool rigsTogether;
    std::vector<bool> uncalibrated;
  } rigCases[] = {{30, true, {false, false, false}},
                  {30, false, {false, true, false}},
                  {20, true, {false, true, true}}};
  for (const auto& c : rigCases) {
    synthetic::Block block = synthetic::makeBlock(3, 1, 0);
    for (CameraImage& image : block.cameras.images) image.calibrated = true;
    block.cameras[1].rigIndex = block.cameras[2].rigIndex = 0;
    block.cameras[1].rigReferenceImage = block.cameras[2].rigReferenceImage = 1;
    block.cameras[2].rigCameraIndex = 0;
    PointTrackVector tracks(30);
    for (int t = 0; t < 30; ++t)
      for (const int32_t image : {0, 2}) {
        if (image == 2 && t >= c.secondaryTracks) continue;
        PointTrackObservation o;
        o.imageIndex = image;
        tracks[static_cast<std::size_t>(t)].observations.push_back(o);
      }
    testlog::LogLines lines;
    filterCameraTracks(block.cameras, tracks, 20, c.rigsTogether, PointTrackControlVector(), 4,
                                   lines.logger);
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_EQ(!block.cameras[i].calibrated, c.uncalibrated[i])
          << c.secondaryTracks << " " << c.rigsTogether << " " << i;
  }
}

namespace {

// The whole re-matching over a scene's features written to a work folder.
struct WholeRun {
  Scene scene = makeScene(400);
  tillora::testing::TempDir folder;
  HeightMap pairTable;
  SensorModels sensors{scene.block.cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  IntersectionTrackVector adjustment;
  PointTrackControlVector controls;
  PointTrackStructVector third;
  ReMatchProcessing::Settings settings;
  WholeRun() {
    settings.featuresPath = (folder / "features.kwfeat").string();
    settings.matchesPath = (folder / "matches.kwmatch").string();
    settings.pairGeneratorSettings.maxPairsCountForMTPMatching = 0;
    FeatureManager manager{FeatureLogger{}};
    manager.install(std::move(scene.features));  // the run reads them from the file
    EXPECT_TRUE(manager.writeKwb(settings.featuresPath));
  }
  void run(testlog::LogLines& lines, bool reoptimize = false) {
    ReMatchProcessing processing(pairTable, sensors, corrections, settings, {2, false}, scene.block.cameras,
                                 scene.tracks, adjustment, controls, third, [] { return false; }, lines.logger);
    processing.run(reoptimize);
  }
};

}  // namespace

TEST(ReMatchProcessing, WholeRunMatchesTheCameraPositionsPairsAndKeepsEveryImage) {
  WholeRun r;
  const std::size_t before = r.scene.tracks.size();
  testlog::LogLines lines;
  std::vector<int> progress;
  lines.logger.progress = [&progress](int p) { progress.push_back(p); };
  r.run(lines);
  using Lines = testlog::LogLines;
  EXPECT_TRUE(Lines::has(lines.info, "******* ReMatchProcessing *****"));
  EXPECT_TRUE(Lines::has(lines.info, "Rematch camera positions"));
  EXPECT_TRUE(Lines::has(lines.info, "Number of existing pairs: 0"));
  EXPECT_TRUE(Lines::has(lines.info, "Need to rematch based on camera positions: 3 nr pairs"))
      << ::testing::PrintToString(lines.info);
  EXPECT_TRUE(Lines::has(lines.info, "Add tracks with error 2.5"));
  EXPECT_TRUE(Lines::has(lines.info, "GPS outlier probability: 0, CL scale: 2.5"));
  // No geotag: the block is brought into a local frame.
  EXPECT_TRUE(Lines::has(lines.info, "less that 3 geotagged images "));
  EXPECT_TRUE(Lines::has(lines.verbose, "Filter automatic tie points"));
  EXPECT_TRUE(Lines::has(lines.info, "Filter camera tracks: 0 calibrated cameras removed"));
  EXPECT_TRUE(std::filesystem::exists(r.settings.matchesPath));
  EXPECT_GT(r.scene.tracks.size(), before);
  for (const CameraImage& image : r.scene.block.cameras.images) EXPECT_EQ(image.status, Enabled);
  ASSERT_FALSE(progress.empty());
  EXPECT_GE(*std::max_element(progress.begin(), progress.end()), 60);
  for (const int p : progress) EXPECT_LE(p, 100);

  // Again with the matches file in place: nothing to match, the file stays as it is.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  std::filesystem::last_write_time(r.settings.matchesPath, old);
  testlog::LogLines again;
  r.run(again, true);
  EXPECT_TRUE(Lines::has(again.info, "Number of existing pairs: 3"));
  EXPECT_TRUE(Lines::has(again.info, "No need to rematch based on camera positions: 3 nr pairs"));
  EXPECT_TRUE(Lines::has(again.info, "Add tracks with error 2.5"));
  EXPECT_FALSE(Lines::has(again.info, "less that 3 geotagged images "));  // a re-optimisation keeps its frame
  EXPECT_EQ(std::filesystem::last_write_time(r.settings.matchesPath), old);
}

TEST(ReMatchProcessing, UnreadableFeaturesStopAndAnUnreadableMatchFileIsKept) {
  using Lines = testlog::LogLines;
  {
    WholeRun r;
    r.settings.featuresPath = (r.folder / "missing.kwfeat").string();
    testlog::LogLines lines;
    const std::size_t before = r.scene.tracks.size();
    try {
      r.run(lines);
      FAIL() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Could not read features for rematch processing.");
    }
    EXPECT_EQ(r.scene.tracks.size(), before);
  }
  {
    WholeRun r;
    r.settings.robustRematch = true;
    const std::string garbage = "not a matches file";
    r.folder.writeFile("matches.kwmatch", garbage);
    testlog::LogLines lines;
    r.run(lines);
    // Started from an empty set; the file that could not be read is left as it is, and said.
    EXPECT_TRUE(Lines::has(lines.info, "Number of existing pairs: 0"));
    EXPECT_EQ(tillora::testing::readFile(r.settings.matchesPath), garbage);
    EXPECT_TRUE(Lines::has(lines.error, "Could not read the matches file " + r.settings.matchesPath +
                                            ": it is left as it is and re-matching starts without its matches."));
    // The new pairs were still matched and, with robust re-matching, taken within 20 px.
    EXPECT_TRUE(Lines::has(lines.info, "Need to rematch based on camera positions: 3 nr pairs"));
    EXPECT_TRUE(Lines::has(lines.info, "Add tracks with error 20"));
    EXPECT_FALSE(Lines::has(lines.info, "Add tracks with error 2.5"));
  }
}

TEST(ReMatchProcessing, CancelEndsWithAbortNotWithAFailure) {
  // Cancelled while the camera positions' pairs are matched: the stopped matching step fails the
  // processing ("Rematch processing failed."), which the phase driver reports as the user's
  // cancellation. Cancelled once the matching near the tracks has begun (its progress starts at
  // 10 %): its own cancel checks end it with AbortProcessing.
  for (const bool duringMatching : {true, false}) {
    WholeRun r;
    testlog::LogLines lines;
    std::atomic<bool> cancelled{false};
    int calls = 0;
    lines.logger.progress = [&](int p) {
      if (!duringMatching && p >= 10) cancelled = true;
    };
    ReMatchProcessing processing(r.pairTable, r.sensors, r.corrections, r.settings, {2, false}, r.scene.block.cameras,
                                 r.scene.tracks, r.adjustment, r.controls, r.third,
                                 [&] { return cancelled || (duringMatching && ++calls > 3); }, lines.logger);
    if (duringMatching) {
      try {
        processing.run(false);
        ADD_FAILURE() << "no exception";
      } catch (const AbortProcessing&) {
        ADD_FAILURE() << "AbortProcessing";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Rematch processing failed.");
      }
    } else {
      EXPECT_THROW(processing.run(false), AbortProcessing);
    }
    EXPECT_FALSE(testlog::LogLines::has(lines.info, "Filter camera tracks: "));
  }
}
