/*
 * Checks how downloaded satellite images are prepared for import: the side file text with the
 * capture date, the alpha band made from band 1, the trimming to the field and the NDVI file.
 * Small GeoTIFFs written here cover the edge cases, and a real scene from the shared data is
 * compared with results of gdalwarp and numpy. The adapters answer through callbacks, so the order
 * tests go through one helper that waits for the answer. Imagery is changed in place, so a test
 * that needs the delivered state must copy or read it before adapting.
 */
#include "kwsatellite/ProviderItemAdapters.h"
#include "kwsatellite/helpers/AuxXml.h"
#include "import/ImportGeoTiffBackend.h"

#include "SatelliteTestSupport.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gdal.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kwsatellite {
// The adapters write their NDVI files into the test's own folder.
struct MaxarAdapterTestAccess {
    static void setTemporaryFolder(MaxarProviderItemAdapter& adapter, const QString& folder)
    {
        adapter.setTemporaryFolder(folder);
    }
};
} // namespace kwsatellite

using namespace kwsatellite;
using namespace kwsatellite::api;
using satellite_testing::runPython;
using satellite_testing::waitFor;
using tillora::testing::runCommand;

namespace {

std::string q(const QString& path) { return "'" + path.toStdString() + "'"; }

// A GeoTIFF of `bands` bands of `type`, 4 x 3 pixels, georeferenced in EPSG:31985; band 1 is
// zero in its first column, the other bands are 7 everywhere; pixel (1,0) of band 1 is `special`.
bool writeSmallGeoTiff(const QString& path, int bands, GDALDataType type, double special = 5.0)
{
    GDALDriverH driver = GDALGetDriverByName("GTiff");
    GDALDatasetH dataset = GDALCreate(driver, path.toUtf8().constData(), 4, 3, bands, type, nullptr);
    if (!dataset)
        return false;
    // Origin at the upper left corner and 30 m pixels; the last value is negative because rows run
    // south, so northing falls with the row number.
    double transform[6] = {290000, 30, 0, 9119000, 0, -30};
    GDALSetGeoTransform(dataset, transform);
    GDALSetProjection(dataset, "EPSG:31985");
    for (int b = 1; b <= bands; ++b) {
        // Twelve values in row order, pixel (x, y) at index y * 4 + x. The zero column is
        // therefore indexes 0, 4 and 8, and the special pixel (1,0) is index 1.
        std::vector<double> values(12, 7.0);
        if (b == 1) {
            for (int y = 0; y < 3; ++y)
                values[y * 4] = 0.0;
            values[1] = special;
        }
        if (GDALRasterIO(GDALGetRasterBand(dataset, b), GF_Write, 0, 0, 4, 3, values.data(), 4, 3, GDT_Float64, 0, 0) !=
            CE_None) {
            GDALClose(dataset);
            return false;
        }
    }
    // Closing writes out what GDAL still holds in memory. The callers open the file again by its
    // path, so it has to be closed before this returns.
    GDALClose(dataset);
    return true;
}

// Returns one band as doubles in row order, whatever type the file has, so the tests can compare
// against plain numbers. Band numbers start at 1. A file that cannot be opened or read gives an
// empty vector.
std::vector<double> band(const QString& path, int index)
{
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return {};
    const int w = GDALGetRasterXSize(dataset), h = GDALGetRasterYSize(dataset);
    std::vector<double> values(static_cast<size_t>(w) * h);
    const bool read =
        GDALRasterIO(GDALGetRasterBand(dataset, index), GF_Read, 0, 0, w, h, values.data(), w, h, GDT_Float64, 0, 0) == CE_None;
    GDALClose(dataset);
    return read ? values : std::vector<double>{};
}

// Gives -1 for a file that cannot be opened, which no expected band count equals, so a missing
// output fails the comparison.
int bandCount(const QString& path)
{
    GDALDatasetH dataset = GDALOpen(path.toUtf8().constData(), GA_ReadOnly);
    if (!dataset)
        return -1;
    const int count = GDALGetRasterCount(dataset);
    GDALClose(dataset);
    return count;
}

// The field as a ring of latitude and longitude, closed by repeating its first point. The scene it
// is laid over is in the projected system EPSG:31985, so trimming with it also exercises the
// conversion between the two.
corv::geometry::GeometryGroup<corv::coordinates::LatLng> fieldPolygon()
{
    corv::geometry::Geometry<> polygon;
    polygon.kind = corv::geometry::POLYGON;
    polygon.parts.push_back({{{-7.96581209, -34.90060740},
                              {-7.96151735, -34.85070852},
                              {-8.01130266, -34.83732748},
                              {-8.03100820, -34.87823345},
                              {-8.00646527, -34.90714427},
                              {-7.96581209, -34.90060740}},
                             {}});
    return {polygon};
}

// The zone is 7200 seconds ahead of UTC, so 12:21:05 here is 10:21:05 UTC. With an offset of zero,
// a text that wrote the local time by mistake would still pass.
const QDateTime kCapture(QDate(2023, 7, 14), QTime(12, 21, 5), QTimeZone(7200));

} // namespace

