/*
 * Runs feature matching, pair pre-matching and geometric verification on synthetic images whose
 * true correspondences are known, so results are checked against ground truth instead of recorded
 * output. Scene builds the cameras, keypoints, descriptors, settings and capturing logger; its run
 * drives the complete step, while Verification feeds the same scene straight to the verification
 * worker. Image pairs are addressed by their position in the match set, and matches, flags and
 * relations share that position. Several tests run twice on one store or directory, because what
 * an earlier run left behind decides what the next one still has to do.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <Eigen/SVD>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/MatchProcessing.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationEssentialMatrix.h"
#include "kwarel_calibration_imagerelation/TwoImageRelationHomography.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"

using namespace kwarel;
using namespace kwarel::calibration;
namespace fs = std::filesystem;

// The pair choice and the rig links of the verification, which its run keeps to itself.
namespace kwarel::calibration {
struct MatchProcessingGeomTestAccess {
  static const std::vector<std::size_t>& choosePairs(MatchProcessingGeom& worker) { return worker.choosePairs(); }
  // A temporary worker ends with the calling expression, so this overload returns the list by
  // value and the result does not depend on the worker's lifetime.
  static std::vector<std::size_t> choosePairs(MatchProcessingGeom&& worker) { return worker.choosePairs(); }
  static const std::vector<int64_t>& rigLinks(const MatchProcessingGeom& worker) { return worker.rigLinks(); }
};
}  // namespace kwarel::calibration

namespace {

// Three cameras a metre apart looking along +z at 200 points 8 to 12 m away; every point has the
// same random binary descriptor in each image that sees it.
struct Scene {
  CameraImageVector cameras;
  FeatureSet features;
  InitialProcessingSettings settings;
  std::unique_ptr<LoggerCallbacks> logger = std::make_unique<LoggerCallbacks>();
  std::vector<std::string> info, debug, errors;
  // Guards info, debug and errors, which the callbacks below append to. The mutex also makes a
  // Scene impossible to copy, which matters because those callbacks hold its address.
  std::mutex logMutex;
  std::vector<int> progress;
  std::vector<LoggerCallbacks::ProgressStatus> states;
  fs::path dir;

  // With nearZ == farZ every point lies on one plane, z = nearZ + 0.2 x + 0.1 y (a plane
  // parallel to the images with a motion along one image axis is a degenerate decomposition).
  explicit Scene(const std::string& name, std::size_t images = 3, double nearZ = 8.0, double farZ = 12.0) {
    // The process id keeps test programs running side by side apart; within one process the name
    // does that, so two scenes alive together need different names.
    dir = fs::temp_directory_path() / ("tillora_matching_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (std::size_t i = 0; i < images; ++i) {
      // All images share this one lens. A point at x = 4 and depth 8 lands 300 * 4 / 8 = 150
      // pixels from column 200 in image 0, and x = -3 lands 187.5 pixels from it in image 2. Both
      // fit in a width of 400, so three images see all 200 points at the default depths; a fourth
      // one, at x = 3, can lose some at the edge.
      PerspectiveCamera3 lens(300, 200, 150, 0.0, 0.0, 0.0, 400, 300);
      lens.setId(1);
      // Image ids start at 70 so that they differ from the image indices 0, 1, 2; a mix-up of the
      // two shows in the logs and files.
      cameras.images.emplace_back((dir / ("p" + std::to_string(i) + ".jpg")).string(),
                                  CalibCamera(lens, 70 + i, ShutterModel::GlobalShutter), 3.0, 6.0, OpkPrior(),
                                  0.0, true);
      cameras[i].status = Enabled;
      // The last three values are the camera centre, so image i stands at x = i with no rotation.
      const double pose[6] = {0.0, 0.0, 0.0, static_cast<double>(i), 0.0, 0.0};
      cameras[i].camera->externals().setParameters(pose, OptimExtType::All, true);
    }
    features = makeFeatureSetFromHeader(FeatureSettings{}, cameras.imageIds(), 0);
    features.resize(images);
    // The fixed seed gives the same scene on each run of the same build, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    // The upper bound is pushed just above nearZ when both depths are equal, which keeps the
    // interval from being empty. The drawn depth is then replaced below, but the draw still
    // happens.
    std::uniform_real_distribution<double> x(-3, 4), y(-2, 2), z(nearZ, std::max(farZ, std::nextafter(nearZ, 1e9)));
    for (std::size_t i = 0; i < images; ++i) features.descriptors()[i] = DescMat(0, 0);
    for (int p = 0; p < 200; ++p) {
      Eigen::Vector3d X(x(random), y(random), z(random));
      if (farZ == nearZ) X.z() = nearZ + 0.2 * X.x() + 0.1 * X.y();
      // These 128 random bits identify the point. Two rows with equal words come from the same
      // point, which is how the tests recognise a correct match.
      const uint64_t w0 = random(), w1 = random();
      for (std::size_t i = 0; i < images; ++i) {
        Eigen::Vector2d pixel;
        // A point outside an image adds nothing there, so one point can have different keypoint
        // indices in different images.
        if (!projectIfVisible(*cameras[i].camera, X, pixel)) continue;
        auto& keypoints = features.keypoints()[i];
        keypoints.push_back({static_cast<float>(pixel.x()), static_cast<float>(pixel.y()), 2.0f});
        DescMat& d = features.descriptors()[i];
        // Keypoint and descriptor row are added together, so row r belongs to keypoint r. A test
        // that empties one of the lists for an image has to empty the other as well to keep this.
        d.resize(d.rows + 1, 0);
        d.row(d.rows - 1)[0] = w0;
        d.row(d.rows - 1)[1] = w1;
      }
    }
    settings.maxCPUs = 2;
    settings.useGpu = false;
    // With 1 the matches go on to geometric verification; tests that want descriptor matching
    // alone set 0, which leaves the relation store empty.
    settings.matchingAlgo = 1;
    settings.doMatchesCrossCheck = true;
    settings.inliersThreshold = 1.0;
    settings.originalMatchesPath = (dir / "originalMatches.bin").string();
    settings.matchesPath = (dir / "matches.bin").string();
    settings.imageRelationPath = (dir / "image_relations.kwb").string();
    // The verification steps log from several threads at once.
    logger->info = [this](const std::string& t) { const std::lock_guard<std::mutex> lock(logMutex); info.push_back(t); };
    logger->debug = [this](const std::string& t) { const std::lock_guard<std::mutex> lock(logMutex); debug.push_back(t); };
    logger->error = [this](const std::string& t) { const std::lock_guard<std::mutex> lock(logMutex); errors.push_back(t); };
    logger->progress = [this](int v) { progress.push_back(v); };
    logger->progressStatus = [this](LoggerCallbacks::ProgressStatus s) { states.push_back(s); };
  }
  // The files go with the scene, so a scene whose matches file is read by another one has to
  // outlive that read.
  ~Scene() { fs::remove_all(dir); }

  // Searches the info lines only and wants the whole line to be equal; debug lines are searched by
  // the tests themselves.
  bool logged(const std::string& line) const { return std::find(info.begin(), info.end(), line) != info.end(); }
  // Here computed lists image indices, not ids, whose stored matches are to be dropped and made
  // again.
  modules::FeatureMatchingResult run(const std::vector<uint32_t>& computed = {},
                                     const InitialProcessingCallbacks& callbacks = {}) {
    return modules::matchFeatures(settings, allPairs(), computed, cameras, features, false, logger, callbacks);
  }
  // The order fixes the positions the tests use: three images give (0,1), (0,2), (1,2), and four
  // give (0,1), (0,2), (0,3), (1,2), (1,3), (2,3).
  std::vector<ImagePair> allPairs() const {
    std::vector<ImagePair> out;
    for (uint32_t a = 0; a < cameras.size(); ++a)
      for (uint32_t b = a + 1; b < cameras.size(); ++b) out.emplace_back(a, b);
    return out;
  }
};

// Counts matches that join two views of one point by comparing the first descriptor word; a chance
// collision of 64 random bits is negligible. A count equal to the list size therefore means that
// no match is wrong.
std::size_t correctMatches(const std::vector<DescriptorMatch>& matches, const FeatureSet& features, uint32_t a,
                           uint32_t b) {
  std::size_t n = 0;
  for (const DescriptorMatch& m : matches)
    n += features.descriptors()[a].row(m.first)[0] == features.descriptors()[b].row(m.second)[0];
  return n;
}

// Direct runs of the verification worker over a scene whose bearings are computed.
struct Verification {
  // Held by reference, and the workers made below get pointers into both the scene and this
  // object, so both have to outlive a worker.
  Scene& scene;
  MatchProcessingGeom::Settings settings;
  MatchSet matches;
  TwoImageRelationMatrix relations;

  explicit Verification(Scene& s) : scene(s) {
    settings.inliersThreshold = 1.0;
    // The full step is bypassed here, so the bearings have to be computed before a worker runs.
    // They reflect the keypoints at this moment; a test that changes keypoints later would have to
    // compute them again.
    HomPointsCalculator points(scene.features, scene.cameras);
    EXPECT_TRUE(points.runStep("Calculate homogeneous points", 1, [](int) {}));
    matches.cameraUids = scene.cameras.imageIds();
    for (const ImagePair& p : scene.allPairs()) matches.addPair(p);
  }
  // The pair's correct matches, flagged as matched.
  void matchPair(std::size_t k, std::size_t keep = ~std::size_t{0}) {
    const auto [a, b] = matches.pairs[k];
    auto list = matchDescriptors(scene.features.descriptors()[a], scene.features.descriptors()[b], true);
    if (list.size() > keep) list.resize(keep);
    matches.matches[k] = list;
    // The flag makes the worker start from this list. Without it the worker matches the
    // descriptors itself, as the test of the matcher's log line relies on.
    matches.matched[k] = true;
  }
  MatchProcessingGeom worker() {
    return MatchProcessingGeom({2, false}, settings, &scene.cameras, &scene.features, &matches, &relations,
                               scene.logger.get());
  }
  bool run() { return worker().runStep("Computing geometrically verified matches", 2, [](int) {}); }
};

// Two captures of a two-camera rig: references 0 and 2, secondaries 1 and 3.
void makeTwoCaptureRig(Scene& scene) {
  scene.cameras.rigs.resize(1);
  scene.cameras.rigs[0].relatives.resize(1);
  scene.cameras[0].setRig(0, -1, -1);
  scene.cameras[1].setRig(0, 0, 0);
  scene.cameras[2].setRig(0, -1, -1);
  scene.cameras[3].setRig(0, 0, 2);
}

}  // namespace

TEST(MatchingStep, StandardMatchesEveryPairAndLeavesTheStoreEmpty) {
  Scene scene("standard");
  scene.settings.matchingAlgo = 0;
  auto [matches, relations] = scene.run();
  ASSERT_EQ(matches.pairs, scene.allPairs());
  for (std::size_t k = 0; k < matches.pairs.size(); ++k) {
    EXPECT_TRUE(matches.matched[k]);
    const auto [a, b] = matches.pairs[k];
    EXPECT_GT(matches.matches[k].size(), 50u) << a << "," << b;
    // Equality with the list size demands that all matches are right, while the bound above only
    // asks for a reasonable number of them.
    EXPECT_EQ(correctMatches(matches.matches[k], scene.features, a, b), matches.matches[k].size());
  }
  EXPECT_TRUE(relations.relations.empty());
  EXPECT_EQ(relations.emptySlotCount(), 0u);
  EXPECT_EQ(scene.progress.back(), 100);
  // Progress may repeat a value but must not step back, even though pairs are handled on two
  // threads.
  EXPECT_TRUE(std::is_sorted(scene.progress.begin(), scene.progress.end()));
  EXPECT_EQ(scene.info.at(0), std::string(53, '*'));
  EXPECT_EQ(scene.info.at(1), "************ matching        ************************");
  EXPECT_EQ(scene.info.at(2), std::string(53, '*'));
  EXPECT_FALSE(fs::exists(scene.settings.imageRelationPath));
  // Both matches files hold the same set.
  const FeatureLogger quiet;
  for (const std::string& path : {scene.settings.originalMatchesPath, scene.settings.matchesPath}) {
    const auto read = readMatchSetFile(path, scene.cameras.imagePaths(), scene.cameras.imageIds(), quiet);
    // The assertion has to stop the test here, since the result is dereferenced right after.
    ASSERT_TRUE(read) << path;
    EXPECT_EQ(read->pairs, matches.pairs);
    for (std::size_t k = 0; k < matches.pairs.size(); ++k)
      EXPECT_EQ(read->matches[k].size(), matches.matches[k].size());
  }
  EXPECT_EQ(scene.states.front(), LoggerCallbacks::ProgressStatus::Started);
  EXPECT_EQ(scene.states.back(), LoggerCallbacks::ProgressStatus::Finished);
}

TEST(MatchingStep, DescriptorMatchingLogsEveryPairAndLeavesEmptyPairsToTheNextRun) {
  Scene scene("worker");
  // Image 2 has no keypoints, so its pairs find nothing; the pair (0, 5) names no image.
  scene.features.keypoints()[2].clear();
  // Keypoints and descriptors are emptied together so that both sides still agree on the count,
  // which the log lines below print as 0.
  scene.features.descriptors()[2] = DescMat(0, 0);
  MatchSet matches;
  matches.cameraUids = scene.cameras.imageIds();
  for (const ImagePair& p : std::vector<ImagePair>{{0, 1}, {0, 2}, {1, 2}, {0, 5}}) matches.addPair(p);
  std::vector<std::size_t> processed;
  // Each call builds a new worker over the same match set, so the only memory between runs is what
  // the set holds, above all its matched flags.
  const auto run = [&] {
    MatchProcessing worker({2, false}, true, scene.features, matches, imagePathOf(scene.cameras), *scene.logger);
    const bool done = worker.runStep("Computing matches", 2, [](int) {});
    // Copied out before the worker goes away at the end of the lambda.
    processed = worker.pairsToProcess();
    return done;
  };
  // An unusable pair is left alone, it does not fail the matching.
  ASSERT_TRUE(run());
  // A pair that finds nothing keeps a false flag, just like the unusable one. That flag is what
  // brings pairs 1, 2 and 3 back in the second run.
  EXPECT_EQ(matches.matched, (std::vector<bool>{true, false, false, false}));
  EXPECT_GT(matches.matches[0].size(), 50u);
  const std::string first = std::to_string(scene.features.keypointCount(0));
  const std::string second = std::to_string(scene.features.keypointCount(1));
  EXPECT_TRUE(scene.logged("Matching: need to process 4 pairs out of 4"));
  EXPECT_EQ(processed, (std::vector<std::size_t>{0, 1, 2, 3}));
  EXPECT_TRUE(scene.logged("Matching: ignoring invalid matching pair indices: 0 5"));
  // The number after "match pair" is the pair's position in the set, not an image: position 1 is
  // (0,2) and position 2 is (1,2).
  EXPECT_TRUE(scene.logged("Empty matches for match pair 1 Descriptor sizes: " + first + ", 0"));
  EXPECT_TRUE(scene.logged("Empty matches for match pair 2 Descriptor sizes: " + second + ", 0"));
  EXPECT_TRUE(scene.logged("Pair 0: <p0.jpg (70), p1.jpg (71)> features: (" + first + ", " + second +
                           ") matches: " + std::to_string(matches.matches[0].size())));
  // The matcher's report (the implementation that served the match) follows the pair's indices.
  auto served = createDescriptorMatcher("DistFrac");
  // The match has to run before the name is read, because the name reports which implementation
  // served it.
  served->match(scene.features.descriptors()[0], scene.features.descriptors()[1]);
  const std::string report = served->name();
  const std::string indices = "Matched pair indices(0,1), " + (report.empty() ? "" : " | " + report);
  EXPECT_NE(std::find(scene.debug.begin(), scene.debug.end(), indices), scene.debug.end()) << indices;
  // The next run takes up the pairs without matches again.
  ASSERT_TRUE(run());
  EXPECT_TRUE(scene.logged("Matching: need to process 3 pairs out of 4"));
  EXPECT_EQ(processed, (std::vector<std::size_t>{1, 2, 3}));
  // With every pair matched there is no step to run, and the worker's answer is false.
  for (std::size_t k = 0; k < matches.matched.size(); ++k) matches.matched[k] = true;
  EXPECT_FALSE(run());
  EXPECT_TRUE(scene.logged("Matching: need to process 0 pairs out of 4"));
  EXPECT_TRUE(processed.empty());
}

TEST(MatchingStep, GeometricVerificationRelatesEveryPair) {
  Scene scene("verified");
  auto [matches, relations] = scene.run();
  ASSERT_EQ(relations.relations.size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(relations.relations[k]);
    EXPECT_TRUE(relations.relations[k]->isValid()) << k;
    // Exact correspondences: every match is an inlier and stays; the matches hold the inliers of
    // an essential matrix, whose own lists are emptied.
    EXPECT_EQ(matches.matches[k].size(), 200u);
    EXPECT_TRUE(relations.relations[k]->inliers.empty());
    EXPECT_EQ(relations.relations[k]->kind(), 0);
    // The relative direction between centres is along x: the essential matrix's null vector
    // (the epipole in the first image). The fit leaves the pose undecomposed.
    const auto& essential = static_cast<const TwoImageRelationEssentialMatrix&>(*relations.relations[k]);
    // Singular values come in decreasing order, so the last column of V belongs to the smallest
    // one and spans the null space. Its sign is arbitrary, hence the absolute value below. With
    // centres apart along x and no rotation it has to be (1, 0, 0) or its negative.
    const Eigen::JacobiSVD<Eigen::Matrix3d> svd(essential.essentialMatrix, Eigen::ComputeFullV);
    EXPECT_NEAR(std::abs(svd.matrixV().col(2).x()), 1.0, 1e-3) << k;
    EXPECT_EQ(essential.centre, Eigen::Vector3d::Zero()) << k;
    EXPECT_EQ(essential.rotationMatrix, Eigen::Matrix3d::Identity()) << k;
  }
  // Descriptor matching ends at 60, verification at 100.
  EXPECT_NE(std::find(scene.progress.begin(), scene.progress.end(), 60), scene.progress.end());
  EXPECT_EQ(scene.progress.back(), 100);
  EXPECT_TRUE(std::is_sorted(scene.progress.begin(), scene.progress.end()));
  EXPECT_TRUE(fs::exists(scene.settings.imageRelationPath));
  EXPECT_NE(std::find(scene.debug.begin(), scene.debug.end(), "TIR matching"), scene.debug.end());
}

TEST(MatchingStep, TooFewMatchesLeaveThePairWithoutAValidRelation) {
  Scene scene("few");
  // A scene has 200 points, so no pair can reach this minimum.
  scene.settings.minimalRequiredMatchesCount = 100000;
  auto [matches, relations] = scene.run();
  ASSERT_EQ(relations.relations.size(), 3u);
  for (const auto& relation : relations.relations) {
    // A failed pair still gets a relation object, only an invalid one. That differs from an empty
    // slot, which means the pair has yet to be tried.
    ASSERT_TRUE(relation);
    EXPECT_FALSE(relation->isValid());
  }
}

TEST(MatchingStep, EarlierMatchesFileIsReusedAndComputedImagesRematched) {
  Scene scene("reuse");
  scene.settings.matchingAlgo = 0;
  // This run writes the matches files into the scene's directory, and the next runs on the same
  // scene read them back.
  const auto first = std::get<0>(scene.run());
  // Everything known: nothing matched, progress 0 then 100.
  scene.progress.clear();
  scene.info.clear();
  scene.run();
  EXPECT_TRUE(scene.logged("No additional matching required."));
  EXPECT_EQ(scene.progress, (std::vector<int>{0, 100}));
  // Image 1 recomputed without keypoints: its pairs lose their matches, pair (0, 2) keeps them.
  scene.features.descriptors()[1] = DescMat(0, 0);
  scene.features.keypoints()[1].clear();
  scene.info.clear();
  // Index 1 marks image 1 as recomputed, which invalidates positions 0 and 2. Having no
  // descriptors now, these pairs end up empty, while position 1 keeps its list from the file.
  const auto again = std::get<0>(scene.run({1}));
  EXPECT_FALSE(scene.logged("No additional matching required."));
  EXPECT_TRUE(again.matches[0].empty());  // (0, 1)
  EXPECT_EQ(again.matches[1].size(), first.matches[1].size());  // (0, 2)
  EXPECT_TRUE(again.matches[2].empty());  // (1, 2)
  // A previous-run path takes precedence over the step's own file.
  Scene other("reuse_previous");
  other.settings.matchingAlgo = 0;
  other.settings.previousOriginalMatchesPath = scene.settings.matchesPath;
  // The cameras are taken over so that image paths and ids agree with those the earlier file was
  // written for. The features stay those of the new scene, where image 1 still has its keypoints.
  other.cameras = scene.cameras;
  other.run();
  // The earlier run left the two pairs of image 1 without matches: only they are matched again.
  EXPECT_TRUE(other.logged("Matching: need to process 2 pairs out of 3"));
}

TEST(MatchingStep, VerifiedRunWithAllMatchesKnownMapsProgressToSixty) {
  Scene scene("known");
  scene.run();
  scene.progress.clear();
  scene.info.clear();
  scene.run();
  EXPECT_TRUE(scene.logged("No additional matching required."));
  EXPECT_EQ(scene.progress.at(0), 0);
  // With verification to follow, known matches complete only the first part, so the jump goes to
  // 60; the run without verification above goes straight to 100.
  EXPECT_EQ(scene.progress.at(1), 60);
}

TEST(MatchingStep, StoreWithEveryRelationSkipsVerification) {
  Scene scene("related");
  TwoImageRelationMatrix relations;
  MatchSet matches;
  // A cancel callback that answers false lets the step run to its end.
  const auto stop = [] { return false; };
  // The substep is called directly because it works on the caller's store and match set, so the
  // second call sees what the first one left there.
  ASSERT_TRUE(matchingSubStep(scene.settings, scene.allPairs(), scene.cameras, false, {}, scene.features, relations,
                              matches, *scene.logger, stop));
  // Both files are removed so that their presence afterwards tells which of them the second call
  // wrote.
  fs::remove(scene.settings.imageRelationPath);
  fs::remove(scene.settings.matchesPath);
  const auto kept = relations.relations;
  ASSERT_TRUE(matchingSubStep(scene.settings, scene.allPairs(), scene.cameras, false, {}, scene.features, relations,
                              matches, *scene.logger, stop));
  // The elements are pointers, so equality means the very same relation objects are still in
  // place, not merely equal values.
  EXPECT_EQ(relations.relations, kept);
  EXPECT_FALSE(fs::exists(scene.settings.imageRelationPath));
  // Skipping verification does not skip the output of the matches; only the relations file is left
  // unwritten.
  EXPECT_TRUE(fs::exists(scene.settings.matchesPath));
}

TEST(MatchingStep, CancelAndFailure) {
  {
    Scene scene("cancel");
    InitialProcessingCallbacks callbacks;
    callbacks.cancel = [] { return true; };
    // Cancelling leaves the step by exception, yet the last reported status still has to be
    // Aborted so that a listener is not left waiting in the started state.
    EXPECT_THROW(scene.run({}, callbacks), AbortProcessing);
    EXPECT_EQ(scene.states.back(), LoggerCallbacks::ProgressStatus::Aborted);
  }
  {
    // Features for two of the three images: the pairs with the third are skipped, not a failure.
    Scene scene("fail");
    scene.settings.matchingAlgo = 0;
    // Index 2 is now beyond the descriptor list, so pairs (0,2) and (1,2) have to be recognised as
    // unusable before anything is read for them.
    scene.features.descriptors().resize(2);
    const auto [matches, relations] = scene.run();
    EXPECT_TRUE(scene.logged("Matching: ignoring invalid matching pair indices: 0 2"));
    EXPECT_TRUE(scene.logged("Matching: ignoring invalid matching pair indices: 1 2"));
    EXPECT_EQ(matches.matched, (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(matches.matches[1].empty());
    EXPECT_TRUE(matches.matches[2].empty());
    EXPECT_EQ(scene.states.back(), LoggerCallbacks::ProgressStatus::Finished);
  }
}

TEST(MatchingStep, SmallHelpers) {
  // An empty set counts as having no internals to optimise.
  EXPECT_TRUE(allInternalsNone({}));
  EXPECT_TRUE(allInternalsNone({{1, OptimIntType::None}, {5, OptimIntType::None}}));
  EXPECT_FALSE(allInternalsNone({{1, OptimIntType::None}, {5, OptimIntType::All}}));
  EXPECT_STREQ(FailedToCalibrateCameras("Feature matching").what(), "Failed to calibrate cameras: Feature matching");
  std::vector<int> seen;
  // Maps 0..100 onto 60..100: 50 becomes 60 + 50 * 40 / 100 = 80. An input above 100 is held at
  // the upper end, so 150 gives 100.
  const auto part = subProgress([&seen](int v) { seen.push_back(v); }, 60, 100);
  part(0);
  part(50);
  part(100);
  part(150);
  EXPECT_EQ(seen, (std::vector<int>{60, 80, 100, 100}));
  InitialProcessingSettings settings;
  // Type 2 selects the planar run, which is what turns geom.planar on below.
  settings.calibType = 2;
  settings.inliersThreshold = 10.0;
  const auto geom = makeMatchProcessingGeomSettings(settings, true);
  EXPECT_TRUE(geom.planar);
  EXPECT_TRUE(geom.verifiedOnly);
  EXPECT_EQ(geom.inliersThreshold, 10.0);
  EXPECT_EQ(geom.minimalRequiredMatchesCount, 20u);
  EXPECT_TRUE(geom.allRigsStandard);
  // The rig cameras' processing types decide whether rigs are standard; a mix is refused.
  settings.rigOptimization = {{7, RigSecondaryProcType::calibrate}, {8, RigSecondaryProcType::ignore}};
  EXPECT_FALSE(makeMatchProcessingGeomSettings(settings, false).allRigsStandard);
  EXPECT_FALSE(makePairGeneratorSettings(settings).allRigsStandard);
  settings.rigOptimization[9] = RigSecondaryProcType::optAllRel;
  EXPECT_THROW(makePairGeneratorSettings(settings), std::invalid_argument);
}

// One step per keypoint list of the feature set: a list beyond the camera images keeps zero
// bearings, and an image without keypoints ends with an empty list whatever it held before.
TEST(HomogeneousPoints, OneStepPerKeypointListWhateverTheCameraImages) {
  Scene scene("hompoints", 2);
  // A third keypoint list for a scene of two camera images, so there is no camera to compute its
  // rays with.
  scene.features.keypoints().push_back({Keypoint{10.0f, 20.0f, 1.0f}, Keypoint{30.0f, 40.0f, 1.0f}});
  scene.features.keypoints()[1].clear();
  // Stale values of 7 in all three lists show whether the step really overwrites or empties what
  // it finds.
  scene.features.homogeneousPoints().assign(3, std::vector<double>(6, 7.0));
  HomPointsCalculator points(scene.features, scene.cameras);
  std::vector<int> progress;
  ASSERT_TRUE(points.runStep("Calculate homogeneous points", 1, [&](int value) { progress.push_back(value); }));
  const auto& bearings = scene.features.homogeneousPoints();
  ASSERT_EQ(bearings.size(), 3u);
  // Three doubles per keypoint, stored one after the other: keypoint n has its ray at 3n, 3n + 1
  // and 3n + 2.
  ASSERT_EQ(bearings[0].size(), scene.features.keypoints()[0].size() * 3);
  ASSERT_FALSE(bearings[0].empty());
  // The bearing of the first keypoint of image 0 is its camera's ray through that pixel.
  const Keypoint& k = scene.features.keypoints()[0][0];
  Eigen::Vector3d ray;
  ASSERT_TRUE(scene.cameras[0].camera->pixelToRay(Eigen::Vector2d(k.x, k.y), ray));
  EXPECT_NEAR(bearings[0][0], ray.x(), 1e-12);
  EXPECT_NEAR(bearings[0][1], ray.y(), 1e-12);
  EXPECT_NEAR(bearings[0][2], ray.z(), 1e-12);
  EXPECT_TRUE(bearings[1].empty());
  // Two keypoints give six zeros in place of the earlier sevens.
  EXPECT_EQ(bearings[2], std::vector<double>(6, 0.0));
  EXPECT_EQ(progress.back(), 100);
}

TEST(PreMatching, LargestScaleGroupsAreKeptWhole) {
  // Each group is a number of keypoints sharing one scale; kept is how many must survive the
  // limit.
  struct Case { std::vector<std::pair<int, float>> groups; std::size_t limit; std::size_t kept; };
  const Case cases[] = {
      {{{800, 3.5f}, {700, 2.2f}}, 1000, 1500},  // the limit is reached only with the second group
      {{{1200, 3.0f}, {300, 2.0f}}, 1000, 1200},
      {{{300, 2.0f}, {1200, 3.9f}}, 1000, 1200},  // order of the keypoints does not matter
      {{{10, 1.0f}}, 1000, 10},
      {{}, 1000, 0},
  };
  // Groups are taken from the largest scale down until the limit is reached, and a group is not
  // split. In the first case 800 is below 1000, so the next 700 come in whole and 1500 are kept;
  // in the second the first 1200 already suffice.
  for (const Case& c : cases) {
    std::vector<Keypoint> keypoints;
    for (const auto& [count, scale] : c.groups)
      for (int i = 0; i < count; ++i) keypoints.push_back({0.0f, 0.0f, scale});
    const auto taken = selectLargestScaleKeypoints(keypoints, c.limit);
    EXPECT_EQ(taken.size(), c.kept);
    EXPECT_TRUE(std::is_sorted(taken.begin(), taken.begin() + std::min<std::ptrdiff_t>(taken.size(), 1)));
    if (!taken.empty()) { EXPECT_GE(keypoints[taken.front()].scale, keypoints[taken.back()].scale); }
  }
}

TEST(PreMatching, ReducedFeatureSetKeepsDescriptorsWithTheirKeypoints) {
  Scene scene("reduce");
  // Small images are copied unchanged.
  const FeatureSet same = reduceFeatureSet(scene.features, 1000);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(same.keypointCount(i), scene.features.keypointCount(i));
    EXPECT_EQ(same.descriptors()[i].words, scene.features.descriptors()[i].words);
  }
  // Image 0 with larger scales on its first ten keypoints: a limit of 10 keeps those.
  for (std::size_t k = 0; k < 10; ++k) scene.features.keypoints()[0][k].scale = 5.0f;
  const FeatureSet reduced = reduceFeatureSet(scene.features, 10);
  ASSERT_EQ(reduced.keypointCount(0), 10u);
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(reduced.keypoints()[0][k].x, scene.features.keypoints()[0][k].x);
    // Comparing descriptor words with the same rows of the source shows that a descriptor moved
    // along with its keypoint and that the order was kept.
    EXPECT_EQ(reduced.descriptors()[0].row(static_cast<int64_t>(k))[0],
              scene.features.descriptors()[0].row(static_cast<int64_t>(k))[0]);
  }
  EXPECT_EQ(reduced.cameraUids(), scene.features.cameraUids());
}

TEST(PreMatching, OnlyPairsThatVerifyAreFlagged) {
  Scene scene("prematch", 4);
  // Image 3 shows nothing of the others: fresh random descriptors.
  std::mt19937_64 random(99);
  // Only the descriptors change; the keypoints stay, so image 3 still has the same amount to match
  // but no true correspondences.
  for (auto& word : scene.features.descriptors()[3].words) word = random();
  HeightMap heights;
  for (std::size_t i = 0; i < 4; ++i) heights[i] = 0.0;
  PointTrackVector tracks;
  PointTrackControlVector controls;
  PairGenerator::Settings settings;
  // With the three limits at zero the expected pairs come from preprocessing alone, as the count
  // of 3 in its log line confirms.
  settings.maxSequentialImagesCountForTimeMatching = 0;
  settings.maxDistanceForMatching = 0.0;
  settings.maxImagesCountForSimilarityMatching = 0;
  settings.preProcessImagePairs = true;
  settings.maxCPUs = 2;
  PairGeneratorHist generator(settings, heights, &scene.features, scene.cameras, tracks, controls,
                              [] { return false; }, scene.logger.get());
  generator.generatePairs();
  EXPECT_EQ(generator.pairs(), (PairList{{0, 1}, {0, 2}, {1, 2}}));
  EXPECT_TRUE(scene.logged("Add pairs preprocessing: 3 new pairs"));
  // The pairs with image 3 stay unflagged.
  EXPECT_EQ(generator.unflaggedCandidatePairs(), (PairList{{0, 3}, {1, 3}, {2, 3}}));
}

TEST(GeometricVerification, PlanarRunsFitHomographiesOthersEssentialMatrices) {
  for (const bool planar : {false, true}) {
    // Equal depths put the points on one plane for the homography; depths from 10 to 14 give the
    // essential matrix the depth variation it needs.
    Scene scene(planar ? "planar" : "general", 3, 10.0, planar ? 10.0 : 14.0);
    scene.settings.calibType = planar ? 2 : 0;
    auto [matches, relations] = scene.run();
    ASSERT_EQ(relations.relations.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(relations.relations[k]) << k;
      const auto& relation = *relations.relations[k];
      EXPECT_EQ(relation.kind(), planar ? 1 : 0) << k;
      EXPECT_TRUE(relation.isValid()) << planar << " " << k;
      EXPECT_TRUE(matches.matched[k]);
      EXPECT_GT(matches.matches[k].size(), 100u);
      EXPECT_EQ(correctMatches(matches.matches[k], scene.features, matches.pairs[k].first, matches.pairs[k].second),
                matches.matches[k].size());
      if (planar) {
        // The second fit decomposes: one solution has the scene's plane.
        EXPECT_EQ(relation.inliers.size(), matches.matches[k].size());
        ASSERT_GT(relation.solutionCount(), 0u);
        // Decomposing a homography leaves several candidate planes, so one agreeing solution is
        // enough. The plane z = 10 + 0.2 x + 0.1 y has the normal (-0.2, -0.1, 1); the absolute
        // value accepts either direction, and 0.999 allows about 2.5 degrees.
        bool facing = false;
        for (std::size_t i = 0; i < relation.solutionCount(); ++i)
          facing = facing ||
                   std::abs(relation.planeNormal(i).normalized().dot(Eigen::Vector3d(-0.2, -0.1, 1.0).normalized())) >
                       0.999;
        EXPECT_TRUE(facing) << k;
      }
    }
    // A second planar run over a store that relates every pair verifies nothing again: the
    // store keeps its essential matrices.
    if (!planar) {
      TwoImageRelationMatrix store = relations;
      MatchSet set = matches;
      scene.settings.calibType = 2;
      ASSERT_TRUE(matchingSubStep(scene.settings, scene.allPairs(), scene.cameras, false, {}, scene.features, store,
                                  set, *scene.logger, [] { return false; }));
      // The worker by itself would choose these pairs again, since an essential matrix does not
      // satisfy a planar run, as the pair choice table shows. The substep does not get that far,
      // because each pair already has a relation.
      EXPECT_EQ(store.relations, relations.relations);
      for (const auto& relation : store.relations) {
        ASSERT_TRUE(relation);
        EXPECT_EQ(relation->kind(), 0);
      }
    }
  }
}

TEST(GeometricVerification, PairChoice) {
  // Each row describes one pair of a two-image scene and whether the worker should take it up. A
  // pair is left out when it is matched and has a relation of the kind the run fits, when an image
  // is disabled, or, in planar runs, when the images stand too close.
  struct Case {
    const char* what;
    bool planar;
    bool matched;
    int relationKind;  // -1 none
    bool disabled;
    double geolocationGap;  // 0: no geolocations
    bool chosen;
  };
  const Case cases[] = {
      {"not matched", false, false, 0, false, 0.0, true},
      {"matched, relation of the kind", false, true, 0, false, 0.0, false},
      {"matched, no relation", false, true, -1, false, 0.0, true},
      {"matched, homography where an essential matrix is wanted", false, true, 1, false, 0.0, true},
      {"matched, essential matrix in a planar run", true, true, 0, false, 0.0, true},
      {"matched, homography in a planar run", true, true, 1, false, 0.0, false},
      {"disabled image", false, false, -1, true, 0.0, false},
      {"disabled image, planar", true, false, -1, true, 0.0, false},
      {"planar, images closer than the minimal distance", true, false, -1, false, 0.5, false},
      {"planar, images farther than the minimal distance", true, false, -1, false, 2.0, true},
      {"general, images closer than the minimal distance", false, false, -1, false, 0.5, true},
  };
  for (const Case& c : cases) {
    Scene scene("choice", 2);
    Verification v(scene);
    v.settings.planar = c.planar;
    v.settings.minimalDistanceBetweenImages = 1.0;
    v.matches.matched[0] = c.matched;
    // Creates the slot for the pair with no relation in it; the rows with kind -1 leave it that
    // way.
    v.relations.insertPair(0, v.matches.pairs[0]);
    if (c.relationKind == 0) v.relations.setRelation(0, std::make_shared<TwoImageRelationEssentialMatrix>());
    if (c.relationKind == 1) v.relations.setRelation(0, std::make_shared<TwoImageRelationHomography>());
    if (c.disabled) scene.cameras[1].status = Disabled;
    if (c.geolocationGap > 0) {
      scene.cameras[0].setGeolocation(500000.0, 5000000.0, 100.0);
      // The gap is along the first coordinate only, so it equals the distance: 0.5 is below the
      // minimum of 1.0 and 2.0 is above it.
      scene.cameras[1].setGeolocation(500000.0 + c.geolocationGap, 5000000.0, 100.0);
    }
    // Kept as a named object because the chosen pairs and the rig links have to come from the same
    // worker. The flags, relations and positions above are set before it exists.
    MatchProcessingGeom worker = v.worker();
    EXPECT_EQ(MatchProcessingGeomTestAccess::choosePairs(worker).size(), c.chosen ? 1u : 0u) << c.what;
    // One entry per pair, where -1 means that the pair hangs on no capture pair.
    EXPECT_EQ(MatchProcessingGeomTestAccess::rigLinks(worker), std::vector<int64_t>{-1}) << c.what;
  }
}

TEST(GeometricVerification, FailedPairs) {
  for (const bool verifiedOnly : {false, true}) {
    Scene scene("failed", 2);
    Verification v(scene);
    v.settings.verifiedOnly = verifiedOnly;
    v.settings.minimalRequiredMatchesCount = 100000;
    v.matchPair(0);
    // Half the matches weak: a pair that fails keeps its strong matches.
    auto& list = v.matches.matches[0];
    const std::size_t all = list.size();
    // Even positions become strong and odd ones weak, so (all + 1) / 2 strong matches remain: five
    // matches would leave positions 0, 2 and 4.
    for (std::size_t i = 0; i < all; ++i) list[i].score = i % 2 == 0 ? 0.9f : 0.3f;
    scene.debug.clear();
    ASSERT_TRUE(v.run());
    // The flag stays set even when the list has been emptied. Together with the stored relation,
    // which is not estimated, it keeps the pair from being tried again.
    EXPECT_TRUE(v.matches.matched[0]);
    EXPECT_EQ(v.matches.matches[0].size(), verifiedOnly ? 0u : (all + 1) / 2);
    ASSERT_TRUE(v.relations.relations.at(0));
    EXPECT_EQ(v.relations.relations[0]->status, RelationNotEstimated);
    EXPECT_TRUE(v.relations.relations[0]->inliers.empty());
    EXPECT_EQ(scene.logged("Pair 0 not enough inlier"), !verifiedOnly);
    // A later run finds nothing left to do.
    EXPECT_TRUE(MatchProcessingGeomTestAccess::choosePairs(v.worker()).empty());
  }
}

TEST(GeometricVerification, PairsMatchedHereNameTheMatcherInTheirLogLine) {
  Scene scene("fresh", 2);
  // No matches are supplied, so the worker has to match the descriptors itself and can name the
  // matcher it used.
  Verification v(scene);
  ASSERT_TRUE(v.run());
  const auto line = std::find_if(scene.debug.begin(), scene.debug.end(), [](const std::string& t) {
    // Searching backwards from position 0 tests for a prefix without scanning the rest of the
    // line.
    return t.rfind("Pair 0 0,1 <", 0) == 0 && t.find("> nr initial ") != std::string::npos;
  });
  ASSERT_NE(line, scene.debug.end());
  // The matcher's own name follows the count: "CPU Float" or "CPU Sse" on this build.
  EXPECT_NE(line->find(" | CPU "), std::string::npos) << *line;
}

TEST(GeometricVerification, GuidedRematchAddsInliers) {
  for (const bool planar : {false, true}) {
    Scene scene(planar ? "guided_planar" : "guided", 2, 10.0, planar ? 10.0 : 14.0);
    Verification v(scene);
    v.settings.planar = planar;
    v.matchPair(0);
    const std::size_t all = v.matches.matches[0].size();
    ASSERT_GT(all, 150u);
    for (const bool verifiedOnly : {true, false}) {
      // The list is restored from the descriptors and cut to 60 for each setting, because the
      // previous run has rewritten it.
      v.matchPair(0, 60);
      // Without an empty store the pair would be matched and related already, and the worker would
      // not choose it.
      v.relations.clear();
      v.settings.verifiedOnly = verifiedOnly;
      ASSERT_TRUE(v.run());
      ASSERT_TRUE(v.relations.relations.at(0));
      EXPECT_TRUE(v.relations.relations[0]->isValid()) << planar;
      const auto& kept = v.matches.matches[0];
      EXPECT_EQ(correctMatches(kept, scene.features, 0, 1), kept.size());
      // With verifiedOnly the 60 given matches are just checked. Otherwise the fitted relation
      // guides a second matching: from 200 possible matches, more than 180 have to be found.
      if (verifiedOnly)
        EXPECT_EQ(kept.size(), 60u) << planar;
      else
        EXPECT_GT(kept.size(), all * 9 / 10) << planar;  // the relation finds the rest of the pair
    }
    // The debug lines of both settings are still there, so the line of the second, guided run is
    // found after the loop.
    const auto re = std::find_if(scene.debug.begin(), scene.debug.end(),
                                 [](const std::string& line) { return line.rfind("Re-match pair 0 inl/tot ", 0) == 0; });
    EXPECT_NE(re, scene.debug.end());
  }
}

// The share of inliers in the first-fit line, in the default stream format (six significant
// digits, "33.3333"), not a fixed six decimals.
TEST(GeometricVerification, InlierShareIsWrittenInTheDefaultStreamFormat) {
  for (const bool planar : {false, true}) {
    Scene scene(planar ? "share_planar" : "share", 2, 10.0, planar ? 10.0 : 14.0);
    Verification v(scene);
    v.settings.planar = planar;
    v.settings.verifiedOnly = true;
    v.matchPair(0, 60);
    ASSERT_TRUE(v.run());
    const std::string head = "Pair 0 [1] relation ";
    const auto line = std::find_if(scene.debug.begin(), scene.debug.end(),
                                   [&](const std::string& t) { return t.rfind(head, 0) == 0; });
    ASSERT_NE(line, scene.debug.end()) << planar;
    // Takes the line apart from left to right: the inlier count runs from the head to the slash,
    // the total from there to the bracket. In "Pair 0 [1] relation 20/60 (33.3333%)" that gives 20
    // and 60.
    const std::size_t slash = line->find('/', head.size());
    const std::size_t open = line->find(" (", slash);
    ASSERT_NE(open, std::string::npos) << *line;
    const double inliers = std::stod(line->substr(head.size(), slash - head.size()));
    const double total = std::stod(line->substr(slash + 1, open - slash - 1));
    ASSERT_GT(inliers, 0.0);
    ASSERT_EQ(total, 60.0);
    // A fresh stream has the default format, so the expected text is built the way the log line
    // should be; std::to_string would write 33.333333 instead.
    std::ostringstream share;
    share << 100.0 * inliers / total;
    EXPECT_EQ(line->substr(open), " (" + share.str() + "%)") << *line;
  }
}

TEST(GeometricVerification, SecondaryRigPairsGoWithTheirCapturePair) {
  // The three switches that decide whether a planar run leaves the secondary pair to its capture
  // pair; the secondary pair is verified alone as soon as one of them is against it.
  struct Case {
    bool planar;
    bool skipFlag;
    bool allRigsStandard;
    bool secondaryChosen;
  };
  const Case cases[] = {
      {true, false, true, false},   // carried by the capture pair
      {false, false, true, true},   // general runs verify every pair alone
      {true, true, true, true},     // a secondary image left out of rig pairing
      {true, false, false, true},   // rigs that are not standard
  };
  for (const Case& c : cases) {
    Scene scene("rig", 4);
    makeTwoCaptureRig(scene);
    scene.cameras[3].setExcludedFromPairing(c.skipFlag);
    Verification v(scene);
    v.settings.planar = c.planar;
    v.settings.allRigsStandard = c.allRigsStandard;
    MatchProcessingGeom worker = v.worker();
    const auto& chosen = MatchProcessingGeomTestAccess::choosePairs(worker);
    // Among the pairs of four images (0,2) has position 1 and (1,3) has position 4.
    const std::size_t capture = v.matches.findPair({0, 2}), secondary = v.matches.findPair({1, 3});
    // The link from the secondary pair to its capture pair is expected in all four cases, also
    // where the secondary pair is verified by itself; the link and the choice are separate
    // answers.
    EXPECT_EQ(MatchProcessingGeomTestAccess::rigLinks(worker).at(secondary), static_cast<int64_t>(capture));
    const auto& links = MatchProcessingGeomTestAccess::rigLinks(worker);
    // Of the six pairs only (1,3) is linked. Pairs within one capture, or between a reference and
    // the other capture's secondary, have no link.
    EXPECT_EQ(std::count(links.begin(), links.end(), -1), 5);
    EXPECT_NE(std::find(chosen.begin(), chosen.end(), capture), chosen.end());
    EXPECT_EQ(std::find(chosen.begin(), chosen.end(), secondary) != chosen.end(), c.secondaryChosen)
        << c.planar << c.skipFlag << c.allRigsStandard;
  }
}

TEST(GeometricVerification, PlanarCapturePairCarriesItsSecondaryPair) {
  // The rig over a plane.
  Scene scene("rigcarry", 4, 10.0, 10.0);
  makeTwoCaptureRig(scene);
  Verification v(scene);
  v.settings.planar = true;
  v.settings.useRigMatching = true;
  v.settings.inliersThreshold = 10.0;
  // No matches are supplied for either pair, so whatever they hold after the run was found by the
  // run.
  const std::size_t capture = v.matches.findPair({0, 2}), secondary = v.matches.findPair({1, 3});
  scene.debug.clear();
  ASSERT_TRUE(v.run());
  for (const std::size_t k : {capture, secondary}) {
    EXPECT_TRUE(v.matches.matched[k]);
    const auto [a, b] = v.matches.pairs[k];
    EXPECT_GT(v.matches.matches[k].size(), 50u) << k;
    EXPECT_EQ(correctMatches(v.matches.matches[k], scene.features, a, b), v.matches.matches[k].size());
    ASSERT_TRUE(v.relations.relations.at(k)) << k;
    EXPECT_EQ(v.relations.relations[k]->kind(), 1);
    // The carried relation has to name its own images, 1 and 3, and not those of the capture pair
    // it was derived from.
    EXPECT_EQ(v.relations.relations[k]->firstImage, a);
    EXPECT_EQ(v.relations.relations[k]->secondImage, b);
  }
  // With positions 4 and 1 this reads "Pair 4 from 1". The line shows that the secondary pair was
  // handled through the capture pair, which the results above could not tell by themselves.
  const std::string carried = "Pair " + std::to_string(secondary) + " from " + std::to_string(capture);
  EXPECT_NE(std::find(scene.debug.begin(), scene.debug.end(), carried), scene.debug.end());
}
