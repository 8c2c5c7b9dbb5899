#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <set>

#include "../src/isc/WholeBlockTrackDivisor.h"
#include "SceneFixtures.h"
#include "kwarel_calibration_processing/SceneOperations.h"
#include "kwarel_calibration_processing/TrackConditioning.h"
#include "kwarel_calibration_processing/TrackOperations.h"
#include "kwarel_calibration_processing/isc/CameraAddition.h"
#include "kwarel_calibration_processing/isc/IncrementalBundles.h"
#include "kwarel_calibration_processing/isc/InitialPair.h"

using namespace kwarel;
using namespace kwarel::calibration;
using namespace kwarel::calibration::testing;

namespace {

// Cameras in a row over a field of points with exact observations.
struct Strip {
  explicit Strip(int count) {
    for (int i = 0; i < count; ++i) cameras.images.push_back(makeImage("s" + std::to_string(i), 1, i * 1.5, 0.0, 0.0));
    const double depth = visiblePoint(cameras).z();
    std::mt19937 generator(3);
    std::uniform_real_distribution<double> spread(-4.0, 4.0);
    for (int t = 0; t < 200; ++t) {
      PointTrack track;
      track.id = t;
      track.useInBundle = true;
      track.position = Eigen::Vector3d(count * 0.75 + spread(generator), spread(generator) * 0.7, depth + spread(generator));
      for (int i = 0; i < count; ++i) {
        Eigen::Vector2d pixel;
        if (!projectIfVisible(*cameras[i].camera, track.position, pixel)) continue;
        PointTrackObservation o = observation(i, pixel);
        cameras[i].camera->pixelToRay(pixel, o.ray);
        track.observations.push_back(o);
      }
      if (track.observations.size() >= 2) tracks.push_back(track);
    }
  }

  double rms() { return rmsTrackReprojectionError(cameras, tracks); }

  CameraImageVector cameras;
  PointTrackVector tracks;
};

}  // namespace

TEST(IncrementalCalibration, PairStateTransitions) {
  using namespace isc;
  const struct {
    int32_t start, used, blocked, released;
  } cases[] = {{PairState::Fresh, PairState::Tried, PairState::Blocked, PairState::Fresh},
               {PairState::Released, PairState::Exhausted, PairState::Blocked, PairState::Released},
               {PairState::Tried, PairState::Tried, PairState::Blocked, PairState::Tried},
               {PairState::Blocked, PairState::Blocked, PairState::Blocked, PairState::Released},
               {PairState::Exhausted, PairState::Exhausted, PairState::Exhausted, PairState::Exhausted}};
  for (const auto& c : cases) {
    int32_t used = c.start, blocked = c.start, released = c.start;
    markPairStatusUsed(used);
    blockPairStatus(blocked);
    releaseBlockedStatus(released);
    EXPECT_EQ(used, c.used) << c.start;
    EXPECT_EQ(blocked, c.blocked) << c.start;
    EXPECT_EQ(released, c.released) << c.start;
  }
  EXPECT_TRUE(isPairCandidateStatus(PairState::Released));
  EXPECT_FALSE(isPairCandidateStatus(PairState::Tried));
}

