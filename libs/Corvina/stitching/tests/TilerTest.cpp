#include "stitching/Tiler.h"

#include <gtest/gtest.h>

using corv::stitching::Tiler;

namespace {
Eigen::Matrix3d matrix()
{
    Eigen::Matrix3d m;
    m << 0.5, 0.0, 1000.0, 0.0, -0.5, 2000.0, 0.0, 0.0, 1.0;
    return m;
}
} // namespace

TEST(Tiler, NumbersTilesRowByRowWithShorterLastRowAndColumn)
{
    const Tiler tiler(250, 300, 100, 128, matrix(), "EPSG:32633");
    EXPECT_EQ(tiler.tilesPerRow(), 3);
    EXPECT_EQ(tiler.tileCount(), 9);
    struct Case {
        std::uint64_t index;
        Tiler::TileInfo info;
        std::pair<std::int64_t, std::int64_t> position;
    };
    const Case cases[] = {
        {0, {0, 0, 100, 128}, {1, 1}},
        {2, {0, 256, 100, 44}, {3, 1}},
        {7, {200, 128, 50, 128}, {2, 3}},
        {8, {200, 256, 50, 44}, {3, 3}},
        {9, {0, 0, 0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tiler.tileInfo(c.index), c.info) << c.index;
        if (c.index < 9) {
            EXPECT_EQ(tiler.tilePosition(c.index), c.position) << c.index;
        }
    }
}

TEST(Tiler, TileMatrixMovesOriginAndScalesPixelSize)
{
    const Tiler tiler(250, 300, 100, 128, matrix(), "");
    const auto m = tiler.tileGeoTransform(4, 2.0); // row 1, column 1: offset (100, 128)
    EXPECT_DOUBLE_EQ(m(0, 2), 1000.0 + 128 * 0.5);
    EXPECT_DOUBLE_EQ(m(1, 2), 2000.0 - 100 * 0.5);
    EXPECT_DOUBLE_EQ(m(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(m(1, 1), -1.0);
}

TEST(Tiler, RefusesEmptyTileSize)
{
    EXPECT_THROW(Tiler(10, 10, 0, 10, matrix(), ""), std::invalid_argument);
}
