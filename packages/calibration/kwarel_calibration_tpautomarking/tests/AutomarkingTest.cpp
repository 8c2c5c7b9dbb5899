/*
 * Runs the tie-point matching on synthetic scenes whose true projections are known, and checks
 * matches, error reasons, log messages, progress and image requests. A typical test builds a scene
 * with makeScene, turns ground points into tie points observed by cameras 0 and 1, and passes them
 * to an entry point with the scene's image provider, or with one wrapped to fail or to record its
 * calls. Scores tell two kinds of result apart: a tie point's own observations come back with
 * exactly 1.0, plain new matches with less. RecordingContext supplies the callbacks that store
 * what a run reports.
 */
#include <gtest/gtest.h>
#include <omp.h>

#include <iostream>
#include <mutex>

#include "SyntheticScene.h"
#include "kwarel_calibration_tpautomarking/Automarking.h"
#include "kwarel_calibration_tpautomarking/Preloading.h"
#include "TaskProgressTestAccess.h"

using namespace kwarel::tpautomarking;
using kwarel::tpautomarking::testing::makeScene;
using kwarel::tpautomarking::testing::SyntheticScene;

namespace {

// Tie points on the ground, each observed at its true pixel in the first two cameras.
TiePoints groundTiePoints(const SyntheticScene& scene, const std::vector<Eigen::Vector3d>& points,
                          std::vector<uint64_t> observers = {0, 1}) {
  TiePoints tiePoints;
  for (std::size_t i = 0; i < points.size(); ++i) {
    TiePointObservations observations;
    for (uint64_t c : observers) observations.emplace(points[i], ImagePointWithSegments{c, scene.project(c, points[i]), {}});
    // The position in points becomes the tie point's key, so a test finds the true position for a
    // result as kGroundPoints[index].
    tiePoints.emplace(static_cast<uint32_t>(i), std::move(observations));
  }
  return tiePoints;
}

// With forceJunctions off, matching needs no segment graphs. The option is on by default, so tests
// that want junctions use Settings as it stands.
Settings plainSettings() {
  Settings settings;
  settings.forceJunctions = false;
  return settings;
}

// Holds an ExecutionContext whose callbacks append to lists that the test reads afterwards.
// Workers may log at the same time, so each callback takes the shared lock before it touches a
// list. Warnings and cancellation are not covered; a test sets those callbacks itself.
struct RecordingContext {
  ExecutionContext context;
  std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
  std::shared_ptr<std::vector<std::string>> info = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<std::string>> errors = std::make_shared<std::vector<std::string>>();
  std::shared_ptr<std::vector<int>> percents = std::make_shared<std::vector<int>>();

  // The lambdas capture copies of the shared pointers rather than this, so a copy of context stays
  // usable even after the recorder is gone.
  RecordingContext() {
    auto l = lock;
    auto i = info;
    auto e = errors;
    auto p = percents;
    context.logInfo = [l, i](const std::string& text) {
      std::lock_guard<std::mutex> guard(*l);
      i->push_back(text);
    };
    context.logError = [l, e](const std::string& text) {
      std::lock_guard<std::mutex> guard(*l);
      e->push_back(text);
    };
    context.reportProgress = [l, p](int percent) {
      std::lock_guard<std::mutex> guard(*l);
      p->push_back(percent);
    };
  }
  // Compares whole messages, so a test must give the exact text, including the number of the tie
  // point.
  bool saw(const std::string& text) const {
    std::lock_guard<std::mutex> guard(*lock);
    return std::find(info->begin(), info->end(), text) != info->end();
  }
};

const std::vector<Eigen::Vector3d> kGroundPoints{{0.0, 0.0, 0.0}, {3.0, -5.0, 0.0}, {-4.0, 6.0, 0.0}, {7.5, 2.5, 0.0}};

}  // namespace

