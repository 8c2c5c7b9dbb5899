#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kwarel_calibration_processing/TrackOperations.h"
#include "SceneFixtures.h"

using namespace kwarel;
using namespace kwarel::calibration;

TEST(TrackOperations, RemoveTracksByStoredError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double error;
    bool kept;
  } cases[] = {{1.0, true}, {2.5, false}, {7.0, false}, {nan, true}, {-1.0, true}, {2.4999, true}};
  PointTrackVector tracks;
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    PointTrack track;
    track.id = static_cast<int32_t>(k);
    track.error = cases[k].error;
    // Observations that would reproject badly anywhere: the stored error alone decides.
    track.observations.resize(2);
    track.observations[1].pixel = {1e6, 1e6};
    tracks.push_back(track);
  }
  std::vector<std::string> lines;
  LoggerCallbacks logger;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  EXPECT_DOUBLE_EQ(removeTracksByError(tracks, 2.5, logger), 2.0 / 6.0);
  std::vector<int32_t> kept;
  for (const PointTrack& t : tracks) kept.push_back(t.id);
  std::vector<int32_t> expected;
  for (std::size_t k = 0; k < std::size(cases); ++k)
    if (cases[k].kept) expected.push_back(static_cast<int32_t>(k));
  EXPECT_EQ(kept, expected);  // in their order
  EXPECT_EQ(lines, std::vector<std::string>{"Remove tracks error 2 removed from 6"});
  // Nothing removed: no line.
  EXPECT_DOUBLE_EQ(removeTracksByError(tracks, 2.5, logger), 0.0);
  EXPECT_EQ(lines.size(), 1u);
  PointTrackVector none;
  EXPECT_DOUBLE_EQ(removeTracksByError(none, 1.0, logger), 0.0);
}

namespace {

// Four cameras side by side; image 2 is not calibrated.
CameraImageVector rowOfCameras() {
  CameraImageVector cameras;
  for (int k = 0; k < 4; ++k)
    cameras.images.push_back(
        calibration::testing::makeImage("row" + std::to_string(k) + ".jpg", 1, k, 0.0, 0.0));
  cameras.images[2].calibrated = false;
  return cameras;
}

PointTrack trackSeenBy(const CameraImageVector& cameras, const Eigen::Vector3d& X,
                       const std::vector<std::pair<int32_t, double>>& imagesAndWeights) {
  PointTrack track;
  for (const auto& [image, weight] : imagesAndWeights) {
    const CameraImage& camera = cameras[static_cast<std::size_t>(image)];
    PointTrackObservation o = calibration::testing::observation(image, calibration::testing::project(camera, X));
    o.reprojectionWeight = weight;
    track.observations.push_back(o);
  }
  track.position = X + Eigen::Vector3d(0.5, -0.3, 1.0);
  track.error = 5.0;
  return track;
}

}  // namespace

TEST(TrackOperations, LinearTriangulationUsesCalibratedImagesAndNoNegativeWeight) {
  const CameraImageVector cameras = rowOfCameras();
  const Eigen::Vector3d X = calibration::testing::visiblePoint(cameras);
  const LoggerCallbacks quiet;
  const struct {
    const char* name;
    std::vector<std::pair<int32_t, double>> observations;
    bool triangulated;
  } cases[] = {
      {"two calibrated images", {{0, 1.0}, {1, 1.0}}, true},
      {"one calibrated image and one without calibration", {{0, 1.0}, {2, 1.0}}, false},
      {"a negative weight keeps its observation out", {{0, 1.0}, {1, -2.0}}, false},
      {"a weight of zero still counts", {{0, 1.0}, {3, 0.0}}, true},
  };
  for (const auto& c : cases) {
    PointTrack track = trackSeenBy(cameras, X, c.observations);
    const Eigen::Vector3d before = track.position;
    EXPECT_EQ(track.compute3DPointLinear(cameras, quiet), c.triangulated) << c.name;
    // The error is unknown after the call, whether or not a point came out.
    EXPECT_EQ(track.error, -1.0) << c.name;
    if (c.triangulated)
      EXPECT_LT((track.position - X).norm(), 1e-6) << c.name;
    else
      EXPECT_EQ(track.position, before) << c.name;
  }
}

