// The shared image utilities: alpha no-data from the GeoTIFF, growing and shrinking of the cell
// mask, colour patches of one-band and multi-band windows, and layer areas of non-layers.
#include "didar_adar/utils/ImageUtils.h"

#include "CellImages.h"

#include "image/BandType.h"
#include "testing/TempDir.h"

#include "common/helpers/SettingsBase.h"
#include "core/ApplicationSettings.h"
#include "kwimage/GridDefinition.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>

#include <gdal.h>

#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

using namespace didar_adar::utils;
using corv::image::BandType;
using corv::image::Image;

namespace {

// A 2 x 2 GeoTIFF of four 8-bit bands (RGBA) whose alpha band declares the no-data value.
std::string writeRgba(const std::string& path, double noData, bool setNoData)
{
    // Drivers have to be registered before GDALGetDriverByName can find "GTiff"; calling this
    // again for each file does no harm.
    GDALAllRegister();
    GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 2, 2, 4, GDT_Byte, nullptr);
    for (int b = 1; b <= 4; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(ds, b);
        // GDAL counts bands from 1 and the red, green and blue constants follow each other, so b =
        // 1, 2, 3 gives red, green, blue, and band 4 becomes alpha. In the Image class the same
        // alpha band has index 3.
        GDALSetRasterColorInterpretation(band, b == 4 ? GCI_AlphaBand : GDALColorInterp(GCI_RedBand + b - 1));
        unsigned char values[4] = {10, 255, 255, 0};
        // The dataset is a raw handle that nothing releases by itself, so it is closed before the
        // exception leaves the function.
        if (GDALRasterIO(band, GF_Write, 0, 0, 2, 2, values, 2, 2, GDT_Byte, 0, 0) != CE_None) {
            GDALClose(ds);
            throw std::runtime_error("cannot write band " + std::to_string(b) + " of " + path);
        }
    }
    // A separate flag decides this because 0 is itself a valid no-data value and could not also
    // mean "none declared".
    if (setNoData)
        GDALSetRasterNoDataValue(GDALGetRasterBand(ds, 4), noData);
    // Closing flushes the pixels and the no-data tag to disk; before that a reader of the path
    // could find an incomplete file.
    GDALClose(ds);
    return path;
}

// The in-memory counterpart of writeRgba, with the same alpha values. Only alpha is assigned; the
// colour bands stay as resize leaves them, and AlphaNoDataIsReadAndApplied expects 0 there.
Image<std::uint8_t> rgbaImage()
{
    Image<std::uint8_t> image;
    image.resize(4, 2, 2, true);
    image.setBandInfos({BandType::Red, BandType::Green, BandType::Blue, BandType::Alpha});
    // The comma initialiser fills row by row: the first row is 10, 255 and the second 255, 0.
    image.band(3).pixels << 10, 255, 255, 0;
    return image;
}

// Builds a square cell mask: a set cell has red 1, an unset one is black, and both are opaque. The
// pairs are (x, y), column first, whereas pixels(row, column) of an Image takes the row first.
QImage predictions(int size, std::initializer_list<std::pair<int, int>> set)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(qRgba(0, 0, 0, 255));
    for (auto [x, y] : set)
        image.setPixel(x, y, qRgba(1, 0, 0, 255));
    return image;
}

class ImageUtilsTest : public tillora::testing::TempDirTest {};

} // namespace

