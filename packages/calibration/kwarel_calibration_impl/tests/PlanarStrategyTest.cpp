#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include <opencv2/calib3d.hpp>
#include <opencv2/core.hpp>
#include <opencv2/core/eigen.hpp>
#include <random>

#include "LogLines.h"
#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/CameraAddition.h"
#include "kwarel_calibration_impl/PlanarStrategy.h"
#include "kwarel_calibration_impl/SceneCalibration.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_processing/SceneOperations.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace kwarel::calibration {
struct PlanarStrategyTestAccess {
  static EdgeInfoMatrix& relations(CalibrateProcessingHomography& s) { return s.relations_; }
  static std::vector<bool>& blockBits(CalibrateProcessingHomography& s) { return s.blockBits; }
  static std::vector<double>& distanceFromPlane(CalibrateProcessingHomography& s) { return s.distanceFromPlane; }
};
}  // namespace kwarel::calibration

namespace {

using Lines = testlog::LogLines;

// The synthetic photo block over a flat field (every ground point at z = 0), geotagged at the
// true centres, with its homography relations.
struct PlanarScene {
  synthetic::Block block = synthetic::makeBlock(5, 2, 0);
  TwoImageRelationMatrix relations;
  SensorModels models;
  GeoCorrectionMap corrections;
  PointTrackControlVector controls;
  FeatureSet features;
  MatchSet matches;
  Lines lines;

  PlanarScene() {
    std::vector<CameraImage> truth(block.cameras.images.begin(), block.cameras.images.end());
    for (std::size_t i = 0; i < truth.size(); ++i)
      truth[i].camera->externals().setParameters(block.poses[i].data(), OptimExtType::All, true);
    std::mt19937 random(4);
    std::uniform_real_distribution<double> x(-20.0, 74.4), y(-14.0, 40.0);
    std::normal_distribution<double> noise(0.0, 0.3);
    for (int p = 0; p < 2500; ++p) {
      const Eigen::Vector3d X(x(random), y(random), 0.0);
      PointTrackStruct track;
      track.filter = 1;
      track.weight = 1.0;
      for (std::size_t i = 0; i < truth.size(); ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*truth[i].camera, X, pixel)) continue;
        if (pixel.x() < 1 || pixel.y() < 1 || pixel.x() > synthetic::kWidth - 2 || pixel.y() > synthetic::kHeight - 2)
          continue;
        PointTrackObservationBase o;
        o.pixel = pixel + Eigen::Vector2d(noise(random), noise(random));
        o.imageIndex = static_cast<int32_t>(i);
        o.featureId = p;
        o.scale = 1.0;
        track.observations.push_back(o);
      }
      if (track.observations.size() >= 2) block.tracks.push_back(std::move(track));
    }
    for (std::size_t i = 0; i < block.cameras.size(); ++i) {
      const Eigen::Vector3d& c = block.centres[i];
      block.cameras[i].setGeolocation(c.x() + 100.0, c.y() + 100.0, c.z());
    }
    models = {block.cameras[0].camera->internalsHandle()};
    invTransTracks(block.cameras, block.tracks, lines.logger);
    HomographyFit fit(&block.tracks, &block.cameras, 4.0, 0.0, 20, &lines.logger, TwoImageRelationMatrix());
    if (fit.runStep("Calculating more image relations", 2, [](int) {})) relations = fit.store();
  }

  std::unique_ptr<CalibrateProcessingHomography> strategy(const CalibrateProcessingHomography::Settings& settings) {
    return std::make_unique<CalibrateProcessingHomography>(models, corrections, settings, Resources{.maxCPUs = 2},
                                                           block.cameras, controls, block.tracks, features, matches,
                                                           relations, [] { return false; }, lines.logger);
  }
};

double angleBetween(const Eigen::Matrix3d& a, const Eigen::Matrix3d& b) {
  return Eigen::AngleAxisd(a.transpose() * b).angle();
}

// The settings of a planar scene step over the synthetic block, its results in the folder (made
// empty).
InitialProcessingSettings planarSceneStepSettings(const std::filesystem::path& folder) {
  InitialProcessingSettings settings;
  settings.calibType = 2;
  settings.matchingAlgo = 1;
  settings.maxCPUs = 2;
  settings.inliersThreshold = 4.0;
  settings.minimalDistanceBetweenImages = 0.0;
  settings.minimalRequiredMatchesCount = 20;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  settings.resultsDir = folder.string();
  return settings;
}

}  // namespace

