/*
 * Exercises the upload of boundaries and map layers against a test server, and the size and path
 * helpers behind them without one. The fixture holds one ItemUploadManager on top of the upload
 * API; a test fills an upload entry, starts it, waits for uploadFinished, then reads the requests
 * the server recorded and the captured log. The finish signal also follows a failed run, so the
 * log is what tells success from failure. The map layer tests warp the same raster with gdalwarp
 * and compare the extent, ground resolution and image size that were sent with that independent
 * result.
 */
#include "MyJohnDeereTestSupport.h"

#include "GeoTiffFixtures.h"
#include "ProjectFixture.h"
#include "testing/SharedData.h"

#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/models/LayerItem.h"
#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/services/ItemUploadManager.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>

#include <gdal.h>

#include <cmath>
#include <vector>

using cloud::GenericStatus;
using myjohndeere::services::ItemUploadManager;

namespace myjohndeere::services {
// Plain forwards to the manager, with no logic of their own, so that the MapLayerFiles tests can
// check the helpers by value without starting an upload.
struct ItemUploadManagerProbe {
    static bool isBusy(const ItemUploadManager& manager) { return manager.isBusy(); }
    static QString toTifPath(const QString& path) { return ItemUploadManager::toTifPath(path); }
    static double findOptimalRatio(const std::shared_ptr<GeoTiffImage>& image, bool orthomosaic, double rescaling)
    {
        return ItemUploadManager::findOptimalRatio(image, orthomosaic, rescaling);
    }
    static double ratioForEstimate(double estimatedBytes, double rescaling)
    {
        return ItemUploadManager::ratioForEstimate(estimatedBytes, rescaling);
    }
    static int bytesPerPixel(const GeoTiffImage& image, bool orthomosaic)
    {
        return ItemUploadManager::bytesPerPixel(image, orthomosaic);
    }
    static std::shared_ptr<GeoTiffImage> openGeoTiffImage(const QString& path)
    {
        return ItemUploadManager::openGeoTiffImage(path);
    }
};
} // namespace myjohndeere::services
using namespace myjohndeere::entities;