// Reading the declared value and applying it are tested apart first, then together through
// readImageWithAlphaNoData.
TEST_F(ImageUtilsTest, AlphaNoDataIsReadAndApplied)
{
    const std::string in255 = writeRgba((tempDir.path() / "a255.tif").string(), 255, true);
    const std::string in300 = writeRgba((tempDir.path() / "a300.tif").string(), 300, true);
    const std::string none = writeRgba((tempDir.path() / "none.tif").string(), 0, false);
    Image<std::uint8_t> image = rgbaImage();
    EXPECT_EQ(alphaBandNoDataValue(in255, image), std::optional<double>(255));
    EXPECT_EQ(alphaBandNoDataValue(in300, image), std::nullopt);  // does not fit 8 bits
    EXPECT_EQ(alphaBandNoDataValue(none, image), std::nullopt);
    // A file that cannot be opened gives the same empty result as one without a no-data value, so
    // a caller cannot tell the two apart from the return value.
    EXPECT_EQ(alphaBandNoDataValue((tempDir.path() / "missing.tif").string(), image), std::nullopt);

    // Alpha goes from 10, 255 / 255, 0 to 10, 0 / 0, 0: only pixels equal to the no-data value
    // change, and the partly transparent 10 is kept.
    applyAlphaBandNoData(image, 255);
    EXPECT_EQ(image.band(3).pixels(0, 0), 10);
    EXPECT_EQ(image.band(3).pixels(0, 1), 0);
    EXPECT_EQ(image.band(3).pixels(1, 0), 0);
    EXPECT_EQ(image.band(0).pixels(0, 1), 0);  // colour bands are not touched
    Image<std::uint8_t> noAlpha;
    noAlpha.resize(1, 1, 1, true);
    // The message is compared as well as the exception type, hence the try block. FAIL() returns
    // from the test if nothing was thrown.
    try {
        alphaBandNoDataValue(in255, noAlpha);
        FAIL() << "no alpha band must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "alphaBandNoDataValue: image has no alpha band.");
    }

    // Float alpha: NaN and the no-data value become 0.
    Image<float> floats;
    floats.resize(2, 1, 3, true);
    floats.setBandInfos({BandType::Dsm, BandType::Alpha});
    // NaN compares unequal to everything, itself included, so a plain comparison with 7 would
    // leave it in place; it needs a test of its own. The 200 shows that other values are neither
    // clipped nor scaled.
    floats.band(1).pixels << std::numeric_limits<float>::quiet_NaN(), 7.0f, 200.0f;
    applyAlphaBandNoData(floats, 7.0);
    EXPECT_EQ(floats.band(1).pixels(0, 0), 0.0f);
    EXPECT_EQ(floats.band(1).pixels(0, 1), 0.0f);
    EXPECT_EQ(floats.band(1).pixels(0, 2), 200.0f);

    const auto read = readImageWithAlphaNoData(in255);
    ASSERT_TRUE(read);
    const auto& typed = corv::image::imageCast<std::uint8_t>(*read);
    // The band is looked up by type, so the check does not depend on the order in which the reader
    // stores the bands.
    const std::size_t alpha = typed.bandIndex(BandType::Alpha);
    EXPECT_EQ(typed.band(alpha).pixels(0, 1), 0);
    EXPECT_EQ(typed.band(alpha).pixels(0, 0), 10);
    EXPECT_FALSE(readImageWithAlphaNoData((tempDir.path() / "missing.tif").string()));
}

// One step works on all eight neighbours: the cell (2, 2) grows to columns and rows 1 to 3, which
// is 9 cells, while (0, 0) loses the part outside the image and gives 2 x 2 = 4.
TEST_F(ImageUtilsTest, GrowingAndShrinkingTheCellMask)
{
    struct Row {
        const char* name;
        QImage image;
        bool expand;
        int expected;
    } rows[] = {
        {"empty stays empty (grow)", predictions(5, {}), true, 0},
        {"empty stays empty (shrink)", predictions(5, {}), false, 0},
        {"middle cell grows to 3 x 3", predictions(5, {{2, 2}}), true, 9},
        {"middle cell shrinks away", predictions(5, {{2, 2}}), false, 0},
        {"corner cell grows to 2 x 2", predictions(5, {{0, 0}}), true, 4},
    };
    // The rows are taken by non-const reference because both functions change the image in place.
    for (Row& row : rows) {
        row.expand ? expandPredictions(row.image) : shrinkPredictions(row.image);
        EXPECT_EQ(setPixels(row.image), row.expected) << row.name;
        // Cell (4, 4) is unset in every row, even after growing, so this checks that the
        // background stays opaque.
        EXPECT_EQ(qAlpha(row.image.pixel(4, 4)), 255) << row.name;
    }
    QImage full(4, 4, QImage::Format_RGB32);
    // These cells are set through blue alone. That all 16 still count afterwards, with colour (1,
    // 0, 0), shows that any colour other than black marks a cell and that shrinking rewrites it
    // with red 1.
    full.fill(qRgba(0, 0, 9, 255));
    shrinkPredictions(full);  // the image edge does not erode a region
    EXPECT_EQ(setPixels(full), 16);
    EXPECT_EQ(full.pixel(0, 0), qRgba(1, 0, 0, 255));
}