TEST(CaptureDateSideFile, VariantsCarryTheUtcDateAndTheirBands)
{
    EXPECT_EQ(kwsatellite::helpers::captureDateFormat(), "yyyy:MM:dd hh:mm:ss'Z'");
    // All four variants share the date, the opening tags and the single-line form; the checks
    // after the loop cover what sets them apart.
    for (const QString& text : {kwsatellite::helpers::maxarAuxXml(kCapture), kwsatellite::helpers::sentinelAllBandsAuxXml(kCapture),
                                kwsatellite::helpers::sentinelRgbAuxXml(kCapture), kwsatellite::helpers::captureDateOnlyAuxXml(kCapture)}) {
        EXPECT_TRUE(text.contains("<kwarel:AcquisitionDateTimeUTC>2023:07:14 10:21:05Z</kwarel:AcquisitionDateTimeUTC>"));
        EXPECT_TRUE(text.startsWith("<PAMDataset><Metadata domain=\"xml:XMP\" format=\"xml\">"));
        EXPECT_FALSE(text.contains('\n'));
        EXPECT_LT(text.indexOf("</rdf:RDF>"), text.indexOf("</x:xmpmeta>"));
    }
    const QString maxar = kwsatellite::helpers::maxarAuxXml(kCapture);
    EXPECT_FALSE(maxar.contains("CentralWavelength"));
    EXPECT_FALSE(maxar.contains("W5M0MpCehiHzreSzNTczkc9d"));
    EXPECT_TRUE(kwsatellite::helpers::sentinelRgbAuxXml(kCapture).contains("W5M0MpCehiHzreSzNTczkc9d"));
    // One description block is left in the variant with the date alone; this is the text the NDVI
    // file of a Maxar order gets.
    EXPECT_EQ(kwsatellite::helpers::captureDateOnlyAuxXml(kCapture).count("<rdf:Description"), 1);
    EXPECT_TRUE(kwsatellite::helpers::sentinelAllBandsAuxXml(kCapture).contains("<rdf:li>1613.700000</rdf:li>"));
}

TEST(CaptureDateSideFile, OutsideToolsReadThePacket)
{
    // Without these two tools the test has nothing to compare with and is skipped. The exiv2 and
    // exiftool parts further down are left out one by one when their tool is missing.
    if (!tillora::testing::hasCommand("xmllint") || !tillora::testing::hasCommand("gdalinfo"))
        GTEST_SKIP() << "xmllint or gdalinfo missing";
    QTemporaryDir dir;
    const QString tif = dir.filePath("a.tif");
    ASSERT_TRUE(writeSmallGeoTiff(tif, 4, GDT_Byte));
    // Writes a first text that is not even XML. Had the second call appended to it or kept it, the
    // well-formed check below would fail.
    ASSERT_TRUE(ImportGeoTiffBackend::writeAuxXml(tif, QStringLiteral("old")));
    ASSERT_TRUE(ImportGeoTiffBackend::writeAuxXml(tif, kwsatellite::helpers::sentinelAllBandsAuxXml(kCapture))); // replaced
    // GDAL looks for extra metadata beside an image under the image's full name plus this ending,
    // so gdalinfo is given the image and finds the side file by itself.
    const QString aux = tif + ".aux.xml";
    EXPECT_EQ(runCommand("xmllint --noout " + q(aux) + " 2>&1 && echo well-formed"), "well-formed\n");
    const std::string info = runCommand("gdalinfo -mdd xml:XMP " + q(tif));
    EXPECT_NE(info.find("Metadata (xml:XMP)"), std::string::npos) << info;
    EXPECT_NE(info.find("2023:07:14 10:21:05Z"), std::string::npos);

    // The packet alone, as the metadata readers take it.
    const QString packetPath = dir.filePath("packet.xmp");
    {
        QString text = kwsatellite::helpers::sentinelAllBandsAuxXml(kCapture);
        // Drops the wrapper elements before the packet, and the next line drops the closing ones
        // after it, leaving what would be embedded in an image. The surrounding block ends the
        // life of the QFile, which closes it, so the tools below read a complete file.
        text = text.mid(text.indexOf("<?xpacket"));
        text = text.left(text.indexOf("</Metadata>"));
        QFile packet(packetPath);
        ASSERT_TRUE(packet.open(QIODevice::WriteOnly));
        packet.write(text.toUtf8());
    }
    if (tillora::testing::hasCommand("exiv2")) {
        const std::string exiv2 = runCommand("exiv2 -px " + q(packetPath) + " 2>&1");
        EXPECT_NE(exiv2.find("Xmp.Camera.BandName"), std::string::npos) << exiv2;
        EXPECT_NE(exiv2.find("NarrowNIR"), std::string::npos);
        EXPECT_NE(exiv2.find("492.400000"), std::string::npos);
        EXPECT_NE(exiv2.find("Xmp.kwarel.AcquisitionDateTimeUTC"), std::string::npos);
        EXPECT_NE(exiv2.find("2023:07:14 10:21:05Z"), std::string::npos);
    }
    if (tillora::testing::hasCommand("exiftool")) {
        const std::string exif = runCommand("exiftool -s -G1 " + q(packetPath) + " 2>&1");
        EXPECT_NE(exif.find("Red edge"), std::string::npos) << exif;
        EXPECT_NE(exif.find("2202.400000"), std::string::npos);
        EXPECT_NE(exif.find("2023:07:14 10:21:05Z"), std::string::npos);
    }
}

