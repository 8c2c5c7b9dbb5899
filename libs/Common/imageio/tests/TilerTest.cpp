/*
 * Checks how an image is cut into tiles, and how the tilers read, process and write those tiles on
 * several threads. The geometry tests call the size, count and rectangle functions directly with
 * worked numbers. The other tests build a raster, open a reader, give a Tiler or ProcessingTiler a
 * processor object and run it with a progress callback whose return value decides whether the run
 * goes on. Tests that read the output back keep the writer in an inner block, so it is destroyed
 * before the file is opened again. PixelCounter and AreaCopier are small processors that make the
 * visited pixels and the area offset visible.
 */
#include "TestRasters.h"

#include "imageio/TiffIo.h"
#include "imageio/tiler.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <stdexcept>

using namespace corv;
using corv::image::BandType;
using corv::image::DimensionsT;
using imageio_test::RasterSpec;
using imageio_test::writeRaster;

namespace {

class TilerTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

// A tile's place without its image, so that expected and actual tiles can be compared in one
// expectation. The order is row, column, rows, columns, and the braces in the tests depend on it.
struct Rect {
    std::int64_t row, col, rows, cols;
    bool operator==(const Rect&) const = default;
};

Rect rectOf(const imageio::InfoAndImage& t) { return {t.row, t.col, t.rows, t.cols}; }

// Reads one pixel of the first band. A file that cannot be opened gives -1, which no byte raster
// can hold, so the comparison in the test fails; a read error throws instead.
double readValue(const std::string& path, int row, int col)
{
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    double v = -1;
    if (ds) {
        // GDAL takes the horizontal offset first, so col comes before row. The data set is closed
        // before the result is examined, so it is released on the error path too.
        const CPLErr read = GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Read, col, row, 1, 1, &v, 1, 1, GDT_Float64, 0, 0);
        GDALClose(ds);
        if (read != CE_None)
            throw std::runtime_error("GDAL cannot read " + path + " at row " + std::to_string(row) + ", column " +
                                     std::to_string(col));
    }
    return v;
}

// Counts the pixels it sees, from several threads.
struct PixelCounter {
    DimensionsT dimensions;
    // Atomic because several workers call processTile on the same object at once; plain integers
    // would lose counts.
    std::atomic<std::int64_t> pixels{0};
    std::atomic<std::int64_t> tiles{0};
    std::mutex mutex;
    std::set<std::int64_t> threads;
    DimensionsT outputDimensions() const { return dimensions; }
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile)
    {
        ++tiles;
        // A tile counts even when it carries no image, but only real pixels add to the sum. Both
        // the holder and the image inside it may be empty and are checked in that order.
        if (tile.image && tile.image->image())
            pixels += tile.image->image()->rows() * tile.image->image()->cols();
        // The empty result means there is nothing to pass on: this processor is only run by
        // ProcessingTiler, which is built without a writer.
        return {};
    }
};

// Copies an area that starts inside the source: the default read task reads it there.
struct AreaCopier {
    DimensionsT dimensions;
    image::PixelCoordT start;
    DimensionsT outputDimensions() const { return dimensions; }
    image::PixelCoordT areaOffset() const { return start; }
    // The tile is handed on with its position and pixels unchanged, so whatever ends up in the
    // output shows where the read task took it from.
    imageio::InfoAndImage processTile(imageio::InfoAndImage&& tile) { return std::move(tile); }
};

} // namespace

TEST(TileGeometry, TileSizeFromPixelBudget)
{
    // The expected sizes follow from a budget of 1048576 pixels. Here 10000 columns would leave
    // only 104 rows, less than a block, so the tile is one block row high and 1048576 / 256 = 4096
    // columns wide.
    EXPECT_EQ(imageio::tileSizeForMemory({256, 256}, 10000, 1), DimensionsT(256, 4096));
    // The block is given as width, then height, so it is a single row of 10000 pixels. Whole rows
    // fit the budget 104 times.
    EXPECT_EQ(imageio::tileSizeForMemory({10000, 1}, 10000, 1), DimensionsT(104, 10000));
    EXPECT_EQ(imageio::tileSizeForMemory({256, 256}, 1, 1), DimensionsT(1048576, 1));
    // 1048576 / 1000 gives 1048 rows, which are rounded up to whole blocks of 256: 5 * 256 = 1280.
    // The tile may therefore exceed the budget somewhat.
    EXPECT_EQ(imageio::tileSizeForMemory({256, 256}, 1000, 1), DimensionsT(1280, 1000));
}