TEST(PlanarStrategy, MedoidIsTheVectorNearestToAllOthers) {
  EXPECT_EQ(l1Medoid({}), Eigen::Vector3d::Zero());
  const std::vector<Eigen::Vector3d> normals{{0, 0, 1}, {0.1, 0, 1}, {0, 0.1, 1}, {5, 5, 5}, {0.05, 0.05, 1}};
  EXPECT_EQ(l1Medoid(normals), Eigen::Vector3d(0.05, 0.05, 1));
  // A tie goes to the first.
  EXPECT_EQ(l1Medoid({{1, 0, 0}, {0, 1, 0}}), Eigen::Vector3d(1, 0, 0));
  CalibrateProcessingHomography::FailedPairs failed;
  addFailedPair(failed, 7, 3);
  addFailedPair(failed, 3, 7);
  EXPECT_EQ(failed, (CalibrateProcessingHomography::FailedPairs{{3, 7}, {3, 7}}));
}

TEST(PlanarStrategy, PreparationRefusals) {
  PlanarScene scene;
  ASSERT_GT(scene.relations.validRelationCount(), 5u);
  {
    CalibrateProcessingHomography::Settings settings;
    settings.matchingAlgo = 0;
    EXPECT_FALSE(scene.strategy(settings)->prepare());
    EXPECT_TRUE(Lines::has(scene.lines.error, "The alternative processing requires geometrically verified matching."));
  }
  {
    // 3 of 10 without geotag: 70 %.
    PlanarScene few;
    for (std::size_t i : {0u, 1u, 2u}) few.block.cameras[i].geolocation.setZero();
    EXPECT_FALSE(few.strategy({})->prepare());
    EXPECT_TRUE(Lines::has(few.lines.error, "Only 70.000000% of the images have geolocation."));
  }
  {
    PlanarScene none;
    none.relations = TwoImageRelationMatrix();
    EXPECT_FALSE(none.strategy({})->prepare());
    EXPECT_TRUE(Lines::has(none.lines.error, "Could not start calibration: No relations."));
  }
}

// A store whose relations all failed their estimate is no empty store: the preparation passes
// and the run goes on. The first block attempt finds no pair and the one relation fit of the run
// follows; the failed relations keep their pairs in the store, so the second attempt finds none
// either and the run ends with nothing calibrated. The fit's own progress stays off the bar.
TEST(PlanarStrategy, StoreOfFailedRelationsGoesToTheRun) {
  PlanarScene scene;
  ASSERT_GT(scene.relations.relations.size(), 5u);
  for (const auto& relation : scene.relations.relations)
    if (relation) relation->reset();
  ASSERT_EQ(scene.relations.validRelationCount(), 0u);
  std::vector<int> progress;
  scene.lines.logger.progress = [&](int value) { progress.push_back(value); };
  CalibrateProcessingHomography::Settings settings;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  settings.minimalRequiredMatchesCount = 20;
  // A threshold no homography of the noisy matches meets: the fit of the run fails as well.
  settings.inliersThreshold = 0.01;
  auto strategy = scene.strategy(settings);
  ASSERT_TRUE(strategy->prepare());
  EXPECT_TRUE(scene.lines.error.empty()) << ::testing::PrintToString(scene.lines.error);
  const auto fits = [&] {
    return std::count_if(scene.lines.info.begin(), scene.lines.info.end(),
                         [](const std::string& l) { return l.rfind("fit image relations", 0) == 0; });
  };
  const auto fitsBefore = fits();
  ASSERT_TRUE(strategy->run());
  EXPECT_EQ(fits(), fitsBefore + 1);
  EXPECT_EQ(std::count(scene.lines.info.begin(), scene.lines.info.end(), "Not enough matches (0)"), 2);
  EXPECT_TRUE(Lines::has(scene.lines.verbose, "Saving image relations"));
  EXPECT_TRUE(Lines::has(scene.lines.info, "RESULT for time Calibrate processing "));
  EXPECT_EQ(scene.block.cameras.countCalibrated(), 0u);
  EXPECT_TRUE(progress.empty()) << ::testing::PrintToString(progress);
}

