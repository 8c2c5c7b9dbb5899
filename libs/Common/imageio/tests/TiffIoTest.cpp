/*
 * Checks the TIFF copy, overview, upscale, read and write functions of imageio by running them on
 * small generated rasters and on shared real data. Most tests write a source with writeRaster,
 * call one imageio function on it, then inspect the result with gdalinfo, with GDAL's C API or by
 * reading it back. Where GDAL has an equal operation, its command-line tools build a reference
 * file, and the pixels of the two are compared. Tests of cancelled or refused runs look at what is
 * on disk afterwards, because side files and temporary files are part of the contract.
 */
#include "TestRasters.h"

#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "testing/Command.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <cpl_conv.h>
#include <gdal.h>
#include <gmock/gmock.h>
#include <cmath>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>

using namespace corv;
using corv::image::BandType;
using imageio_test::RasterSpec;
using imageio_test::run;
using imageio_test::writeRaster;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// Many tests reuse names such as src.tif, and several assert that a file does not exist, so they
// count on tempDir holding no leftovers from another test.
class TiffIoTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

// A successful import prints nothing, so empty output means the validator is there. The redirect
// of stderr matters: without it a failed import would also look empty. The existence check comes
// first, so the shell is not started for an interpreter that is not installed.
bool cogValidatorPresent()
{
    return std::filesystem::exists("/usr/bin/python3") &&
           run("/usr/bin/python3 -c 'import osgeo_utils.samples.validate_cloud_optimized_geotiff' 2>&1").empty();
}

// Returns the validator's text, not a verdict; callers search it for the sentence that declares
// the file valid. Merging stderr puts the validator's complaints into the message of a failed
// expectation. The path stands between single quotes for the shell, so it must not contain one
// itself.
std::string validateCog(const std::string& p)
{
    return run("/usr/bin/python3 -m osgeo_utils.samples.validate_cloud_optimized_geotiff '" + p + "' 2>&1");
}

} // namespace

TEST_F(TiffIoTest, HalfScaleCopyMatchesGdalTranslateAverageFreeNearest)
{
    // Both sides are odd on purpose: halving 1001 rows and 999 columns gives 500 and 499, so the
    // last source row and column have no partner and are dropped.
    RasterSpec spec;
    spec.rows = 1001;
    spec.cols = 999;
    spec.blockX = 256;
    spec.blockY = 256;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    std::vector<float> reports;
    ASSERT_TRUE(imageio::copyImageTiff(path("half.tif"), path("src.tif"),
                                       [&](float x) {
                                           // The reports are collected rather than just accepted
                                           // because the two-step progress is part of what is
                                           // checked; returning true lets the copy go on.
                                           reports.push_back(x);
                                           return true;
                                       },
                                       2.0, imageio::OverviewsMode::NoOverviews));
    // Progress up to 1.0 from the copy, then 1.0 once more from the overview step.
    ASSERT_GE(reports.size(), 2u);
    // The indexing from the end needs at least two entries, which the fatal assertion above
    // guarantees.
    EXPECT_FLOAT_EQ(reports[reports.size() - 2], 1.0f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);

    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("half.tif") + "'"));
    // gdalinfo gives the width first, so 499 columns by 500 rows reads as 499, 500.
    EXPECT_EQ(info["size"], nlohmann::json::array({499, 500}));
    // The generated source has pixels of 0.5 units, so a scale of 2 doubles them to 1.0. The row
    // step is negative because rows run from north to south.
    EXPECT_EQ(info["geoTransform"][1], 1.0);
    EXPECT_EQ(info["geoTransform"][5], -1.0);
    // The same window through gdal_translate's nearest-neighbour resampling gives the same pixels.
    run("gdal_translate -q -r nearest -srcwin 0 0 998 1000 -outsize 499 500 '" + path("src.tif") + "' '" +
        path("ref.tif") + "'");
    // The source window given to GDAL is 998 by 1000, exactly twice the output. With the full 999
    // by 1001 window the sampling step would not be 2, and other pixels could be picked.
    const auto a = imageio::TiffReader(path("half.tif")).read();
    const auto b = imageio::TiffReader(path("ref.tif")).read();
    // Both reads have to succeed before the results are dereferenced below, hence the fatal
    // assertion.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(image::imageCast<std::uint8_t>(*a).band(0).pixels, image::imageCast<std::uint8_t>(*b).band(0).pixels);
}

TEST_F(TiffIoTest, BadScaleIsRefusedBeforeTheDestinationExists)
{
    RasterSpec spec;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    // The values cover a whole number that is no power of two, a fraction, and zero.
    for (double scale : {3.0, 1.5, 0.0}) {
        EXPECT_THROW(imageio::copyImageTiff(path("bad.tif"), path("src.tif"), {}, scale,
                                            imageio::OverviewsMode::NoOverviews),
                     std::runtime_error);
        // The scale has to be checked before the output is created; a later check would leave an
        // empty or partial bad.tif behind.
        EXPECT_FALSE(std::filesystem::exists(path("bad.tif")));
    }
}

