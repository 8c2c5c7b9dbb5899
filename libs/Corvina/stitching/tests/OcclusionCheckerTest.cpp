/*
 * Tests whether a ray between a camera and a ground point is blocked by a height raster, first
 * with one tile and its pyramid of maxima, then with a checker that loads tiles on demand. The
 * expected answers come from hand-placed walls, a dense brute-force march or GDAL's viewshed. The
 * multi-tile checker keeps a shared cache, while the caller passes in a tile map of its own, which
 * the threaded tests keep separate per thread. Counting loader calls and probing the cache show
 * when tiles are loaded, shared, aged and dropped.
 */
#include "stitching/OcclusionChecker.h"
#include "OcclusionCheckerProbe.h"
#include "stitching/imageComposition.h"

#include "LogCapture.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <cmath>
#include <random>

using namespace corv::stitching;

namespace {

// Stitching settings whose tile size is the DSM tile size of the loader under test.
Settings dsmSettings(std::uint64_t tileSize)
{
    Settings settings;
    settings.tileSize = tileSize;
    return settings;
}

} // namespace
using Heights = SingleTileOcclusionChecker::Heights;

namespace {

// North-up raster of 1 unit per pixel whose top-left corner lies at (0, 100).
Eigen::Matrix3d northUp()
{
    // Maps (column, row, 1) to world coordinates: pixel (40, 50) has its corner at x = 40, y = 100
    // - 50 = 50.
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 100, 0, 0, 1;
    return m;
}

// Samples the segment from the higher end to the lower end's cell: occluded when a sample lies at
// or below the height of its cell.
bool bruteForceOccluded(const Heights& h, Eigen::Vector3d a, Eigen::Vector3d b)
{
    // Starting from the higher end makes the result independent of the argument order and leaves
    // the lower end as the ground point whose cell is exempt.
    if (b.z() > a.z())
        std::swap(a, b);
    const auto cellOf = [](const Eigen::Vector3d& p) {
        // Inverse of northUp(): y = 49.5 gives row floor(50.5) = 50.
        return Eigen::Vector2i(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(100.0 - p.y())));
    };
    const Eigen::Vector2i last = cellOf(b);
    // The longest ray in these tests is about 283 units across the ground, so a step is roughly
    // 0.0014 units and can skip only a sliver of a cell's corner.
    for (int i = 0; i <= 200000; ++i) {
        const Eigen::Vector3d p = a + (b - a) * (i / 200000.0);
        const Eigen::Vector2i c = cellOf(p);
        // The march stops on reaching the ground point's own cell, untested, since that surface
        // would otherwise hide the points lying on or below it.
        if (c == last)
            break;
        // A sample off the raster is passed over without ending the march, as the ray may still
        // enter the raster further on.
        if (c.x() < 0 || c.y() < 0 || c.x() >= h.cols() || c.y() >= h.rows())
            continue;
        // A NaN height makes this comparison false, so a hole does not block.
        if (p.z() <= h(c.y(), c.x()))
            return true;
    }
    return false;
}

} // namespace

