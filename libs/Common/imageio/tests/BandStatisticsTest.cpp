/*
 * Checks the value ranges and histograms that GeoTiffReader computes for a band, and the JSON side
 * file in which it keeps histograms. The tests write small rasters whose pixel values follow from
 * row and column, so expected counts can be worked out by hand, and some compare with GDAL's own
 * results. The side file appears when a reader is destroyed, which is why readers sit in inner
 * blocks before the file is looked at.
 */
#include "TestRasters.h"

#include "imageio/AuxJsonParser.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <numeric>

using namespace corv;
using imageio_test::RasterSpec;
using imageio_test::run;
using imageio_test::writeRaster;

namespace {

class BandStatisticsTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

std::uint64_t total(const imageio::CountHistogram& h)
{
    // The 64-bit start value sets the type of the sum; a plain 0 would add the counts up in an
    // int.
    return std::accumulate(h.buckets.begin(), h.buckets.end(), std::uint64_t(0));
}

} // namespace

TEST_F(BandStatisticsTest, SamplingTakesTheDiagonalOfFourByFourBlocks)
{
    RasterSpec spec;
    spec.rows = 64;
    spec.cols = 64;
    spec.blockX = 16;
    spec.blockY = 16;
    // Blocks 0, 5, 10 and 15 (the diagonal) hold 10, all others 250.
    writeRaster(path("d.tif"), spec, [](int, int row, int col) {
        const int k = row / 16 * 4 + col / 16;
        return k % 5 == 0 ? 10.0 : 250.0;
    });
    imageio::GeoTiffReader reader(path("d.tif"));
    // The sample sees only the four diagonal blocks and so misses every 250, while minMax reads
    // all sixteen.
    EXPECT_EQ(reader.sampledMinMax(0, {}), (std::pair<double, double>(10, 10)));
    EXPECT_EQ(reader.minMax(0, {}), (std::pair<double, double>(10, 250)));
    const auto h = reader.histogram(0, false, {});
    ASSERT_EQ(h.buckets.size(), 256u);
    // 256 buckets from -0.5 to 255.5 are one wide and centred on whole numbers, so value 10 lands
    // in bucket 10. Its count of 4 x 256 = 1024 out of 4096 pixels shows that the histogram uses
    // the same block sample.
    EXPECT_EQ(h.min, -0.5);
    EXPECT_EQ(h.max, 255.5);
    EXPECT_EQ(h.buckets[10], 4u * 256u);
    EXPECT_EQ(total(h), 4u * 256u);
    // Pixels are 10 or 250, so 0 to 0 is the answer for a band that does not exist; its histogram
    // is empty instead of an error.
    EXPECT_EQ(reader.minMax(1, {}), (std::pair<double, double>(0, 0)));
    EXPECT_TRUE(reader.histogram(3, false, {}).buckets.empty());
}

TEST_F(BandStatisticsTest, SingleBlockColumnReadsEveryBlock)
{
    RasterSpec spec;
    spec.rows = 48;
    spec.cols = 16;
    spec.blockX = 16;
    spec.blockY = 16;
    // The three stacked blocks hold 0, 100 and 200. A true diagonal of a grid one block wide ends
    // at block 0 and would give 0 to 0, so the maximum of 200 shows that the last block is read
    // too.
    writeRaster(path("c.tif"), spec, [](int, int row, int) { return row / 16 * 100.0; });
    imageio::GeoTiffReader reader(path("c.tif"));
    EXPECT_EQ(reader.sampledMinMax(0, {}), (std::pair<double, double>(0, 200)));
}

TEST_F(BandStatisticsTest, AlphaAndNoDataExcludePixels)
{
    RasterSpec spec;
    spec.bands = 2;
    spec.rows = 4;
    spec.cols = 4;
    spec.colourInterpretations = {GCI_GrayIndex, GCI_AlphaBand};
    writeRaster(path("a.tif"), spec, [](int band, int row, int col) {
        if (band == 1)
            return row == 0 && col == 0 ? 127.0 : (row == 0 && col == 1 ? 128.0 : 255.0);
        return row == 0 && col == 0 ? 1.0 : (row == 0 && col == 1 ? 2.0 : 50.0);
    });
    imageio::GeoTiffReader reader(path("a.tif"));
    const auto h = reader.histogram(0, false, {});
    // Pixel (0, 0) holds 1 under alpha 127 and pixel (0, 1) holds 2 under alpha 128; the other 14
    // of the 16 pixels hold 50 under full alpha.
    EXPECT_EQ(h.buckets[1], 0u);  // alpha 127: transparent
    EXPECT_EQ(h.buckets[2], 1u);  // alpha 128: opaque
    EXPECT_EQ(h.buckets[50], 14u);

    spec.bands = 1;
    spec.colourInterpretations = {};
    spec.noData = {0};
    writeRaster(path("n.tif"), spec, [](int, int row, int) { return row < 2 ? 0.0 : 9.0; });
    imageio::GeoTiffReader noData(path("n.tif"));
    const auto hn = noData.histogram(0, false, {});
    // Two of the four rows hold the no-data value 0, so 8 pixels drop out of bucket 0 and the 8
    // nines remain.
    EXPECT_EQ(hn.buckets[0], 0u);
    EXPECT_EQ(hn.buckets[9], 8u);
}