namespace {

using Geometry = corv::geometry::Geometry<>;
using corv::coordinates::LatLng;

// Builds a geometry with a single part: one outer ring and its holes. Without holes the part keeps
// an empty list, which is the plain polygon case.
Geometry polygon(std::vector<LatLng> outer, std::vector<std::vector<LatLng>> holes = {})
{
    Geometry g;
    g.kind = corv::geometry::POLYGON;
    g.parts.push_back({std::move(outer), std::move(holes)});
    return g;
}

// The ring is closed, so it has five points with the first repeated at the end. It runs from the
// south-west corner eastwards, then north: square(55.0, 9.0, 0.01) visits (55.0, 9.0), (55.0,
// 9.01), (55.01, 9.01), (55.01, 9.0) and (55.0, 9.0) again, latitude first.
std::vector<LatLng> square(double lat, double lon, double size)
{
    return {{lat, lon}, {lat, lon + size}, {lat + size, lon + size}, {lat + size, lon}, {lat, lon}};
}

// The returned item belongs to parent through Qt's object tree. Callers keep only the raw pointer,
// so parent has to outlive the entry that uses it.
LayerItem* item(const QString& name, const Geometry& geometry, QObject* parent)
{
    auto* layerItem = new LayerItem(parent);
    layerItem->setDisplayName(name);
    layerItem->setGeometry(GeometryItem::fromGeometry(geometry));
    return layerItem;
}

// What gdalwarp -t_srs EPSG:4326 -r near -et 0 makes of a GeoTIFF: its size in pixels and its
// corners, as gdalinfo reads them; empty (width 0) when the tools fail.
struct WarpedGrid {
    int width = 0, height = 0;
    double west = 0, north = 0, east = 0, south = 0;
    // The corners (0, 0) and (height, width) of the warped copy through its georeferencing, as
    // the program opens it: what the map layer's extent is made of.
    corv::coordinates::LatLng topLeft{}, bottomRight{};
};

// Pass a path for warped that does not exist yet: gdalwarp writes into an existing file on that
// file's own grid, which would make the reference depend on an earlier run.
WarpedGrid gdalwarpGrid(const QString& source, const QString& warped)
{
    WarpedGrid grid;
    // execute() blocks and returns the exit code, or a negative number when the tool cannot be
    // started or crashes, so one comparison with 0 covers each kind of failure.
    if (QProcess::execute("gdalwarp", {"-q", "-t_srs", "EPSG:4326", "-r", "near", "-et", "0", source, warped}) != 0)
        return grid;
    QProcess info;
    info.start("gdalinfo", {"-json", warped});
    if (!info.waitForFinished(30000))
        return grid;
    const QJsonObject gdal = QJsonDocument::fromJson(info.readAllStandardOutput()).object();
    const QJsonArray transform = gdal.value("geoTransform").toArray();
    const QJsonArray size = gdal.value("size").toArray();
    // If gdalinfo printed no usable JSON both arrays are empty. Reading a const QJsonArray out of
    // range gives an undefined value and toInt() turns that into 0, so the width stays 0 as the
    // failure mark.
    grid.width = size[0].toInt();
    grid.height = size[1].toInt();
    grid.west = transform[0].toDouble();
    grid.north = transform[3].toDouble();
    grid.east = grid.west + grid.width * transform[1].toDouble();
    // Element 5 is the pixel height and is negative in a north-up raster, so adding it moves
    // south. The rotation terms 2 and 4 are left out because gdalwarp writes a north-up grid here.
    grid.south = grid.north + grid.height * transform[5].toDouble();
    GeoTiffImage image;
    if (image.open(warped)) {
        grid.topLeft = image.geoImageTransform().pixelToLatLng(0.0, 0.0);
        // The arguments are row, then column. Height and width are one past the last pixel index,
        // which gives the outer corner of the last pixel and not its centre.
        grid.bottomRight = image.geoImageTransform().pixelToLatLng(double(image.height()), double(image.width()));
    }
    return grid;
}

// The extent is the top-left and the bottom-right corner of the warped copy's georeferencing;
// the top-left one is gdalinfo's corner of the same grid.
void expectExtent(const QJsonObject& extent, const WarpedGrid& grid)
{
    // 1e-9 degrees is about 0.1 mm on the ground, so a grid shifted by even a small part of a
    // pixel fails.
    EXPECT_NEAR(extent.value("minimumLongitude").toDouble(), grid.west, 1e-9);
    EXPECT_NEAR(extent.value("maximumLatitude").toDouble(), grid.north, 1e-9);
    EXPECT_NEAR(extent.value("minimumLongitude").toDouble(), grid.topLeft.longitude, 1e-9);
    EXPECT_NEAR(extent.value("maximumLatitude").toDouble(), grid.topLeft.latitude, 1e-9);
    EXPECT_NEAR(extent.value("maximumLongitude").toDouble(), grid.bottomRight.longitude, 1e-9);
    EXPECT_NEAR(extent.value("minimumLatitude").toDouble(), grid.bottomRight.latitude, 1e-9);
}

// The "GSD" of the map layer's metadata is in metres: gdalinfo's pixel size of the warped copy
// in degrees brought to metres on the ground at the grid's middle latitude, within 1 %.
void expectGsdInMetres(const QJsonArray& metadata, const WarpedGrid& grid)
{
    // An ASSERT in a helper returns from the helper only. The calling test is marked as failed but
    // goes on with its next line.
    ASSERT_FALSE(metadata.isEmpty());
    // GSD is looked up by position: it has to be the last metadata entry, so an entry appended
    // after it fails here.
    ASSERT_EQ(metadata.last().toObject().value("name").toString(), "GSD");
    const double gsd = metadata.last().toObject().value("value").toString().toDouble();
    const double latitude = (grid.north + grid.south) / 2 * M_PI / 180;
    // Divides by the grid's size, so the caller has to make sure first that the warp succeeded and
    // width is not 0.
    const double degreesX = (grid.east - grid.west) / grid.width, degreesY = (grid.north - grid.south) / grid.height;
    // The pixel is not square in metres, so the single figure is the geometric mean of its two
    // sides. With pixels of 0.000001 degrees at latitude 60, x is 111319.49 * 0.5 * 0.000001 =
    // 0.0557 m, y is 0.1109 m, and the result is about 0.0786 m.
    const double metres = std::sqrt(degreesX * 111319.49 * std::cos(latitude) * degreesY * 110946.0);
    EXPECT_NEAR(gsd, metres, metres * 0.01) << metadata.last().toObject().value("value").toString().toStdString();
}

} // namespace

