/*
 * Exercises the step that turns a float index raster into a coloured RGBA GeoTIFF, working on real
 * files in a temporary directory. Most tests write a small synthetic ramp, colour it through a
 * linear transfer table and read the result back, either with the library's own reader or by
 * searching the text gdalinfo prints. The Landsat test chains the index computation into the
 * colouring, so the second step reads what the first one wrote. Cancelled and refused runs are
 * judged by what is left at the output path as well as by the return value or exception.
 */
#include "agIndex/files/ColorMappedIndex.h"

#include "agIndex/files/IndexComputation.h"
#include "IndexTestData.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

using namespace corv;
using tillora::testing::TempDirTest;

namespace {

// A transfer table whose level grows evenly from 1/256 to 1 between min and max, so the ramp
// position of a value is nearly its relative place in the range. With limits -1 and 1, the value 0
// lands near 0.5.
image::Histogram<float> linearTable(double min, double max)
{
    image::Histogram<float> table;
    table.min = min;
    table.max = max;
    for (int i = 0; i < 256; ++i)
        table.buckets.push_back(static_cast<float>(i + 1) / 256.0f);
    return table;
}

// A float index raster: a ramp from -1 to 1 with a NaN column.
std::filesystem::path floatRaster(const std::filesystem::path& path, std::int64_t rows, std::int64_t cols)
{
    // The sample depends on the column alone, as -1 + 2c / (cols - 1), so a test can work out any
    // pixel by hand. Column 3 is NaN whatever the size, which means cols has to be at least 5 for
    // a test to compare it with a valid neighbour on the right.
    image::Image<float> img;
    img.resizeFilled(1, rows, cols, true, 0.0f);
    img.setBandInfos({image::BandInfo(image::BandType::Index)});
    for (std::int64_t r = 0; r < rows; ++r)
        for (std::int64_t c = 0; c < cols; ++c)
            img.band(0).pixels(r, c) = c == 3 ? std::numeric_limits<float>::quiet_NaN()
                                              : -1.0f + 2.0f * static_cast<float>(c) / static_cast<float>(cols - 1);
    // North-up transform in UTM zone 33N with 2 m pixels. The negative y scale makes northing fall
    // as the row number grows.
    Eigen::Matrix3d matrix;
    matrix << 2, 0, 600000, 0, -2, 4000000, 0, 0, 1;
    imageio::GeoTiffWriter writer(path.string(), "EPSG:32633", matrix, rows, cols, img.bandInfos(), image::Float32, {});
    writer.write(img, 0, 0);
    writer.flush(false, true);
    return path;
}

} // namespace

class ColorMappedIndex : public TempDirTest {};

