/*
 * Checks the inverse-distance interpolation of a tile, first its building blocks and then the
 * whole call. The early tests feed the search disc, the height clustering, the grouping by pixel
 * and the neighbour search with inputs small enough to work out by hand. The later ones pass a
 * generated cloud through the local interpolateTile wrapper and check the raster against heights
 * known in advance. Rasters start filled with -10000, the noData value, so a pixel without a
 * result is recognised by that number. Runs with different thread counts must agree exactly, not
 * just closely.
 */
#include <gtest/gtest.h>

#include <set>

#include <cmath>
#include <random>

#include "kwarel_dsm/Grid.h"
#include "kwarel_dsm/Idw.h"
#include "kwarel_model/UserInterruption.h"

using namespace kwarel;
using namespace kwarel::dsm;

// Each span is a row offset, a first column and an end column that is not included. Radius 0 still
// gives a plus of five pixels, since {0, -1, 2} covers columns -1, 0 and 1; radius 1 reaches two
// rows and two columns out.
TEST(SearchDisk, SpansOfSmallRadii) {
  EXPECT_EQ(makeSearchDisk(0), (std::vector<DiscSpan>{{-1, 0, 1}, {0, -1, 2}, {1, 0, 1}}));
  const auto disc = makeSearchDisk(1);
  ASSERT_EQ(disc.size(), 5u);
  EXPECT_EQ(disc[2], (DiscSpan{0, -2, 3}));
  EXPECT_EQ(disc[1], (DiscSpan{-1, -1, 2}));
  EXPECT_EQ(disc[3], (DiscSpan{1, -1, 2}));
  EXPECT_EQ(disc[0], (DiscSpan{-2, 0, 1}));
}

TEST(HeightCluster, HighestSubstantialClusterWins) {
  std::vector<float> best, products;
  struct Case {
    std::vector<float> heights, weights;
    float radius;
    float weightSum, weightedSum;
  };
  // A higher cluster wins if its weight is large enough next to the heaviest one. In the first
  // case 15 has weight 1 against 2 for the pair 10 and 10.1, and wins; in the second it has 1
  // against 6 and loses, leaving 3 * 10.1 + 3 * 10 = 60.3.
  const std::vector<Case> cases = {
      {{10, 10.1f, 15}, {1, 1, 1}, 0.5f, 1, 15},
      {{15, 10.1f, 10}, {1, 3, 3}, 0.5f, 6, 60.3f},
      {{7}, {0.5f}, 0.5f, 0.5f, 3.5f},
      {{1, 2, 3}, {1, 1, 1}, 0.0f, 0, 0},  // no window is ever evaluated
  };
  for (const auto& c : cases) {
    auto h = c.heights;
    auto w = c.weights;
    const ClusterSum sum = heightClusterMean(c.radius, h, w, best, products);
    EXPECT_NEAR(sum.weightSum, c.weightSum, 1e-5);
    EXPECT_NEAR(sum.weightedHeightSum, c.weightedSum, 1e-4);
  }
}

TEST(Neighbours, StrictRadiusAndWeights) {
  const BBox box(0, 10, 0, 10);
  // Pixel (5, 5) has its centre at (5.5, 4.5).
  const Points pts = {{5.5f, 4.5f, 1.0f}, {7.5f, 4.5f, 2.0f}, {5.5f, 6.49f, 3.0f}, {0.5f, 0.5f, 9.0f}};
  PointGroups groups;
  groupPointsByPixel(pts, box, 1.0, 10, 10, groups, 2);
  ASSERT_EQ(groups.points.size(), 4u);
  std::vector<float> w, h;
  // 4.0f is the squared radius, 2 * 2. From the centre the points lie at 0, 2, 1.99 and about 6.4,
  // and the strict comparison keeps those at 0 and 1.99.
  gatherNeighbors({5, 5}, {5.5f, 4.5f}, makeSearchDisk(2), 4.0f, groups, 1.0, w, h, nullptr, 1.0f, -10000.0f);
  ASSERT_EQ(h.size(), 2u);  // the point exactly 2 away is not a neighbour
  // w and h run in parallel, so the position of height 1 gives its weight. A point right on the
  // pixel centre, at distance 0, gets a finite weight.
  EXPECT_FLOAT_EQ(w[std::find(h.begin(), h.end(), 1.0f) - h.begin()], 1.0f + 1e-5f);
  EXPECT_NE(std::find(h.begin(), h.end(), 3.0f), h.end());
}

