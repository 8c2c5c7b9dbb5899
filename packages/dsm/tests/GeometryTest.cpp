// Triangle rasterizer against a cell-by-cell test of the cell centres, the triangle-box overlap
// test, the tile polygon, and constraint meshes drawn into a tile.
#include <gtest/gtest.h>

// Boost.Geometry's robustness policy leaves its scale factor unset for an empty geometry, where
// nothing reads it; gcc reports the copy of it as maybe uninitialized.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/geometry.hpp>
#pragma GCC diagnostic pop
#include <random>
#include <set>

#include "kwarel_dsm/Geometry.h"
#include "kwarel_dsm/Idw.h"

using namespace kwarel::dsm;

namespace {

using Cells = std::set<std::pair<int, int>>;

Cells drawn(const TriangleRasterizer& r, const std::array<PixelPoint, 3>& t) {
  Cells cells;
  r.rasterizeTriangle(t, [&](int row, int col, double, double, const std::array<int, 3>&) {
    EXPECT_TRUE(cells.emplace(row, col).second) << "cell written twice";
  });
  return cells;
}

// Cells of the window whose centre lies inside the triangle (edges included).
Cells bruteForce(const std::array<PixelPoint, 3>& t, int rows, int cols) {
  const auto side = [](const PixelPoint& a, const PixelPoint& b, double x, double y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
  };
  Cells cells;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      const double x = col + 0.5, y = row + 0.5;
      const double s0 = side(t[0], t[1], x, y), s1 = side(t[1], t[2], x, y), s2 = side(t[2], t[0], x, y);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) cells.emplace(row, col);
    }
  return cells;
}

}  // namespace

TEST(TriangleRasterizer, CoversExactlyTheCellCentresInside) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(-3.0, 23.0);
  const TriangleRasterizer window(0, 0, 20, 20);
  int nonEmpty = 0;
  for (int k = 0; k < 300; ++k) {
    const std::array<PixelPoint, 3> t = {{{u(rng), u(rng)}, {u(rng), u(rng)}, {u(rng), u(rng)}}};
    const Cells ours = drawn(window, t), expected = bruteForce(t, 20, 20);
    EXPECT_EQ(ours, expected) << k;
    nonEmpty += !ours.empty();
  }
  EXPECT_GT(nonEmpty, 200);
}

