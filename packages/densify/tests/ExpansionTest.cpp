#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "FakeDevice.h"
#include "ReadBack.h"
#include "SyntheticBlock.h"

using namespace kwarel;
using namespace kwarel::densify;
using namespace kwarel::densify::testing;

namespace {

// Few workers: the runs open many short parallel regions, which crawl on an oversubscribed host.
constexpr int kThreads = 2;

struct RunOutcome : ReadBack {
  double filledFraction = 0.0;
  std::string log;
  double progressSum = 0.0;
};

RunOutcome runExpansion(const SyntheticBlock& block, PreparedCluster& cluster, int threads) {
  RunOutcome r;
  StoreStream store = std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
  uint64_t stats[2] = {0, 0};
  ExpansionResult result = expandScene(
      threads, cluster.settings.exp, cluster.settings.init, cluster.settings.opt, cluster.settings.score,
      block.cameras, block.luts, cluster.neighbours, block.imageSet, cluster.state, cluster.queue, store, stats,
      [&](double d) {
        EXPECT_GT(d, 0.0);
        r.progressSum += d;
      },
      [&](model::LogLevel, const std::string& text) { r.log += text; });
  EXPECT_FALSE(store);
  r.read(result.pointProvider, *result.store);
  uint64_t filled = 0, total = 0;
  for (const CellGrid& g : cluster.state.cellGrids) {
    total += g.cells.size();
    for (uint8_t c : g.cells) filled += (c & 0x80) == 0 ? 1 : 0;
  }
  r.filledFraction = static_cast<double>(filled) / static_cast<double>(total);
  EXPECT_GT(stats[0], 0u);
  return r;
}

// Depth error relative to the distance from the reference camera, and normal error in degrees.
void checkOnSurface(const SyntheticBlock& block, const RunOutcome& r, double maxRelative, double maxMedianDegrees,
                    double allowedOff = 0.01) {
  ASSERT_FALSE(r.positions.empty());
  std::vector<double> angles;
  int off = 0;
  for (std::size_t i = 0; i < r.positions.size(); ++i) {
    const auto& P = r.positions[i];
    const Vec3f C = block.cameras.center(r.refs[i]);
    const Eigen::Vector3d X(P[0], P[1], P[2]);
    const Eigen::Vector3d d = (X - C.cast<double>()).normalized();
    const double depth = (X - C.cast<double>()).norm();
    // Relative distance along the viewing ray to the nearest surface.
    double best = 1e30;
    const TexturedPlane* nearest = &block.planes.front();
    for (const TexturedPlane& plane : block.planes) {
      const double t = -(C.cast<double>() - plane.point).dot(plane.normal) / d.dot(plane.normal);
      const double e = std::abs(depth - t) / t;
      if (e < best) {
        best = e;
        nearest = &plane;
      }
    }
    if (best > maxRelative) ++off;
    const TexturedPlane& plane = *nearest;
    const Eigen::Vector3d n(r.normals[i][0], r.normals[i][1], r.normals[i][2]);
    angles.push_back(std::acos(std::clamp(n.normalized().dot(plane.normal), -1.0, 1.0)) * 180.0 / M_PI);
  }
  std::nth_element(angles.begin(), angles.begin() + angles.size() / 2, angles.end());
  EXPECT_LT(angles[angles.size() / 2], maxMedianDegrees);
  // Points at a step's edge may straddle both levels; all but a few lie on a surface.
  EXPECT_LT(static_cast<double>(off), allowedOff * static_cast<double>(r.positions.size()) + 0.5)
      << off << " of " << r.positions.size();
}

}  // namespace

TEST(ExpandScene, NadirBlockDensifiesOnItsPlane) {
  const SyntheticBlock block({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}});
  PreparedCluster cluster;
  prepareCluster(block, cluster, 150, kThreads);
  ASSERT_GT(cluster.acceptedSeeds, 30);
  const RunOutcome r = runExpansion(block, cluster, kThreads);
  std::cout << r.log << "points " << r.positions.size() << " filled " << r.filledFraction << "\n";
  checkOnSurface(block, r, 0.005, 5.0);
  EXPECT_GT(r.filledFraction, 0.5);
  EXPECT_NE(r.log.find("generated " + std::to_string(r.positions.size()) + " points, "), std::string::npos);
  EXPECT_NEAR(r.progressSum, 1.0, 0.011);
}

namespace {

// A smaller block of 2 lines of 3 cameras.
void densifiesOn(std::vector<TexturedPlane> surfaces, double maxRelative, double minFilled, double allowedOff) {
  const SyntheticBlock block(std::move(surfaces), 2, 3);
  PreparedCluster cluster;
  cluster.settings.exp.cellSize = 4;
  prepareCluster(block, cluster, 150, kThreads);
  ASSERT_GT(cluster.acceptedSeeds, 30);
  const RunOutcome r = runExpansion(block, cluster, kThreads);
  std::cout << r.log << "points " << r.positions.size() << " filled " << r.filledFraction << "\n";
  checkOnSurface(block, r, maxRelative, 5.0, allowedOff);
  EXPECT_GT(r.filledFraction, minFilled);
}

}  // namespace