// The next camera of a block comes through the relation with the most matches it was estimated
// from, and the growth stops when that count is 10 or less, whatever the inliers.
TEST(PlanarStrategy, BlockGrowsByTheRelationsMatchCounts) {
  for (const uint64_t matchCount : {777u, 10u}) {
    SCOPED_TRACE(matchCount);
    PlanarScene scene;
    for (const auto& relation : scene.relations.relations)
      if (relation) relation->matchCount = matchCount;
    CalibrateProcessingHomography::Settings settings;
    settings.internalsOptimType = {{1, OptimIntType::None}};
    auto strategy = scene.strategy(settings);
    ASSERT_TRUE(strategy->prepare());
    ASSERT_TRUE(strategy->run());
    std::vector<std::string> tries;
    for (const std::string& line : scene.lines.info)
      if (line.rfind("Try ", 0) == 0) tries.push_back(line);
    if (matchCount > 10) {
      EXPECT_EQ(tries.size(), 8u);
      for (const std::string& line : tries) EXPECT_TRUE(line.find("), 777 matches") != std::string::npos) << line;
      EXPECT_EQ(scene.block.cameras.countCalibrated(), 10u);
    } else {
      EXPECT_TRUE(tries.empty()) << ::testing::PrintToString(tries);
      EXPECT_TRUE(Lines::has(scene.lines.info, "Cannot add more cameras"));
      EXPECT_EQ(scene.block.cameras.countCalibrated(), 0u);
    }
  }
}

TEST(PlanarStrategy, FlatFieldIsCalibratedFromHomographies) {
  PlanarScene scene;
  CalibrateProcessingHomography::Settings settings;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  auto strategy = scene.strategy(settings);
  ASSERT_TRUE(strategy->prepare());
  ASSERT_TRUE(strategy->run());
  EXPECT_EQ(scene.block.cameras.countCalibrated(), 10u) << ::testing::PrintToString(scene.lines.info);
  EXPECT_GT(strategy->calibratedTracks().size(), 500u);
  EXPECT_EQ(scene.block.cameras.georeferenceStatus, 1);
  double worstCentre = 0.0, worstAngle = 0.0;
  for (std::size_t i = 0; i < 10; ++i) {
    const Eigen::Vector3d truth = scene.block.centres[i] + Eigen::Vector3d(100, 100, 0);
    worstCentre = std::max(worstCentre, (scene.block.cameras[i].cameraPosition() - truth).norm());
    const Rotation r(scene.block.poses[i][0], scene.block.poses[i][1], scene.block.poses[i][2]);
    worstAngle = std::max(worstAngle, angleBetween(scene.block.cameras[i].camera->externals().rotation().matrix(),
                                                   r.matrix()));
  }
  EXPECT_LT(worstCentre, 0.5);
  EXPECT_LT(worstAngle, 0.01);
  EXPECT_TRUE(Lines::has(scene.lines.info, "Median normal vector: "));
  EXPECT_TRUE(Lines::has(scene.lines.info, "RESULT for time Calibrate processing "));
  // The normals of the links on one detail line: "[", each normal after a blank in the vector's
  // own text form, " ]".
  const auto normals = std::find_if(scene.lines.trace.begin(), scene.lines.trace.end(),
                                    [](const std::string& l) { return l.rfind("Normal vectors: [ ", 0) == 0; });
  ASSERT_NE(normals, scene.lines.trace.end());
  EXPECT_EQ(normals->substr(normals->size() - 2), " ]");
  EXPECT_GE(std::count(normals->begin(), normals->end(), '\n'), 2) << *normals;
}