TEST(AlphaCopy, SixteenBitFourBandsGetAnAlphaFromTheFirstBand)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("maxar.tif"), copy = dir.filePath("maxar_with_alpha.tif");
    // The special value 0.0 makes pixel (1,0) empty as well, so the expected alpha cannot be met
    // by treating the first column alone.
    ASSERT_TRUE(writeSmallGeoTiff(source, 4, GDT_UInt16, 0.0));
    // The last argument tells a three-band colour image (true) from a four-band one (false). It
    // decides how many bands the source must have: the cases in the next test fail with two bands
    // for true and three for false.
    ASSERT_TRUE(createCopyWithAlphaBand(source, copy, false));
    EXPECT_EQ(bandCount(copy), 5);
    const auto alpha = band(copy, 5);
    // First column and pixel (1,0) are zero in band 1, although the other bands are not. Opaque is
    // the top of the 16-bit range: 255 would read as almost transparent (GDAL scales a 16-bit
    // alpha down by 257, and the program takes a pixel as data above half the range).
    EXPECT_EQ(alpha, (std::vector<double>{0, 0, 65535, 65535, 0, 65535, 65535, 65535, 0, 65535, 65535, 65535}));
    // The bands themselves are copied unchanged, even where the new alpha is transparent: band 2
    // still holds 7 in those pixels.
    EXPECT_EQ(band(copy, 2), band(source, 2));
    const std::string info = runCommand("gdalinfo " + q(copy));
    EXPECT_NE(info.find("Type=UInt16"), std::string::npos);
    // The bands are stored in the order blue, green, red, and the fourth has no display colour. It
    // must be marked as undefined, since a reader could otherwise take it for the alpha band.
    for (const char* interp : {"ColorInterp=Blue", "ColorInterp=Green", "ColorInterp=Red", "ColorInterp=Undefined",
                               "ColorInterp=Alpha"})
        EXPECT_NE(info.find(interp), std::string::npos) << interp;
    EXPECT_NE(info.find("COMPRESSION=LZW"), std::string::npos);

    // A 16-bit colour preview: GDAL's own mask of the copy is opaque exactly where band 1 has data.
    const QString rgb = dir.filePath("rgb.tif"), rgbCopy = dir.filePath("rgb_with_alpha.tif");
    ASSERT_TRUE(writeSmallGeoTiff(rgb, 3, GDT_UInt16, 0.0));
    ASSERT_TRUE(createCopyWithAlphaBand(rgb, rgbCopy, true));
    // Mask flags 6 are GDAL's per-dataset flag 2 plus its alpha flag 4, so GDAL takes the mask
    // from the new band. It reports the mask in 8 bits: 65535 / 257 = 255.
    EXPECT_EQ(runPython("from osgeo import gdal\nt=gdal.Open('" + rgbCopy.toStdString() +
                        "')\nb=t.GetRasterBand(1)\nprint(b.GetMaskFlags(), b.GetMaskBand().ReadAsArray().ravel().tolist())"),
              "6 [0, 0, 255, 255, 0, 255, 255, 255, 0, 255, 255, 255]\n");
}

TEST(AlphaCopy, NaNCountsAsDataAndUnsupportedInputsFail)
{
    QTemporaryDir dir;
    const QString floats = dir.filePath("float.tif");
    // Puts NaN in pixel (1,0) of band 1. NaN compares unequal to zero, so the pixel has to come
    // out as data.
    ASSERT_TRUE(writeSmallGeoTiff(floats, 3, GDT_Float32, std::numeric_limits<double>::quiet_NaN()));
    ASSERT_TRUE(createCopyWithAlphaBand(floats, dir.filePath("float_alpha.tif"), true));
    // Index 1 is pixel (1,0) and band 4 is the new alpha. Opaque is 255 in this float copy,
    // against 65535 in the 16-bit ones.
    EXPECT_EQ(band(dir.filePath("float_alpha.tif"), 4)[1], 255.0);

    struct Case {
        const char* name;
        int bands;
        GDALDataType type;
        bool rgb;
    };
    // The first two cases have one band too few for their flag. The last two have enough bands,
    // but a pixel type that is refused.
    for (const auto& c : std::vector<Case>{{"two.tif", 2, GDT_Byte, true},
                                           {"three.tif", 3, GDT_Byte, false},
                                           {"int64.tif", 4, GDT_Int64, false},
                                           {"complex.tif", 3, GDT_CInt16, true}}) {
        const QString source = dir.filePath(c.name);
        ASSERT_TRUE(writeSmallGeoTiff(source, c.bands, c.type));
        const QString copy = source + "_with_alpha.tif";
        EXPECT_FALSE(createCopyWithAlphaBand(source, copy, c.rgb)) << c.name;
        // Too few bands fail before the copy is made; an unsupported type only at its first row,
        // and the partly written copy is removed.
        EXPECT_FALSE(QFile::exists(copy)) << c.name;
    }
    EXPECT_FALSE(createCopyWithAlphaBand(dir.filePath("missing.tif"), dir.filePath("m.tif"), true));

    // A virtual raster that names another file is not followed.
    const QString vrt = dir.filePath("scene.tif");
    // The virtual raster carries the .tif ending on purpose: GDAL recognises a file by its
    // content, so a check of the name alone would let it through.
    ASSERT_EQ(runCommand("gdal_translate -q -of VRT " + q(floats) + " " + q(vrt) + " && echo ok"), "ok\n");
    EXPECT_FALSE(createCopyWithAlphaBand(vrt, dir.filePath("vrt_alpha.tif"), true));
    EXPECT_FALSE(QFile::exists(dir.filePath("vrt_alpha.tif")));
}