TEST_F(TiffIoTest, CancelledCopyReturnsFalseAndBuildsNoOverviews)
{
    RasterSpec spec;
    spec.rows = 512;
    spec.cols = 512;
    spec.blockX = 128;
    spec.blockY = 128;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    // The callback refuses at its first call. Cancellation is reported as false and not as an
    // exception, and the overview step must not run on the incomplete copy even though external
    // overviews were asked for. Nothing is asserted about c.tif itself.
    EXPECT_FALSE(imageio::copyImageTiff(path("c.tif"), path("src.tif"), [](float) { return false; }, 1.0,
                                        imageio::OverviewsMode::ExternalOverviews));
    EXPECT_FALSE(std::filesystem::exists(path("c.tif.ovr")));
}

TEST_F(TiffIoTest, ExternalAndInternalOverviewModes)
{
    RasterSpec spec;
    spec.rows = 2000;
    spec.cols = 2000;
    spec.blockX = 256;
    spec.blockY = 256;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    std::vector<float> reports;
    ASSERT_TRUE(imageio::copyImageTiff(path("ext.tif"), path("src.tif"),
                                       [&](float x) {
                                           reports.push_back(x);
                                           return true;
                                       },
                                       1.0, imageio::OverviewsMode::ExternalOverviews));
    EXPECT_TRUE(std::filesystem::exists(path("ext.tif.ovr")));
    // The lock file next to the overviews must be gone once the call returns.
    EXPECT_FALSE(std::filesystem::exists(path("ext.tif.ovr.lock")));
    // Copy and overview building share one progress scale, so the value must not fall back when
    // the second step begins. The small tolerance allows for float rounding.
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1], reports[i] + 1e-6f);
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("ext.tif") + "'"));
    // 2000 x 2000 pixels: factors 2 and 4.
    ASSERT_EQ(info["bands"][0]["overviews"].size(), 2u);
    // Overview 0 is the finest level, half the size of the raster, and each later one is coarser.
    EXPECT_EQ(info["bands"][0]["overviews"][0]["size"], nlohmann::json::array({1000, 1000}));
    EXPECT_EQ(info["bands"][0]["overviews"][1]["size"], nlohmann::json::array({500, 500}));
    // The levels equal gdaladdo's average of the same raster.
    std::filesystem::copy_file(path("src.tif"), path("ref.tif"));
    // With -ro gdaladdo opens the raster read-only and so writes a separate .ovr file, the same
    // layout as the external mode. The reference starts from src.tif and not from ext.tif, which
    // already has overviews.
    run("gdaladdo -q -ro -r average '" + path("ref.tif") + "' 2 4");
    GDALDatasetH ours = GDALOpen(path("ext.tif").c_str(), GA_ReadOnly);
    GDALDatasetH ref = GDALOpen(path("ref.tif").c_str(), GA_ReadOnly);
    // The buffers hold one band of the 1000 x 1000 level, one byte for each pixel.
    std::vector<std::uint8_t> x(1000 * 1000), y(1000 * 1000);
    ASSERT_NE(ours, nullptr);
    ASSERT_NE(ref, nullptr);
    // Band numbers start at 1 and overview numbers at 0 in GDAL. The window equals the whole level
    // and the buffer has the same size, so no resampling takes place during the read.
    const CPLErr oursRead = GDALRasterIO(GDALGetOverview(GDALGetRasterBand(ours, 1), 0), GF_Read, 0, 0, 1000, 1000,
                                         x.data(), 1000, 1000, GDT_Byte, 0, 0);
    const CPLErr refRead = GDALRasterIO(GDALGetOverview(GDALGetRasterBand(ref, 1), 0), GF_Read, 0, 0, 1000, 1000,
                                        y.data(), 1000, 1000, GDT_Byte, 0, 0);
    // The read results are checked before the buffers are compared: two failed reads would leave
    // both vectors at zero, and they would compare as equal.
    EXPECT_EQ(oursRead, CE_None);
    EXPECT_EQ(refRead, CE_None);
    EXPECT_EQ(x, y);
    GDALClose(ours);
    GDALClose(ref);

    // Scaling and overviews combine here: 2000 pixels are first halved to 1000, and the overview
    // factors are then chosen for the reduced raster, not for the source. That is why one level is
    // expected where the full-size copy above has two.
    ASSERT_TRUE(imageio::copyImageTiff(path("int.tif"), path("src.tif"), {}, 2.0,
                                       imageio::OverviewsMode::InternalOverviews));
    // Internal overviews live inside the TIFF, so no side file may appear.
    EXPECT_FALSE(std::filesystem::exists(path("int.tif.ovr")));
    info = nlohmann::json::parse(run("gdalinfo -json '" + path("int.tif") + "'"));
    EXPECT_EQ(info["bands"][0]["overviews"].size(), 1u); // 1000 x 1000: factor 2
}

