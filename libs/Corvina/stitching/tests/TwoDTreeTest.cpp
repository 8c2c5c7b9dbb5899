#include "stitching/FarTileFinder.h"
#include "stitching/TwoDTree.h"

#include "LogCapture.h"
#include "TestCameras.h"
#include "TestMeshes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace corv::stitching;

TEST(TwoDTree, QueriesAgreeWithBruteForce)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    for (const bool defer : {false, true}) {
        TwoDTree tree;
        std::vector<Eigen::Vector2d> points;
        for (int i = 0; i < 3000; ++i) {
            // clusters of duplicates as well as spread points
            const Eigen::Vector2d p = i % 10 == 0 ? Eigen::Vector2d(500.0, 500.0)
                                                  : Eigen::Vector2d(coordinate(random), coordinate(random));
            points.push_back(p);
            tree.insert(p, i, defer);
        }
        tree.build();
        EXPECT_EQ(tree.size(), points.size());
        TwoDTree::PointSearch search;
        for (int q = 0; q < 50; ++q) {
            const Eigen::Vector2d p(coordinate(random), coordinate(random));
            std::vector<double> distances;
            for (const auto& x : points)
                distances.push_back((x - p).squaredNorm());
            std::sort(distances.begin(), distances.end());
            const auto found = tree.nearest(p, 5);
            ASSERT_EQ(found.size(), 5u);
            for (int k = 0; k < 5; ++k)
                EXPECT_DOUBLE_EQ(found[k].squaredDistance, distances[k]);
            const double r2 = 40.0 * 40.0;
            const auto inside = static_cast<std::size_t>(
                std::lower_bound(distances.begin(), distances.end(), r2) - distances.begin());
            EXPECT_EQ(tree.nearestPoints(p, r2, 100000).size(), inside);
            EXPECT_EQ(tree.nearestPoints(p, r2, 1).size(), std::min<std::size_t>(inside, 1));
            const auto nearestInside = tree.nearestPoints(p, r2, 3);
            ASSERT_EQ(nearestInside.size(), std::min<std::size_t>(inside, 3));
            for (std::size_t k = 0; k < nearestInside.size(); ++k)
                EXPECT_DOUBLE_EQ(nearestInside[k].squaredDistance, distances[k]);
            // One search state kept across queries of varying k answers as fresh queries do,
            // and keeps the room of the largest k below the tree's size.
            std::vector<TwoDTree::Neighbour> kept;
            for (const std::size_t k : {std::size_t(7), std::size_t(2), std::size_t(100000)}) {
                tree.nearestPoints(p, r2, k, search, kept);
                const auto fresh = tree.nearestPoints(p, r2, k);
                ASSERT_EQ(kept.size(), fresh.size()) << k;
                for (std::size_t i = 0; i < kept.size(); ++i)
                    EXPECT_EQ(kept[i].entry.payload, fresh[i].entry.payload) << k;
            }
            EXPECT_EQ(search.largestK, 7u);
            EXPECT_GE(search.heap.capacity(), 7u);
        }
    }
    EXPECT_TRUE(TwoDTree().nearest({0, 0}, 3).empty());
}

TEST(TwoDTree, RadiusIsStrict)
{
    TwoDTree tree;
    tree.insert({3, 4}, 1.0);
    EXPECT_TRUE(tree.nearestPoints({0, 0}, 25.0, 1).empty());
    EXPECT_EQ(tree.nearestPoints({0, 0}, 25.0001, 1).size(), 1u);
}

TEST(TwoDTreeCameraFinder, NearestCamerasFirst)
{
    const TwoDTreeCameraFinder finder({{11, {0, 0}}, {12, {10, 0}}, {13, {0, 3}}});
    const auto cameras = finder.nearest({0, 1}, 2);
    ASSERT_EQ(cameras.size(), 2u);
    // distance first, then the camera id
    EXPECT_EQ(cameras[0].second, 11u);
    EXPECT_EQ(cameras[1].second, 13u);
    EXPECT_DOUBLE_EQ(cameras[1].first, 4.0);
}

TEST(TwoDTreeCameraFinder, ReturnsCaptureIdsBeyondDoublePrecision)
{
    // capture ids spread over the whole 64-bit range; neighbours of the first differ from it
    // below a double's resolution
    const std::uint64_t far = 8430180377597372221ull;
    const TwoDTreeCameraFinder finder({{far, {0, 0}}, {far + 1, {10, 0}}, {16349081081812018153ull, {0, 3}}});
    const auto cameras = finder.nearest({0, 1}, 3);
    ASSERT_EQ(cameras.size(), 3u);
    EXPECT_EQ(cameras[0].second, far);
    EXPECT_EQ(cameras[1].second, 16349081081812018153ull);
    EXPECT_EQ(cameras[2].second, far + 1);
}

