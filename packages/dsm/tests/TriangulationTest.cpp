// The insertion order beside the geometry library's own spatial sort, and the classification of
// a pixel's surroundings in a triangulation with a hole.
#include <gtest/gtest.h>

#include <CGAL/Spatial_sort_traits_adapter_2.h>
#include <CGAL/property_map.h>
#include <CGAL/spatial_sort.h>

#include <omp.h>

#include <atomic>
#include <random>

#include "kwarel_dsm/SpatialSort.h"
#include "kwarel_dsm/Triangulation.h"

using namespace kwarel::dsm;

namespace {

struct Record {
  float x = 0, y = 0;
  int32_t id = 0;
};

// The order the geometry library gives the same points (it shuffles them itself).
std::vector<int32_t> referenceOrder(const std::vector<Record>& records) {
  using K = CGAL::Simple_cartesian<float>;
  std::vector<K::Point_2> points;
  for (const Record& r : records) points.emplace_back(r.x, r.y);
  std::vector<std::size_t> order(records.size());
  for (size_t k = 0; k < order.size(); ++k) order[k] = k;
  using Map = CGAL::Pointer_property_map<K::Point_2>::type;
  CGAL::spatial_sort(order.begin(), order.end(), CGAL::Spatial_sort_traits_adapter_2<K, Map>(CGAL::make_property_map(points)),
                     CGAL::Hilbert_sort_median_policy(), 4, 16, 0.25);
  std::vector<int32_t> ids;
  for (const std::size_t k : order) ids.push_back(static_cast<int32_t>(k));
  return ids;
}

std::vector<int32_t> ourOrder(std::vector<Record> records, int threads) {
  shuffleForInsertion(records.begin(), records.end());
  SpatialSortSettings settings;
  settings.threads = threads;
  spatialSortParallel(records.begin(), records.end(), settings);
  std::vector<int32_t> ids;
  for (const Record& r : records) ids.push_back(r.id);
  return ids;
}

std::vector<Record> randomRecords(int n, unsigned seed, bool sameX = false) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(0.0f, 100.0f);
  std::vector<Record> records(n);
  for (int k = 0; k < n; ++k) records[k] = {sameX ? 5.0f : u(rng), u(rng), k};
  return records;
}

Delaunay triangulate(const std::vector<std::array<float, 3>>& points) {
  Delaunay dt;
  std::vector<std::pair<TriPoint, VertexInfo>> withInfo;
  for (size_t k = 0; k < points.size(); ++k)
    withInfo.emplace_back(TriPoint(points[k][0], points[k][1]), VertexInfo{static_cast<int32_t>(k), points[k][2]});
  dt.insert(withInfo.begin(), withInfo.end());
  return dt;
}

// A 11 x 11 grid of points 1 apart with the 5 x 5 block of points in its middle missing.
std::vector<std::array<float, 3>> gridWithHole() {
  std::vector<std::array<float, 3>> points;
  for (int i = 0; i <= 10; ++i)
    for (int j = 0; j <= 10; ++j)
      if (i < 3 || i > 7 || j < 3 || j > 7) points.push_back({static_cast<float>(i), static_cast<float>(j), 1.0f});
  return points;
}

}  // namespace

TEST(SpatialSort, SameOrderAsTheLibrarySortForAnyBudget) {
  for (const int n : {3, 4, 5, 15, 16, 17, 100, 1000, 12345, 300000}) {
    const auto records = randomRecords(n, static_cast<unsigned>(n));
    const auto expected = referenceOrder(records);
    for (const int threads : {1, 2, 3, 8}) EXPECT_EQ(ourOrder(records, threads), expected) << n << " " << threads;
  }
  // Every point on one vertical line: the second level still splits on y.
  const auto line = randomRecords(500, 9, true);
  EXPECT_EQ(ourOrder(line, 4), referenceOrder(line));
}

namespace {
// A coordinate whose comparisons note whether they ran inside a team of more than one thread.
std::atomic<int> parallelComparisons{0};
struct TracedCoordinate {
  float value = 0;
  friend bool operator<(const TracedCoordinate& a, const TracedCoordinate& b) {
    if (omp_in_parallel()) ++parallelComparisons;
    return a.value < b.value;
  }
};
struct TracedRecord {
  TracedCoordinate x, y;
  int32_t id = 0;
};
}  // namespace

// A budget above 1 opens the parallel section blocks on any range longer than a leaf, also one of
// a few hundred records.
TEST(SpatialSort, EveryBudgetAboveOneSortsInParallelSections) {
  for (const int n : {64, 1000}) {
    const auto records = randomRecords(n, 3);
    std::vector<TracedRecord> traced;
    for (const Record& r : records) traced.push_back({{r.x}, {r.y}, r.id});
    SpatialSortSettings settings;
    settings.threads = 4;
    parallelComparisons = 0;
    spatialSortParallel(traced.begin(), traced.end(), settings);
    EXPECT_GT(parallelComparisons.load(), 0) << n;
    settings.threads = 1;
    parallelComparisons = 0;
    spatialSortParallel(traced.begin(), traced.end(), settings);
    EXPECT_EQ(parallelComparisons.load(), 0) << n;
  }
}

TEST(SpatialSort, SmallRangesKeepTheShuffledOrder) {
  auto records = randomRecords(4, 1);
  auto shuffled = records;
  shuffleForInsertion(shuffled.begin(), shuffled.end());
  auto sorted = shuffled;
  spatialSortParallel(sorted.begin(), sorted.end(), SpatialSortSettings{});
  for (size_t k = 0; k < sorted.size(); ++k) EXPECT_EQ(sorted[k].id, shuffled[k].id);
}