TEST(TileGeometry, CountAndRectangles)
{
    const DimensionsT dims(1000, 1000);
    const DimensionsT tile(256, 256);
    // 1000 / 256 is rounded up to 4 in each direction, which makes 4 * 4 = 16 tiles.
    EXPECT_EQ(imageio::tileCount(dims, tile), 16u);
    // Tiles are numbered along the rows. Number 3 ends the first row and is cut to the image: 1000
    // - 768 = 232 columns. Number 4 then starts the second row.
    EXPECT_EQ(rectOf(imageio::tileRect(dims, tile, 3)), (Rect{0, 768, 256, 232}));
    EXPECT_EQ(rectOf(imageio::tileRect(dims, tile, 4)), (Rect{256, 0, 256, 256}));
    EXPECT_EQ(rectOf(imageio::tileRect(dims, tile, 15)), (Rect{768, 768, 232, 232}));
    // A number past the last tile gives an empty rectangle, not an error.
    EXPECT_EQ(rectOf(imageio::tileRect(dims, tile, 16)), (Rect{0, 0, 0, 0}));
    EXPECT_EQ(imageio::tileCount(DimensionsT(0, 0), tile), 0u);
    // A tile far larger than the image still counts as one.
    EXPECT_EQ(imageio::tileCount(DimensionsT(1, 1), DimensionsT(1048576, 1)), 1u);
}

TEST(TileGeometry, PowerOfTwoScales)
{
    for (double ok : {1.0, 2.0, 4.0, 64.0})
        EXPECT_NO_THROW(imageio::checkPowerOfTwoScale(ok));
    // 0.5 is refused although it is a power of two: the accepted scales start at 1.
    for (double bad : {0.0, 3.0, 1.5, 0.5, -2.0}) {
        try {
            imageio::checkPowerOfTwoScale(bad);
            FAIL() << bad;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "scale factor to process an image must be a power of 2.");
        }
    }
}

namespace corv::imageio {
// The thread rule of the processing tiler, read for its test.
struct ProcessingTilerProbe {
    // The tiler type is a template parameter because threadCounts belongs to the ProcessingTiler
    // made for one processor type. The arguments pass through unchanged.
    template <class Tiler>
    static std::pair<std::uint64_t, std::uint64_t> threadCounts(const ThreadCounts& counts, std::uint64_t n,
                                                                std::uint64_t hardwareThreads)
    {
        return Tiler::threadCounts(counts, n, hardwareThreads);
    }
};
} // namespace corv::imageio

TEST(TileGeometry, ProcessingThreadCounts)
{
    using Tiler = imageio::ProcessingTiler<PixelCounter>;
    using Probe = imageio::ProcessingTilerProbe;
    // A zero asks the tiler to choose. The first count becomes 1 and the second takes the
    // remaining 7 of the 8 hardware threads.
    EXPECT_EQ(Probe::threadCounts<Tiler>({0, 0}, 100, 8), (std::pair<std::uint64_t, std::uint64_t>(1, 7)));
    // With 16 threads already asked for, nothing remains of the 8, yet the second count does not
    // fall below 1.
    EXPECT_EQ(Probe::threadCounts<Tiler>({16, 0}, 100, 8), (std::pair<std::uint64_t, std::uint64_t>(16, 1)));
    // With only 3 tiles, more than 3 threads of the second kind would have no work, so the 7 are
    // reduced to 3.
    EXPECT_EQ(Probe::threadCounts<Tiler>({0, 0}, 3, 8), (std::pair<std::uint64_t, std::uint64_t>(1, 3)));
    // Counts that are both given are used as they are, without regard to the hardware.
    EXPECT_EQ(Probe::threadCounts<Tiler>({2, 5}, 100, 8), (std::pair<std::uint64_t, std::uint64_t>(2, 5)));
}