TEST(ProcessedFiles, AFailedReplacementKeepsTheOriginal)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("scene.tif");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("original");
    file.close();
    // The processed file does not exist, so the call must report failure before the target is
    // lost. The target may be the one copy of a downloaded image.
    EXPECT_FALSE(replaceWithProcessedFile(dir.filePath("missing.tif"), target));
    EXPECT_TRUE(QFile::exists(target));
    const QString processed = dir.filePath("processed.tif");
    QFile p(processed);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("processed");
    p.close();
    // The processed file takes the target's place. It is moved and not copied, as the last check
    // shows: nothing is left under its old name.
    EXPECT_TRUE(replaceWithProcessedFile(processed, target));
    QFile back(target);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_EQ(back.readAll(), "processed");
    EXPECT_FALSE(QFile::exists(processed));
}

namespace {

// What an adapter answered. The flag stays empty until the callback has run, so a missing answer
// can be told from a reported failure. The tests read it with value_or and the value that would
// fail their check.
struct Adapted {
    std::optional<bool> ok;
    std::vector<AdaptedProviderItem> items;
};

// Starts the adaptation and waits up to 60 seconds for its callback, which writes into the local
// result by reference. The context object has to live through the wait as well. On a timeout the
// expectation fails here and the caller gets a result with an empty flag.
Adapted adapt(OrderItemAdapterBase& adapter, const OrderItemPtr& item)
{
    Adapted out;
    QObject context;
    adapter.adaptOrder(item, &context, [&](bool ok, std::vector<AdaptedProviderItem> items) {
        out.ok = ok;
        out.items = std::move(items);
    });
    EXPECT_TRUE(waitFor([&] { return out.ok.has_value(); }, 60000));
    return out;
}

// Builds an order with one RGBN file and the fixed capture time. The area of interest, the
// buffering flag and the pipeline are left for the tests to set, because these decide about
// trimming and the alpha band.
OrderItemPtr maxarItem(const QString& rgbnPath)
{
    auto item = std::make_shared<OrderItem>();
    item->id = QUuid::createUuid();
    item->provider = Provider::MAXAR;
    item->acquisitionDatetime = kCapture;
    item->satellite = "WV03";
    item->processing = "Level 2A";
    item->orderName = "Spring";
    auto file = std::make_shared<OrderFile>();
    file->dataType = DataType::RGBN;
    file->localPath = rgbnPath;
    item->files.insert(DataType::RGBN, file);
    return item;
}

} // namespace

TEST(MaxarAdapter, WholeSceneGetsAlphaAndTheNdviOfTheRealTile)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    QTemporaryDir dir;
    const QString rgbn = dir.filePath("img_rgbn.tif");
    // Works on a four-band extract in the temporary folder, because adapting rewrites the image
    // and the shared scene must stay as it is.
    ASSERT_EQ(runCommand("gdal_translate -q -b 1 -b 2 -b 3 -b 4 '" + scene.string() + "' " + q(rgbn) + " && echo ok"),
              "ok\n");
    auto item = maxarItem(rgbn);
    item->isBuffered = true; // not trimmed
    item->originalAoi = {fieldPolygon()};
    MaxarProviderItemAdapter adapter;
    MaxarAdapterTestAccess::setTemporaryFolder(adapter, dir.path());
    const Adapted result = adapt(adapter, item);
    ASSERT_TRUE(result.ok.value_or(false));
    ASSERT_EQ(result.items.size(), 2u);
    // The path is still that of the delivered file: the version with the alpha band has replaced
    // it. The checks below therefore open rgbn again and expect five bands.
    EXPECT_EQ(result.items[0].filePath, rgbn);
    EXPECT_EQ(result.items[0].layerType, application::ImageLayerType::ORTHOMOSAIC);
    EXPECT_EQ(result.items[0].auxXml, kwsatellite::helpers::maxarAuxXml(kCapture));
    EXPECT_EQ(result.items[0].satelliteOptions.value("satelliteProviderType").toString(), "MAXAR");
    EXPECT_EQ(result.items[0].satelliteOptions.value("satellitePlusInstrumentName").toString(), "WV03");
    EXPECT_EQ(result.items[1].layerType, application::ImageLayerType::INDEX);
    EXPECT_EQ(result.items[1].auxXml, kwsatellite::helpers::captureDateOnlyAuxXml(kCapture));
    // The NDVI file is named after the order item's id, so items adapted into the same folder do
    // not overwrite each other's file.
    EXPECT_EQ(result.items[1].filePath, QDir(dir.path()).filePath("ndvi_" + item->id.toString() + ".tif"));

    const std::string info = runCommand("gdalinfo " + q(rgbn));
    // The full size of the scene. The order has an area of interest, but because the item is
    // marked as buffered the image must not be cut to it.
    EXPECT_NE(info.find("Size is 349, 352"), std::string::npos);
    EXPECT_NE(info.find("\"EPSG\",31985"), std::string::npos);
    EXPECT_NE(info.find("Band 5 Block"), std::string::npos);
    EXPECT_NE(info.find("ColorInterp=Alpha"), std::string::npos);
    // The alpha band against numpy's (band1 != 0) * 255, and the NDVI against numpy's.
    const std::string check = runPython(
        "from osgeo import gdal\nimport numpy as np\nnp.seterr(all='ignore')\n"
        "a=gdal.Open('" + rgbn.toStdString() + "')\n"
        "b=[a.GetRasterBand(i).ReadAsArray().astype(float) for i in range(1,6)]\n"
        "print(int(np.array_equal(b[4], (b[0]!=0)*255.0)))\n"
        "nd=gdal.Open('" + result.items[1].filePath.toStdString() + "'); n=nd.GetRasterBand(1).ReadAsArray().astype(float)\n"
        "ref=(b[3]-b[2])/(b[3]+b[2])\n"
        "print('%.4f' % np.nanmean(n), int(np.nanmax(np.abs(n-ref)) < 1e-5))");
    // The first 1 says the alpha band equals the reference in each pixel. The second line holds
    // the mean NDVI and whether the largest difference stays below 0.00001, which leaves room for
    // rounding. The nan functions skip pixels where both bands are zero and the index is 0 / 0.
    EXPECT_EQ(check, "1\n-0.0643 1\n");
}