// Eight cameras, two of them observers, leave six that each point can gain: 24 new matches at best
// for the four points, of which the test demands 16.
TEST(Automarking, ExtendsTiePointsToFurtherCamerasAtTheirTruePositions) {
  const SyntheticScene scene = makeScene(8);
  const TiePoints tiePoints = groundTiePoints(scene, kGroundPoints);
  RecordingContext recorder;
  const auto result = findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras,
                                                              scene.provider(), {}, 0, 2, recorder.context);
  ASSERT_TRUE(result.hasValue()) << result.error().what();
  ASSERT_EQ(result.value().size(), tiePoints.size());
  std::size_t extended = 0;
  for (const auto& [index, scored] : result.value()) {
    std::set<uint64_t> cameras;
    // Starts above 1.0, the highest score, so that the first entry passes; after that the scores
    // may only fall or stay level.
    double previous = 2.0;
    for (const auto& [score, observation] : scored) {
      EXPECT_LE(score, previous);
      previous = score;
      // insert reports false for a camera that is already in the set, so two matches of one point
      // in the same camera fail here.
      EXPECT_TRUE(cameras.insert(observation.cameraIndex).second);
      const Eigen::Vector2d truth = scene.project(observation.cameraIndex, kGroundPoints[index]);
      EXPECT_LT((observation.pixel - truth).norm(), 1.0) << "tie point " << index << " camera " << observation.cameraIndex;
      // Given observations carry exactly 1.0 and a plain new match must stay below it. The tests
      // further down rely on this to count a point's own observations by score alone.
      if (observation.cameraIndex < 2) {
        EXPECT_EQ(score, 1.0);
      } else {
        EXPECT_GE(score, 0.7);
        EXPECT_LT(score, 1.0);
      }
    }
    extended += cameras.size() - 2;
  }
  EXPECT_GE(extended, 4u * 4u);  // most of the six further cameras of each point
  EXPECT_TRUE(recorder.saw("Finished preloading visible scene."));
  EXPECT_TRUE(recorder.saw("Finished extending ITP tracks."));
  EXPECT_EQ(recorder.percents->front(), 0);
  EXPECT_EQ(recorder.percents->back(), 100);
}

namespace {

// Junctions a little off the true projection in every camera that does not observe the point,
// each with three strong segments.
SegmentGraphs junctionsNearTruth(const SyntheticScene& scene, const std::vector<Eigen::Vector3d>& points,
                                 const Eigen::Vector2d& offset) {
  SegmentGraphs graphs;
  // Starts at 2 because cameras 0 and 1 are the observers. The loop counts camera indices, but the
  // graphs are keyed by image id.
  for (std::size_t c = 2; c < scene.cameras.size(); ++c) {
    SegmentGraph& graph = graphs[scene.cameras[c].imageId];
    uint64_t id = 0;
    for (const Eigen::Vector3d& point : points) {
      const Eigen::Vector2d at = scene.project(c, point) + offset;
      // Every point takes four ids, one for the centre and three for the far ends: the first point
      // gets 0 and then 1 to 3, the second 4 and then 5 to 7. A segment is stored under the id of
      // its far end, which keeps the segment keys unique within a graph.
      const uint64_t centre = id++;
      graph.junctions[centre] = Junction{static_cast<float>(at.x()), static_cast<float>(at.y()), 0};
      // The ends lie 30, 30 and about 35.4 pixels from the centre; the snapping test recognises
      // the first by its length of 30.
      for (const auto& [dx, dy] : {std::pair{30.0, 0.0}, {0.0, 30.0}, {-25.0, -25.0}}) {
        const uint64_t end = id++;
        graph.junctions[end] = Junction{static_cast<float>(at.x() + dx), static_cast<float>(at.y() + dy), 0};
        graph.segments[end] = Segment{centre, end, 0.95F};
      }
    }
  }
  return graphs;
}

// Junctions are stored as float, so an expected pixel has to go through the same rounding. Near
// 1000 neighbouring float values are about 0.00006 apart, which matters against a tolerance of
// 1e-4.
Eigen::Vector2d asFloatPixel(const Eigen::Vector2d& p) {
  return {static_cast<double>(static_cast<float>(p.x())), static_cast<double>(static_cast<float>(p.y()))};
}

// Compares scores, camera indices and pixels exactly, with no tolerance, since neither the thread
// count nor the way images are loaded may change a result. Equal sizes, together with finding each
// index of a in b, show that both hold the same tie points. Segments are not compared.
bool sameResults(const MatchResults& a, const MatchResults& b) {
  if (a.size() != b.size()) return false;
  for (const auto& [index, scored] : a) {
    const auto other = b.find(index);
    if (other == b.end() || other->second.size() != scored.size()) return false;
    auto i = scored.begin();
    auto j = other->second.begin();
    // Entries are paired by position, so those with equal scores, such as the two own observations
    // at 1.0, must also come in the same order. The size check above is what lets j advance
    // without an end test of its own.
    for (; i != scored.end(); ++i, ++j) {
      if (i->first != j->first || i->second.cameraIndex != j->second.cameraIndex || i->second.pixel != j->second.pixel)
        return false;
    }
  }
  return true;
}

}  // namespace

