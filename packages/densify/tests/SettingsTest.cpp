/*
 * Pins the default values of a freshly constructed Parameters record, group by group, so that a
 * changed default shows up here before it shifts the results of a run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "kwarel_densify/Settings.h"

using namespace kwarel::densify;

TEST(Settings, DefaultsOfAFreshRecord) {
  const Parameters p;
  EXPECT_EQ(p.exp.cellSize, 2);
  // An ASSERT, not an EXPECT: the next check indexes element 2, which must not run on a shorter
  // list.
  ASSERT_EQ(p.exp.neighborOffsets.size(), 4u);
  EXPECT_EQ(p.exp.neighborOffsets[2], std::make_pair(0, -1));
  EXPECT_EQ(p.exp.maxProcessingPatchCount, 65536u);
  EXPECT_FALSE(p.exp.minExpansionRate.has_value());
  EXPECT_EQ(p.exp.switchToCPUThreshold, 1000);
  // Cosine falls as the angle grows, so the maximum angle has the smaller of the two values.
  EXPECT_NEAR(p.init.cosMaxAngle, 0.1736481f, 1e-7);
  EXPECT_NEAR(p.init.cosMinAngle, 0.9998477f, 1e-7);
  EXPECT_EQ(p.init.znccThreshold, 0.7f);
  EXPECT_EQ(p.init.maxCandidateRefCam, 5);
  EXPECT_EQ(p.opt.maxIterations, 10u);
  EXPECT_NEAR(p.opt.finiteDiffEpsilon, 0.00031622776f, 1e-10);
  EXPECT_EQ(p.opt.diffMethod, DiffMethod::Exact);
  EXPECT_EQ(p.score.gridSize, 7);
  EXPECT_EQ(p.score.imageLevel, 1);
  EXPECT_EQ(p.score.dMethod, DispersionMethod::Mad);
  EXPECT_EQ(p.score.anchor, kwarel::InterpAnchor::Center);
  EXPECT_EQ(p.image.softRankFilterWindow, 7);
  EXPECT_EQ(p.image.downscalingKernel, (std::vector<int32_t>{1, 4, 6, 4, 1}));
  EXPECT_EQ(p.cluster.minSharedPointCount, 10);
  EXPECT_FALSE(p.filter.maxDepth.has_value());
  EXPECT_EQ(p.colorDeviationThreshold, 200);
  EXPECT_DOUBLE_EQ(p.seedInRoiRatioThreshold, 0.1);
}