// The normal filter may disable the initial pair's own relation: the block still starts from it.
// Only a pair the store no longer holds a valid relation for is retried.
TEST(PlanarStrategy, AnInitialPairTheNormalFilterDisablesStillStartsTheBlock) {
  PlanarScene scene;
  // A pair made the one with the most inliers, its plane tilted far from the field's.
  TwoImageRelationHomography* initial = nullptr;
  for (const auto& relation : scene.relations.relations) {
    auto* homography = dynamic_cast<TwoImageRelationHomography*>(relation.get());
    if (homography && homography->isValid() && homography->solutionCount() == 1) initial = homography;
  }
  ASSERT_NE(initial, nullptr);
  const std::vector<uint64_t> inliers = initial->inliers;
  for (int copy = 0; copy < 10; ++copy) initial->inliers.insert(initial->inliers.end(), inliers.begin(), inliers.end());
  initial->decompositions[initial->currentSolutions[0]].normal = Eigen::Vector3d(1.0, 0.0, 0.0);
  CalibrateProcessingHomography::Settings settings;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  auto strategy = scene.strategy(settings);
  ASSERT_TRUE(strategy->prepare());
  CalibrateProcessingHomography::FailedPairs failed;
  PointTrackStructVector rest;
  strategy->calibrateSeq(rest, failed, 0);
  const std::string pair = "(" + std::to_string(initial->firstImage) + ") \ninit frame: -> ";
  ASSERT_TRUE(std::any_of(scene.lines.info.begin(), scene.lines.info.end(), [&](const std::string& line) {
    return line.rfind("Reference camera: ", 0) == 0 && line.find(pair) != std::string::npos;
  })) << ::testing::PrintToString(scene.lines.info);
  EXPECT_FALSE(PlanarStrategyTestAccess::relations(*strategy).edge(initial->firstImage, initial->secondImage).relation.isUsable());
  EXPECT_FALSE(Lines::has(scene.lines.info, "Filtered initial pair. Retrying."));
  EXPECT_TRUE(Lines::has(scene.lines.verbose, "Calibrate"));
}

// Geotags stretched 30 % along the flight lines against the photos, and claiming 0.5 m: the block
// the tie points alone adjusted shows them worse than they claim, so the bundles with the geotags
// that follow keep nearly the photos' shape instead of bending the block into the geotags' one.
TEST(PlanarStrategy, GeotagsFoundWorseThanClaimedDoNotBendTheBlock) {
  PlanarScene scene;
  for (std::size_t i = 0; i < scene.block.cameras.size(); ++i) {
    const Eigen::Vector3d& c = scene.block.centres[i];
    scene.block.cameras[i].setGeolocation(1.3 * c.x() + 100.0, c.y() + 100.0, c.z());
    scene.block.cameras[i].geolocationAccuracy = Eigen::Vector3d(0.5, 0.5, 1.0);
  }
  CalibrateProcessingHomography::Settings settings;
  settings.internalsOptimType = {{1, OptimIntType::None}};
  auto strategy = scene.strategy(settings);
  ASSERT_TRUE(strategy->prepare());
  ASSERT_TRUE(strategy->run());
  ASSERT_EQ(scene.block.cameras.countCalibrated(), 10u) << ::testing::PrintToString(scene.lines.info);
  EXPECT_TRUE(Lines::has(scene.lines.warning, "Geotags against the block of "));
  const auto spread = [](const std::vector<Eigen::Vector3d>& points, int axis) {
    double mean = 0.0, squares = 0.0;
    for (const Eigen::Vector3d& p : points) mean += p[axis] / static_cast<double>(points.size());
    for (const Eigen::Vector3d& p : points) squares += (p[axis] - mean) * (p[axis] - mean);
    return std::sqrt(squares / static_cast<double>(points.size()));
  };
  std::vector<Eigen::Vector3d> adjusted;
  for (std::size_t i = 0; i < 10; ++i) adjusted.push_back(scene.block.cameras[i].cameraPosition());
  const double shape = (spread(adjusted, 0) / spread(adjusted, 1)) /
                       (spread(scene.block.centres, 0) / spread(scene.block.centres, 1));
  std::printf("block shape against the photos': %.4f (the geotags' 1.3)\n", shape);
  EXPECT_LT(std::abs(shape - 1.0), 0.05);
}

