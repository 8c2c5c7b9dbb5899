/*
 * Checks the way from a source raster to an 8-bit RGBA file: finding the display range from the
 * histogram, rendering, and storing the result with or without lossy compression. Synthetic
 * rasters are written first, convertToRGBAU8 renders them, and the output is examined from outside
 * through gdalinfo or GDAL's own read calls, not through the reader under test. Transparency gets
 * the closest look, because lossy compression must not change which pixels are valid.
 */
#include "TestRasters.h"

#include "imageio/RgbConverter.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>

using namespace corv;
using corv::image::BandType;
using imageio_test::RasterSpec;
using imageio_test::run;

namespace {

class RgbConverterTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

imageio::CountHistogram histogram(double min, double max, std::vector<std::uint64_t> buckets)
{
    imageio::CountHistogram h;
    h.min = min;
    h.max = max;
    h.buckets = std::move(buckets);
    return h;
}

} // namespace

TEST(DisplayRange, HistogramTailsAndBitDepths)
{
    // Ten buckets of width 1 hold 10 pixels: 5 in the first, 1 in the ninth and 4 in the last. The
    // upper search adds counts from the top until they reach the wanted number and returns the
    // lower edge of that bucket. For 4.5 the last bucket gives 4, the ninth makes it 5, and the
    // answer is 8.
    const auto h = histogram(0, 10, {5, 0, 0, 0, 0, 0, 0, 0, 1, 4});
    EXPECT_EQ(imageio::upperValueForCount(h, 0.5), 9.0);
    EXPECT_EQ(imageio::upperValueForCount(h, 4.5), 8.0);
    EXPECT_EQ(imageio::lowerValueForCount(h, 0.5), 0.0);
    EXPECT_EQ(imageio::lowerValueForCount(h, 5.5), 8.0);
    // All buckets together hold only 10, so 100 is never reached and the result falls back to the
    // bottom of the range.
    EXPECT_EQ(imageio::upperValueForCount(h, 100), 0.0);
    // Integer values go up to the next 2^n - 1, so 100 gives 127 while 128 needs one more bit and
    // gives 255. Zero stays zero, and floating-point types, checked after the loop, pass through
    // unchanged.
    for (auto [v, expected] : {std::pair{1.0, 1.0}, std::pair{100.0, 127.0}, std::pair{128.0, 255.0},
                               std::pair{1000.0, 1023.0}, std::pair{4000.0, 4095.0}, std::pair{0.0, 0.0}})
        EXPECT_EQ(imageio::bitDepthCeiling(v, image::UInt16), expected) << v;
    EXPECT_EQ(imageio::bitDepthCeiling(3.7, image::Float32), 3.7);
}

TEST_F(RgbConverterTest, RgbAndTwelveBitRanges)
{
    RasterSpec rgb;
    rgb.bands = 3;
    rgb.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    imageio_test::writeRaster(path("rgb.tif"), rgb, imageio_test::gradient);
    imageio::GeoTiffReader rgbReader(path("rgb.tif"));
    // The pixels written here stay below 200, so 0 to 255 is the full byte range and not a
    // measured one. No histogram is needed, which is why no side file may appear.
    const auto r = imageio::computeMinMaxValue(rgbReader, {});
    EXPECT_EQ(r.min, 0);
    EXPECT_EQ(r.max, 255);
    EXPECT_FALSE(std::filesystem::exists(path("rgb.tif.aux.json")));

    RasterSpec gray;
    gray.gdalType = GDT_UInt16;
    gray.rows = 100;
    gray.cols = 100;
    gray.colourInterpretations = {GCI_GrayIndex};
    // Of the 10000 pixels the last 20 hold 3000. The brightest 0.1 % are 10 pixels and fall within
    // them, so the upper value is near 3000 and goes up to 4095, the 12-bit ceiling. With fewer
    // than 10 bright pixels it would come from the 1000s instead. The lambda captures nothing, as
    // writeRaster takes a plain function pointer.
    imageio_test::writeRaster(path("g.tif"), gray, [](int, int row, int col) { return row * 100 + col < 9980 ? 1000.0 : 3000.0; });
    {
        imageio::GeoTiffReader reader(path("g.tif"));
        const auto range = imageio::computeMinMaxValue(reader, {});
        EXPECT_EQ(range.min, 0);
        EXPECT_EQ(range.max, 4095); // the brightest 0.1 % start at 3000
    }
}

TEST_F(RgbConverterTest, FloatSourceRendersWithAlpha)
{
    RasterSpec spec;
    spec.gdalType = GDT_Float32;
    spec.rows = 300;
    spec.cols = 200;
    spec.colourInterpretations = {GCI_GrayIndex};
    imageio_test::writeRaster(path("f.tif"), spec, [](int, int row, int col) { return row + col * 0.5; });
    falseColorComposite::FalseColorCompositeData composite;
    std::vector<float> reports;
    ASSERT_TRUE(imageio::convertToRGBAU8(path("out.tif"), path("f.tif"), {0, 0}, composite,
                                         [&](float x) {
                                             reports.push_back(x);
                                             return true;
                                         },
                                         false, 2.0, imageio::OverviewsMode::NoOverviews));
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("out.tif") + "'"));
    // gdalinfo lists width before height: 200 columns and 300 rows at scale 2 become 100 x 150.
    EXPECT_EQ(info["size"], nlohmann::json::array({100, 150}));
    // An ASSERT, because the lines below index bands up to 3 and must not run on a shorter array.
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][0]["type"], "Byte");
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
    // A scale of 3 is refused with an exception, whereas a cancelled conversion returns false.
    EXPECT_THROW(imageio::convertToRGBAU8(path("bad.tif"), path("f.tif"), {0, 0}, composite, {}, false, 3.0,
                                          imageio::OverviewsMode::NoOverviews),
                 std::runtime_error);
}