TEST(MaxarAdapter, TrimmingMatchesGdalwarpCutline)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    QTemporaryDir dir;
    const QString rgbn = dir.filePath("img_rgbn.tif");
    ASSERT_EQ(runCommand("gdal_translate -q -b 1 -b 2 -b 3 -b 4 '" + scene.string() + "' " + q(rgbn) + " && echo ok"),
              "ok\n");
    // The peer: the alpha copy of the same file cut by gdalwarp with the same polygon.
    const QString cutline = dir.filePath("field.geojson");
    {
        QFile file(cutline);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QString ring;
        const auto field = fieldPolygon();
        // GeoJSON wants longitude before latitude, the reverse of the order in fieldPolygon. The
        // loop leaves a comma after the last point, which is chopped off because JSON does not
        // allow it.
        for (const auto& p : field[0].parts[0].outer)
            ring += QStringLiteral("[%1,%2],").arg(p.longitude, 0, 'f', 8).arg(p.latitude, 0, 'f', 8);
        ring.chop(1);
        file.write(QStringLiteral("{\"type\":\"FeatureCollection\",\"features\":[{\"type\":\"Feature\",\"properties\":{},"
                                  "\"geometry\":{\"type\":\"Polygon\",\"coordinates\":[[%1]]}}]}")
                       .arg(ring)
                       .toUtf8());
    }
    const QString alphaOnly = dir.filePath("alpha_only.tif");
    // Must run before the adaptation, which replaces rgbn by its trimmed version. Made afterwards,
    // the peer would be cut from an image that is already cut.
    ASSERT_TRUE(createCopyWithAlphaBand(rgbn, alphaOnly, false));
    const QString warped = dir.filePath("warped.tif");
    ASSERT_EQ(runCommand("gdalwarp -q -cutline " + q(cutline) + " -crop_to_cutline -dstalpha " + q(alphaOnly) + " " +
                         q(warped) + " 2>&1 && echo ok"),
              "ok\n");

    auto item = maxarItem(rgbn);
    item->originalAoi = {fieldPolygon()};
    MaxarProviderItemAdapter adapter;
    MaxarAdapterTestAccess::setTemporaryFolder(adapter, dir.path());
    const Adapted result = adapt(adapter, item);
    ASSERT_TRUE(result.ok.value_or(false));
    ASSERT_EQ(result.items.size(), 2u);
    // The two cuts may start a pixel apart, so the script shifts one onto the other before
    // comparing. If gdalwarp's left edge lies 28.5 m further east, ox is 1 and the first column of
    // the trimmed file is passed over. Bands 1 to 4 are then compared where both images are
    // opaque, and the NDVI is recomputed from the trimmed image's bands 3 and 4 under its own
    // alpha.
    const std::string check = runPython(
        "from osgeo import gdal\nimport numpy as np\nnp.seterr(all='ignore')\n"
        "t=gdal.Open('" + rgbn.toStdString() + "'); w=gdal.Open('" + warped.toStdString() + "')\n"
        "gt=t.GetGeoTransform(); gw=w.GetGeoTransform()\n"
        "print(t.RasterCount, abs(gt[0]-gw[0])<=28.5, abs(gt[3]-gw[3])<=28.5, abs(t.RasterXSize-w.RasterXSize)<=1, abs(t.RasterYSize-w.RasterYSize)<=1)\n"
        "ta=t.GetRasterBand(5).ReadAsArray(); \n"
        "ox=int(round((gw[0]-gt[0])/28.5)); oy=int(round((gw[3]-gt[3])/-28.5))\n"
        "wa=w.GetRasterBand(5).ReadAsArray()\n"
        "h=min(ta.shape[0]-max(oy,0), wa.shape[0]); ww=min(ta.shape[1]-max(ox,0), wa.shape[1])\n"
        "A=ta[max(oy,0):max(oy,0)+h, max(ox,0):max(ox,0)+ww]; B=wa[:h,:ww]\n"
        "inside=(A>0)&(B>0)\n"
        "agree=np.mean((A>0)==(B>0))\n"
        "same=all(np.array_equal(t.GetRasterBand(i).ReadAsArray()[max(oy,0):max(oy,0)+h, max(ox,0):max(ox,0)+ww][inside], w.GetRasterBand(i).ReadAsArray()[:h,:ww][inside]) for i in range(1,5))\n"
        "print(agree>0.97, int(same), int(inside.sum()>1000))\n"
        "nd=gdal.Open('" + result.items[1].filePath.toStdString() + "'); n=nd.GetRasterBand(1).ReadAsArray().astype(float)\n"
        "b3=t.GetRasterBand(3).ReadAsArray().astype(float); b4=t.GetRasterBand(4).ReadAsArray().astype(float)\n"
        "m=t.GetRasterBand(5).ReadAsArray()>0\n"
        "print(int(np.nanmax(np.abs(n[m]-((b4-b3)/(b4+b3))[m]))<1e-5))");
    // First line: five bands, and origin and size within one pixel of gdalwarp's. Second line:
    // more than 97 percent of the alpha pixels agree, which allows for edge pixels decided
    // differently, the image values are identical, and over 1000 pixels were compared, so the
    // match is not an empty one. Third line: the NDVI fits the trimmed bands.
    EXPECT_EQ(check, "5 True True True True\nTrue 1 1\n1\n") << check;
}