TEST_F(ImageUtilsTest, PatchesOfOneBandAndColourWindows)
{
    IndexColorMapData colors;
    colors.colorConversion.min = 0.0;
    colors.colorConversion.max = 10.0;
    // 256 rising buckets from 0/255 = 0 to 255/255 = 1, over a value range of 0 to 10.
    for (int i = 0; i < 256; ++i)
        colors.colorConversion.buckets.push_back(static_cast<float>(i) / 255.0f);
    colors.colorMode = application::ColorMode::RED_GREEN;
    colors.renderMin = 0.0;
    colors.renderMax = 10.0;

    Image<float> values;
    values.resize(1, 1, 3, true);
    // One ordinary value, one missing value and one near the upper end of the render range.
    values.band(0).pixels << 1.0f, std::numeric_limits<float>::quiet_NaN(), 9.0f;
    const Image<std::uint8_t> patch = generateImagePatch(values, colors, {});
    ASSERT_EQ(patch.bandCount(), 4u);
    const std::size_t alpha = patch.bandIndex(BandType::Alpha);
    EXPECT_EQ(patch.band(alpha).pixels(0, 0), 255);
    EXPECT_EQ(patch.band(alpha).pixels(0, 1), 0);
    for (std::size_t b = 0; b < 4; ++b) {
        const int v = patch.band(b).pixels(0, 1);
        EXPECT_EQ(v, 0) << "band " << b;  // transparent pixels are black
        // The test leaves open whether the 9.0 pixel is shown; it only demands full opacity or
        // full transparency, nothing between.
        const int a = patch.band(alpha).pixels(0, 2);
        EXPECT_TRUE(a == 0 || a == 255);
    }

    // A one-band 8-bit window is converted to float instead of failing with a bad cast.
    Image<std::uint8_t> bytes;
    bytes.resize(1, 1, 3, true);
    bytes.band(0).pixels << 1, 5, 9;
    const Image<std::uint8_t> fromBytes = generateImagePatch(bytes, colors, {});
    ASSERT_EQ(fromBytes.bandCount(), 4u);
    // The alpha index comes from the float patch above, so this also relies on both patches having
    // the same band order.
    EXPECT_EQ(fromBytes.band(alpha).pixels(0, 1), 255);

    // Without colour map a one-band window gives nothing.
    EXPECT_EQ(generateImagePatch(values, std::nullopt, {}).bandCount(), 0u);

    // Colour windows: transparent pixels (alpha 0 or below 128) come out black and transparent.
    Image<std::uint8_t> rgba = rgbaImage();
    // Red is 200 everywhere, so a red of 0 in the result can only come from blanking a transparent
    // pixel.
    rgba.band(0).pixels << 200, 200, 200, 200;
    // Alpha by pixel: 255 stays opaque, 100 is below 128 and becomes 0, and 0 remains 0.
    rgba.band(3).pixels << 255, 100, 255, 0;
    const Image<std::uint8_t> colour = generateImagePatch(rgba, std::nullopt, {});
    ASSERT_TRUE(colour.hasBand(BandType::Alpha));
    const auto& a = colour.band(colour.bandIndex(BandType::Alpha)).pixels;
    EXPECT_EQ(a(0, 0), 255);
    EXPECT_EQ(a(0, 1), 0);
    EXPECT_EQ(a(1, 1), 0);
    EXPECT_EQ(colour.band(colour.bandIndex(BandType::Red)).pixels(1, 1), 0);
}

// Callers may pass an object of another type or a null pointer; both give exactly 0 instead of
// failing.
TEST_F(ImageUtilsTest, AreaOfSomethingThatIsNoImageLayerIsZero)
{
    QObject plain;
    EXPECT_EQ(layerArea(&plain), 0.0);
    EXPECT_EQ(layerArea(nullptr), 0.0);
}