TEST(OcclusionChecker, PyramidLevelsPoolTheMaximum)
{
    Heights five = Heights::Zero(5, 5);
    five(4, 4) = 7;
    five(0, 0) = NAN;
    const SingleTileOcclusionChecker checker(five, northUp(), 0, 0);
    // Each level pools 4 by 4 cells of the one before, rounding the size up: 5 / 4 gives 2, then 2
    // / 4 gives 1, where it stays.
    const int sides[] = {5, 2, 1, 1, 1, 1};
    for (int l = 0; l < SingleTileOcclusionChecker::levelCount; ++l)
        EXPECT_EQ(checker.levels[l].heights.rows(), sides[l]);
    // Cell (1, 1) of level 1 covers only row 4, column 4 of the source, the remainder beyond the
    // first four.
    EXPECT_EQ(checker.levels[1].heights(1, 1), 7);
    // The NaN at (0, 0) is ignored in favour of the zeros pooled with it; had it spread, this cell
    // would be NaN.
    EXPECT_EQ(checker.levels[1].heights(0, 0), 0);
    EXPECT_EQ(checker.levels[5].heights(0, 0), 7);
    // A block made of NaN alone yields the lowest float, which lies below any ray and so blocks
    // nothing.
    EXPECT_EQ(maxPool(Heights::Constant(2, 2, NAN), 4)(0, 0), std::numeric_limits<float>::lowest());
    // Two reductions by 4 make a level 2 cell 16 pixels wide.
    EXPECT_DOUBLE_EQ(checker.levels[2].pixelToWorld(0, 0), 16.0);

    // A tile without cells must still answer: no steps to walk and nothing in the way.
    const SingleTileOcclusionChecker empty(Heights(0, 0), northUp(), 0, 0);
    EXPECT_EQ(OcclusionCheckerProbe::maxSteps(empty), 0);
    EXPECT_EQ(empty.levels[5].heights.size(), 0);
    EXPECT_EQ(empty.checkRay({1, 1, 10}, {50, 50, 0}), OcclusionResult::Visible);
}

TEST(OcclusionChecker, TallCellsBlockOnlyRaysBelowTheirTop)
{
    Heights h = Heights::Zero(64, 64);
    h(50, 30) = 20;
    // tile at pixel (10, 0) of the raster: its cell (50, 30) is raster pixel (40, 50), x in [40, 41)
    const SingleTileOcclusionChecker checker(h, northUp(), 10, 0);
    const Eigen::Vector3d ground(45.5, 49.5, 0);
    // The ray falls 100 over 25 units, or 4 per unit. Above the tall cell it goes from 22 at x =
    // 40 down to 18 at x = 41, dipping below the top at 20.
    EXPECT_EQ(checker.checkRay({20.5, 49.5, 100}, ground), OcclusionResult::Occluded);
    EXPECT_EQ(checker.checkRay(ground, {20.5, 49.5, 100}), OcclusionResult::Occluded); // either order
    // Ten times the camera height gives a fall of 40 per unit, so the ray is still at 180 when it
    // leaves the cell at x = 41.
    EXPECT_EQ(checker.checkRay({20.5, 49.5, 1000}, ground), OcclusionResult::Visible); // passes above
    EXPECT_EQ(checker.checkRay({45.5, 49.5, 100}, ground), OcclusionResult::Visible);  // vertical
    // Both ends lie in the tall cell itself, and the cell of the lower end does not count as an
    // obstacle.
    EXPECT_EQ(checker.checkRay({40.2, 49.5, 100}, {40.7, 49.5, 0}), OcclusionResult::Visible); // one cell
    EXPECT_EQ(checker.checkRay({500, 500, 100}, {600, 520, 0}), OcclusionResult::Visible); // off the tile
}

TEST(OcclusionChecker, AgreesWithABruteForceMarch)
{
    // A fixed seed repeats the same surface and rays on each run with a given standard library.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 200.0);
    std::uniform_int_distribution<int> height(0, 30);
    Heights h(200, 200);
    for (Eigen::Index r = 0; r < h.rows(); ++r)
        for (Eigen::Index c = 0; c < h.cols(); ++c)
            h(r, c) = (r / 20 + c / 20) % 5 == 0 ? static_cast<float>(height(random)) : 0.0f;
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 100, 0, 0, 1;
    const SingleTileOcclusionChecker checker(h, m, 0, 0);
    int occluded = 0;
    for (int i = 0; i < 300; ++i) {
        // The camera is at least 40 high, above the tallest cell of 30, and the ground point sits
        // just over the flat parts at 0.5.
        const Eigen::Vector3d camera(coordinate(random), 100.0 - coordinate(random), 40.0 + coordinate(random) / 4);
        const Eigen::Vector3d ground(coordinate(random), 100.0 - coordinate(random), 0.5);
        const bool expected = bruteForceOccluded(h, camera, ground);
        occluded += expected;
        EXPECT_EQ(checker.checkRay(camera, ground) == OcclusionResult::Occluded, expected)
            << camera.transpose() << " -> " << ground.transpose();
    }
    // Guards the comparison itself: if nearly all rays had the same outcome, a checker with a
    // constant answer could pass.
    EXPECT_GT(occluded, 20);
    EXPECT_LT(occluded, 280);
}

