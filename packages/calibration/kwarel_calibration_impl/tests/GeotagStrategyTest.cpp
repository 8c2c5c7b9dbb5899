/*
 * Runs the trusted-location strategy on synthetic blocks of two flight lines whose true poses are
 * known, and checks placement, filters, progress and the refined result. A Scene turns the block's
 * tracks into keypoints and pair matches, then gives each image a noisy geotag and noisy recorded
 * angles. A StrategyRun builds the strategy over that scene and initialises it, after which a test
 * calls one step or the whole calibration. The strategy writes its results into the scene's own
 * cameras, so tests read the outcome there and in the captured log lines. Scene edits and settings
 * therefore come before the StrategyRun is made, and the scene has to outlive it.
 */
#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <cmath>
#include <random>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/GeotagStrategy.h"
#include "kwarel_calibration_types/Rotation.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace kwarel::calibration {
// The track grid density a run derives from its placed images.
struct CalibrateProcessingGeoTagProbe {
  static int32_t trackSubdivision(std::size_t calibrated) {
    return CalibrateProcessingGeoTag::trackSubdivision(calibrated);
  }
};
}  // namespace kwarel::calibration

namespace {

using Lines = testlog::LogLines;

// The recorded (photogrammetric) angles that place a camera at the rotation.
Eigen::Vector3d recordedAngles(const Rotation& rotation) {
  // Flips the camera's y and z axes, then takes the angles of the transpose. The flip has
  // determinant +1, so the product is still a rotation. It is itself a half turn about x, so it
  // cancels the M_PI of a camera looking straight down.
  const Eigen::Matrix3d a = rotation.matrix() * Eigen::Vector3d(1.0, -1.0, -1.0).asDiagonal();
  return Rotation(Eigen::Matrix3d(a.transpose())).angles();
}

// A synthetic block with its keypoints and matches, every image geotagged near its true centre
// and oriented near its true rotation.
struct Scene {
  // The strategy under test works on these cameras directly, so a scene is used up by one run.
  synthetic::Block block;
  FeatureSet features;
  MatchSet matches;
  // Rotations before the angle noise, indexed like the cameras.
  std::vector<Rotation> truth;

  // Gives 2 x perLine images: 12 for 6, 14 for 7. The tests rely on this, because placement
  // succeeds with more than 10 images left.
  explicit Scene(std::size_t perLine, double positionNoise = 0.3, double angleNoise = 0.01)
      : block(synthetic::makeBlock(perLine, 2, 1500)) {
    const std::size_t n = block.cameras.size();
    features = makeFeatureSetFromHeader(FeatureSettings{}, block.cameras.imageIds(), 0);
    // Collects matches by image pair, since many tracks contribute to the same pair.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<DescriptorMatch>> byPair;
    for (PointTrackStruct& track : block.tracks) {
      for (PointTrackObservationBase& o : track.observations) {
        auto& keypoints = features.keypoints()[static_cast<std::size_t>(o.imageIndex)];
        // The id is the list's size before the push, which is the index the new keypoint gets. It
        // has to be set before the matches below read it.
        o.featureId = static_cast<int32_t>(keypoints.size());
        keypoints.push_back({static_cast<float>(o.pixel.x()), static_cast<float>(o.pixel.y()), 1.0f});
      }
      // Each pair of observations in a track becomes one match, so a track seen in 3 images gives
      // 3 matches, one in each of 3 pairs.
      for (std::size_t a = 0; a < track.observations.size(); ++a)
        for (std::size_t b = a + 1; b < track.observations.size(); ++b) {
          const auto& oa = track.observations[a];
          const auto& ob = track.observations[b];
          byPair[{static_cast<uint32_t>(oa.imageIndex), static_cast<uint32_t>(ob.imageIndex)}].push_back(
              {static_cast<uint32_t>(oa.featureId), static_cast<uint32_t>(ob.featureId), 1.0f});
        }
    }
    for (auto& [pair, list] : byPair) {
      // The three lists run in parallel: entry k of each belongs to the same pair.
      matches.pairs.push_back(pair);
      matches.matched.push_back(true);
      matches.matches.push_back(std::move(list));
    }
    // The fixed seed repeats the same noise sequence for each scene, so the error limits below do
    // not depend on chance between runs.
    std::mt19937 random(11);
    std::normal_distribution<double> shift(0.0, positionNoise), turn(0.0, angleNoise);
    for (std::size_t i = 0; i < n; ++i) {
      const Rotation r(block.poses[i][0], block.poses[i][1], block.poses[i][2]);
      truth.push_back(r);
      const Eigen::Vector3d c = block.centres[i] + Eigen::Vector3d(shift(random), shift(random), shift(random));
      // All tags share a shift of 500 in x and y against the block's centres. Compare a calibrated
      // position with the image's geolocation, not with block.centres; rotations are not affected
      // by the shift.
      block.cameras[i].setGeolocation(c.x() + 500.0, c.y() + 500.0, c.z());
      const Eigen::Vector3d angles = recordedAngles(r) + Eigen::Vector3d(turn(random), turn(random), turn(random));
      block.cameras[i].orientationPrior = OpkPrior(angles.x(), angles.y(), angles.z(), Radians, true);
    }
  }
};

// Holds what the strategy is built from together with the strategy itself. The strategy is
// declared last and so destroyed first, while the models, controls and logger it was given still
// exist.
struct StrategyRun {
  SensorModels models;
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  Lines lines;
  std::unique_ptr<CalibrateProcessingGeoTag> strategy;
  StrategyRun(Scene& scene, const CalibrateProcessingGeoTag::Settings& settings)
      : models{scene.block.cameras[0].camera->internalsHandle()} {
    strategy = std::make_unique<CalibrateProcessingGeoTag>(models, corrections, settings, Resources{.maxCPUs = 2},
                                                           scene.block.cameras, controls, scene.block.tracks,
                                                           scene.matches, scene.features, [] { return false; },
                                                           lines.logger);
    // Done here so that tests can go straight to initCamerasFromGeotags or calibrate.
    strategy->init();
  }
};

// Angle in radians, from 0 to pi, of the rotation that leads from a to b; it is 0 when they agree.
double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a.transpose() * b).angle();
}

}  // namespace