TEST_F(TiffIoTest, CloudOptimisedFinishingReplacesTheFile)
{
    // The validator is an optional Python module, so its absence skips the test instead of failing
    // it.
    if (!cogValidatorPresent())
        GTEST_SKIP() << "python3-gdal's COG validator is not installed";
    RasterSpec spec;
    spec.rows = 1500;
    spec.cols = 1500;
    spec.bands = 3;
    spec.blockX = 256;
    spec.blockY = 256;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    ASSERT_TRUE(imageio::copyImageTiff(path("cog.tif"), path("src.tif"), {}, 1.0,
                                       imageio::OverviewsMode::CloudOptimized));
    // The conversion works through a temporary file whose name is the destination's with
    // .tmp.tocog.tif appended. It must not outlive a successful run.
    EXPECT_FALSE(std::filesystem::exists(path("cog.tif.tmp.tocog.tif")));
    EXPECT_THAT(validateCog(path("cog.tif")), HasSubstr("is a valid cloud optimized GeoTIFF"));
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("cog.tif") + "'"));
    // GDAL reports this layout only for files written in the cloud-optimised arrangement, so it
    // confirms the result independently of the validator.
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["LAYOUT"], "COG");
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"], "LZW");

    // Finishing works in place: src.tif itself becomes the cloud-optimised file. The fifth
    // argument is the one that differs from the other calls in these tests, and with it the result
    // is JPEG instead of LZW.
    ASSERT_TRUE(imageio::finishOverviews(path("src.tif"), {}, imageio::OverviewsMode::CloudOptimized, false, true,
                                         "NEAREST"));
    const auto lossy = nlohmann::json::parse(run("gdalinfo -json '" + path("src.tif") + "'"));
    // A substring is enough because GDAL may put the colour model in front, as in YCbCr JPEG.
    EXPECT_THAT(lossy["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"].get<std::string>(), HasSubstr("JPEG"));
    EXPECT_THAT(validateCog(path("src.tif")), HasSubstr("is a valid cloud optimized GeoTIFF"));
}

TEST_F(TiffIoTest, CancelledCloudOptimisedFinishingKeepsTheRaster)
{
    RasterSpec spec;
    spec.rows = 600;
    spec.cols = 600;
    writeRaster(path("r.tif"), spec, imageio_test::gradient);
    // The size is taken before the call so that the untouched raster can be recognised afterwards.
    const auto before = std::filesystem::file_size(path("r.tif"));
    // A cancelled conversion must leave the original in place, so the raster may be replaced only
    // after the temporary file is complete. Afterwards the raster has its old size and the
    // temporary file is gone.
    EXPECT_FALSE(imageio::finishOverviews(path("r.tif"), [](float) { return false; },
                                          imageio::OverviewsMode::CloudOptimized, false, false, ""));
    EXPECT_TRUE(std::filesystem::exists(path("r.tif")));
    EXPECT_EQ(std::filesystem::file_size(path("r.tif")), before);
    EXPECT_FALSE(std::filesystem::exists(path("r.tif.tmp.tocog.tif")));
    // A source that cannot be converted is an error, and the temporary file is gone too.
    std::ofstream(path("junk.tif")) << "not a raster";
    // Cancellation returns false, whereas input that GDAL cannot open throws. The cleanup of the
    // temporary file has to cover both ways out.
    EXPECT_THROW(imageio::finishOverviews(path("junk.tif"), {}, imageio::OverviewsMode::CloudOptimized, false, false, ""),
                 std::exception);
    EXPECT_FALSE(std::filesystem::exists(path("junk.tif.tmp.tocog.tif")));
}

TEST_F(TiffIoTest, NoOverviewsModeTouchesNothing)
{
    // Success for a path that does not exist shows that this mode returns without opening the
    // file.
    EXPECT_TRUE(imageio::finishOverviews(path("nothing.tif"), {}, imageio::OverviewsMode::NoOverviews, false, false, ""));
    try {
        // The same path with a mode that has work to do must throw; reaching the next line is the
        // failure.
        imageio::finishOverviews(path("nothing.tif"), {}, imageio::OverviewsMode::ExternalOverviews, false, false, "");
        ADD_FAILURE() << "a missing raster has no overviews to build";
    } catch (const std::runtime_error& e) {
        // The refusal names the file and GDAL's cause.
        const std::string text = e.what();
        EXPECT_THAT(text, StartsWith("Cannot open image at " + path("nothing.tif") + " to build its overviews: "));
        // StartsWith would also accept the bare prefix, so the length check demands that some text
        // from GDAL follows the colon.
        EXPECT_GT(text.size(), ("Cannot open image at " + path("nothing.tif") + " to build its overviews: ").size());
    }
}

