/*
 * Checks what TiffReader and GeoTiffReader give back for a raster: band types and metadata,
 * georeference, no-data masks, windows, scales and packed pixels. Most tests write a small raster,
 * either through GDAL or through the library's own writers, and read it back against values known
 * from row and column. Writers sit in inner blocks so that the file is finished before a reader
 * opens it. Further tests change the XMP packet of an existing file, relabel the bands of an image
 * in memory, or open shared real rasters.
 */
#include "TestRasters.h"

#include "coordinates/Coordinates.h"
#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "testing/SharedData.h"
#include "testing/TempDir.h"

#include <gdal.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace corv;
using corv::image::BandInfo;
using corv::image::BandType;
using imageio_test::gradient;
using imageio_test::makeTestImage;
using imageio_test::RasterSpec;
using imageio_test::run;
using imageio_test::writeRaster;
using ::testing::HasSubstr;

namespace {

class GeoTiffReaderTest : public tillora::testing::TempDirTest {
protected:
    std::string path(const std::string& name) const { return (tempDir / name).string(); }
};

// Runs the callable and returns the text of the exception it throws. Without an exception it
// returns a fixed text, so a comparison with an expected message fails readably. Exceptions not
// derived from std::exception pass through and fail the test.
template <class F>
std::string errorOf(F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}

std::vector<BandType> typesOf(const image::ImageBase& image)
{
    std::vector<BandType> types;
    for (const auto& b : image.bandInfos())
        types.push_back(b.type);
    return types;
}

} // namespace

