/*
 * Runs the sequential strategy on small synthetic blocks, from its construction to the records it
 * leaves on disk. A test builds a block of cameras and tracks, hands it to the strategy together
 * with settings and a log collector, and then looks at the configuration, the log lines, the
 * record files or the block itself, whose cameras the strategy calibrates in place. Settings have
 * to be complete before construction, because the configuration is derived there and not in
 * calibrate(). A probe gives access to the strategy's internal steps, so that naming, writing and
 * the block-size rule can be tested without a full run.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <cmath>
#include <filesystem>
#include <limits>
#include <vector>

#include <unistd.h>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/ClusterRecords.h"
#include "kwarel_calibration_impl/SequentialStrategy.h"
#include "testing/TempDir.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

namespace kwarel::calibration {
// The strategy's configuration, file naming and block-size rule, for checking them one by one.
struct CalibrateProcessingSequentialProbe {
  // Returns a reference into the strategy, valid only as long as the strategy lives.
  static const isc::ConfigParameters& config(const CalibrateProcessingSequential& s) { return s.config_; }
  static std::string clusterFilePath(const CalibrateProcessingSequential& s, int64_t iteration) {
    return s.clusterFilePath(iteration);
  }
  static void writeCamerasAndTracksOnDisk(CalibrateProcessingSequential& s, const std::vector<bool>& mask,
                                          const CameraImageVector& cameras, const PointTrackVector& tracks,
                                          int64_t iteration) {
    s.writeCamerasAndTracksOnDisk(mask, cameras, tracks, iteration);
  }
  static bool checkCalibratedBlockSize(const CalibrateProcessingSequential& s, const isc::SceneState& scene,
                                       const PointTrackVector& tracks, const LoggerCallbacks& callbacks) {
    return s.checkCalibratedBlockSize(scene, tracks, callbacks);
  }
};
}  // namespace kwarel::calibration

namespace {

using Lines = testlog::LogLines;

// The strategy is declared last and so destroyed first, while the models, corrections, controls
// and log lines it was given still exist. The block is held by reference: it must outlive the
// fixture, and the results of calibrate() show up in the caller's block.
struct Fixture {
  // The default base path points into a folder that is not meant to exist, so a test that expects
  // records has to pass its own. A block without cameras gives a null model handle instead of a
  // read of cameras[0].
  explicit Fixture(synthetic::Block& block, const std::string& clusters = "/nonexistent/clusters.kwb",
                   std::function<bool()> cancel = [] { return false; })
      : block(block), models{block.cameras.size() ? block.cameras[0].camera->internalsHandle() : nullptr} {
    settings.initialPairCandidates = 10;  // as the scene calibration step sets them
    settings.maxVarianceTrackFraction = 0.5;
    settings.clustersBasePath = clusters;
    settings.threads = 2;
    // Created at the end of the body, because construction already turns settings and tracks into
    // thresholds and log lines. A test that needs other settings therefore builds its own strategy
    // instead of changing the fixture's afterwards.
    strategy = std::make_unique<CalibrateProcessingSequential>(models, corrections, settings, block.cameras, controls,
                                                               block.tracks, std::move(cancel), lines.logger);
  }
  synthetic::Block& block;
  SensorModels models;
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingSequential::Settings settings;
  Lines lines;
  std::unique_ptr<CalibrateProcessingSequential> strategy;
};

// The folder is emptied first, so record counts start from zero. Each test needs a name of its
// own, as the process id is the same for all tests of one run. The caller removes the folder at
// the end; a failed ASSERT returns earlier and leaves it in place.
fs::path freshFolder(const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TEST(SequentialStrategy, ConstructionSetsThresholdsFromTheFeatureScale) {
  synthetic::Block block = synthetic::makeBlock(4, 1, 200);
  // With one scale for every observation the mean is 2 however the observations are spread over
  // the tracks.
  for (PointTrackStruct& track : block.tracks)
    for (PointTrackObservationBase& o : track.observations) o.scale = 2.0;
  Fixture f(block);
  const isc::ConfigParameters& config = CalibrateProcessingSequentialProbe::config(*f.strategy);
  EXPECT_DOUBLE_EQ(config.meanFeatureScale, 2.0);
  // The limits fit the square root of 1 over the mean scale: a scale of 2 gives sqrt(0.5), about
  // 0.71. Coarser features thus get a tighter limit.
  EXPECT_DOUBLE_EQ(config.maxBundleReprojectionError, std::sqrt(0.5));
  EXPECT_DOUBLE_EQ(config.maxLocalBundleReprojectionError, std::sqrt(0.5));
  EXPECT_TRUE(config.normalizeScene);
  EXPECT_FALSE(config.useGeolocation);
  // Fatal, because the next checks index into the list.
  ASSERT_GE(f.lines.info.size(), 4u);
  EXPECT_EQ(f.lines.info[0], std::string(42, '*'));
  // The title is padded to the width of the star line above: 7 stars, 29 letters and 6 stars make
  // 42.
  EXPECT_EQ(f.lines.info[1], "*******CalibrateProcessingSequential******");
  EXPECT_TRUE(Lines::has(f.lines.info, "Use geolocation in sequence : OFF"));
  EXPECT_TRUE(Lines::has(f.lines.debug, "Mean feature scale : 2"));
}

TEST(SequentialStrategy, TracksWithoutObservationsMakeTheThresholdsInfinite) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 10);
  // Only the tracks go, the cameras stay. Without observations the mean scale has to come out as 0
  // and not as NaN, and the limits become infinite, as 1 / 0 does in floating point.
  block.tracks.clear();
  Fixture f(block);
  EXPECT_EQ(CalibrateProcessingSequentialProbe::config(*f.strategy).meanFeatureScale, 0.0);
  EXPECT_TRUE(std::isinf(CalibrateProcessingSequentialProbe::config(*f.strategy).maxBundleReprojectionError));
  EXPECT_TRUE(std::isinf(CalibrateProcessingSequentialProbe::config(*f.strategy).maxLocalBundleReprojectionError));
}

// The two flags are opposites: with the setting off, as in the first test, normalizeScene is true
// and useGeolocation false; here both are reversed.
TEST(SequentialStrategy, GeolocationInSequenceTurnsOffTheUprightOrientation) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 50);
  SensorModels models{block.cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingSequential::Settings settings;
  settings.useGeolocationInSequence = true;
  Lines lines;
  CalibrateProcessingSequential strategy(models, corrections, settings, block.cameras, controls, block.tracks,
                                         [] { return false; }, lines.logger);
  EXPECT_FALSE(CalibrateProcessingSequentialProbe::config(strategy).normalizeScene);
  EXPECT_TRUE(CalibrateProcessingSequentialProbe::config(strategy).useGeolocation);
  EXPECT_TRUE(Lines::has(lines.info, "Use geolocation in sequence : ON"));
}

TEST(SequentialStrategy, EverySettingReachesTheIncrementalConfiguration) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 50);
  SensorModels models{block.cameras[0].camera->internalsHandle()};
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  CalibrateProcessingSequential::Settings settings;
  // The numbers are all different, so two settings that swap places on their way into the
  // configuration make a comparison fail. A new setting should get a value not used here yet.
  settings.periodicAugmentation = true;
  settings.postProcessFailedCameras = false;
  settings.threads = 3;
  settings.useGPU = true;
  settings.initialPairCandidates = 7;
  settings.minMatches = 31;
  settings.augmentationPeriod = 40;
  settings.maxTrialsPerCamera = 2;
  settings.postProcessingAttempts = 9;
  settings.maxUnprojectedTrackFraction = 0.15;
  settings.maxVarianceTrackFraction = 0.45;
  settings.augmentationThreshold = 12.0;
  settings.maxCameraCovariance = 50.0;
  settings.neighbourhoodFraction = 0.25;
  settings.internalsOptimType = {{1, OptimIntType::All}};
  settings.clustersBasePath = "/nonexistent/clusters.kwb";
  Lines lines;
  CalibrateProcessingSequential strategy(models, corrections, settings, block.cameras, controls, block.tracks,
                                         [] { return false; }, lines.logger);
  const isc::ConfigParameters& c = CalibrateProcessingSequentialProbe::config(strategy);
  EXPECT_TRUE(c.periodicAugmentation);
  EXPECT_FALSE(c.postProcessFailedCameras);
  EXPECT_EQ(c.threadCount, 3u);
  EXPECT_EQ(c.settingsValue, 1u);
  // Compared as whole lists, so one failure shows all the values at once. The order has to match
  // on both sides.
  EXPECT_EQ((std::vector<std::size_t>{c.maxInitialPairs, c.minMatches, c.augmentationPeriod, c.maxTrialsPerCamera,
                                      c.postProcessingAttempts}),
            (std::vector<std::size_t>{7, 31, 40, 2, 9}));
  EXPECT_EQ((std::vector<double>{c.maxUnprojectedTrackFraction, c.maxVarianceTrackFraction,
                                 c.augmentationReprojectionThreshold, c.maxCameraCovariance, c.neighbourhoodFraction}),
            (std::vector<double>{0.15, 0.45, 12.0, 50.0, 0.25}));
  EXPECT_EQ(c.internalsOptimisation, settings.internalsOptimType);
  // The base path arrives as a wide string, hence the L literal.
  EXPECT_EQ(c.settingsText, L"/nonexistent/clusters.kwb");
}

TEST(SequentialStrategy, ClusterFilesAreNamedAfterTheBasePathAndIteration) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 50);
  Fixture f(block, "/work/run/clusters.kwb");
  using Probe = CalibrateProcessingSequentialProbe;
  // The base path's extension is dropped before the suffix is added, and the iteration is written
  // without leading zeros. Only the name is formed here, so the folder need not exist.
  EXPECT_EQ(Probe::clusterFilePath(*f.strategy, 0), "/work/run/clusters_cls0.kwdrec");
  EXPECT_EQ(Probe::clusterFilePath(*f.strategy, 12), "/work/run/clusters_cls12.kwdrec");
}

// A cluster record that cannot be written is said on the error channel; the run goes on.
TEST(SequentialStrategy, ClusterRecordThatCannotBeWrittenIsAnError) {
  synthetic::Block block = synthetic::makeBlock(3, 1, 50);
  // The records would go into a "folder" that is a file: no write can succeed there.
  const tillora::testing::TempDir folder;
  // A plain file in the place of the folder makes opening fail for every user, root included,
  // which a read-only folder would not do.
  const std::string blocker = folder.writeFile("blocker", "x").string();
  Fixture f(block, blocker + "/clusters.kwb");
  using Probe = CalibrateProcessingSequentialProbe;
  const std::vector<bool> mask(block.cameras.size(), true);
  // The call returns nothing, so the error line is what tells of the failure. Iteration 3 has to
  // show up in the path it names.
  Probe::writeCamerasAndTracksOnDisk(*f.strategy, mask, block.cameras, PointTrackVector{}, 3);
  EXPECT_TRUE(Lines::has(f.lines.error, "Failed to write the cluster record " + Probe::clusterFilePath(*f.strategy, 3)))
      << ::testing::PrintToString(f.lines.error);
}

TEST(SequentialStrategy, FewerThanTwoImagesFail) {
  synthetic::Block block = synthetic::makeBlock(1, 1, 10);
  Fixture f(block);
  // One image is refused outright with false. Two images are enough to start, as the isolated pair
  // further down shows, even though nothing can be kept from them.
  EXPECT_FALSE(f.strategy->calibrate());
  EXPECT_TRUE(Lines::has(f.lines.error, "At least 2 cameras needed to run calibration."));
}

// The table walks through three rules. Two calibrated cameras are too few, retried or not. Fewer
// than a quarter of the images is too few as well, 49 of 200 or 9 of 40, while 50 and 10 pass; a
// failed retry in the block lifts this rule, so 49 of 200 is then kept. Last, a block of 10
// cameras needs 20 tracks, and 19 are refused.
TEST(SequentialStrategy, BlockSizeRules) {
  // a = calibrated cluster members, n = enabled uncalibrated images at the iteration's start.
  const struct {
    std::size_t n, a, tracks;
    bool retried, kept;
    const char* line;
  } cases[] = {
      {7, 2, 500, false, false, "Calibrated cluster discarded : only 2 cameras calibrated"},
      {7, 2, 500, true, false, "Calibrated cluster discarded : only 2 cameras calibrated"},
      {7, 3, 500, false, true, "Calibrated cluster : 3 out of 7 uncalibrated cameras."},
      {200, 49, 500, false, false, "Calibrated cluster discarded : calibrated only 49 out of 200"},
      {200, 49, 500, true, true, "Calibrated cluster : 49 out of 200"},
      {200, 50, 500, false, true, "Calibrated cluster : 50 out of 200"},
      {40, 9, 500, false, false, "Calibrated cluster discarded : calibrated only 9 out of 40"},
      {40, 10, 20, false, true, "Calibrated cluster : 10 out of 40"},
      {40, 10, 19, false, false, "Calibrated cluster discarded : too few tracks 19 less than 20"},
  };
  for (const auto& c : cases) {
    synthetic::Block block = synthetic::makeBlock(static_cast<std::size_t>(c.n), 1, 20);
    Fixture f(block);
    // One state per camera, and none has been tried before, so the quarter rule applies unless a
    // case changes it below.
    std::vector<int32_t> state(c.n, SequenceCameraState::Fresh);
    isc::SceneState scene(nullptr, &block.tracks, &block.cameras, &state);
    // This count is the base for the share of calibrated cameras, so a wrong value would make
    // every verdict below meaningless.
    ASSERT_EQ(scene.enabledCount, c.n);
    for (std::size_t i = 0; i < c.a; ++i) scene.calibrated[i] = true;
    // Set after the scene was built, which works because the scene was given a pointer to the
    // list. Camera 1 belongs to the calibrated members in every case, as a is at least 2.
    if (c.retried) state[1] = SequenceCameraState::RetryFailed;
    // The tracks are left empty, since the table varies only how many there are.
    PointTrackVector tracks(c.tracks);
    // Drops the lines from construction, so that the match below can only come from this call.
    f.lines.info.clear();
    EXPECT_EQ(CalibrateProcessingSequentialProbe::checkCalibratedBlockSize(*f.strategy, scene, tracks, f.lines.logger),
              c.kept)
        << c.n << " " << c.a;
    EXPECT_TRUE(Lines::has(f.lines.info, c.line)) << c.line;
  }
}

TEST(SequentialStrategy, OneConnectedBlockBecomesOneClusterRecord) {
  synthetic::Block block = synthetic::makeBlock(5, 2, 1500);
  const fs::path folder = freshFolder("sequential_one");
  Fixture f(block, (folder / "clusters.kwb").string());
  ASSERT_TRUE(f.strategy->calibrate());
  // Read from the caller's block, which the strategy updates in place: 5 by 2 cameras, all
  // calibrated.
  EXPECT_EQ(block.cameras.countCalibrated(), 10u);
  const auto records = listClusterRecords(folder.string());
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(fs::path(records[0]).filename(), "clusters_cls0.kwdrec");
  // The only kept cluster is iteration 0's: its tracks stay with the strategy.
  EXPECT_GE(f.strategy->calibratedTracks().size(), 20u);
  EXPECT_TRUE(Lines::has(f.lines.info, "Start of calibration iteration 0 processing 10 cameras."));
  EXPECT_TRUE(Lines::has(f.lines.info, "RESULT for time Calibrate processing "));

  ClusterSummary header;
  CameraImageVector cameras;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  // Reads the record back into empty containers, so the checks below judge what was written to
  // disk and not what is in memory.
  ASSERT_TRUE(readCameraTracks(records[0], cameras, tracks, controls, header, f.lines.logger));
  EXPECT_EQ(header.imageCount, 10u);
  // The block's shape: camera centres on the true ones after a similarity.
  Eigen::Matrix3Xd source(3, 10), target(3, 10);
  // Pairs camera i of the record with true centre i, so the record has to keep the block's camera
  // order.
  for (std::size_t i = 0; i < 10; ++i) {
    source.col(static_cast<Eigen::Index>(i)) = cameras[i].cameraPosition();
    target.col(static_cast<Eigen::Index>(i)) = block.centres[i];
  }
  // Without geolocation the scene has its own origin, orientation and scale, so the centres can
  // only be compared after a fit; the last argument lets the scale vary too. The fit uses up 7 of
  // the 30 coordinates, so a distorted block still leaves errors for the limit below to catch.
  const Eigen::Matrix4d similarity = Eigen::umeyama(source, target, true);
  for (std::size_t i = 0; i < 10; ++i)
    EXPECT_LT(((similarity * source.col(static_cast<Eigen::Index>(i)).homogeneous()).head<3>() -
               target.col(static_cast<Eigen::Index>(i)))
                  .norm(),
              0.1)
        << i;
  fs::remove_all(folder);
}

TEST(SequentialStrategy, TwoSeparateGroupsBecomeTwoRecordsAndNoTracksStay) {
  // Two strips with no track in common: two independent clusters.
  synthetic::Block first = synthetic::makeBlock(5, 1, 800, 0.3, 7);
  synthetic::Block second = synthetic::makeBlock(5, 1, 800, 0.3, 8);
  // The centres stay those of the first strip alone. This test counts cameras and records and
  // compares no positions.
  synthetic::Block block = first;
  for (std::size_t i = 0; i < second.cameras.size(); ++i) {
    // Continues the numbering after the first strip's 0 to 4, so the second strip becomes images 5
    // to 9.
    CameraImage image = synthetic::makeImage(5 + i);
    block.cameras.images.push_back(std::move(image));
  }
  for (PointTrackStruct track : second.tracks) {
    // Moves the observations along with their images: camera 0 of the second strip is now image 5.
    // Without the shift these tracks would fall on the first strip's cameras and leave images 5 to
    // 9 with no track.
    for (PointTrackObservationBase& o : track.observations) o.imageIndex += 5;
    block.tracks.push_back(std::move(track));
  }
  const fs::path folder = freshFolder("sequential_two");
  Fixture f(block, (folder / "run.kwb").string());
  ASSERT_TRUE(f.strategy->calibrate());
  EXPECT_EQ(block.cameras.countCalibrated(), 10u);
  const auto records = listClusterRecords(folder.string());
  EXPECT_EQ(records.size(), 2u);
  // The tracks stay with the strategy when a single cluster is kept, as in the test before. With
  // two, they are found in the records only.
  EXPECT_TRUE(f.strategy->calibratedTracks().empty());
  fs::remove_all(folder);
}

TEST(SequentialStrategy, AnIsolatedPairIsDiscardedRetriedOnceAndTheSequenceEnds) {
  // Two cameras are enough for calibrate() to start but one short of what the block-size rule
  // keeps.
  synthetic::Block block = synthetic::makeBlock(2, 1, 600);
  const fs::path folder = freshFolder("sequential_pair");
  Fixture f(block, (folder / "run.kwb").string());
  // True although no camera ends up calibrated: running out of cameras is a normal end of the
  // sequence, unlike too few images or a cancellation.
  EXPECT_TRUE(f.strategy->calibrate());
  EXPECT_EQ(block.cameras.countCalibrated(), 0u);
  EXPECT_TRUE(listClusterRecords(folder.string()).empty());
  std::size_t discarded = 0;
  // Adds 1 for each line that matches in full.
  for (const std::string& line : f.lines.info)
    discarded += line == "Calibrated cluster discarded : only 2 cameras calibrated";
  // One discard from the first attempt and one from the single retry. A third would mean the pair
  // is tried again without need.
  EXPECT_EQ(discarded, 2u);
  EXPECT_TRUE(Lines::has(f.lines.info, "No more cameras available to start a calibration iteration. Relax"));
  EXPECT_TRUE(Lines::has(f.lines.info, "Enabled camera image IMG_100.JPG not calibrated."));
  fs::remove_all(folder);
}

TEST(SequentialStrategy, CancellationStopsWithFalse) {
  synthetic::Block block = synthetic::makeBlock(4, 1, 400);
  const fs::path folder = freshFolder("sequential_cancel");
  // The callback asks to stop from the first time it is called, so no cluster can be finished.
  Fixture f(block, (folder / "run.kwb").string(), [] { return true; });
  EXPECT_FALSE(f.strategy->calibrate());
  EXPECT_TRUE(listClusterRecords(folder.string()).empty());
  // The closing time line is logged on a cancelled run as well.
  EXPECT_TRUE(Lines::has(f.lines.info, "RESULT for time Calibrate processing "));
  fs::remove_all(folder);
}