TEST_F(TiffIoTest, UpscaleRepeatsPixelsAndWritesTheStatedSize)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 5;
    spec.cols = 7;
    // The value encodes its own position: row 1, column 2 holds 102. A wrong source index
    // therefore shows up as a wrong number.
    writeRaster(path("f.tif"), spec, [](int, int row, int col) { return row * 100.0 + col; });
    ASSERT_TRUE(imageio::upscaleTiff(path("f_upscale.tif"), path("f.tif"), 2));
    imageio::GeoTiffReader reader(path("f_upscale.tif"));
    EXPECT_EQ(reader.height(), 10);
    EXPECT_EQ(reader.width(), 14);
    EXPECT_EQ(reader.bandCount(), 1u);
    // Doubling the pixel count halves the pixel size, from 0.5 to 0.25, so the raster still covers
    // the same ground.
    EXPECT_NEAR(reader.geoImageTransformUnits().matrix()(0, 0), 0.25, 1e-12);
    const auto image = reader.read();
    // The source index is the output index divided by 2 and truncated: row 3 gives 1 and column 5
    // gives 2.
    EXPECT_EQ(image::imageCast<float>(*image).band(0).pixels(3, 5), 102.0f); // source (1, 2)
    // The last output pixel, (9, 13), maps to the last source pixel, (4, 6), so the repetition
    // does not run past the edge.
    EXPECT_EQ(image::imageCast<float>(*image).band(0).pixels(9, 13), 406.0f);

    // The same specification with byte pixels is turned down: upscaling returns false for this
    // type, without an exception.
    spec.gdalType = GDT_Byte;
    writeRaster(path("b.tif"), spec, imageio_test::gradient);
    EXPECT_FALSE(imageio::upscaleTiff(path("b_upscale.tif"), path("b.tif"), 2));
}

TEST_F(TiffIoTest, UpscaleByAFractionalFactorTruncatesSizesAndSourceIndices)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 5;
    spec.cols = 7;
    writeRaster(path("g.tif"), spec, [](int, int row, int col) { return row * 100.0 + col; });
    // 5 rows times 1.5 is 7.5 and 7 columns times 1.5 is 10.5; the halves are cut off, not rounded
    // up.
    ASSERT_TRUE(imageio::upscaleTiff(path("g_upscale.tif"), path("g.tif"), 1.5));
    imageio::GeoTiffReader reader(path("g_upscale.tif"));
    EXPECT_EQ(reader.height(), 7);  // trunc(5 * 1.5)
    EXPECT_EQ(reader.width(), 10);  // trunc(7 * 1.5)
    // The pixel size is divided by the factor itself, not by the ratio of the truncated sizes. For
    // the width that ratio would be 10 / 7, about 1.43, and the georeference would be slightly
    // off.
    EXPECT_NEAR(reader.geoImageTransformUnits().matrix()(0, 0), 0.5 / 1.5, 1e-12);
    const auto image = reader.read();
    const auto& pixels = image::imageCast<float>(*image).band(0).pixels;
    // Each output pixel is compared with the truncated source index. Row 6 gives 6 / 1.5 = 4 and
    // column 9 gives 6, so the last output pixel holds 406, while row 1 gives 0.67 and repeats
    // source row 0.
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(pixels(i, j), static_cast<float>(static_cast<int>(i / 1.5) * 100 + static_cast<int>(j / 1.5)))
                << i << "," << j;
    // The integer form gives the same as the fractional one with a whole factor.
    ASSERT_TRUE(imageio::upscaleTiff(path("g3.tif"), path("g.tif"), 3.0));
    ASSERT_TRUE(imageio::upscaleTiff(path("g3i.tif"), path("g.tif"), 3));
    const auto a = imageio::GeoTiffReader(path("g3.tif")).read();
    const auto b = imageio::GeoTiffReader(path("g3i.tif")).read();
    EXPECT_EQ(image::imageCast<float>(*a).band(0).pixels, image::imageCast<float>(*b).band(0).pixels);
    // Zero, negative and NaN factors give no usable size. 0.01 is positive, but 5 * 0.01 truncates
    // to zero rows, so it is refused as well. The outcome is false, not an exception.
    for (double bad : {0.0, -1.5, std::nan(""), 0.01})
        EXPECT_FALSE(imageio::upscaleTiff(path("bad.tif"), path("g.tif"), bad)) << bad;
}