TEST_F(BandStatisticsTest, Int32AlphaIsOpaqueOnlyAbove2To30)
{
    // Values 1..4 under Alpha 2^30 - 1, 2^30, 2^30 + 1 and the maximum: the first two are
    // transparent, as the validity masks read them.
    RasterSpec spec;
    spec.bands = 2;
    spec.rows = 1;
    spec.cols = 4;
    spec.gdalType = GDT_Int32;
    spec.colourInterpretations = {GCI_GrayIndex, GCI_AlphaBand};
    writeRaster(path("i.tif"), spec, [](int band, int, int col) {
        static const double alphas[] = {1073741823.0, 1073741824.0, 1073741825.0, 2147483647.0};
        return band == 1 ? alphas[col] : col + 1.0;
    });
    imageio::GeoTiffReader reader(path("i.tif"));
    // Columns 0 and 1 hold 1 and 2, so a minimum of 3 shows that 2^30 itself still counts as
    // transparent. The limit is strict here, whereas 8-bit alpha is opaque from 128 on.
    EXPECT_EQ(reader.minMax(0, {}), (std::pair<double, double>(3, 4)));
}

TEST_F(BandStatisticsTest, FloatRangesAndTheMaximumInTheLastBucket)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 10;
    spec.cols = 10;
    writeRaster(path("f.tif"), spec, [](int, int row, int col) { return static_cast<double>(row * 10 + col); });
    imageio::GeoTiffReader reader(path("f.tif"));
    const auto h = reader.histogram(0, false, {});
    // Float histograms span the range found in the data, not a fixed one, so the range has to be
    // known before any value can be counted.
    EXPECT_EQ(h.min, 0.0);
    EXPECT_EQ(h.max, 99.0);
    ASSERT_EQ(h.buckets.size(), 8192u);
    EXPECT_EQ(total(h), 100u); // 99 counts in the last bucket, not past it
    // Scaling 99 over 0 to 99 gives 99 / 99 x 8192 = 8192, one past the last index 8191, so the
    // maximum has to be put back into the last bucket. The next value, 98, falls near bucket 8109.
    EXPECT_EQ(h.buckets.back(), 1u);
    // gdalinfo's exact range agrees.
    EXPECT_THAT(run("gdalinfo -mm '" + path("f.tif") + "'"), ::testing::HasSubstr("Computed Min/Max=0.000,99.000"));

    writeRaster(path("flat.tif"), spec, [](int, int, int) { return 5.0; });
    imageio::GeoTiffReader flat(path("flat.tif"));
    EXPECT_EQ(flat.minMax(0, {}), (std::pair<double, double>(5, 5)));
    // A range of 5 to 5 has no width to divide into buckets, so a constant float band has a valid
    // range but an empty histogram.
    EXPECT_TRUE(flat.histogram(0, false, {}).buckets.empty());
}

TEST_F(BandStatisticsTest, UInt16UsesEightValuesPerBucket)
{
    RasterSpec spec;
    spec.gdalType = GDT_UInt16;
    spec.rows = 2;
    spec.cols = 2;
    writeRaster(path("u.tif"), spec, [](int, int row, int col) { return row == 0 && col == 0 ? 65535.0 : 7.0; });
    imageio::GeoTiffReader reader(path("u.tif"));
    const auto h = reader.histogram(0, false, {});
    ASSERT_EQ(h.buckets.size(), 8192u);
    // 65536 values over 8192 buckets make 8 per bucket: 7 is the last value of bucket 0, and 65535
    // / 8 = 8191 is the last bucket.
    EXPECT_EQ(h.buckets[0], 3u);
    EXPECT_EQ(h.buckets[8191], 1u);
}

