/*
 * Checks how observations become seeds, how the windows around a 3D point are loaded, and how the
 * matcher turns both into scored observations. The tests run on a rendered row of cameras whose
 * provider counts its calls, which shows when images are read at all. Unusable seeds are skipped
 * with a log line, while a failed lookup or a cancellation comes back as an error in the result.
 * Progress has to add up in the skipped cases as well.
 */
#include <gtest/gtest.h>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/TiePointMatching.h"
#include "TaskProgressTestAccess.h"

// The window a view was made from, which the samplers reach only through evaluate.
namespace kwarel::tpautomarking {
// It sits in the library's namespace and not in the anonymous one, so that it is the same type the
// view class knows. The references point into the view and end with it.
struct ImageLevelViewTestAccess {
  static const Eigen::Vector2d& origin(const ImageLevelView& view) { return view.origin; }
  static const LevelValues& values(const ImageLevelView& view) { return view.values; }
};
}  // namespace kwarel::tpautomarking

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;

// Point a is inserted before and after b, so grouping cannot lean on insertion order.
TEST(VisibleScene, GroupingKeepsPointsTogetherWithTheirNormal) {
  const SyntheticScene synthetic = makeScene(4);
  const Eigen::Vector3d a(1, 1, 0);
  const Eigen::Vector3d b(-2, 3, 0);
  TiePointObservations observations;
  observations.emplace(a, ImagePointWithSegments{0, synthetic.project(0, a), {{1, 2}}});
  observations.emplace(b, ImagePointWithSegments{3, synthetic.project(3, b), {}});
  observations.emplace(a, ImagePointWithSegments{2, synthetic.project(2, a), {}});
  const auto seeds = groupObservations(observations, synthetic.cameras);
  ASSERT_EQ(seeds.size(), 3u);
  int runs = 1;
  // Counts the places where the point changes. Two points must give two runs; a third run would
  // mean that one point's seeds were split.
  for (std::size_t i = 1; i < seeds.size(); ++i) runs += seeds[i].worldPoint == seeds[i - 1].worldPoint ? 0 : 1;
  EXPECT_EQ(runs, 2);
  for (const SeedObservation& seed : seeds) {
    // The normal is the normalised sum of unit vectors from the point to the cameras that observe
    // it. Point b has one camera, so its normal is simply that direction.
    Eigen::Vector3d expected = Eigen::Vector3d::Zero();
    for (const auto& [point, observation] : observations) {
      if (point == seed.worldPoint)
        expected += (synthetic.cameras[observation.cameraIndex].position - point).normalized();
    }
    EXPECT_LT((seed.normal - expected.normalized()).norm(), 1e-12);
    // Only the observation in camera 0 was given a segment, and it has to stay with that seed.
    if (seed.cameraIndex == 0) {
      EXPECT_EQ(seed.segments.size(), 1u);
    }
  }
}

