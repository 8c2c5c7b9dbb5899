/*
 * Checks track building from pairwise keypoint matches: the join of matches into tracks, thinning
 * to a memory limit, and the step that also writes work files. The helpers make synthetic cameras,
 * a regular grid of keypoints and matches that join equal indices, so expected track counts and
 * weights can be worked out by hand. The generator reports through its logger callbacks and
 * changes the camera vector it is given, so the tests read results from three places: the returned
 * tracks, the camera status and the recorded log. Many expectations are exact log texts, so
 * rewording a message breaks them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/CalibrationUtilities.h"
#include "kwarel_calibration_impl/TrackGenerator.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace {

// The file name built from the index matters: the motion check test expects IMG_0.JPG, without its
// folder, in the log.
CameraImageVector makeCameras(std::size_t n, int width = 400, int height = 300) {
  CameraImageVector cameras;
  for (std::size_t i = 0; i < n; ++i) {
    PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, width, height);
    lens.setId(1);
    cameras.images.emplace_back("/photos/IMG_" + std::to_string(i) + ".JPG", CalibCamera(lens, 100 + i, ShutterModel::GlobalShutter),
                                3.0, 6.0, OpkPrior(), 0.0, true);
  }
  return cameras;
}

// Records what the logger callbacks receive, one vector per channel, in call order.
struct Logged {
  LoggerCallbacks logger;
  std::vector<std::string> debug, info, warning, status, error;
  std::vector<int> progress;
  std::vector<LoggerCallbacks::ProgressStatus> states;
  // The callbacks capture this, so a copied or moved object would still log into the first one.
  // Declare it where it is used and let it outlive the calls that log.
  Logged() {
    logger.debug = [this](const std::string& t) { debug.push_back(t); };
    logger.info = [this](const std::string& t) { info.push_back(t); };
    logger.warning = [this](const std::string& t) { warning.push_back(t); };
    // Verbose messages land in status, not in debug, so hasDebugStarting does not see them.
    logger.verbose = [this](const std::string& t) { status.push_back(t); };
    logger.error = [this](const std::string& t) { error.push_back(t); };
    logger.progress = [this](int v) { progress.push_back(v); };
    logger.progressStatus = [this](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
  }
  // rfind with position 0 can match only at the start of the line, which makes it a prefix test
  // without scanning the rest.
  bool hasDebugStarting(const std::string& prefix) const {
    for (const auto& l : debug)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
};

// Keypoints on a diagonal-free layout: keypoint k of every image at (k % 40 * 10 + shift, k / 40 * 10 + 5).
std::vector<std::vector<Keypoint>> grid(std::size_t images, std::size_t count, float shiftPerImage) {
  // Example: keypoint 45 of image 2 with a shift of 20 lies at x = 5 * 10 + 1 + 40 = 91, y = 1 *
  // 10 + 5 = 15. The shift is the motion between neighbouring images, so it decides whether the
  // motion check disables one; nothing clips x to the image width.
  std::vector<std::vector<Keypoint>> keypoints(images);
  for (std::size_t i = 0; i < images; ++i)
    for (std::size_t k = 0; k < count; ++k)
      keypoints[i].push_back({static_cast<float>(k % 40 * 10 + 1) + shiftPerImage * i, static_cast<float>(k / 40 * 10 + 5),
                              1.5f});
  return keypoints;
}

// The third value is the same for all matches, so only the position in the list sets their weights
// apart: match k of n counts (n - k) / n.
std::vector<DescriptorMatch> identity(std::size_t n) {
  std::vector<DescriptorMatch> m;
  for (std::size_t k = 0; k < n; ++k) m.push_back({static_cast<uint32_t>(k), static_cast<uint32_t>(k), 0.5f});
  return m;
}

}  // namespace

// The limit is 60 % of the argument, rounded down, times 2^20 and divided by 229: 8192 gives 4915.
// Zero yields the largest limit rather than a limit of no points.
TEST(TrackGenerator, ImagePointLimitSaturates) {
  struct Case { uint64_t ram; uint32_t expected; };
  const Case cases[] = {
      {0, 4294967295u},
      {1000, static_cast<uint32_t>((600ull << 20) / 229)},
      {8192, static_cast<uint32_t>((4915ull << 20) / 229)},
      // Above ~1.5 TiB the count no longer fits 32 bits: the limit stays at the largest one.
      {2'000'000, 4294967295u},
  };
  for (const Case& c : cases) EXPECT_EQ(imagePointLimit(c.ram), c.expected) << c.ram;
  EXPECT_GE(imagePointLimit(2'000'000), imagePointLimit(1'000'000));
}

TEST(TrackGenerator, JoinsMatchesIntoTracksWithWeights) {
  CameraImageVector cameras = makeCameras(3);
  const auto keypoints = grid(3, 20, 20.0f);
  // One inner vector per image; those left empty mean that the image has no depths, and its
  // observations must come out with hasDepth false.
  std::vector<std::vector<std::optional<float>>> depths(3);
  depths[1].assign(20, 7.5f);  // only image 1 carries depths
  // (0,1): k-k; (1,2): k-k; (0,2): keypoint 0 of image 0 with keypoint 0 of 2 (already in the same track).
  const std::vector<ImagePair> pairs = {{0, 1}, {1, 2}, {0, 2}};
  // The short third list still takes part: 2 matches against 20 is a share of 0.1, above the 0.05
  // at which a pair is dropped.
  std::vector<std::vector<DescriptorMatch>> matches = {identity(20), identity(20), {{0, 0, 0}, {3, 5, 0}}};
  Logged log;
  const auto tracks = TrackGenerator::generateTracks(cameras, pairs, matches, keypoints, depths, log.logger, 1000000, 1.0);
  ASSERT_EQ(tracks.size(), 20u);
  // Track 0: first match of both consecutive pairs plus the (0,2) match that changes nothing.
  EXPECT_EQ(tracks[0].observations.size(), 3u);
  // A match that starts a track counts twice and one that extends it counts once. The (0,2) match
  // joins two observations already in the track and must add no weight.
  EXPECT_DOUBLE_EQ(tracks[0].weight, 2.0 + 1.0);
  // Track 5 made by match 5 of 20: 2 (20-5)/20, then + (20-5)/20 from pair (1,2).
  EXPECT_DOUBLE_EQ(tracks[5].weight, 2.0 * 15 / 20 + 15.0 / 20);
  // Track 3 got keypoint 5 of image 2? No: image 2 is already in track 3 via keypoint 3, refused.
  EXPECT_EQ(tracks[3].observations.size(), 3u);
  EXPECT_DOUBLE_EQ(tracks[3].weight, 2.0 * 17 / 20 + 17.0 / 20);
  // Depth only for observations of image 1.
  for (const auto& o : tracks[0].observations) {
    EXPECT_EQ(o.hasDepth, o.imageIndex == 1);
    EXPECT_EQ(o.featureId, 0);
    EXPECT_DOUBLE_EQ(o.scale, 1.5);
  }
  EXPECT_EQ(log.info.back(), "Build tracks size: 20");
  EXPECT_EQ(log.progress.front(), 0);
  EXPECT_EQ(log.progress.back(), 100);
  // The grid moves 20 px per image, far more than the motion check needs, so no image is disabled.
  EXPECT_EQ(cameras.countEnabled(), 3u);
  EXPECT_TRUE(log.warning.empty());
}

TEST(TrackGenerator, MatchShareAndPairTest) {
  // Image 0 pairs with 1 (400 matches), 2 (200 matches) and 3 (10 matches, 2.5 % of the best).
  struct Case { double ratio; std::size_t n02; std::size_t expectedObservationsFromPair02; };
  // With ratio 0.9 the best pair keeps 360 of 400 matches (90 %), while the pair with half as many
  // keeps 144 of 200 (72 %): weaker pairs are thinned harder. Ratio 1.0 turns the thinning off,
  // but pair (0,3) is still dropped at 10 / 400 = 0.025.
  for (const Case c : {Case{0.9, 200, 144}, Case{1.0, 200, 200}}) {
    CameraImageVector cameras = makeCameras(4);
    const auto keypoints = grid(4, 400, 40.0f);
    const std::vector<ImagePair> pairs = {{0, 2}, {0, 1}, {0, 3}};
    std::vector<std::vector<DescriptorMatch>> matches = {identity(c.n02), identity(400), identity(10)};
    Logged log;
    const auto tracks = TrackGenerator::generateTracks(cameras, pairs, matches, keypoints, {}, log.logger, 4000000, c.ratio);
    // Pair (0,2) is first: every used match makes a new two-observation track.
    std::size_t withImage2 = 0;
    for (const auto& t : tracks) withImage2 += t.hasObservationInImage(2);
    EXPECT_EQ(withImage2, c.expectedObservationsFromPair02) << c.ratio;
    std::size_t withImage3 = 0;
    for (const auto& t : tracks) withImage3 += t.hasObservationInImage(3);
    EXPECT_EQ(withImage3, 0u);  // H / J <= 0.05: pair not used
    // Best pair (0,1): 0.9 x 400 with r 0.9.
    std::size_t withImage1 = 0;
    for (const auto& t : tracks) withImage1 += t.hasObservationInImage(1);
    EXPECT_EQ(withImage1, c.ratio == 1.0 ? 400u : 360u);
  }
}

TEST(TrackGenerator, MotionCheckDisablesStillImages) {
  struct Case { std::size_t matches; float shift; bool disabled; };
  // The cases bracket both limits: 9 matches are too few to judge even with no motion, 10 are
  // enough; a shift of 2.4 px counts as still and 3.0 px as moved.
  const Case cases[] = {{9, 0.0f, false}, {10, 0.0f, true}, {10, 0.4f, true}, {10, 3.0f, false}, {50, 2.4f, true}};
  for (const Case& c : cases) {
    CameraImageVector cameras = makeCameras(2);
    const auto keypoints = grid(2, 50, c.shift);
    Logged log;
    // The returned tracks are ignored because the outcome is the status written into cameras. Of a
    // still pair, only the first image is disabled.
    TrackGenerator::generateTracks(cameras, {{0, 1}}, {identity(c.matches)}, keypoints, {}, log.logger, 1000000, 1.0);
    EXPECT_EQ(cameras[0].status == Disabled, c.disabled) << c.matches << " " << c.shift;
    EXPECT_EQ(cameras[1].status, Enabled);
    EXPECT_EQ(log.hasDebugStarting("disable image: 0 IMG_0.JPG"), c.disabled);
  }
}

TEST(TrackGenerator, BadIndicesAreReportedAndSkipped) {
  CameraImageVector cameras = makeCameras(2);
  const auto keypoints = grid(2, 5, 10.0f);
  Logged log;
  // Pair {0, 7} names an image beyond the two cameras and is skipped whole. In the second pair
  // only the offending matches go, so {0, 0} still makes the one track. The messages give the bad
  // index and then the size it exceeded.
  const auto tracks = TrackGenerator::generateTracks(cameras, {{0, 7}, {0, 1}}, {identity(3), {{0, 0, 0}, {9, 1, 0}, {1, 8, 0}}},
                                                     keypoints, {}, log.logger, 1000000, 1.0);
  EXPECT_EQ(tracks.size(), 1u);
  const std::vector<std::string> expected = {"Pair index mismatch 7 2", "Pair index mismatch with keypoints 0 (9,5)",
                                             "Pair index mismatch with keypoints 1 (8,5)"};
  EXPECT_EQ(log.warning, expected);
}

TEST(TrackGenerator, EmptyPairList) {
  CameraImageVector cameras = makeCameras(2);
  Logged log;
  const auto tracks = TrackGenerator::generateTracks(cameras, {}, {}, grid(2, 3, 1.0f), {}, log.logger, 10, 0.9);
  EXPECT_TRUE(tracks.empty());
  // Progress must still run from 0 to 100 when there is nothing to do.
  EXPECT_EQ(log.progress, (std::vector<int>{0, 100}));
  EXPECT_TRUE(log.hasDebugStarting("Build tracks maxTotMatches: 0"));
  EXPECT_EQ(log.info, std::vector<std::string>{"Build tracks size: 0"});
}

TEST(TrackGenerator, MemoryLimitThinsTracksAndReports) {
  CameraImageVector cameras = makeCameras(3);
  const auto keypoints = grid(3, 400, 20.0f);
  Logged log;
  // Unthinned, this gives 400 tracks of 3 observations, 1200 image points against a limit of 500,
  // so the filter has to run.
  const auto tracks = TrackGenerator::generateTracks(cameras, {{0, 1}, {1, 2}}, {identity(400), identity(400)}, keypoints,
                                                     {}, log.logger, 500, 1.0);
  EXPECT_LE(countImagePoints(tracks), 500u);
  EXPECT_GT(tracks.size(), 0u);
  ASSERT_FALSE(log.warning.empty());
  EXPECT_EQ(log.warning.back().rfind("Removed ", 0), 0u);
  EXPECT_NE(log.warning.back().find("from tracks to limit memory consumption."), std::string::npos);
  EXPECT_TRUE(log.hasDebugStarting("Total image point count reduced to "));
  for (const auto& t : tracks) {
    // Thinning must keep the rule that a track holds at most one observation per image.
    for (std::size_t a = 0; a < t.observations.size(); ++a)
      for (std::size_t b = a + 1; b < t.observations.size(); ++b)
        EXPECT_NE(t.observations[a].imageIndex, t.observations[b].imageIndex);
  }
}

TEST(TrackCountFilter, DivisionsShrinkUntilTheMinimum) {
  CameraImageVector cameras = makeCameras(2);
  PointTrackStructVector tracks;
  for (int k = 0; k < 2000; ++k) {  // 2000 tracks on a 400 x 300 image, all in one cell at every division.
    PointTrackStruct t;
    PointTrackObservationBase o;
    o.pixel = Eigen::Vector2d(1.0 + 0.0001 * k, 1.0);
    o.imageIndex = 0;
    t.observations.push_back(o);
    tracks.push_back(t);
  }
  Logged log;
  // A target of 0 can't be reached, since an occupied cell keeps a track. This drives the search
  // through every division down to the minimum of 10.
  const auto result = TrackGenerator::filterTracksToTargetCount(tracks, cameras, 0, 200, 10, log.logger);
  std::vector<std::string> divisions;
  // The prefix is 37 characters long, so the division number starts at index 37 and ends at the
  // next space.
  for (const auto& l : log.debug)
    if (l.rfind("Filter for memory limitation: Filter ", 0) == 0) divisions.push_back(l.substr(37, l.find(' ', 37) - 37));
  // Each division is 0.8 times the last, rounded down: 128 gives 102, then 81. After 12 would come
  // 9, below the minimum, so the search stops and reports 10.
  const std::vector<std::string> expected = {"200", "160", "128", "102", "81", "64", "51", "40", "32", "25", "20", "16", "12"};
  EXPECT_EQ(divisions, expected);
  EXPECT_EQ(result.div, 10u);
  EXPECT_EQ(result.imagePoints, 1u);
  EXPECT_EQ(log.warning.back(), "Filter tracks: Cannot remove more features, using 1 (target 0).");
  ASSERT_EQ(result.newIndices.size(), 2000u);
  EXPECT_EQ(result.newIndices[0], 0u);  // the earliest track wins on equal terms
  // newIndices maps old track positions to new ones; all bits set marks a removed track.
  EXPECT_EQ(result.newIndices[1], ~uint64_t{0});
}

TEST(TrackCountFilter, TargetAlreadyMet) {
  CameraImageVector cameras = makeCameras(1);
  PointTrackStructVector tracks(3, PointTrackStruct(2));
  Logged log;
  // Three tracks of two observations make 6 image points, under the target of 1000, so the
  // starting division comes back unchanged and each track keeps its index.
  const auto result = TrackGenerator::filterTracksToTargetCount(tracks, cameras, 1000, 64, 10, log.logger);
  EXPECT_EQ(result.div, 64u);
  EXPECT_EQ(result.imagePoints, 6u);
  EXPECT_EQ(result.newIndices, (std::vector<uint64_t>{0, 1, 2}));
  EXPECT_EQ(log.debug, std::vector<std::string>{"Filter tracks: 3 div: 64"});
}

TEST(BuildTracks, WritesWorkFilesAndHonoursTrustedMode) {
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("tracks_step_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  InitialProcessingSettings settings;
  settings.initTracksPath = (dir / "tracks_initial.kwb").string();
  settings.initCameraImageVectorPath = (dir / "cameras_initial.kwb").string();
  FeatureSet features = makeFeatureSet(FeatureSetSettings{}, 2, 0, 0, 0);
  features.keypoints() = grid(2, 20, 30.0f);
  features.depths().resize(2);
  MatchSet matches;
  matches.pairs = {{0, 1}};
  matches.matches = {identity(20)};
  CameraImageVector cameras = makeCameras(2);
  InitialProcessingCallbacks callbacks;
  Logged log;
  auto tracks = buildTracks(settings, features, matches, log.logger, callbacks, cameras);
  EXPECT_EQ(tracks.size(), 20u);
  EXPECT_TRUE(fs::exists(settings.initTracksPath));
  EXPECT_TRUE(fs::exists(settings.initCameraImageVectorPath));
  EXPECT_TRUE(log.hasDebugStarting("meanFeature scale is 1.5"));
  EXPECT_EQ(log.states.back(), LoggerCallbacks::ProgressStatus::Finished);

  // The file from the first call has to go, or the check below could not tell whether the second
  // call wrote one.
  fs::remove(settings.initCameraImageVectorPath);
  settings.calibType = 3;
  EXPECT_TRUE(buildTracks(settings, features, matches, log.logger, callbacks, cameras).empty());
  EXPECT_FALSE(fs::exists(settings.initCameraImageVectorPath));

  settings.calibType = 0;
  // Cancelling ends in an exception, not an empty result, and the last progress state must be
  // Aborted.
  callbacks.cancel = [] { return true; };
  EXPECT_THROW(buildTracks(settings, features, matches, log.logger, callbacks, cameras), AbortProcessing);
  EXPECT_EQ(log.states.back(), LoggerCallbacks::ProgressStatus::Aborted);

  callbacks.cancel = [] { return false; };
  settings.initTracksPath = (dir / "occupied").string();  // a folder stands where the file goes
  fs::create_directories(dir / "occupied" / "inside");
  buildTracks(settings, features, matches, log.logger, callbacks, cameras);
  // A failed write is logged, not thrown. The log is shared by all calls above, so the count of 1
  // also shows that they logged no error.
  EXPECT_EQ(log.error.size(), 1u);
  fs::remove_all(dir);
}

TEST(CalibrationUtilities, MeanFeatureScale) {
  PointTrackStructVector tracks;
  EXPECT_EQ(meanFeatureScale(tracks), 0.0);
  tracks.push_back(PointTrackStruct(2));
  tracks[0].observations[0].scale = 2.0;
  tracks[0].observations[1].scale = 4.0;
  tracks.push_back(PointTrackStruct(1));  // default scale 1
  // The mean runs over observations, not tracks: (2 + 4 + 1) / 3, where averaging per track first
  // would give (3 + 1) / 2 = 2.
  EXPECT_DOUBLE_EQ(meanFeatureScale(tracks), 7.0 / 3.0);
}
