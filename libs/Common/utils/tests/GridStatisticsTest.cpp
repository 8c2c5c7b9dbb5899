/*
 * Checks the geometry and planning helpers for statistics over a grid laid on an image: edge
 * lengths under a transform, exchange of axes, snapping to cells, tile sizes and thread counts.
 * The helpers are called independently with small numbers that can be worked by hand.
 */
#include "utils/GridStatistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace corv::utils;

TEST(GridStatisticsTest, EdgeLengthsOfARotatedScaledGrid)
{
    // Grid cells of 100 x 50 source pixels, rotated by 30 degrees, shifted.
    const double a = M_PI / 6.0;
    Eigen::Matrix3d grid;
    // The first column is a step of length 100, the second a step of length 50 at a right angle to
    // it; 17 and -4 shift the grid and must not affect lengths.
    grid << 100 * std::cos(a), -50 * std::sin(a), 17, 100 * std::sin(a), 50 * std::cos(a), -4, 0, 0, 1;
    const auto [first, second] = gridEdgeLengths({5, 10}, grid);  // (rows, columns) passed exchanged
    EXPECT_NEAR(first, 5 * 50.0, 1e-9);
    EXPECT_NEAR(second, 10 * 100.0, 1e-9);
    Eigen::Matrix3d projective = grid;
    projective.row(2) << 0, 0, 2;  // w = 2 halves every position
    const auto halved = gridEdgeLengths({5, 10}, projective);
    // Dividing by w = 2 turns the 250 from above into 125.
    EXPECT_NEAR(halved.first, 125.0, 1e-9);
}

TEST(GridStatisticsTest, SwapAxesExchangesBothCoordinates)
{
    Eigen::Matrix3d m;
    m << 1, 2, 3, 4, 5, 6, 7, 8, 9;
    Eigen::Matrix3d expected;
    // Rows and columns 0 and 1 trade places, so 1 and 5 swap, as do the shifts 3 and 6; the last
    // row stays as it is.
    expected << 5, 4, 6, 2, 1, 3, 7, 8, 9;
    EXPECT_EQ(swapAxes(m), expected);
    // On an affine matrix: swapped(c, r) gives the swapped image of (r, c).
    Eigen::Matrix3d affine;
    affine << 2, 0.5, 10, -0.25, 3, 20, 0, 0, 1;
    const Eigen::Vector3d p = affine * Eigen::Vector3d(7, 11, 1);
    const Eigen::Vector3d q = swapAxes(affine) * Eigen::Vector3d(11, 7, 1);
    EXPECT_NEAR(q.x(), p.y(), 1e-12);
    EXPECT_NEAR(q.y(), p.x(), 1e-12);
}

TEST(GridStatisticsTest, SnapToCellGridMovesEdgesTowardsTheOrigin)
{
    // Both edges move down to a multiple of the cell size: left 150 to 100 and right 250 to 200,
    // which keeps the width at 100.
    EXPECT_EQ(snapToCellGrid({150, 0, 100, 100}, 100, 100), (PixelRect{100, 0, 100, 100}));
    EXPECT_EQ(snapToCellGrid({0, 30, 250, 90}, 100, 40), (PixelRect{0, 0, 200, 120}));
    // Both edges fall to 0, so a rectangle inside one cell becomes empty.
    EXPECT_EQ(snapToCellGrid({10, 10, 20, 20}, 100, 100), (PixelRect{0, 0, 0, 0}));
}

TEST(GridStatisticsTest, TileSizeHoldsWholeCells)
{
    // Cells measure 1000 / 10 = 100 by 500 / 5 = 100; two of them fit into 256, giving 200.
    EXPECT_EQ(detail::gridStatisticsTileSize({1000, 500}, 10, 5, 256, 256), (std::pair<std::int64_t, std::int64_t>{200, 200}));
    // Cells are 333.33 wide; two fit into 700, and 666.67 becomes 667.
    EXPECT_EQ(detail::gridStatisticsTileSize({1000, 500}, 3, 5, 700, 256), (std::pair<std::int64_t, std::int64_t>{667, 200}));
    try {
        detail::gridStatisticsTileSize({1000, 500}, 10, 5, 50, 256);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Tile size must at least contain one full grid cell (tileSize was (50, 256) cellSize was "
                               "(100, 100)\n");
    }
    EXPECT_THROW(detail::gridStatisticsTileSize({0, 0}, 0, 0, 256, 256), std::invalid_argument);  // NaN cells
}

TEST(GridStatisticsTest, ThreadCounts)
{
    struct Case {
        std::uint64_t hardware, workers, readers;
    };
    // Workers and readers add up to the hardware count, as in 2 + 10 = 12, except that a count of
    // 0 still yields one reader.
    for (const Case& c : {Case{12, 2, 10}, Case{1, 0, 1}, Case{0, 0, 1}, Case{2, 0, 2}, Case{3, 1, 2}, Case{8, 1, 7},
                          Case{9, 2, 7}}) {
        const auto counts = detail::gridStatisticsThreadCounts(c.hardware);
        EXPECT_EQ(counts.workers, c.workers) << c.hardware;
        EXPECT_EQ(counts.readers, c.readers) << c.hardware;
    }
}