TEST(ExpandScene, TiltedPlane) {
  const double a = 12.0 * M_PI / 180.0;
  densifiesOn({{Eigen::Vector3d(13.6, 6.8, 0), Eigen::Vector3d(std::sin(a), 0, std::cos(a))}}, 0.005, 0.5, 0.01);
}

TEST(ExpandScene, TwoLevelStep) {
  TexturedPlane upper{Eigen::Vector3d(0, 0, 4), Eigen::Vector3d(0, 0, 1)};
  upper.xMin = 13.6;
  // Patches across the edge of the step may sit between the two levels.
  densifiesOn({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}, upper}, 0.005, 0.4, 0.03);
}

// The run over the GPU back end, on a device emulated on the host, grows the same surface.
TEST(ExpandScene, GpuBackEndOnTheFakeDevice) {
  const SyntheticBlock block({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 2, 3);
  PreparedCluster cluster;
  cluster.settings.exp.cellSize = 4;
  prepareCluster(block, cluster, 150, kThreads);
  patchscores::testing::FakeDevice device;
  patchscores::GpuImageSetPtr images = patchscores::createGpuImageSet(device);
  patchscores::loadImages(*images, block.providers);
  ExpansionState<patchscores::GpuScoreWorkspace> state;
  // A threshold of 1 sends every batch to the device kernels.
  state.referenceData = patchscores::createGpuScoreWorkspace(1, device);
  state.cellGrids = cluster.state.cellGrids;
  StoreStream store = std::make_unique<std::stringstream>();
  uint64_t stats[2] = {0, 0};
  const Parameters& s = cluster.settings;
  ExpansionResult result = expandScene(kThreads, s.exp, s.init, s.opt, s.score, block.cameras, block.luts, cluster.neighbours,
                                       *images, state, cluster.queue, store, stats, {}, {});
  RunOutcome r;
  r.read(result.pointProvider, *result.store);
  EXPECT_GT(device.launches, 0);
  EXPECT_GT(stats[1], 0u);  // device bytes are counted
  EXPECT_GT(r.positions.size(), 1000u);
  // The texture unit interpolates with 8-bit weights: a few more points stray.
  checkOnSurface(block, r, 0.005, 5.0, 0.02);
}

TEST(ExpandScene, IterationLimitZeroWritesTheFirstPointsOnly) {
  const SyntheticBlock block({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 2, 3);
  PreparedCluster cluster;
  prepareCluster(block, cluster, 150, kThreads);
  const std::size_t seeds = cluster.queue.seedCount();
  ASSERT_GT(seeds, 0u);
  cluster.settings.exp.maxExpansionIterations = 0;
  const RunOutcome r = runExpansion(block, cluster, kThreads);
  EXPECT_GT(r.positions.size(), 0u);
  EXPECT_LE(r.positions.size(), seeds);
  EXPECT_LT(cluster.queue.seedCount(), seeds);  // no neighbour was queued
  EXPECT_EQ(r.progressSum, 0.0);
  EXPECT_EQ(r.log.find("makeNeighborCandidatePatches"), std::string::npos);
}

// The worker count only shares the work out: one worker and several write the same points.
// The new seeds of an iteration are queued in thread order, so the team size decides the order
// in which the cloud grows: the same team always writes the same points, another team the same
// surface with about as many points.
TEST(ExpandScene, ATeamAlwaysWritesTheSamePoints) {
  const SyntheticBlock block({{Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(0, 0, 1)}}, 2, 3);
  std::vector<RunOutcome> runs;
  for (int threads : {3, 3, 1}) {
    PreparedCluster cluster;
    cluster.settings.exp.cellSize = 4;
    prepareCluster(block, cluster, 150, threads);
    runs.push_back(runExpansion(block, cluster, threads));
  }
  ASSERT_GT(runs[0].positions.size(), 1000u);
  EXPECT_EQ(runs[0].positions, runs[1].positions);
  EXPECT_EQ(runs[0].normals, runs[1].normals);
  EXPECT_EQ(runs[0].refs, runs[1].refs);
  EXPECT_EQ(runs[0].levels, runs[1].levels);
  EXPECT_EQ(runs[0].scores, runs[1].scores);
  EXPECT_EQ(runs[0].qualities, runs[1].qualities);
  EXPECT_EQ(runs[0].filledFraction, runs[1].filledFraction);
  std::cout << "points " << runs[0].positions.size() << " and " << runs[2].positions.size() << ", filled "
            << runs[0].filledFraction << " and " << runs[2].filledFraction << "\n";
  const double one = static_cast<double>(runs[2].positions.size());
  EXPECT_NEAR(static_cast<double>(runs[0].positions.size()), one, 0.05 * one);
  EXPECT_NEAR(runs[0].filledFraction, runs[2].filledFraction, 0.02);
  checkOnSurface(block, runs[0], 0.005, 5.0, 0.02);
  checkOnSurface(block, runs[2], 0.005, 5.0, 0.02);
}