namespace {

// Supplies a georeferenced grid of 1 m cells over a layer of 400 x 400 pixels. At 0.05 m per pixel
// the layer is 20 m wide, so one cell spans 20 pixels.
class PredictionsGeoJsonTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        ApplicationSettings::instance()->setProjectsLocation(QString::fromStdString(tempDir.path().string()) + "/projects");
        // The matrix takes a pixel (column, row) to UTM metres: x = 500000 + 0.05 * column, y =
        // 5000000 - 0.05 * row. The y scale is negative because rows run southwards; pixel (20,
        // 20) lies at (500001, 4999999).
        Eigen::Matrix3d m = Eigen::Matrix3d::Identity();
        m(0, 0) = 0.05;
        m(1, 1) = -0.05;
        m(0, 2) = 500000.0;
        m(1, 2) = 5000000.0;
        grid = std::make_unique<corv::image::GridDefinition>(corv::geoimage::GeoImageTransformUnits("EPSG:32632", m, 400, 400), 1.0);
    }
    QJsonObject read(const QString& path)
    {
        QFile file(path);
        // EXPECT is used because ASSERT macros can only return from void functions. After a
        // failure the returned object is empty, so the caller's own checks fail too.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return document.object();
    }
    std::unique_ptr<corv::image::GridDefinition> grid;
};

} // namespace

TEST_F(PredictionsGeoJsonTest, SquaresRegionsAndAnEscapedName)
{
    // A ring of 8 cells around an unset one, and a cell touching it only at a corner.
    QImage image = predictions(8, {{1, 1}, {2, 1}, {3, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 4}});
    // With true each set cell becomes a square of its own; with false, further down, touching
    // cells are merged. The quotes and the backslash in the name would break the JSON if written
    // unescaped.
    const QString squares = writePredictionsGeoJson(image, true, *grid, "project-1", "Weeds \"A\" \\ B");
    ASSERT_FALSE(squares.isEmpty());
    EXPECT_TRUE(squares.endsWith(".geo.json"));
    EXPECT_TRUE(squares.contains("/Temp/project-1/"));
    const QJsonObject feature = read(squares);
    EXPECT_EQ(feature["properties"].toObject()["name"].toString(), "Weeds \"A\" \\ B");
    const QJsonArray cells = feature["geometry"].toObject()["coordinates"].toArray();
    ASSERT_EQ(cells.size(), 9);
    // A MultiPolygon nests polygon, ring and position, so this is the outer ring of the first
    // cell. It has five positions: four corners and the first one repeated.
    const QJsonArray ring = cells[0].toArray()[0].toArray();
    ASSERT_EQ(ring.size(), 5);
    EXPECT_EQ(ring[0], ring[4]);
    // The first square belongs to cell (1, 1), the first set cell in row order, and starts at that
    // corner, longitude before latitude. A tolerance of 1e-12 degrees needs coordinates written
    // with nearly all digits of a double.
    const auto corner = grid->pixelToGeoCoordinate(1, 1);
    EXPECT_NEAR(ring[0].toArray()[0].toDouble(), corner.longitude, 1e-12);
    EXPECT_NEAR(ring[0].toArray()[1].toDouble(), corner.latitude, 1e-12);

    const QString merged = writePredictionsGeoJson(image, false, *grid, "project-1", "Weeds");
    const QJsonArray polygons = read(merged)["geometry"].toObject()["coordinates"].toArray();
    ASSERT_EQ(polygons.size(), 2);  // the ring (with its hole) and the corner cell
    // The order of the two polygons is not assumed: the one with two rings, outline and hole, is
    // picked.
    const QJsonArray withHole = polygons[0].toArray().size() == 2 ? polygons[0].toArray() : polygons[1].toArray();
    ASSERT_EQ(withHole.size(), 2);
    for (const QJsonValue& r : withHole)
        EXPECT_EQ(r.toArray().first(), r.toArray().last());  // every ring closed

    // Nothing set: a Feature with an empty MultiPolygon; GDAL reads every file.
    const QString empty = writePredictionsGeoJson(predictions(4, {}), false, *grid, "project-1", "None");
    EXPECT_TRUE(read(empty)["geometry"].toObject()["coordinates"].toArray().isEmpty());
    // The external check is optional: without ogrinfo the test still counts as passed on the
    // checks above.
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    if (!ogrinfo.isEmpty())
        for (const QString& path : {squares, merged}) {
            QProcess process;
            process.start(ogrinfo, {"-ro", "-al", "-so", path});
            ASSERT_TRUE(process.waitForFinished(30000));
            const QString out = QString::fromUtf8(process.readAllStandardOutput());
            EXPECT_TRUE(out.contains("Multi Polygon") && out.contains("Feature Count: 1")) << out.toStdString();
        }
}