namespace {

// A 64 x 64 raster of 1 unit per pixel in 16-pixel tiles; the whole raster's heights.
struct TiledSurface {
    Heights all = Heights::Zero(64, 64);
    // Counts loader calls, including those that go on to throw. It is atomic because several
    // threads may be in the loader at once.
    std::atomic<int> loads{0};
    bool failNext = false;
    // The lambda keeps the address of this object, so the surface has to outlive the checkers that
    // use its loader.
    MultiTileOcclusionChecker::DsmLoader loader = [this](std::int64_t col, std::int64_t row, Heights& h) {
        ++loads;
        if (failNext) {
            // Cleared before throwing, so exactly one load fails and the next attempt succeeds.
            failNext = false;
            throw std::runtime_error("unreadable surface");
        }
        // Tile (col, row) starts at pixel column col * 16 and row row * 16; Eigen's block takes
        // the row first.
        h = all.block(row * 16, col * 16, 16, 16);
        return true;
    };
};

} // namespace

TEST(MultiTileOcclusionChecker, WalksRaysAcrossTilesLikeOneLargeTile)
{
    TiledSurface surface;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> height(0, 40);
    for (Eigen::Index r = 0; r < 64; ++r)
        for (Eigen::Index c = 0; c < 64; ++c)
            surface.all(r, c) = (r / 8 + c / 8) % 4 == 0 ? static_cast<float>(height(random)) : 0.0f;
    const SingleTileOcclusionChecker whole(surface.all, northUp(), 0, 0);
    // The arguments after the transform are the tile size and the raster width in pixels, here
    // giving four tiles per row.
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    MultiTileOcclusionChecker::TileMap tiles;
    std::uniform_real_distribution<double> coordinate(0.5, 63.5);
    int occluded = 0;
    for (int i = 0; i < 300; ++i) {
        const Eigen::Vector3d camera(coordinate(random), 100.0 - coordinate(random), 50.0 + coordinate(random));
        const Eigen::Vector3d ground(coordinate(random), 100.0 - coordinate(random), 0.5);
        const auto expected = bruteForceOccluded(surface.all, camera, ground);
        occluded += expected;
        EXPECT_EQ(checker.checkRay(camera, ground, tiles) == OcclusionResult::Occluded, expected)
            << camera.transpose() << " -> " << ground.transpose();
    }
    EXPECT_GT(occluded, 10);
    EXPECT_EQ(surface.loads.load(), 16); // each tile loaded once, kept in the worker's map
    Heights copy;
    // Column 1, row 2 is the block starting at pixel row 32, column 16.
    EXPECT_TRUE(checker.copyCachedHeights(1, 2, copy));
    EXPECT_TRUE(copy.isApprox(surface.all.block(32, 16, 16, 16)));
    EXPECT_FALSE(checker.copyCachedHeights(9, 9, copy));
}