// Gives each test a fresh manager on top of the server that the base class sets up. Tests start an
// upload themselves and then call waitFinished() once for it.
class ItemUploadManagerTest : public MyJohnDeereServerTest {
protected:
    void SetUp() override
    {
        MyJohnDeereServerTest::SetUp();
        manager = std::make_unique<ItemUploadManager>(mjdtest::uploadProject(), &upload);
    }
    // Call this right after starting an upload. The spy is created here, so it counts just the
    // signals emitted from now on; an earlier emission would be missed and the wait would run into
    // its timeout. A new spy for each call also lets one test run several uploads in turn.
    bool waitFinished(int ms = 20000)
    {
        QSignalSpy finished(manager.get(), &ItemUploadManager::uploadFinished);
        return cloudtest::waitFor([&] { return finished.count() == 1; }, ms);
    }
    // Parent of the items made by item(). It is declared first and so destroyed last, after the
    // manager that may still refer to them.
    QObject owner;
    myjohndeere::api::ItemUploadAPI upload{&auth};
    // Declared after upload because it holds a pointer to it: members are destroyed in reverse
    // order, so the manager goes first.
    std::unique_ptr<ItemUploadManager> manager;
    const QUuid field{"aaaaaaaa-1111-4222-8333-444455556666"};
};

TEST_F(ItemUploadManagerTest, BoundaryWithHolesAndObstaclesIsPostedOnce)
{
    auto entry = std::make_shared<UploadBoundaryItem>("org1", field);
    QSignalSpy enableObstacle(entry.get(), &UploadBoundaryItem::updateEnableObstacleStyleOption);
    entry->setHoleStyle(BoundaryHoleStyle::OBSTACLE);
    EXPECT_FALSE(entry->enableObstacleStyleOption());  // no boundary, no obstacles yet
    entry->setBoundary(item("North field", polygon(square(55.0, 9.0, 0.01), {square(55.002, 9.002, 0.001)}), &owner));
    EXPECT_EQ(entry->boundaryName(), "North field");
    EXPECT_TRUE(entry->enableHoleStyleOption());
    // Already true although no obstacle has been set: the boundary has a hole, and the hole style
    // chosen above is OBSTACLE, so the obstacle style has something to apply to.
    EXPECT_TRUE(entry->enableObstacleStyleOption());
    QList<LayerItem*> obstacles{item("Pond", polygon(square(55.005, 9.005, 0.001)), &owner)};
    entry->setObstacles(obstacles);
    entry->setObstacles(obstacles);
    // The count covers the setter calls made since the spy was created, including the second
    // setObstacles() with an unchanged list. It is read before setObstacleStyle(), which is
    // therefore not part of it.
    EXPECT_EQ(enableObstacle.count(), 3);
    entry->setObstacleStyle(ObstacleStyle::PASSABLE);

    // Has to exist before the first upload call, since the refusal of the second one is logged at
    // once.
    cloudtest::LogCapture log;
    ASSERT_TRUE(manager->uploadBoundary(entry));
    // One upload at a time: a second one would delete the running workflow and its files.
    EXPECT_FALSE(manager->uploadBoundary(entry));
    EXPECT_TRUE(log.contains("an upload is still running; the boundary upload is not started.")) << log.text();
    ASSERT_TRUE(waitFinished());
    EXPECT_FALSE(myjohndeere::services::ItemUploadManagerProbe::isBusy(*manager));
    const auto posts = center.requestsWith("POST", "/platform/organizations/org1/fields/aaaaaaaa-1111-4222-8333-444455556666/boundaries");
    // Two calls were made but a single request arrived, so the refused call neither sent nor
    // queued anything.
    ASSERT_EQ(posts.size(), 1u);
    const QJsonObject body = mjdtest::parse(posts[0].body);
    EXPECT_EQ(body.value("name").toString(), "North field");
    const QJsonArray polygons = body.value("multipolygons").toArray();
    // The field and the pond are separate polygons. The first has the outer ring and the hole, the
    // second the pond as a ring of its own.
    ASSERT_EQ(polygons.size(), 2);
    const QJsonArray rings = polygons[0].toObject().value("rings").toArray();
    ASSERT_EQ(rings.size(), 2);
    // PASSABLE was set as the obstacle style, yet it shows on the hole as well, because the hole
    // style OBSTACLE makes holes follow the obstacle style. The pond's ring below carries the same
    // value.
    EXPECT_TRUE(rings[1].toObject().value("passable").toBool());
    EXPECT_EQ(rings[1].toObject().value("type").toString(), "interior");
    EXPECT_TRUE(polygons[1].toObject().value("rings").toArray()[0].toObject().value("passable").toBool());
    EXPECT_TRUE(log.contains("boundary " + entry->boundary()->idString().toStdString() + "is uploaded!"));
    EXPECT_TRUE(log.contains("share boundary and obstacles to John Deere operation center is done!"));
}

