#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BundleAdjusterCeresImplProbe.h"
#include "BundleTestFakes.h"
#include "BundleTestScenes.h"
#include "kwarel_calibration_bundle/BundleAdjuster.h"
#include "testing/TempDir.h"

namespace kwarel::calibration::bundle {

struct BundleAdjusterProbe {
  static const SensorGrouping& sensorGrouping(const BundleAdjuster& adjuster) { return adjuster.sensorGrouping_; }
};

namespace {

using testing::FakeConstraints;
using testing::FakePriors;
using testing::Messages;

using testing::Scene;

// Cameras 0 and 1 stay at the truth and fix the datum; the others start 2 m and 2° off.
Scene anchoredScene(const testing::SceneOptions& options = {}) {
  Scene scene = testing::makeBrightonScene(options);
  for (const std::uint64_t id : {0u, 1u}) {
    scene.cameras.erase(id);
    scene.cameras.emplace(id, scene.truthCameras.at(id));
  }
  return scene;
}

// Every camera of the scene on one sensor (7).
SensorGrouping oneSensor(const Scene& scene) {
  SensorGrouping grouping;
  for (const auto& [id, camera] : scene.cameras) grouping[7].push_back(id);
  return grouping;
}

// Cameras 2 to 17 adjusted; 0 and 1 fix the datum.
AdjustmentControl adjustedFromThird() {
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  return control;
}

AdjustmentParameters poseParameters() {
  AdjustmentParameters p;
  p.externalsType = OptimExtType::PositionAndOrientation;
  p.internalsTypes = {{7, OptimIntType::None}};
  return p;
}

TEST(BundleAdjuster, RecoversTruthFromPerturbedStartWithOutliers) {
  const Scene scene = anchoredScene();
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  adjuster.setThreadCount(2);
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  BundleSolverSettings settings;
  Messages messages;
  const BundleResult result = adjuster.solve(control, poseParameters(), settings, nullptr, messages.callbacks());
  ASSERT_TRUE(result.success);
  ASSERT_EQ(result.cameras.size(), 18u);
  double worstPosition = 0, worstAngle = 0;
  for (const auto& [id, camera] : result.cameras) {
    const auto& truth = scene.truthCameras.at(id);
    worstPosition = std::max(worstPosition, (camera.externals().position() - truth.externals().position()).norm());
    worstAngle = std::max(worstAngle,
                          (camera.externals().rotation().angles() - truth.externals().rotation().angles()).norm());
  }
  EXPECT_LT(worstPosition, 0.05);
  EXPECT_LT(worstAngle, 0.001);
  // Points seen from four or more images are well determined (two-view points on the short
  // baseline of neighbouring photos are not, nor can their outliers be told apart).
  double squared = 0;
  std::size_t wellSeen = 0, observations = 0;
  for (const auto& [id, track] : result.tracks) {
    observations += track.observations.size();
    if (track.observations.size() < 4) continue;
    squared += (track.point - scene.truthTracks.at(id).point).squaredNorm();
    ++wellSeen;
  }
  ASSERT_GT(wellSeen, 100u);
  EXPECT_LT(std::sqrt(squared / wellSeen), 0.1);

  // The projection noise is re-estimated close to (0.5 px)² per axis, less the share of the
  // residual that the adjusted parameters absorb: σ² (N − P) / N.
  ASSERT_EQ(result.projectionNoise.count(0), 1u);
  const Eigen::Matrix2d noise = result.projectionNoise.at(0).variance;
  const double n = 2.0 * observations;
  const double p = 3.0 * result.tracks.size() + 6.0 * 16;
  const double expected = 0.25 * (n - p) / n;
  EXPECT_NEAR(noise(0, 0), expected, 0.15 * expected);
  EXPECT_NEAR(noise(1, 1), expected, 0.15 * expected);
  EXPECT_NEAR(noise(0, 1), 0.0, 0.05 * expected);

  // Outliers end with small weights, inliers with weights near 1.
  std::size_t lowOutliers = 0;
  for (const std::uint64_t key : scene.outlierObservations) {
    const auto& o = result.tracks.at(key / 1000).observations.at(key % 1000);
    if (o.weight < 0.1) ++lowOutliers;
  }
  EXPECT_GT(scene.outlierObservations.size(), 20u);
  EXPECT_GE(lowOutliers, scene.outlierObservations.size() * 9 / 10);

  bool statistics = false, timing = false;
  for (const auto& line : messages.debug) {
    statistics |= line.rfind("[BundleAdjuster][collectParameters]\t# structure=", 0) == 0;
    timing |= line.rfind("[BundleAdjusterCeresImpl][minimize] ceres-threads=", 0) == 0;
  }
  EXPECT_TRUE(statistics);
  EXPECT_TRUE(timing);
}

// The same block rebuilt on a differently laid-out heap (tracks and cameras inserted in reverse
// order between other allocations) and adjusted on another thread count gives the same result to
// the last bit; with the solver's sums on several threads it need not.
TEST(BundleAdjuster, SameBlockGivesBitIdenticalResultsWhateverTheHeapAndThreads) {
  const Scene scene = anchoredScene();
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  AdjustmentParameters parameters = poseParameters();
  parameters.internalsTypes = {{7, OptimIntType::All}};
  const auto solve = [&](const CameraMap& cameras, const TrackMap& tracks, std::uint64_t threads) {
    BundleAdjuster adjuster(cameras, tracks);
    adjuster.setThreadCount(threads);
    return adjuster.solve(control, parameters, BundleSolverSettings(), nullptr, LoggerCallbacks());
  };
  const BundleResult first = solve(scene.cameras, scene.tracks, 4);
  ASSERT_TRUE(first.success);

  std::vector<std::unique_ptr<std::vector<double>>> ballast;
  CameraMap cameras;
  for (auto it = scene.cameras.rbegin(); it != scene.cameras.rend(); ++it) {
    ballast.push_back(std::make_unique<std::vector<double>>(3 + it->first % 5));
    cameras.emplace(it->first, it->second);
  }
  TrackMap tracks;
  for (auto it = scene.tracks.rbegin(); it != scene.tracks.rend(); ++it) {
    if (it->first % 3 == 0) ballast.push_back(std::make_unique<std::vector<double>>(7));
    tracks.emplace(it->first, it->second);
  }
  for (std::size_t k = 0; k < ballast.size(); k += 2) ballast[k].reset();

  for (const std::uint64_t threads : {1u, 3u}) {
    const BundleResult again = solve(cameras, tracks, threads);
    ASSERT_TRUE(again.success);
    ASSERT_EQ(again.cameras.size(), first.cameras.size());
    for (const auto& [id, camera] : first.cameras) {
      double a[6], b[6];
      camera.externals().getParameters(a, OptimExtType::PositionAndOrientation);
      again.cameras.at(id).externals().getParameters(b, OptimExtType::PositionAndOrientation);
      EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << "camera " << id << ", " << threads << " threads";
      EXPECT_EQ(camera.internals().parameters(), again.cameras.at(id).internals().parameters()) << id;
    }
    ASSERT_EQ(again.tracks.size(), first.tracks.size());
    std::size_t differing = 0;
    for (const auto& [id, track] : first.tracks) {
      const BundleTrack& other = again.tracks.at(id);
      EXPECT_EQ(other.block, nullptr);
      if (std::memcmp(track.point.data(), other.point.data(), 3 * sizeof(double)) != 0) ++differing;
      for (const auto& [camera, o] : track.observations)
        if (o.weight != other.observations.at(camera).weight) ++differing;
    }
    EXPECT_EQ(differing, 0u) << threads << " threads";
  }
}

// Without a projection-information provider every observation falls into group 0, named after
// its index, with outlier density 1e-5 and no Cauchy loss.
TEST(BundleAdjuster, WithoutProjectionProviderAllObservationsFormGroupZero) {
  const Scene scene = anchoredScene();
  BundleAdjusterCeresImpl impl(scene.cameras, scene.tracks, oneSensor(scene), adjustedFromThird(), poseParameters(),
                               BundleSolverSettings());
  ASSERT_TRUE(impl.minimize(1).success);
  ASSERT_EQ(BundleAdjusterCeresImplProbe::models(impl).count(0), 1u);
  const auto& model = *BundleAdjusterCeresImplProbe::models(impl).at(0);
  EXPECT_EQ(model.name, "proj-undefined-group-index-0");
  EXPECT_NEAR(const_cast<common::ErrorModel&>(model).errorDistribution()->outlierDensity(), 1e-5, 1e-15);
  // Every observation of a track seen by an adjusted camera and at least one more.
  std::size_t observations = 0;
  for (const auto& [id, track] : scene.tracks) {
    bool adjusted = false;
    for (const auto& [camera, o] : track.observations) adjusted |= camera >= 2;
    if (adjusted && track.observations.size() >= 2) observations += track.observations.size();
  }
  EXPECT_EQ(static_cast<std::size_t>(model.residualCount), observations);
}

// While it runs, the adjuster keeps the points' parameter blocks one after another in track
// order, so that the solver's order of them (by address) is the tracks' order.
TEST(BundleAdjuster, PointBlocksLieInTrackOrder) {
  const Scene scene = anchoredScene();
  SensorGrouping grouping;
  for (const auto& [id, camera] : scene.cameras) grouping[7].push_back(id);
  BundleAdjusterCeresImpl impl(scene.cameras, scene.tracks, grouping, AdjustmentControl{{2, 3}, true},
                               poseParameters(), BundleSolverSettings());
  const double* previous = nullptr;
  for (const auto& [id, track] : BundleAdjusterCeresImplProbe::tracks(impl)) {
    ASSERT_NE(track.block, nullptr);
    if (previous != nullptr) { EXPECT_EQ(track.parameters(), previous + 3) << id; }
    previous = track.parameters();
    EXPECT_EQ(track.pointValue(), scene.tracks.at(id).point);
  }
}

// The problem's scalar parameter count, points included, decides between the dense and the
// sparse Schur solver: many tie points push even a few cameras past the limit to the sparse
// library, and a larger block with fewer points stays dense.
TEST(BundleAdjuster, SchurSolverFollowsTheScalarParameterCount) {
  struct Case {
    const char* name;
    int cameras, points;
    const char* solver;
  };
  for (const Case& c : {Case{"18 cameras, 12000 points", 18, 12000, "SPARSE_SCHUR"},
                        Case{"180 cameras, 3000 points", 180, 3000, "DENSE_SCHUR"}}) {
    SCOPED_TRACE(c.name);
    const Scene scene = testing::makeGridScene(c.cameras, c.points);
    SensorGrouping grouping;
    AdjustmentControl control;
    for (const auto& [id, camera] : scene.cameras) {
      grouping[7].push_back(id);
      control.cameraIds.push_back(id);
    }
    BundleSolverSettings settings;
    settings.emIterations = 1;
    settings.maxIterations = 1;
    BundleAdjusterCeresImpl impl(scene.cameras, scene.tracks, grouping, control, poseParameters(), settings);
    impl.setProviders(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    std::string summary;
    LoggerCallbacks logger;
    logger.debug = [&](const std::string& line) {
      if (line.find("[BundleAdjusterCeresImpl][minimize] ceres-threads=") == 0) summary = line;
    };
    impl.setCallbacks(nullptr, logger);
    ASSERT_FALSE(BundleAdjusterCeresImplProbe::linearSolverUsed(impl).has_value());
    ASSERT_TRUE(impl.minimize(2).success);
    if (std::string(c.solver) == "DENSE_SCHUR")
      ASSERT_LE(BundleAdjusterCeresImplProbe::parameterCount(impl), kDenseSchurLimit);
    else
      ASSERT_GT(BundleAdjusterCeresImplProbe::parameterCount(impl), kDenseSchurLimit);
    ASSERT_TRUE(BundleAdjusterCeresImplProbe::linearSolverUsed(impl).has_value());
    EXPECT_STREQ(ceres::LinearSolverTypeToString(*BundleAdjusterCeresImplProbe::linearSolverUsed(impl)), c.solver);
    // The timing line gives the threads and the phases' times only.
    EXPECT_EQ(summary.find("linear-solver"), std::string::npos) << summary;
    EXPECT_NE(summary.find(", preproc="), std::string::npos) << summary;
    EXPECT_NE(summary.find("s poitproc="), std::string::npos) << summary;
  }
}

// Without any noise the fitted determinant falls below the double epsilon under the default
// bound of 1e-20, the normaliser becomes 0 and every observation's weight with it; a bound of
// 0.01 keeps the weights. Synthetic blocks therefore carry noise. (The start is 2 m and 2° off.)
TEST(BundleAdjuster, NoiseFreeDataNeedsANoiseBound) {
  testing::SceneOptions options;
  options.pointsPerSide = 8;
  options.pixelNoise = 0.0;
  options.outlierShare = 0.0;
  const Scene scene = anchoredScene(options);
  AdjustmentControl control;
  for (std::uint64_t i = 2; i < 18; ++i) control.cameraIds.push_back(i);
  for (const double bound : {1e-20, 0.01}) {
    BundleAdjuster adjuster(scene.cameras, scene.tracks);
    BundleSolverSettings settings;
    settings.minNoiseDeterminant = bound;
    const BundleResult result = adjuster.solve(control, poseParameters(), settings, nullptr, LoggerCallbacks());
    ASSERT_TRUE(result.success);
    double largest = 0, smallest = 1;
    for (const auto& [id, track] : result.tracks)
      for (const auto& [camera, o] : track.observations) {
        largest = std::max(largest, o.weight);
        smallest = std::min(smallest, o.weight);
      }
    if (bound < 1e-10) {
      // Once every weight has collapsed the next fit has no weight at all and falls back to the
      // upper bound, which leaves the weights near zero.
      EXPECT_LT(largest, 1e-3);
    } else {
      EXPECT_GT(smallest, 0.99);
    }
  }
}

TEST(BundleAdjuster, NothingToAdjustIsReportedNotSolved) {
  const Scene scene = anchoredScene();
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  Messages messages;
  const BundleResult result =
      adjuster.solve(AdjustmentControl{{}, false}, poseParameters(), BundleSolverSettings(), nullptr,
                     messages.callbacks());
  EXPECT_FALSE(result.success);
  EXPECT_TRUE(result.cameras.empty());
  ASSERT_EQ(messages.warning.size(), 1u);
  EXPECT_EQ(messages.warning[0], "[BundleAdjuster][minimize]\tNo projections errors! Aborting.");
}

TEST(BundleAdjuster, SensorGroupingFollowsInternals) {
  const Scene scene = testing::makeBrightonScene({.pointsPerSide = 3});
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  ASSERT_EQ(BundleAdjusterProbe::sensorGrouping(adjuster).size(), 1u);
  EXPECT_EQ(BundleAdjusterProbe::sensorGrouping(adjuster).at(7).size(), 18u);
}

TEST(BundleAdjuster, BearingVectorsNeedStructure) {
  const Scene scene = anchoredScene({.pointsPerSide = 3});
  BundleAdjuster adjuster(scene.cameras, scene.tracks);
  AdjustmentParameters p = poseParameters();
  p.useBearingVectors = true;
  try {
    adjuster.solve(AdjustmentControl{{2, 3}, false}, p, BundleSolverSettings(), nullptr, LoggerCallbacks());
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Bearing vector error requires adjusting the structure");
  }
}

}  // namespace
}  // namespace kwarel::calibration::bundle