TEST(IncrementalCalibration, PairScoresAndCandidates) {
  Strip strip(4);
  for (CameraImage& image : strip.cameras.images) image.calibrated = false;
  strip.cameras[3].status = Disabled;
  PointTrackStructVector records(2);
  for (int i : {0, 1, 2}) records[0].observations.push_back(observation(i, {1, 1}));
  for (int i : {1, 2, 3}) records[1].observations.push_back(observation(i, {1, 1}));
  auto scores = isc::scoreCameraPairsByTotalTrackLength(records, strip.cameras);
  std::map<std::pair<std::size_t, std::size_t>, float> byPair;
  for (const auto& s : scores) byPair[{s.first, s.second}] = s.score;
  // Pair (1, 2) shares both records, three observations each; image 3 is disabled.
  EXPECT_EQ(byPair, (std::map<std::pair<std::size_t, std::size_t>, float>{{{0, 1}, 3}, {{0, 2}, 3}, {{1, 2}, 6}}));

  std::vector<int32_t> states{isc::PairState::Fresh, isc::PairState::Tried, isc::PairState::Fresh,
                              isc::PairState::Fresh};
  PointTrackStructVector none;
  std::vector<std::shared_ptr<AbstractCamera>> sensors;
  isc::SceneState scene(&sensors, &none, &strip.cameras, &states);
  const std::vector<isc::PairScore> sorted{{0, 2, 1}, {2, 3, 2}, {0, 1, 3}, {0, 3, 4}};
  const auto kept = isc::selectInitialPairCandidates(0, sorted, scene);
  ASSERT_EQ(kept.size(), 3u);  // limit 0: every eligible pair, best first
  EXPECT_EQ(kept[0].score, 4);
  EXPECT_EQ(kept[1].score, 2);
  EXPECT_EQ(isc::selectInitialPairCandidates(1, sorted, scene).size(), 1u);

  // Nothing eligible: blocked images are released once.
  states = {isc::PairState::Tried, isc::PairState::Blocked, isc::PairState::Tried, isc::PairState::Exhausted};
  std::mt19937 generator(1);
  const auto search = isc::findInitialPair(sorted, isc::ConfigParameters{}, scene, generator, LoggerCallbacks{},
                                           [] { return false; });
  EXPECT_EQ(search.status, isc::InitialPairStatus::RelaxBlockSize);
  EXPECT_EQ(states[1], isc::PairState::Released);
}

TEST(IncrementalCalibration, BestPairByTrackMultiplesAndBaseline) {
  std::vector<isc::CalibCameraPair> pairs(3);
  const std::size_t trackCounts[] = {100, 190, 210};
  const double baselines[] = {2.0, 1.0, 1.0};
  for (std::size_t i = 0; i < 3; ++i) {
    pairs[i].first = i;
    pairs[i].tracks.resize(trackCounts[i]);
    pairs[i].relativeBaseline = baselines[i];
  }
  // Scores: 1 x 2, 1 x 1, 2 x 1: the first and the third tie at 2, the first kept.
  EXPECT_EQ(isc::chooseBestInitialPair(pairs, LoggerCallbacks{}).first, 0u);
  pairs[0].relativeBaseline = 0.0;  // no baseline: only the track multiples count
  EXPECT_EQ(isc::chooseBestInitialPair(pairs, LoggerCallbacks{}).first, 2u);
}

TEST(IncrementalCalibration, InlierSpreadOverTheImageGrid) {
  std::vector<Eigen::Vector2d> pixels;
  for (int k = 0; k < 10; ++k) pixels.emplace_back(k * 200.0 + 10.0, 3000.0 * k / 10.0);
  std::vector<uint64_t> all(10);
  std::iota(all.begin(), all.end(), 0);
  // 4000 x 3000: 20 columns of 200 px and 15 rows.
  const auto [columns, rows] = isc::inlierDistribution(pixels, all, 4000, 3000, LoggerCallbacks{});
  EXPECT_DOUBLE_EQ(columns, 10.0 / 20.0);
  EXPECT_DOUBLE_EQ(rows, 10.0 / 15.0);
  const auto [c2, r2] = isc::inlierDistribution(pixels, {0}, 4000, 3000, LoggerCallbacks{});
  EXPECT_DOUBLE_EQ(c2, 1.0 / 20.0);
  EXPECT_DOUBLE_EQ(r2, 1.0 / 15.0);
}

TEST(IncrementalCalibration, WholeBlockDivisorAndCameraCountTrigger) {
  EXPECT_FALSE(isc::wholeBlockTrackDivisor(2).has_value());
  EXPECT_EQ(isc::wholeBlockTrackDivisor(3), 40u);
  EXPECT_EQ(isc::wholeBlockTrackDivisor(399), 10u);
  EXPECT_EQ(isc::wholeBlockTrackDivisor(199), 20u);

  Strip strip(3);
  PointTrackStructVector none;
  std::vector<std::shared_ptr<AbstractCamera>> sensors;
  isc::SceneState scene(&sensors, &none, &strip.cameras, nullptr);
  scene.calibrationOrder = {0, 1};
  EXPECT_TRUE(isc::reachedGlobalBundleCameraCount(scene, {2, 5}));
  EXPECT_FALSE(isc::reachedGlobalBundleCameraCount(scene, {3}));
}

