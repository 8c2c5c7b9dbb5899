// The seam triangulation: its input checks, the points each tile contributes and the numbering
// of its vertices.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <set>

#include "TileSink.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_dsm/Triangulation.h"
#include "kwarel_model/UserInterruption.h"

using namespace kwarel;
using namespace kwarel::dsm;
using namespace dsmtest;

namespace {

const model::LogFunction quiet = [](model::LogLevel, const std::string&) {};

Points grid(double x0, double y0, double w, double h, double step) {
  Points pts;
  for (double x = x0 + step / 2; x < x0 + w; x += step)
    for (double y = y0 + step / 2; y < y0 + h; y += step)
      pts.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + y)});
  return pts;
}

}  // namespace

TEST(Seam, InputChecks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const IDWParameters p(0.1);
  const PointsProvider none = [](const BBox&) { return Points{}; };
  const auto message = [&](const std::vector<BBox>& boxes, DsmParameters params) -> std::string {
    try {
      makeIDWInitialTriangulation(1, boxes, none, params, p, quiet, model::NoOp(), model::NoOpBool<false>());
    } catch (const std::invalid_argument& e) {
      return e.what();
    }
    return "";
  };
  const std::vector<BBox> one = {BBox(0, 1, 0, 1)};
  EXPECT_EQ(message({}, {0.1, 0.2, -10000}), "makeIDWInitialTriangulation: no bounding box provided");
  EXPECT_EQ(message(one, {0.1, -0.2, -10000}), "makeIDWInitialTriangulation: invalid border size parameter value");
  EXPECT_EQ(message(one, {0.1, nan, -10000}), "makeIDWInitialTriangulation: invalid border size parameter value");
  EXPECT_EQ(message(one, {0.0, 0.2, -10000}), "makeIDWInitialTriangulation: invalid resolution parameter value");
  EXPECT_EQ(message(one, {nan, 0.2, -10000}), "makeIDWInitialTriangulation: invalid resolution parameter value");
  EXPECT_EQ(message(one, {0.000004, 0.2, -10000}), "Invalid resolution value");
  IDWParameters other;
  other.internal = 3;
  EXPECT_THROW(makeIDWInitialTriangulation(1, one, none, {0.1, 0.2, -10000}, other, quiet, model::NoOp(),
                                           model::NoOpBool<false>()),
               std::bad_any_cast);
}

TEST(Seam, BandPointsAndTheFirstLayerInside) {
  // A 4 x 4 m tile with points every 0.1 m; border 0.5 m, radius 0.25 m.
  const Points pts = grid(0, 0, 4, 4, 0.1);
  const BBox tile(0, 4, 0, 4);
  const double s = 0.1, border = 0.5;
  const BBox inner = growBBox(tile, -border);
  const auto [rows, cols] = gridSize(inner, s);
  const auto records = selectSeamPoints(pts, rows, cols, inner, s, 0.25f, 3);
  int64_t band = 0;
  for (const auto& p : pts) band += !inner.contains(p.x, p.y);
  int64_t inBand = 0, innerKept = 0;
  for (const SeamRecord& r : records) {
    EXPECT_EQ(r.index, -1);
    EXPECT_FLOAT_EQ(r.z, r.x + r.y);
    if (!inner.contains(r.x, r.y)) {
      ++inBand;
      continue;
    }
    ++innerKept;
    // The inner points kept touch the frame one pixel outside the inner grid: they lie next to it.
    const double toEdge = std::min({r.x - inner.xmin, inner.xmax - r.x, r.y - inner.ymin, inner.ymax - r.y});
    EXPECT_LT(toEdge, 0.6) << r.x << " " << r.y;
  }
  EXPECT_EQ(inBand, band);  // every band point
  EXPECT_GT(innerKept, 10);
  EXPECT_LT(innerKept, 200);  // thinned, and none from the middle
  // Threads change nothing.
  const auto again = selectSeamPoints(pts, rows, cols, inner, s, 0.25f, 1);
  ASSERT_EQ(again.size(), records.size());
  for (size_t k = 0; k < records.size(); ++k) EXPECT_EQ(again[k].x, records[k].x);
  EXPECT_TRUE(selectSeamPoints({}, rows, cols, inner, s, 0.25f, 1).empty());
}

TEST(Seam, WholeRunNumbersVerticesAndReportsProgress) {
  const Points cloud = grid(0, 0, 6, 3, 0.1);
  // Three tiles; the last one is too narrow for its border and gives all of its points.
  const std::vector<BBox> boxes = {BBox(0, 3, 0, 3), BBox(3, 5.8, 0, 3), BBox(5.8, 6, 0, 3), BBox(10, 11, 0, 3)};
  IDWParameters p(0.1);
  std::vector<double> progress;
  std::vector<std::string> logs;
  const SeamTriangulationPtr seam = makeIDWInitialTriangulation(
      2, boxes, [&](const BBox& b) { return pointsInBox(cloud, b); }, {0.1, 0.5, -10000}, p,
      [&](model::LogLevel, const std::string& m) { logs.push_back(m); }, [&](double v) { progress.push_back(v); },
      model::NoOpBool<false>());
  ASSERT_TRUE(seam);
  EXPECT_EQ(progress, (std::vector<double>{0, 25, 50, 75, 100}));
  ASSERT_FALSE(logs.empty());
  EXPECT_EQ(logs.back().rfind("Initial triangulation generation = ", 0), 0u);
  std::set<int32_t> indices;
  int64_t narrowTile = 0;
  for (auto v = seam->dt.finite_vertices_begin(); v != seam->dt.finite_vertices_end(); ++v) {
    indices.insert(v->info().index);
    narrowTile += v->point().x() > 5.8f;
  }
  const auto n = static_cast<int32_t>(seam->dt.number_of_vertices());
  EXPECT_EQ(std::distance(seam->dt.finite_vertices_begin(), seam->dt.finite_vertices_end()), n);
  ASSERT_EQ(indices.size(), static_cast<size_t>(n));
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), n - 1);
  EXPECT_EQ(narrowTile, 2 * 30);  // the narrow tile's two columns of points
  EXPECT_LT(n, static_cast<int32_t>(cloud.size()) - 100);  // the middle of the first tile stays out

  // Cancellation after a box.
  int asked = 0;
  EXPECT_THROW(makeIDWInitialTriangulation(1, boxes, [&](const BBox& b) { return pointsInBox(cloud, b); },
                                           {0.1, 0.5, -10000}, p, quiet, model::NoOp(), [&] { return ++asked == 2; }),
               model::UserInterruption);
  EXPECT_EQ(asked, 2);
}

TEST(Seam, TwoPointsAtOnePlaceGiveOneVertex) {
  // Small tiles (no inner grid): every point goes in; the later duplicate's height stays.
  const Points cloud = {{0.5f, 0.5f, 1}, {1.5f, 0.5f, 2}, {0.5f, 1.5f, 3}, {0.5f, 0.5f, 4}};
  const SeamTriangulationPtr seam = makeIDWInitialTriangulation(
      1, {BBox(0, 2, 0, 2)}, [&](const BBox&) { return cloud; }, {1.0, 1.0, -10000}, IDWParameters(0.1), quiet,
      model::NoOp(), model::NoOpBool<false>());
  EXPECT_EQ(seam->dt.number_of_vertices(), 3u);
}