TEST(TriangleRasterizer, EdgeCases) {
  const TriangleRasterizer window(0, 0, 4, 4);
  // Smaller than a cell and away from its centre: nothing.
  EXPECT_TRUE(drawn(window, {{{0.1, 0.1}, {0.3, 0.1}, {0.1, 0.3}}}).empty());
  // A vertex exactly on a cell centre writes that cell.
  EXPECT_EQ(drawn(window, {{{1.5, 2.5}, {1.9, 2.5}, {1.5, 2.9}}}), (Cells{{2, 1}}));
  // Degenerate (collinear): nothing.
  EXPECT_TRUE(drawn(window, {{{0.5, 0.5}, {1.5, 1.5}, {3.5, 3.5}}}).empty());
  // Beyond the window: only the window's cells.
  const std::array<PixelPoint, 3> big = {{{-10, -10}, {30, -10}, {-10, 30}}};
  EXPECT_EQ(drawn(window, big), bruteForce(big, 4, 4));
  EXPECT_EQ(drawn(window, big).size(), 16u);
  const TriangleRasterizer inner(1, 1, 3, 3);
  EXPECT_EQ(drawn(inner, big), (Cells{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  // Entirely outside.
  EXPECT_TRUE(drawn(window, {{{5, 5}, {7, 5}, {5, 7}}}).empty());
}

TEST(TriangleOverlap, SeparatingAxes) {
  const std::array<float, 4> box = {0, 0, 2, 2};
  struct Case {
    std::array<std::array<float, 2>, 3> t;
    bool overlaps;
  };
  const std::vector<Case> cases = {
      {{{{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}}}, true},   // inside
      {{{{2, 2}, {3, 2}, {3, 3}}}, true},               // touches one corner
      {{{{-5, -5}, {10, -5}, {-5, 10}}}, true},         // contains the box
      {{{{3, 3}, {4, 3}, {3, 4}}}, false},              // away
      {{{{1.5f, 3}, {3, 1.5f}, {3, 3}}}, false},        // bounding boxes overlap, across the corner outside
      {{{{2.1f, 0}, {3, 0}, {3, 1}}}, false},           // to the right
  };
  for (const Case& c : cases) EXPECT_EQ(triangleOverlapsBox(box, c.t), c.overlaps);
}

TEST(BoxPolygon, CounterClockwiseClosedRing) {
  const BoxPolygon p = boxToPolygon(BBox(1, 3, -2, 5));
  ASSERT_EQ(p.outer().size(), 5u);
  EXPECT_EQ(p.outer()[1].x(), 3);
  EXPECT_EQ(p.outer()[1].y(), -2);
  EXPECT_TRUE(p.inners().empty());
  EXPECT_TRUE(boost::geometry::is_valid(p));
  EXPECT_DOUBLE_EQ(boost::geometry::area(p), 14.0);
}

TEST(Constraints, SelectionAndRasterKeepTheHigherSurface) {
  // Two triangles over the west half of a 4 x 4 m tile at 1 m: a plane z = x + 2y, and a flat
  // surface at 3 that is higher only in part; one triangle far away.
  const std::vector<Point3f> a = {{0, 0, 0}, {2, 0, 2}, {0, 4, 8}, {2, 4, 10}, {50, 50, 0}, {51, 50, 0}, {50, 51, 0}};
  const std::vector<uint32_t> ai = {0, 1, 2, 1, 3, 2, 4, 5, 6};
  const std::vector<Point3f> b = {{0, 0, 3}, {4, 0, 3}, {0, 4, 3}};
  const std::vector<uint32_t> bi = {0, 1, 2};
  const std::vector<Point3f> c = {{60, 60, 0}, {61, 60, 0}, {60, 61, 0}};
  const std::vector<ConstraintMesh> meshes = {{a.size(), a.data(), ai.size(), ai.data()},
                                              {b.size(), b.data(), bi.size(), bi.data()},
                                              {c.size(), c.data(), bi.size(), bi.data()}};
  const std::array<float, 4> tile = {0, 0, 4, 4};
  const ConstraintSelection selection = selectConstraintTriangles(tile, meshes);
  ASSERT_EQ(selection.meshes.size(), 2u);  // the far mesh has nothing in the tile
  EXPECT_EQ(selection.meshes[0].indexCount, 6u);
  EXPECT_EQ(selection.indexStorage.size(), 9u);
  const Raster raster = rasterizeConstraints(tile, 4, 4, 1.0, -10000.0f, selection);
  // Row 0 is the north edge: cell (row, col) has its centre at (col + 0.5, 3.5 - row).
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const double x = col + 0.5, y = 3.5 - row;
      const double plane = x < 2 ? x + 2 * y : -1e9;
      const double flat = x + y <= 4 ? 3.0 : -1e9;  // centres on the long edge count
      const double expected = std::max(plane, flat);
      if (expected < -1e8)
        EXPECT_EQ(raster(row, col), -10000.0f) << row << " " << col;
      else
        EXPECT_NEAR(raster(row, col), expected, 1e-5) << row << " " << col;
    }
  // Broken meshes are refused.
  const std::vector<uint32_t> outOfRange = {0, 1, 7};
  EXPECT_THROW(selectConstraintTriangles(tile, {{b.size(), b.data(), 3, outOfRange.data()}}), std::invalid_argument);
  EXPECT_THROW(selectConstraintTriangles(tile, {{b.size(), b.data(), 2, bi.data()}}), std::invalid_argument);
  EXPECT_TRUE(selectConstraintTriangles(tile, {}).meshes.empty());
}

TEST(Constraints, RasterSamplesAreNeighbours) {
  PointGroups groups;
  groupPointsByPixel({{2.5f, 2.5f, 7.0f}}, BBox(0, 5, 0, 5), 1.0, 5, 5, groups, 1);
  Raster constraint = Raster::Constant(5, 5, -10000.0f);
  constraint(2, 2) = 4.0f;                                   // under the pixel centre
  constraint(2, 4) = 9.0f;                                   // exactly at the radius: not a neighbour
  constraint(1, 2) = std::numeric_limits<float>::quiet_NaN();  // void
  std::vector<float> w, h;
  gatherNeighbors({2, 2}, {2.5f, 2.5f}, makeSearchDisk(2), 4.0f, groups, 1.0, w, h, &constraint, 2.0f, -10000.0f);
  ASSERT_EQ(h, (std::vector<float>{4.0f, 7.0f}));  // the raster sample of a disc row before its points
  EXPECT_FLOAT_EQ(w[0], 2.0f * (1.0f + 1e-5f));
  EXPECT_FLOAT_EQ(w[1], 1.0f + 1e-5f);
}