// The junctions lie 0.5 pixels from the true projections (0.4 across, 0.3 up or down), so a pixel
// within 1e-4 of a junction shows that the match was moved onto it and not merely matched well.
TEST(Automarking, ForcedJunctionsSnapMatchesOntoTheJunctions) {
  const SyntheticScene scene = makeScene(8);
  const TiePoints tiePoints = groundTiePoints(scene, kGroundPoints);
  const Eigen::Vector2d offset(0.4, -0.3);
  const SegmentGraphs graphs = junctionsNearTruth(scene, kGroundPoints, offset);
  Settings settings;  // forceJunctions on
  const auto result =
      findMultipleIntersectionTiePointMatches(settings, tiePoints, scene.cameras, scene.provider(), graphs, 0, 4, {});
  ASSERT_TRUE(result.hasValue()) << result.error().what();
  std::size_t snapped = 0;
  for (const auto& [index, scored] : result.value()) {
    for (const auto& [score, observation] : scored) {
      // Cameras 0 and 1 were given no junctions, so there is nothing to compare their pixels with.
      if (observation.cameraIndex < 2) continue;
      ++snapped;
      const Eigen::Vector2d junction = asFloatPixel(scene.project(observation.cameraIndex, kGroundPoints[index]) + offset);
      EXPECT_LT((observation.pixel - junction).norm(), 1e-4) << (observation.pixel - junction).transpose();
      // A snapped match is held to a wider range than a plain one: it may score as low as just
      // above 0.5 and may reach 1.0.
      EXPECT_GT(score, 0.5);
      EXPECT_LE(score, 1.0);
      // This has to be an ASSERT, because the next check reads segments[0].
      ASSERT_EQ(observation.segments.size(), 3u);
      EXPECT_NEAR((observation.segments[0] - observation.pixel).norm(), 30.0, 1e-3);
    }
  }
  EXPECT_GE(snapped, 16u);
}

// The default settings force junctions, but with an empty graph map the run falls back to plain
// matching and must give the same scores, cameras and pixels as a run with the option off.
TEST(Automarking, ForcedJunctionsWithoutSegmentGraphsRunAsPlainMatching) {
  const SyntheticScene scene = makeScene(6);
  const TiePoints tiePoints = groundTiePoints(scene, {kGroundPoints[0], kGroundPoints[1]});
  std::vector<std::string> warnings;
  RecordingContext recorder;
  recorder.context.logWarning = [&](const std::string& text) { warnings.push_back(text); };
  const auto forced = findMultipleIntersectionTiePointMatches(Settings(), tiePoints, scene.cameras, scene.provider(),
                                                              {}, 0, 2, recorder.context);
  const auto plain = findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras,
                                                             scene.provider(), {}, 0, 2, {});
  ASSERT_TRUE(forced.hasValue()) << forced.error().what();
  ASSERT_TRUE(plain.hasValue());
  EXPECT_TRUE(sameResults(forced.value(), plain.value()));
  // More than two entries means that new cameras were found. Without this check, two runs that
  // both found nothing would also pass as equal.
  for (const auto& [index, scored] : forced.value()) EXPECT_GT(scored.size(), 2u) << index;
  // The input check's notice goes to a logger that does nothing, not to the caller.
  EXPECT_TRUE(warnings.empty());
  EXPECT_FALSE(recorder.saw("No input HAWP results: forceJunctions option ignored and set to false"));
}