TEST(VisibleScene, LoadingFromTheProviderAndFromPreloadedWindows) {
  const SyntheticScene synthetic = makeScene(4);
  const ImageProvider provider = synthetic.provider();
  VisibleScene scene;
  std::vector<double> increments;
  const ProgressSink sink = [&](double v) { increments.push_back(v); };
  *synthetic.providerCalls = 0;

  // At x = 500 the point falls thousands of pixels outside each of the four photos. Skipped
  // cameras still report their quarter, otherwise the progress would stop short of the total.
  loadVisibleScene(50, 1, Eigen::Vector3d(500, 0, 0), synthetic.cameras, provider, scene, 1, {}, acceptAllFilter(), sink);
  EXPECT_EQ(scene.size(), 0u);
  EXPECT_EQ(increments, std::vector<double>(4, 0.25));

  const Eigen::Vector3d point(1, 1, 0);
  // The filter is asked before the image is read, so refusing each camera costs no provider call.
  const NewJunctionFilter never = [](const kwarel::CalibCamera&, const Eigen::Vector2d&) { return false; };
  loadVisibleScene(50, 1, point, synthetic.cameras, provider, scene, 1, {}, never, sink);
  EXPECT_EQ(scene.size(), 0u);
  EXPECT_EQ(*synthetic.providerCalls, 0);

  // Near an image corner the window is shifted inside the image.
  const Eigen::Vector3d corner = [&] {
    Eigen::Vector3d origin;
    Eigen::Vector3d direction;
    kwarel::CalibCamera(synthetic.cameras[0]).pixelToWorldRay({3, 2}, direction, origin);
    // Follows the viewing ray of pixel (3, 2) down to the ground: the factor -origin.z /
    // direction.z makes z zero.
    return Eigen::Vector3d(origin + direction * (-origin.z() / direction.z()));
  }();
  increments.clear();
  loadVisibleScene(50, 1, corner, synthetic.cameras, provider, scene, 1, {}, acceptAllFilter(), sink);
  ASSERT_GE(scene.size(), 1u);
  EXPECT_EQ(scene.cameraIndices[0], 0u);
  // A window of 100 full-resolution pixels around (3, 2) would start at negative coordinates, so
  // it is moved to (0, 0) and keeps its size: 50 rows per plane at level 1.
  EXPECT_EQ(ImageLevelViewTestAccess::origin(scene.views[0]), Eigen::Vector2d(0, 0));
  EXPECT_EQ(ImageLevelViewTestAccess::values(scene.views[0]).rows() / 3, 50);
  // Maps a camera index to its position in the scene's parallel lists.
  EXPECT_EQ(scene.slotOfCamera.at(0), 0u);

  VisibleScenes preloaded;
  PixelImage window = PixelImage::Constant(100, 100, 0x00102030U);
  // Camera 3 is filled in before camera 1, yet the scene lists them in ascending order. The odd
  // origin (7, 9) identifies the window that belongs to camera 3.
  preloaded[point][3] = makeImageRectUnNorm(1, {7, 9}, PixelImage(window), 1);
  preloaded[point][1] = makeImageRectUnNorm(1, {0, 0}, PixelImage(window), 1);
  *synthetic.providerCalls = 0;
  loadVisibleScene(50, 1, point, synthetic.cameras, provider, scene, 1, preloaded, acceptAllFilter(), sink);
  EXPECT_EQ(scene.cameraIndices, (std::vector<uint64_t>{1, 3}));
  EXPECT_EQ(ImageLevelViewTestAccess::origin(scene.views[1]), Eigen::Vector2d(7, 9));
  // Once preloaded windows are given, a point without an entry yields an empty scene and does not
  // fall back to the provider. The two views of the previous load are gone, so a scene can be
  // reused.
  loadVisibleScene(50, 1, Eigen::Vector3d(9, 9, 0), synthetic.cameras, provider, scene, 1, preloaded, acceptAllFilter(),
                   sink);
  EXPECT_EQ(scene.size(), 0u);
  EXPECT_EQ(*synthetic.providerCalls, 0);

  EXPECT_EQ(subtaskWeights(true), (std::vector<std::pair<double, std::string>>{{0.4, "load visible scenes"},
                                                                               {0.6, "find matches"}}));
  // Without a loading phase the first entry stays as an unnamed one of weight 0, so matching is at
  // index 1 in both cases and the weights still sum to 1.
  EXPECT_EQ(subtaskWeights(false),
            (std::vector<std::pair<double, std::string>>{{0.0, ""}, {1.0, "find matches"}}));
}

namespace {

// Collects the log lines of one call. The callbacks hold a pointer to this object, so it has to
// outlive the contexts it hands out.
struct Lines {
  std::vector<std::string> info;
  std::vector<std::string> warnings;
  std::vector<std::string> debug;
  ExecutionContext context() {
    ExecutionContext c;
    c.logInfo = [this](const std::string& t) { info.push_back(t); };
    c.logWarning = [this](const std::string& t) { warnings.push_back(t); };
    c.logDebug = [this](const std::string& t) {
      // Progress nodes log their own "Task:" lines at debug level; these are left out here.
      if (t.rfind("Task:", 0) != 0) debug.push_back(t);
    };
    return c;
  }
};

}  // namespace