TEST_F(ItemUploadManagerTest, LineBoundaryAndRefusedPostFail)
{
    Geometry line;
    line.kind = corv::geometry::LINE;
    line.parts.push_back({{{55.0, 9.0}, {55.1, 9.1}}, {}});
    auto entry = std::make_shared<UploadBoundaryItem>("org1", field);
    entry->setBoundary(item("Track", line, &owner));
    cloudtest::LogCapture log;
    // Starting succeeds even for a line. The geometry type is refused during the run, which still
    // ends with uploadFinished, so the return value says only that the run was started.
    ASSERT_TRUE(manager->uploadBoundary(entry));
    ASSERT_TRUE(waitFinished());
    EXPECT_TRUE(log.contains("selected boundary has invalid geometry type!"));
    EXPECT_TRUE(center.requestsWith("POST", "").empty());

    // Set after the first half, so that just the second upload meets the 403. Using the same
    // manager again also shows that a failed run does not leave it busy.
    center.failPrefix("/platform/organizations", 403);
    auto square1 = std::make_shared<UploadBoundaryItem>("org1", field);
    square1->setBoundary(item("Square", polygon(square(55.0, 9.0, 0.01)), &owner));
    ASSERT_TRUE(manager->uploadBoundary(square1));
    ASSERT_TRUE(waitFinished());
    EXPECT_TRUE(log.contains("could not upload boundary. "));
}

TEST(MapLayerFiles, DownscaleFactorsArePowersOfTwoAndRetriesShrink)
{
    struct Case {
        // 64 bits wide and multiplied as double below: 30000 x 30000 x 3 is 2.7e9 bytes, more than
        // a 32-bit int can hold.
        std::int64_t side;
        int bytes;
        double rescaling;
        double factor;
    };
    // A factor of 2 halves both sides and so quarters the bytes. 20000 x 20000 x 4 is 1.6e9, and a
    // quarter of that is 4e8, the size that the 10000 case shows to fit, so the factor is 2. For
    // 30000 x 30000 x 3 a quarter is still 6.75e8 and the expected factor is 4. The rescaling
    // multiplies the result: 2 * 16 = 32.
    for (const Case& c : {Case{6000, 3, 1, 1}, Case{20000, 4, 1, 2}, Case{20000, 4, 2, 4}, Case{20000, 4, 16, 32},
                          Case{30000, 3, 1, 4}, Case{10000, 4, 1, 1},
                          // within the margin a retry still shrinks the file
                          Case{6000, 3, 2, 2}, Case{6000, 3, 16, 16}})
        EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::ratioForEstimate(double(c.side) * double(c.side) * c.bytes, c.rescaling), c.factor)
            << c.side << " " << c.bytes << " " << c.rescaling;
    // Only the extension changes; the folder and the base name stay, so the TIFF lies beside the
    // PNG.
    EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::toTifPath("/t/mjd-x/img_abc.png"), "/t/mjd-x/img_abc.tif");
}