TEST(Automarking, SameResultsWhateverTheThreadCount) {
  const SyntheticScene scene = makeScene(6);
  std::vector<Eigen::Vector3d> points;
  // Ten points: x runs from -9 to 9 in steps of 2, while y cycles through -3, 0 and 3.
  for (int i = 0; i < 10; ++i) points.emplace_back(-9.0 + 2.0 * i, (i % 3) * 3.0 - 3.0, 0.0);
  const TiePoints tiePoints = groundTiePoints(scene, points);
  const auto run = [&](uint64_t threads, bool preload) {
    Settings settings = plainSettings();
    settings.preloadVisibleScenes = preload;
    return findMultipleIntersectionTiePointMatches(settings, tiePoints, scene.cameras, scene.provider(), {}, 0, threads,
                                                   {});
  };
  const auto reference = run(1, true);
  ASSERT_TRUE(reference.hasValue());
  EXPECT_EQ(reference.value().size(), points.size());
  // Covers zero threads, fewer and more threads than the ten points, and 2^40, which a 32-bit int
  // cannot hold: its low 32 bits are all zero, so plain truncation would turn it into 0.
  for (uint64_t threads : {uint64_t{0}, uint64_t{8}, uint64_t{13}, uint64_t{1} << 40})
    EXPECT_TRUE(sameResults(reference.value(), run(threads, true).value())) << threads;
  // Without preloading, windows are loaded match by match, so equality here shows that the choice
  // of loading path has no effect on the results either.
  EXPECT_TRUE(sameResults(reference.value(), run(3, false).value()));
  // Inside an enclosing parallel region the inner regions get one thread: nothing may be lost.
  std::vector<MatchResults> nested(2);
#pragma omp parallel for num_threads(2)
  // Iteration 0 preloads and iteration 1 does not. Each writes only its own element of the
  // presized vector, so no lock is needed.
  for (int i = 0; i < 2; ++i) nested[i] = run(8, i == 0).value();
  EXPECT_TRUE(sameResults(reference.value(), nested[0]));
  EXPECT_TRUE(sameResults(reference.value(), nested[1]));
}