TEST(PointGroups, EveryCellHoldsExactlyItsPointsWhateverTheThreadCount) {
  const BBox box(0, 4, 0, 4);
  Points pts;
  // The z value is the index i, so a lost, doubled or misplaced point shows up in the comparison.
  // The periods 97 and 89 share no factor, which spreads the points over the cells.
  for (int i = 0; i < 3000; ++i) pts.push_back({0.1f + 3.8f * (i % 97) / 97.0f, 0.1f + 3.8f * (i % 89) / 89.0f, float(i)});
  pts.push_back({-1.0f, 2.0f, -1.0f});  // outside the grid: not stored
  for (const int threads : {1, 4}) {
    PointGroups groups;
    groupPointsByPixel(pts, box, 1.0, 4, 4, groups, threads);
    ASSERT_EQ(groups.points.size(), 3000u) << threads;
    EXPECT_EQ(groups.offsets.front(), 0u);
    EXPECT_EQ(groups.offsets.back(), 3000u);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) {
        std::multiset<float> expected, stored;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
          const auto [r, c] = pixelOfPoint(pts[i].x, pts[i].y, box, 1.0);
          if (r == row && c == col) expected.insert(pts[i].z);
        }
        const auto [first, last] = groups.run(row, col, col + 1);
        for (const Point3f* p = first; p != last; ++p) stored.insert(p->z);
        EXPECT_EQ(stored, expected) << threads << " " << row << " " << col;
      }
  }
}

namespace {
Points randomSurface(int count, double size, unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(0.0f, static_cast<float>(size));
  Points pts(count);
  for (auto& p : pts) {
    p.x = u(rng);
    p.y = u(rng);
    // The tests repeat this formula to get the expected height at a pixel centre, so both must
    // change together.
    p.z = 100.0f + 0.3f * p.x - 0.2f * p.y + std::sin(p.x) * 0.5f;
  }
  return pts;
}

// The inputs of one interpolateTile call that the tests vary.
struct TileInterpolation {
  int threadCount = 1;
  bool interpolation = true;
  float cylinderSearchRadius = 0.0f;
  float heightClusterRadius = 0.0f;
  double resolution = 0.0;
  float noData = -10000.0f;
  model::LogFunction log;
  CancelFunction cancel;
  model::ProgressFunction progress;
  const SurfaceTriangulation* seam = nullptr;
  std::vector<ConstraintMesh> constraintMeshes;
  float constraintsWeight = 1.0f;
};

void interpolateTile(const Points& pts, const BBox& box, const Mask& mask, const TileInterpolation& s, Raster& raster,
                     PointGroups& groups) {
  kwarel::dsm::interpolateTile(s.threadCount, pts, box, mask, s.interpolation, s.cylinderSearchRadius,
                               s.heightClusterRadius, s.resolution, s.noData, s.log, s.cancel, s.progress, raster,
                               groups, s.seam, s.constraintMeshes, s.constraintsWeight);
}

// Radius 0.25 m on a 0.1 m grid, quiet callbacks.
TileInterpolation settingsFor(int threads) {
  TileInterpolation s;
  s.threadCount = threads;
  s.cylinderSearchRadius = 0.25f;
  s.heightClusterRadius = 0.25f;
  s.resolution = 0.1;
  s.log = [](model::LogLevel, const std::string&) {};
  s.cancel = [] { return false; };
  s.progress = [](double) {};
  return s;
}

// The tile of the box on a 0.1 m grid.
Raster run(const Points& pts, const BBox& box, const TileInterpolation& s) {
  // The grid is sized for 0.1 m whatever s.resolution says, so the two must agree; settingsFor
  // sets 0.1.
  const auto [rows, cols] = gridSize(box, 0.1);
  Raster raster = Raster::Constant(rows, cols, -10000.0f);
  PointGroups groups;
  interpolateTile(pts, box, Mask::Ones(rows, cols), s, raster, groups);
  return raster;
}

Raster interpolate(const Points& pts, const BBox& box, const Mask& mask, int threads,
                   std::vector<double>* progress = nullptr, int cancelAfter = -1) {
  const auto [rows, cols] = gridSize(box, 0.1);
  Raster raster = Raster::Constant(rows, cols, -10000.0f);
  PointGroups groups;
  TileInterpolation s = settingsFor(threads);
  int calls = 0;
  // The default -1 never cancels. Otherwise the first cancelAfter queries return false and later
  // ones true: for 1, the first query compares 0 >= 1 and the second 1 >= 1.
  s.cancel = [&] { return cancelAfter >= 0 && calls++ >= cancelAfter; };
  s.progress = [progress](double p) {
    if (progress) progress->push_back(p);
  };
  interpolateTile(pts, box, mask, s, raster, groups);
  return raster;
}
}  // namespace