TEST_F(TilerTest, CopyThroughTheTilerReproducesEveryPixel)
{
    RasterSpec spec;
    spec.rows = 700;
    spec.cols = 900;
    spec.blockX = 128;
    spec.blockY = 128;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    std::vector<float> reports;
    {
        imageio::GeoTiffWriter writer(path("dst.tif"), reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                      image::UInt8, {});
        imageio::ImageCopier copier(DimensionsT(700, 900));
        // 700 rows in steps of 128 and 900 columns in steps of 256 do not divide evenly, so the
        // last row and column of tiles are partial.
        imageio::Tiler<imageio::ImageCopier> tiler(reader, copier, DimensionsT(128, 256), writer, 1.0);
        ASSERT_TRUE(tiler.runMultiThreaded([&](float x) {
            reports.push_back(x);
            return true;
        }));
    }
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    EXPECT_EQ(reports.size(), 24u); // 6 x 4 tiles, each more than 0.1 % of the run
    // Both runs go through one shell command, so the result holds two lines, source first.
    const std::string diff = imageio_test::run("gdalinfo -stats '" + path("src.tif") + "' | grep STATISTICS_MEAN; "
                                               "gdalinfo -stats '" + path("dst.tif") + "' | grep STATISTICS_MEAN");
    const auto newline = diff.find('\n');
    ASSERT_NE(newline, std::string::npos);
    // The second line starts after the newline, and its length leaves out the trailing newline.
    // With lines of 30 characters the text has 62, and 62 - 30 - 2 is again 30.
    EXPECT_EQ(diff.substr(0, newline), diff.substr(newline + 1, diff.size() - newline - 2));
    // Equal means could hide swapped tiles, so single pixels are checked too: both corners, and
    // (350, 257), which lies just inside the second column of tiles.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{699, 899}, std::pair{350, 257}})
        EXPECT_EQ(readValue(path("dst.tif"), r, c), imageio_test::gradient(0, r, c));
}

TEST_F(TilerTest, DefaultReadTaskReadsAtTheProcessorsAreaStart)
{
    RasterSpec spec;
    spec.rows = 100;
    spec.cols = 100;
    spec.blockX = 16;
    spec.blockY = 16;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    {
        imageio::GeoTiffWriter writer(path("dst.tif"), reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                      image::UInt8, {});
        // The area is 20 rows by 30 columns and starts at row 30, column 40. With tiles of 16 it
        // splits into 2 x 2, three of them partial.
        AreaCopier area{DimensionsT(20, 30), image::PixelCoordT(30, 40)};
        imageio::Tiler<AreaCopier> tiler(reader, area, DimensionsT(16, 16), writer, 1.0);
        ASSERT_TRUE(tiler.runMultiThreaded({}));
    }
    // Tile rectangles stay relative to the output; their pixels come from the area's place.
    for (auto [r, c] : {std::pair{0, 0}, std::pair{19, 29}, std::pair{17, 3}, std::pair{5, 21}})
        EXPECT_EQ(readValue(path("dst.tif"), r, c), imageio_test::gradient(0, r + 30, c + 40)) << r << "," << c;
}

TEST_F(TilerTest, StopRequestDiscardsTheOutput)
{
    RasterSpec spec;
    spec.rows = 512;
    spec.cols = 512;
    spec.blockX = 128;
    spec.blockY = 128;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    int calls = 0;
    {
        imageio::GeoTiffWriter writer(path("dst.tif"), reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                      image::UInt8, {});
        imageio::ImageCopier copier(DimensionsT(512, 512));
        imageio::Tiler<imageio::ImageCopier> tiler(reader, copier, DimensionsT(128, 128), writer, 1.0);
        // The callback refuses at its first call, after which the run must return false.
        EXPECT_FALSE(tiler.runMultiThreaded([&](float) {
            ++calls;
            return false;
        }));
    }
    // Of the 16 tiles only one may be reported: once the callback has refused, it must not be
    // called again.
    EXPECT_EQ(calls, 1);
}