// Goes through the reason numbers: 0 for invalid input, 1 for a cancellation, 2 for an exception
// thrown by a callback and 3 for other failures.
TEST(Automarking, InvalidInputsAndCallbackFailures) {
  const SyntheticScene scene = makeScene(4);
  const TiePoints tiePoints = groundTiePoints(scene, {kGroundPoints[0]});
  {
    RecordingContext recorder;
    const auto result =
        findMultipleIntersectionTiePointMatches(plainSettings(), {}, scene.cameras, scene.provider(), {}, 0, 1, recorder.context);
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().reason, 0);
    EXPECT_STREQ(result.error().what(), "No input Tie Points");
    // The input check comes before the first progress report, so not even 0 percent is sent.
    EXPECT_TRUE(recorder.percents->empty());
  }
  {
    Settings even = plainSettings();
    even.patchSize = 10;
    const auto result = findMultipleIntersectionTiePointMatches(even, tiePoints, scene.cameras, scene.provider(), {}, 0, 1, {});
    EXPECT_EQ(result.error().reason, 0);
    EXPECT_STREQ(result.error().what(), "patch size must be odd");
  }
  {
    RecordingContext recorder;
    // Asks for cancellation from the very first query. The 0 percent report has gone out by then,
    // and no other may follow it.
    recorder.context.cancelRequested = [] { return true; };
    const auto result = findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras,
                                                                scene.provider(), {}, 0, 1, recorder.context);
    EXPECT_EQ(result.error().reason, 1);
    EXPECT_STREQ(result.error().what(), "");
    EXPECT_EQ(*recorder.errors, std::vector<std::string>{"Cancelled by user"});
    EXPECT_EQ(*recorder.percents, std::vector<int>{0});
    TiePointObservations one = tiePoints.at(0);
    // The single-point entry lets the cancellation escape as an exception, whereas the run over
    // many points returns it as reason 1.
    EXPECT_THROW(findIntersectionTiePointMatches(plainSettings(), one, scene.cameras, scene.provider(), {},
                                                 recorder.context),
                 UserCanceled);
  }
  {
    ExecutionContext context;
    context.reportProgress = [](int) { throw std::domain_error("screen gone"); };
    const auto result =
        findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras, scene.provider(), {}, 0, 1, context);
    ASSERT_EQ(result.error().reason, 2);
    // The callback's own exception travels in nested, so a caller can rethrow it with its original
    // type instead of having just a message.
    EXPECT_THROW(std::rethrow_exception(result.error().nested), std::domain_error);
  }
  {
    ExecutionContext context;
    // Calling an empty std::function throws std::bad_function_call. That is a std::exception,
    // which captureCurrentException maps to reason 3.
    context.logInfo = nullptr;  // called directly by the driver: reason 3, not a crash
    const auto result =
        findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras, scene.provider(), {}, 0, 2, context);
    EXPECT_EQ(result.error().reason, 3);
  }
  {
    // A logger that throws inside the workers ends the run with an error instead of aborting.
    ExecutionContext context;
    context.logInfo = [](const std::string& text) {
      // rfind with position 0 tests for a prefix, so only the message about a skipped tie point
      // throws; other log calls pass, and the failure arises while points are being matched.
      if (text.rfind("Cannot extend", 0) == 0) throw std::runtime_error("log full");
    };
    // A single graph without junctions keeps the map non-empty, so forceJunctions stays in effect
    // and the points run into the skip message.
    const auto result = findMultipleIntersectionTiePointMatches(Settings(), tiePoints, scene.cameras, scene.provider(),
                                                                {{999, SegmentGraph()}}, 0, 4, context);
    ASSERT_FALSE(result.hasValue());
    EXPECT_EQ(result.error().reason, 3);
    EXPECT_STREQ(result.error().what(), "log full");
  }
}

