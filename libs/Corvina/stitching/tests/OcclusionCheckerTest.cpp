#include "stitching/OcclusionChecker.h"

#include "LogCapture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include <cmath>
#include <random>

using namespace corv::stitching;
using Heights = SingleTileOcclusionChecker::Heights;

namespace {

// North-up raster of 1 unit per pixel whose top-left corner lies at (0, 100).
Eigen::Matrix3d northUp()
{
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 100, 0, 0, 1;
    return m;
}

// Samples the segment from the higher end to the lower end's cell: occluded when a sample lies at
// or below the height of its cell.
bool bruteForceOccluded(const Heights& h, Eigen::Vector3d a, Eigen::Vector3d b)
{
    if (b.z() > a.z())
        std::swap(a, b);
    const auto cellOf = [](const Eigen::Vector3d& p) {
        return Eigen::Vector2i(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(100.0 - p.y())));
    };
    const Eigen::Vector2i last = cellOf(b);
    for (int i = 0; i <= 200000; ++i) {
        const Eigen::Vector3d p = a + (b - a) * (i / 200000.0);
        const Eigen::Vector2i c = cellOf(p);
        if (c == last)
            break;
        if (c.x() < 0 || c.y() < 0 || c.x() >= h.cols() || c.y() >= h.rows())
            continue;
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
    const int sides[] = {5, 2, 1, 1, 1, 1};
    for (int l = 0; l < SingleTileOcclusionChecker::levelCount; ++l)
        EXPECT_EQ(checker.levels()[l].heights.rows(), sides[l]);
    EXPECT_EQ(checker.levels()[1].heights(1, 1), 7);
    EXPECT_EQ(checker.levels()[1].heights(0, 0), 0);
    EXPECT_EQ(checker.levels()[5].heights(0, 0), 7);
    EXPECT_EQ(maxPool(Heights::Constant(2, 2, NAN), 4)(0, 0), std::numeric_limits<float>::lowest());
    EXPECT_DOUBLE_EQ(checker.levels()[2].pixelToWorld(0, 0), 16.0);

    const SingleTileOcclusionChecker empty(Heights(0, 0), northUp(), 0, 0);
    EXPECT_EQ(empty.maxSteps(), 0);
    EXPECT_EQ(empty.levels()[5].heights.size(), 0);
    EXPECT_EQ(empty.checkRay({1, 1, 10}, {50, 50, 0}), OcclusionResult::Visible);
}

TEST(OcclusionChecker, TallCellsBlockOnlyRaysBelowTheirTop)
{
    Heights h = Heights::Zero(64, 64);
    h(50, 30) = 20;
    // tile at pixel (10, 0) of the raster: its cell (50, 30) is raster pixel (40, 50), x in [40, 41)
    const SingleTileOcclusionChecker checker(h, northUp(), 10, 0);
    const Eigen::Vector3d ground(45.5, 49.5, 0);
    EXPECT_EQ(checker.checkRay({20.5, 49.5, 100}, ground), OcclusionResult::Occluded);
    EXPECT_EQ(checker.checkRay(ground, {20.5, 49.5, 100}), OcclusionResult::Occluded); // either order
    EXPECT_EQ(checker.checkRay({20.5, 49.5, 1000}, ground), OcclusionResult::Visible); // passes above
    EXPECT_EQ(checker.checkRay({45.5, 49.5, 100}, ground), OcclusionResult::Visible);  // vertical
    EXPECT_EQ(checker.checkRay({40.2, 49.5, 100}, {40.7, 49.5, 0}), OcclusionResult::Visible); // one cell
    EXPECT_EQ(checker.checkRay({500, 500, 100}, {600, 520, 0}), OcclusionResult::Visible); // off the tile
}

TEST(OcclusionChecker, AgreesWithABruteForceMarch)
{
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
        const Eigen::Vector3d camera(coordinate(random), 100.0 - coordinate(random), 40.0 + coordinate(random) / 4);
        const Eigen::Vector3d ground(coordinate(random), 100.0 - coordinate(random), 0.5);
        const bool expected = bruteForceOccluded(h, camera, ground);
        occluded += expected;
        EXPECT_EQ(checker.checkRay(camera, ground) == OcclusionResult::Occluded, expected)
            << camera.transpose() << " -> " << ground.transpose();
    }
    EXPECT_GT(occluded, 20);
    EXPECT_LT(occluded, 280);
}