TEST(MaxarAdapter, SixteenBitImageryKeepsItsTypeWithTheAlphaBand)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    QTemporaryDir dir;
    const QString rgbn = dir.filePath("img_rgbn16.tif");
    // Changes the pixel type to 16 bits and leaves the values as they are, so the scene holds
    // small numbers in a wide type.
    ASSERT_EQ(runCommand("gdal_translate -q -ot UInt16 -b 1 -b 2 -b 3 -b 4 '" + scene.string() + "' " + q(rgbn) +
                         " && echo ok"),
              "ok\n");
    auto item = maxarItem(rgbn);
    item->originalAoi = {fieldPolygon()};
    MaxarProviderItemAdapter adapter;
    MaxarAdapterTestAccess::setTemporaryFolder(adapter, dir.path());
    const Adapted result = adapt(adapter, item);
    ASSERT_TRUE(result.ok.value_or(false));
    const std::string info = runCommand("gdalinfo " + q(rgbn));
    EXPECT_NE(info.find("Type=UInt16"), std::string::npos);
    EXPECT_NE(info.find("Band 5 Block"), std::string::npos);
    // Opaque is the whole 16-bit range (valid above half of it everywhere else in the program), so
    // the scene is trimmed to the field like an 8-bit one.
    EXPECT_EQ(info.find("Size is 349, 352"), std::string::npos) << info;
    const std::string alpha = runPython("from osgeo import gdal\nimport numpy as np\n"
                                        "t=gdal.Open('" + rgbn.toStdString() + "'); a=t.GetRasterBand(5).ReadAsArray()\n"
                                        "print(sorted(set(np.unique(a).tolist())))");
    // Two values and nothing between: trimming must not blend the alpha at the field's edge, and
    // opaque must not fall back to 255.
    EXPECT_EQ(alpha, "[0, 65535]\n") << alpha;
}

TEST(MaxarAdapter, ReflectanceItemsKeepTheirBandsAndFailuresReportNothing)
{
    QTemporaryDir dir;
    const QString rgbn = dir.filePath("img_rgbn.tif");
    ASSERT_TRUE(writeSmallGeoTiff(rgbn, 4, GDT_UInt16));
    auto item = maxarItem(rgbn);
    item->pipeline = PipelineType::REFLECTANCE;
    // Moves the file from the RGBN entry to the all-bands entry. Without an RGBN file there is
    // nothing to compute the NDVI from, so a single item is expected below.
    item->files.remove(DataType::RGBN);
    auto allBands = std::make_shared<OrderFile>();
    allBands->dataType = DataType::ALLBANDS;
    allBands->localPath = rgbn;
    item->files.insert(DataType::ALLBANDS, allBands);
    MaxarProviderItemAdapter adapter;
    MaxarAdapterTestAccess::setTemporaryFolder(adapter, dir.path());
    Adapted result = adapt(adapter, item);
    ASSERT_TRUE(result.ok.value_or(false));
    ASSERT_EQ(result.items.size(), 1u);
    // For reflectance imagery no side file text is given and no alpha band is added, so the file
    // keeps its four bands.
    EXPECT_TRUE(result.items[0].auxXml.isEmpty());
    EXPECT_EQ(bandCount(rgbn), 4);

    // A reflectance "rgbn" file is the imagery without alpha band and still gives the NDVI.
    const QString reflectance = dir.filePath("img_reflectance_rgbn.tif");
    ASSERT_TRUE(writeSmallGeoTiff(reflectance, 4, GDT_UInt16));
    auto withNdvi = maxarItem(reflectance);
    withNdvi->pipeline = PipelineType::REFLECTANCE;
    // Uses the same adapter again, so this also shows that one order leaves nothing behind that
    // disturbs the next.
    result = adapt(adapter, withNdvi);
    ASSERT_TRUE(result.ok.value_or(false));
    ASSERT_EQ(result.items.size(), 2u);
    EXPECT_TRUE(result.items[0].auxXml.isEmpty());
    EXPECT_EQ(bandCount(reflectance), 4);
    EXPECT_EQ(result.items[1].layerType, application::ImageLayerType::INDEX);
    EXPECT_EQ(bandCount(result.items[1].filePath), 1);

    // No imagery at all.
    item->files.clear();
    result = adapt(adapter, item);
    // value_or(true) makes a missing answer fail here too; with false, an adapter that never
    // called back would look like one that reported failure.
    EXPECT_FALSE(result.ok.value_or(true));
    EXPECT_TRUE(result.items.empty());

    // No temporary folder: the NDVI is not written under a bare name; the adaptation fails.
    auto ndviItem = maxarItem(rgbn);
    MaxarProviderItemAdapter homeless;
    MaxarAdapterTestAccess::setTemporaryFolder(homeless, QString());
    result = adapt(homeless, ndviItem);
    EXPECT_FALSE(result.ok.value_or(true));
    // A bare name would land in the working directory of the test run, so that is where this
    // relative path looks.
    EXPECT_FALSE(QFile::exists("ndvi_" + ndviItem->id.toString() + ".tif"));
}