TEST_F(TilerTest, ZeroOutputTilesSucceedsAtOnce)
{
    RasterSpec spec;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    imageio::GeoTiffWriter writer(path("dst.tif"), reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                  image::UInt8, {});
    // The processor's output size decides the number of tiles. Zero by zero gives none, although
    // the source raster has pixels.
    imageio::ImageCopier copier(DimensionsT(0, 0));
    imageio::Tiler<imageio::ImageCopier> tiler(reader, copier, DimensionsT(16, 16), writer, 1.0);
    bool called = false;
    // The lambda sets the flag and returns true in one expression, so a call would be noticed
    // without stopping the run.
    EXPECT_TRUE(tiler.runMultiThreaded([&](float) { return called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(TilerTest, OnePixelRasterIsOneTileWithOneReport)
{
    RasterSpec spec;
    spec.rows = 1;
    spec.cols = 1;
    writeRaster(path("src.tif"), spec, [](int, int, int) { return 9.0; });
    imageio::GeoTiffReader reader(path("src.tif"));
    std::vector<float> reports;
    {
        imageio::GeoTiffWriter writer(path("dst.tif"), reader.geoImageTransformUnits(), reader.metadataBandInfos(),
                                      image::UInt8, {});
        // The tile is sized from the writer's blocks for an image one pixel wide, which gives a
        // tile 1048576 rows high. The tiler has to cut it down to the single row that exists.
        const DimensionsT tile = imageio::tileSizeForMemory(writer.blockSize(), 1, 1);
        EXPECT_EQ(tile, DimensionsT(1048576, 1));
        imageio::ImageCopier copier(DimensionsT(1, 1));
        imageio::Tiler<imageio::ImageCopier> tiler(reader, copier, tile, writer, 1.0);
        ASSERT_TRUE(tiler.runMultiThreaded([&](float x) {
            reports.push_back(x);
            return true;
        }));
    }
    // One tile is the whole run, so there is exactly one report, and it is exactly 1.0.
    EXPECT_EQ(reports, std::vector<float>{1.0f});
    EXPECT_EQ(readValue(path("dst.tif"), 0, 0), 9.0);
}

TEST_F(TilerTest, ProcessingTilerVisitsEveryPixelOnSeveralWorkers)
{
    RasterSpec spec;
    spec.rows = 300;
    spec.cols = 500;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    PixelCounter counter;
    counter.dimensions = DimensionsT(300, 500);
    imageio::ProcessingTiler<PixelCounter> tiler(reader, counter, DimensionsT(64, 64));
    std::vector<float> reports;
    // The vector is shared by all calls of the callback, which may come from different worker
    // threads, so each push is locked.
    std::mutex mutex;
    ASSERT_TRUE(tiler.runMultiThreaded(
        [&](float x) {
            std::lock_guard lock(mutex);
            reports.push_back(x);
            return true;
        },
        {2, 3}));
    // A tile visited twice or left out would change the sum, and partial tiles must count only
    // their real pixels.
    EXPECT_EQ(counter.pixels.load(), 300 * 500);
    // 300 / 64 rounds up to 5 rows of tiles and 500 / 64 to 8 columns, 40 in all.
    EXPECT_EQ(counter.tiles.load(), 5 * 8);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);

    PixelCounter stopped;
    stopped.dimensions = DimensionsT(300, 500);
    imageio::ProcessingTiler<PixelCounter> stopping(reader, stopped, DimensionsT(64, 64));
    EXPECT_FALSE(stopping.runMultiThreaded([](float) { return false; }, {1, 1}));
    // The exact number depends on timing, since tiles already under way when the callback refuses
    // may still be processed. Only a full run of 40 is ruled out.
    EXPECT_LT(stopped.tiles.load(), 40);
}

TEST_F(TilerTest, ZeroTilesFinishAtOnceWithSuccess)
{
    RasterSpec spec;
    spec.rows = 8;
    spec.cols = 8;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    imageio::GeoTiffReader reader(path("src.tif"));
    PixelCounter nothing;
    // As with the writing tiler, the processor's size counts and not the 8 x 8 raster.
    nothing.dimensions = DimensionsT(0, 0);
    imageio::ProcessingTiler<PixelCounter> tiler(reader, nothing, DimensionsT(64, 64));
    bool reported = false;
    // Several threads are asked for although there is no work. The call must still return with
    // success instead of waiting for a tile that never comes.
    EXPECT_TRUE(tiler.runMultiThreaded(
        [&](float) {
            reported = true;
            return true;
        },
        {2, 3}));
    EXPECT_EQ(nothing.tiles.load(), 0);
    EXPECT_FALSE(reported);
}