TEST(Circumcircle, CachedPerFaceAndRecomputedWhenTheFaceChanges) {
  Delaunay dt = triangulate({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}});
  FaceHandle f = dt.finite_faces_begin();
  const Circle c = updateCircumcircle(f);
  EXPECT_FLOAT_EQ(c.x, 2.0f);
  EXPECT_FLOAT_EQ(c.y, 2.0f);
  EXPECT_FLOAT_EQ(c.squaredRadius, 8.0f);
  EXPECT_EQ(f->cacheState.load(), 2);
  EXPECT_EQ(f->circumcircleComputed, 0);  // a lazily filled circle does not make a face large
  // Inserting a point reuses faces with other vertices: their circles are those of the new faces.
  dt.insert(TriPoint(1, 1));
  for (auto g = dt.finite_faces_begin(); g != dt.finite_faces_end(); ++g) {
    const Circle fresh = computeCircumcircle(g);
    const Circle cached = updateCircumcircle(g);
    EXPECT_EQ(cached.x, fresh.x);
    EXPECT_EQ(cached.y, fresh.y);
    EXPECT_EQ(cached.squaredRadius, fresh.squaredRadius);
  }
}

TEST(Surroundings, ClassesAroundAHole) {
  Delaunay dt = triangulate(gridWithHole());
  const float R = 1.5f, R2 = R * R;
  markLargeFaces(dt, R2, 4);
  int large = 0;
  for (auto f = dt.finite_faces_begin(); f != dt.finite_faces_end(); ++f) large += f->circumcircleComputed;
  EXPECT_GT(large, 0);
  PixelWorkspace ws;
  FaceHandle hint;
  struct Case {
    float x, y;
    SurroundingType type;
  };
  const std::vector<Case> cases = {
      {0.5f, 0.3f, SurroundingType::Near},     // among the points: no walk
      {5.0f, 5.0f, SurroundingType::Far},      // the middle of the hole, 3 from every point
      {2.6f, 5.0f, SurroundingType::Mixed},    // inside the hole next to its western edge
      {-0.5f, 5.0f, SurroundingType::Outside},  // beyond the hull
      {10.5f, 10.5f, SurroundingType::Outside},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(classifySurrounding(dt, {c.x, c.y}, hint, R2, ws), c.type) << c.x << " " << c.y;
    if (c.type == SurroundingType::Far) {
      EXPECT_GT(ws.regionFaces.size(), 1u);
      for (const float d2 : ws.squaredDistances) EXPECT_GE(d2, R2);
    }
  }
  // The hint carried from the previous pixel does not change the answer.
  FaceHandle fresh;
  EXPECT_EQ(classifySurrounding(dt, {5.0f, 5.0f}, fresh, R2, ws), SurroundingType::Far);
}

TEST(Surroundings, LoneLargeFaceGivesItsThreeVertices) {
  Delaunay dt = triangulate({{0, 0, 1}, {10, 0, 2}, {0, 10, 3}});
  markLargeFaces(dt, 1.0f, 1);
  std::vector<FaceHandle> region;
  std::vector<VertexHandle> boundary;
  std::vector<std::pair<FaceHandle, int>> stack;
  collectLargeFaceRegion({2.0f, 2.0f}, dt.finite_faces_begin(), dt.infinite_vertex(), region, boundary, stack);
  EXPECT_EQ(region.size(), 1u);
  EXPECT_EQ(boundary.size(), 3u);
  EXPECT_TRUE(stack.empty());
  std::vector<uint8_t> flags;
  std::vector<float> d2;
  EXPECT_EQ(classifyAgainstRadius({2.0f, 2.0f}, 1.0f, {}, flags, d2), 1);
  EXPECT_EQ(classifyAgainstRadius({2.0f, 2.0f}, 1.0f, boundary, flags, d2), 2);
  EXPECT_EQ(classifyAgainstRadius({0.5f, 0.0f}, 1.0f, boundary, flags, d2), 3);
  EXPECT_EQ(flags.size(), 3u);
}

TEST(Surroundings, LowDimensionsNeverReadAMissingFace) {
  PixelWorkspace ws;
  FaceHandle hint;
  Delaunay empty;
  EXPECT_EQ(classifySurrounding(empty, {0, 0}, hint, 1.0f, ws), SurroundingType::Outside);
  Delaunay one = triangulate({{1, 1, 5}});
  EXPECT_EQ(classifySurrounding(one, {1, 1}, hint, 1.0f, ws), SurroundingType::Near);
  EXPECT_FALSE(ws.faceUsable);
  EXPECT_EQ(classifySurrounding(one, {1, 2}, hint, 1.0f, ws), SurroundingType::Outside);
  Delaunay line = triangulate({{0, 0, 1}, {1, 1, 2}, {2, 2, 3}});
  ASSERT_EQ(line.dimension(), 1);
  markLargeFaces(line, 0.01f, 2);  // nothing to mark in a line
  EXPECT_EQ(classifySurrounding(line, {1.5f, 1.5f}, hint, 1.0f, ws), SurroundingType::Near);
  EXPECT_FALSE(ws.faceUsable);
  EXPECT_EQ(classifySurrounding(line, {1.0f, 0.0f}, hint, 1.0f, ws), SurroundingType::Outside);
}