namespace {

// A strip of three images, all calibrated in order and seeing 50 tracks each.
struct CalibratedStrip {
  Strip strip{3};
  PointTrackStructVector none;
  std::vector<std::shared_ptr<AbstractCamera>> sensors{strip.cameras[0].camera->internals().clone()};
  isc::SceneState scene{&sensors, &none, &strip.cameras, nullptr};
  CalibratedStrip() {
    for (std::size_t i = 0; i < 3; ++i) {
      scene.calibrated[i] = true;
      scene.calibrationOrder.push_back(i);
      scene.trackCountPerImage[i] = 50;
    }
  }
};

}  // namespace

// A failed local bundle puts its subset back: the block keeps every tie point around the new
// camera instead of losing them for good.
TEST(IncrementalCalibration, FailedLocalBundleKeepsEveryTrack) {
  CalibratedStrip block;
  Strip& strip = block.strip;
  for (CameraImage& image : strip.cameras.images) image.status = Disabled;  // nothing to project into
  const std::size_t before = strip.tracks.size();
  isc::ConfigParameters config;
  EXPECT_FALSE(isc::runMotionOnlyLocalBundleAdjustment(2, config, block.scene, strip.tracks, LoggerCallbacks{},
                                                       [] { return false; }));
  EXPECT_EQ(strip.tracks.size(), before);
}

TEST(IncrementalCalibration, LocalBundleMergesItsSubsetBackOnce) {
  CalibratedStrip block;
  Strip& strip = block.strip;
  isc::SceneState& scene = block.scene;
  const std::size_t before = strip.tracks.size();
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  logger.debug = [&debug](const std::string& t) { debug.push_back(t); };
  ASSERT_TRUE(isc::runMotionOnlyLocalBundleAdjustment(2, isc::ConfigParameters{}, scene, strip.tracks, logger,
                                                      [] { return false; }));
  EXPECT_EQ(strip.tracks.size(), before);
  // Three calibrated images: threshold 1, every image with 50 tracks in the bundle.
  EXPECT_EQ(std::count(debug.begin(), debug.end(),
                       "Running a local bundle on 3 cameras selected with a minimum number of matches 15 and a "
                       "matches threshold of 1"),
            1);
  // The subset's own lines, each once and in this order: made, then merging back.
  std::vector<std::string> subsetLines;
  for (const std::string& line : debug) {
    const bool madeBySubset = line.rfind("Using ", 0) == 0 && line.find(" for track subset") != std::string::npos;
    if (madeBySubset || line.rfind("Created subset ", 0) == 0 || line.rfind("Merging subset ", 0) == 0)
      subsetLines.push_back(line);
  }
  ASSERT_EQ(subsetLines.size(), 2u) << ::testing::PrintToString(subsetLines);
  const std::string& made = subsetLines[0];
  EXPECT_EQ(made.rfind("Created subset with ", 0), 0u) << made;
  ASSERT_GE(made.size(), std::string(" remaining.").size());
  EXPECT_EQ(made.substr(made.size() - std::string(" remaining.").size()), " remaining.") << made;
  EXPECT_EQ(subsetLines[1].rfind("Merging subset of ", 0), 0u) << subsetLines[1];
}

