#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "kwarel_calibration_impl/SliceTree.h"

using namespace kwarel::calibration;

namespace {

using Point = std::pair<float, float>;

SliceTree treeOf(const std::vector<Point>& points) {
  SliceTree tree(3);
  for (const auto& [x, y] : points) tree.addPoint(x, y);
  tree.build();
  return tree;
}

std::set<Point> pointsIn(const SliceTree& tree, int32_t bucket) {
  std::set<Point> out;
  const auto [start, end] = tree.buckets()[static_cast<std::size_t>(bucket)];
  for (int32_t i = start; i < end; ++i) out.emplace(tree.x(i), tree.y(i));
  return out;
}

// x and y in {0, s, ..., (n-1) s}, row by row.
std::vector<Point> grid(int n, float s) {
  std::vector<Point> out;
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) out.emplace_back(s * static_cast<float>(i), s * static_cast<float>(j));
  return out;
}

SliceTree::Neighbourhood slots(std::initializer_list<int32_t> head) {
  SliceTree::Neighbourhood out{};
  std::copy(head.begin(), head.end(), out.begin());
  return out;
}

}  // namespace

TEST(SliceTree, NeedsMorePointsThanTheBucketSize) {
  for (std::size_t n : {0u, 1u, 3u}) {
    SliceTree tree(3);
    for (std::size_t i = 0; i < n; ++i) tree.addPoint(static_cast<float>(i), 0.0f);
    try {
      tree.build();
      ADD_FAILURE() << n;
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "Slice Tree: Bucket size greater than point cloud");
    }
  }
  // Before building there are no nodes: every position inside the (empty) bounds is the root.
  SliceTree single(3);
  single.addPoint(0.0f, 0.0f);
  EXPECT_EQ(single.bucketAt(0.0f, 0.0f, 0), 1);
  EXPECT_EQ(single.bucketAt(1.0f, 0.0f, 0), 0);
}

TEST(SliceTree, GridSplitsAtTheMeansOfTheWiderAxis) {
  // 4 x 4 points 10 apart: equal spreads split on y first, then the halves on x, then the quarters
  // on y into pairs of horizontal neighbours.
  const SliceTree tree = treeOf(grid(4, 10.0f));
  EXPECT_EQ(tree.bounds(), (SliceTree::Rect{0.0f, 30.0f, 30.0f, 0.0f}));
  struct Expected { uint8_t axis; float split; uint32_t left, right; };
  const Expected nodes[] = {{SliceTree::AxisY, 15, 1, 4}, {SliceTree::AxisX, 15, 1, 2}, {SliceTree::AxisY, 5, 0, 0},
                            {SliceTree::AxisY, 5, 0, 0},  {SliceTree::AxisX, 15, 1, 2}, {SliceTree::AxisY, 25, 0, 0},
                            {SliceTree::AxisY, 25, 0, 0}};
  ASSERT_EQ(tree.nodes().size(), std::size(nodes));
  for (std::size_t k = 0; k < std::size(nodes); ++k) {
    EXPECT_EQ(tree.nodes()[k].axis, nodes[k].axis) << k;
    EXPECT_EQ(tree.nodes()[k].split, nodes[k].split) << k;
    EXPECT_EQ(tree.nodes()[k].left, nodes[k].left) << k;
    EXPECT_EQ(tree.nodes()[k].right, nodes[k].right) << k;
  }
  ASSERT_EQ(tree.buckets().size(), 16u);
  EXPECT_EQ(tree.buckets()[0], SliceTree::Bucket(0, 0));
  EXPECT_EQ(tree.buckets()[1], SliceTree::Bucket(0, 16));
  EXPECT_EQ(pointsIn(tree, 6), (std::set<Point>{{0, 0}, {10, 0}}));
  EXPECT_EQ(pointsIn(tree, 7), (std::set<Point>{{0, 10}, {10, 10}}));
  EXPECT_EQ(pointsIn(tree, 8), (std::set<Point>{{20, 0}, {30, 0}}));
  EXPECT_EQ(pointsIn(tree, 15), (std::set<Point>{{20, 30}, {30, 30}}));
  // The permutation moves coordinates and point numbers together.
  const auto points = grid(4, 10.0f);
  for (std::size_t i = 0; i < tree.size(); ++i)
    EXPECT_EQ(points[static_cast<std::size_t>(tree.pointNumber(i))], Point(tree.x(i), tree.y(i)));

  // The descent stops at the first bucket that holds at most c points.
  EXPECT_EQ(tree.bucketAt(0, 0, 0), 6);
  EXPECT_EQ(tree.bucketAt(0, 0, 4), 4);
  EXPECT_EQ(tree.bucketAt(0, 0, 8), 2);
  EXPECT_EQ(tree.bucketAt(30, 30, 0), 15);
  EXPECT_EQ(tree.bucketAt(-0.5f, 0, 0), 0);
  EXPECT_EQ(tree.bucketAt(0, 30.5f, 0), 0);
  const auto [bucket, rect] = tree.bucketWithBounds(12, 3, 0);
  EXPECT_EQ(bucket, 6);
  EXPECT_EQ(rect, (SliceTree::Rect{0, 5, 15, 0}));
  EXPECT_EQ(tree.bucketWithBounds(40, 3, 0), std::make_pair(0, SliceTree::Rect{}));
}