// The scene step of a planar run places the block from the relations the matching step stored:
// with them every image is calibrated, and an empty store ends the step before any placement
// instead of being fitted anew from the tracks. Either way the step leaves the store cleared.
TEST(PlanarStrategy, SceneStepTakesTheMatchingStepsRelations) {
  for (const bool stored : {true, false}) {
    SCOPED_TRACE(stored);
    PlanarScene scene;
    ASSERT_GT(scene.relations.validRelationCount(), 5u);
    TwoImageRelationMatrix relations = stored ? scene.relations : TwoImageRelationMatrix();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("planar_scene_step_" + std::to_string(stored));
    const InitialProcessingSettings settings = planarSceneStepSettings(folder);
    auto features = std::make_unique<FeatureSet>();
    ScaleConstraintVector scales;
    OrientationConstraintVector orientations;
    const auto run = [&] {
      return calibrateScene(settings, scene.models, scene.corrections, {}, scene.lines.logger, {}, relations,
                            scene.block.tracks, features, scene.matches, scene.block.cameras, scene.controls, scales,
                            orientations);
    };
    if (stored) {
      const PointTrackVector tracks = run();
      EXPECT_EQ(scene.block.cameras.countCalibratedEnabled(), 10u);
      EXPECT_GT(tracks.size(), 500u);
      EXPECT_EQ(relations.validRelationCount(), 0u);
      EXPECT_EQ(features, nullptr);
      EXPECT_TRUE(scene.block.tracks.empty());
    } else {
      try {
        run();
        ADD_FAILURE() << "calibrated without relations";
      } catch (const FailedToCalibrateCameras& e) {
        EXPECT_STREQ(e.what(), "Failed to calibrate cameras: Calibration");
      }
      EXPECT_TRUE(Lines::has(scene.lines.error, "Could not start calibration: No relations."));
      EXPECT_EQ(scene.block.cameras.countCalibrated(), 0u);
    }
    std::filesystem::remove_all(folder);
  }
}

// A calibration type that names no strategy is refused by the scene step's dispatcher, which says
// which value it was given, before any strategy runs.
TEST(PlanarStrategy, SceneStepRefusesAnUnknownCalibrationType) {
  PlanarScene scene;
  TwoImageRelationMatrix relations = scene.relations;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "planar_scene_step_unknown_type";
  InitialProcessingSettings settings = planarSceneStepSettings(folder);
  settings.calibType = 7;
  auto features = std::make_unique<FeatureSet>();
  ScaleConstraintVector scales;
  OrientationConstraintVector orientations;
  try {
    calibrateScene(settings, scene.models, scene.corrections, {}, scene.lines.logger, {}, relations,
                   scene.block.tracks, features, scene.matches, scene.block.cameras, scene.controls, scales,
                   orientations);
    ADD_FAILURE() << "an unknown calibration type ran";
  } catch (const FailedToCalibrateCameras& e) {
    EXPECT_STREQ(e.what(), "Failed to calibrate cameras: Invalid setting");
  }
  EXPECT_TRUE(Lines::has(scene.lines.error, "Invalid calibration type 7"));
  EXPECT_EQ(scene.block.cameras.countCalibrated(), 0u);
  std::filesystem::remove_all(folder);
}

// An image none of whose relations the planar placement can use (a photo taken in a banked turn,
// whose plane normals disagree with the block's) is left unplaced by the scene step. The step
// empties the feature tracks once the strategy has run, so the camera addition that follows in a
// run finds no candidate for it and the image stays out.
TEST(PlanarStrategy, AnImageTheSceneStepLeavesUnplacedFindsNoFeatureTracksForTheCameraAddition) {
  PlanarScene scene;
  const std::size_t out = 3;
  PointTrackStructVector others;
  for (const PointTrackStruct& track : scene.block.tracks) {
    PointTrackStruct kept = track;
    std::erase_if(kept.observations, [&](const auto& o) { return static_cast<std::size_t>(o.imageIndex) == out; });
    if (kept.observations.size() >= 2) others.push_back(std::move(kept));
  }
  HomographyFit fit(&others, &scene.block.cameras, 4.0, 0.0, 20, &scene.lines.logger, TwoImageRelationMatrix());
  ASSERT_TRUE(fit.runStep("Calculating more image relations", 2, [](int) {}));
  TwoImageRelationMatrix relations = fit.store();
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "planar_scene_step_unplaced";
  const InitialProcessingSettings settings = planarSceneStepSettings(folder);
  auto features = std::make_unique<FeatureSet>();
  ScaleConstraintVector scales;
  OrientationConstraintVector orientations;
  PointTrackVector tracks = calibrateScene(settings, scene.models, scene.corrections, {}, scene.lines.logger, {},
                                           relations, scene.block.tracks, features, scene.matches,
                                           scene.block.cameras, scene.controls, scales, orientations);
  std::filesystem::remove_all(folder);
  ASSERT_FALSE(scene.block.cameras[out].calibrated);
  ASSERT_EQ(scene.block.cameras.countCalibratedEnabled(), 9u);
  EXPECT_TRUE(scene.block.tracks.empty());
  Lines lines;
  EXPECT_TRUE(addCamerasWithPosition(scene.block.tracks, scene.block.cameras, tracks, lines.logger));
  EXPECT_TRUE(Lines::has(lines.info, "failed to add: -1 nrMat: 0")) << ::testing::PrintToString(lines.info);
  EXPECT_FALSE(scene.block.cameras[out].calibrated);
  EXPECT_EQ(scene.block.cameras.countCalibratedEnabled(), 9u);
}