namespace {

// A small projected GeoTIFF of the given bands and sample type; the last band is marked alpha
// when asked.
bool writeRaster(const std::string& path, int bands, GDALDataType type, bool alpha)
{
    // Drivers have to be registered before a dataset can be created. Calling it again is harmless,
    // so each helper does it for itself.
    GDALAllRegister();
    GDALDatasetH out = fixtures::createGeoTiff(QString::fromStdString(path), 64, 48, bands, type);
    if (!out)
        return false;
    // GDAL counts bands from 1, hence the inclusive upper bound.
    for (int b = 1; b <= bands; ++b) {
        GDALRasterBandH band = GDALGetRasterBand(out, b);
        GDALFillRaster(band, 10.0 * b, 0);
        // The red, green and blue constants follow each other, so b = 1, 2, 3 give red, green and
        // blue. Rasters with fewer than three bands keep the interpretation they were created
        // with.
        if (bands >= 3 && b <= 3)
            GDALSetRasterColorInterpretation(band, GDALColorInterp(GCI_RedBand + b - 1));
        if (alpha && b == bands)
            GDALSetRasterColorInterpretation(band, GCI_AlphaBand);
    }
    // Closing writes the remaining data to disk. The test opens the file by its path afterwards
    // and needs it complete.
    GDALClose(out);
    return true;
}

} // namespace

// The estimate reads the opened raster's bands and sample type: an orthomosaic goes as RGB, or
// RGBA when it has alpha or float samples; any other layer as its bands are stored.
TEST(MapLayerFiles, BytesPerPixelOfTheOpenedRaster)
{
    struct Case {
        const char* name;
        int bands;
        GDALDataType type;
        bool alpha;
        int orthomosaicBytes;
        int layerBytes;
    };
    tillora::testing::TempDir dir;
    // Where the two columns differ: "two" has 2 bands of 2 bytes, so 4 as a layer but 3 as RGB;
    // "grey" stores 1 byte but goes as 3. "ndvi" gives 4 both ways for different reasons: RGBA
    // because of its float samples, and one band of 4 bytes.
    for (const Case& c : {Case{"rgb", 3, GDT_Byte, false, 3, 3}, Case{"rgba", 4, GDT_Byte, true, 4, 4},
                          Case{"ndvi", 1, GDT_Float32, false, 4, 4}, Case{"two", 2, GDT_UInt16, false, 3, 4},
                          Case{"grey", 1, GDT_Byte, false, 3, 1}}) {
        const std::string path = (dir / (std::string(c.name) + ".tif")).string();
        ASSERT_TRUE(writeRaster(path, c.bands, c.type, c.alpha)) << c.name;
        const auto image = myjohndeere::services::ItemUploadManagerProbe::openGeoTiffImage(QString::fromStdString(path));
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::bytesPerPixel(*image, true), c.orthomosaicBytes) << c.name;
        EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::bytesPerPixel(*image, false), c.layerBytes) << c.name;
        // 64 x 48 pixels fit the limit at every attempt's factor
        EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::findOptimalRatio(image, true, 1), 1.0) << c.name;
        EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::findOptimalRatio(image, false, 4), 4.0) << c.name;
    }
}

TEST(MapLayerFiles, NoRasterGivesFactorOneAndSaysWhy)
{
    cloudtest::LogCapture log;
    EXPECT_FALSE(myjohndeere::services::ItemUploadManagerProbe::openGeoTiffImage("/no/such/img_x.tif"));
    EXPECT_TRUE(log.contains("Trying to add GeoTiffImage with an invalid file /no/such/img_x.tif")) << log.text();
    // Without an image the rescaling of 8 is dropped and the result is 1.0, unlike for an opened
    // raster, where it multiplies the factor.
    EXPECT_EQ(myjohndeere::services::ItemUploadManagerProbe::findOptimalRatio(nullptr, true, 8), 1.0);
    EXPECT_TRUE(log.contains("Could not find GeoTiffImage! Cannot continue to find optimal ratio.")) << log.text();
}