TEST(TrackOperations, WeightedRefinementWithResetWeighsTheObservationsItUses) {
  const CameraImageVector cameras = rowOfCameras();
  const Eigen::Vector3d X = calibration::testing::visiblePoint(cameras);
  const LoggerCallbacks quiet;
  // Used observations get 1, one in the image without calibration 0, a negative weight stays.
  PointTrack track = trackSeenBy(cameras, X, {{0, 0.3}, {1, 1.0}, {2, 1.0}, {3, -1.0}});
  ASSERT_TRUE(track.refine3DPointWithWeights(cameras, 1e-12, true, false, quiet));
  std::vector<double> weights;
  for (const PointTrackObservation& o : track.observations) weights.push_back(o.reprojectionWeight);
  EXPECT_EQ(weights, (std::vector<double>{1.0, 1.0, 0.0, -1.0}));
  EXPECT_LT((track.position - X).norm(), 1e-3);
  // Without reset the weights are only read.
  PointTrack kept = trackSeenBy(cameras, X, {{0, 0.3}, {1, 1.0}, {2, 1.0}, {3, -1.0}});
  ASSERT_TRUE(kept.refine3DPointWithWeights(cameras, 0.01, false, false, quiet));
  weights.clear();
  for (const PointTrackObservation& o : kept.observations) weights.push_back(o.reprojectionWeight);
  EXPECT_EQ(weights, (std::vector<double>{0.3, 1.0, 1.0, -1.0}));
}

TEST(TrackOperations, WeightedRefinementLeavesTheObservationWeightsOut) {
  const CameraImageVector cameras = rowOfCameras();
  const Eigen::Vector3d X = calibration::testing::visiblePoint(cameras);
  const LoggerCallbacks quiet;
  // Pixels off by a few pixels, so that where the refinement lands depends on what it weighs.
  const auto noisy = [&](const std::vector<std::pair<int32_t, double>>& observations) {
    PointTrack track = trackSeenBy(cameras, X, observations);
    const Eigen::Vector2d offsets[] = {{3.0, -2.0}, {-2.5, 1.5}, {2.0, 2.0}, {-1.0, -3.0}};
    for (std::size_t k = 0; k < track.observations.size(); ++k) track.observations[k].pixel += offsets[k];
    return track;
  };
  // The observation weights take no part: 0.3 and 0.6 land where 1 and 1 land.
  PointTrack weighted = noisy({{0, 0.3}, {1, 0.6}, {3, 1.0}});
  PointTrack plain = noisy({{0, 1.0}, {1, 1.0}, {3, 1.0}});
  ASSERT_TRUE(weighted.refine3DPointWithWeights(cameras, 1e-12, false, false, quiet));
  ASSERT_TRUE(plain.refine3DPointWithWeights(cameras, 1e-12, false, false, quiet));
  EXPECT_LT((weighted.position - plain.position).norm(), 1e-9);
  EXPECT_DOUBLE_EQ(weighted.error, plain.error);
  EXPECT_GT(plain.error, 0.0);
  // A weight of 0 (an observation a robust triangulation found far off) takes part too.
  PointTrack zero = noisy({{0, 0.0}, {1, 1.0}, {3, 1.0}});
  ASSERT_TRUE(zero.refine3DPointWithWeights(cameras, 1e-12, false, false, quiet));
  EXPECT_LT((zero.position - plain.position).norm(), 1e-9);
  // Fewer than two usable rays: point and error stay as they were.
  PointTrack single = noisy({{0, 1.0}, {2, 1.0}});
  const Eigen::Vector3d before = single.position;
  EXPECT_FALSE(single.refine3DPointWithWeights(cameras, 0.01, false, false, quiet));
  EXPECT_EQ(single.position, before);
  EXPECT_EQ(single.error, 5.0);
  // The merging steps' form leaves the weights out as well, and goes on from the track's own
  // point: with a target cost any step reaches, it stops after its first step, short of the best
  // point.
  PointTrack merged = noisy({{0, 0.3}, {1, 0.6}, {3, 1.0}});
  PointTrack mergedPlain = noisy({{0, 1.0}, {1, 1.0}, {3, 1.0}});
  ASSERT_TRUE(triangulateTrackWeighted(merged, cameras, 1e-12, false, false, false, quiet));
  ASSERT_TRUE(triangulateTrackWeighted(mergedPlain, cameras, 1e-12, false, false, false, quiet));
  EXPECT_LT((merged.position - mergedPlain.position).norm(), 1e-9);
  EXPECT_LT((merged.position - plain.position).norm(), 1e-2);
  PointTrack early = noisy({{0, 1.0}, {1, 1.0}, {3, 1.0}});
  const Eigen::Vector3d start = early.position;
  ASSERT_TRUE(triangulateTrackWeighted(early, cameras, 1e12, false, false, false, quiet));
  EXPECT_GT((early.position - plain.position).norm(), 1e-3);
  EXPECT_LT((early.position - start).norm(), (plain.position - start).norm());
  // refine3DPointWithWeights goes on from the track's own point the same way.
  PointTrack stored = noisy({{0, 1.0}, {1, 1.0}, {3, 1.0}});
  ASSERT_TRUE(stored.refine3DPointWithWeights(cameras, 1e12, false, false, quiet));
  EXPECT_LT((stored.position - early.position).norm(), 1e-12);
}