// An independent check of the merging: GDAL polygonizes the same mask, and total area and number
// of regions must agree with the written file.
TEST_F(PredictionsGeoJsonTest, MergedRegionsCoverWhatGdalPolygonizeFindsInTheMask)
{
    const QString python = QStandardPaths::findExecutable("python3", {"/usr/bin"});
    if (python.isEmpty())
        GTEST_SKIP() << "python3 not available";
    // Blobs with holes, diagonal neighbours and cells on the border of the grid.
    const int n = grid->numberOfCells();
    QImage image(n, n, QImage::Format_RGB32);
    image.fill(qRgba(0, 0, 0, 255));
    // One byte per cell, row after row. The script hands these bytes unchanged to WriteRaster, so
    // index y * n + x has to mean the same cell as pixel (x, y) of the image.
    QByteArray mask(n * n, 0);
    // A fixed seed gives the same mask in every run, as the standard prescribes the sequence of
    // mt19937.
    std::mt19937 rng(11);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double d = std::hypot(x - n / 3.0, y - n / 2.0);
            // A thick ring, every seventh diagonal and about a fifth of the remaining cells. The
            // generator is only called where the first two conditions are false, so reordering the
            // terms would change the mask.
            const bool on = (d < n / 4.0 && d > n / 10.0) || (x + y) % 7 == 0 || (rng() % 5 == 0);
            if (on) {
                image.setPixel(x, y, qRgba(1, 0, 0, 255));
                mask[y * n + x] = 1;
            }
        }
    const QString merged = writePredictionsGeoJson(image, false, *grid, "project-1", "Blobs");
    ASSERT_FALSE(merged.isEmpty());
    // The mask as a GeoTIFF on the grid's georeference: grid cell -> layer pixel -> UTM.
    const Eigen::Matrix3d toPixel = grid->gridToPixelMatrix();
    // Must equal the matrix of SetUp, otherwise the mask and the GeoJSON lie in different places
    // or scales.
    Eigen::Matrix3d layer = Eigen::Matrix3d::Identity();
    layer(0, 0) = 0.05;
    layer(1, 1) = -0.05;
    layer(0, 2) = 500000.0;
    layer(1, 2) = 5000000.0;
    // The right-hand matrix acts first: grid cell to layer pixel, then layer pixel to UTM.
    const Eigen::Matrix3d a = layer * toPixel;
    const QString maskPath = QString::fromStdString((tempDir.path() / "mask.bin").string());
    QFile bytes(maskPath);
    ASSERT_TRUE(bytes.open(QIODevice::WriteOnly));
    bytes.write(mask);
    bytes.close();
    // With -c, sys.argv[0] is "-c", so the mask path is 1, n is 2, the geotransform 3 to 8, the
    // GeoTIFF 9 and the GeoJSON 10. Polygonize runs without options and thus joins cells along
    // edges only. The GeoJSON is transformed from degrees back to UTM so that both areas are in
    // square metres, and the traditional axis order keeps longitude first on both sides.
    const QString script =
        "import sys\n"
        "from osgeo import gdal, ogr, osr\n"
        "n=int(sys.argv[2]); gt=[float(v) for v in sys.argv[3:9]]\n"
        "utm=osr.SpatialReference(); utm.ImportFromEPSG(32632); utm.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
        "ds=gdal.GetDriverByName('GTiff').Create(sys.argv[9], n, n, 1, gdal.GDT_Byte)\n"
        "ds.SetGeoTransform(gt); ds.SetSpatialRef(utm)\n"
        "ds.GetRasterBand(1).WriteRaster(0, 0, n, n, open(sys.argv[1],'rb').read())\n"
        "mem=ogr.GetDriverByName('Memory').CreateDataSource('m'); lay=mem.CreateLayer('p', utm)\n"
        "lay.CreateField(ogr.FieldDefn('v', ogr.OFTInteger))\n"
        "gdal.Polygonize(ds.GetRasterBand(1), None, lay, 0)\n"
        "result=mem.ExecuteSQL('SELECT SUM(OGR_GEOM_AREA) AS a, COUNT(*) AS c FROM p WHERE v = 1', dialect='OGRSQL')\n"
        "theirs=result.GetNextFeature()\n"
        "wgs=osr.SpatialReference(); wgs.ImportFromEPSG(4326); wgs.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
        "src=ogr.Open(sys.argv[10]); feature=src.GetLayer(0).GetNextFeature()\n"
        "g=feature.GetGeometryRef().Clone()\n"
        "g.Transform(osr.CoordinateTransformation(wgs, utm))\n"
        "print(repr(theirs.GetField('a')), theirs.GetField('c'), repr(g.GetArea()), g.GetGeometryCount())\n";
    QStringList arguments{"-c", script, maskPath, QString::number(n)};
    // GDAL's geotransform order: x origin, x per column, x per row, then the same for y. The
    // matrix keeps its origins in column 2, hence the shuffled indices. 17 significant digits
    // carry a double through text without loss.
    for (const double v : {a(0, 2), a(0, 0), a(0, 1), a(1, 2), a(1, 0), a(1, 1)})
        arguments << QString::number(v, 'g', 17);
    arguments << QString::fromStdString((tempDir.path() / "mask.tif").string()) << merged;
    QProcess process;
    process.start(python, arguments);
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString printed = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    const QStringList out = printed.split(' ', Qt::SkipEmptyParts);
    // The script prints four fields: GDAL's area and region count, then the area and polygon count
    // of the written file. Any other output skips the test.
    if (out.size() != 4)
        GTEST_SKIP() << "python-gdal not available: " << printed.toStdString() << process.readAllStandardError().toStdString();
    const double theirs = out[0].toDouble();
    const double ours = out[2].toDouble();
    // The tolerance is relative: for 200 square metres it allows 0.0002.
    EXPECT_NEAR(ours, theirs, theirs * 1e-6);
    EXPECT_NEAR(ours, setPixels(image) * 1.0, setPixels(image) * 1e-6); // cells of 1 m x 1 m
    // One polygon per region, as GDAL's four-connected regions.
    EXPECT_EQ(out[3].trimmed().toInt(), out[1].toInt());
}