TEST(SliceTree, CornerGetsItsEdgeAndDiagonalNeighbours) {
  const SliceTree tree = treeOf(grid(4, 10.0f));
  // (0, 0): no bucket left of or below it; above it bucket 7, right of it bucket 8, and through
  // both of them the diagonal bucket 9.
  const SliceTree::Sides sides = tree.sideBuckets(0, 0, 0, true, true, true, true);
  EXPECT_EQ(sides.central, 6);
  EXPECT_EQ(sides.left, 0);
  EXPECT_EQ(sides.top, 7);
  EXPECT_EQ(sides.right, 8);
  EXPECT_EQ(sides.bottom, 0);
  EXPECT_FLOAT_EQ(sides.topY, 5.006f);
  EXPECT_FLOAT_EQ(sides.rightX, 15.016f);
  EXPECT_FLOAT_EQ(sides.leftX, -0.001f);
  EXPECT_EQ(tree.sideBuckets(0, 0, 0, false, true, false, false).right, 0);
  EXPECT_EQ(tree.neighbourhood(0, 0, 0), slots({6, 0, 7, 8, 0, 0, 0, 9, 0, 0, 9, 0, 0}));
  // (30, 30), the opposite corner: left of it bucket 13, below it 14, diagonal 12 through both.
  EXPECT_EQ(tree.neighbourhood(30, 30, 0), slots({15, 13, 0, 0, 14, 0, 0, 0, 12, 12, 0, 0, 0}));
  EXPECT_EQ(tree.neighbourhood(31, 30, 0), SliceTree::Neighbourhood{});
}

TEST(SliceTree, InnerBucketHasFourTouchingSides) {
  const SliceTree tree = treeOf(grid(8, 1.0f));
  std::size_t inner = 0;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const float x = tree.x(i), y = tree.y(i);
    const auto n = tree.neighbourhood(x, y, 0);
    const auto [central, rect] = tree.bucketWithBounds(x, y, 0);
    ASSERT_EQ(n[0], central);
    ASSERT_LE(tree.buckets()[static_cast<std::size_t>(central)].second -
                  tree.buckets()[static_cast<std::size_t>(central)].first,
              3);
    EXPECT_TRUE(pointsIn(tree, central).count({x, y}));
    // Each side bucket lies just beyond its edge.
    for (int side = 1; side <= 4; ++side) {
      if (n[side] == 0) continue;
      for (const auto& [px, py] : pointsIn(tree, n[side])) {
        if (side == 1) { EXPECT_LT(px, rect.left); }
        if (side == 2) { EXPECT_GE(py, rect.top); }
        if (side == 3) { EXPECT_GE(px, rect.right); }
        if (side == 4) { EXPECT_LT(py, rect.bottom); }
      }
    }
    const bool allSides = n[1] && n[2] && n[3] && n[4];
    if (allSides) {
      ++inner;
      EXPECT_TRUE(std::all_of(n.begin() + 5, n.end(), [](int32_t b) { return b == 0; }));
    }
  }
  EXPECT_GT(inner, 0u);
}