TEST(MultiTileOcclusionChecker, DegenerateRaysDisabledCheckerAndLoadFailures)
{
    TiledSurface surface;
    surface.all.col(40).setConstant(60); // a wall in tile column 2
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    MultiTileOcclusionChecker::TileMap tiles;
    // The ray loses 50 over 55 units and is near 19 when it meets the wall at x = 40, far below
    // the wall's 60.
    const Eigen::Vector3d camera(5.5, 70.5, 50), ground(60.5, 70.5, 0);
    {
        LogCapture log(corv::log::Warning);
        // Two equal ends count as visible silently, whereas the vertical ray after it is visible
        // too but logs a warning.
        EXPECT_EQ(checker.checkRay(ground, ground, tiles), OcclusionResult::Visible);
        EXPECT_TRUE(log.text().empty());
        EXPECT_EQ(checker.checkRay({60.5, 70.5, 50}, ground, tiles), OcclusionResult::Visible);
        EXPECT_NE(log.text().find("missed the tile"), std::string::npos);
    }
    surface.failNext = true;
    // The loader's exception passes out through checkRay. The probe then shows that no half-loaded
    // entry stays behind, which would keep later rays from trying again.
    EXPECT_THROW(checker.checkRay(camera, ground, tiles), std::runtime_error);
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 0u); // the failed tile left no entry
    tiles.clear();
    EXPECT_EQ(checker.checkRay(camera, ground, tiles), OcclusionResult::Occluded); // retried
    // From 5000 up the ray is still above 1700 over the wall.
    EXPECT_EQ(checker.checkRay({5.5, 70.5, 5000}, ground, tiles), OcclusionResult::Visible);
    checker.setEnabled(false);
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 0u);
    // The local map is emptied as well, so the Visible below cannot come from tiles held there.
    // With the wall still in place, it shows that a disabled checker answers without loading.
    tiles.clear();
    const int loads = surface.loads.load();
    EXPECT_EQ(checker.checkRay(camera, ground, tiles), OcclusionResult::Visible);
    EXPECT_EQ(surface.loads.load(), loads);
}

TEST(MultiTileOcclusionChecker, CacheFollowsTheWorkingSet)
{
    TiledSurface surface;
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    // Uses tiles first to first + count - 1, one short ray each. Tile 5, for example, is column 1,
    // row 1, and its ray starts at x = 20.5, y = 79.5. The map is local to the call, so that a
    // later touch has to go to the shared cache.
    auto touch = [&](int first, int count) {
        MultiTileOcclusionChecker::TileMap tiles;
        for (int t = first; t < first + count; ++t) {
            const double x = (t % 4) * 16 + 4.5, y = 100.0 - ((t / 4) * 16 + 4.5);
            checker.checkRay({x, y, 10}, {x + 1, y, 0}, tiles); // inside one tile
        }
    };
    touch(0, 12);
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 12u);
    LogCapture log(corv::log::Info);
    checker.ageCache();
    // The line reports the mark as it stood before this call, 10; the call then raises it to the
    // 12 fresh tiles, as the probe confirms.
    EXPECT_NE(log.text().find("12 tiles in cache, 12 fresh, high water mark 10"), std::string::npos);
    EXPECT_EQ(log.text().find("****"), std::string::npos); // the map of ages is for DEBUG only
    EXPECT_EQ(OcclusionCheckerProbe::highWaterMark(checker), 12u);
    checker.ageCache(); // nothing used since: only the line, no ageing
    EXPECT_EQ(OcclusionCheckerProbe::highWaterMark(checker), 12u);
    // Only the first grid row is used again, leaving tiles 4 to 11 to grow old.
    touch(0, 4);
    {
        LogCapture debug(corv::log::Debug);
        checker.ageCache(); // tiles 4 to 11 have now gone unused for two ticks
        // one line per row of the 4-tile-wide grid, down to the row of the last cached tile
        const std::string text = debug.text();
        // The digits are tile ages. The searches run in order: the used row of zeros first, then
        // two rows of ones, where adding 5 steps over the four digits and the line break of the
        // first.
        const auto used = text.find("0000\n");
        ASSERT_NE(used, std::string::npos);
        const auto unused = text.find("1111\n", used);
        ASSERT_NE(unused, std::string::npos);
        EXPECT_NE(text.find("1111\n", unused + 5), std::string::npos);
        // The fourth grid row has no cached tile, so it must not be printed as a row of dots.
        EXPECT_EQ(text.find("....\n"), std::string::npos);
    }
    touch(12, 4);       // the cache is full: unused tiles make room, the used ones stay
    // Four new tiles came in and the count is still 12, so four of the eight unused ones were
    // dropped.
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 12u);
    Heights copy;
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(checker.copyCachedHeights(t, 0, copy));
    // Column 3, row 3 is tile 15, the last one touched.
    EXPECT_TRUE(checker.copyCachedHeights(3, 3, copy));
}