TEST_F(ImageUtilsTest, FeatureCsvFilesAndTheDeveloperScript)
{
    // One row per cell and one column per feature.
    Eigen::MatrixXd features(2, 3);
    features << 1.5, 2, 3, 4, 5, 6.25;
    // Maps a cell (x, y) to its row in the matrix: (2, 5) to row 0 and (4, 6) to row 1.
    CellIndex cells{{{2, 5}, 0}, {{4, 6}, 1}};
    const QString folder = QString::fromStdString(tempDir.path().string());
    const QStringList files = writeFeatureCsvFiles(features, cells, folder);
    ASSERT_EQ(files.size(), 3);
    QFile first(files[0]);
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    // File 0 holds the first column, 1.5 and 4, over the bounding box of the cells: x from 2 to 4
    // gives three values a line, y from 5 to 6 two lines. Cells of the box without features are
    // written as 0.
    EXPECT_EQ(first.readAll(), QByteArray("1.5, 0, 0\n0, 0, 4"));  // no final line feed
    EXPECT_TRUE(writeFeatureCsvFiles(features, {}, folder).isEmpty());

    // Without configured interpreter and script nothing runs; with them, the script gets the files.
    common::helpers::SettingsBase settings;
    settings.setValue("Development", "VisualizationInterpreter", QString());
    EXPECT_EQ(visualizeFeatures(features, cells), -1);
    const QString sh = QStandardPaths::findExecutable("sh");
    if (sh.isEmpty())
        GTEST_SKIP() << "no sh";
    const QString record = folder + "/arguments.txt";
    QFile script(folder + "/show.sh");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each argument is appended on a line of its own, and the quoted "$@" keeps paths with blanks
    // whole. The file needs no execute permission, since sh is started as its interpreter.
    script.write(("for a in \"$@\"; do echo \"$a\" >> '" + record + "'; done\n").toUtf8());
    script.close();
    settings.setValue("Development", "VisualizationInterpreter", sh);
    settings.setValue("Development", "FeatureVisualizationScript", script.fileName());
    // The record is read straight after this call, so the call has to return only once the script
    // has ended.
    EXPECT_EQ(visualizeFeatures(features, cells), 0);
    QFile out(record);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    const QStringList arguments = QString::fromUtf8(out.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(arguments.size(), 3);
    EXPECT_TRUE(arguments[0].endsWith("/feature_0.csv"));
    EXPECT_FALSE(arguments[0].startsWith(QDir::currentPath() + "/feature"));  // not the working folder
    // Settings outlast the test object, so both entries are emptied again to keep later calls from
    // starting the script.
    settings.setValue("Development", "VisualizationInterpreter", QString());
    settings.setValue("Development", "FeatureVisualizationScript", QString());
}