TEST(TrackOperations, WeightAndProjectionRemovalsReportTheirCounts) {
  const CameraImageVector cameras = rowOfCameras();
  const Eigen::Vector3d X = calibration::testing::visiblePoint(cameras);
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  logger.debug = [&debug](const std::string& t) { debug.push_back(t); };

  // Weights: the first track loses one observation and stays, the second loses two and goes.
  PointTrackVector weighted{trackSeenBy(cameras, X, {{0, 1.0}, {1, 0.9}, {3, 0.2}}),
                            trackSeenBy(cameras, X, {{0, 0.1}, {1, 0.4}, {3, 1.0}}),
                            trackSeenBy(cameras, X, {{0, 1.0}, {1, 1.0}})};
  EXPECT_DOUBLE_EQ(removeTracksByWeight(weighted, logger, 0.5), 1.0 / 3.0);
  ASSERT_EQ(weighted.size(), 2u);
  EXPECT_EQ(debug, std::vector<std::string>{"Remove tracks weight 1 removed from 2 remP 3"});

  // Projections: a point behind the cameras projects nowhere, so its track goes.
  debug.clear();
  PointTrackVector projected{trackSeenBy(cameras, X, {{0, 1.0}, {1, 1.0}}),
                             trackSeenBy(cameras, X, {{0, 1.0}, {1, 1.0}, {3, 1.0}})};
  projected[0].position = X;
  projected[1].position = cameras[0].camera->externals().position() * 2.0 - X;
  EXPECT_DOUBLE_EQ(removeProjectionsByError(cameras, projected, logger), 0.5);
  EXPECT_EQ(projected.size(), 1u);
  EXPECT_EQ(debug, std::vector<std::string>{"Remove tracks project 1 tracks removed from 1 projections: 3"});
  debug.clear();
  EXPECT_DOUBLE_EQ(removeProjectionsByError(cameras, projected, logger, 2.5), 0.0);
  EXPECT_EQ(debug,
            std::vector<std::string>{"Remove tracks project 0 tracks removed from 1 projections: 0, err thr: 2.500000"});
}