TEST(IncrementalCalibration, GeotagAlignmentNeedsTwoDistinctGeotags) {
  Strip strip(2);
  std::vector<Eigen::Vector3d> points;
  for (const PointTrack& t : strip.tracks) points.push_back(t.position);
  const Eigen::Vector3d centre1 = strip.cameras[1].camera->externals().position();
  std::vector<std::string> warnings;
  LoggerCallbacks logger;
  logger.warning = [&warnings](const std::string& t) { warnings.push_back(t); };
  // Equal geotags, then one missing: the pair keeps its frame.
  for (const Eigen::Vector3d& second : {Eigen::Vector3d(5, 5, 0), Eigen::Vector3d(0, 0, 0)}) {
    strip.cameras[0].setGeolocation(5, 5, 0);
    strip.cameras[1].setGeolocation(second.x(), second.y(), second.z());
    isc::alignInitialPairToGeolocation(0, 1, strip.cameras, strip.tracks, logger);
    EXPECT_EQ(strip.cameras[1].camera->externals().position(), centre1);
    EXPECT_EQ(strip.tracks[0].position, points[0]);
  }
  EXPECT_EQ(warnings.size(), 2u);
  // Distinct geotags: the centres land on them, the block keeps its shape.
  strip.cameras[1].setGeolocation(5, 8, 0);
  isc::alignInitialPairToGeolocation(0, 1, strip.cameras, strip.tracks, logger);
  EXPECT_TRUE(strip.cameras[0].camera->externals().position().isApprox(Eigen::Vector3d(5, 5, 0)));
  EXPECT_NEAR((strip.cameras[1].camera->externals().position() - Eigen::Vector3d(5, 5, 0)).norm(), 3.0, 1e-9);
  EXPECT_LT(strip.rms(), 1e-6);
}

namespace {

// Bearing correspondences of weight 1 from (first bearing, second bearing) pairs.
std::vector<WeightedPointPair> bearingPairs(const std::vector<std::pair<Eigen::Vector3d, Eigen::Vector3d>>& rays) {
  std::vector<WeightedPointPair> out;
  for (const auto& [first, second] : rays) out.emplace_back(first, second, 1.0);
  return out;
}

}  // namespace

TEST(IncrementalCalibration, BearingPairTriangulationIgnoresBearingLengths) {
  // Second centre at (-1, 0, 0) in the first frame; the rays meet at (0, 0, 1) whatever the
  // lengths of the bearings.
  const Eigen::Vector3d t(1, 0, 0);
  const std::vector<std::pair<Eigen::Vector3d, Eigen::Vector3d>> pairs = {
      {{0, 0, 1}, {1, 0, 1}}, {{0, 0, 3}, {0.5, 0, 0.5}}, {{0, 0, 0.1}, {7, 0, 7}}};
  const auto points = triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs(pairs));
  ASSERT_EQ(points.size(), pairs.size());
  for (const auto& p : points)
    EXPECT_TRUE(p.isApprox(Eigen::Vector3d(0, 0, 1), 1e-12)) << p.transpose();
  EXPECT_TRUE(triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs({})).empty());

  // Very short bearings of well separated rays still meet at (0, 0, 1).
  const auto tiny = triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs({{{0, 0, 1e-4}, {1e-4, 0, 1e-4}}}));
  ASSERT_EQ(tiny.size(), 1u);
  EXPECT_TRUE(tiny[0].isApprox(Eigen::Vector3d(0, 0, 1), 1e-9)) << tiny[0].transpose();
}

TEST(IncrementalCalibration, BearingPairTriangulationOfParallelRaysIsNotFinite) {
  // Parallel rays have no closest point: M is singular and the point's components are not finite,
  // for bearings of any length.
  const Eigen::Vector3d t(1, 0, 0);
  const auto points =
      triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs({{{0, 0, 1}, {0, 0, 1}}, {{0, 0, 2}, {0, 0, 2}}}));
  ASSERT_EQ(points.size(), 2u);
  for (const auto& p : points) EXPECT_FALSE(p.allFinite()) << p.transpose();
}