// The closing bundle over every calibrated image keeps the tracks not yet used by a block as
// candidates for the next blocks: when it adjusts the internals, their viewing rays follow.
TEST(PlanarStrategy, ClosingBundleCarriesTheRestTracksRaysAlongWithTheInternals) {
  struct Case {
    OptimIntType internals;
    bool refreshed;
  };
  for (const Case c : {Case{OptimIntType::None, false}, Case{OptimIntType::All, true}}) {
    SCOPED_TRACE(static_cast<int>(c.internals));
    PlanarScene scene;
    CalibrateProcessingHomography::Settings settings;
    settings.internalsOptimType = {{1, c.internals}};
    auto strategy = scene.strategy(settings);
    ASSERT_TRUE(strategy->prepare());
    ASSERT_TRUE(strategy->run());
    ASSERT_EQ(scene.block.cameras.countCalibrated(), 10u);
    ASSERT_GT(strategy->calibratedTracks().size(), 500u);

    // Stale rays: a direction no observation of this block can have.
    const Eigen::Vector3d stale(0.6, 0.0, -0.8);
    PointTrackStructVector rest(scene.block.tracks.begin(), scene.block.tracks.begin() + 300);
    for (PointTrackStruct& track : rest)
      for (PointTrackObservationBase& o : track.observations) o.ray = stale;
    strategy->fullBundle(rest);

    ASSERT_EQ(rest.size(), 300u);
    std::size_t checked = 0;
    for (const PointTrackStruct& track : rest)
      for (const PointTrackObservationBase& o : track.observations) {
        Eigen::Vector3d expected = stale;
        if (c.refreshed) { ASSERT_TRUE(scene.block.cameras[o.imageIndex].camera->pixelToRay(o.pixel, expected)); }
        ASSERT_LT((o.ray - expected).norm(), 1e-12) << "image " << o.imageIndex << " feature " << o.featureId;
        ++checked;
      }
    EXPECT_GT(checked, 600u);
  }
}

TEST(PlanarStrategy, FootprintOfAnImageOnItself) {
  PlanarScene scene;
  const CalibCamera& camera = *scene.block.cameras[0].camera;
  const auto rect = CalibrateProcessingHomography::footprintRect(synthetic::kWidth, synthetic::kHeight,
                                                                 Eigen::Matrix3d::Identity(), camera, camera);
  EXPECT_NEAR(static_cast<double>(rect[0]), 0.0, 1.0);
  EXPECT_NEAR(static_cast<double>(rect[1]), 0.0, 1.0);
  EXPECT_NEAR(static_cast<double>(rect[2]), synthetic::kWidth, 1.0);
  EXPECT_NEAR(static_cast<double>(rect[3]), synthetic::kHeight, 1.0);
}

TEST(PlanarStrategy, ObliqueCamerasAndTheirShare) {
  PlanarScene scene;
  auto strategy = scene.strategy({});
  CameraImageVector& cameras = scene.block.cameras;
  synthetic::placeAtTruth(scene.block);
  std::vector<bool> bits(cameras.size(), true);
  EXPECT_DOUBLE_EQ(strategy->obliqueFraction(bits), 0.0);
  const double tilted[6] = {M_PI - 0.5, 0.8, 0.0, 0.0, 0.0, 40.0};
  cameras[2].camera->externals().setParameters(tilted, OptimExtType::All, true);
  EXPECT_DOUBLE_EQ(strategy->obliqueFraction(bits), 0.1);
  EXPECT_TRUE(Lines::has(scene.lines.debug, "Overly inclined camera IMG_102.JPG"));
  strategy->uncalibrateObliqueCameras(bits);
  EXPECT_FALSE(bits[2]);
  EXPECT_FALSE(cameras[2].calibrated);
  EXPECT_TRUE(Lines::has(scene.lines.info, "Uncalibrate oblique camera IMG_102.JPG"));
  const double leaning[6] = {M_PI - 0.5, 0.7, 0.0, 0.0, 0.0, 40.0};
  cameras[3].camera->externals().setParameters(leaning, OptimExtType::All, true);
  bits.assign(cameras.size(), true);
  bits[2] = false;
  EXPECT_DOUBLE_EQ(strategy->obliqueFraction(bits), 0.0);
}