TEST(TrackOperations, RemovingACameraFromTheTracksReportsTheTracksBeforeAndAfter) {
  const CameraImageVector cameras = rowOfCameras();
  const Eigen::Vector3d X = calibration::testing::visiblePoint(cameras);
  std::vector<std::string> debug;
  LoggerCallbacks logger;
  logger.debug = [&debug](const std::string& t) { debug.push_back(t); };
  // Image 1 leaves: the first track keeps two observations, the second keeps one and goes.
  PointTrackVector tracks{trackSeenBy(cameras, X, {{0, 1.0}, {1, 1.0}, {3, 1.0}}),
                          trackSeenBy(cameras, X, {{0, 1.0}, {1, 1.0}}),
                          trackSeenBy(cameras, X, {{0, 1.0}, {3, 1.0}}),
                          trackSeenBy(cameras, X, {{1, 1.0}, {3, 1.0}})};
  EXPECT_DOUBLE_EQ(tracks.removeCameraFromTracks(1, logger), 0.5);
  ASSERT_EQ(tracks.size(), 2u);
  for (const PointTrack& track : tracks)
    for (const PointTrackObservation& o : track.observations) EXPECT_NE(o.imageIndex, 1);
  EXPECT_EQ(debug, std::vector<std::string>{"removeCameraFromTracks 4 -> 2"});
  // An image no track observes: no observation changes, a track with one observation still goes.
  tracks.push_back(trackSeenBy(cameras, X, {{0, 1.0}}));
  EXPECT_DOUBLE_EQ(tracks.removeCameraFromTracks(7, logger), 1.0 / 3.0);
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_EQ(tracks[0].observations.size() + tracks[1].observations.size(), 4u);
  PointTrackVector none;
  EXPECT_EQ(none.removeCameraFromTracks(0, logger), 0.0);
}

// Perspective images of 4000 x 3000 pixels: the borders belong to the image, anything past them
// or in no image goes, and records left with one observation go with it.
TEST(TrackOperations, FeatureInsideKeepsTheBordersAndReportsTheRemovedRecords) {
  const CameraImageVector cameras = rowOfCameras();
  const auto observation = [](int32_t image, double x, double y) {
    PointTrackObservationBase o;
    o.imageIndex = image;
    o.pixel = {x, y};
    return o;
  };
  const struct {
    double x, y;
    bool inside;
  } pixels[] = {{4000.0, 3000.0, true}, {0.0, 0.0, true},     {4000.5, 10.0, false},
                {10.0, 3000.5, false},  {-0.5, 10.0, false},  {2000.0, 1500.0, true}};
  PointTrackStructVector records;
  for (const auto& p : pixels) {
    PointTrackStruct record;
    record.observations = {observation(0, 100.0, 100.0), observation(1, p.x, p.y)};
    records.push_back(record);
  }
  PointTrackStruct noImage;
  noImage.observations = {observation(0, 5.0, 5.0), observation(1, 6.0, 6.0), observation(7, 6.0, 6.0)};
  records.push_back(noImage);
  std::vector<std::string> verbose, debug;
  LoggerCallbacks logger;
  logger.verbose = [&verbose](const std::string& t) { verbose.push_back(t); };
  logger.debug = [&debug](const std::string& t) { debug.push_back(t); };
  EXPECT_DOUBLE_EQ(removeTracksFeatureInside(records, cameras, logger), 3.0 / 7.0);
  ASSERT_EQ(records.size(), 4u);
  std::size_t k = 0;
  for (const auto& p : pixels) {
    if (!p.inside) continue;
    EXPECT_EQ(records[k].observations.at(1).pixel, Eigen::Vector2d(p.x, p.y));
    ++k;
  }
  EXPECT_EQ(records[3].observations.size(), 2u);  // the observation in no image went
  EXPECT_EQ(verbose, std::vector<std::string>{"Analyse automatic tie points."});
  EXPECT_EQ(debug, std::vector<std::string>{"removeTracksFeatureInside 3 removed from 7"});

  // Without a verbose channel nothing is changed.
  logger.verbose = nullptr;
  const std::size_t before = records.size();
  records[0].observations[1].pixel = {-5.0, -5.0};
  EXPECT_THROW(removeTracksFeatureInside(records, cameras, logger), std::bad_function_call);
  EXPECT_EQ(records.size(), before);
  PointTrackStructVector none;
  logger.verbose = [](const std::string&) {};
  EXPECT_DOUBLE_EQ(removeTracksFeatureInside(none, cameras, logger), 0.0);
}