TEST_F(GeoTiffReaderTest, WrittenBandsReadBackWithTypesNamesAndWavelengths)
{
    auto image = makeTestImage<std::uint16_t>(12, 10, {BandType::Red, BandType::Nir, BandType::RedEdge}, gradient);
    image.band(0).centralWavelength = 668;
    image.band(0).wavelengthFwhm = 14;
    image.band(1).centralWavelength = 840;
    image.band(1).wavelengthFwhm = 57;
    image.band(2).centralWavelength = 717;
    image.band(2).wavelengthFwhm = 12;
    imageio::TiffWriterOptions options;
    options.acquisitionTimeUtc = 1715938262;
    options.acquisitionDuration = 0.25f;
    options.radiometricCorrections = {"vignetting", "sun"};
    options.manufacturerAndModel = {"Acme"};
    {
        // Rows come before columns here: the image has 12 rows and 10 columns, which read back as
        // height 12 and width 10.
        imageio::GeoTiffWriter writer(path("ms.tif"), imageio_test::utm32Wkt(), imageio_test::utmMatrix(), 12, 10,
                                      image.bandInfos(), image::UInt16, options);
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    imageio::GeoTiffReader reader(path("ms.tif"));
    // The band was written as Red with a centre of 668 and a width of 14, and comes back as
    // RedNarrow: the type is refined by the wavelengths, while the name stays that of the plain
    // colour.
    const std::vector<BandInfo> expected = {{BandType::RedNarrow, 668, 14, "Red"},
                                            {BandType::Nir, 840, 57, "NIR"},
                                            {BandType::RedEdge, 717, 12, "Red edge"}};
    EXPECT_EQ(reader.bandInfos(), expected);
    EXPECT_EQ(reader.bandCount(), 3u);
    EXPECT_EQ(reader.pixelType(), image::UInt16);
    EXPECT_EQ(reader.width(), 10);
    EXPECT_EQ(reader.height(), 12);
    EXPECT_TRUE(reader.isTiled());
    const auto meta = reader.metadata();
    EXPECT_EQ(meta.acquisitionTimeUtc, 1715938262);
    EXPECT_FLOAT_EQ(meta.acquisitionDuration, 0.25f);
    EXPECT_EQ(meta.radiometricCorrections, (std::vector<std::string>{"vignetting", "sun"}));
    EXPECT_EQ(meta.manufacturerAndModel, (std::vector<std::string>{"Acme"}));

    auto geo = reader.readGeolocated();
    ASSERT_TRUE(geo);
    const auto& read = image::imageCast<std::uint16_t>(*geo->image());
    ASSERT_EQ(read.bandCount(), 3u);
    EXPECT_EQ(read.band(1).type, BandType::Nir);
    // Comparing the last band's whole plane also catches planes written in the wrong order, since
    // types alone would not show it.
    EXPECT_EQ(read.band(2).pixels, image.band(2).pixels);
    EXPECT_TRUE(geo->units().matrix().isApprox(imageio_test::utmMatrix()));
}

TEST_F(GeoTiffReaderTest, OneBandWavelengthReadsBackAsItself)
{
    auto image = makeTestImage<float>(4, 4, {BandType::Custom}, gradient);
    image.band(0).centralWavelength = 720;
    // Custom stands for no particular colour, so neither the name nor the 720 could be rebuilt
    // from the type; both have to come from the file.
    image.band(0).name = "Band 720";
    {
        imageio::TiffWriter writer(path("one.tif"), 4, 4, image.bandInfos(), image::Float32, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    imageio::TiffReader reader(path("one.tif"));
    const auto infos = reader.bandInfos();
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].centralWavelength, 720);
    EXPECT_EQ(infos[0].type, BandType::Custom);
    EXPECT_EQ(infos[0].name, "Band 720");
    ASSERT_EQ(reader.metadataBandInfos().size(), 1u);
    EXPECT_EQ(reader.metadataBandInfos()[0].centralWavelength, 720);
}

TEST_F(GeoTiffReaderTest, UnsupportedDataTypesAreRefused)
{
    for (int type : {GDT_Int16, GDT_Float64}) {
        RasterSpec spec;
        spec.gdalType = type;
        const std::string p = path("t" + std::to_string(type) + ".tif");
        writeRaster(p, spec, gradient);
        // The constructor itself refuses the file, so no reader with an unsupported pixel type can
        // exist. The message carries GDAL's name for the type, not its number.
        EXPECT_EQ(errorOf([&] { imageio::TiffReader r(p); }),
                  "Invalid data type [" + std::string(GDALGetDataTypeName(static_cast<GDALDataType>(type))) + "] at " + p);
    }
    // The text names the file and GDAL's reason.
    EXPECT_EQ(errorOf([&] { imageio::TiffReader r(path("missing.tif")); }),
              "Cannot open image at " + path("missing.tif") + ": " + path("missing.tif") + ": No such file or directory");
}

// GDAL's grey interpretation of band 1 of a multi-band file is read as the Gray band it names.
TEST_F(GeoTiffReaderTest, GreyBandOneOfAMultiBandFileIsGray)
{
    RasterSpec spec;
    spec.bands = 3;
    spec.colourInterpretations = {GCI_GrayIndex, GCI_Undefined, GCI_Undefined};
    writeRaster(path("grey3.tif"), spec, gradient);
    const auto infos = imageio::TiffReader(path("grey3.tif")).bandInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].type, BandType::Gray);
    EXPECT_EQ(infos[1].type, BandType::Unknown);
    EXPECT_EQ(infos[2].type, BandType::Unknown);
}

// Each call hands out a transform of its own.
TEST_F(GeoTiffReaderTest, GeoImageTransformIsNewOnEachCall)
{
    writeRaster(path("t.tif"), RasterSpec{}, gradient);
    const imageio::GeoTiffReader reader(path("t.tif"));
    auto first = reader.geoImageTransform();
    const auto second = reader.geoImageTransform();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(first.matrix(), second.matrix());
}

TEST_F(GeoTiffReaderTest, PlainTiffOpensButNotAsGeoTiff)
{
    RasterSpec spec;
    spec.georeferenced = false;
    writeRaster(path("plain.tif"), spec, gradient);
    imageio::TiffReader plain(path("plain.tif"));
    // The same file opens and reads as a plain TIFF, so the refusal below is due to the missing
    // georeference alone.
    EXPECT_TRUE(plain.read());
    EXPECT_EQ(errorOf([&] { imageio::GeoTiffReader r(path("plain.tif")); }),
              "Couldn't read geographic transformation from " + path("plain.tif"));
}