// An item with an all-bands and an "rgbn" file: the all-bands file is the imagery (alpha band,
// trimming), the NDVI comes from the "rgbn" file as delivered.
TEST(MaxarAdapter, AllBandsImageryBesideAnRgbnFileKeepsThatFileAsDelivered)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    QTemporaryDir dir;
    const QString rgbn = dir.filePath("img_rgbn.tif"), allBands = dir.filePath("img_allbands.tif");
    ASSERT_EQ(runCommand("gdal_translate -q -b 1 -b 2 -b 3 -b 4 '" + scene.string() + "' " + q(rgbn) +
                         " && gdal_translate -q '" + scene.string() + "' " + q(allBands) + " && echo ok"),
              "ok\n");
    auto item = maxarItem(rgbn);
    auto file = std::make_shared<OrderFile>();
    file->dataType = DataType::ALLBANDS;
    file->localPath = allBands;
    item->files.insert(DataType::ALLBANDS, file);
    // The field is set and the item is not marked as buffered, so the imagery will be trimmed.
    // This makes a wrongly chosen file visible by its size as well as by its band count.
    item->originalAoi = {fieldPolygon()};
    MaxarProviderItemAdapter adapter;
    MaxarAdapterTestAccess::setTemporaryFolder(adapter, dir.path());
    const Adapted result = adapt(adapter, item);
    ASSERT_TRUE(result.ok.value_or(false));
    ASSERT_EQ(result.items.size(), 2u);
    EXPECT_EQ(result.items[0].filePath, allBands);
    EXPECT_EQ(result.items[1].layerType, application::ImageLayerType::INDEX);
    EXPECT_EQ(bandCount(allBands), 5); // four bands and the alpha band
    EXPECT_EQ(runCommand("gdalinfo " + q(allBands)).find("Size is 349, 352"), std::string::npos); // trimmed
    const std::string delivered = runCommand("gdalinfo " + q(rgbn));
    // Four bands and the full size: the file the NDVI is read from got neither the alpha band nor
    // the trimming.
    EXPECT_EQ(bandCount(rgbn), 4);
    EXPECT_NE(delivered.find("Size is 349, 352"), std::string::npos);
    // NDVI of the delivered file equals numpy's (b4 - b3) / (b4 + b3).
    const std::string ndvi = result.items[1].filePath.toStdString();
    // The shapes must match first, so the NDVI covers the whole delivered scene although the
    // imagery beside it was cut to the field. Pixels without a finite index on either side are
    // left out, and more than 1000 must remain for the comparison to count.
    EXPECT_EQ(runPython("from osgeo import gdal\nimport numpy as np\nnp.seterr(all='ignore')\n"
                        "s=gdal.Open('" + rgbn.toStdString() + "')\n"
                        "b3=s.GetRasterBand(3).ReadAsArray().astype('f4'); b4=s.GetRasterBand(4).ReadAsArray().astype('f4')\n"
                        "e=(b4-b3)/(b4+b3); t=gdal.Open('" + ndvi + "'); n=t.GetRasterBand(1).ReadAsArray()\n"
                        "m=np.isfinite(e)&np.isfinite(n)\nprint(n.shape==e.shape, bool(m.sum()>1000), float(np.abs(n[m]-e[m]).max())<1e-6)"),
              "True True True\n");
}

