#include <gtest/gtest.h>

#include "SyntheticBlock.h"
#include "kwarel_calibration_impl/TrackTriangulation.h"
#include "kwarel_calibration_types/GaussNoise.h"

using namespace kwarel;
using namespace kwarel::calibration;

namespace {

synthetic::Block calibratedBlock() {
  synthetic::Block block = synthetic::makeBlock(4, 1, 0);
  synthetic::placeAtTruth(block);
  return block;
}

}  // namespace

TEST(TrackTriangulation, OutlyingObservationGetsTheLeastWeight) {
  // A point seen by the ten photos of two lines around it, one observation 100 px off.
  synthetic::Block block = synthetic::makeBlock(5, 2, 0);
  synthetic::placeAtTruth(block);
  const Eigen::Vector3d X(27.0, 13.0, 0.5);
  PointTrack track = synthetic::trackOf(block, X, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.7);
  track.observations[2].pixel += Eigen::Vector2d(100.0, -40.0);
  track.position = X + Eigen::Vector3d(0.3, -0.2, 0.4);  // a rough start
  LoggerCallbacks logger;
  std::vector<std::string> lines;
  logger.info = [&lines](const std::string& t) { lines.push_back(t); };
  TrackTriangulationContext context(&block.cameras, &logger);
  const double start = (track.position - X).norm();
  ASSERT_TRUE(context.bundleStrEM(track, 625.0, true));
  // With one wrong observation among ten the noise covariance stretches along its residual, so
  // its weight drops least of all but stays high; the point moves towards the truth.
  for (const int j : {0, 1, 3, 4, 5, 6, 7, 8, 9})
    EXPECT_LT(track.observations[2].reprojectionWeight, track.observations[j].reprojectionWeight) << j;
  EXPECT_LT((track.position - X).norm(), 0.5 * start);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().rfind("Init error ", 0), 0u);
  EXPECT_EQ(lines.back().rfind("noise: ", 0), 0u);
  // Quiet without verbose.
  PointTrack again = synthetic::trackOf(block, X, {0, 1}, 0.7);
  lines.clear();
  EXPECT_TRUE(context.bundleStrEM(again, 625.0, false));  // two observations: dof 1 is enough
  EXPECT_TRUE(lines.empty());
}

TEST(TrackTriangulation, RefusalsLeaveTheTrackAsItWas) {
  synthetic::Block block = calibratedBlock();
  const Eigen::Vector3d X(20.0, 1.0, 0.5);
  LoggerCallbacks logger;
  TrackTriangulationContext context(&block.cameras, &logger);
  // Only one observation in a calibrated image.
  PointTrack track = synthetic::trackOf(block, X, {0, 1}, 0.7);
  block.cameras[1].calibrated = false;
  const PointTrack before = track;
  EXPECT_FALSE(context.bundleStrEM(track, 625.0, false));
  EXPECT_EQ(track.position, before.position);
  EXPECT_EQ(track.error, before.error);
  EXPECT_EQ(track.observations[0].reprojectionWeight, 1.0);
  // The ray of a usable observation is filled in on the way.
  EXPECT_GT(track.observations[0].ray.norm(), 0.5);
}

TEST(TrackTriangulation, ExactObservationsKeepFullWeights) {
  synthetic::Block block = calibratedBlock();
  const Eigen::Vector3d X(15.0, -2.0, 1.0);
  PointTrack track = synthetic::trackOf(block, X, {0, 1, 2, 3}, 0.0);
  LoggerCallbacks logger;
  TrackTriangulationContext context(&block.cameras, &logger);
  ASSERT_TRUE(context.bundleStrEM(track, 625.0, false));
  // The noise floor of 5 px per axis keeps the weights of exact observations near 1.
  for (const PointTrackObservation& o : track.observations) EXPECT_GT(o.reprojectionWeight, 0.99);
  EXPECT_LT((track.position - X).norm(), 1e-6);
  EXPECT_LT(track.error, 1e-10);
}

TEST(TrackTriangulation, ControlPointRefinementSetsItsActiveFlag) {
  synthetic::Block block = calibratedBlock();
  const Eigen::Vector3d X(18.0, 0.5, 0.5);
  LoggerCallbacks logger;
  TrackTriangulationContext context(&block.cameras, &logger);
  struct Case {
    std::vector<int> images;
    bool before;
    bool refined;
  };
  // Two observations place the point; one does not, and an active point loses its flag.
  for (const Case& c : {Case{{0, 1, 2}, false, true}, Case{{0}, true, false}}) {
    PointTrackControl control;
    static_cast<PointTrack&>(control) = synthetic::trackOf(block, X, c.images, 0.5);
    control.active = c.before;
    EXPECT_EQ(context.refineControlTrack(control, 625.0, false), c.refined) << c.images.size();
    EXPECT_EQ(control.active, c.refined) << c.images.size();
  }
}

TEST(ImageNoise, RegularizedCovarianceAndItsInverse) {
  // Lower bound 0.01, upper 1e20: the determinant d of the covariance decides.
  const struct {
    Eigen::Matrix2d covariance;
    bool kept;
    Eigen::Matrix2d expected;
  } cases[] = {
      {(Eigen::Matrix2d() << 4, 1, 1, 2).finished(), true, (Eigen::Matrix2d() << 4, 1, 1, 2).finished()},
      // d = 0.0025: scaled by sqrt(0.01 / d) = 2, the shape kept.
      {Eigen::Matrix2d::Identity() * 0.05, true, Eigen::Matrix2d::Identity() * 0.1},
      // d below 1e-10 or at the upper bound: sqrt(bound) x identity.
      {Eigen::Matrix2d::Zero(), false, Eigen::Matrix2d::Identity() * 0.1},
      {Eigen::Matrix2d::Identity() * 1e10, false, Eigen::Matrix2d::Identity() * 1e10},
  };
  for (const auto& c : cases) {
    GaussNoise<double, 2> a, b;
    a.variance = b.variance = c.covariance;
    EXPECT_EQ(a.regularizeAndInvert(), c.kept);
    EXPECT_EQ(b.normalize(), c.kept);
    EXPECT_LT((a.variance - c.expected).norm(), 1e-9 * c.expected.norm());
    EXPECT_LT((a.inverseVariance * a.variance - Eigen::Matrix2d::Identity()).norm(), 1e-9);
    EXPECT_NEAR(a.normalisation, 1.0 / std::sqrt(4 * M_PI * M_PI * a.variance.determinant()),
                1e-9 * a.normalisation);
    EXPECT_EQ(a.variance, b.variance);
  }
}