TEST(IncrementalCalibration, BearingPairTriangulationTakesTheFirstFrameFromTheSecond) {
  // X1 = R (X2 - t) with R a quarter turn about z and t = (0, 1, 0): the second centre lies at
  // -R t = (1, 0, 0) in the first frame. The point X1 = (0.5, 0, 2) is X2 = Rᵀ X1 + t = (0, 0.5, 2)
  // in the second frame, which R turns into the direction (-0.5, 0, 2) from (1, 0, 0).
  Eigen::Matrix3d R;
  R << 0, -1, 0, 1, 0, 0, 0, 0, 1;
  const Eigen::Vector3d t(0, 1, 0);
  const auto quarter = triangulateBearingPairs(R, t, bearingPairs({{{0.5, 0, 2}, {0, 0.5, 2}}}));
  ASSERT_EQ(quarter.size(), 1u);
  EXPECT_TRUE(quarter[0].isApprox(Eigen::Vector3d(0.5, 0, 2), 1e-12)) << quarter[0].transpose();

  // Any rotation: points seen from both cameras come back where they were.
  const Eigen::Matrix3d S = (Eigen::AngleAxisd(0.4, Eigen::Vector3d::UnitX()) *
                             Eigen::AngleAxisd(-0.7, Eigen::Vector3d::UnitY()) *
                             Eigen::AngleAxisd(1.1, Eigen::Vector3d::UnitZ()))
                                .toRotationMatrix();
  const Eigen::Vector3d u(0.8, -0.3, 0.2);
  std::vector<std::pair<Eigen::Vector3d, Eigen::Vector3d>> rays;
  const std::vector<Eigen::Vector3d> points = {{0.3, -0.2, 5.0}, {-1.0, 0.4, 3.0}, {2.0, 1.5, 8.0}};
  for (const Eigen::Vector3d& X1 : points) rays.emplace_back(X1.normalized(), (S.transpose() * X1 + u).normalized());
  const auto back = triangulateBearingPairs(S, u, bearingPairs(rays));
  ASSERT_EQ(back.size(), points.size());
  for (std::size_t k = 0; k < points.size(); ++k)
    EXPECT_TRUE(back[k].isApprox(points[k], 1e-9)) << back[k].transpose();
}

TEST(IncrementalCalibration, TwoViewTriangulationAndBaselineFilter) {
  // Second camera one unit along x, same orientation: X2 = X1 + t with t = (-1, 0, 0).
  const Eigen::Vector3d X(0.3, -0.2, 5.0);
  const Eigen::Vector3d t(-1, 0, 0);
  const auto points = triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs({{X.normalized(), (X + t).normalized()}}));
  ASSERT_EQ(points.size(), 1u);
  EXPECT_TRUE(points[0].isApprox(X, 1e-9));
  // Skew rays: the first ray along z, the second from (1, 0, 0) along (-1, 0.1, 1). The point lies
  // on the first ray, where it comes closest to the second, at z = 1 / 1.01.
  const auto skew = triangulateBearingPairs(Eigen::Matrix3d::Identity(), t, bearingPairs({{{0, 0, 1}, {-1, 0.1, 1}}}));
  ASSERT_EQ(skew.size(), 1u);
  EXPECT_NEAR(skew[0].x(), 0.0, 1e-12);
  EXPECT_NEAR(skew[0].y(), 0.0, 1e-12);
  EXPECT_NEAR(skew[0].z(), 1.0 / 1.01, 1e-12);

  Strip strip(3);
  double median = -1;
  const double removed = removeTracksVarianceBaseline(strip.cameras, strip.tracks, LoggerCallbacks{}, 10.0, &median);
  EXPECT_EQ(removed, 0.0);  // exact points: no deviation at all
  PointTrackVector empty;
  // Nothing to judge: nothing removed, no line, and the median output left as it was.
  std::vector<std::string> lines;
  LoggerCallbacks recording;
  recording.info = [&lines](const std::string& text) { lines.push_back(text); };
  median = -1;
  EXPECT_EQ(removeTracksVarianceBaseline(strip.cameras, empty, recording, 10.0, &median), 0.0);
  EXPECT_EQ(median, -1.0);
  EXPECT_TRUE(lines.empty());
}