TEST_F(ColorMappedIndex, ColoursHalvesAndMasks)
{
    // With 1001 columns the ramp step is exactly 2 / 1000, and the odd size shows how halving
    // rounds.
    const auto src = floatRaster(tempDir / "index.tif", 1001, 1001);
    const auto out = tempDir / "colored.tif";
    std::vector<float> fractions;
    // Mode 0 makes values outside [-0.5, 0.5] transparent. The table still spans -1 to 1, and 0 is
    // the middle of both, so the expected colours near 0 hold for either span.
    const std::optional<agIndex::OutOfRangeProperties> range = agIndex::OutOfRangeProperties{-0.5, 0.5, 0};
    ASSERT_TRUE(agIndex::colorMapFromIndex(out.string(), src.string(), agIndex::RED_GREEN, linearTable(-1, 1),
                                           [&](float f) {
                                               fractions.push_back(f);
                                               return true;
                                           },
                                           false, range, 2.0, imageio::OverviewsMode::NoOverviews));
    ASSERT_FALSE(fractions.empty());
    // The callback receives the fraction done, and the last report has to be exactly complete.
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
    imageio::GeoTiffReader reader(out.string());
    // 1001 / 2 is 500.5; the incomplete last row and column are dropped.
    EXPECT_EQ(reader.height(), 500);
    EXPECT_EQ(reader.width(), 500);
    EXPECT_EQ(reader.pixelType(), image::UInt8);
    // Halving the resolution doubles the pixel size from 2 m to 4 m, so the output keeps its place
    // on the ground.
    EXPECT_EQ(reader.geoImageTransformUnits().matrix()(0, 0), 4.0);
    auto img = reader.read();
    const auto& rgba = image::imageCast<std::uint8_t>(*img);
    ASSERT_TRUE(rgba.hasBand(image::BandType::Alpha));
    const auto& alpha = rgba.band(rgba.bandIndex(image::BandType::Alpha)).pixels;
    const auto& red = rgba.band(rgba.bandIndex(image::BandType::Red)).pixels;
    const auto& green = rgba.band(rgba.bandIndex(image::BandType::Green)).pixels;
    // Column c of the output reads source column 2c: -1 + 4c / 1000.
    EXPECT_EQ(alpha(10, 10), 0);   // -0.96: outside the range
    EXPECT_EQ(alpha(10, 490), 0);  // 0.96
    EXPECT_EQ(alpha(10, 250), 255); // 0
    // The middle of RED_GREEN is yellow, with red and green both full. The margin down to 250
    // allows for the table giving a level slightly off 0.5.
    EXPECT_GE(red(10, 250), 250);
    EXPECT_GT(green(10, 250), 250);
    // Column 300 reads source column 600, the value 0.2, on the green side. Column 200 below reads
    // -0.2, on the red side.
    EXPECT_GT(green(10, 300), red(10, 300));
    EXPECT_LT(green(10, 200), red(10, 200));
}

TEST_F(ColorMappedIndex, BadScaleCancelAndNaN)
{
    const auto src = floatRaster(tempDir / "index.tif", 64, 64);
    const auto out = tempDir / "colored.tif";
    // 0.5 is refused along with 3, 6 and 0, although it is two to the power of minus one; 1 and 2
    // are accepted in this file.
    for (const double scale : {0.5, 3.0, 6.0, 0.0}) {
        try {
            agIndex::colorMapFromIndex(out.string(), src.string(), agIndex::TURBO, linearTable(-1, 1), {}, false,
                                       std::nullopt, scale, imageio::OverviewsMode::NoOverviews);
            // FAIL returns from the test without throwing, so the handler below sees only what
            // colorMapFromIndex raised.
            FAIL() << scale;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "scale factor to process an image must be a power of 2.");
        }
        // Refused before the output is created: nothing is left at the export's path.
        EXPECT_FALSE(std::filesystem::exists(out)) << scale;
    }
    // A callback that returns false stops the run, and this is reported as a false result, not as
    // an exception.
    EXPECT_FALSE(agIndex::colorMapFromIndex(out.string(), src.string(), agIndex::TURBO, linearTable(-1, 1),
                                            [](float) { return false; }, false, std::nullopt, 1.0,
                                            imageio::OverviewsMode::NoOverviews));
    // The tiler marked the unfinished output discard-on-close, and GDAL drops it on closing.
    EXPECT_FALSE(std::filesystem::exists(out));
    // Reuses the path of the cancelled run, so that run must not block a later one. The range
    // covers the whole ramp in mode 1, leaving NaN as the only reason for a transparent pixel:
    // column 3 has alpha 0 and column 4, about -0.87, is opaque.
    ASSERT_TRUE(agIndex::colorMapFromIndex(out.string(), src.string(), agIndex::TURBO, linearTable(-1, 1), {}, false,
                                           agIndex::OutOfRangeProperties{-1, 1, 1}, 1.0,
                                           imageio::OverviewsMode::NoOverviews));
    imageio::GeoTiffReader reader(out.string());
    auto img = reader.read();
    const auto& rgba = image::imageCast<std::uint8_t>(*img);
    const auto& alpha = rgba.band(rgba.bandIndex(image::BandType::Alpha)).pixels;
    EXPECT_EQ(alpha(5, 3), 0);
    EXPECT_EQ(alpha(5, 4), 255);
}