TEST_F(GeoTiffReaderTest, GeographicRasterIsConvertedToUtmOfItsCorner)
{
    RasterSpec spec;
    spec.rows = 100;
    spec.cols = 200;
    spec.geographic = true; // corner at 48 N, 9 E, 0.0001 degree pixels
    writeRaster(path("geo.tif"), spec, gradient);

    // With both flags false the raster keeps its own geographic system, and the matrix stays in
    // degrees per pixel.
    imageio::GeoTiffReader kept(path("geo.tif"), false, false);
    EXPECT_FALSE(coordinates::isValidProjectedDefinition(kept.geoImageTransformUnits().crs()));
    EXPECT_DOUBLE_EQ(kept.geoImageTransformUnits().matrix()(0, 0), 0.0001);

    imageio::GeoTiffReader converted(path("geo.tif"));
    const auto& units = converted.geoImageTransformUnits();
    coordinates::Coordinates utm(units.crs());
    // Zones are 6 degrees wide and counted from 180 W: (9 + 180) / 6 = 31.5 puts the corner in
    // zone 32, and the northern half gives 32632.
    EXPECT_EQ(utm.epsgCode(), 32632);
    // cs2cs-independent check: the corner maps back to 48 N, 9 E.
    const auto m = units.matrix();
    const auto corner = utm.crsToLatLng(coordinates::CrsPoint(m(0, 2), m(1, 2)));
    EXPECT_NEAR(corner.latitude, 48.0, 1e-7);
    EXPECT_NEAR(corner.longitude, 9.0, 1e-7);
    // 0.0001 degree of longitude at 48 N is about 7.44 m; of latitude about 11.1 m.
    EXPECT_NEAR(m(0, 0), 7.44, 0.05);
    // Negative because rows run southwards while northings grow to the north.
    EXPECT_NEAR(m(1, 1), -11.12, 0.05);
    // The conversion changes only the transform: the pixel grid keeps its 100 rows and 200
    // columns.
    EXPECT_EQ(units.rows, 100);
    EXPECT_EQ(units.cols, 200);
}

TEST_F(GeoTiffReaderTest, IntegerNoDataBecomesAlphaAndBandTypesStay)
{
    RasterSpec spec;
    spec.bands = 3;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    spec.noData = {0, 0, 0};
    writeRaster(path("nd.tif"), spec, [](int band, int row, int col) {
        // Only the green plane holds the no-data value, and only at row 2, column 3. One band
        // without data is thus enough to make the whole pixel transparent.
        return (band == 1 && row == 2 && col == 3) ? 0.0 : 10.0 + band;
    });
    imageio::GeoTiffReader reader(path("nd.tif"));
    // The added band is counted before any pixel is read, so callers can size their buffers from
    // bandCount and get the same number of bands from read.
    EXPECT_EQ(reader.bandCount(), 4u); // the three file bands and the Alpha band of no-data
    ASSERT_EQ(reader.bandInfos().size(), 4u);
    EXPECT_EQ(reader.bandInfos()[3].type, BandType::Alpha);
    auto image = reader.read();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixelType(), image::UInt8);
    EXPECT_EQ(typesOf(*image), (std::vector<BandType>{BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}));
    const auto& typed = image::imageCast<std::uint8_t>(*image);
    EXPECT_EQ(typed.band(3).pixels(2, 3), 0);
    EXPECT_EQ(typed.band(3).pixels(2, 4), 255);
    EXPECT_EQ(reader.memoryKiB(), 1); // 16 x 16 pixels x 4 bands of one byte

    // An 8-bit pixel cannot hold 300, so no pixel could ever match, and an added Alpha band would
    // be opaque throughout.
    spec.noData = {300, 300, 300}; // outside the 8-bit range: no Alpha band
    writeRaster(path("nd300.tif"), spec, gradient);
    imageio::GeoTiffReader outside(path("nd300.tif"));
    EXPECT_EQ(outside.bandCount(), 3u);
    EXPECT_EQ(outside.read()->bandCount(), 3u);
}