TEST_F(BandStatisticsTest, HistogramsAreCachedInTheSideFile)
{
    RasterSpec spec;
    writeRaster(path("s.tif"), spec, imageio_test::gradient);
    imageio::CountHistogram first;
    {
        imageio::GeoTiffReader reader(path("s.tif"));
        first = reader.histogram(0, false, {});
        // Computing the histogram does not write yet; the file comes when the reader goes out of
        // scope.
        EXPECT_FALSE(std::filesystem::exists(path("s.tif.aux.json")));
    }
    ASSERT_TRUE(std::filesystem::exists(path("s.tif.aux.json")));
    const auto json = nlohmann::json::parse(tillora::testing::readFile(path("s.tif.aux.json")));
    EXPECT_EQ(json["version"], "1");
    // Histograms are stored as pairs of band index and histogram, so the first element of the
    // first pair is band 0.
    EXPECT_EQ(json["layer_histograms"][0][0], 0);
    // A second reader gets the stored histogram without reading blocks: a stop request at the
    // first block would otherwise give zeros.
    imageio::GeoTiffReader again(path("s.tif"));
    const auto stored = again.histogram(0, false, [](float) { return false; });
    EXPECT_EQ(stored.min, first.min);
    EXPECT_EQ(stored.max, first.max);
    EXPECT_EQ(stored.buckets, first.buckets);
}

TEST_F(BandStatisticsTest, StoppedHistogramIsNotStored)
{
    RasterSpec spec;
    writeRaster(path("p.tif"), spec, imageio_test::gradient);
    {
        imageio::GeoTiffReader reader(path("p.tif"));
        const auto h = reader.histogram(0, false, [](float) { return false; });
        EXPECT_EQ(total(h), 0u);
    }
    // Checked after the reader is gone, since a living reader would not have written the file
    // anyway. Storing the zero counts would pass them on to later readers as a finished result.
    EXPECT_FALSE(std::filesystem::exists(path("p.tif.aux.json")));
}

TEST_F(BandStatisticsTest, UnreadableSideFileIsAnEmptyCache)
{
    RasterSpec spec;
    writeRaster(path("u.tif"), spec, imageio_test::gradient);
    // The temporary stream closes at the end of this statement, so the bad text is on disk before
    // the reader opens.
    std::ofstream(path("u.tif.aux.json")) << "not json";
    {
        imageio::GeoTiffReader reader(path("u.tif"));
        EXPECT_FALSE(reader.histogram(0, false, {}).buckets.empty());
    }
    const auto json = nlohmann::json::parse(tillora::testing::readFile(path("u.tif.aux.json")));
    // The computed histogram replaces the broken text when the reader closes, so the cache repairs
    // itself.
    EXPECT_EQ(json["version"], "1");
}

TEST_F(BandStatisticsTest, SideFileWithCountsNoCounterHoldsIsAnEmptyCache)
{
    RasterSpec spec;
    writeRaster(path("c.tif"), spec, imageio_test::gradient);
    std::vector<std::uint64_t> expected;
    {
        imageio::GeoTiffReader reader(path("c.tif"));
        expected = reader.histogram(0, false, {}).buckets;
    }
    ASSERT_FALSE(expected.empty());
    // In turn: a count too large for 64 bits, a negative count, a negative band index and a band
    // index too large for any integer type. All are valid JSON, so parsing alone does not reject
    // them.
    const char* const bodies[] = {
        R"({"layer_histograms":[[0,{"buckets":[2.2e124,0,7],"max":255.0,"min":0.0}]],"version":"1"})",
        R"({"layer_histograms":[[0,{"buckets":[-1,0,7],"max":255.0,"min":0.0}]],"version":"1"})",
        R"({"layer_histograms":[[-3,{"buckets":[1,0,7],"max":255.0,"min":0.0}]],"version":"1"})",
        R"({"layer_histograms":[[1e30,{"buckets":[1,0,7],"max":255.0,"min":0.0}]],"version":"1"})",
    };
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // Rewritten on every pass, because a reader that computes a histogram afresh leaves a
        // valid side file behind, which the next pass would otherwise read.
        std::ofstream(path("c.tif.aux.json"), std::ios::trunc) << body;
        imageio::GeoTiffReader reader(path("c.tif"));
        EXPECT_EQ(reader.histogram(0, false, {}).buckets, expected) << "computed afresh, not read";
    }
}