// The orthophoto as a map layer: the extent sent equals gdalwarp's corners of the same copy and
// the PUT carries the PNG of the warped copy.
TEST_F(ItemUploadManagerTest, OrthophotoMapLayerAgainstGdalwarp)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    // A missing tool gives a negative result here and skips the test, so that it does not fail
    // later in gdalwrapGrid().
    if (QProcess::execute("gdalwarp", {"--version"}) != 0)
        GTEST_SKIP() << "gdalwarp not available";
    rendertest::OpenProject project(*ortho_opt);
    ASSERT_NE(project.layer, nullptr);
    configure();
    manager = std::make_unique<ItemUploadManager>(mjdtest::uploadProject(), &upload);
    auto entry = std::make_shared<UploadLayer>("org1", field);
    entry->setLayer(project.layer, nullptr);
    EXPECT_TRUE(entry->isManualAcquisitionDateNeeded());
    EXPECT_EQ(entry->itemKind(), MapLayerType::DRONE);
    // A different scale from findOptimalRatio(): the unreduced layer is 100.0 here and 1.0 there.
    EXPECT_EQ(manager->preScaledRatio(entry), 100.0);
    QString workingCopy;
    // The path is noted while the upload runs, since it is not known beforehand and is needed
    // afterwards to check that the copy was removed.
    QObject::connect(entry.get(), &AbstractUploadLayer::tempFilePathChanged, &owner, [&] { workingCopy = entry->tempFilePath(); });

    cloudtest::LogCapture log;
    ASSERT_TRUE(manager->uploadLayer(entry));
    ASSERT_TRUE(waitFinished(60000)) << log.text();
    // An assertion, not an expectation: uploadFinished also comes after a failure, and the
    // indexing of the recorded requests below needs a completed upload.
    ASSERT_TRUE(log.contains("share layer to John Deere operation center is done!")) << log.text();
    EXPECT_FALSE(QFileInfo::exists(workingCopy));  // the temporary folder is gone

    const auto posts = center.requestsWith("POST", "");
    // The requests are read by position: posts[1] carries the map layer with its extent and
    // metadata, posts[2] the file resource with the mime type.
    ASSERT_EQ(posts.size(), 3u);
    const QJsonObject extent = mjdtest::parse(posts[1].body).value("extent").toObject();
    // The same warp by the GDAL tools on the source GeoTIFF (RGBA, factor 1).
    tillora::testing::TempDir dir;
    const WarpedGrid grid = gdalwarpGrid(QString::fromStdString(ortho_opt->string()),
                                         QString::fromStdString((dir / "warped.tif").string()));
    ASSERT_GT(grid.width, 0);
    expectExtent(extent, grid);

    const auto puts = center.requestsWith("PUT", "");
    ASSERT_EQ(puts.size(), 1u);
    const QImage png = QImage::fromData(QByteArray::fromStdString(puts[0].body), "PNG");
    ASSERT_FALSE(png.isNull());
    // Equal sizes hold only while the upload works at factor 1. A reduced working copy would have
    // a coarser grid than this warp of the full source.
    EXPECT_EQ(png.width(), grid.width);
    EXPECT_EQ(png.height(), grid.height);
    const QJsonObject resource = mjdtest::parse(posts[2].body);
    EXPECT_EQ(resource.value("mimeType").toString(), "image/png");
    const QJsonArray metadata = mjdtest::parse(posts[1].body).value("metadata").toArray();
    expectGsdInMetres(metadata, grid);
}