TEST_F(GeoTiffReaderTest, IntegerNoDataMasksAnAlphaBandTheFileAlreadyHas)
{
    RasterSpec spec;
    spec.bands = 4;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand, GCI_AlphaBand};
    spec.noData = {0, 0, 0};
    writeRaster(path("rgba_nd.tif"), spec, [](int band, int row, int col) {
        if (band == 3)
            return 255.0;
        return (band == 0 && row == 5 && col == 7) ? 0.0 : 20.0 + band;
    });
    imageio::GeoTiffReader reader(path("rgba_nd.tif"));
    EXPECT_EQ(reader.bandCount(), 4u); // the file's own Alpha band takes the mask: none is added
    auto image = reader.read();
    ASSERT_TRUE(image);
    EXPECT_EQ(typesOf(*image), (std::vector<BandType>{BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha}));
    const auto& typed = image::imageCast<std::uint8_t>(*image);
    EXPECT_EQ(typed.band(3).pixels(5, 7), 0);
    EXPECT_EQ(typed.band(3).pixels(5, 8), 255);
    // Beside the masked pixel the colours come through unchanged: band 0 still holds 20 + 0.
    EXPECT_EQ(typed.band(0).pixels(5, 8), 20);
}

TEST_F(GeoTiffReaderTest, EmptyReadStillTypesItsBands)
{
    RasterSpec spec;
    spec.bands = 3;
    spec.colourInterpretations = {GCI_RedBand, GCI_GreenBand, GCI_BlueBand};
    writeRaster(path("empty_read.tif"), spec, gradient);
    imageio::GeoTiffReader reader(path("empty_read.tif"));
    // A window without pixels is a valid request and gives an image with typed bands. A window
    // reaching past the raster gives no image at all, as the windows test shows.
    auto image = reader.read(0, 0, 0, 0, 1.0);
    ASSERT_TRUE(image);
    EXPECT_EQ(typesOf(*image), (std::vector<BandType>{BandType::Red, BandType::Green, BandType::Blue}));
}