// A camera placed from its homography relation to a camera at its true pose takes the rotation
// that OpenCV's homography fit and decomposition give for the same correspondences.
TEST(PlanarStrategy, PlacementFromARelationAgreesWithOpenCvsHomographyDecomposition) {
  PlanarScene scene;
  auto strategy = scene.strategy({});
  CameraImageVector& cameras = scene.block.cameras;
  synthetic::placeAtTruth(scene.block);
  PlanarStrategyTestAccess::blockBits(*strategy).assign(cameras.size(), false);
  PlanarStrategyTestAccess::distanceFromPlane(*strategy).assign(cameras.size(), 0.0);
  const std::pair<std::size_t, std::size_t> pairs[] = {{0, 1}, {1, 2}, {2, 3}, {0, 5}, {1, 6}};
  std::size_t compared = 0;
  for (const auto& [a, b] : pairs) {
    if (!scene.relations.hasValidRelation(a, b)) continue;
    std::vector<cv::Point2d> from, to;
    for (const PointTrackStruct& track : scene.block.tracks) {
      const PointTrackObservationBase *oa = nullptr, *ob = nullptr;
      for (const PointTrackObservationBase& o : track.observations) {
        if (o.imageIndex == static_cast<int32_t>(a)) oa = &o;
        if (o.imageIndex == static_cast<int32_t>(b)) ob = &o;
      }
      if (!oa || !ob) continue;
      const auto normalised = [](const Eigen::Vector2d& p) {
        return cv::Point2d((p.x() - synthetic::kWidth / 2.0) / synthetic::kFocal,
                           (p.y() - synthetic::kHeight / 2.0) / synthetic::kFocal);
      };
      from.push_back(normalised(oa->pixel));
      to.push_back(normalised(ob->pixel));
    }
    ASSERT_GT(from.size(), 50u) << a << " " << b;
    const cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, 3.0 / synthetic::kFocal);
    ASSERT_FALSE(homography.empty());
    std::vector<cv::Mat> rotations, translations, normals;
    cv::decomposeHomographyMat(homography, cv::Mat::eye(3, 3, CV_64F), rotations, translations, normals);
    // The solution whose plane is the ground below camera a (n . X_a > 0 for points in front).
    const Eigen::Matrix3d ra = cameras[a].camera->externals().rotation().matrix();
    const Eigen::Vector3d expectedNormal = -(ra * Eigen::Vector3d::UnitZ());
    std::size_t best = 0;
    double bestDot = -2.0;
    for (std::size_t k = 0; k < normals.size(); ++k) {
      Eigen::Vector3d n;
      cv::cv2eigen(normals[k], n);
      if (n.normalized().dot(expectedNormal) > bestDot) {
        bestDot = n.normalized().dot(expectedNormal);
        best = k;
      }
    }
    EXPECT_GT(bestDot, 0.999) << a << " " << b;
    Eigen::Matrix3d opencvQ;
    cv::cv2eigen(rotations[best], opencvQ);

    ASSERT_TRUE(strategy->placeCameraFromRelation(a, b)) << ::testing::PrintToString(scene.lines.debug);
    const Eigen::Matrix3d placed = cameras[b].camera->externals().rotation().matrix();
    const Rotation truth(scene.block.poses[b][0], scene.block.poses[b][1], scene.block.poses[b][2]);
    EXPECT_LT(angleBetween(placed * ra.transpose(), opencvQ), 0.2 * M_PI / 180.0) << a << " " << b;
    EXPECT_LT(angleBetween(placed, truth.matrix()), 0.2 * M_PI / 180.0) << a << " " << b;
    EXPECT_LT(angleBetween(opencvQ * ra, truth.matrix()), 0.2 * M_PI / 180.0) << a << " " << b;
    // Back at the truth for the next pair.
    synthetic::placeAtTruth(scene.block);
    ++compared;
  }
  EXPECT_GE(compared, 3u);
}