// The coloured NDVI of the typed Landsat copy at half resolution, checked with GDAL's tools.
TEST_F(ColorMappedIndex, LandsatNdviAtHalfResolution)
{
    TILLORA_REQUIRE_SHARED_DATA(l7, "satellite/L7_ETMs.tif");
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo is not installed";
    const auto src = tempDir / "l7.tif";
    agindex_test::writeTypedCopy(l7, src, agindex_test::l7Bands());
    const auto ndvi = tempDir / "ndvi.tif";
    ASSERT_TRUE(agIndex::computeIndex(ndvi.string(), src.string(), agIndex::NDVI, {}));
    const auto colored = tempDir / "ndvi_rgba.tif";
    ASSERT_TRUE(agIndex::colorMapFromIndex(colored.string(), ndvi.string(), agIndex::RED_GREEN, linearTable(-1, 1), {},
                                           false, std::nullopt, 2.0, imageio::OverviewsMode::NoOverviews));
    const auto info = tillora::testing::runCommand("gdalinfo " + colored.string());
    // The 349 x 352 source halves to 174 x 176, again rounding down, and its 28.5 m pixels become
    // 57 m.
    EXPECT_NE(info.find("Size is 174, 176"), std::string::npos) << info;
    const auto at = info.find("Pixel Size = (");
    ASSERT_NE(at, std::string::npos) << info;
    // 14 is the length of the searched text "Pixel Size = (", so stod starts at the x size and
    // stops at the comma.
    EXPECT_NEAR(std::stod(info.substr(at + 14)), 57.0, 1e-6) << info;
    EXPECT_NE(info.find("Band 4 Block"), std::string::npos) << info;
    EXPECT_EQ(info.find("Band 5"), std::string::npos);
    EXPECT_NE(info.find("Type=Byte, ColorInterp=Red"), std::string::npos) << info;
    EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos) << info;

    const auto cog = tempDir / "ndvi_cog.tif";
    ASSERT_TRUE(agIndex::colorMapFromIndex(cog.string(), ndvi.string(), agIndex::TURBO, linearTable(-1, 1), {}, true,
                                           std::nullopt, 1.0, imageio::OverviewsMode::CloudOptimized));
    const std::string validator = "/usr/lib/python3/dist-packages/osgeo_utils/samples/validate_cloud_optimized_geotiff.py";
    // The validator script is optional: without it only this check is left out, and the JPEG check
    // below still runs.
    if (std::filesystem::exists(validator)) {
        const auto verdict = tillora::testing::runCommand("/usr/bin/python3 " + validator + " " + cog.string() + " 2>&1");
        EXPECT_NE(verdict.find("is a valid cloud optimized GeoTIFF"), std::string::npos) << verdict;
    }
    const auto cogInfo = tillora::testing::runCommand("gdalinfo " + cog.string());
    EXPECT_NE(cogInfo.find("JPEG"), std::string::npos) << cogInfo;
}

TEST_F(ColorMappedIndex, TheJpegFlagCompressesTheFileItself)
{
    if (!tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "gdalinfo is not installed";
    const auto src = floatRaster(tempDir / "index.tif", 64, 64);
    // Both runs differ only in the flag and the file name, so the compression gdalinfo reports can
    // only come from the flag.
    for (const bool jpeg : {true, false}) {
        const auto out = tempDir / (jpeg ? "jpeg.tif" : "lzw.tif");
        ASSERT_TRUE(agIndex::colorMapFromIndex(out.string(), src.string(), agIndex::TURBO, linearTable(-1, 1), {}, jpeg,
                                               std::nullopt, 1.0, imageio::OverviewsMode::NoOverviews));
        const auto info = tillora::testing::runCommand("gdalinfo " + out.string());
        EXPECT_NE(info.find(jpeg ? "COMPRESSION=JPEG" : "COMPRESSION=LZW"), std::string::npos) << info;
    }
}