TEST_F(GeoTiffReaderTest, FloatNoDataBecomesNaN)
{
    auto image = makeTestImage<float>(5, 5, {BandType::Dsm}, gradient);
    image.band(0).pixels(1, 1) = std::nanf("");
    {
        imageio::TiffWriter writer(path("f.tif"), 5, 5, image.bandInfos(), image::Float32, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    imageio::TiffReader reader(path("f.tif"));
    auto read = reader.read();
    // Float pixels mark missing values by NaN in place, so no Alpha band is added as it is for
    // integer types.
    ASSERT_EQ(read->bandCount(), 1u);
    const auto& typed = image::imageCast<float>(*read);
    EXPECT_TRUE(std::isnan(typed.band(0).pixels(1, 1)));
    EXPECT_EQ(typed.band(0).pixels(2, 2), static_cast<float>(gradient(0, 2, 2)));
    EXPECT_EQ(typed.band(0).type, BandType::Dsm);
}

TEST_F(GeoTiffReaderTest, WindowsAndScales)
{
    RasterSpec spec;
    spec.rows = 1000;
    spec.cols = 1000;
    spec.blockX = 256;
    spec.blockY = 256;
    writeRaster(path("big.tif"), spec, gradient);
    imageio::GeoTiffReader reader(path("big.tif"));
    auto half = reader.read(0, 0, 1000, 1000, 2.0);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->rows(), 500);
    EXPECT_EQ(half->cols(), 500);
    // A scale below 1 would enlarge the raster, here to 200000 pixels a side, and the read gives
    // no image.
    EXPECT_FALSE(reader.read(0, 0, 1000, 1000, 0.005));
    auto third = reader.read(0, 0, 1000, 1000, 3.0);
    ASSERT_TRUE(third);
    // 1000 / 3 = 333.3 is rounded down, so the last source row has no output row of its own.
    EXPECT_EQ(third->rows(), 333);
    // Rows 990 to 1089 pass the end at 1000. Such a window is refused, not clipped, so callers
    // must cut it to the raster first.
    EXPECT_FALSE(reader.read(990, 0, 100, 100, 1));
    // The order is first row, first column, rows, columns; swapping the first two would show in
    // both the pixel and the origin checked below.
    auto window = reader.readGeolocated(100, 200, 50, 60, 1.0);
    ASSERT_TRUE(window);
    EXPECT_EQ(image::imageCast<std::uint8_t>(*window->image()).band(0).pixels(0, 0), gradient(0, 100, 200));
    // The origin moves with the window: 200 columns of half a metre give 500100 east, and 100 rows
    // give 4999950 north.
    EXPECT_NEAR(window->units().matrix()(0, 2), 500000 + 200 * 0.5, 1e-9);
    EXPECT_NEAR(window->units().matrix()(1, 2), 5000000 - 100 * 0.5, 1e-9);
    // The result swaps the order of the arguments: 500 / 2 = 250 comes first, then 300 / 2 = 150.
    EXPECT_EQ(imageio::scaledWindowSize(300, 500, 2.0), (std::pair<std::int64_t, std::int64_t>(250, 150)));
}

TEST_F(GeoTiffReaderTest, PackedRgbaReadNeedsFourByteBands)
{
    RasterSpec spec;
    spec.bands = 4;
    writeRaster(path("rgba.tif"), spec, [](int band, int, int) { return band == 3 ? 255.0 : band + 1.0; });
    imageio::GeoTiffReader reader(path("rgba.tif"));
    auto packed = reader.readGeolocatedRgba(0, 0, 16, 16, 1.0);
    ASSERT_TRUE(packed);
    const auto& typed = image::imageCast<std::int32_t>(*packed->image());
    ASSERT_EQ(typed.bandCount(), 1u);
    // Looks at the pixel byte by byte, because the order in memory is what counts: red, green,
    // blue, alpha. Comparing the integer value would depend on the byte order of the machine.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&typed.band(0).pixels(3, 3));
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 255);

    spec.bands = 3;
    writeRaster(path("rgb.tif"), spec, gradient);
    imageio::GeoTiffReader three(path("rgb.tif"));
    // Without a fourth band there is no packed image; a missing alpha is not filled in as opaque.
    EXPECT_FALSE(three.readGeolocatedRgba(0, 0, 16, 16, 1.0));
}

TEST_F(GeoTiffReaderTest, MemoryEstimate)
{
    RasterSpec spec;
    spec.rows = 1024;
    spec.cols = 1024;
    spec.gdalType = GDT_Float32;
    writeRaster(path("f.tif"), spec, gradient);
    // 1024 x 1024 pixels are 1024 KiB per byte of pixel size, so 8192 means 8 bytes for each float
    // pixel.
    EXPECT_EQ(imageio::TiffReader(path("f.tif")).memoryKiB(), 8192);
    spec.gdalType = GDT_Byte;
    spec.bands = 3;
    spec.noData = {0};
    writeRaster(path("b.tif"), spec, gradient);
    // Four bytes per pixel: the three file bands and the Alpha band that the no-data value adds.
    EXPECT_EQ(imageio::TiffReader(path("b.tif")).memoryKiB(), 4096);
}