TEST(MaxarAdapter, PreviewsGetTheirAlphaBandInPlaceAndOtherLayersStayUntouched)
{
    QTemporaryDir dir;
    const QString rgba = dir.filePath("kwsatellite_0_p.tif"), ndvi = dir.filePath("kwsatellite_1_p.tif"),
                  narrow = dir.filePath("kwsatellite_0_n.tif");
    ASSERT_TRUE(writeSmallGeoTiff(rgba, 3, GDT_Byte));
    ASSERT_TRUE(writeSmallGeoTiff(ndvi, 1, GDT_Float32));
    ASSERT_TRUE(writeSmallGeoTiff(narrow, 2, GDT_Byte));
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid::createUuid();
    item->previewFiles.insert(DataType::RGBA, rgba);
    item->previewFiles.insert(DataType::NDVI, ndvi);
    MaxarProviderItemAdapter adapter;
    struct Case {
        SearchResultItemPtr item;
        DataType type;
        bool ok;
        QString file;
        int bands;
    };
    // A copy of the item, so pointing its colour preview at the two-band file leaves the first two
    // cases as they are.
    auto narrowItem = std::make_shared<SearchResultItem>(*item);
    narrowItem->previewFiles.insert(DataType::RGBA, narrow);
    // Expected outcomes: the colour preview grows from three bands to four, the NDVI preview
    // succeeds untouched, and the two-band file fails and keeps its two bands.
    for (const auto& c : std::vector<Case>{{item, DataType::RGBA, true, rgba, 4},
                                           {item, DataType::NDVI, true, ndvi, 1},
                                           {narrowItem, DataType::RGBA, false, narrow, 2}}) {
        std::optional<bool> ok;
        // Starts at a type that no case asks for, so the comparison below fails if the callback
        // does not pass on the requested one.
        DataType answered = DataType::UNKNOWN;
        QObject context;
        adapter.adaptPreview(c.item, c.type, &context, [&](bool success, SearchResultItemPtr back, DataType type) {
            // Compares pointers: the callback must hand back the very item it was given, not a
            // copy of it.
            EXPECT_EQ(back, c.item);
            answered = type;
            ok = success;
        });
        ASSERT_TRUE(waitFor([&] { return ok.has_value(); }));
        EXPECT_EQ(*ok, c.ok) << c.file.toStdString();
        EXPECT_EQ(answered, c.type);
        EXPECT_EQ(bandCount(c.file), c.bands) << c.file.toStdString();
        // The working copy is written beside the preview under this name and must be gone
        // afterwards, on failure as well as on success.
        EXPECT_FALSE(QFile::exists(c.file + "_with_alpha.tif"));
    }
    EXPECT_NE(runCommand("gdalinfo " + q(rgba)).find("ColorInterp=Alpha"), std::string::npos);
}

TEST(SentinelAdapter, PassesFilesWithTheirSideFileText)
{
    auto item = std::make_shared<OrderItem>();
    item->id = QUuid::createUuid();
    item->acquisitionDatetime = kCapture;
    item->orderName = "Spring";
    SentinelProviderItemAdapter adapter;
    Adapted none = adapt(adapter, item);
    // An order without files is a success with no items here, whereas the Maxar adapter reports
    // failure for the same input.
    EXPECT_TRUE(none.ok.value_or(false));
    EXPECT_TRUE(none.items.empty());
    // The NDVI file is inserted first but the all-bands item is expected first below, so the order
    // of the result does not follow the order of insertion.
    for (DataType type : {DataType::NDVI, DataType::ALLBANDS}) {
        auto file = std::make_shared<OrderFile>();
        file->dataType = type;
        // No file is created under these paths. The adapter hands the paths on with their side
        // file text and does not need to open the images.
        file->localPath = type == DataType::NDVI ? "/tmp/n.tif" : "/tmp/a.tif";
        item->files.insert(type, file);
    }
    Adapted both = adapt(adapter, item);
    ASSERT_EQ(both.items.size(), 2u);
    EXPECT_EQ(both.items[0].filePath, "/tmp/a.tif");
    EXPECT_EQ(both.items[0].auxXml, kwsatellite::helpers::sentinelAllBandsAuxXml(kCapture));
    EXPECT_EQ(both.items[1].layerType, application::ImageLayerType::INDEX);
    EXPECT_EQ(both.items[1].satelliteOptions.value("satelliteProviderType").toString(), "SENTINEL");

    QTemporaryDir dir;
    auto preview = std::make_shared<SearchResultItem>();
    preview->acquisitionDatetime = kCapture;
    preview->previewFiles.insert(DataType::RGBA, dir.filePath("p.tif"));
    std::optional<bool> ok;
    // The answer is checked right after the call without waiting, so this adapter has to call back
    // before it returns. It is asked for the NDVI preview, yet the side file is written for the
    // colour preview, the one file the item has.
    adapter.adaptPreview(preview, DataType::NDVI, nullptr, [&](bool success, SearchResultItemPtr, DataType type) {
        ok = success;
        EXPECT_EQ(type, DataType::NDVI);
    });
    EXPECT_TRUE(ok.value_or(false));
    QFile aux(dir.filePath("p.tif.aux.xml"));
    ASSERT_TRUE(aux.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(aux.readAll()), kwsatellite::helpers::sentinelRgbAuxXml(kCapture));
    // The factory gives an empty pointer for a number it does not know, so its callers have to
    // test the result before using it.
    EXPECT_FALSE(createProviderItemAdapter(2));
    EXPECT_TRUE(createProviderItemAdapter(1));
}