// A round trip: setOpkAngles has to undo recordedAngles. The Scene's orientation priors depend on
// this, since a mismatch would start each camera far from its true rotation.
TEST(GeotagStrategy, RecordedAnglesPlaceTheCameraAtItsRotation) {
  const Rotation truth(M_PI, 0.02, 0.7);
  const Eigen::Vector3d recorded = recordedAngles(truth);
  Rotation placed;
  placed.setOpkAngles(recorded.x(), recorded.y(), recorded.z());
  EXPECT_LT(angleBetween(placed.matrix(), truth.matrix()), 1e-12);
  // With exactly M_PI the axis flip cancels the half turn and leaves a turn about z, so the first
  // two angles are zero and 0.7 shows up in the third alone.
  const Eigen::Vector3d nadir = recordedAngles(Rotation(M_PI, 0.0, 0.7));  // recorded level
  EXPECT_NEAR(nadir.x(), 0.0, 1e-9);
  EXPECT_NEAR(nadir.y(), 0.0, 1e-9);
}

// The density falls as images are added and stays between 50 and 15. Zero images is a valid input
// and gives the upper end.
TEST(GeotagStrategy, TrackSubdivisionFollowsThePlacedImages) {
  const struct {
    std::size_t n;
    int32_t t;
  } cases[] = {{0, 50}, {79, 50}, {99, 40}, {266, 15}, {1000, 15}};
  for (const auto& c : cases) EXPECT_EQ(CalibrateProcessingGeoTagProbe::trackSubdivision(c.n), c.t) << c.n;
}

TEST(GeotagStrategy, MedianAccuracyIsExactForFewImages) {
  // Below five images the exact (upper) median, so that one or two images still pass a median
  // filter and three or four are judged by their middle one.
  const struct {
    std::vector<double> values;
    // The element at index size / 2 after sorting: 9, 1, 5, 7 sorts to 1, 5, 7, 9 and gives 7. An
    // empty list gives 0.
    double median;
  } cases[] = {{{}, 0.0},          {{4.0}, 4.0}, {{1.0, 5.0}, 5.0}, {{1.0, 5.0, 9.0}, 5.0}, {{9.0, 1.0, 5.0, 7.0}, 7.0},
               {{9.0, 1.0, 5.0, 7.0, 3.0}, 5.0}};
  for (const auto& c : cases) {
    CameraImageVector cameras;
    for (std::size_t i = 0; i < c.values.size(); ++i) {
      CameraImage image = synthetic::makeImage(i);
      image.setGeolocation(10.0 + static_cast<double>(i), 20.0, 30.0);
      image.orientationPrior = OpkPrior(0, 0, 0, Radians, true);
      // Each axis has its own median, so z is expected at twice the value of x.
      image.geolocationAccuracy = Eigen::Vector3d(c.values[i], 1.0, 2.0 * c.values[i]);
      cameras.images.push_back(image);
    }
    // Images without orientation or disabled do not count.
    CameraImage other = synthetic::makeImage(99);
    // This image has a position but no orientation. If it counted, the single-value case {4} would
    // have 4 and 1000, and its upper median would be 1000.
    other.setGeolocation(1, 1, 1);
    other.geolocationAccuracy = Eigen::Vector3d::Constant(1000.0);
    cameras.images.push_back(other);
    const Eigen::Vector3d m = CalibrateProcessingGeoTag::medianGeotagAccuracy(cameras);
    EXPECT_DOUBLE_EQ(m.x(), c.median);
    EXPECT_DOUBLE_EQ(m.z(), 2.0 * c.median);
  }
}