TEST_F(TiffIoTest, WholeImageReadsAndWrites)
{
    const auto image = imageio_test::makeTestImage<std::uint16_t>(9, 8, {BandType::Red, BandType::Green, BandType::Blue},
                                                                  imageio_test::gradient);
    ASSERT_TRUE(imageio::writeTiff(image, path("w.tif"), false));
    auto back = imageio::readTiff(path("w.tif"), false);
    ASSERT_TRUE(back);
    // Comparing the last of the three bands also catches a mix-up in band order, which a look at
    // the first band might not show.
    EXPECT_EQ(image::imageCast<std::uint16_t>(*back).band(2).pixels, image.band(2).pixels);
    // A file that is not there yields an empty result rather than an exception, so callers have to
    // test it before use.
    EXPECT_FALSE(imageio::readTiff(path("none.tif"), false));

    // The true flag asks for BigTIFF, which the header check below confirms.
    ASSERT_TRUE(imageio::writeGeoTiff(image, path("g.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), true,
                                      imageio::TiffCompression::Deflate));
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("g.tif") + "'"));
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"], "DEFLATE");
    // BigTIFF files carry the version 43 in their header instead of 42.
    std::ifstream header(path("g.tif"), std::ios::binary);
    // A TIFF header starts with two byte-order characters, followed by the 16-bit version. In a
    // little-endian file the low byte of the version comes first, so it sits at index 2.
    char bytes[4] = {};
    header.read(bytes, 4);
    EXPECT_EQ(bytes[2], 43);
    // An ordinary file named file is created so that a path below it can never be opened for
    // writing. The failure must come back as false.
    std::ofstream(path("file")) << "x";
    EXPECT_FALSE(imageio::writeTiff(image, path("file") + "/x.tif", false));
}

TEST(TiffIoReal, HalfScaleCopyOfTheFieldDsmMatchesGdalTranslate)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir temp;
    const std::string source = (temp / "dsm.tif").string(); // no side files in the shared data
    std::filesystem::copy_file(dsm, source);
    const std::string ours = (temp / "half.tif").string();
    const std::string ref = (temp / "ref.tif").string();
    ASSERT_TRUE(imageio::copyImageTiff(ours, source, {}, 2.0, imageio::OverviewsMode::NoOverviews));
    imageio::GeoTiffReader src(source);
    // Integer division drops an odd last column or row, as the copy does. The window given to
    // gdal_translate is then exactly 2 * w by 2 * h, which keeps the sampling step at 2.
    const auto w = src.width() / 2;
    const auto h = src.height() / 2;
    run("gdal_translate -q -r nearest -srcwin 0 0 " + std::to_string(2 * w) + " " + std::to_string(2 * h) +
        " -outsize " + std::to_string(w) + " " + std::to_string(h) + " '" + source + "' '" + ref + "'");
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + ours + "'"));
    EXPECT_EQ(info["size"], nlohmann::json::array({w, h}));
    // The copy has to declare its no-data value as -10000, the value the pixel loop below expects
    // in empty places.
    EXPECT_EQ(info["bands"][0]["noDataValue"], -10000.0);
    EXPECT_NEAR(info["geoTransform"][1].get<double>(), 0.068, 1e-9);

    GDALDatasetH a = GDALOpen(ours.c_str(), GA_ReadOnly);
    GDALDatasetH b = GDALOpen(ref.c_str(), GA_ReadOnly);
    std::vector<float> x(static_cast<std::size_t>(w * h)), y(x.size());
    // A fatal assertion is used because comparing buffers that were never filled would say
    // nothing.
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(a, 1), GF_Read, 0, 0, static_cast<int>(w), static_cast<int>(h), x.data(),
                           static_cast<int>(w), static_cast<int>(h), GDT_Float32, 0, 0), CE_None);
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(b, 1), GF_Read, 0, 0, static_cast<int>(w), static_cast<int>(h), y.data(),
                           static_cast<int>(w), static_cast<int>(h), GDT_Float32, 0, 0), CE_None);
    int hasNoData = 0;
    // The reference may mark empty pixels with a different value from ours, so its own no-data
    // value is read first. hasNoData stays 0 when the band declares none, and each pixel is then
    // compared directly.
    const float refNoData = static_cast<float>(GDALGetRasterNoDataValue(GDALGetRasterBand(b, 1), &hasNoData));
    GDALClose(a);
    GDALClose(b);
    std::size_t mismatches = 0;
    std::size_t noData = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        // Where the reference is empty, our pixel must be -10000; elsewhere the two must be equal.
        // The comparison yields 0 or 1, so adding it counts the mismatches and gives one number
        // instead of a failure for each pixel.
        if (hasNoData && y[i] == refNoData) {
            ++noData;
            mismatches += x[i] != -10000.0f;
        } else {
            mismatches += x[i] != y[i];
        }
    }
    EXPECT_EQ(mismatches, 0u);
    // If every pixel were empty, the comparison above would prove nothing about the resampling.
    EXPECT_LT(noData, x.size());
}

TEST(TiffIoReal, SatelliteSixBandCopyKeepsEveryBand)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "satellite");
    std::filesystem::path file;
    // The directory order is not specified, so with several .tif files the last one visited is
    // used. The extension is compared with its case.
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".tif")
            file = e.path();
    ASSERT_FALSE(file.empty());
    tillora::testing::TempDir temp;
    const std::string source = (temp / "sat.tif").string();
    // The statistics run below can write an .aux.xml file next to the raster it reads, so it works
    // on a copy and not in the shared data.
    std::filesystem::copy_file(file, source);
    const std::string out = (temp / "copy.tif").string();
    ASSERT_TRUE(imageio::copyImageTiff(out, source, {}, 1.0, imageio::OverviewsMode::ExternalOverviews));
    // gdalinfo prints one STATISTICS_MEAN line for each band, so equal text means equal means for
    // the bands, in the same order.
    const std::string a = run("gdalinfo -stats '" + source + "' | grep STATISTICS_MEAN");
    const std::string b = run("gdalinfo -stats '" + out + "' | grep STATISTICS_MEAN");
    EXPECT_EQ(a, b);
    // One line for each band, so six newlines confirm that all six bands arrived. Without this
    // count, two empty outputs would also be equal.
    EXPECT_EQ(std::count(b.begin(), b.end(), '\n'), 6);
    EXPECT_TRUE(imageio::GeoTiffReader(out).hasOverviews());
}