TEST(RealRasterStatistics, DsmRangeMatchesGdalinfo)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "fieldimager_dsm");
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        if (e.path().extension() != ".tif")
            continue;
        // Declared before the reader, so it outlives the reader and whatever that writes on
        // closing.
        tillora::testing::TempDir temp;
        // Read a copy so that no side file is written into the shared data.
        const auto copy = temp / "dsm.tif";
        std::filesystem::copy_file(e.path(), copy);
        imageio::GeoTiffReader reader(copy.string());
        const auto [lo, hi] = reader.minMax(0, {});
        GDALDatasetH ds = GDALOpen(copy.string().c_str(), GA_ReadOnly);
        double mm[2];
        // FALSE asks GDAL for the exact range instead of an approximate one. GDAL counts bands
        // from 1, the reader from 0.
        GDALComputeRasterMinMax(GDALGetRasterBand(ds, 1), FALSE, mm);
        GDALClose(ds);
        EXPECT_NEAR(lo, mm[0], 1e-4) << e.path();
        EXPECT_NEAR(hi, mm[1], 1e-4) << e.path();
    }
}

TEST_F(BandStatisticsTest, OverviewLevelHistogramUsesTheReducedLevel)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 64;
    spec.cols = 64;
    writeRaster(path("o.tif"), spec, [](int, int row, int col) { return static_cast<double>(row * 64 + col); });
    // The exact range at an overview level, as the histogram of that level takes it.
    struct LevelReader : imageio::GeoTiffReader {
        using GeoTiffReader::GeoTiffReader;
        using TiffReader::minMax;
    };
    LevelReader reader(path("o.tif"));
    ASSERT_TRUE(reader.buildOverviews({}, false));
    bool complete = false;
    // The 0u selects the first reduced level, 32 x 32 pixels. With plain 2 x 2 means its first
    // pixel is (0 + 1 + 64 + 65) / 4 = 32.5 and its last 4062.5, against 0 and 4095 at full size.
    const auto levelRange = reader.minMax(0, {}, 1, 0u, &complete);
    EXPECT_TRUE(complete);
    EXPECT_GT(levelRange.first, 0.0); // averaged 2 x 2 blocks never reach the corner value 0
    const auto h = reader.histogram(0, false, {}, 0u);
    EXPECT_EQ(h.min, levelRange.first);
    EXPECT_EQ(h.max, levelRange.second);
    // 1024 counts, not 4096: the pixels come from the reduced level as well as the range.
    EXPECT_EQ(total(h), 32u * 32u);
}

TEST_F(BandStatisticsTest, UnreadableBlockGivesEmptyResultsAndStoresNothing)
{
    // One block column of three blocks holding 50, 100 and 150; the file is cut inside the block
    // stored last, so that block cannot be read and the blocks before it in row order can.
    RasterSpec spec;
    spec.rows = 48;
    spec.cols = 16;
    spec.blockX = 16;
    spec.blockY = 16;
    writeRaster(path("cut.tif"), spec, [](int, int row, int) { return (row / 16 + 1) * 50.0; });
    const auto size = std::filesystem::file_size(path("cut.tif"));
    int cut = 0;
    std::uint64_t cutOffset = 0;
    {
        GDALDatasetH dataset = GDALOpen(path("cut.tif").c_str(), GA_ReadOnly);
        ASSERT_NE(dataset, nullptr);
        for (int k = 0; k < 3; ++k) {
            // GDAL's GeoTIFF driver reports where a block starts in the file under this name, with
            // block column before block row. Blocks need not be stored in row order, so the
            // largest offset is searched for.
            const std::string item = "BLOCK_OFFSET_0_" + std::to_string(k);
            const char* offset = GDALGetMetadataItem(GDALGetRasterBand(dataset, 1), item.c_str(), "TIFF");
            ASSERT_NE(offset, nullptr);
            if (std::stoull(offset) > cutOffset) {
                cutOffset = std::stoull(offset);
                cut = k;
            }
        }
        // The file must be closed before it is shortened below.
        GDALClose(dataset);
    }
    // With block 0 cut, nothing would have been read before the failure, and the test could not
    // tell a partial result from an empty one.
    ASSERT_GT(cut, 0) << "the block stored last must not be the first one read";
    ASSERT_LT(cutOffset + 16, size);
    // Leaves the first 16 bytes of that block, so its offset is still inside the file but its data
    // is incomplete.
    std::filesystem::resize_file(path("cut.tif"), cutOffset + 16);
    {
        imageio::GeoTiffReader reader(path("cut.tif"));
        // The blocks read before the cut one are not passed off as the whole band.
        EXPECT_EQ(reader.minMax(0, {}), (std::pair<double, double>(std::numeric_limits<double>::max(),
                                                                   -std::numeric_limits<double>::max())));
        EXPECT_TRUE(reader.histogram(0, false, {}).buckets.empty());
    }
    // A failed histogram is not cached either, so a later reader starts afresh.
    EXPECT_FALSE(std::filesystem::exists(path("cut.tif.aux.json")));
}