TEST_F(GeoTiffReaderTest, ModifyBandInfosRewritesTheXmpBandNames)
{
    const auto image = makeTestImage<std::uint16_t>(4, 4, {BandType::Gray, BandType::Gray, BandType::Gray, BandType::Gray},
                                                    gradient);
    {
        imageio::TiffWriter writer(path("m.tif"), 4, 4, image.bandInfos(), image::UInt16, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    // Three entries for four bands are refused, and the check after it shows that the file keeps
    // its old band types.
    EXPECT_FALSE(imageio::modifyBandInfos(path("m.tif"), {BandInfo(BandType::Red), BandInfo(BandType::Green),
                                                          BandInfo(BandType::Blue)}));
    EXPECT_EQ(imageio::TiffReader(path("m.tif")).bandInfos()[0].type, BandType::Gray);

    const std::vector<BandInfo> bands = {{BandType::Blue, 475, 32}, {BandType::Green, 560, 27},
                                         {BandType::Red, 668, 14}, {BandType::Nir, 840, 57}};
    ASSERT_TRUE(imageio::modifyBandInfos(path("m.tif"), bands));
    const auto infos = imageio::TiffReader(path("m.tif")).bandInfos();
    ASSERT_EQ(infos.size(), 4u);
    // As on writing, the wavelengths refine the type: Blue with a centre of 475 and a width of 32
    // reads back as BlueNarrow, while Nir stays as given.
    EXPECT_EQ(infos[0].type, BandType::BlueNarrow);
    EXPECT_EQ(infos[3].type, BandType::Nir);
    EXPECT_EQ(infos[3].centralWavelength, 840);
    // A file that cannot be opened is reported by the return value, not by an exception.
    EXPECT_FALSE(imageio::writeXmpPacket(path("missing.tif"), "<x/>"));
}

// An XMP update opens the file for a plain update: GDAL has nothing to say about it.
TEST_F(GeoTiffReaderTest, XmpUpdateOpensWithoutUnknownOptions)
{
    const auto image = makeTestImage<std::uint8_t>(4, 4, {BandType::Gray}, gradient);
    {
        imageio::TiffWriter writer(path("x.tif"), 4, 4, image.bandInfos(), image::UInt8, {});
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    std::vector<std::string> messages;
    CPLPushErrorHandlerEx(
        [](CPLErr, CPLErrorNum, const char* message) {
            // GDAL takes a plain function pointer, so the lambda cannot capture anything and
            // reaches the list through the handler's user data.
            static_cast<std::vector<std::string>*>(CPLGetErrorHandlerUserData())->push_back(message);
        },
        &messages);
    const bool written = imageio::writeXmpPacket(path("x.tif"), "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"/>");
    // Removed before the checks: the handler points to the local list, and GDAL would call it for
    // later messages after the list is gone.
    CPLPopErrorHandler();
    EXPECT_TRUE(written);
    // The message is streamed only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// An index raster stored by an earlier version carries a source-band list in its packet (the
// packet below is the one such a version wrote, its camera list left out): the reader takes the
// record's own keys from it, the single Index band stays the file's only band, and a raster
// written from the record holds the record's keys alone.
TEST_F(GeoTiffReaderTest, StoredIndexRasterReadsTheRecordsOwnKeys)
{
    const std::string stored = path("stored_index.tif");
    // Width comes before height here: 4 columns over 2 m and 5 rows over 2.5 m give half-metre
    // pixels.
    run("gdal_create -q -of GTiff -outsize 4 5 -bands 1 -ot Float32 -a_srs EPSG:32632 -a_ullr 500000 5000000 500002 "
        "4999997.5 '" + stored + "' 2>/dev/null");
    // The tool's error output is thrown away, so a missing or failing gdal_create would otherwise
    // show up only as a confusing failure further down.
    ASSERT_TRUE(std::filesystem::exists(stored));
    const std::string packet = "<?xpacket begin=\"\xef\xbb\xbf\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
    R"(<x:xmpmeta xmlns:x="adobe:ns:meta/" x:xmptk="XMP Core 4.4.0-Exiv2">
   <rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
      <rdf:Description rdf:about=""
            xmlns:Camera="http://ns.kwarel.com/camera/1.0/">
         <Camera:BandName>
            <rdf:Seq>
               <rdf:li>Index</rdf:li>
            </rdf:Seq>
         </Camera:BandName>
         <Camera:AcquisitionDuration>162.000000</Camera:AcquisitionDuration>
      </rdf:Description>
      <rdf:Description rdf:about=""
            xmlns:kwarel="http://ns.kwarel.com/kwarel/1.0/">
         <kwarel:AcquisitionDateTimeUTC>2014:10:19 18:22:12</kwarel:AcquisitionDateTimeUTC>
         <kwarel:BandDescription>
            <rdf:Seq>
               <rdf:li>Blue</rdf:li>
               <rdf:li>Green</rdf:li>
               <rdf:li>Red</rdf:li>
            </rdf:Seq>
         </kwarel:BandDescription>
      </rdf:Description>
   </rdf:RDF>
</x:xmpmeta>
<?xpacket end="w"?>)";
    ASSERT_TRUE(imageio::writeXmpPacket(stored, packet));

    imageio::GeoTiffReader reader(stored);
    // The packet's time is taken as UTC, so the expected seconds do not depend on the time zone of
    // the machine.
    EXPECT_EQ(reader.metadata().acquisitionTimeUtc, 1413742932);
    EXPECT_FLOAT_EQ(reader.metadata().acquisitionDuration, 162.0f);
    EXPECT_TRUE(reader.metadata().radiometricCorrections.empty());
    // The packet names Index as the band and lists three colours separately; taking those for
    // bands would give three entries for a one-band file.
    ASSERT_EQ(reader.metadataBandInfos().size(), 1u);
    EXPECT_EQ(reader.metadataBandInfos()[0].type, BandType::Index);

    const auto image = makeTestImage<float>(5, 4, {BandType::Index}, gradient);
    imageio::TiffWriterOptions options;
    // The writer builds its packet from these options. The source-band list never entered the
    // record, so it cannot come back in the new file.
    reader.metadata().copyTo(options, false);
    {
        imageio::GeoTiffWriter writer(path("rewritten.tif"), reader.geoImageTransformUnits(), image.bandInfos(),
                                      image::Float32, options);
        ASSERT_TRUE(writer.write(image, 0, 0));
    }
    // Read with GDAL's own tool, so that an error shared by the library's writer and reader cannot
    // hide itself.
    const std::string xmp = run("gdalinfo -mdd xml:XMP '" + path("rewritten.tif") + "'");
    EXPECT_THAT(xmp, HasSubstr("<kwarel:AcquisitionDateTimeUTC>2014:10:19 18:22:12</kwarel:AcquisitionDateTimeUTC>"));
    EXPECT_THAT(xmp, ::testing::Not(HasSubstr("BandDescription")));
    // The record survives a full round trip: read, copied to the options, written and read again.
    EXPECT_EQ(imageio::GeoTiffReader(path("rewritten.tif")).metadata(), reader.metadata());
}

TEST_F(GeoTiffReaderTest, ApplyBandInfosRemovesGarbageBands)
{
    image::Image<std::uint8_t> img;
    img.resize(3, 2, 2, true);
    // The call returns false although it has changed the image: the garbage plane is gone, and
    // Blue has moved from index 2 to index 1. The return value alone therefore does not tell
    // whether the bands are untouched.
    EXPECT_TRUE(imageio::applyBandInfos(img, {BandInfo(BandType::Red), BandInfo(BandType::Garbage), BandInfo(BandType::Blue)}) == false);
    EXPECT_EQ(img.bandCount(), 2u);
    EXPECT_EQ(img.band(1).type, BandType::Blue);
    // One entry for the two remaining bands does not match, which also gives false, and the first
    // band is still Red.
    EXPECT_FALSE(imageio::applyBandInfos(img, {BandInfo(BandType::Red)}));
    EXPECT_EQ(img.band(0).type, BandType::Red);
    // A number that is no pixel type gives a null image, so callers must check before using it.
    EXPECT_FALSE(imageio::makeImage(7));
    EXPECT_EQ(imageio::makeImage(image::Int32)->pixelType(), image::Int32);
}

TEST(RealRasters, FieldDsmOpensWithItsGeoreferenceAndValues)
{
    TILLORA_REQUIRE_SHARED_DATA(dir, "fieldimager_dsm");
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".tif")
            files.push_back(e.path());
    // An empty folder would let the loop below pass without checking anything.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        imageio::GeoTiffReader reader(file.string());
        EXPECT_EQ(reader.pixelType(), image::Float32);
        const std::string info = run("gdalinfo '" + file.string() + "'");
        // The size is compared with gdalinfo's, which prints width before height.
        EXPECT_THAT(info, HasSubstr("Size is " + std::to_string(reader.width()) + ", " + std::to_string(reader.height())));
        auto image = reader.read();
        ASSERT_TRUE(image);
        EXPECT_EQ(image->rows(), reader.height());
    }
}

TEST(RealRasters, OrthophotoRgbaOpens)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    imageio::GeoTiffReader reader(file.string());
    EXPECT_EQ(reader.width(), 212);
    EXPECT_EQ(reader.height(), 212);
    EXPECT_EQ(reader.pixelType(), image::UInt8);
    const auto infos = reader.bandInfos();
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0].type, BandType::Red);
    EXPECT_EQ(infos[3].type, BandType::Alpha);
    // Three colours and an Alpha band of 8 bits each meet what the packed read asks for, so it
    // succeeds on a real file as well.
    EXPECT_TRUE(reader.readGeolocatedRgba(0, 0, 212, 212, 1.0));
    EXPECT_NO_THROW(reader.geoImageTransform());
}

