/*
 * Checks the estimate of a raster resolution from the density of a point cloud. The estimator
 * pulls points in batches through a provider, counts the occupied cells of a grid that starts at
 * 0.5 m, and returns the square root of the cell area over the mean number of points per occupied
 * cell. Further checks cover batch sizes, progress, cancellation and a provider that returns the
 * wrong number of points.
 */
#include <gdal.h>
#include <gtest/gtest.h>

#include "kwarel_dsm/Resolution.h"

#include "../src/ResolutionLimits.h"
#include "kwarel_model/UserInterruption.h"
#include "testing/SharedData.h"

using namespace kwarel;
using namespace kwarel::dsm;

namespace {
// The provider keeps a reference to the cloud, which must outlive it, and copies out count points
// from start; the two together must not exceed the cloud's size. If calls is given, it records
// each request.
BatchProvider from(const Points& cloud, std::vector<std::pair<size_t, size_t>>* calls = nullptr) {
  return [&cloud, calls](Points& out, size_t start, size_t count) {
    if (calls) calls->emplace_back(start, count);
    out.assign(cloud.begin() + static_cast<std::ptrdiff_t>(start),
               cloud.begin() + static_cast<std::ptrdiff_t>(start + count));
  };
}
const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};
const auto noProgress = [](double) {};
const auto go = [] { return false; };
}  // namespace

TEST(Resolution, SmallClouds) {
  const Points one = {{0.1f, 0.1f, 0}};
  EXPECT_DOUBLE_EQ(*estimateResolution(from(one), 1, quiet, noProgress, go), 0.5);
  const Points four = {{0.1f, 0.1f, 0}, {0.2f, 0.3f, 0}, {0.4f, 0.4f, 0}, {0.5f, 0.5f, 0}};  // 0.5 is in cell 1
  // Four points in one cell give sqrt(0.25 / 4) = 0.25, where the single point above gives
  // sqrt(0.25 / 1) = 0.5.
  EXPECT_DOUBLE_EQ(*estimateResolution(from(four), 4, quiet, noProgress, go), 0.25);
  const Points split = {{0.5f, 0.1f, 0}, {0.5000001f, 0.1f, 0}};  // cells 1 and 2
  EXPECT_DOUBLE_EQ(*estimateResolution(from(split), 2, quiet, noProgress, go), 0.5);
  std::vector<std::string> errors;
  EXPECT_FALSE(estimateResolution(
      from(one), 0, [&](model::LogLevel, const std::string& m) { errors.push_back(m); }, noProgress, go));
  EXPECT_EQ(errors, std::vector<std::string>{"estimateResolution, points count cannot be null."});
}

TEST(Resolution, BatchesCoarseningAndFailures) {
  // 40 x 40 points 0.25 apart: with at most 100 cells the grid coarsens to 4 m cells.
  Points grid;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) grid.push_back({0.1f + 0.25f * i, 0.1f + 0.25f * j, 0});
  std::vector<std::pair<size_t, size_t>> calls;
  std::vector<double> progress;
  // 1000 limits a batch and 100 the number of cells. The 1600 points come as 1000 and 600, so the
  // progress after the first batch is 1000 / 1600 = 62.5 percent.
  const auto r = detail::estimateResolutionWithLimits(from(grid, &calls), grid.size(), quiet,
                                                      [&](double p) { progress.push_back(p); }, go, 1000, 100);
  ASSERT_TRUE(r);
  EXPECT_NEAR(*r, 0.25, 0.05);
  EXPECT_EQ(calls, (std::vector<std::pair<size_t, size_t>>{{0, 1000}, {1000, 600}}));
  EXPECT_EQ(progress, (std::vector<double>{0.0, 62.5, 100.0}));
  EXPECT_THROW(estimateResolution(from(grid), grid.size(), quiet, noProgress, [] { return true; }),
               model::UserInterruption);
  try {
    estimateResolution([](Points& out, size_t, size_t) { out.resize(1); }, 10, quiet, noProgress, go);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Number of points retrieved by provider is different than asked.");
  }
}

// The limits of the estimate itself: a million cells of a line of points 0.5 m apart coarsen the
// grid once (two points per 1 m cell); one cell fewer does not.
TEST(Resolution, MillionCellsCoarsenTheGrid) {
  struct Case {
    size_t points;
    double expected;
  };
  for (const Case c : {Case{1000000, std::sqrt(0.5)}, Case{999999, 0.5}}) {
    Points line;
    line.reserve(c.points);
    // Near 500000 floats are 0.03125 apart, so the offset 0.1 turns into 0.09375 and each point
    // still falls into its own 0.5 m cell.
    for (size_t i = 0; i < c.points; ++i) line.push_back({0.1f + 0.5f * static_cast<float>(i), 0.1f, 0});
    const auto r = estimateResolution(from(line), line.size(), quiet, noProgress, go);
    ASSERT_TRUE(r);
    EXPECT_NEAR(*r, c.expected, 1e-12) << c.points;
  }
}

TEST(Resolution, RealSurfacePixelCentres) {
  TILLORA_REQUIRE_SHARED_DATA(path, "fieldimager_dsm/EX_DSM0.tif");
  GDALAllRegister();
  GDALDatasetH ds = GDALOpen(path.string().c_str(), GA_ReadOnly);
  ASSERT_TRUE(ds);
  const int cols = GDALGetRasterXSize(ds), rows = GDALGetRasterYSize(ds);
  double gt[6];
  GDALGetGeoTransform(ds, gt);
  GDALClose(ds);
  // Every pixel centre, the origin at the raster's lower-left corner.
  Points centres;
  // Rows run downwards in the raster, so y is counted from the bottom. gt[1] is the pixel width
  // and serves both axes.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      centres.push_back({static_cast<float>((c + 0.5) * gt[1]), static_cast<float>((rows - r - 0.5) * gt[1]), 0});
  const auto res = estimateResolution(from(centres), centres.size(), quiet, noProgress, go);
  ASSERT_TRUE(res);
  // 5244 occupied cells, 215 points each on average: sqrt(0.25 / 215).
  EXPECT_NEAR(*res, std::sqrt(0.25 / 215), 1e-12);
  EXPECT_NEAR(*res, 0.0341, 5e-5);
}