TEST_F(TiffIoTest, BandNamesOfACloudOptimisedFileCanBeRewritten)
{
    RasterSpec spec;
    spec.gdalType = GDT_UInt16;
    spec.bands = 2;
    spec.rows = 600;
    spec.cols = 600;
    writeRaster(path("src.tif"), spec, imageio_test::gradient);
    ASSERT_TRUE(imageio::copyImageTiff(path("cog.tif"), path("src.tif"), {}, 1.0,
                                       imageio::OverviewsMode::CloudOptimized));
    // The list has one entry for each band, in band order; the second member is the central
    // wavelength that is read back below.
    const std::vector<image::BandInfo> bands = {{BandType::Nir, 840, 40}, {BandType::RedEdge, 717, 10}};
    ASSERT_TRUE(imageio::modifyBandInfos(path("cog.tif"), bands));
    // A new reader is opened so that the values come from the file on disk, not from an object
    // that existed before the change.
    const auto infos = imageio::TiffReader(path("cog.tif")).bandInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].type, BandType::Nir);
    EXPECT_EQ(infos[1].centralWavelength, 717);
    // Changing the band data must leave the raster itself readable at its full height.
    EXPECT_EQ(imageio::TiffReader(path("cog.tif")).read()->rows(), 600);
}

TEST_F(TiffIoTest, CopyKeepsIntegerNoDataAsAlpha)
{
    RasterSpec spec;
    spec.bands = 3;
    spec.rows = 50;
    spec.cols = 50;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    // One no-data value for each colour band, all zero.
    spec.noData = {0, 0, 0};
    // Only the top left 10 x 10 corner gets the no-data value; the rest is 80.
    writeRaster(path("nd.tif"), spec, [](int, int row, int col) { return row < 10 && col < 10 ? 0.0 : 80.0; });
    ASSERT_TRUE(imageio::copyImageTiff(path("copy.tif"), path("nd.tif"), {}, 1.0, imageio::OverviewsMode::NoOverviews));
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("copy.tif") + "'"));
    // Three colour bands and the alpha band that replaces the no-data value make four.
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
    const auto image = imageio::TiffReader(path("copy.tif")).read();
    const auto& typed = image::imageCast<std::uint8_t>(*image);
    // Pixel (5, 5) lies in the no-data corner and becomes transparent, while (20, 20) holds 80 and
    // becomes opaque.
    EXPECT_EQ(typed.band(3).pixels(5, 5), 0);
    EXPECT_EQ(typed.band(3).pixels(20, 20), 255);
}

namespace {

// Mean and largest absolute difference over all levels and bands; infinity when the shapes differ.
std::pair<double, double> pyramidDifference(const std::string& a, const std::string& b)
{
    // The pixels are indexed by level, then band, then position.
    const auto first = imageio_test::overviewPixels(a);
    const auto second = imageio_test::overviewPixels(b);
    // Infinity can never equal the 0.0 that callers expect from matching pyramids, so a difference
    // in shape fails the same check as a difference in pixels.
    const double never = std::numeric_limits<double>::infinity();
    // Two files without any overviews count as different, otherwise a run that built no levels at
    // all would pass.
    if (first.empty() || first.size() != second.size())
        return {never, never};
    double sum = 0, largest = 0;
    std::size_t count = 0;
    for (std::size_t l = 0; l < first.size(); ++l) {
        if (first[l].size() != second[l].size())
            return {never, never};
        for (std::size_t band = 0; band < first[l].size(); ++band) {
            // Empty bands are refused for the same reason: having nothing to compare must not look
            // like a match.
            if (first[l][band].size() != second[l][band].size() || first[l][band].empty())
                return {never, never};
            for (std::size_t i = 0; i < first[l][band].size(); ++i) {
                const double d = std::abs(first[l][band][i] - second[l][band][i]);
                sum += d;
                largest = std::max(largest, d);
                ++count;
            }
        }
    }
    // The tests judge the largest difference; the mean goes into the failure message, where it
    // helps to tell a few stray pixels from a general shift.
    return {sum / static_cast<double>(count), largest};
}

// Only the layout is set here; the pixels come from the generator that the caller passes to
// writeRaster.
RasterSpec noisyRgb(int size)
{
    RasterSpec spec;
    spec.rows = size;
    spec.cols = size;
    spec.bands = 3;
    spec.blockX = 256;
    spec.blockY = 256;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    return spec;
}

} // namespace

