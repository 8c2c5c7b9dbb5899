#include "imageio/FilledCells.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"

#include "TestRasters.h"

#include "testing/Command.h"
#include "testing/TempDir.h"

#include <gdal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace corv;
using imageio_test::RasterSpec;

namespace {

class FilledCellsTest : public tillora::testing::TempDirTest {};

// A surface model of 16 x 16 half-metre cells from (500000, 5000000) down: heights everywhere
// but in the first row, which holds the no-data value.
double heightOrNone(int, int row, int col) { return row == 0 ? -10000.0 : 100.0 + 0.1 * col; }

std::vector<std::uint8_t> maskOf(const std::string& path, int& flags)
{
    GDALDatasetH dataset = GDALOpen(path.c_str(), GA_ReadOnly);
    EXPECT_TRUE(dataset);
    if (!dataset)
        return {};
    GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
    flags = GDALGetMaskFlags(band);
    std::vector<std::uint8_t> values(16 * 16);
    EXPECT_EQ(GDALRasterIO(GDALGetMaskBand(band), GF_Read, 0, 0, 16, 16, values.data(), 16, 16, GDT_Byte, 0, 0),
              CE_None);
    GDALClose(dataset);
    return values;
}

} // namespace

// The cells of the western half are measured: the file tells them from the filled ones and from
// those without a height through its own mask, and carries the counts and shares as metadata.
TEST_F(FilledCellsTest, TheMaskAndTheItemsTellMeasuredCellsFromFilledOnes)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.noData = {-10000.0};
    const auto path = (tempDir / "dsm.tif").string();
    imageio_test::writeRaster(path, spec, heightOrNone);
    std::vector<std::pair<double, double>> asked;
    const auto shares = imageio::markFilledCells(
        path,
        [&asked](double x, double y) {
            asked.emplace_back(x, y);
            return x < 500004.0;
        },
        "the ground plane");
    EXPECT_EQ(shares.cells, 15u * 16u);
    EXPECT_EQ(shares.measured, 15u * 8u);
    EXPECT_EQ(shares.filled(), 15u * 8u);
    // Asked for cell centres with a height only.
    ASSERT_EQ(asked.size(), 15u * 16u);
    EXPECT_DOUBLE_EQ(asked.front().first, 500000.25);
    EXPECT_DOUBLE_EQ(asked.front().second, 5000000.0 - 0.75);

    int flags = 0;
    const auto mask = maskOf(path, flags);
    EXPECT_EQ(flags, GMF_PER_DATASET);
    ASSERT_EQ(mask.size(), 256u);
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            EXPECT_EQ(mask[size_t(row * 16 + col)], row > 0 && col < 8 ? 255 : 0) << row << ", " << col;

    const auto read = imageio::readSurfaceModelShares(path);
    EXPECT_EQ(read.cells, shares.cells);
    EXPECT_EQ(read.measured, shares.measured);
    EXPECT_EQ(imageio::describeShares(read), "50 % measured by the photos, 50 % filled from the ground model");

    // Told by GDAL's own tool: the mask lies in the file, the shares among its metadata.
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo missing";
    const std::string info = tillora::testing::runCommand("gdalinfo " + path);
    EXPECT_NE(info.find("Mask Flags: PER_DATASET"), std::string::npos) << info;
    EXPECT_NE(info.find("SURFACE_FILLED_PERCENT=50.0"), std::string::npos) << info;
    EXPECT_NE(info.find("SURFACE_FILLED_FROM=the ground plane"), std::string::npos) << info;
    EXPECT_EQ(info.find(".msk"), std::string::npos) << "no mask side file: " << info;
}

TEST(FilledCells, SharesAreWholePercentsThatNeverHideAFewCells)
{
    struct Case {
        std::uint64_t cells, measured;
        const char* text;
    };
    for (const Case& c : {Case{1000, 999, "99 % measured by the photos, 1 % filled from the ground model"},
                          Case{1000, 1, "1 % measured by the photos, 99 % filled from the ground model"},
                          Case{1000, 1000, "100 % measured by the photos, 0 % filled from the ground model"},
                          Case{1000, 382, "38 % measured by the photos, 62 % filled from the ground model"},
                          Case{0, 0, ""}})
        EXPECT_EQ(imageio::describeShares({c.cells, c.measured}), c.text) << c.cells << " " << c.measured;
}

TEST_F(FilledCellsTest, AFileWithoutTheItemsOrNoFileGivesUnknownShares)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    const auto path = (tempDir / "plain.tif").string();
    imageio_test::writeRaster(path, spec, heightOrNone);
    EXPECT_FALSE(imageio::readSurfaceModelShares(path).known());
    EXPECT_FALSE(imageio::readSurfaceModelShares((tempDir / "none.tif").string()).known());
    EXPECT_THROW(imageio::markFilledCells((tempDir / "none.tif").string(), [](double, double) { return true; }, ""),
                 std::runtime_error);
}

