/*
 * Checks the tiled grid statistics run and the validity masks on small rasters with known numbers.
 * The run tests write a raster into the temporary directory, open it with a GeoTiffReader and hand
 * a CellCounter to runGridStatistics, which passes it tiles and returns what it counted. The mask
 * tests build their images in memory, so each expected zero can be traced to one pixel set by
 * hand.
 */
#include "imageio/GridStatisticsRun.h"

#include "TestRasters.h"

#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

using namespace corv;
using image::DimensionsT;
using imageio_test::RasterSpec;

namespace {

// Counts the pixels it sees and the largest tile, and hands over the count as its result.
struct CellCounter {
    DimensionsT dimensions;
    std::atomic<std::int64_t> pixels{0};
    std::mutex mutex;
    std::int64_t largestRows = 0, largestCols = 0;
    DimensionsT outputDimensions() const { return dimensions; }
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile)
    {
        // The two maxima are plain integers, so their update needs the lock if tiles come from
        // several threads. takeResult reads the pixel count without the lock, which the atomic
        // allows.
        std::lock_guard lock(mutex);
        largestRows = std::max(largestRows, tile.rows);
        largestCols = std::max(largestCols, tile.cols);
        if (tile.image && tile.image->image()) pixels += tile.image->image()->rows() * tile.image->image()->cols();
        return {};
    }
    std::shared_ptr<std::int64_t> takeResult() { return std::make_shared<std::int64_t>(pixels.load()); }
};

class GridStatisticsRunTest : public tillora::testing::TempDirTest {};

} // namespace

TEST_F(GridStatisticsRunTest, TilesHoldWholeCellsAndTheResultIsHandedOver)
{
    RasterSpec spec;
    spec.rows = 500;
    spec.cols = 1000;
    const auto path = (tempDir / "grid.tif").string();
    imageio_test::writeRaster(path, spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path);
    CellCounter counter;
    counter.dimensions = DimensionsT(500, 1000);
    // Edges of 1000 and 500 pixels over 10 x 5 cells: 100-pixel cells, so 256-pixel tiles become 200.
    const auto result = utils::runGridStatistics(reader, {10, 5}, {1000.0, 500.0}, {}, {256, 256}, counter);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, 500 * 1000);
    EXPECT_EQ(counter.largestRows, 200);
    EXPECT_EQ(counter.largestCols, 200);
}

TEST_F(GridStatisticsRunTest, TooSmallTilesAndStopsAreErrors)
{
    RasterSpec spec;
    spec.rows = 100;
    spec.cols = 300;
    const auto path = (tempDir / "grid.tif").string();
    imageio_test::writeRaster(path, spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path);
    CellCounter counter;
    counter.dimensions = DimensionsT(100, 300);
    try {
        // The cells measure 1000 / 10 = 100 by 500 / 5 = 100 pixels, so a tile side of 50 holds no
        // whole cell. The message must name both sizes.
        utils::runGridStatistics(reader, {10, 5}, {1000.0, 500.0}, {}, {50, 256}, counter);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("(50, 256)"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("(100, 100)"), std::string::npos) << error.what();
    }
    // Here 300 / 3 and 100 / 1 give 100-pixel cells, so the tiles just fit and it is the
    // callback's false that ends the run.
    EXPECT_THROW(utils::runGridStatistics(reader, {3, 1}, {300.0, 100.0}, [](float) { return false; }, {100, 100},
                                          counter),
                 std::runtime_error);
}

TEST(ValidityMasks, FloatImagesAreInvalidWhereAnyBandIsNaN)
{
    image::Image<float> image;
    image.resize(2, 2, 3, true);
    image.band(0).type = image::BandType::Red;
    image.band(1).type = image::BandType::Alpha;
    image.band(0).pixels.setConstant(1.0f);
    image.band(1).pixels.setConstant(255.0f);
    image.band(0).pixels(1, 2) = std::numeric_limits<float>::quiet_NaN();
    image.band(1).pixels(0, 0) = 100.0f;  // Alpha below 127.5
    const auto mask = utils::validityMask(image);
    ASSERT_EQ(mask.rows(), 2);
    // Six pixels less the NaN at (1, 2) and the low alpha at (0, 0).
    EXPECT_EQ(mask.sum(), 4);
    EXPECT_EQ(mask(1, 2), 0);
    EXPECT_EQ(mask(0, 0), 0);
    image::Image<std::uint16_t> sixteen;
    sixteen.resize(1, 1, 2, true);
    sixteen.band(0).type = image::BandType::Alpha;
    // The 16-bit limit lies between these two neighbours, half of 65535 being 32767.5.
    sixteen.band(0).pixels << 32767, 32768;
    const auto integerMask = utils::validityMask(sixteen);
    EXPECT_EQ(integerMask(0, 0), 0);
    EXPECT_EQ(integerMask(0, 1), 1);
}