namespace {

// An NDVI float GeoTIFF of the Landsat scene, (B4 - B3) / (B4 + B3), beside its source's grid.
bool writeNdvi(const std::string& source, const std::string& target)
{
    GDALAllRegister();
    GDALDatasetH in = GDALOpen(source.c_str(), GA_ReadOnly);
    if (!in)
        return false;
    const int w = GDALGetRasterXSize(in), h = GDALGetRasterYSize(in);
    // The product is formed in std::size_t, so a large scene does not overflow int.
    std::vector<float> red(std::size_t(w) * h), nir(red.size()), ndvi(red.size());
    // Asking for GDT_Float32 makes GDAL convert from whatever type the bands are stored in, so the
    // formula below works in floating point.
    bool ok = GDALRasterIO(GDALGetRasterBand(in, 3), GF_Read, 0, 0, w, h, red.data(), w, h, GDT_Float32, 0, 0) == CE_None &&
              GDALRasterIO(GDALGetRasterBand(in, 4), GF_Read, 0, 0, w, h, nir.data(), w, h, GDT_Float32, 0, 0) == CE_None;
    // With red 20 and near infrared 60 the index is 40 / 80 = 0.5. Where the sum is 0, as in empty
    // borders, the pixel becomes 0 and no division takes place.
    for (std::size_t i = 0; i < ndvi.size(); ++i)
        ndvi[i] = red[i] + nir[i] > 0 ? (nir[i] - red[i]) / (nir[i] + red[i]) : 0.0f;
    GDALDatasetH out = GDALCreate(GDALGetDriverByName("GTiff"), target.c_str(), w, h, 1, GDT_Float32, nullptr);
    double gt[6];
    // The target takes over the source's georeferencing unchanged, so both have the same pixel
    // grid.
    GDALGetGeoTransform(in, gt);
    GDALSetGeoTransform(out, gt);
    GDALSetProjection(out, GDALGetProjectionRef(in));
    ok = ok && GDALRasterIO(GDALGetRasterBand(out, 1), GF_Write, 0, 0, w, h, ndvi.data(), w, h, GDT_Float32, 0, 0) == CE_None;
    GDALClose(out);
    GDALClose(in);
    return ok;
}

} // namespace

// An index layer as a map layer (the single-band path): the extent sent equals gdalwarp's corners
// of the same copy and the PNG put has the warped raster's size.
TEST_F(ItemUploadManagerTest, LandsatNdviMapLayerAgainstGdalwarp)
{
    TILLORA_REQUIRE_SHARED_DATA(scene, "satellite/L7_ETMs.tif");
    // The orthophoto is needed just to open a project; the index raster is then added to it as a
    // further layer.
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    if (QProcess::execute("gdalwarp", {"--version"}) != 0)
        GTEST_SKIP() << "gdalwarp not available";
    tillora::testing::TempDir dir;
    const std::string ndvi = (dir / "ndvi.tif").string();
    // Has to come before addImageLayer(), which takes the finished file by its path.
    ASSERT_TRUE(writeNdvi(scene_opt->string(), ndvi));
    rendertest::OpenProject project(*ortho_opt);
    ImageLayer* layer = project.addImageLayer(ndvi, "NDVI", application::ImageLayerType::INDEX);
    ASSERT_NE(layer, nullptr);
    const auto image = project.project->imageManager()->geoTiffImage(layer->id());
    ASSERT_TRUE(image);
    ASSERT_TRUE(layer->initializeFromImage(*image, {}));
    configure();
    manager = std::make_unique<ItemUploadManager>(mjdtest::uploadProject(), &upload);
    auto entry = std::make_shared<UploadLayer>("org1", field);
    entry->setLayer(layer, nullptr);
    EXPECT_EQ(entry->itemKind(), MapLayerType::OTHER);
    cloudtest::LogCapture log;
    ASSERT_TRUE(manager->uploadLayer(entry));
    ASSERT_TRUE(waitFinished(60000)) << log.text();
    ASSERT_TRUE(log.contains("share layer to John Deere operation center is done!")) << log.text();

    const auto posts = center.requestsWith("POST", "");
    ASSERT_EQ(posts.size(), 3u);
    const QJsonObject mapLayer = mjdtest::parse(posts[1].body);
    // The title comes from the layer's type; the name "NDVI" given above does not appear in it.
    EXPECT_EQ(mapLayer.value("title").toString(), "INDEX");
    // The reference is warped from the float raster itself. Only the grid is compared, so the
    // colours of the PNG play no part.
    const WarpedGrid grid = gdalwarpGrid(QString::fromStdString(ndvi), QString::fromStdString((dir / "warped.tif").string()));
    ASSERT_GT(grid.width, 0);
    expectExtent(mapLayer.value("extent").toObject(), grid);
    expectGsdInMetres(mapLayer.value("metadata").toArray(), grid);
    const auto puts = center.requestsWith("PUT", "");
    ASSERT_EQ(puts.size(), 1u);
    const QImage png = QImage::fromData(QByteArray::fromStdString(puts[0].body), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.width(), grid.width);
    EXPECT_EQ(png.height(), grid.height);
    // The source has a single band without alpha, so the transparency is added on the way to the
    // PNG.
    EXPECT_TRUE(png.hasAlphaChannel());
}