TEST(Automarking, FailedAndHopelessTiePointsKeepTheirOwnObservations) {
  const SyntheticScene scene = makeScene(6);
  const TiePoints tiePoints = groundTiePoints(scene, {kGroundPoints[0], kGroundPoints[1]});
  // The size test stands first so that both entries exist before they are read. Two scores of 1.0
  // and nothing else mean that no camera was added.
  const auto ownOnly = [](const ScoredObservations& scored) {
    return scored.size() == 2 && scored.begin()->first == 1.0 && std::next(scored.begin())->first == 1.0;
  };
  {
    // Segment graphs without any junction: no camera is worth trying.
    RecordingContext recorder;
    const auto result = findMultipleIntersectionTiePointMatches(Settings(), tiePoints, scene.cameras, scene.provider(),
                                                                {{1003, SegmentGraph()}}, 0, 2, recorder.context);
    ASSERT_TRUE(result.hasValue());
    EXPECT_TRUE(ownOnly(result.value().at(0)));
    EXPECT_TRUE(ownOnly(result.value().at(1)));
    EXPECT_TRUE(recorder.saw("Cannot extend ITP 1 to new cameras, skipping it."));
  }
  {
    // Without preloading, a provider failing for one camera fails that point's match only.
    SyntheticScene broken = scene;
    const ImageProvider good = scene.provider();
    const ImageProvider failing = [good](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
      if (camera == 4) throw std::runtime_error("unreadable");
      good(camera, rect, out);
    };
    Settings settings = plainSettings();
    settings.preloadVisibleScenes = false;
    RecordingContext recorder;
    const auto result =
        findMultipleIntersectionTiePointMatches(settings, tiePoints, scene.cameras, failing, {}, 0, 2, recorder.context);
    ASSERT_TRUE(result.hasValue());
    // Only the two own observations are left although cameras 2, 3 and 5 could still be read: one
    // failed load gives up the whole match of the point, not just that camera.
    EXPECT_TRUE(ownOnly(result.value().at(0)));
    EXPECT_TRUE(recorder.saw("Failed extending ITP 0 to new cameras."));
    // With preloading the same failure ends the run with the callback's error.
    RecordingContext preloading;
    const auto stopped = findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras, failing, {},
                                                                 0, 3, preloading.context);
    ASSERT_FALSE(stopped.hasValue());
    EXPECT_EQ(stopped.error().reason, 2);
    EXPECT_FALSE(preloading.saw("Finished preloading visible scene."));
  }
  {
    // An empty window is an error for its camera, never an empty interpolation grid.
    const ImageProvider good = scene.provider();
    const ImageProvider empty = [good](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
      // For camera 3 the provider returns without filling out. Since it throws nothing, the
      // failure is noticed by the code that called it and has reason 3, not the 2 of a throwing
      // provider.
      if (camera != 3) good(camera, rect, out);
    };
    const auto stopped =
        findMultipleIntersectionTiePointMatches(plainSettings(), tiePoints, scene.cameras, empty, {}, 0, 2, {});
    ASSERT_FALSE(stopped.hasValue());
    EXPECT_EQ(stopped.error().reason, 3);
    Settings settings = plainSettings();
    settings.preloadVisibleScenes = false;
    const auto kept = findMultipleIntersectionTiePointMatches(settings, tiePoints, scene.cameras, empty, {}, 0, 2, {});
    ASSERT_TRUE(kept.hasValue());
    EXPECT_TRUE(ownOnly(kept.value().at(1)));
  }
  {
    // An observation of a camera that does not exist: the survey ignores it and the match fails.
    TiePoints withBadCamera = tiePoints;
    // The key is the same world point, so this entry joins the two real observations of tie point
    // 1.
    withBadCamera.at(1).emplace(kGroundPoints[1], ImagePointWithSegments{99, {5, 5}, {}});
    RecordingContext recorder;
    const auto result = findMultipleIntersectionTiePointMatches(plainSettings(), withBadCamera, scene.cameras,
                                                                scene.provider(), {}, 0, 2, recorder.context);
    ASSERT_TRUE(result.hasValue());
    // All three given observations come back, the one with the bad camera index included, while
    // point 0 is still extended as usual.
    EXPECT_EQ(result.value().at(1).size(), 3u);
    EXPECT_TRUE(recorder.saw("Failed extending ITP 1 to new cameras."));
    EXPECT_GT(result.value().at(0).size(), 2u);
  }
}