TEST(MultiTileOcclusionChecker, ThreadsShareEachLoadedTile)
{
    TiledSurface surface;
    surface.all.col(40).setConstant(60);
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    std::atomic<int> occluded{0};
    std::vector<std::thread> team;
    for (int t = 0; t < 4; ++t)
        team.emplace_back([&, t] {
            MultiTileOcclusionChecker::TileMap tiles;
            for (int i = 0; i < 64; ++i) {
                // Thread t starts at raster row t * 16, in a tile row of its own, and wraps around
                // after row 63. All threads thus end up asking for all four tile rows.
                const double y = 100.0 - ((i + t * 16) % 64 + 0.5);
                occluded += checker.checkRay({5.5, y, 50}, {60.5, y, 0}, tiles) == OcclusionResult::Occluded;
            }
        });
    for (auto& thread : team)
        thread.join();
    // The wall crosses the whole raster, so all 64 rays of the four threads are blocked.
    EXPECT_EQ(occluded.load(), 4 * 64);
    // Each tile once. The walls stop every walk before the last tile column, but a thread that had
    // to wait may have loaded tiles of that column for its ray meanwhile.
    EXPECT_GE(surface.loads.load(), 12);
    EXPECT_LE(surface.loads.load(), 16);
    // Equal numbers mean that no tile was loaded twice and none was dropped.
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), static_cast<std::size_t>(surface.loads.load()));
}

// A thread that finds its first tile being loaded by another loads the rest of its ray's tiles
// instead of idling; the loader of the first tile only returns once they are there.
TEST(MultiTileOcclusionChecker, WaitingThreadLoadsTheTilesAheadOnItsRay)
{
    Heights all = Heights::Zero(64, 64);
    all.col(56).setConstant(60); // a wall in tile column 3
    std::mutex mutex;
    std::condition_variable changed;
    std::map<std::int64_t, std::thread::id> loadedBy;
    bool firstStarted = false;
    MultiTileOcclusionChecker::DsmLoader loader = [&](std::int64_t col, std::int64_t row, Heights& h) {
        std::unique_lock lock(mutex);
        // Holds the load of tile 0 open until three other tiles are recorded. Waiting on the
        // condition variable releases the mutex, without which the other thread's loader calls
        // could not get in.
        if (col == 0 && row == 0) {
            firstStarted = true;
            changed.notify_all();
            // a safety limit only: the other thread is expected to load tiles 1 to 3 long before
            changed.wait_for(lock, std::chrono::seconds(60), [&] { return loadedBy.size() == 3; });
        }
        loadedBy[row * 4 + col] = std::this_thread::get_id();
        changed.notify_all();
        h = all.block(row * 16, col * 16, 16, 16);
        return true;
    };
    MultiTileOcclusionChecker checker(northUp(), 16, 64, loader);
    std::thread first([&] {
        MultiTileOcclusionChecker::TileMap tiles;
        checker.checkRay({4.5, 95.5, 10}, {5.5, 95.5, 0}, tiles); // inside tile 0
    });
    {
        // Waits until the first thread is inside the loader, so that tile 0 is certain to be in
        // progress when the ray below asks for it.
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return firstStarted; });
    }
    MultiTileOcclusionChecker::TileMap tiles;
    // The ray falls 30 over 60 units and is at about 3 by the wall at x = 56, so the answer
    // depends on tile 3 as well as on the tiles before it.
    EXPECT_EQ(checker.checkRay({2.5, 95.5, 30}, {62.5, 95.5, 0}, tiles), OcclusionResult::Occluded);
    first.join();
    ASSERT_EQ(loadedBy.size(), 4u);
    for (std::int64_t index : {1, 2, 3})
        EXPECT_EQ(loadedBy[index], std::this_thread::get_id()) << index;
    // Tile 0 was left to the thread that had begun it and was not loaded a second time.
    EXPECT_NE(loadedBy[0], std::this_thread::get_id());
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 4u);
}