namespace corv::stitching {
struct FarTileFinderProbe {
    static FarTileFinder make(const std::vector<Footprint>& footprints, const Tiler& tiler)
    {
        return FarTileFinder(footprints, tiler);
    }
    static double halfDiagonalSquared(const FarTileFinder& finder) { return finder.halfDiagonalSquared; }
    static const TwoDTree& tree(const FarTileFinder& finder) { return finder.tree_; }
    static void addPoint(FarTileFinder& finder, double x, double y, double payload, bool splitNow)
    {
        finder.addPoint(x, y, payload, splitNow);
    }
    static void finalize(FarTileFinder& finder) { finder.finalize(); }
    static const std::vector<TwoDTree::Neighbour>& nearestPoints(const FarTileFinder& finder, const Eigen::Vector2d& p,
                                                                 double maxSquaredDistance, std::size_t k)
    {
        return finder.nearestPoints(p, maxSquaredDistance, k);
    }
};
struct TwoDTreeProbe {
    static std::vector<std::size_t> leafSizes(const TwoDTree& tree) { return tree.leafSizes(); }
    static std::optional<std::pair<int, double>> rootSplit(const TwoDTree& tree) { return tree.rootSplit(); }
};
} // namespace corv::stitching

namespace {
// 1 ground unit per pixel, origin (0, 0) at the top-left corner, rows going south.
Tiler tiler(std::int64_t maxTile)
{
    Eigen::Matrix3d m;
    m << 1, 0, 0, 0, -1, 0, 0, 0, 1;
    return Tiler(4 * maxTile, 4 * maxTile, maxTile, maxTile, "", m);
}
// The composition's tile rule over the finder: a sample strictly within √marginFactor half tile
// diagonals of the tile's nominal centre (column offset + maxCols / 2, row offset + maxRows / 2).
bool nearAFootprint(const FarTileFinder& finder, const Tiler& tiler, std::uint64_t index, double marginFactor)
{
    if (!finder.hasPoints)
        return true;
    const auto info = tiler.tileInfo(index);
    const Eigen::Vector2d centre(static_cast<double>(info.colOffset + finder.maxCols / 2),
                                 static_cast<double>(info.rowOffset + finder.maxRows / 2));
    return !finder.nearestPoints(centre, marginFactor * finder.halfDiagonalSquared, 1).empty();
}
Footprint square(double x0, double y0, double size)
{
    return {Eigen::Vector3d(x0, y0, 0), Eigen::Vector3d(x0 + size, y0, 0), Eigen::Vector3d(x0 + size, y0 - size, 0),
            Eigen::Vector3d(x0, y0 - size, 0)};
}
} // namespace

TEST(FarTileFinder, SamplesFootprintsPerHalfTileDiagonal)
{
    const auto t = tiler(100); // half diagonal 70.71
    EXPECT_DOUBLE_EQ(FarTileFinderProbe::halfDiagonalSquared(FarTileFinderProbe::make({}, t)), 5000.0);
    EXPECT_EQ(FarTileFinderProbe::tree(FarTileFinderProbe::make({square(10, -10, 70)}, t)).size(), 4u);  // n = 1: corners only
    EXPECT_EQ(FarTileFinderProbe::tree(FarTileFinderProbe::make({square(10, -10, 106)}, t)).size(), 9u); // 1.5 half diagonals: n = 2
    const auto big = tiler(4096);
    EXPECT_DOUBLE_EQ(FarTileFinderProbe::halfDiagonalSquared(FarTileFinderProbe::make({}, big)), 8388608.0);
}