TEST(Automarking, PreloadingMemoryLimit) {
  EXPECT_EQ(preloadEstimateMiB(50, 0), 0u);
  EXPECT_EQ(preloadEstimateMiB(50, 1000), 7u);  // 7.5e6 bytes * 1.1 / 2^20 = 7.87
  const SyntheticScene scene = makeScene(4);
  const TiePoints tiePoints = groundTiePoints(scene, kGroundPoints);
  Settings settings = plainSettings();
  settings.windowSize = 400;  // 4 points x 4 cameras x 400^2 x 3 x 1.1 = 8.06 MiB
  // Returns two flags: whether the run reported that it skipped preloading, and whether it
  // reported that preloading finished.
  const auto run = [&](uint64_t limit) {
    RecordingContext recorder;
    *scene.providerCalls = 0;
    const auto result =
        findMultipleIntersectionTiePointMatches(settings, tiePoints, scene.cameras, scene.provider(), {}, limit, 2, recorder.context);
    EXPECT_TRUE(result.hasValue());
    return std::pair{recorder.saw("Not enough space to preload all images. Skipping it."),
                     recorder.saw("Finished preloading visible scene.")};
  };
  // A limit of 0 means no limit. Otherwise the estimate counts in whole MiB: 8.06 becomes 8, so a
  // limit of 8 still preloads and a limit of 7 does not.
  EXPECT_EQ(run(0), (std::pair{false, true}));
  EXPECT_EQ(run(8), (std::pair{false, true}));
  EXPECT_EQ(run(7), (std::pair{true, false}));
}

// One entry takes observations without segments, the other with them. With forceJunctions off and
// empty segment lists, both must find the same number of matches.
TEST(Automarking, SingleTiePointEntries) {
  const SyntheticScene scene = makeScene(6);
  ImagePointObservations observations;
  for (uint64_t c : {0, 1}) observations.emplace(kGroundPoints[1], ImagePoint{c, scene.project(c, kGroundPoints[1])});
  const auto result = findTiePointMatches(plainSettings(), observations, scene.cameras, scene.provider(), {});
  ASSERT_TRUE(result.hasValue()) << result.error().what();
  ASSERT_GT(result.value().size(), 2u);
  // Starts at 1.0, so a first score above that would fail as well.
  double previous = 1.0;
  int own = 0;
  for (const auto& [score, point] : result.value()) {
    EXPECT_LE(score, previous);
    previous = score;
    own += score == 1.0 ? 1 : 0;
    EXPECT_LT((point.pixel - scene.project(point.cameraIndex, kGroundPoints[1])).norm(), 1.0);
  }
  EXPECT_EQ(own, 2);
  TiePointObservations withSegments;
  for (const auto& [point, observation] : observations)
    withSegments.emplace(point, ImagePointWithSegments{observation.cameraIndex, observation.pixel, {}});
  const auto intersection =
      findIntersectionTiePointMatches(plainSettings(), withSegments, scene.cameras, scene.provider(), {}, {});
  ASSERT_TRUE(intersection.hasValue());
  EXPECT_EQ(intersection.value().size(), result.value().size());
  ImagePointObservations none;
  // An empty input comes back as an error in the result; it is not thrown.
  EXPECT_STREQ(findTiePointMatches(plainSettings(), none, scene.cameras, scene.provider(), {}).error().what(),
               "No input image points");
}

TEST(Automarking, PreloadingRequestsEachCameraOnce) {
  // Blocks are half-open ranges of count / threads items, rounded down, and the last thread also
  // takes the remainder: 10 items for 3 threads give 3, 3 and 4, while 2 items for 4 threads give
  // three empty blocks and one of 2.
  for (const auto& [count, threads, expected] :
       std::vector<std::tuple<std::size_t, int, std::vector<std::pair<std::size_t, std::size_t>>>>{
           {10, 3, {{0, 3}, {3, 6}, {6, 10}}}, {2, 4, {{0, 0}, {0, 0}, {0, 0}, {0, 2}}}, {5, 1, {{0, 5}}}}) {
    for (int t = 0; t < threads; ++t) EXPECT_EQ(threadBlock(count, t, threads), expected[t]) << count << "/" << threads;
  }
  const SyntheticScene scene = makeScene(5);
  const ImageProvider inner = scene.provider();
  std::mutex lock;
  std::map<uint64_t, std::vector<bool>> requests;  // camera -> with a rectangle?
  const ImageProvider recording = [&](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
    {
      // Several threads may call the provider at once, so the record needs the lock. The inner
      // call stays outside it, which lets images load in parallel.
      std::lock_guard<std::mutex> guard(lock);
      requests[camera].push_back(rect.has_value());
    }
    inner(camera, rect, out);
  };
  // Several points seen by every camera: one whole image per camera, no rectangles.
  auto result = findMultipleIntersectionTiePointMatches(plainSettings(), groundTiePoints(scene, kGroundPoints),
                                                        scene.cameras, recording, {}, 0, 3, {});
  ASSERT_TRUE(result.hasValue());
  EXPECT_EQ(requests.size(), 5u);
  // A list holding a single false stands for one request without a rectangle; a repeated request
  // would make the list longer.
  for (const auto& [camera, withRect] : requests) EXPECT_EQ(withRect, std::vector<bool>{false}) << camera;
  // One point: each camera sees one point and delivers one window.
  requests.clear();
  // More threads than cameras must not lead to a second request for any of them.
  result = findMultipleIntersectionTiePointMatches(plainSettings(), groundTiePoints(scene, {kGroundPoints[0]}),
                                                   scene.cameras, recording, {}, 0, 8, {});
  ASSERT_TRUE(result.hasValue());
  EXPECT_EQ(requests.size(), 5u);
  for (const auto& [camera, withRect] : requests) EXPECT_EQ(withRect, std::vector<bool>{true}) << camera;
}