TEST(MultiTileOcclusionChecker, DebugPyramidOfCachedAndUncachedTiles)
{
    TiledSurface surface;
    for (Eigen::Index r = 0; r < 64; ++r)
        for (Eigen::Index c = 0; c < 64; ++c)
            surface.all(r, c) = static_cast<float>(r * 64 + c);
    // Raster row 20, column 5 is row 4, column 5 within tile 4, as tiles are numbered row * 4 +
    // column.
    surface.all(20, 5) = NAN; // tile 4 (column 0, row 1) has a hole
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    MultiTileOcclusionChecker::PyramidImages pyramid;
    checker.debugPyramid(4, pyramid); // not cached: loaded for the call and not kept
    EXPECT_EQ(OcclusionCheckerProbe::cachedTileCount(checker), 0u);
    EXPECT_EQ(surface.loads, 1);
    const auto& level0 = pyramid[0].heights;
    ASSERT_EQ(level0.bandCount(), 1u);
    ASSERT_EQ(level0.rows(), 16);
    // Tile 4 begins at raster row 16, column 0, hence 16 * 64 = 1024.
    EXPECT_EQ(level0.band(0).pixels(0, 0), 16.0f * 64);
    EXPECT_TRUE(std::isnan(level0.band(0).pixels(4, 5)));
    // the level's transform is that of the raster at the tile's corner (0, 84)
    EXPECT_TRUE((pyramid[0].pixelToWorld * Eigen::Vector3d(0, 0, 1)).isApprox(Eigen::Vector3d(0, 84, 1)));
    for (std::size_t k = 1; k < pyramid.size(); ++k) {
        EXPECT_LE(pyramid[k].heights.rows(), pyramid[k - 1].heights.rows());
        EXPECT_GE(pyramid[k].heights.rows(), 1);
        // the coarsest cells hold the tile's maximum
        const auto& top = pyramid[k].heights.band(0).pixels;
        // The hole is replaced by 0 first because Eigen's maxCoeff gives no defined result with
        // NaN present. The maximum to preserve is 31 * 64 + 15 = 1999.
        EXPECT_EQ(top.maxCoeff(), level0.band(0).pixels.array().isNaN().select(0.0f, level0.band(0).pixels).maxCoeff());
    }
    // a cached tile is used as it is
    MultiTileOcclusionChecker::TileMap tiles;
    // This ray stays in tile 0 and brings it into the cache, the second load so far; the pyramid
    // call that follows must add none.
    checker.checkRay({4.5, 95.5, 10}, {5.5, 95.5, 0}, tiles);
    ASSERT_EQ(surface.loads, 2);
    checker.debugPyramid(0, pyramid);
    EXPECT_EQ(surface.loads, 2);
    EXPECT_EQ(pyramid[0].heights.band(0).pixels(15, 15), 15.0f * 64 + 15);
}