TEST(InterpolateTile, FollowsTheSurfaceAndIsTheSameForAnyThreadCount) {
  const BBox box(0, 8, 0, 8.05);
  const Points pts = randomSurface(20000, 8.0, 3);
  const auto [rows, cols] = gridSize(box, 0.1);
  // 8.05 / 0.1 is 80.5, and the started row counts in full.
  ASSERT_EQ(rows, 81);
  Mask mask = Mask::Ones(rows, cols);
  mask(3, 4) = 0;
  std::vector<double> progress;
  const Raster one = interpolate(pts, box, mask, 1, &progress);
  const Raster eight = interpolate(pts, box, mask, 8);
  EXPECT_EQ(one, eight);
  EXPECT_EQ(one(3, 4), -10000.0f);
  // 81 rows: 3 chunks, reported after each, the last with 100.
  EXPECT_EQ(progress, (std::vector<double>{0.0, 100.0 / 3, 200.0 / 3, 100.0}));
  double worst = 0;
  // The outermost pixels are left out. The centre of row 0 lies at y = 8.05 - 0.05 = 8.0, the
  // upper limit of the random points, so it may fall outside their hull.
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < cols - 1; ++c) {
      if (!mask(r, c)) continue;
      const auto [x, y] = pixelCenter(r, c, box, 0.1);
      const double expected = 100.0 + 0.3 * x - 0.2 * y + std::sin(x) * 0.5;
      worst = std::max(worst, std::abs(one(r, c) - expected));
    }
  EXPECT_LT(worst, 0.08);
}

TEST(InterpolateTile, LeavesEmptyAreasAsNoDataAndStopsOnCancel) {
  const BBox box(0, 8, 0, 8);
  Points pts = randomSurface(5000, 8.0, 4);
  std::erase_if(pts, [](const Point3f& p) { return p.x > 4.0f; });
  const Mask mask = Mask::Ones(80, 80);
  const Raster r = interpolate(pts, box, mask, 4);
  EXPECT_NE(r(40, 10), -10000.0f);
  EXPECT_EQ(r(40, 70), -10000.0f);
  EXPECT_THROW(interpolate(pts, box, mask, 4, nullptr, 1), model::UserInterruption);
  const Raster none = interpolate({}, box, mask, 2);
  EXPECT_TRUE((none.array() == -10000.0f).all());
}

namespace {
// A tilted plane sampled at random with a round hole of radius 1.2 m around (4, 4).
Points planeWithHole(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> u(0.0f, 8.0f);
  Points pts;
  for (int k = 0; k < 20000; ++k) {
    const float x = u(rng), y = u(rng);
    if ((x - 4) * (x - 4) + (y - 4) * (y - 4) < 1.44f) continue;
    pts.push_back({x, y, 100.0f + 0.3f * x - 0.2f * y});
  }
  return pts;
}
}  // namespace