TEST(SliceTree, LineSplitsOnlyAlongIt) {
  std::vector<Point> line;
  for (int i = 0; i < 8; ++i) line.emplace_back(-35.0f + 10.0f * static_cast<float>(i), 0.0f);
  const SliceTree tree = treeOf(line);
  ASSERT_EQ(tree.nodes().size(), 3u);
  for (const auto& node : tree.nodes()) EXPECT_EQ(node.axis, SliceTree::AxisX);
  EXPECT_EQ(tree.nodes()[0].split, 0.0f);
  EXPECT_EQ(tree.nodes()[1].split, -20.0f);
  EXPECT_EQ(tree.nodes()[2].split, 20.0f);
  // Sorted input is not reordered.
  for (std::size_t i = 0; i < tree.size(); ++i) EXPECT_EQ(tree.pointNumber(i), static_cast<int32_t>(i));
  // A point in the middle has a bucket left and right and nothing above, below or diagonal.
  EXPECT_EQ(tree.neighbourhood(-15, 0, 0), slots({5, 4, 0, 6}));
  EXPECT_EQ(tree.neighbourhood(-35, 0, 0), slots({4, 0, 0, 5}));
}

TEST(SliceTree, ClustersShareOnlyTheirFacingBuckets) {
  // Two groups of six, 1000 apart: the first split separates them; a central bucket never mixes
  // them, and only the buckets on the facing edges see across the gap.
  std::vector<Point> points;
  for (int i = 0; i < 6; ++i) {
    points.emplace_back(static_cast<float>(i % 3), static_cast<float>(i / 3));
    points.emplace_back(1000.0f + static_cast<float>(i % 3), static_cast<float>(i / 3));
  }
  const SliceTree tree = treeOf(points);
  EXPECT_EQ(tree.nodes()[0].axis, SliceTree::AxisX);
  EXPECT_EQ(pointsIn(tree, 2).size(), 6u);
  std::set<float> across;
  for (std::size_t i = 0; i < tree.size(); ++i) {
    const bool low = tree.x(i) < 500.0f;
    const auto n = tree.neighbourhood(tree.x(i), tree.y(i), 0);
    for (const auto& [px, py] : pointsIn(tree, n[0])) EXPECT_EQ(px < 500.0f, low) << tree.x(i);
    for (int32_t bucket : n)
      for (const auto& [px, py] : pointsIn(tree, bucket))
        if ((px < 500.0f) != low) across.insert(tree.x(i));
  }
  EXPECT_FALSE(across.empty());
  for (float x : across) EXPECT_TRUE(x == 2.0f || x == 1000.0f || x == 1.0f || x == 1001.0f) << x;
}

TEST(SliceTree, CoincidentPointsEndInOneLargeBucket) {
  const SliceTree tree = treeOf(std::vector<Point>(5, {1.0f, 1.0f}));
  // The root puts every point above its split, the second split finds the same and stops.
  ASSERT_EQ(tree.nodes().size(), 2u);
  EXPECT_EQ(tree.nodes()[0].right, 1u);
  EXPECT_EQ(tree.nodes()[1].left, 0u);
  EXPECT_EQ(tree.nodes()[1].right, 0u);
  EXPECT_EQ(tree.buckets()[2], SliceTree::Bucket(0, 0));
  EXPECT_EQ(tree.buckets()[5], SliceTree::Bucket(0, 5));
  EXPECT_EQ(tree.neighbourhood(1.0f, 1.0f, 0), slots({5}));
  // Mixed with distinct points, duplicates still land together.
  std::vector<Point> mixed = grid(3, 10.0f);
  for (int i = 0; i < 4; ++i) mixed.emplace_back(10.0f, 10.0f);
  const SliceTree other = treeOf(mixed);
  const int32_t bucket = other.bucketAt(10.0f, 10.0f, 0);
  EXPECT_GE(pointsIn(other, bucket).count({10.0f, 10.0f}), 1u);
  const auto [start, end] = other.buckets()[static_cast<std::size_t>(bucket)];
  EXPECT_EQ(end - start, 5);
}