TEST(GeotagStrategy, AccuracyFiltersAndTheirCounts) {
  const struct {
    int32_t filter;
    // An absolute bound on each axis for filter 1, a factor on each axis's median for filter 2.
    float limit;
    Eigen::Vector3d accuracy;  // of image 0; the others (1, 1, 3)
    bool missingOrientation;   // image 1
    bool ignored0;
    bool result;
  } cases[] = {
      {1, 5.0f, {5.0, 5.0, 5.1}, false, true, true},   // strict comparison: 5.1 fails
      {1, 5.0f, {5.0, 5.0, 5.0}, false, false, true},  // 5.0 passes
      {2, 2.0f, {2.0, 2.0, 6.5}, false, true, true},   // 6.5 > 2 x 3
      {2, 2.0f, {2.0, 2.0, 6.0}, false, false, true},
      {0, 0.0f, {99.0, 99.0, 99.0}, true, false, false},  // filter 0 needs every image placed
      {1, 5.0f, {9.0, 1.0, 1.0}, true, true, false},      // 12 - 2 = 10 left: not more than 10
  };
  for (const auto& c : cases) {
    Scene scene(6);
    // Eleven of the twelve images keep a z accuracy of 3, so the median stays 3 whatever image 0
    // carries, and a factor of 2 puts the z bound at 6.
    for (CameraImage& image : scene.block.cameras.images) image.geolocationAccuracy = Eigen::Vector3d(1, 1, 3);
    scene.block.cameras[0].geolocationAccuracy = c.accuracy;
    if (c.missingOrientation) scene.block.cameras[1].orientationPrior.valid = false;
    CalibrateProcessingGeoTag::Settings settings;
    settings.geotagAccuracyFilter = c.filter;
    settings.geotagAccuracyLimit = c.limit;
    StrategyRun run(scene, settings);
    EXPECT_EQ(run.strategy->initCamerasFromGeotags(), c.result) << c.filter << " " << c.accuracy.transpose();
    EXPECT_EQ(!scene.block.cameras[0].calibrated, c.ignored0);
    // The two causes concern different images, so they add up without overlap: the last case logs
    // 10 calibrated and 2 ignored.
    const std::size_t ignored = (c.ignored0 ? 1 : 0) + (c.missingOrientation ? 1 : 0);
    EXPECT_TRUE(Lines::has(run.lines.info, "Calibrated cameras: " + std::to_string(12 - ignored) + " ignored " +
                                               std::to_string(ignored)));
    if (c.missingOrientation) {
      EXPECT_TRUE(Lines::has(run.lines.warning, "No orientation for image IMG_101.JPG"));
    }
    if (c.filter == 2) {
      EXPECT_TRUE(Lines::has(run.lines.info, "Median geotag accuracy: "));
    }
    EXPECT_TRUE(scene.block.cameras[5].calibrated);  // placed whatever the result
  }
}

// Seven of the twelve images are disabled. They still enter the logged count and the test for more
// than 10 images, but just the five enabled ones end up calibrated.
TEST(GeotagStrategy, DisabledImagesCountButAreNotPlaced) {
  Scene scene(6);
  for (std::size_t i = 5; i < 12; ++i) scene.block.cameras[i].status = 0;
  CalibrateProcessingGeoTag::Settings settings;
  settings.geotagAccuracyFilter = 1;
  settings.geotagAccuracyLimit = 100.0f;
  StrategyRun run(scene, settings);
  EXPECT_TRUE(run.strategy->initCamerasFromGeotags());  // 12 - 0 > 10
  EXPECT_TRUE(Lines::has(run.lines.info, "Calibrated cameras: 12 ignored 0"));
  EXPECT_EQ(scene.block.cameras.countCalibrated(), 5u);
}