TEST(InterpolateTile, BridgesHolesFromTheVerticesAroundThem) {
  const BBox box(0, 8, 0, 8);
  const Points pts = planeWithHole(21);
  const Mask mask = Mask::Ones(80, 80);
  const Raster one = interpolate(pts, box, mask, 1);
  const Raster eight = interpolate(pts, box, mask, 8);
  EXPECT_EQ(one, eight);  // lazily cached circles do not change any class
  double worst = 0;
  int holeCells = 0;
  for (int r = 1; r < 79; ++r)
    for (int c = 1; c < 79; ++c) {
      const auto [x, y] = pixelCenter(r, c, box, 0.1);
      ASSERT_NE(one(r, c), -10000.0f) << r << " " << c;
      ASSERT_FALSE(std::isnan(one(r, c)));
      const double expected = 100.0 + 0.3 * x - 0.2 * y;
      // The check stays 0.2 m inside the rim. Cells nearer than 0.95 m to the centre have no point
      // within the 0.25 m search radius, so their heights must come from the bridging.
      if ((x - 4) * (x - 4) + (y - 4) * (y - 4) < 1.0) {
        ++holeCells;
        worst = std::max(worst, std::abs(one(r, c) - expected));
      }
    }
  // A disc of radius 1 m covers about 314 cells of 0.1 m; the bound ensures that the error was
  // measured on most of them.
  EXPECT_GT(holeCells, 250);
  // The blend of the rim's heights stays close to the plane that runs through the hole (the
  // plane rises 0.43 m across the hole's radius).
  EXPECT_LT(worst, 0.15);
}

TEST(InterpolateTile, HolesStayVoidWithoutInterpolationOrOutsideTheHull) {
  const BBox box(0, 8, 0, 8);
  const Points pts = planeWithHole(22);
  const Mask mask = Mask::Ones(80, 80);
  TileInterpolation s = settingsFor(2);
  s.interpolation = false;
  const Raster raster = run(pts, box, s);
  EXPECT_EQ(raster(40, 40), -10000.0f);  // the hole's centre
  EXPECT_NE(raster(10, 10), -10000.0f);  // samples around: inverse-distance weighting still runs

  // A strip of points whose hull ends at x = 3.95: pixels just beyond it have points within the
  // search radius but lie outside the triangulation.
  Points strip;
  // The last column lies at 3.95 and the next would be at 4.05, so rounding in the repeated float
  // additions cannot change the number of columns.
  for (float x = 0.05f; x < 4.0f; x += 0.1f)
    for (float y = 0.05f; y < 8.0f; y += 0.1f) strip.push_back({x, y, 5.0f});
  const Raster r = interpolate(strip, box, mask, 2);
  EXPECT_NEAR(r(40, 38), 5.0f, 1e-5);  // x = 3.85
  EXPECT_EQ(r(40, 40), -10000.0f);     // x = 4.05, 0.1 from the nearest point
}

TEST(InterpolateTile, ConstraintMeshFillsAnEmptyArea) {
  const BBox box(0, 8, 0, 8);
  Points pts = planeWithHole(23);
  std::erase_if(pts, [](const Point3f& p) { return p.x > 6.0f; });
  // A flat mesh at 50 m over the empty east strip.
  const std::vector<Point3f> v = {{6.5f, 0, 50}, {8, 0, 50}, {6.5f, 8, 50}, {8, 8, 50}};
  const std::vector<uint32_t> i = {0, 1, 2, 1, 3, 2};
  TileInterpolation s = settingsFor(4);
  // The mesh is given as counts and raw pointers into v and i, which both live until run has
  // returned.
  s.constraintMeshes = {{v.size(), v.data(), i.size(), i.data()}};
  s.constraintsWeight = 2.0f;
  const Raster raster = run(pts, box, s);
  EXPECT_NEAR(raster(40, 75), 50.0f, 1e-4);  // under the mesh, away from any point
  EXPECT_NEAR(raster(40, 20), 100.0f + 0.3f * 2.05f - 0.2f * 3.95f, 0.02);
  // Between the points and the mesh the gap is bridged, not left void.
  EXPECT_NE(raster(40, 63), -10000.0f);
}