// The error filter after the scene's augmentation and bundle reads the errors the tracks hold:
// a track the augmentation extended was scored anew, the others keep what they were given.
TEST(IncrementalCalibration, AugmentedSceneFiltersTracksByTheirStoredErrors) {
  Strip strip(3);
  PointTrackStructVector records;
  std::set<int32_t> extended;
  for (std::size_t t = 0; t < strip.tracks.size(); ++t) {
    PointTrackStruct record;
    record.filter = 1;
    for (const PointTrackObservation& o : strip.tracks[t].observations) record.observations.push_back(o);
    records.push_back(record);
    strip.tracks[t].id = static_cast<int32_t>(t);
    strip.tracks[t].error = 1e3;  // scored long ago, far above any threshold
    // Every other track lacks its last observation, which the augmentation gives back from the
    // record (and scores the track anew); the others keep their old error until the filter.
    if (t % 2 == 0 && strip.tracks[t].observations.size() > 2) {
      strip.tracks[t].observations.pop_back();
      extended.insert(static_cast<int32_t>(t));
    }
  }
  std::vector<std::shared_ptr<AbstractCamera>> sensors{strip.cameras[0].camera->internals().clone()};
  isc::SceneState scene(&sensors, &records, &strip.cameras, nullptr);
  for (std::size_t i = 0; i < 3; ++i) {
    scene.calibrated[i] = true;
    scene.processed[i] = true;
    scene.calibrationOrder.push_back(i);
  }
  isc::ConfigParameters config;
  config.threadCount = 2;
  config.internalsOptimisation = {{1, OptimIntType::None}};
  std::mt19937 generator(5);
  std::vector<std::string> info;
  LoggerCallbacks logger;
  logger.info = [&info](const std::string& t) { info.push_back(t); };
  ASSERT_TRUE(isc::augmentCalibratedScene(config, scene, strip.tracks, generator, logger, [] { return false; }));
  // Only tracks the augmentation could have extended (and so scored anew) stay, with their fresh
  // errors; the others still hold 1e3 and are removed.
  ASSERT_FALSE(strip.tracks.empty());
  for (const PointTrack& track : strip.tracks) {
    EXPECT_EQ(extended.count(track.id), 1u) << track.id;
    EXPECT_LT(track.error, 1e-3) << track.id;
  }
  EXPECT_LE(strip.tracks.size(), extended.size());
  EXPECT_TRUE(std::any_of(info.begin(), info.end(),
                          [](const std::string& line) { return line.rfind("Remove tracks error ", 0) == 0; }))
      << ::testing::PrintToString(info);
  EXPECT_LT(strip.rms(), 1e-3);
}

TEST(IncrementalCalibration, SequenceFromAnInitialPairOnASyntheticStrip) {
  Strip strip(6);
  PointTrackStructVector records;
  for (const PointTrack& t : strip.tracks) {
    PointTrackStruct record;
    record.filter = 1;
    for (const PointTrackObservation& o : t.observations) record.observations.push_back(o);
    records.push_back(record);
  }
  const std::vector<Eigen::Vector3d> truth = [&] {
    std::vector<Eigen::Vector3d> out;
    for (const CameraImage& image : strip.cameras.images) out.push_back(image.camera->externals().position());
    return out;
  }();
  for (CameraImage& image : strip.cameras.images) image.calibrated = false;
  std::vector<std::shared_ptr<AbstractCamera>> sensors{strip.cameras[0].camera->internals().clone()};
  std::vector<int32_t> states(6, isc::PairState::Fresh);
  isc::SceneState scene(&sensors, &records, &strip.cameras, &states);
  isc::ConfigParameters config;
  config.threadCount = 2;
  config.internalsOptimisation = {{1, OptimIntType::None}};
  std::mt19937 generator(5);
  auto scored = isc::scoreCameraPairsByTotalTrackLength(records, strip.cameras);
  std::sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.score < b.score; });
  const auto initial = isc::findInitialPair(scored, config, scene, generator, LoggerCallbacks{}, [] { return false; });
  ASSERT_EQ(initial.status, isc::InitialPairStatus::Found);
  auto tracks = isc::calibrateSequentially(*initial.pair, config, scene, generator, LoggerCallbacks{},
                                           [] { return false; });
  ASSERT_TRUE(tracks.has_value());
  EXPECT_EQ(scene.calibratedCount(), 6u);
  EXPECT_LT(rmsTrackReprojectionError(strip.cameras, *tracks), 0.05);
  // The block matches the true centres up to a similarity.
  Eigen::Matrix3Xd a(3, 6), b(3, 6);
  for (int i = 0; i < 6; ++i) {
    a.col(i) = strip.cameras[i].camera->externals().position();
    b.col(i) = truth[i];
  }
  const Eigen::Matrix4d T = Eigen::umeyama(a, b, true);
  const Eigen::Matrix3Xd mapped = (T.topLeftCorner<3, 3>() * a).colwise() + T.topRightCorner<3, 1>();
  EXPECT_LT((mapped - b).norm(), 0.01);
}