// The pyramid is built with the thread count asked for before the dataset opens, the caller's
// setting comes back afterwards, and the levels are those of gdaladdo -r average.
TEST_F(TiffIoTest, OverviewsUseAllCoresAndMatchGdaladdo)
{
    if (!tillora::testing::hasCommand("gdaladdo"))
        GTEST_SKIP() << "gdaladdo is not installed";
    // Pairs a mode with the gdaladdo options that give the same file layout: no option for levels
    // inside the TIFF, -ro for a separate .ovr file.
    struct Case {
        imageio::OverviewsMode mode;
        const char* name;
        const char* gdaladdoOptions;
    };
    for (const Case& c : {Case{imageio::OverviewsMode::InternalOverviews, "int", ""},
                          Case{imageio::OverviewsMode::ExternalOverviews, "ext", "-ro"}}) {
        SCOPED_TRACE(c.name);
        const std::string ours = path(std::string(c.name) + ".tif");
        const std::string peer = path(std::string(c.name) + "_peer.tif");
        // Both files come from the same generator, so the comparison relies on it giving the same
        // value for the same position each time.
        writeRaster(ours, noisyRgb(2100), imageio_test::noise);
        writeRaster(peer, noisyRgb(2100), imageio_test::noise);
        // The caller's setting is deliberately different from ALL_CPUS; otherwise neither the
        // change during the run nor the return to the old value could be seen.
        CPLSetThreadLocalConfigOption("GDAL_NUM_THREADS", "1");
        std::string during;
        ASSERT_TRUE(imageio::finishOverviews(ours,
                                             [&](float) {
                                                 // The option is read inside the progress callback
                                                 // because that is the moment when the overviews are
                                                 // being built.
                                                 during = CPLGetConfigOption("GDAL_NUM_THREADS", "");
                                                 return true;
                                             },
                                             c.mode, false, false, ""));
        EXPECT_EQ(during, "ALL_CPUS");
        EXPECT_STREQ(CPLGetConfigOption("GDAL_NUM_THREADS", ""), "1");
        // A null value removes the thread's setting, so it does not leak into the next case or
        // later tests. This has to follow the check that 1 was restored.
        CPLSetThreadLocalConfigOption("GDAL_NUM_THREADS", nullptr);
        EXPECT_EQ(std::filesystem::exists(ours + ".ovr"), c.mode == imageio::OverviewsMode::ExternalOverviews);

        // Factors 2 and 4 turn 2100 pixels into levels of 1050 and 525. A different choice of
        // levels by finishOverviews would give another shape and hence an infinite difference.
        run(std::string("gdaladdo -q -r average ") + c.gdaladdoOptions + " --config GDAL_NUM_THREADS ALL_CPUS '" +
            peer + "' 2 4");
        const auto [mean, largest] = pyramidDifference(ours, peer);
        EXPECT_EQ(largest, 0.0) << "mean difference " << mean;
    }
}