TEST(TiePointMatch, SeedsThatCannotBeUsedOnlySkip) {
  const SyntheticScene synthetic = makeScene(5);
  Settings settings;
  settings.forceJunctions = false;
  {
    // A world point that projects into none of its own cameras: every seed is counted.
    const Eigen::Vector3d far(900, 0, 0);
    TiePointObservations observations;
    for (uint64_t c : {0, 1, 2}) observations.emplace(far, ImagePointWithSegments{c, {100, 100}, {}});
    Lines lines;
    TaskProgress node("tie point");
    const auto result = findTiePointMatchesImpl(settings, observations, synthetic.cameras, synthetic.provider(), {}, {},
                                                {}, lines.context(), node, 1);
    ASSERT_TRUE(result.hasValue());
    // The three input observations are returned even though no seed could be used.
    EXPECT_EQ(result.value().size(), 3u);
    EXPECT_EQ(lines.info, std::vector<std::string>{"Skipped 3 images on which the 3D point did not reproject"});
    // Skipped seeds have to complete their share of the progress too.
    EXPECT_EQ(TaskProgressTestAccess::done(node), TaskProgressTestAccess::total(node));
  }
  {
    // Two observations in one camera: the first stands for that camera.
    const Eigen::Vector3d point(1, 1, 0);
    TiePointObservations observations;
    observations.emplace(point, ImagePointWithSegments{0, synthetic.project(0, point), {}});
    observations.emplace(point, ImagePointWithSegments{1, synthetic.project(1, point), {}});
    observations.emplace(point, ImagePointWithSegments{1, synthetic.project(1, point) + Eigen::Vector2d(40, 0), {}});
    TaskProgress node("tie point");
    const auto result = findTiePointMatchesImpl(settings, observations, synthetic.cameras, synthetic.provider(), {}, {},
                                                {}, ExecutionContext(), node, 1);
    ASSERT_TRUE(result.hasValue());
    // Takes the first camera 1 observation in the container's own iteration order, since that
    // order among equal keys is what the matcher sees.
    Eigen::Vector2d firstInCamera1 = Eigen::Vector2d::Constant(-1);
    for (const auto& [key, observation] : observations) {
      if (observation.cameraIndex == 1) {
        firstInCamera1 = observation.pixel;
        break;
      }
    }
    std::map<uint64_t, int> perCamera;
    for (const auto& [score, observation] : result.value()) {
      ++perCamera[observation.cameraIndex];
      if (observation.cameraIndex == 1) {
        EXPECT_EQ(observation.pixel, firstInCamera1);
      }
    }
    for (const auto& [camera, count] : perCamera) EXPECT_EQ(count, 1);
    // Two cameras were given as input, so at least two of the other three must have been matched.
    EXPECT_GE(perCamera.size(), 4u);
  }
  {
    // Junctions forced, but none near the point in a new camera: one warning per seed.
    settings.forceJunctions = true;
    const Eigen::Vector3d point(1, 1, 0);
    TiePointObservations observations;
    for (uint64_t c : {0, 1}) observations.emplace(point, ImagePointWithSegments{c, synthetic.project(c, point), {}});
    // Junctions are keyed by image id, not by camera index: 1003 is camera 3. The point projects
    // near the image centre there, far from (5, 5).
    const JunctionMap junctions{{1003, {{5, 5}}}};
    Lines lines;
    TaskProgress node("tie point");
    *synthetic.providerCalls = 0;
    const auto result = findTiePointMatchesImpl(settings, observations, synthetic.cameras, synthetic.provider(),
                                                junctions, {}, {}, lines.context(), node, 1);
    ASSERT_TRUE(result.hasValue());
    // Only the two input observations remain. No new camera qualified, so no image was read
    // either.
    EXPECT_EQ(result.value().size(), 2u);
    EXPECT_EQ(lines.warnings.size(), 2u);
    EXPECT_EQ(lines.warnings[0],
              "There are no junctions matching to the input 3D point in a camera not already considered.");
    EXPECT_EQ(*synthetic.providerCalls, 0);
  }
  {
    // A snapped camera whose junction has no mark ends the call with the lookup's error.
    settings.forceJunctions = true;
    const Eigen::Vector3d point(1, 1, 0);
    TiePointObservations observations;
    for (uint64_t c : {0, 1}) observations.emplace(point, ImagePointWithSegments{c, synthetic.project(c, point), {}});
    // The junction lies exactly on the projection, so camera 3 is accepted. The empty arguments
    // after the junctions then leave the lookup without an entry for it.
    const JunctionMap junctions{{1003, {synthetic.project(3, point)}}};
    TaskProgress node("tie point");
    const auto result = findTiePointMatchesImpl(settings, observations, synthetic.cameras, synthetic.provider(),
                                                junctions, {}, {}, ExecutionContext(), node, 1);
    // The failure arrives in the result and not as an exception. Reason 3 stands apart from the 1
    // that a cancellation gives.
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().reason, 3);
    EXPECT_STREQ(result.error().what(), "invalid unordered_map<K, T> key");
  }
}

TEST(TiePointMatch, CancellationAfterTheLastPollOfASeedIsCaught) {
  const SyntheticScene synthetic = makeScene(4);
  Settings settings;
  settings.forceJunctions = false;
  const Eigen::Vector3d point(1, 1, 0);
  TiePointObservations observations;
  for (uint64_t c : {0, 1}) observations.emplace(point, ImagePointWithSegments{c, synthetic.project(c, point), {}});
  // Ask to cancel at the first poll after seed 0's own node has finished and polled: the
  // direct poll that ends the seed.
  bool armed = false;
  int after = 0;
  std::vector<std::string> errors;
  ExecutionContext cancelling;
  cancelling.logError = [&](const std::string& t) { errors.push_back(t); };
  cancelling.logDebug = [&](const std::string& t) {
    // Arming depends on this exact text, so renaming the node or the subtask would leave the
    // cancellation untriggered.
    if (t == "Task: [tie point]/[find matches_0] finished.") armed = true;
  };
  // The counter moves only once armed. Poll 1 belongs to the finishing node and poll 2 is the
  // direct one. It answers true a single time, so a result that was ignored there would let the
  // call succeed.
  cancelling.cancelRequested = [&] { return armed && ++after == 2; };
  TaskProgress second("tie point");
  const auto result = findTiePointMatchesImpl(settings, observations, synthetic.cameras, synthetic.provider(), {}, {},
                                              {}, cancelling, second, 1);
  ASSERT_FALSE(result.hasValue());
  EXPECT_EQ(result.error().reason, 1);
  EXPECT_TRUE(errors.empty());  // the direct poll logs nothing
}
