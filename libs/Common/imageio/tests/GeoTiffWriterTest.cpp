/*
 * Checks the TIFF writer by writing small synthetic rasters and reading them back through
 * independent tools: gdalinfo's JSON, tiffinfo, exiv2 and the GDAL C API. Most tests build an
 * image with makeTestImage, write it with a TiffWriter or GeoTiffWriter in an inner scope, and
 * look at the file after that scope, because the writer's destructor is what completes it. Others
 * call creationOptions, sideFilePaths and writeFailureReason directly, with no raster at all.
 * Memory bands count from 0 and file bands from 1, and the writer may reorder them, so comparisons
 * name both.
 */
#include "TestRasters.h"

#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "../src/WriteFailure.h"
#include "ioimage/Library.h"
#include "ioimage/metadata/Exiv2Compat.h"
#include "utils/Log.h"
#include "utils/SoftwareInfo.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <stdexcept>

using namespace corv;
using corv::image::BandInfo;
using corv::image::BandType;
using imageio_test::gradient;
using imageio_test::makeTestImage;
using imageio_test::run;
using ::testing::HasSubstr;

namespace {

// Returns gdalinfo's report with the metadata of all domains. The tool's error text is dropped so
// that the output stays pure JSON; if the tool fails and prints none, the parser throws and the
// test fails there. Further options go in through extra.
nlohmann::json gdalinfo(const std::string& path, const std::string& extra = "")
{
    return nlohmann::json::parse(run("gdalinfo -json -mdd all " + extra + " '" + path + "' 2>/dev/null"));
}

// Builds band descriptions that hold a type and otherwise default values, for tests that need no
// pixels.
std::vector<BandInfo> infos(std::initializer_list<BandType> types)
{
    std::vector<BandInfo> list;
    for (auto t : types)
        list.emplace_back(t);
    return list;
}

// Reads one pixel as a double, whatever the band's type. The band counts from 1, and GDAL wants
// the column before the row. A failed read throws, because the initial 0 could otherwise pass for
// a pixel value.
double bandValue(GDALDatasetH ds, int band, int row, int col)
{
    double v = 0;
    if (GDALRasterIO(GDALGetRasterBand(ds, band), GF_Read, col, row, 1, 1, &v, 1, 1, GDT_Float64, 0, 0) != CE_None)
        throw std::runtime_error("GDAL cannot read band " + std::to_string(band) + " at row " + std::to_string(row) +
                                 ", column " + std::to_string(col));
    return v;
}

class GeoTiffWriterTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

} // namespace

TEST_F(GeoTiffWriterTest, EightBitBgrIsStoredRedFirstAsRgbWithoutDescriptions)
{
    const auto image = makeTestImage<std::uint8_t>(20, 30, {BandType::Blue, BandType::Green, BandType::Red}, gradient);
    {
        imageio::GeoTiffWriter writer(path("bgr.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 20, 30,
                                      image.bandInfos(), image::UInt8, imageio::TiffWriterOptions{});
        // The image goes in as Blue, Green, Red; the writer finds the file's band for each by its
        // type, not by its position.
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("bgr.tif"));
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["COMPRESSION"], "LZW");
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["PREDICTOR"], "2");
    ASSERT_EQ(info["bands"].size(), 3u);
    EXPECT_EQ(info["bands"][0]["colorInterpretation"], "Red");
    EXPECT_EQ(info["bands"][1]["colorInterpretation"], "Green");
    EXPECT_EQ(info["bands"][2]["colorInterpretation"], "Blue");
    // An RGB TIFF already tells what its three bands are, so no names are stored. The 16-bit
    // raster in the next test is not declared RGB and does carry them.
    for (int b = 0; b < 3; ++b)
        EXPECT_FALSE(info["bands"][b].contains("description"));
    // The block keeps its full 256 by 256 although the raster is just 20 by 30.
    EXPECT_EQ(info["bands"][0]["block"], nlohmann::json::array({256, 256})); // tiled by default

    GDALDatasetH ds = GDALOpen(path("bgr.tif").c_str(), GA_ReadOnly);
    ASSERT_TRUE(ds);
    // File band 1 holds the memory band typed Red (index 2).
    EXPECT_EQ(bandValue(ds, 1, 4, 7), gradient(2, 4, 7));
    // The last file band is Blue, which is memory band 0.
    EXPECT_EQ(bandValue(ds, 3, 4, 7), gradient(0, 4, 7));
    EXPECT_STREQ(GDALGetMetadataItem(GDALGetRasterBand(ds, 1), "PHOTOMETRIC", "IMAGE_STRUCTURE"), nullptr);
    EXPECT_STREQ(GDALGetMetadataItem(ds, "SOURCE_COLOR_SPACE", "IMAGE_STRUCTURE"), nullptr);
    GDALClose(ds);
    EXPECT_THAT(run("tiffinfo '" + path("bgr.tif") + "' 2>/dev/null"), HasSubstr("RGB color"));
}