// The DSM tile of a stitching tile: the one holding its first pixel, from the cache when there.
TEST(TileDsm, OneDsmTilePerStitchingTile)
{
    std::vector<std::pair<std::int64_t, std::int64_t>> requests;
    const MultiTileOcclusionChecker::DsmLoader loader = [&](std::int64_t col, std::int64_t row, Heights& out) {
        requests.emplace_back(col, row);
        // The fill value encodes the request: column 1, row 2 gives 12.
        out = Heights::Constant(4, 4, static_cast<float>(10 * col + row));
        return row != 7;
    };
    const MultiTileOcclusionChecker checker(northUp(), 1024, 4096, loader);
    Heights out;
    // The region lists its first row before its first column, so 2048, 1024 means tile row 2,
    // column 1. The extra parentheses keep the commas in the braces from splitting the macro's
    // argument.
    EXPECT_TRUE((loadTileDsm{dsmSettings(1024), checker, loader}({2048, 1024, 1024, 1024}, out)));
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], std::make_pair(std::int64_t(1), std::int64_t(2)));
    EXPECT_EQ(out(0, 0), 12.0f);
    {
        LogCapture log(corv::log::Warning);
        // One column more than a tile would need a second DSM tile; the call is refused with a
        // warning and the loader is not asked.
        EXPECT_FALSE((loadTileDsm{dsmSettings(1024), checker, loader}({2048, 1024, 1024, 1025}, out)));
        EXPECT_NE(log.text().find("Trying to load multiple dsm tiles together"), std::string::npos);
    }
    EXPECT_EQ(requests.size(), 1u);
    // The start need not be aligned: row 7 * 1024 + 5 still belongs to tile row 7. The loader
    // returns false for that row, and the result is passed on.
    EXPECT_FALSE((loadTileDsm{dsmSettings(1024), checker, loader}({7 * 1024 + 5, 0, 10, 10}, out)));
    EXPECT_EQ(requests.back(), std::make_pair(std::int64_t(0), std::int64_t(7)));

    // a tile the occlusion checks have cached is copied, not requested again
    TiledSurface surface;
    MultiTileOcclusionChecker cached(northUp(), 16, 64, surface.loader);
    MultiTileOcclusionChecker::TileMap tiles;
    cached.checkRay({20, 80, 50}, {21, 79, 0}, tiles); // inside DSM tile (1, 1)
    const int loads = surface.loads.load();
    EXPECT_TRUE((loadTileDsm{dsmSettings(16), cached, surface.loader}({16, 16, 16, 16}, out)));
    EXPECT_EQ(surface.loads.load(), loads);
    EXPECT_TRUE(out.isApprox(surface.all.block(16, 16, 16, 16)));
}

