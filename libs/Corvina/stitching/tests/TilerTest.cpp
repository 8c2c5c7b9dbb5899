/*
 * Checks how a raster is cut into a grid of tiles: the rectangle, grid position and geo-transform
 * of a tile index, and the way back from a pixel to its index. Most expected values are worked out
 * by hand from small rasters whose last row and column of tiles are shorter. The final test
 * instead cuts the same windows with the GDAL tools and compares matrices. The tests share one
 * pixel-to-CRS matrix and otherwise build their own tilers, so they can run in any order.
 */
#include "stitching/Tiler.h"

#include "LogCapture.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using corv::stitching::Tiler;

namespace corv::stitching {
// Tile rectangles compare member by member in these tests.
bool operator==(const Tiler::TileInfo& a, const Tiler::TileInfo& b)
{
    // Defined in the namespace that holds Tiler so that argument-dependent lookup finds it from
    // inside the EXPECT_EQ templates.
    return a.rowOffset == b.rowOffset && a.colOffset == b.colOffset && a.rows == b.rows && a.cols == b.cols;
}
} // namespace corv::stitching

namespace {
// Maps (column, row, 1) to CRS coordinates: x = 1000 + 0.5 * column, y = 2000 - 0.5 * row. Pixel
// column 128, row 100 lands on (1064, 1950).
Eigen::Matrix3d matrix()
{
    Eigen::Matrix3d m;
    m << 0.5, 0.0, 1000.0, 0.0, -0.5, 2000.0, 0.0, 0.0, 1.0;
    return m;
}
} // namespace