// A camera being added is not calibrated yet: a free record that it shares with a single
// calibrated image has one usable ray and gives no track; records seen by both calibrated images
// become tracks that take the new camera's observation.
TEST(IncrementalCalibration, AddedCameraTakesNoPartInTriangulatingItsNewTracks) {
  Strip strip(3);
  PointTrackStructVector records;
  PointTrackVector block;
  for (const PointTrack& t : strip.tracks) {
    PointTrackStruct record;
    record.filter = 1;
    for (const PointTrackObservation& o : t.observations) record.observations.push_back(o);
    records.push_back(record);
  }
  const std::size_t n = records.size();
  ASSERT_GT(n, 150u);
  // The first 100 records are the block's tracks in the two calibrated images; from 130 on the
  // records lose their observation in the first image.
  for (std::size_t k = 0; k < 100; ++k) {
    PointTrack track = strip.tracks[k];
    track.id = static_cast<int32_t>(k);
    std::erase_if(track.observations, [](const PointTrackObservation& o) { return o.imageIndex == 2; });
    if (track.observations.size() == 2) block.push_back(track);
  }
  for (std::size_t k = 130; k < n; ++k)
    std::erase_if(records[k].observations, [](const PointTrackObservationBase& o) { return o.imageIndex == 0; });
  std::size_t sharedByAll = 0;
  for (std::size_t k = 100; k < 130; ++k) sharedByAll += records[k].observations.size() == 3 ? 1 : 0;
  ASSERT_GT(sharedByAll, 10u);
  const std::size_t blockSize = block.size();
  strip.cameras[2].calibrated = false;
  std::vector<std::shared_ptr<AbstractCamera>> sensors{strip.cameras[0].camera->internals().clone()};
  std::vector<int32_t> states(3, isc::PairState::Fresh);
  isc::SceneState scene(&sensors, &records, &strip.cameras, &states);
  scene.calibrated[0] = scene.calibrated[1] = true;
  isc::ConfigParameters config;
  std::mt19937 generator(5);
  scene.trialCount[2] = 1;  // a later trial: the block's points cover a third of the grid
  ASSERT_EQ(isc::calibrateCameraAndAddTracks(2, config, block, scene, generator, LoggerCallbacks{}),
            isc::CameraFailure::None);
  ASSERT_EQ(block.size(), blockSize + sharedByAll);
  for (std::size_t i = blockSize; i < block.size(); ++i) {
    EXPECT_LT(block[i].id, 130);
    EXPECT_EQ(block[i].observations.size(), 3u);
    EXPECT_TRUE(block[i].hasObservationInImage(2));
  }
  EXPECT_FALSE(scene.calibrated[2]);
  EXPECT_FALSE(strip.cameras[2].calibrated);
}

TEST(IncrementalCalibration, PairPosesFollowTheRelativeMotion) {
  Strip strip(2);
  isc::RelativeMotion motion;
  motion.rotation = Eigen::AngleAxisd(0.2, Eigen::Vector3d(0.3, 1.0, 0.1).normalized()).toRotationMatrix();
  motion.translation = Eigen::Vector3d(-1.0, 0.1, 0.05);
  isc::setPairPosesFromDecomposition(0, 1, motion, strip.cameras);
  // World = first camera frame; the second camera sees X as R X + t in its own frame.
  const Eigen::Vector3d X(0.4, -0.3, 6.0);
  const Eigen::Vector3d inSecond = motion.rotation * X + motion.translation;
  const AbstractCamera& lens = strip.cameras[1].camera->internals();
  Eigen::Vector2d normalised, expected, pixel;
  ASSERT_TRUE(lens.cameraToNormalised(inSecond, normalised));
  lens.normalisedToPixel(normalised, expected);
  ASSERT_TRUE(projectToImage(lens, strip.cameras[1].camera->externals(), X, pixel, false));
  EXPECT_LT((pixel - expected).norm(), 1e-6);
  EXPECT_TRUE(strip.cameras[1].camera->externals().position().isApprox(-motion.rotation.transpose() * motion.translation));
}