TEST(Automarking, PreloadingSkipsPointsWithoutACandidateCamera) {
  const SyntheticScene scene = makeScene(3);
  const Eigen::Vector3d lone(1.0, 1.0, 0.0);
  const Eigen::Vector3d seen(-2.0, 0.5, 0.0);
  SceneSurvey survey;
  // The survey is filled by hand: camera 0 sees only the point marked as having no candidate, and
  // camera 2 sees only the other one.
  survey.candidates[0] = {{lone, scene.project(0, lone)}};
  survey.candidates[2] = {{seen, scene.project(2, seen)}};
  survey.withoutCandidate.insert(lone);
  std::vector<uint64_t> requested;
  const ImageProvider inner = scene.provider();
  const ImageProvider recording = [&](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
    requested.push_back(camera);
    inner(camera, rect, out);
  };
  TaskProgress root("root");
  std::vector<TaskProgress> parts = root.createSubtasks(subtaskWeights(true), 0.0);
  VisibleScenes scenes;
  const auto error = preloadVisibleScenes(plainSettings(), survey, scene.cameras, recording, parts[0], {}, 1, scenes);
  ASSERT_FALSE(error.has_value());
  // The camera whose only point has no candidate is neither loaded nor counted.
  EXPECT_EQ(requested, std::vector<uint64_t>{2});
  ASSERT_EQ(scenes.size(), 1u);
  EXPECT_EQ(scenes.at(seen).count(2), 1u);
  EXPECT_DOUBLE_EQ(TaskProgressTestAccess::done(parts[0]), 0.5);
  // Half of the preloading subtask, which weighs 0.4, makes 0.5 * 0.4 = 0.2 of the whole.
  EXPECT_DOUBLE_EQ(TaskProgressTestAccess::done(root), 0.2);
  // A whole image smaller than a cut-out is an error of the load, not a read past the image.
  survey.candidates[2].emplace_back(lone, scene.project(2, lone));
  survey.withoutCandidate.clear();
  const ImageProvider shrunk = [&](uint64_t camera, const std::optional<PixelRect>& rect, PixelImage& out) {
    inner(camera, rect, out);
    // The temporary copies the top left quarter before out is replaced, because the block still
    // refers to the memory of out.
    if (!rect) out = PixelImage(out.topLeftCorner(out.rows() / 2, out.cols() / 2));
  };
  VisibleScenes failed;
  const auto shrunkError = preloadVisibleScenes(plainSettings(), survey, scene.cameras, shrunk, parts[0], {}, 2, failed);
  ASSERT_TRUE(shrunkError.has_value());
  // The provider itself returned normally, so the reason is 3 and not the 2 of a callback's
  // exception.
  EXPECT_EQ(shrunkError->reason, 3);
}