// Built from the cameras and the mesh, the finder samples the footprints the enabled cameras leave
// on the mesh: a nadir camera 100 above (200, -200) covers the ground square (100..300, -300..-100).
TEST(FarTileFinder, SamplesTheCamerasFootprintsOnTheMesh)
{
    const auto t = tiler(100);
    const auto ground = planeMesh(-1000, -1000, 1000, 1000, 0, 0);
    auto camera = nadirCamera(200, -200, 100);
    auto off = nadirCamera(5000, 0, 100); // misses the mesh
    const CameraMap cameras{{1, camera.get()}, {2, off.get()}};
    LogCapture log(corv::log::Info);
    const FarTileFinder finder(cameras, ground, t);
    // the finder announces itself before the footprints are computed (and a miss is warned about)
    const std::string text = log.text();
    const auto creating = text.find("Creating FarTileFinder");
    const auto missed = text.find("doesn't fit in the mesh");
    const auto using_ = text.find("FarTileFinder using 1 images");
    ASSERT_NE(creating, std::string::npos) << text;
    ASSERT_NE(missed, std::string::npos) << text;
    ASSERT_NE(using_, std::string::npos) << text;
    EXPECT_LT(creating, missed) << text;
    EXPECT_LT(missed, using_) << text;
    EXPECT_NE(text.find("FarTileFinder created 16 points"), std::string::npos) << text;
    ASSERT_TRUE(finder.hasPoints);
    EXPECT_EQ(FarTileFinderProbe::tree(finder).size(), 16u); // shortest edge 200 px = 2.83 half diagonals: n = 3, 4 x 4 samples
    std::vector<std::uint64_t> kept;
    for (std::uint64_t i = 0; i < 16; ++i)
        if (nearAFootprint(finder, t, i, 1.0))
            kept.push_back(i);
    // samples at 100, 166.7, 233.3 and 300 px: the corner tiles' centres, e.g. (50, 50), lie exactly one
    // half diagonal from the nearest sample, which the strict test excludes
    EXPECT_EQ(kept, (std::vector<std::uint64_t>{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
    EXPECT_FALSE(FarTileFinder(CameraMap{{2, off.get()}}, ground, t).hasPoints);
}

TEST(FarTileFinder, KeepsOnlyTilesNearAFootprint)
{
    const auto t = tiler(100);
    const FarTileFinder none = FarTileFinderProbe::make({}, t);
    EXPECT_FALSE(none.hasPoints);
    EXPECT_TRUE(nearAFootprint(none, t, 15, 1.0));
    // one footprint over the top-left tile
    const FarTileFinder finder = FarTileFinderProbe::make({square(0, 0, 100)}, t);
    std::vector<std::uint64_t> kept;
    for (std::uint64_t i = 0; i < 16; ++i)
        if (nearAFootprint(finder, t, i, 1.0))
            kept.push_back(i);
    // centres (150, 50) and (50, 150) lie 50 from the footprint's edge; the corner (100, 100) lies
    // exactly one half diagonal from tile 5's centre (150, 150), which the strict test excludes
    EXPECT_EQ(kept, (std::vector<std::uint64_t>{0, 1, 4}));
    // tile 2's centre (250, 50) is 150 from the nearest sample: 22500 against 5 × 5000
    EXPECT_FALSE(nearAFootprint(finder, t, 2, 4.0));
    EXPECT_TRUE(nearAFootprint(finder, t, 2, 5.0));
    EXPECT_FALSE(nearAFootprint(finder, t, 15, 5.0));
}

TEST(TwoDTree, SplitRules)
{
    struct Case {
        std::vector<Eigen::Vector2d> points;
        bool defer;
        std::vector<std::size_t> leaves; // sorted leaf sizes after build()
        std::optional<std::pair<int, double>> split;
    };
    auto line = [](int n, double x, double y0, double dy) {
        std::vector<Eigen::Vector2d> points;
        for (int i = 0; i < n; ++i)
            points.emplace_back(x, y0 + dy * i);
        return points;
    };
    auto join = [](std::vector<Eigen::Vector2d> a, const std::vector<Eigen::Vector2d>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Case cases[] = {
        {line(31, 0, 0, 1), false, {31}, std::nullopt},
        {line(32, 0, 0, 1), true, {15, 17}, std::make_pair(1, 16.5)}, // one x, distinct y: split on y between ranks 16 and 17
        {line(32, 2, 2, 0), false, {32}, std::nullopt},                     // identical points stay
        {join(line(18, 3, 0, 0), line(14, 5, 0, 0)), false, {32}, std::nullopt}, // value 3: left empty
        {join(line(16, 3, 0, 0), line(16, 5, 0, 0)), false, {16, 16}, std::make_pair(0, 5.0)},
    };
    for (const auto& c : cases) {
        TwoDTree tree;
        for (const auto& p : c.points)
            tree.insert(p, 0.0, c.defer);
        if (c.defer) {
            EXPECT_EQ(TwoDTreeProbe::leafSizes(tree).size(), 1u); // the split waits for build()
        }
        tree.build();
        auto leaves = TwoDTreeProbe::leafSizes(tree);
        std::sort(leaves.begin(), leaves.end());
        EXPECT_EQ(leaves, c.leaves) << c.points.size();
        EXPECT_EQ(TwoDTreeProbe::rootSplit(tree), c.split);
    }
}

// 18 points at x = 3 and 46 at x = 5 (y within [0, 1]): the split at 32 fails, the one at 64 puts
// the 18 left. Split at once, only that leaf splits; build() goes on into its children until they
// hold fewer than 32 points.
TEST(TwoDTree, ASplitNowSplitsOneLeafAndBuildSplitsOnDown)
{
    const struct {
        bool defer;
        std::vector<std::size_t> leaves; // sorted
    } cases[] = {{false, {18, 46}}, {true, {18, 22, 24}}}; // 46: split between ranks 23 and 24
    for (const auto& c : cases) {
        TwoDTree tree;
        for (int i = 0; i < 18; ++i)
            tree.insert(Eigen::Vector2d(3, 0.05 * i), 0.0, c.defer);
        for (int i = 0; i < 46; ++i)
            tree.insert(Eigen::Vector2d(5, 0.02 * i), 0.0, c.defer);
        tree.build();
        auto leaves = TwoDTreeProbe::leafSizes(tree);
        std::sort(leaves.begin(), leaves.end());
        EXPECT_EQ(leaves, c.leaves) << c.defer;
        EXPECT_EQ(TwoDTreeProbe::rootSplit(tree), std::make_pair(0, 5.0)) << c.defer;
        EXPECT_EQ(tree.size(), 64u);
    }
}

TEST(TwoDTree, ANodesBoxResetsToEmptyAndKeepsRoom)
{
    TwoDTree::Node node;
    EXPECT_EQ(node.splitDim, 2); // a leaf
    node.add({Eigen::Vector2d(1, 2), 0.0});
    node.add({Eigen::Vector2d(-1, 5), 1.0});
    EXPECT_EQ(node.minX, -1.0);
    EXPECT_EQ(node.maxX, 1.0);
    EXPECT_EQ(node.minY, 2.0);
    EXPECT_EQ(node.maxY, 5.0);
    node.resetBounds(4);
    EXPECT_EQ(node.minX, std::numeric_limits<double>::max());
    EXPECT_EQ(node.minY, std::numeric_limits<double>::max());
    EXPECT_EQ(node.maxX, -std::numeric_limits<double>::max());
    EXPECT_EQ(node.maxY, -std::numeric_limits<double>::max());
    EXPECT_EQ(node.points.size(), 2u);
    EXPECT_GE(node.points.capacity(), 32u);
    node.resetBounds(100);
    EXPECT_GE(node.points.capacity(), 100u);
    node.add({Eigen::Vector2d(3, 3), 2.0});
    EXPECT_EQ(node.minX, 3.0);
    EXPECT_EQ(node.maxY, 3.0);
}

// Points added one by one, with their splits now or at finalize(): the same answers, nearest
// first, strictly below the limit, at most k, and payloads kept.
TEST(FarTileFinder, AddedPointsAnswerTheirNearestFirst)
{
    const auto t = tiler(100);
    for (const bool splitNow : {true, false}) {
        FarTileFinder finder = FarTileFinderProbe::make({}, t);
        for (int i = 0; i < 100; ++i)
            FarTileFinderProbe::addPoint(finder, i, 2.0 * i, 1000.0 + i, splitNow);
        FarTileFinderProbe::finalize(finder);
        EXPECT_EQ(FarTileFinderProbe::tree(finder).size(), 100u);
        EXPECT_GT(TwoDTreeProbe::leafSizes(FarTileFinderProbe::tree(finder)).size(), 1u);
        const auto& near = FarTileFinderProbe::nearestPoints(finder, Eigen::Vector2d(10.2, 20.4), 5.0, 3);
        ASSERT_EQ(near.size(), 2u) << splitNow; // (10, 20) at 0.2, (11, 22) at 3.2; (9, 18) at 7.2 is too far
        EXPECT_DOUBLE_EQ(near[0].entry.payload, 1010.0);
        EXPECT_DOUBLE_EQ(near[1].entry.payload, 1011.0);
        EXPECT_NEAR(near[0].squaredDistance, 0.2, 1e-9);
        EXPECT_EQ(FarTileFinderProbe::nearestPoints(finder, Eigen::Vector2d(50, 100), 1e9, 5).size(), 5u);
        EXPECT_TRUE(FarTileFinderProbe::nearestPoints(finder, Eigen::Vector2d(500, 500), 1.0, 5).empty());
    }
}
