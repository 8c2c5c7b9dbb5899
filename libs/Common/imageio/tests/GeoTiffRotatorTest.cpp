/*
 * Checks how the rotator resamples a raster through a grid-to-source matrix: the margin it needs,
 * the source box it reads, and what grid pixels outside the source become. Tests write a small
 * raster to a temporary folder, open it with a reader and ask a Grid for windows through
 * readRotatedTile. The last test gives a Grid to a ProcessingTiler, which runs its tiles on
 * several threads. Windows and matrices are in row, column order, so matrix entry (0, 2) shifts
 * rows and (1, 2) shifts columns.
 */
#include "TestRasters.h"

#include "imageio/GeoTiffRotator.h"
#include "testing/TempDir.h"

#include <cpl_string.h>
#include <gdal.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

using namespace corv;
using corv::image::BandType;
using imageio_test::RasterSpec;

namespace corv::imageio {
// The rotator's margin as its tests read it.
struct GeoTiffRotatorProbe {
    static std::int32_t margin(const GeoTiffRotator& rotator) { return rotator.margin_; }
};
} // namespace corv::imageio

namespace {

// A grid over the source with a given grid-to-source matrix.
class Grid : public imageio::GeoTiffRotator {
public:
    Grid(std::int32_t kernel, double pixelSize, const Eigen::Matrix3d& m, std::int64_t rows, std::int64_t cols)
        : GeoTiffRotator(kernel, pixelSize)
    {
        // The base constructor takes just the kernel and pixel size, so the grid's matrix and size
        // must be in units_ before a tile is read.
        units_ = geoimage::GeoImageTransformUnits(imageio_test::utm32Wkt(), m, rows, cols);
    }
    image::DimensionsT outputDimensions() const { return image::DimensionsT(units_.rows, units_.cols); }
    // Atomic because the tiler may process tiles on several threads at once.
    std::atomic<std::int64_t> valid{0};
    // Adds rows times cols of the tile's image, whatever its pixel values or alpha, and returns an
    // empty result. A tile without an image adds nothing.
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile)
    {
        if (tile.image && tile.image->image())
            valid += tile.image->image()->rows() * tile.image->image()->cols();
        return {};
    }
};

class RotatorTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
    imageio::InfoAndImage window(std::int64_t r, std::int64_t c, std::int64_t rows, std::int64_t cols)
    {
        imageio::InfoAndImage w;
        w.row = r;
        w.col = c;
        w.rows = rows;
        w.cols = cols;
        return w;
    }
};

} // namespace

TEST(RotatorSetup, MarginsAndKernels)
{
    // The radial kernel reaches into source pixels around the tile, and further the finer the
    // pixel size: 5 at 0.02 but 1 at 0.5. Nearest needs no neighbours.
    EXPECT_EQ(imageio::GeoTiffRotatorProbe::margin(imageio::GeoTiffRotator(imageio::GeoTiffRotator::RadialWeighted, 0.02)), 5);
    EXPECT_EQ(imageio::GeoTiffRotatorProbe::margin(imageio::GeoTiffRotator(imageio::GeoTiffRotator::RadialWeighted, 0.5)), 1);
    EXPECT_EQ(imageio::GeoTiffRotatorProbe::margin(imageio::GeoTiffRotator(imageio::GeoTiffRotator::Nearest, 0.02)), 0);
    try {
        imageio::GeoTiffRotator bad(2, 1.0);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "kernel type not implemented");
    }
}

TEST(RotatorSetup, SourceBoundingBoxOfARotatedWindow)
{
    const double c = std::cos(M_PI / 4), s = std::sin(M_PI / 4);
    Eigen::Matrix3d m;
    m << c, -s, 50, s, c, 50, 0, 0, 1;
    imageio::InfoAndImage w;
    w.rows = 10;
    w.cols = 10;
    // Corners map to 50 + 0.707 * (row - col) and 50 + 0.707 * (row + col). Rows therefore run
    // from 42.93 to 57.07 and columns from 50 to 64.14; starts round down and ends round up, to
    // 42..58 and 50..65, end excluded.
    const auto box = imageio::GeoTiffRotator::sourceBoundingBox(w, m, image::DimensionsT(100, 100));
    EXPECT_EQ(box.row, 42); // rows: 50 - 10 sin 45 to 50 + 10 cos 45
    EXPECT_EQ(box.col, 50);
    EXPECT_EQ(box.rows, 58 - 42);
    EXPECT_EQ(box.cols, 65 - 50);
}