TEST_F(GeoTiffWriterTest, SixteenBitBgrIsMinIsBlackWithColourInterpretationsAndNames)
{
    const auto image = makeTestImage<std::uint16_t>(8, 8, {BandType::Blue, BandType::Green, BandType::Red}, gradient);
    {
        imageio::TiffWriter writer(path("bgr16.tif"), 8, 8, image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("bgr16.tif"));
    EXPECT_EQ(info["bands"][0]["colorInterpretation"], "Red");
    // With a min-is-black file the colour of a band is not implied by the format, so the name is
    // written beside the interpretation. The order is still Red first, as for 8 bits.
    EXPECT_EQ(info["bands"][0]["description"], "Red");
    EXPECT_EQ(info["bands"][1]["description"], "Green");
    EXPECT_EQ(info["bands"][2]["description"], "Blue");
    EXPECT_THAT(run("tiffinfo '" + path("bgr16.tif") + "' 2>/dev/null"), HasSubstr("min-is-black"));
}

TEST_F(GeoTiffWriterTest, MultispectralBandsKeepOrderAndUnknownBandSuppressesDescriptions)
{
    // Red, Green, Nir and Unknown do not form a plain colour triple with Blue, and the bands must
    // stay where they are. The one Unknown band is enough to drop the descriptions of the other
    // three as well.
    const auto image = makeTestImage<std::uint16_t>(
        8, 8, {BandType::Red, BandType::Green, BandType::Nir, BandType::Unknown}, gradient);
    {
        imageio::TiffWriter writer(path("rgnu.tif"), 8, 8, image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("rgnu.tif"));
    ASSERT_EQ(info["bands"].size(), 4u);
    EXPECT_EQ(info["bands"][0]["colorInterpretation"], "Red");
    EXPECT_EQ(info["bands"][1]["colorInterpretation"], "Green");
    // GDAL 3.6 has no near-infrared interpretation: the band is Undefined on disk.
    EXPECT_EQ(info["bands"][2]["colorInterpretation"], "Undefined");
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Undefined");
    for (int b = 0; b < 4; ++b)
        EXPECT_FALSE(info["bands"][b].contains("description"));
    GDALDatasetH ds = GDALOpen(path("rgnu.tif").c_str(), GA_ReadOnly);
    // File band 3 is memory band 2, the Nir band: nothing was moved.
    EXPECT_EQ(bandValue(ds, 3, 2, 3), gradient(2, 2, 3));
    GDALClose(ds);
}

TEST(CreationOptions, CompressionTable)
{
    const auto rgb = infos({BandType::Red, BandType::Green, BandType::Blue});
    struct Case {
        imageio::TiffCompression compression;
        const char* expected;
    } cases[] = {
        {imageio::TiffCompression::Default, "LZW"},  {imageio::TiffCompression::Lzw, "LZW"},
        {imageio::TiffCompression::PackBits, "PACKBITS"}, {imageio::TiffCompression::Deflate, "DEFLATE"},
        {imageio::TiffCompression::Jpeg, "JPEG"},    {imageio::TiffCompression::None, "NONE"},
    };
    // Apart from COMPRESS the options are the same for each method; the predictor is passed even
    // with NONE and JPEG. Width 100 and the default tiling leave JPEG possible here.
    for (const auto& c : cases) {
        imageio::TiffWriterOptions options;
        options.compression = c.compression;
        const auto o = imageio::creationOptions(image::UInt8, rgb, options, 100, false);
        EXPECT_EQ(o.at("COMPRESS"), c.expected);
        EXPECT_EQ(o.at("PREDICTOR"), "2");
        EXPECT_EQ(o.at("NUM_THREADS"), "ALL_CPUS");
        EXPECT_EQ(o.at("BIGTIFF"), "IF_SAFER");
        EXPECT_EQ(o.at("TILED"), "YES");
        EXPECT_EQ(o.at("PHOTOMETRIC"), "RGB");
        EXPECT_EQ(o.count("ALPHA"), 0u);
    }
    imageio::TiffWriterOptions other;
    // A value outside the enumeration gives no COMPRESS entry, which leaves the choice to the
    // driver instead of failing.
    other.compression = static_cast<imageio::TiffCompression>(42);
    EXPECT_EQ(imageio::creationOptions(image::UInt8, rgb, other, 100, false).count("COMPRESS"), 0u);
}

TEST(CreationOptions, JpegQualityStripWidthAndCloudOptimisedNames)
{
    const auto rgb = infos({BandType::Red, BandType::Green, BandType::Blue});
    imageio::TiffWriterOptions options;
    options.compression = imageio::TiffCompression::Jpeg;
    options.tiled = false;
    // Without tiles the raster is stored in strips as wide as itself, and JPEG holds an image's
    // width in 16 bits, at most 65535. At 70000 columns the writer falls back to LZW and leaves
    // the quality out with it.
    auto o = imageio::creationOptions(image::UInt8, rgb, options, 70000, false);
    EXPECT_EQ(o.at("COMPRESS"), "LZW");
    EXPECT_EQ(o.count("JPEG_QUALITY"), 0u);
    EXPECT_EQ(o.count("TILED"), 0u);

    // With tiles the raster's width no longer matters, since each tile is a JPEG image of its own.
    // The quality not set by the caller is 75.
    options.tiled = true;
    o = imageio::creationOptions(image::UInt8, rgb, options, 70000, false);
    EXPECT_EQ(o.at("COMPRESS"), "JPEG");
    EXPECT_EQ(o.at("JPEG_QUALITY"), "75");
    // Qualities are clamped to 1..100: 0 becomes 1 and 250 becomes 100.
    options.jpegQuality = 0;
    EXPECT_EQ(imageio::creationOptions(image::UInt8, rgb, options, 10, false).at("JPEG_QUALITY"), "1");
    options.jpegQuality = 250;
    EXPECT_EQ(imageio::creationOptions(image::UInt8, rgb, options, 10, false).at("JPEG_QUALITY"), "100");

    // The last argument selects the cloud optimised driver, which calls the quality QUALITY and
    // lays out tiles itself, so the names of the plain GeoTIFF driver must not be passed. The 250
    // set above is clamped here too.
    o = imageio::creationOptions(image::UInt8, rgb, options, 10, true);
    EXPECT_EQ(o.at("QUALITY"), "100");
    EXPECT_EQ(o.count("JPEG_QUALITY"), 0u);
    EXPECT_EQ(o.count("TILED"), 0u);
    EXPECT_EQ(o.count("PHOTOMETRIC"), 0u);

    // libtiff refuses JPEG for samples wider than 8 bits: those rasters stay lossless.
    o = imageio::creationOptions(image::UInt16, rgb, options, 10, false);
    EXPECT_EQ(o.at("COMPRESS"), "LZW");
    EXPECT_EQ(o.count("JPEG_QUALITY"), 0u);
}

TEST(CreationOptions, FlagsAndPredictor)
{
    imageio::TiffWriterOptions options;
    options.forceBigTiff = true;
    options.sparseOk = true;
    options.bandInterleaved = true;
    // Gray takes one sample, so the Alpha band directly behind it is the first extra sample and
    // may be declared with ALPHA.
    const auto withAlpha = infos({BandType::Gray, BandType::Alpha});
    auto o = imageio::creationOptions(image::Float32, withAlpha, options, 10, false);
    // Predictor 3 is TIFF's floating-point predictor; integer rasters get 2, horizontal
    // differencing.
    EXPECT_EQ(o.at("PREDICTOR"), "3");
    EXPECT_EQ(o.at("BIGTIFF"), "YES");
    EXPECT_EQ(o.at("SPARSE_OK"), "TRUE");
    EXPECT_EQ(o.at("INTERLEAVE"), "BAND");
    EXPECT_EQ(o.at("ALPHA"), "YES");
    EXPECT_EQ(o.at("PHOTOMETRIC"), "MINISBLACK");
    // Of the flags set above, SPARSE_OK is passed on to the cloud optimised driver, while
    // INTERLEAVE and ALPHA are left out.
    o = imageio::creationOptions(image::Float32, withAlpha, options, 10, true);
    EXPECT_EQ(o.at("SPARSE_OK"), "TRUE");
    EXPECT_EQ(o.count("INTERLEAVE"), 0u);
    EXPECT_EQ(o.count("ALPHA"), 0u);
    // GDAL's option marks the first extra sample: behind four spectral bands that is not the alpha.
    const auto spectral = infos({BandType::Green, BandType::Red, BandType::RedEdge, BandType::Nir, BandType::Alpha});
    EXPECT_EQ(imageio::creationOptions(image::UInt16, spectral, {}, 10, false).count("ALPHA"), 0u);
    // Here Red, Green and Blue are the colour samples, so the first extra sample really is the
    // Alpha band and the option is set again.
    EXPECT_EQ(imageio::creationOptions(image::UInt8, infos({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}),
                                       {}, 10, false)
                  .at("ALPHA"),
              "YES");
}

TEST_F(GeoTiffWriterTest, FloatRasterWritesNoDataWhereAlphaIsLowAndForNaN)
{
    // Everything starts valid: elevation 42.5 under alpha 255. The two pixels changed below are
    // invalid for different reasons, and both must end as the no-data value -10000.
    auto image = makeTestImage<float>(10, 12, {BandType::Dsm, BandType::Alpha},
                                      [](int band, int, int) { return band == 1 ? 255.0 : 42.5; });
    image.band(1).pixels(3, 4) = 100.0f;                                   // invalid pixel
    // Alpha stays 255 here, so the NaN alone has to trigger the replacement.
    image.band(0).pixels(5, 6) = std::numeric_limits<float>::quiet_NaN(); // no-data in memory
    {
        imageio::GeoTiffWriter writer(path("dsm.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 10, 12,
                                      image.bandInfos(), image::Float32, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("dsm.tif"));
    EXPECT_EQ(info["metadata"]["IMAGE_STRUCTURE"]["PREDICTOR"], "3");
    EXPECT_EQ(info["bands"][0]["noDataValue"], -10000.0);
    // A GeoTIFF keeps one no-data value for the whole file, so the Alpha band reports it too.
    EXPECT_EQ(info["bands"][1]["noDataValue"], -10000.0);
    EXPECT_EQ(info["bands"][0]["colorInterpretation"], "Gray");
    EXPECT_EQ(info["bands"][1]["colorInterpretation"], "Alpha");
    GDALDatasetH ds = GDALOpen(path("dsm.tif").c_str(), GA_ReadOnly);
    // Pixel (3, 4) held 42.5 in memory; its alpha of 100 made the writer store -10000 instead. The
    // untouched pixel (0, 0) below shows that high alpha leaves values alone.
    EXPECT_EQ(bandValue(ds, 1, 3, 4), -10000.0);
    EXPECT_EQ(bandValue(ds, 1, 5, 6), -10000.0);
    EXPECT_EQ(bandValue(ds, 1, 0, 0), 42.5);
    EXPECT_EQ(bandValue(ds, 2, 3, 4), 100.0); // the Alpha band itself is kept
    GDALClose(ds);
}

TEST_F(GeoTiffWriterTest, FloatWriterRefusesAnotherPixelType)
{
    const auto image = makeTestImage<std::uint8_t>(4, 4, {BandType::Gray}, gradient);
    imageio::TiffWriter writer(path("f.tif"), 4, 4, image.bandInfos(), image::Float32, {});
    // The writer does not convert pixels: an 8-bit image given to a Float32 writer is a caller's
    // error and throws, unlike a misplaced tile, for which write returns false.
    EXPECT_THROW(writer.write(image, 0, 0), image::BadImageCast);
}

TEST_F(GeoTiffWriterTest, IntegerAlphaBandIsDeclaredAsAlpha)
{
    const auto image = makeTestImage<std::uint16_t>(
        8, 8, {BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}, gradient);
    {
        imageio::TiffWriter writer(path("rgba16.tif"), 8, 8, image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("rgba16.tif"));
    // Four bands of which the last is Alpha: the interpretation comes from the band types given to
    // the writer, since the pixels of this band are an ordinary gradient.
    EXPECT_EQ(info["bands"][3]["colorInterpretation"], "Alpha");
    EXPECT_EQ(info["bands"][1]["colorInterpretation"], "Green");
    EXPECT_THAT(run("tiffinfo '" + path("rgba16.tif") + "' 2>/dev/null"), HasSubstr("Samples/Pixel: 4"));
}

TEST_F(GeoTiffWriterTest, TilesOutsideTheRasterAreRefused)
{
    const auto tile = makeTestImage<std::uint8_t>(4, 5, {BandType::Gray}, gradient);
    imageio::TiffWriter writer(path("t.tif"), 10, 10, tile.bandInfos(), image::UInt8, {});
    // The largest offset that still fits: 6 + 4 rows and 5 + 5 columns both end exactly at 10.
    EXPECT_TRUE(writer.write(tile, 6, 5));
    EXPECT_FALSE(writer.write(tile, 0, 6)); // left + cols = 11
    EXPECT_FALSE(writer.write(tile, -1, 0));
    // Ends at row 11, one past the raster. Negative offsets and ends past the edge are refused
    // alike, by a return value and not an exception.
    EXPECT_FALSE(writer.write(tile, 7, 0));
    // Refused tiles leave the writer usable, and the tile accepted first can still be flushed.
    EXPECT_TRUE(writer.flush(true, true));
}

TEST_F(GeoTiffWriterTest, TilesAtOffsetsLandAtTheirPlace)
{
    const std::vector<BandInfo> gray = infos({BandType::Gray});
    {
        // Writes of 100 by 150 do not line up with the file's 256 by 256 blocks. The first block
        // takes pixels from all six tiles, so a write must keep what earlier ones put into the
        // same block.
        imageio::TiffWriter writer(path("tiles.tif"), 300, 300, gray, image::UInt8, {});
        for (int r = 0; r < 300; r += 100)
            for (int c = 0; c < 300; c += 150) {
                auto tile = makeTestImage<std::uint8_t>(100, 150, {BandType::Gray}, [](int, int, int) { return 0.0; });
                // Numbers the tiles 1 to 6 row by row: row 200 and column 150 give 2 * 2 + 1 + 1 =
                // 6. None is 0, so a tile that was not written cannot pass for one that was.
                image::fillPixels(tile.band(0).pixels, static_cast<std::uint8_t>(r / 100 * 2 + c / 150 + 1));
                ASSERT_TRUE(writer.write(tile, r, c));
            }
    }
    GDALDatasetH ds = GDALOpen(path("tiles.tif").c_str(), GA_ReadOnly);
    EXPECT_EQ(bandValue(ds, 1, 0, 0), 1);
    EXPECT_EQ(bandValue(ds, 1, 0, 299), 2);
    // Row 150 lies in the second row of tiles and column 100 in the first column, so the value is
    // 1 * 2 + 0 + 1 = 3.
    EXPECT_EQ(bandValue(ds, 1, 150, 100), 3);
    EXPECT_EQ(bandValue(ds, 1, 299, 299), 6);
    GDALClose(ds);
}

TEST_F(GeoTiffWriterTest, DateTimeTagFromUtcTimeOrZonelessText)
{
    const auto image = makeTestImage<std::uint8_t>(2, 2, {BandType::Gray}, gradient);
    const char* oldTz = std::getenv("TZ");
    // A zone away from UTC makes a mistaken use of local time visible: 09:31:02 UTC would come out
    // as 05:31:02 in New York in May. tzset makes the C library take up the new value.
    setenv("TZ", "America/New_York", 1);
    tzset();
    struct Case {
        std::int64_t utc;
        std::string text;
        std::string expected; // empty: no tag
    } cases[] = {
        {1715938262, "", "2024:05:17 09:31:02"},
        {0, "2023:01:02 03:04:05", "2023:01:02 03:04:05"},
        {0, "", ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        imageio::TiffWriterOptions options;
        options.acquisitionTimeUtc = c.utc;
        options.acquisitionDateTimeUnknownZone = c.text;
        const std::string p = path("dt" + std::to_string(i++) + ".tif");
        {
            imageio::TiffWriter writer(p, 2, 2, image.bandInfos(), image::UInt8, options);
            ASSERT_TRUE(writer.write(image, 0, 0));
        }
        // GDAL lists the plain TIFF tags in the metadata domain with the empty name. The software
        // tag is expected in each case, with or without a time.
        const auto info = gdalinfo(p);
        if (c.expected.empty())
            EXPECT_FALSE(info["metadata"][""].contains("TIFFTAG_DATETIME"));
        else
            EXPECT_EQ(info["metadata"][""]["TIFFTAG_DATETIME"], c.expected);
        EXPECT_EQ(info["metadata"][""]["TIFFTAG_SOFTWARE"], utils::softwareName() + " " + utils::softwareVersion());
    }
    // The zone belongs to the whole process, so later tests would inherit it. If TZ was not set it
    // has to be removed: an empty TZ means UTC, not the system's zone.
    if (oldTz)
        setenv("TZ", oldTz, 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(GeoTiffWriterTest, GeoreferenceAndXmpAreWritten)
{
    auto image = makeTestImage<float>(6, 9, {BandType::RedEdge}, gradient);
    // The wavelengths are set before bandInfos() is called, because they reach the writer with the
    // band descriptions and not with the pixels.
    image.band(0).centralWavelength = 717;
    image.band(0).wavelengthFwhm = 12;
    imageio::TiffWriterOptions options;
    options.acquisitionTimeUtc = 1715938262;
    options.acquisitionDuration = 0.004f;
    options.radiometricCorrections = {"reflectance"};
    options.manufacturerAndModel = {"Acme", "Cam 5"};
    {
        imageio::GeoTiffWriter writer(path("geo.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 6, 9,
                                      image.bandInfos(), image::Float32, options);
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    const auto info = gdalinfo(path("geo.tif"));
    // GDAL's order is x origin, pixel width, row turn, y origin, column turn, pixel height. The
    // height is negative because rows run south: row 2, column 4 starts at x 500002, y 4999999.
    EXPECT_EQ(info["geoTransform"], nlohmann::json::array({500000.0, 0.5, 0.0, 5000000.0, 0.0, -0.5}));
    EXPECT_THAT(info["coordinateSystem"]["wkt"].get<std::string>(), HasSubstr("UTM zone 32N"));
    EXPECT_EQ(info["bands"][0]["description"], "Red edge");
    ASSERT_TRUE(info["metadata"].contains("xml:XMP"));
    const auto& domain = info["metadata"]["xml:XMP"];
    // The packet may appear in the JSON as a plain string or as an array whose first entry is the
    // packet, so both forms are accepted.
    const std::string xmp = domain.is_array() ? domain[0].get<std::string>() : domain.get<std::string>();
    EXPECT_THAT(xmp, HasSubstr("Red edge"));
    EXPECT_THAT(xmp, HasSubstr("717"));
    EXPECT_THAT(xmp, HasSubstr("2024:05:17 09:31:02"));
    // The duration 0.004 is written with six decimals.
    EXPECT_THAT(xmp, HasSubstr("0.004000"));
    EXPECT_THAT(xmp, HasSubstr("reflectance"));
    EXPECT_THAT(xmp, HasSubstr("Cam 5"));
    // exiv2 reads the same packet from the file.
    const std::string exiv = run("exiv2 -PXkv '" + path("geo.tif") + "' 2>/dev/null");
    EXPECT_THAT(exiv, HasSubstr("Xmp.Camera.CentralWavelength"));
    EXPECT_THAT(exiv, HasSubstr("Xmp.kwarel.AcquisitionDateTimeUTC"));
}

// A process that has read no photo yet may not have our XMP prefixes in Exiv2's table (a library
// that never started the image library, or one whose prefixes were dropped): its first GeoTIFF must
// carry the capture time all the same, as every later one does.
TEST_F(GeoTiffWriterTest, FirstFileWrittenBeforeThePrefixesAreKnownKeepsItsXmp)
{
    Exiv2::XmpProperties::unregisterNs(); // the state of a process before any photo registered them
    const auto image = makeTestImage<float>(4, 5, {BandType::Gray}, gradient);
    imageio::TiffWriterOptions options;
    options.acquisitionTimeUtc = 1715938262;
    options.manufacturerAndModel = {"Acme", "Cam 5"};
    // The first pass writes with the prefixes dropped, the second after a file has already been
    // written. Both must hold the same data, so a loss confined to the first file shows up by
    // name.
    for (const std::string name : {"first.tif", "second.tif"}) {
        {
            imageio::GeoTiffWriter writer(path(name), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 4, 5,
                                          image.bandInfos(), image::Float32, options);
            ASSERT_TRUE(writer.write(image, 0, 0));
        }
        const auto info = gdalinfo(path(name), "-mdd xml:XMP");
        ASSERT_TRUE(info["metadata"].contains("xml:XMP")) << name;
        const auto& domain = info["metadata"]["xml:XMP"];
        const std::string xmp = domain.is_array() ? domain[0].get<std::string>() : domain.get<std::string>();
        EXPECT_THAT(xmp, HasSubstr("AcquisitionDateTimeUTC")) << name;
        EXPECT_THAT(xmp, HasSubstr("2024:05:17 09:31:02")) << name;
        EXPECT_THAT(xmp, HasSubstr("Cam 5")) << name;
    }
    // Exiv2's prefix table is shared by the whole process; registering again leaves it filled for
    // the tests that run later.
    kwarel::ioimage::registerXmpNamespaces();
}

TEST_F(GeoTiffWriterTest, UnitsConstructorUsesTheirSize)
{
    geoimage::GeoImageTransformUnits units(imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 7, 11);
    {
        imageio::GeoTiffWriter writer(path("u.tif"), units, infos({BandType::Gray}), image::UInt8, {});
        EXPECT_EQ(writer.rows(), 7);
        EXPECT_EQ(writer.cols(), 11);
        // The block size does not shrink to the 7 by 11 raster.
        EXPECT_EQ(writer.blockSize(), (std::pair<std::int64_t, std::int64_t>(256, 256)));
    }
    const auto info = gdalinfo(path("u.tif"));
    // gdalinfo gives width before height, so 7 rows and 11 columns read as 11, 7. No tile was
    // written: the size is fixed at creation.
    EXPECT_EQ(info["size"], nlohmann::json::array({11, 7}));
}

TEST_F(GeoTiffWriterTest, EmptyRasterAndUncreatableFileThrow)
{
    const auto gray = infos({BandType::Gray});
    try {
        imageio::TiffWriter writer(path("e.tif"), 0, 5, gray, image::UInt8, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot write image with no data at " + path("e.tif"));
    }
    // A raster without bands is refused like one without rows.
    EXPECT_THROW(imageio::TiffWriter(path("e.tif"), 5, 5, {}, image::UInt8, {}), std::runtime_error);
    // The temporary stream closes at the end of the statement, leaving a regular file. A path
    // beneath it cannot be created by any user, root included, which a read-only folder would not
    // guarantee.
    std::ofstream(path("file")) << "x";
    const std::string beneath = path("file") + "/x.tif";
    try {
        imageio::TiffWriter writer(beneath, 5, 5, gray, image::UInt8, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create image at " + beneath);
    }
}

TEST_F(GeoTiffWriterTest, BadProjectionThrows)
{
    try {
        imageio::GeoTiffWriter writer(path("p.tif"), "not a projection", imageio_test::utmMatrix(), 4, 4,
                                      infos({BandType::Gray}), image::UInt8, {});
        FAIL();
    } catch (const std::runtime_error& e) {
        // The projection is set while the writer is constructed, so an unusable one is reported
        // before a pixel is written, with the path of the raster in the message.
        EXPECT_EQ(std::string(e.what()), "Cannot set GeoTIFF data for " + path("p.tif"));
    }
}

TEST(SideFiles, SuffixesAndUpscaledTwin)
{
    EXPECT_EQ(imageio::sideFileSuffixes(),
              (std::vector<std::string>{".ovr", ".ovr.lock", ".ovr1", ".aux.xml", ".aux.json"}));
    // Five names append a suffix to the full file name. The twin instead cuts the name at its
    // first dot, "north.field.tif" to "north", and keeps the folder whole even though "my.data"
    // has a dot of its own.
    EXPECT_EQ(imageio::sideFilePaths("/d/my.data/north.field.tif"),
              (std::vector<std::string>{"/d/my.data/north.field.tif.ovr", "/d/my.data/north.field.tif.ovr.lock",
                                        "/d/my.data/north.field.tif.ovr1", "/d/my.data/north.field.tif.aux.xml",
                                        "/d/my.data/north.field.tif.aux.json", "/d/my.data/north_upscale.tif"}));
    // A name without a dot is used whole for the twin.
    EXPECT_EQ(imageio::sideFilePaths("plain").back(), "plain_upscale.tif");
    EXPECT_EQ(imageio::auxiliaryFilePaths("a.tif").back(), "a_upscale.tif");
}

TEST_F(GeoTiffWriterTest, CreationDeletesOldSideFilesButNotASharedTwin)
{
    // Creates a stale copy of each side file, the twin included. GDAL picks up an .ovr beside a
    // raster by its name, so one left from an old raster would be shown as the overviews of the
    // new one.
    for (const auto& p : imageio::sideFilePaths(path("north.tif")))
        std::ofstream(p) << "old";
    std::ofstream(path("north.tif")) << "old raster";
    {
        // Constructing the writer is enough to clear the side files; no tile is written.
        imageio::TiffWriter writer(path("north.tif"), 4, 4, infos({BandType::Gray}), image::UInt8, {});
    }
    for (const auto& p : imageio::sideFilePaths(path("north.tif")))
        EXPECT_FALSE(std::filesystem::exists(p)) << p;

    // "north.field.tif" cuts to the same twin name as "north.tif": that twin stays.
    std::ofstream(path("north_upscale.tif")) << "twin of north.tif";
    std::ofstream(path("north.field.tif.ovr")) << "old";
    {
        imageio::TiffWriter writer(path("north.field.tif"), 4, 4, infos({BandType::Gray}), image::UInt8, {});
    }
    EXPECT_TRUE(std::filesystem::exists(path("north_upscale.tif")));
    // The .ovr carries the full name "north.field.tif" and cannot belong to another raster, so it
    // goes while the twin stays.
    EXPECT_FALSE(std::filesystem::exists(path("north.field.tif.ovr")));
}

TEST_F(GeoTiffWriterTest, DiscardOnCloseLeavesNoPendingTiles)
{
    // The tile fills exactly one 256 by 256 block, which stays in GDAL's block cache until a flush
    // or the close.
    const auto tile = makeTestImage<std::uint8_t>(256, 256, {BandType::Gray}, [](int, int, int) { return 77.0; });
    {
        imageio::TiffWriter writer(path("d.tif"), 512, 512, tile.bandInfos(), image::UInt8, {});
        ASSERT_TRUE(writer.write(tile, 0, 0));
        // Without this call the destructor would write the cached tile, as the other tests rely on
        // it to do.
        writer.discardOnClose();
    }
    GDALDatasetH ds = GDALOpen(path("d.tif").c_str(), GA_ReadOnly);
    if (ds) { // the header may exist; the cached tile was never written
        EXPECT_NE(bandValue(ds, 1, 10, 10), 77.0);
        GDALClose(ds);
    }
}

TEST_F(GeoTiffWriterTest, BuildVrtCopiesBandNamesOfTheFirstSource)
{
    const auto image = makeTestImage<std::uint16_t>(8, 8, {BandType::Red, BandType::Nir}, gradient);
    // Each writer lives for one pass of the loop, so both sources are complete before the VRT is
    // built from them.
    for (const char* name : {"a.tif", "b.tif"}) {
        imageio::GeoTiffWriter writer(path(name), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 8, 8,
                                      image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    // Without options the sources are laid over each other band by band, which keeps two bands and
    // lets their names come from the first file.
    ASSERT_TRUE(imageio::buildVrt(path("m.vrt"), {path("a.tif"), path("b.tif")}, {}));
    auto info = gdalinfo(path("m.vrt"));
    EXPECT_EQ(info["bands"][0]["description"], "Red");
    EXPECT_EQ(info["bands"][1]["description"], "NIR");

    ASSERT_TRUE(imageio::buildVrt(path("s.vrt"), {path("a.tif"), path("b.tif")}, {"-separate"}));
    info = gdalinfo(path("s.vrt"));
    EXPECT_EQ(info["bands"].size(), 2u); // one band per source

    // The two failures are told apart: an option GDAL does not know throws, while a source that
    // cannot be opened returns false.
    EXPECT_THROW(imageio::buildVrt(path("x.vrt"), {path("a.tif")}, {"-no-such-option"}), std::runtime_error);
    EXPECT_FALSE(imageio::buildVrt(path("y.vrt"), {path("missing.tif")}, {}));
}

// The radiometric corrections an index raster lists for its source bands come back from the
// reader (and show in exiv2) beside the per-band names and types, are copied on to a derived
// raster only when its pixel values are kept, and a file without them lists none.
TEST_F(GeoTiffWriterTest, RadiometricCorrectionListIsKeptInTheXmpBesideTheBandNames)
{
    auto image = makeTestImage<float>(5, 4, {BandType::Index}, gradient);
    imageio::TiffWriterOptions options;
    options.radiometricCorrections = {"camera", "sky_sensor_without_angle"};
    {
        imageio::GeoTiffWriter writer(path("index.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 5, 4,
                                      image.bandInfos(), image::Float32, options);
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    imageio::GeoTiffReader index(path("index.tif"));
    EXPECT_EQ(index.metadata().radiometricCorrections,
              (std::vector<std::string>{"camera", "sky_sensor_without_angle"}));
    ASSERT_EQ(index.metadataBandInfos().size(), 1u);
    EXPECT_EQ(index.metadataBandInfos()[0].type, BandType::Index);
    const std::string exiv = run("exiv2 -PXkv '" + path("index.tif") + "' 2>/dev/null");
    EXPECT_THAT(exiv, HasSubstr("Xmp.kwarel.RadiometricCorrection"));

    imageio::TiffWriterOptions computed, kept;
    // The flag says whether the derived raster keeps the pixel values. With false, as for newly
    // computed values, the corrections are left out, since they would describe other pixels.
    index.metadata().copyTo(computed, false);
    index.metadata().copyTo(kept, true);
    EXPECT_TRUE(computed.radiometricCorrections.empty());
    EXPECT_EQ(kept.radiometricCorrections, (std::vector<std::string>{"camera", "sky_sensor_without_angle"}));

    auto bands = makeTestImage<std::uint16_t>(5, 4, {BandType::Red, BandType::Nir}, gradient);
    {
        imageio::GeoTiffWriter writer(path("rn.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 5, 4,
                                      bands.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(bands, 0, 0));
    }
    EXPECT_TRUE(imageio::GeoTiffReader(path("rn.tif")).metadata().radiometricCorrections.empty());
    // A raster made by GDAL's own tool has none of the writer's metadata. Its size, 4 columns by 5
    // rows, and its corners match the 0.5 m grid: 4 * 0.5 = 2 east and 5 * 0.5 = 2.5 south.
    const std::string gdalOnly = path("gdal_only.tif");
    run("gdal_create -q -of GTiff -outsize 4 5 -bands 2 -ot UInt16 -a_srs EPSG:32632 -a_ullr 500000 5000000 500002 "
        "4999997.5 '" + gdalOnly + "' 2>/dev/null");
    // Stops here if the tool did not produce the file, before the reader would fail for a less
    // obvious reason.
    ASSERT_TRUE(std::filesystem::exists(gdalOnly));
    imageio::GeoTiffReader plainFile(gdalOnly);
    // Without the writer's metadata the reader gives default values, but it still describes both
    // bands of the file.
    EXPECT_EQ(plainFile.metadata(), imageio::TiffMetadata{});
    EXPECT_EQ(plainFile.bandInfos().size(), 2u);
}

// A multispectral orthomosaic (four bands and alpha) with its overview levels reads back through
// gdalinfo's multithreaded decoding without an error, the alpha marked on its own band only.
TEST_F(GeoTiffWriterTest, MultispectralBandsWithOverviewsReadWithoutGdalErrors)
{
    // 600 by 520 needs 3 by 3 blocks of 256, so the decoding threads have several to share. The
    // spectral bands keep to separate ranges, 0..96, 100..196 and so on, and the alpha is fully
    // opaque at 65535.
    const auto image = makeTestImage<std::uint16_t>(
        600, 520, {BandType::Green, BandType::Red, BandType::RedEdge, BandType::Nir, BandType::Alpha},
        [](int band, int row, int col) { return band == 4 ? 65535.0 : double(100 * band + (row + col) % 97); });
    {
        imageio::GeoTiffWriter writer(path("msp.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 600, 520,
                                      image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    ASSERT_TRUE(imageio::GeoTiffReader(path("msp.tif")).buildOverviews({}, false));
    ASSERT_TRUE(std::filesystem::exists(path("msp.tif.ovr")));
    for (const char* file : {"msp.tif", "msp.tif.ovr"}) {
        // The checksum makes gdalinfo decode the pixels, where a wrongly declared band would raise
        // errors. Error output is merged in here, while the gdalinfo helper above throws it away.
        const std::string out = run("gdalinfo -checksum -oo NUM_THREADS=4 '" + path(file) + "' 2>&1");
        EXPECT_THAT(out, ::testing::Not(HasSubstr("ERROR"))) << file << "\n" << out;
        EXPECT_THAT(out, HasSubstr("Checksum=")) << file;
    }
    const auto info = gdalinfo(path("msp.tif"));
    ASSERT_EQ(info["bands"].size(), 5u);
    for (int b = 0; b < 4; ++b)
        EXPECT_NE(info["bands"][b]["colorInterpretation"], "Alpha") << "band " << b + 1;
    EXPECT_EQ(info["bands"][4]["colorInterpretation"], "Alpha");
    // The overview file is opened as a raster of its own, so its bands are checked for a stray
    // alpha mark separately from the main file.
    const auto levels = gdalinfo(path("msp.tif.ovr"));
    for (int b = 0; b < 4; ++b)
        EXPECT_NE(levels["bands"][b]["colorInterpretation"], "Alpha") << "overview band " << b + 1;
}

// Why a raster could not be written, in the program's words: a full disk is said as such, for the
// raster and for its overview files, and only another cause is given with the library's text.
TEST(WriteFailureReason, FullDiskIsSaidInTheProgramsWords)
{
    const std::string cause = "TIFFWriteDirectoryTagData:IO error writing tag data";
    const struct {
        const char* path;
        std::int64_t free;
        std::string reason;
    } cases[] = {
        {"/data/img_a.tif", 0, "img_a.tif could not be written: the disk that holds it is full"},
        {"/data/img_a.tif.ovr1", 0, "the overviews of img_a.tif could not be written: the disk that holds it is full"},
        {"/data/img_a.tif.ovr", 512 * 1024, "the overviews of img_a.tif could not be written: the disk that holds it is full"},
        {"/data/img_a.tif", 40LL * 1024 * 1024, "img_a.tif could not be written (40.00 MB free on the disk that holds it): " + cause},
        {"img_a.tif", -1, "img_a.tif could not be written (free disk space unknown): " + cause},
    };
    for (const auto& c : cases)
        EXPECT_EQ(imageio::writeFailureReason(c.path, cause, c.free), c.reason) << c.path;
}

namespace {

// A file system of its own of a few hundred kilobytes (tmpfs), mounted for the object's life;
// root only.
struct SmallDisk {
    std::string folder;
    bool mounted = false;
    // Creates the mount point and mounts on it. A failure does not throw: mounted stays false, and
    // the caller has to check it, since the folder then still lies on the ordinary disk.
    explicit SmallDisk(std::string at) : folder(std::move(at))
    {
        std::filesystem::create_directories(folder);
        mounted = std::system(("mount -t tmpfs -o size=400k tmpfs '" + folder + "' 2>/dev/null").c_str()) == 0;
    }
    // Detaches the file system even if a file on it is still open, which is what the lazy -l does.
    // The object is local to the test, so this happens before the fixture and its temporary folder
    // go.
    ~SmallDisk()
    {
        if (mounted)
            std::system(("umount -l '" + folder + "'").c_str());
    }
};

} // namespace

// A raster, or its half-resolution overview level, written onto a disk that fills: the error the
// run takes as its reason ends with the file and the free space of its disk.
TEST_F(GeoTiffWriterTest, FullDiskIsTheReasonOfAFailedWrite)
{
    const SmallDisk disk(path("small"));
    if (!disk.mounted)
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    for (const char* name : {"img_a.tif", "img_b.tif.ovr1"}) {
        SCOPED_TRACE(name);
        const std::string file = disk.folder + "/" + name;
        // Declared before the try block so that it outlives the writer and also records errors
        // logged while the writer closes the file.
        corv::utils::LogErrorRecorder errors;
        std::string thrown;
        bool written = true;
        try {
            imageio::TiffWriterOptions options;
            // Uncompressed, the raster needs 1024 * 1024 * 3 bytes, 3 MB, against 400 KB of space.
            // A compressed gradient might fit.
            options.compression = imageio::TiffCompression::None;
            imageio::TiffWriter writer(file, 1024, 1024, infos({BandType::Red, BandType::Green, BandType::Blue}),
                                       image::UInt8, options);
            const auto tile = makeTestImage<std::uint8_t>(256, 256, {BandType::Red, BandType::Green, BandType::Blue}, gradient);
            for (int top = 0; top < 1024 && written; top += 256)
                for (int left = 0; left < 1024 && written; left += 256)
                    written = writer.write(tile, top, left) && writer.flush(false, true);
        } catch (const std::runtime_error& e) {
            thrown = e.what();
        }
        // Frees the space, so that the second name also starts on an empty disk.
        std::filesystem::remove(file);
        const std::vector<std::string> lines = errors.lines();
        // The full disk may show in three ways: a write or flush returns false, the constructor
        // throws, or an error is merely logged, for instance on closing.
        ASSERT_TRUE(!written || !thrown.empty() || !lines.empty()) << "the disk never filled";
        // The exception's text goes first, since then no writer was created; otherwise the last
        // line logged is taken, and it must name the file and the free space.
        const std::string last = thrown.empty() ? (lines.empty() ? std::string() : lines.back()) : thrown;
        EXPECT_THAT(last, HasSubstr(thrown.empty() ? " -- Cannot write in " + file + ". Free disk space: "
                                                   : "Cannot create image at " + file));
    }
}