TEST_F(RgbConverterTest, StoppedRenderingIsCancelled)
{
    RasterSpec spec;
    spec.bands = 3;
    spec.rows = 600;
    spec.cols = 600;
    spec.blockX = 128;
    spec.blockY = 128;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    imageio_test::writeRaster(path("rgb.tif"), spec, imageio_test::gradient);
    falseColorComposite::FalseColorCompositeData composite;
    // External overviews are asked for, but the callback stops the work at its first report, so no
    // .ovr may be left behind.
    EXPECT_FALSE(imageio::convertToRGBAU8(path("out.tif"), path("rgb.tif"), {0, 255}, composite,
                                          [](float) { return false; }, false, 1.0,
                                          imageio::OverviewsMode::ExternalOverviews));
    EXPECT_FALSE(std::filesystem::exists(path("out.tif.ovr")));
}

TEST(RgbConverterReal, OrthophotoToLossyCloudOptimisedRgba)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    tillora::testing::TempDir temp;
    imageio::GeoTiffReader reader(file.string());
    falseColorComposite::FalseColorCompositeData composite;
    const std::string out = (temp / "cog.tif").string();
    ASSERT_TRUE(imageio::convertToRGBAU8(out, reader, imageio::computeMinMaxValue(reader, {}), composite, {}, true,
                                         1.0, imageio::OverviewsMode::CloudOptimized));
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + out + "'"));
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["LAYOUT"], "COG");
    EXPECT_THAT(info["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"].get<std::string>(), ::testing::HasSubstr("JPEG"));
    // Validity survives the lossy compression: the alpha band became an exact mask.
    EXPECT_EQ(info["bands"].size(), 3u);
    EXPECT_EQ(info["bands"][0]["mask"]["flags"], nlohmann::json::array({"PER_DATASET"}));
    // Transparent corners of the orthophoto stay transparent.
    GDALDatasetH src = GDALOpen(file.string().c_str(), GA_ReadOnly);
    GDALDatasetH dst = GDALOpen(out.c_str(), GA_ReadOnly);
    // The buffers and both reads use the fixed size of this orthophoto, 212 x 212; another fixture
    // would need new numbers here and in the calls below.
    std::vector<std::uint8_t> alpha(212 * 212), mask(212 * 212);
    ASSERT_NE(src, nullptr);
    ASSERT_NE(dst, nullptr);
    // Both results are kept and checked after the datasets are closed, since a failing ASSERT
    // returns at once and would leave them open.
    const CPLErr alphaRead =
        GDALRasterIO(GDALGetRasterBand(src, 4), GF_Read, 0, 0, 212, 212, alpha.data(), 212, 212, GDT_Byte, 0, 0);
    const CPLErr maskRead = GDALRasterIO(GDALGetMaskBand(GDALGetRasterBand(dst, 1)), GF_Read, 0, 0, 212, 212, mask.data(),
                                         212, 212, GDT_Byte, 0, 0);
    GDALClose(src);
    GDALClose(dst);
    ASSERT_EQ(alphaRead, CE_None);
    ASSERT_EQ(maskRead, CE_None);
    std::size_t differ = 0;
    // Source band 4 is compared with the mask of output band 1. Both sides are cut at 127, so only
    // visible or not visible counts, not the exact alpha value. Counting the differences gives one
    // message instead of one per pixel.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        differ += (alpha[i] > 127) != (mask[i] > 127);
    EXPECT_EQ(differ, 0u);
}

TEST_F(RgbConverterTest, LossyRgbaSourceKeepsItsAlphaExactly)
{
    RasterSpec spec;
    spec.bands = 4;
    spec.rows = 256;
    spec.cols = 256;
    spec.blockX = 128;
    spec.blockY = 128;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
    // Left half transparent, right half opaque.
    imageio_test::writeRaster(path("rgba.tif"), spec, [](int band, int row, int col) {
        return band == 3 ? (col < 128 ? 0.0 : 255.0) : static_cast<double>((row + col * (band + 1)) % 200);
    });
    falseColorComposite::FalseColorCompositeData composite;
    ASSERT_TRUE(imageio::convertToRGBAU8(path("out.tif"), path("rgba.tif"), {0, 255}, composite, {}, true, 1.0,
                                         imageio::OverviewsMode::NoOverviews));
    const auto info = nlohmann::json::parse(run("gdalinfo -json '" + path("out.tif") + "'"));
    // Without the cloud-optimised layout the alpha stays a real fourth band, unlike in the test
    // above, where it turns into a mask and three bands remain.
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
    GDALDatasetH dst = GDALOpen(path("out.tif").c_str(), GA_ReadOnly);
    ASSERT_NE(dst, nullptr);
    std::vector<std::uint8_t> alpha(256 * 256);
    const CPLErr read =
        GDALRasterIO(GDALGetRasterBand(dst, 4), GF_Read, 0, 0, 256, 256, alpha.data(), 256, 256, GDT_Byte, 0, 0);
    GDALClose(dst);
    ASSERT_EQ(read, CE_None);
    std::size_t differ = 0;
    // The pixels lie row by row, so i % 256 is the column. No threshold is used this time: a value
    // of 1 or 254 left by lossy compression would count as a difference.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        differ += alpha[i] != ((i % 256) < 128 ? 0 : 255);
    EXPECT_EQ(differ, 0u);
}