TEST_F(RotatorTest, NearestWithIdentityTakesThePixelItself)
{
    RasterSpec spec;
    spec.rows = 40;
    spec.cols = 40;
    spec.bands = 3;
    imageio_test::writeRaster(path("s.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("s.tif"));
    Grid grid(imageio::GeoTiffRotator::Nearest, 0.5, Eigen::Matrix3d::Identity(), 40, 40);
    const auto tile = grid.readRotatedTile(window(10, 20, 5, 5), reader);
    ASSERT_TRUE(tile.image);
    const auto& img = image::imageCast<std::uint8_t>(*tile.image->image());
    // The three source bands gain a fourth, Alpha, that tells covered grid pixels from uncovered
    // ones.
    ASSERT_EQ(img.bandCount(), 4u);
    EXPECT_EQ(img.band(3).type, BandType::Alpha);
    EXPECT_EQ(img.band(0).pixels(0, 0), imageio_test::gradient(0, 10, 20));
    EXPECT_EQ(img.band(2).pixels(4, 4), imageio_test::gradient(2, 14, 24));
    EXPECT_EQ(img.band(3).pixels(0, 0), 255);

    // Half the window right of the source: those grid pixels are 0, Alpha included.
    const auto edge = grid.readRotatedTile(window(0, 38, 2, 4), reader);
    ASSERT_TRUE(edge.image);
    const auto& e = image::imageCast<std::uint8_t>(*edge.image->image());
    // The window starts at column 38 and the source ends at 39: offsets 0 and 1 are covered, 2 and
    // 3 are not.
    EXPECT_EQ(e.band(3).pixels(0, 1), 255);
    EXPECT_EQ(e.band(3).pixels(0, 2), 0);
    EXPECT_EQ(e.band(0).pixels(0, 3), 0);
}

TEST_F(RotatorTest, WindowOutsideTheSourceGivesNoImage)
{
    RasterSpec spec;
    imageio_test::writeRaster(path("s.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("s.tif"));
    Eigen::Matrix3d left = Eigen::Matrix3d::Identity();
    // Moves the window to source columns around -1000, left of the raster.
    left(1, 2) = -1000;
    Grid grid(imageio::GeoTiffRotator::Nearest, 0.5, left, 16, 16);
    const auto tile = grid.readRotatedTile(window(0, 0, 4, 4), reader);
    EXPECT_FALSE(tile.image);
    // The size drops to 0 together with the image, although the window asked for 4 by 4.
    EXPECT_EQ(tile.rows, 0);
    EXPECT_EQ(tile.cols, 0);
}

TEST_F(RotatorTest, RadialMeanOfAFloatBandAndSingleBandOutput)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 30;
    spec.cols = 30;
    // On a constant source a normalised weighted mean gives 7 whatever the weights are, so the
    // check does not depend on the kernel's shape.
    imageio_test::writeRaster(path("f.tif"), spec, [](int, int, int) { return 7.0; });
    imageio::GeoTiffReader reader(path("f.tif"));
    Grid grid(imageio::GeoTiffRotator::RadialWeighted, 0.5, Eigen::Matrix3d::Identity(), 30, 30);
    const auto tile = grid.readRotatedTile(window(5, 5, 10, 10), reader);
    ASSERT_TRUE(tile.image);
    const auto& img = image::imageCast<float>(*tile.image->image());
    ASSERT_EQ(img.bandCount(), 1u);
    EXPECT_NEAR(img.band(0).pixels(3, 3), 7.0f, 1e-5);
}

// A one-band float source has no alpha band: grid pixels beyond it are NaN, never a value of 0.
TEST_F(RotatorTest, FloatBandBeyondTheSourceIsNaN)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 30;
    spec.cols = 30;
    imageio_test::writeRaster(path("f.tif"), spec, [](int, int, int) { return 0.25; });
    imageio::GeoTiffReader reader(path("f.tif"));
    for (const std::int32_t kernel : {imageio::GeoTiffRotator::Nearest, imageio::GeoTiffRotator::RadialWeighted}) {
        Grid grid(kernel, 0.5, Eigen::Matrix3d::Identity(), 40, 40);
        // Rows and columns 26 to 33 straddle the last source index, 29. Pixel (1, 1) is source
        // (27, 27), while column 31 and row 32 lie further out than the radial margin of 1, so
        // neither kernel finds a source pixel there.
        const auto tile = grid.readRotatedTile(window(26, 26, 8, 8), reader);
        ASSERT_TRUE(tile.image) << kernel;
        const auto& img = image::imageCast<float>(*tile.image->image());
        ASSERT_EQ(img.bandCount(), 1u);
        EXPECT_NEAR(img.band(0).pixels(1, 1), 0.25f, 1e-6) << kernel;
        EXPECT_TRUE(std::isnan(img.band(0).pixels(1, 5))) << kernel << ": column 31";
        EXPECT_TRUE(std::isnan(img.band(0).pixels(6, 1))) << kernel << ": row 32";
        EXPECT_TRUE(std::isnan(img.band(0).pixels(7, 7))) << kernel;
    }
}

TEST_F(RotatorTest, DrivesAProcessingTilerAsItsOwnReadTasks)
{
    RasterSpec spec;
    spec.rows = 100;
    spec.cols = 100;
    imageio_test::writeRaster(path("s.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("s.tif"));
    Eigen::Matrix3d m;
    const double c = std::cos(0.3), s = std::sin(0.3);
    // The turned grid covers source rows of about 15 to 78 and columns 20 to 83, inside the 100 by
    // 100 raster, so each tile has an image.
    m << c, -s, 30, s, c, 20, 0, 0, 1;
    Grid grid(imageio::GeoTiffRotator::Nearest, 0.5, m, 50, 50);
    imageio::ProcessingTiler<Grid, Grid> tiler(reader, grid, image::DimensionsT(16, 16));
    ASSERT_TRUE(tiler.runMultiThreaded({}, {2, 2}));
    // Tiles of 16 cut the grid into 4 by 4, the last ones 2 pixels wide. Their areas add up to
    // 2500 when none is lost or handed over twice.
    EXPECT_EQ(grid.valid.load(), 50 * 50);
}