// The passes share the range up to 49 and follow one another: with two passes the first ends at 24
// and the second starts at 26, so the reported value does not step back between them. The callback
// returns the cancel state, false here and true in the last check.
TEST(GeotagStrategy, BundleProgressOfThePasses) {
  std::vector<int> reported;
  const auto progress = [&reported](int p) { reported.push_back(p); };
  const auto never = [] { return false; };
  const struct {
    uint32_t pass, passes;
    uint64_t value;
    int expected;
  } cases[] = {{0, 2, 0, 1}, {0, 2, 100, 24}, {1, 2, 0, 26}, {1, 2, 100, 49}, {0, 1, 0, 2}, {0, 1, 100, 49}};
  for (const auto& c : cases) {
    reported.clear();
    EXPECT_FALSE(makeBundleProgressCallback(progress, never, c.pass, c.passes)(c.value));
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], c.expected) << c.pass << "/" << c.passes << " " << c.value;
  }
  EXPECT_TRUE(makeBundleProgressCallback(progress, [] { return true; }, 0, 1)(5));
}

TEST(GeotagStrategy, DefaultScheduleRefinesThePosesFromTheTags) {
  for (const auto pipeline :
       {CalibrateProcessingGeoTag::PipelineStrategy::Default, CalibrateProcessingGeoTag::PipelineStrategy::Robust}) {
    Scene scene(6);
    CalibrateProcessingGeoTag::Settings settings;
    settings.pipelineStrategy = pipeline;
    settings.externalsOptimType = OptimExtType::All;
    // The internals stay fixed, so the poses have to absorb the noise of the tags and angles.
    settings.internalsOptimType = {{1, OptimIntType::None}};
    StrategyRun run(scene, settings);
    std::vector<int> progress;
    // Set after the strategy was built and still reached, because the strategy uses this run's
    // logger object rather than a copy of it.
    run.lines.logger.progress = [&progress](int p) { progress.push_back(p); };
    ASSERT_TRUE(run.strategy->calibrate());
    EXPECT_EQ(scene.block.cameras.countCalibrated(), 12u);
    EXPECT_EQ(scene.block.cameras.georeferenceStatus, 1);
    EXPECT_GT(run.strategy->calibratedTracks().size(), 500u);
    // The largest error of all images, so a single badly turned camera fails the test where an
    // average could hide it.
    double worst = 0.0;
    for (std::size_t i = 0; i < 12; ++i)
      worst = std::max(worst, angleBetween(scene.block.cameras[i].camera->externals().rotation().matrix(),
                                           scene.truth[i].matrix()));
    EXPECT_LT(worst, 0.01);  // started within about 0.02 rad
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    if (pipeline == CalibrateProcessingGeoTag::PipelineStrategy::Default) {
      EXPECT_TRUE(Lines::has(run.lines.info, "Change in rotation: avg "));
    }
  }
}

TEST(GeotagStrategy, ImagesWithoutOrientationAreAddedAtTheEnd) {
  Scene scene(7);  // 14 images, one without orientation
  scene.block.cameras[3].orientationPrior.valid = false;
  CalibrateProcessingGeoTag::Settings settings;
  // Filter 0 would refuse the block because one image cannot be placed. Filter 1 with a generous
  // limit ignores that image and goes on with the other 13.
  settings.geotagAccuracyFilter = 1;
  settings.geotagAccuracyLimit = 100.0f;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  StrategyRun run(scene, settings);
  ASSERT_TRUE(run.strategy->calibrate());
  EXPECT_TRUE(Lines::has(run.lines.info, "Add remaining cameras"));
  EXPECT_TRUE(Lines::has(run.lines.info, "Adding cameras finished"));
  EXPECT_TRUE(scene.block.cameras[3].calibrated);
  // Measured against the noisy tag, so the bound leaves room for the 0.3 noise per axis as well as
  // the error of the added pose.
  EXPECT_LT((scene.block.cameras[3].cameraPosition() - scene.block.cameras[3].geolocation).norm(), 2.0);
}

TEST(GeotagStrategy, NothingToAddLogsOnlyTheFrame) {
  Scene scene(6);
  CalibrateProcessingGeoTag::Settings settings;
  StrategyRun run(scene, settings);
  // Places all 12 images without running the bundle schedule, which leaves addRemainingCameras
  // with no image to add.
  ASSERT_TRUE(run.strategy->initCamerasFromGeotags());
  // Drops the placement lines, since the comparison below is for the exact list and one extra line
  // would fail it.
  run.lines.info.clear();
  run.strategy->addRemainingCameras();
  EXPECT_EQ(run.lines.info, (std::vector<std::string>{"Add remaining cameras", "Adding cameras finished"}));
}
