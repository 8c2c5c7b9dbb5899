#include "stitching/OcclusionChecker.h"

#include <gtest/gtest.h>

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