// gdal_viewshed over the crop DSM from an observer half a metre above the surface: checkRay gives
// the same visibility away from the edges of its shadows.
TEST(MultiTileOcclusionChecker, AgreesWithGdalViewshed)
{
    TILLORA_REQUIRE_SHARED_DATA(dsmPath, "fieldimager_dsm/EX_DSM1.tif");
    if (!tillora::testing::hasCommand("gdal_viewshed"))
        GTEST_SKIP() << "gdal_viewshed not installed";
    GDALAllRegister();
    const std::unique_ptr<GDALDataset> dsm(GDALDataset::Open(dsmPath.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(dsm);
    const int cols = dsm->GetRasterXSize();
    const int rows = dsm->GetRasterYSize();
    Heights all(rows, cols);
    ASSERT_EQ(dsm->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, cols, rows, all.data(), cols, rows, GDT_Float32, 0, 0),
              CE_None);
    // Values below -1e30 become NaN, so that they block no ray and are left out of the comparison
    // by the isfinite test.
    all = (all < -1e30f).select(std::numeric_limits<float>::quiet_NaN(), all);
    double g[6];
    dsm->GetGeoTransform(g);
    Eigen::Matrix3d transform;
    // GDAL stores the origin in g[0] and g[3]; the matrix needs it in the last column to act on
    // (column, row, 1).
    transform << g[1], g[2], g[0], g[4], g[5], g[3], 0, 0, 1;

    const int oc = 304, orow = 1096, radius = 160;
    // The half pixel puts the observer at the centre of its cell. g[2] and g[4] are left out, so
    // this holds for a raster without rotation.
    const double ox = g[0] + (oc + 0.5) * g[1], oy = g[3] + (orow + 0.5) * g[5];
    const auto out = std::filesystem::temp_directory_path() / "occlusion_viewshed.tif";
    std::ostringstream command;
    // The default of six significant digits would print a coordinate such as 512345.67 as 512346
    // and move the observer.
    command.precision(12);
    // Asks for 255 where visible, 0 where hidden and 1 out of range. The distance limit is the
    // radius in pixels times the pixel width.
    command << "gdal_viewshed -q -ox " << ox << " -oy " << oy << " -oz 0.5 -md " << radius * g[1]
            << " -vv 255 -iv 0 -ov 1 " << dsmPath << " " << out;
    ASSERT_TRUE(tillora::testing::runCommandChecked(command.str())) << command.str();
    const std::unique_ptr<GDALDataset> shed(GDALDataset::Open(out.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    ASSERT_TRUE(shed);
    // the viewshed covers only the window around the observer: place it in the DSM's grid
    double s[6];
    shed->GetGeoTransform(s);
    const int shedCol = static_cast<int>(std::lround((s[0] - g[0]) / g[1]));
    const int shedRow = static_cast<int>(std::lround((s[3] - g[3]) / g[5]));
    const int shedCols = shed->GetRasterXSize(), shedRows = shed->GetRasterYSize();
    Eigen::Array<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> window(shedRows, shedCols);
    ASSERT_EQ(shed->GetRasterBand(1)->RasterIO(GF_Read, 0, 0, shedCols, shedRows, window.data(), shedCols, shedRows,
                                               GDT_Byte, 0, 0),
              CE_None);
    // Cells outside the window get 1, the same value as those out of range, so they count as
    // neither visible nor hidden.
    Eigen::Array<std::uint8_t, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor> visible =
        decltype(window)::Constant(rows, cols, 1);
    visible.block(shedRow, shedCol, shedRows, shedCols) = window;

    const MultiTileOcclusionChecker::DsmLoader loader = [&](std::int64_t col, std::int64_t row, Heights& heights) {
        const std::int64_t r0 = row * 256, c0 = col * 256;
        if (r0 >= rows || c0 >= cols)
            return false;
        // Tiles at the right and lower edges are cut to what is left of the raster, so they can be
        // smaller than 256.
        heights = all.block(r0, c0, std::min<std::int64_t>(256, rows - r0), std::min<std::int64_t>(256, cols - c0));
        return true;
    };
    MultiTileOcclusionChecker checker(transform, 256, cols, loader);
    MultiTileOcclusionChecker::TileMap tiles;
    const Eigen::Vector3d observer(ox, oy, all(orow, oc) + 0.5);
    std::size_t compared = 0, agreed = 0, hidden = 0;
    for (int r = orow - radius + 2; r < orow + radius - 2; ++r) {
        for (int c = oc - radius + 2; c < oc + radius - 2; ++c) {
            // Keeps to a disc three pixels inside the viewshed's limit, away from its border
            // values, and skips the observer's own cell.
            if ((r - orow) * (r - orow) + (c - oc) * (c - oc) > (radius - 3) * (radius - 3) || (r == orow && c == oc))
                continue;
            // Only cells whose eight neighbours have the same visibility are compared.
            const auto block = visible.block(r - 1, c - 1, 3, 3);
            if ((block != block(1, 1)).any() || !std::isfinite(all(r, c)))
                continue; // a shadow edge
            // The target lies exactly on its own cell's surface, which works because that cell is
            // not tested as an obstacle.
            const Eigen::Vector3d ground(g[0] + (c + 0.5) * g[1], g[3] + (r + 0.5) * g[5], all(r, c));
            const bool seen = checker.checkRay(observer, ground, tiles) == OcclusionResult::Visible;
            ++compared;
            hidden += visible(r, c) == 0;
            agreed += seen == (visible(r, c) == 255);
        }
    }
    // The disc of radius 157 holds about 77,000 cells, so more than half must remain after the
    // edges are dropped.
    ASSERT_GT(compared, 40000u);
    // At least a twentieth must be hidden, or agreement could come from open ground alone.
    EXPECT_GT(hidden, compared / 20) << "the observer should see shadows";
    EXPECT_GT(static_cast<double>(agreed) / static_cast<double>(compared), 0.95)
        << agreed << " of " << compared << " agree, " << hidden << " hidden";
}