// A photo decoded blue first and labelled with the capture's red-first list keeps every plane
// under its own colour; lists that are not a reordering of the known types only relabel.
TEST_F(GeoTiffReaderTest, SetBandInfosMovesLabelledPlanesIntoTheListsOrder)
{
    using T = BandType;
    struct Case {
        const char* what;
        std::vector<T> decoded;
        std::vector<T> list;
        std::vector<std::uint8_t> firstPixels; // band i's pixel value after the call (band i holds 10 * (i + 1))
    };
    // In the first case the decoded planes are Blue 10, Green 20 and Red 30, and the red-first
    // list moves 30 to the front. Planes move only if both lists hold the same types, each once.
    // Unknown planes, differing types or a repeated type leave no clear match, so the planes stay
    // put and only take the new labels.
    const std::vector<Case> cases = {
        {"blue first to red first", {T::Blue, T::Green, T::Red}, {T::Red, T::Green, T::Blue}, {30, 20, 10}},
        {"with alpha", {T::Blue, T::Green, T::Red, T::Alpha}, {T::Red, T::Green, T::Blue, T::Alpha}, {30, 20, 10, 40}},
        {"already in order", {T::Red, T::Green, T::Blue}, {T::Red, T::Green, T::Blue}, {10, 20, 30}},
        {"unlabelled planes", {T::Unknown, T::Unknown, T::Unknown}, {T::Red, T::Green, T::Blue}, {10, 20, 30}},
        {"other types", {T::Blue, T::Green, T::Red}, {T::Nir, T::RedEdge, T::Red}, {10, 20, 30}},
        {"type twice", {T::Red, T::Red, T::Green}, {T::Green, T::Red, T::Red}, {10, 20, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image::Image<std::uint8_t> img;
        img.resize(c.decoded.size(), 2, 3, true);
        for (std::size_t b = 0; b < c.decoded.size(); ++b) {
            img.band(b).type = c.decoded[b];
            // A constant value per plane works as a tag that stays with the pixels, whatever label
            // the band carries later.
            img.band(b).pixels.setConstant(static_cast<std::uint8_t>(10 * (b + 1)));
        }
        std::vector<BandInfo> infos;
        for (const auto t : c.list)
            infos.emplace_back(t);
        // Relabelling without moving is a success too, so true does not tell whether planes
        // changed places.
        EXPECT_TRUE(imageio::setBandInfos(img, infos));
        ASSERT_EQ(img.bandCount(), c.list.size());
        for (std::size_t b = 0; b < c.list.size(); ++b) {
            EXPECT_EQ(img.band(b).type, c.list[b]);
            // The last pixel of the 2 x 3 plane is read, so a move that copied only the start of a
            // plane would be noticed.
            EXPECT_EQ(img.band(b).pixels(1, 2), c.firstPixels[b]) << "band " << b;
        }
    }
}