// Cloud-optimised output: AVERAGE overviews when no method is named, in one conversion from a
// plain source or as a rewrite in place, with the pixels of gdal_translate -of COG; a named method
// is used as named.
TEST_F(TiffIoTest, CloudOptimisedOverviewsAverageLikeGdalTranslate)
{
    if (!tillora::testing::hasCommand("gdal_translate"))
        GTEST_SKIP() << "gdal_translate is not installed";
    writeRaster(path("src.tif"), noisyRgb(1500), imageio_test::noise);
    run("gdal_translate -q -of COG -co COMPRESS=LZW -co OVERVIEW_RESAMPLING=AVERAGE -co NUM_THREADS=ALL_CPUS '" +
        path("src.tif") + "' '" + path("average.tif") + "'");
    // No resampling is named here, so this file shows what GDAL would choose by itself. It serves
    // as a counterexample, not as a reference to match.
    run("gdal_translate -q -of COG -co COMPRESS=LZW -co NUM_THREADS=ALL_CPUS '" + path("src.tif") + "' '" +
        path("default.tif") + "'");

    ASSERT_TRUE(imageio::copyImageTiff(path("copy.tif"), path("src.tif"), {}, 1.0,
                                       imageio::OverviewsMode::CloudOptimized));
    // Finishing replaces the file it is given, so it works on copies; src.tif must stay plain
    // because it is converted again below.
    std::filesystem::copy_file(path("src.tif"), path("inplace.tif"));
    ASSERT_TRUE(imageio::finishOverviews(path("inplace.tif"), {}, imageio::OverviewsMode::CloudOptimized, false,
                                         false, ""));
    std::filesystem::copy_file(path("src.tif"), path("named.tif"));
    ASSERT_TRUE(imageio::finishOverviews(path("named.tif"), {}, imageio::OverviewsMode::CloudOptimized, false,
                                         false, "NEAREST"));
    run("gdal_translate -q -of COG -co COMPRESS=LZW -co OVERVIEW_RESAMPLING=NEAREST -co NUM_THREADS=ALL_CPUS '" +
        path("src.tif") + "' '" + path("nearest.tif") + "'");
    // The copy reaches its result directly from the source and the other file by a rewrite in
    // place. Both ways must give the same pyramid.
    for (const char* name : {"copy.tif", "inplace.tif"}) {
        SCOPED_TRACE(name);
        const auto [mean, largest] = pyramidDifference(path(name), path("average.tif"));
        EXPECT_EQ(largest, 0.0) << "mean difference " << mean;
        // The second member is the largest difference. If the two resampling methods gave nearly
        // the same pixels on this raster, the equality above could not show which one was used.
        EXPECT_GT(pyramidDifference(path(name), path("default.tif")).second, 1.0); // GDAL's default differs
        if (cogValidatorPresent()) {
            EXPECT_THAT(validateCog(path(name)), HasSubstr("is a valid cloud optimized GeoTIFF"));
        }
    }
    const auto [mean, largest] = pyramidDifference(path("named.tif"), path("nearest.tif"));
    EXPECT_EQ(largest, 0.0) << "mean difference " << mean;
    EXPECT_GT(pyramidDifference(path("named.tif"), path("average.tif")).second, 1.0); // the name is used
    // The one-pass copy keeps the pixels and the georeference of the source.
    imageio::GeoTiffReader source(path("src.tif")), copy(path("copy.tif"));
    EXPECT_EQ(copy.bandInfos(), source.bandInfos());
    // The matrices are compared exactly, without a tolerance, since a copy at scale 1 has no
    // reason to recompute them.
    EXPECT_EQ(copy.geoImageTransformUnits().matrix(), source.geoImageTransformUnits().matrix());
    const auto a = source.read(), b = copy.read();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(image::imageCast<std::uint8_t>(*a).band(1).pixels.isApprox(
        image::imageCast<std::uint8_t>(*b).band(1).pixels));
}

// A float raster as the writer leaves it (no-data value on every band) becomes cloud-optimised in
// one conversion, with the pixels, no-data and pyramid of the copy-then-convert path.
TEST_F(TiffIoTest, FloatCloudOptimisedCopyInOnePassMatchesTwoPasses)
{
    auto dsm = imageio_test::makeTestImage<float>(1300, 1200, {BandType::Dsm}, imageio_test::noise);
    // A 100 x 100 corner is set to the no-data value so that the pyramid also has to handle empty
    // pixels, and not only valid noise.
    for (std::int64_t r = 0; r < 100; ++r)
        for (std::int64_t c = 0; c < 100; ++c)
            dsm.band(0).pixels(r, c) = static_cast<float>(imageio::kFloatNoData);
    ASSERT_TRUE(imageio::writeGeoTiff(dsm, path("dsm.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), false,
                                      imageio::TiffCompression::Lzw));
    ASSERT_TRUE(imageio::copyImageTiff(path("one.tif"), path("dsm.tif"), {}, 1.0,
                                       imageio::OverviewsMode::CloudOptimized));
    // The slower path serves as the reference: a plain copy first, then the conversion in place.
    ASSERT_TRUE(imageio::copyImageTiff(path("two.tif"), path("dsm.tif"), {}, 1.0, imageio::OverviewsMode::NoOverviews));
    ASSERT_TRUE(imageio::finishOverviews(path("two.tif"), {}, imageio::OverviewsMode::CloudOptimized, false, false, ""));
    const auto [mean, largest] = pyramidDifference(path("one.tif"), path("two.tif"));
    EXPECT_EQ(largest, 0.0) << "mean difference " << mean;
    // The statistics put a mean for each band into the JSON, which gives a cheap comparison of the
    // full-resolution pixels; pyramidDifference looks only at the overviews.
    const auto one = nlohmann::json::parse(run("gdalinfo -json -stats '" + path("one.tif") + "'"));
    const auto two = nlohmann::json::parse(run("gdalinfo -json -stats '" + path("two.tif") + "'"));
    // The statistics run leaves .aux.xml side files. They are removed so that the validation below
    // sees the TIFF alone.
    std::filesystem::remove(path("one.tif.aux.xml"));
    std::filesystem::remove(path("two.tif.aux.xml"));
    EXPECT_EQ(one["bands"].size(), two["bands"].size());
    EXPECT_EQ(one["bands"][0]["noDataValue"], two["bands"][0]["noDataValue"]);
    EXPECT_EQ(one["bands"][0]["mean"], two["bands"][0]["mean"]);
    EXPECT_EQ(one["metadata"]["IMAGE_STRUCTURE"]["LAYOUT"], "COG");
    if (cogValidatorPresent()) {
        EXPECT_THAT(validateCog(path("one.tif")), HasSubstr("is a valid cloud optimized GeoTIFF"));
    }
}