// A copy of the layer, full size or reduced, keeps the marks: its own mask at its size, its own
// counts, the shares and what filled them.
TEST_F(FilledCellsTest, CopiesOfAMarkedSurfaceModelKeepItsMarks)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.noData = {-10000.0};
    spec.blockX = spec.blockY = 16;
    const auto path = (tempDir / "dsm.tif").string();
    imageio_test::writeRaster(path, spec, heightOrNone);
    imageio::markFilledCells(path, [](double x, double) { return x < 500004.0; }, "the ground plane");
    struct Case {
        double scale;
        imageio::OverviewsMode mode;
        int size;
        std::uint64_t cells;
    };
    for (const Case& c : {Case{1.0, imageio::OverviewsMode::NoOverviews, 16, 15 * 16},
                          Case{2.0, imageio::OverviewsMode::InternalOverviews, 8, 7 * 8},
                          Case{1.0, imageio::OverviewsMode::CloudOptimized, 16, 15 * 16}}) {
        const auto copy = (tempDir / ("copy" + std::to_string(int(c.scale)) + std::to_string(int(c.mode)) + ".tif")).string();
        ASSERT_TRUE(imageio::copyImageTiff(copy, path, {}, c.scale, c.mode));
        const auto shares = imageio::readSurfaceModelShares(copy);
        // The reduced copy's first row holds a height or none as its resampling decides.
        EXPECT_GE(shares.cells, c.cells) << copy;
        EXPECT_LE(shares.cells, c.cells + std::uint64_t(c.size)) << copy;
        EXPECT_EQ(2 * shares.measured, shares.cells) << copy;
        GDALDatasetH dataset = GDALOpen(copy.c_str(), GA_ReadOnly);
        ASSERT_TRUE(dataset);
        GDALRasterBandH band = GDALGetRasterBand(dataset, 1);
        EXPECT_EQ(GDALGetMaskFlags(band), GMF_PER_DATASET) << copy;
        const char* from = GDALGetMetadataItem(dataset, imageio::kFilledFromItem, nullptr);
        EXPECT_STREQ(from ? from : "", "the ground plane") << copy;
        std::vector<std::uint8_t> mask(std::size_t(c.size) * std::size_t(c.size));
        EXPECT_EQ(GDALRasterIO(GDALGetMaskBand(band), GF_Read, 0, 0, c.size, c.size, mask.data(), c.size, c.size,
                               GDT_Byte, 0, 0),
                  CE_None);
        GDALClose(dataset);
        // The western half measured, whatever the size.
        EXPECT_EQ(mask[std::size_t(c.size) * std::size_t(c.size - 1)], 255) << copy;
        EXPECT_EQ(mask[std::size_t(c.size) * std::size_t(c.size) - 1], 0) << copy;
    }
}

// The map reads a marked surface model through its overview levels: they hold the filled heights
// as well as the measured ones (the mask marks the filled cells, it does not take their heights
// away), while the file's mask keeps telling them apart.
TEST_F(FilledCellsTest, TheOverviewsOfAMarkedSurfaceModelHoldItsFilledHeights)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.noData = {-10000.0};
    const auto path = (tempDir / "dsm.tif").string();
    imageio_test::writeRaster(path, spec, heightOrNone);
    imageio::markFilledCells(path, [](double x, double) { return x < 500004.0; }, "the ground plane");
    {
        imageio::TiffReader reader(path, false);
        ASSERT_TRUE(reader.buildOverviews({}, false));
        const auto reduced = reader.read(0, 0, 16, 16, 2.0);
        ASSERT_TRUE(reduced);
        const auto& heights = image::imageCast<float>(*reduced).band(0).pixels;
        ASSERT_EQ(heights.rows(), 8);
        ASSERT_EQ(heights.cols(), 8);
        for (int row = 1; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                // The mean of the level's four cells: 100 + 0.1 x (2 col + 0.5).
                const float z = heights(row, col);
                EXPECT_NEAR(z, 100.0 + 0.1 * (2 * col + 0.5), 1e-4) << row << ", " << col;
            }
    }
    int flags = 0;
    const auto mask = maskOf(path, flags);
    EXPECT_EQ(flags, GMF_PER_DATASET);
    ASSERT_EQ(mask.size(), 256u);
    EXPECT_EQ(mask[16 * 5 + 3], 255);
    EXPECT_EQ(mask[16 * 5 + 12], 0);
    EXPECT_EQ(imageio::readSurfaceModelShares(path).measured, 15u * 8u);

    // A surface model without the marks keeps GDAL's own levels.
    const auto plain = (tempDir / "plain.tif").string();
    imageio_test::writeRaster(plain, spec, heightOrNone);
    imageio::TiffReader reader(plain, false);
    ASSERT_TRUE(reader.buildOverviews({}, false));
    const auto reduced = reader.read(0, 0, 16, 16, 2.0);
    ASSERT_TRUE(reduced);
    EXPECT_NEAR(image::imageCast<float>(*reduced).band(0).pixels(3, 6), 100.0 + 0.1 * 12.5, 1e-4);
}