namespace {

// A 64 x 64 raster of 1 unit per pixel in 16-pixel tiles; the whole raster's heights.
struct TiledSurface {
    Heights all = Heights::Zero(64, 64);
    std::atomic<int> loads{0};
    bool failNext = false;
    MultiTileOcclusionChecker::DsmLoader loader = [this](std::int64_t col, std::int64_t row, Heights& h) {
        ++loads;
        if (failNext) {
            failNext = false;
            throw std::runtime_error("unreadable surface");
        }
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
    const Eigen::Vector3d camera(5.5, 70.5, 50), ground(60.5, 70.5, 0);
    {
        LogCapture log(corv::log::Warning);
        EXPECT_EQ(checker.checkRay(ground, ground, tiles), OcclusionResult::Visible);
        EXPECT_TRUE(log.text().empty());
        EXPECT_EQ(checker.checkRay({60.5, 70.5, 50}, ground, tiles), OcclusionResult::Visible);
        EXPECT_NE(log.text().find("missed the tile"), std::string::npos);
    }
    surface.failNext = true;
    EXPECT_THROW(checker.checkRay(camera, ground, tiles), std::runtime_error);
    EXPECT_EQ(checker.cachedTileCount(), 0u); // the failed tile left no entry
    tiles.clear();
    EXPECT_EQ(checker.checkRay(camera, ground, tiles), OcclusionResult::Occluded); // retried
    EXPECT_EQ(checker.checkRay({5.5, 70.5, 5000}, ground, tiles), OcclusionResult::Visible);
    checker.setEnabled(false);
    EXPECT_EQ(checker.cachedTileCount(), 0u);
    tiles.clear();
    const int loads = surface.loads.load();
    EXPECT_EQ(checker.checkRay(camera, ground, tiles), OcclusionResult::Visible);
    EXPECT_EQ(surface.loads.load(), loads);
}

TEST(MultiTileOcclusionChecker, CacheFollowsTheWorkingSet)
{
    TiledSurface surface;
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    auto touch = [&](int first, int count) {
        MultiTileOcclusionChecker::TileMap tiles;
        for (int t = first; t < first + count; ++t) {
            const double x = (t % 4) * 16 + 4.5, y = 100.0 - ((t / 4) * 16 + 4.5);
            checker.checkRay({x, y, 10}, {x + 1, y, 0}, tiles); // inside one tile
        }
    };
    touch(0, 12);
    EXPECT_EQ(checker.cachedTileCount(), 12u);
    LogCapture log(corv::log::Info);
    checker.ageCache();
    EXPECT_NE(log.text().find("12 tiles in cache, 12 fresh, high water mark 10"), std::string::npos);
    EXPECT_EQ(checker.highWaterMark(), 12u);
    checker.ageCache(); // nothing used since: only the line, no ageing
    EXPECT_EQ(checker.highWaterMark(), 12u);
    touch(0, 4);
    checker.ageCache(); // tiles 4 to 11 have now gone unused for two ticks
    touch(12, 4);       // the cache is full: unused tiles make room, the used ones stay
    EXPECT_EQ(checker.cachedTileCount(), 12u);
    Heights copy;
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(checker.copyCachedHeights(t, 0, copy));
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
                const double y = 100.0 - ((i + t * 16) % 64 + 0.5);
                occluded += checker.checkRay({5.5, y, 50}, {60.5, y, 0}, tiles) == OcclusionResult::Occluded;
            }
        });
    for (auto& thread : team)
        thread.join();
    EXPECT_EQ(occluded.load(), 4 * 64);
    // each tile once; the walls stop every ray before the last tile column
    EXPECT_EQ(surface.loads.load(), 12);
}

TEST(MultiTileOcclusionChecker, DebugPyramidOfCachedAndUncachedTiles)
{
    TiledSurface surface;
    for (Eigen::Index r = 0; r < 64; ++r)
        for (Eigen::Index c = 0; c < 64; ++c)
            surface.all(r, c) = static_cast<float>(r * 64 + c);
    surface.all(20, 5) = NAN; // tile 4 (column 0, row 1) has a hole
    MultiTileOcclusionChecker checker(northUp(), 16, 64, surface.loader);
    MultiTileOcclusionChecker::PyramidImages pyramid;
    checker.debugPyramid(4, pyramid); // not cached: loaded for the call and not kept
    EXPECT_EQ(checker.cachedTileCount(), 0u);
    EXPECT_EQ(surface.loads, 1);
    const auto& level0 = pyramid[0].heights;
    ASSERT_EQ(level0.bandCount(), 1u);
    ASSERT_EQ(level0.rows(), 16);
    EXPECT_EQ(level0.band(0).pixels(0, 0), 16.0f * 64);
    EXPECT_TRUE(std::isnan(level0.band(0).pixels(4, 5)));
    // the level's transform is that of the raster at the tile's corner (0, 84)
    EXPECT_TRUE((pyramid[0].pixelToWorld * Eigen::Vector3d(0, 0, 1)).isApprox(Eigen::Vector3d(0, 84, 1)));
    for (std::size_t k = 1; k < pyramid.size(); ++k) {
        EXPECT_LE(pyramid[k].heights.rows(), pyramid[k - 1].heights.rows());
        EXPECT_GE(pyramid[k].heights.rows(), 1);
        // the coarsest cells hold the tile's maximum
        const auto& top = pyramid[k].heights.band(0).pixels;
        EXPECT_EQ(top.maxCoeff(), level0.band(0).pixels.array().isNaN().select(0.0f, level0.band(0).pixels).maxCoeff());
    }
    // a cached tile is used as it is
    MultiTileOcclusionChecker::TileMap tiles;
    checker.checkRay({4.5, 95.5, 10}, {5.5, 95.5, 0}, tiles);
    ASSERT_EQ(surface.loads, 2);
    checker.debugPyramid(0, pyramid);
    EXPECT_EQ(surface.loads, 2);
    EXPECT_EQ(pyramid[0].heights.band(0).pixels(15, 15), 15.0f * 64 + 15);
}