// 250 rows in steps of 100 give heights 100, 100, 50; 300 columns in steps of 128 give widths 128,
// 128, 44. An index is grid row * 3 + grid column, so tile 7 is row 2, column 1.
TEST(Tiler, NumbersTilesRowByRowWithShorterLastRowAndColumn)
{
    const Tiler tiler(250, 300, 100, 128, "EPSG:32633", matrix());
    // three tiles to a grid row: tile 3 opens the second one
    EXPECT_EQ(tiler.tileInfo(3).rowOffset, 100);
    EXPECT_EQ(tiler.tileInfo(3).colOffset, 0);
    EXPECT_EQ(tiler.tileCount(), 9u);
    struct Case {
        std::uint64_t index;
        Tiler::TileInfo info;
        // One-based and column first, the reverse of the row-first rectangle: tile 2 is {3, 1}.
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

// The reference system text comes before the pixel-to-CRS matrix; both, with the raster's size,
// are the tiler's georeference, and the tile count is an unsigned count.
TEST(Tiler, KeepsTheRastersGeoreference)
{
    const Tiler tiler(250, 300, 100, 128, "EPSG:32633", matrix());
    EXPECT_EQ(tiler.transform.crs(), "EPSG:32633");
    EXPECT_EQ(tiler.geoTransform(), matrix());
    EXPECT_EQ(tiler.rows(), 250);
    EXPECT_EQ(tiler.cols(), 300);
    EXPECT_EQ(tiler.tileCount(), 9u); // three rows of three tiles
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(tiler.tileInfo(6), (Tiler::TileInfo{200, 0, 50, 128}));
    static_assert(std::is_same_v<decltype(tiler.tileCount()), std::uint64_t>);
    // one tile of the raster's own size when it is smaller than the limits
    const Tiler small(30, 40, 100, 128, "", matrix());
    EXPECT_EQ(small.tileCount(), 1u);
    EXPECT_EQ(small.tileInfo(0), (Tiler::TileInfo{0, 0, 30, 40}));
}

TEST(Tiler, TileMatrixMovesOriginAndScalesPixelSize)
{
    const Tiler tiler(250, 300, 100, 128, "", matrix());
    // The scale enlarges the pixels but leaves the tile's top-left corner at (1064, 1950).
    const auto m = tiler.tileGeoTransform(4, 2.0); // row 1, column 1: offset (100, 128)
    EXPECT_DOUBLE_EQ(m(0, 2), 1000.0 + 128 * 0.5);
    EXPECT_DOUBLE_EQ(m(1, 2), 2000.0 - 100 * 0.5);
    EXPECT_DOUBLE_EQ(m(0, 0), 1.0);
    EXPECT_DOUBLE_EQ(m(1, 1), -1.0);
}

TEST(Tiler, RefusesNegativeSizes)
{
    // Only negative limits are refused; zero stands for a missing limit and gets a default.
    EXPECT_THROW(Tiler(10, 10, -1, 10, "", matrix()), std::invalid_argument);
    EXPECT_THROW(Tiler(-10, 10, 16, 16, "", matrix()), std::invalid_argument);
}

// Missing tile limits take 4096 rows, and a missing width takes the height: square tiles.
TEST(Tiler, MissingTileLimitsGiveSquareDefaultTiles)
{
    struct Case {
        std::int64_t maxRows, maxCols, wantRows, wantCols;
    };
    // The fallback runs one way: a missing width copies the height, but a missing height becomes
    // 4096 even when a width of 100 is given.
    for (const Case c : {Case{0, 0, 4096, 4096}, Case{2048, 0, 2048, 2048}, Case{0, 100, 4096, 100}}) {
        // Must exist before the tiler, whose construction writes the message. That message gives
        // the raster as columns x rows but the limits as rows, columns.
        LogCapture log(corv::log::Notice);
        const Tiler tiler(10000, 9000, c.maxRows, c.maxCols, "", matrix());
        EXPECT_EQ(tiler.maxRows, c.wantRows) << c.maxRows << "," << c.maxCols;
        EXPECT_EQ(tiler.maxCols, c.wantCols) << c.maxRows << "," << c.maxCols;
        EXPECT_NE(log.text().find("Creating tiler for original of 9000x10000 , max sizes of " +
                                  std::to_string(c.wantRows) + ", " + std::to_string(c.wantCols)),
                  std::string::npos)
            << log.text();
    }
}

TEST(Tiler, TileIndexAtAndPositionsOfTheLastTiles)
{
    const Tiler tiler(10000, 9000, 4096, 4096, "", matrix());
    ASSERT_EQ(tiler.tileCount(), 9u);
    EXPECT_EQ(tiler.tileInfo(5), (Tiler::TileInfo{4096, 8192, 4096, 808}));
    EXPECT_EQ(tiler.tilePosition(5), std::make_pair(std::int64_t{3}, std::int64_t{2}));
    // Past the end the rectangle is empty, yet the position equals that of tile 0, so only the
    // rectangle tells the two apart.
    EXPECT_EQ(tiler.tileInfo(9), Tiler::TileInfo{});
    EXPECT_EQ(tiler.tilePosition(9), std::make_pair(std::int64_t{1}, std::int64_t{1}));
    struct Case {
        std::int64_t row, col;
        std::uint64_t tile;
    };
    for (const Case c : {Case{0, 0, 0}, Case{4096, 0, 3}, Case{4095, 4096, 1}, Case{9999, 8999, 8}})
        EXPECT_EQ(tiler.tileIndexAt(c.row, c.col), c.tile) << c.row << "," << c.col;
    for (std::uint64_t i = 0; i < 9; ++i) {
        const auto info = tiler.tileInfo(i);
        // The last pixel inside each tile must map back to it; for tile 8 that is row 8192 + 1808
        // - 1 = 9999, column 8192 + 808 - 1 = 8999.
        EXPECT_EQ(tiler.tileIndexAt(info.rowOffset + info.rows - 1, info.colOffset + info.cols - 1), i);
    }
}

// Each tile's geo-transform is the one gdal_translate -srcwin gives the tile's window, and at
// scale 2 the one of that window at half size (-outsize 50%).
TEST(Tiler, TileGeoTransformsMatchGdalTranslate)
{
    if (!tillora::testing::hasCommand("gdal_translate") || !tillora::testing::hasCommand("gdal_create"))
        GTEST_SKIP() << "GDAL tools not installed";
    const tillora::testing::TempDir dir;
    const auto source = (dir.path() / "raster.tif").string();
    // 384 x 256 pixels of 0.5 units, top-left corner (1000, 2000); tiles of 128 rows and 96 columns
    ASSERT_TRUE(tillora::testing::runCommandChecked(
        "gdal_create -of GTiff -outsize 384 256 -bands 1 -a_srs EPSG:32633 -a_ullr 1000 2000 1192 1872 " + source));
    // Must describe the same raster as the file: 384 * 0.5 = 192 and 256 * 0.5 = 128 give the
    // corner (1192, 1872), matching matrix().
    const Tiler tiler(256, 384, 128, 96, "EPSG:32633", matrix());
    ASSERT_EQ(tiler.tileCount(), 8u);
    // Drivers have to be registered before GDALDataset::Open can read the tiles.
    GDALAllRegister();
    for (std::uint64_t i = 0; i < tiler.tileCount(); ++i) {
        const auto info = tiler.tileInfo(i);
        for (const int scale : {1, 2}) {
            const auto out = (dir.path() / ("tile" + std::to_string(i) + "_" + std::to_string(scale) + ".tif")).string();
            // -srcwin takes x offset, y offset, width, height, so columns go before rows.
            std::string command = "gdal_translate -q -srcwin " + std::to_string(info.colOffset) + " " +
                                  std::to_string(info.rowOffset) + " " + std::to_string(info.cols) + " " +
                                  std::to_string(info.rows) + " ";
            if (scale == 2)
                command += "-outsize 50% 50% ";
            ASSERT_TRUE(tillora::testing::runCommandChecked(command + source + " " + out)) << command;
            const std::unique_ptr<GDALDataset> tile(GDALDataset::Open(out.c_str(), GDAL_OF_RASTER));
            ASSERT_TRUE(tile);
            double g[6];
            tile->GetGeoTransform(g);
            const Eigen::Matrix3d m = tiler.tileGeoTransform(i, scale);
            // GDAL orders its six numbers origin, column step, row step, for x and then for y; the
            // matrix keeps the origin in its last column.
            EXPECT_NEAR(m(0, 2), g[0], 1e-9) << i << " x" << scale;
            EXPECT_NEAR(m(0, 0), g[1], 1e-12);
            EXPECT_NEAR(m(0, 1), g[2], 1e-12);
            EXPECT_NEAR(m(1, 2), g[3], 1e-9);
            EXPECT_NEAR(m(1, 0), g[4], 1e-12);
            EXPECT_NEAR(m(1, 1), g[5], 1e-12);
        }
    }
}
