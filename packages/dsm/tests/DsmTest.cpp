/*
 * Generates DSM tiles from synthetic point clouds and checks refused inputs, log text, agreement
 * between tilings, cancellation, exceptions and progress. A seeded random field supplies the
 * cloud, and a helper wraps it as a points provider, builds the shared seam triangulation and then
 * starts the generation. The smoothing test and the failing log callback call the generator
 * directly, without a seam. Where tilings are compared, a sink assembles the delivered tiles into
 * one mosaic, which is then checked pixel by pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "TileSink.h"
#include "kwarel_dsm/Dsm.h"
#include "kwarel_dsm/Seam.h"
#include "kwarel_model/Callbacks.h"

using namespace kwarel;
using namespace kwarel::dsm;
using namespace dsmtest;

namespace {

struct Logged {
  std::vector<std::pair<model::LogLevel, std::string>> lines;
  // The returned function holds a pointer to this object, so the object must stay in place for as
  // long as the callback may be called.
  model::LogFunction function() {
    return [this](model::LogLevel l, const std::string& m) { lines.emplace_back(l, m); };
  }
  // Matches a whole message, not a part of it, so the expected texts must agree to the last
  // character.
  bool has(const std::string& text) const {
    for (const auto& [l, m] : lines)
      if (m == text) return true;
    return false;
  }
};

IDWParameters idw(double scale) {
  IDWParameters p(scale);
  p.nnCount = 16;
  return p;
}

// A smooth field with a step (a wall) across it, sampled at random.
Points field(int count, double w, double h, unsigned seed) {
  // The fixed seed gives the same cloud on each run, so the pixel counts and limits in the tests
  // stay repeatable.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> ux(0.0f, static_cast<float>(w)), uy(0.0f, static_cast<float>(h));
  Points pts(count);
  for (auto& p : pts) {
    p.x = ux(rng);
    p.y = uy(rng);
    // At y = 0, x = 10 gives 20.5 and x = 12 gives 20 + 0.6 + 1.5 = 22.1. The wall stands at x =
    // 11, so the fields 4 m and 10 m wide do not contain it.
    p.z = 20.0f + 0.05f * p.x + 0.3f * std::sin(p.y * 0.7f) + (p.x > 11.0f ? 1.5f : 0.0f);
  }
  return pts;
}

struct Run {
  Logged log;
  std::vector<std::pair<double, uint64_t>> progress;
  DsmResult result;
};

// Only the seam construction is guarded by the try block. What the DSM generation itself throws
// reaches the test, which the tests of a tiny resolution and of a failing writer depend on.
DsmResult run(uint64_t threads, const std::vector<BBox>& tiles, const Points& cloud, DsmParameters params,
              std::optional<IDWParameters> p, TileWriter writer, Logged& log,
              CancelFunction cancel = [] { return false; }, float constraintsWeight = 1.0f) {
  const PointsProvider points = [&](const BBox& b) { return pointsInBox(cloud, b); };
  // The seam triangulation over the same tiles, as the pipeline builds it (none for the inputs
  // that it refuses).
  SeamTriangulationPtr seam;
  try {
    // Dereferencing an empty optional is undefined, so the parameters are checked before the seam
    // is built from them.
    if (p && !tiles.empty())
      seam = makeIDWInitialTriangulation(threads, tiles, points, params, *p, log.function(), model::NoOp(),
                                         model::NoOpBool<false>());
  } catch (const std::exception&) {
  }
  // Drops what the seam construction logged, so the tests see only the lines of the DSM run.
  log.lines.clear();
  // p is moved only now, after the seam has been built from it. The pointer is null when no seam
  // was made.
  return generateIDWDsm(threads, tiles, std::nullopt, points, params, std::move(p), std::move(writer),
                        log.function(), [](double, uint64_t) {}, std::move(cancel), seam.get(), {},
                        constraintsWeight);
}

}  // namespace

// The first two cases break several rules at once, and the expected message tells which check
// comes first. Case one has no tiles but also a negative resolution and border, no parameters and
// a zero weight, yet only the missing boxes are reported.
TEST(GenerateDsm, InputChecksInOrder) {
  const std::vector<BBox> tiles = {BBox(0, 1, 0, 1)};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  IDWParameters bad = idw(0.1);
  bad.nnCount = 0;
  struct Case {
    std::vector<BBox> tiles;
    DsmParameters params;
    std::optional<IDWParameters> p;
    float weight;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{}, {-1, -1, -10000}, std::nullopt, 0, "DSM failed because no bounding box provided"},
      {tiles, {0.1, -1, -10000}, std::nullopt, 0, "DSM failed with invalid border size value"},
      {tiles, {0.1, nan, -10000}, idw(0.1), 1, "DSM failed with invalid border size value"},
      {tiles, {0.1, 0, -10000}, idw(0.1), 0,
       "constraintsWeight must be positive, DSM failed with invalid parameter for IDW method"},
      {tiles, {0.1, 0, -10000}, idw(0.1), std::numeric_limits<float>::quiet_NaN(),
       "constraintsWeight must be positive, DSM failed with invalid parameter for IDW method"},
      {tiles, {0, 0, -10000}, idw(0.1), 1, "DSM failed with invalid resolution value"},
      {tiles, {nan, 0, -10000}, idw(0.1), 1, "DSM failed with invalid resolution value"},
      {tiles, {0.1, 0, -10000}, std::nullopt, 1, "DSM failed with missing parameters for IDW method"},
      {tiles, {0.1, 0, -10000}, bad, 1, "DSM failed with invalid nearest neighbors value"},
  };
  for (const auto& c : cases) {
    Logged log;
    int written = 0;
    // The cloud is empty, yet no case complains about missing points: the inputs are refused
    // before any tile is written.
    const DsmResult r = run(1, c.tiles, {}, c.params, c.p, [&](const Raster&, double, uint64_t) { ++written; }, log,
                            [] { return false; }, c.weight);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(written, 0);
    // Only the thread choice and the start line.
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().second, "running kwarel DSM 5.0.1");
  }
  // A resolution whose fixed-point value is 0 ends in the rounded-up division.
  Logged log;
  // In units of 0.00001 m this resolution is 0.4, which rounds to 0. It is still positive, so it
  // passes the resolution check, and the error leaves as an exception and not as status 1.
  EXPECT_THROW(run(1, tiles, {}, {0.000004, 0.1, -10000}, idw(0.1), [](const Raster&, double, uint64_t) {}, log),
               std::invalid_argument);
}

TEST(GenerateDsm, LogsParametersAndTileTimes) {
  const Points cloud = field(4000, 4, 4, 1);
  // The first two tiles cover the cloud. The third starts at x = 10, far from the cloud's end at x
  // = 4 even with its border, so it must be logged but not written.
  const std::vector<BBox> tiles = {BBox(0, 2, 0, 4), BBox(2, 4, 0, 4), BBox(10, 12, 0, 4)};
  Logged log;
  std::vector<uint64_t> written;
  IDWParameters p = idw(0.1);
  // The writer receives tiles without their border: 4 m / 0.05 = 80 rows and 2 m / 0.05 = 40
  // columns, although points up to 0.25 m outside are read.
  const DsmResult r = run(2, tiles, cloud, {0.05, computeBorderSize(p, 0.05), -10000}, p,
                          [&](const Raster& t, double res, uint64_t i) {
                            EXPECT_EQ(t.rows(), 80);
                            EXPECT_EQ(t.cols(), 40);
                            EXPECT_DOUBLE_EQ(res, 0.05);
                            written.push_back(i);
                          },
                          log);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.message, "DSM generated with success");
  EXPECT_EQ(written, (std::vector<uint64_t>{0, 1}));
  EXPECT_TRUE(log.has(
      "** dsm parameters: \n - resolution : 0.05\n - noData value : -10000\n - border size : 0.25 -> 5 pixel(s)"));
  // The long decimals come from a value held as float and printed with double precision: 0.1 has
  // no exact float, while 0.25 has one and prints short.
  EXPECT_TRUE(log.has(
      "** IDW parameters: \n - min weighing distance: 0.1000000014901161\n - height cluster radius: 0.25\n"
      " - cylinder search radius: 0.25\n - smoothing: OFF \n - interpolation: ON - nn count: 16"));
  // The logged count covers the tile grown by its border, so points near the shared edge are
  // counted for both neighbours.
  EXPECT_TRUE(log.has("** Tile 1 / 3\n - bounding box {\"xminmax\":[0, 2],\"yminmax\":[0, 4]}\n"
                      " - points count : " +
                      std::to_string(pointsInBox(cloud, growBBox(tiles[0], 0.25)).size()) + "\n - size : [80x40]"));
  EXPECT_TRUE(log.has("** Tile 3 / 3\n - bounding box {\"xminmax\":[10, 12],\"yminmax\":[0, 4]}\n"
                      "Bounding box 3 contains no point, moving to next (if any)"));
  int timingLines = 0;
  for (const auto& [l, m] : log.lines)
    if (m.rfind("** Tile ", 0) == 0 && m.find(" generated in ") != std::string::npos) ++timingLines;
  // The empty third tile gets a timing line too, so there are three although only two tiles were
  // written.
  EXPECT_EQ(timingLines, 3);
  EXPECT_EQ(log.lines.back().first, model::LogLevel::Debug);
  EXPECT_EQ(log.lines.back().second.rfind("Tiles generation times\n{\n", 0), 0u);
}

TEST(GenerateDsm, NeighbouringTilesMeetWithoutAStepAndThreadsDoNotMatter) {
  const double s = 0.05;
  const Points cloud = field(60000, 20, 12, 2);
  const int32_t rows = 240, cols = 400;
  IDWParameters p = idw(0.08);
  const DsmParameters params{s, computeBorderSize(p, s), -10000};
  // Builds the same 20 x 12 m mosaic with a given tile size and thread count. Cloud, grid and
  // parameters stay fixed, so a difference between two results can come only from the tiling or
  // the threads.
  const auto mosaicOf = [&](int32_t tileSize, uint64_t threads) {
    const auto rects = tileRects(rows, cols, tileSize);
    std::vector<BBox> boxes;
    for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, 12.0, s));
    TileSink sink(rects, rows, cols, 0.0, 12.0, s);
    Logged log;
    const DsmResult r = run(threads, boxes, cloud, params, p, sink.function(), log);
    EXPECT_EQ(r.status, 0) << r.message;
    // Each tile must arrive, so a void pixel in the mosaic cannot stand for a tile that was never
    // delivered.
    EXPECT_EQ(sink.received.size(), rects.size());
    return sink.mosaic;
  };
  const Raster whole = mosaicOf(400, 1);
  const Raster tiled = mosaicOf(64, 8);
  // Exact equality, with no tolerance: the same tiling on one thread and on eight must give
  // identical floats.
  EXPECT_EQ(mosaicOf(64, 1), tiled);
  // Tiles share the seam triangulation: a tiling changes only a few pixels whose height blends
  // vertices around a hole (the tile's own points thin the triangulation differently), and by
  // millimetres, except beside the wall.
  int64_t differ = 0, voidDiffer = 0;
  float maxDiff = 0.0f;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const float a = tiled(r, c), b = whole(r, c);
      // Counts pixels that are void in just one of the two mosaics.
      voidDiffer += (a == -10000.0f) != (b == -10000.0f);
      differ += a != b;
      // Columns 215 to 225 span x = 10.75 to 11.3, around the wall. A pixel there that takes the
      // other side of the step moves by about 1.5 m, which would swamp the 5 mm limit.
      if (c < 215 || c > 225) maxDiff = std::max(maxDiff, std::fabs(a - b));
    }
  EXPECT_EQ(voidDiffer, 0);
  // 240 * 400 / 200 = 480, so fewer than 0.5 % of the pixels may differ.
  EXPECT_LT(differ, rows * cols / 200);
  EXPECT_LT(maxDiff, 0.005f);
  // The wall at x = 11 is kept sharp by the height clusters; elsewhere heights follow the field.
  // Only cells whose centre lies outside the hull of the random points, along the edges, stay void.
  EXPECT_FALSE((whole.block(1, 1, rows - 2, cols - 2).array() == -10000.0f).any());
  const float below = whole(100, 215), above = whole(100, 225);  // x = 10.775 and 11.275
  // Both pixels share a row, so the sine term cancels. The field rises by 1.5 + 0.05 * 0.5 = 1.525
  // m between them, and a height blended across the wall would fall short of 1.4.
  EXPECT_GT(above - below, 1.4f);
}

TEST(GenerateDsm, CancellationAndFailures) {
  const Points cloud = field(4000, 4, 4, 3);
  const std::vector<BBox> tiles = {BBox(0, 2, 0, 4), BBox(2, 4, 0, 4)};
  IDWParameters p = idw(0.1);
  const DsmParameters params{0.05, 0.25, -10000};
  int written = 0;
  // The counter is shared by the blocks below. The second relies on the first having written
  // nothing, and the third resets it.
  const TileWriter writer = [&](const Raster&, double, uint64_t) { ++written; };
  {  // asked while the first tile's points are counted
    Logged log;
    // The helper does not pass the cancel function to the seam construction, so the stop comes
    // from the DSM run itself.
    const DsmResult r = run(1, tiles, cloud, params, p, writer, log, [] { return true; });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.message, "DSM stopped on user request");
    EXPECT_EQ(written, 0);
  }
  {  // asked after the first tile: it stays delivered
    Logged log;
    int calls = 0;
    // Turns true as soon as one tile has been written, so the second tile is never delivered while
    // the first remains.
    const DsmResult r = run(1, tiles, cloud, params, p, writer, log, [&] { return written > 0 && ++calls > 0; });
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(written, 1);
  }
  {  // a log callback failing inside the tile work ends the run with status 3
    written = 0;
    Logged log;
    // Called directly because the helper always installs the recording log. The null seam is
    // accepted here.
    const DsmResult r = generateIDWDsm(
        1, tiles, std::nullopt, [&](const BBox& b) { return pointsInBox(cloud, b); }, params, p, writer,
        [](model::LogLevel, const std::string& m) {
          if (m == "point groups created") throw std::runtime_error("log full");
        },
        [](double, uint64_t) {}, [] { return false; }, nullptr, {}, 1.0f);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.message, "Exception thrown in a callback injected by the user");
    EXPECT_EQ(written, 0);
  }
  {  // the writer's exception leaves the call
    Logged log;
    // Unlike the failing log callback, which becomes status 3, an exception from the writer keeps
    // its type and reaches the caller.
    EXPECT_THROW(run(1, tiles, cloud, params, p, [](const Raster&, double, uint64_t) { throw std::logic_error("disk"); },
                     log),
                 std::logic_error);
  }
}

TEST(GenerateDsm, SmoothedTilesReportProgressInStagesAndStillMeet) {
  const double s = 0.05;
  const Points cloud = field(30000, 10, 6, 4);
  const int32_t rows = 120, cols = 200;
  IDWParameters p = idw(0.08);
  p.medianRadius = 2;
  const DsmParameters params{s, computeBorderSize(p, s), -10000};
  // Smoothing widens the border: 0.2 m as without it, plus 8 pixels of 0.05 m for a median radius
  // of 2, makes 0.6 m. The tolerance absorbs the float rounding of 0.2.
  EXPECT_NEAR(params.borderSize, 0.2 + 8 * 0.05, 1e-6);
  // Progress is recorded only when a vector is passed, here for the single-tile run, so its values
  // form one sequence that can be checked for order.
  const auto mosaicOf = [&](int32_t tileSize, std::vector<std::pair<double, uint64_t>>* progress) {
    const auto rects = tileRects(rows, cols, tileSize);
    std::vector<BBox> boxes;
    for (const auto& t : rects) boxes.push_back(tileBox(t, 0.0, 6.0, s));
    TileSink sink(rects, rows, cols, 0.0, 6.0, s);
    Logged log;
    const DsmResult r = generateIDWDsm(
        4, boxes, std::nullopt, [&](const BBox& b) { return pointsInBox(cloud, b); }, params, p, sink.function(),
        log.function(), [&](double v, uint64_t i) { if (progress) progress->emplace_back(v, i); },
        [] { return false; }, nullptr, {}, 1.0f);
    EXPECT_EQ(r.status, 0) << r.message;
    EXPECT_TRUE(log.has(
        "** IDW parameters: \n - min weighing distance: 0.07999999821186066\n - height cluster radius: 0.2000000029802322\n"
        " - cylinder search radius: 0.2000000029802322\n - smoothing: ON - median radius: 2\n"
        " - interpolation: ON - nn count: 16"));
    return sink.mosaic;
  };
  std::vector<std::pair<double, uint64_t>> progress;
  const Raster whole = mosaicOf(200, &progress);
  const Raster tiled = mosaicOf(50, nullptr);
  // Smoothing reads no further than the border: tiles agree with one big tile.
  EXPECT_LT((whole - tiled).cwiseAbs().maxCoeff(), 1e-4f);
  EXPECT_FALSE((whole.array() == -10000.0f).any());
  // Must stop the test when nothing was reported, since front() and back() need an element.
  ASSERT_FALSE(progress.empty());
  EXPECT_EQ(progress.front().first, 0.0);
  EXPECT_EQ(progress.back().first, 100.0);
  // The stages expected for a smoothed tile: exactly 50 at half way, at least one value above 50
  // and up to 90 from the median, then 95 before the final 100.
  bool interpolationHalf = false, median = false, ninetyFive = false;
  for (const auto& [v, i] : progress) {
    EXPECT_EQ(i, 0u);
    interpolationHalf |= v == 50.0;
    median |= v > 50.0 && v <= 90.0;
    ninetyFive |= v == 95.0;
  }
  EXPECT_TRUE(interpolationHalf && median && ninetyFive);
  for (size_t k = 1; k < progress.size(); ++k) EXPECT_GE(progress[k].first, progress[k - 1].first);
}
