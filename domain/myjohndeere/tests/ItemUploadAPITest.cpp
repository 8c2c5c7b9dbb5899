#include "MyJohnDeereTestSupport.h"

#include "myjohndeere/api/ItemUploadAPI.h"
#include "src/api/ItemUploadBodies.h"
#include "myjohndeere/entities/UploadEntries.h"
#include "myjohndeere/services/MyJohnDeereAPIProvider.h"

namespace myjohndeere::services {
// The reachability probe's timeout, which tests shorten.
struct MyJohnDeereAPIProviderTestAccess {
    static void setAliveTimeoutMs(MyJohnDeereAPIProvider& p, int milliseconds) { p.m_aliveTimeoutMs = milliseconds; }
};
} // namespace myjohndeere::services

#include "kwimage/GeoTiffImage.h"

#include <QElapsedTimer>

#include <gdal_priv.h>
#include <ogr_spatialref.h>

using cloud::GenericStatus;
using myjohndeere::api::ItemUploadAPI;
using namespace myjohndeere::entities;
namespace mjdapi = myjohndeere::api;

namespace {

using Geometry = corv::geometry::Geometry<>;
using corv::coordinates::LatLng;

std::vector<LatLng> square(double lat, double lon, double size)
{
    return {{lat, lon}, {lat, lon + size}, {lat + size, lon + size}, {lat + size, lon}, {lat, lon}};
}

Geometry polygonWithHoles(int holes)
{
    Geometry g;
    g.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<LatLng> part;
    part.outer = square(55.0, 9.0, 1.0);
    for (int i = 0; i < holes; ++i)
        part.holes.push_back(square(55.1 + 0.2 * i, 9.1, 0.1));
    g.parts.push_back(part);
    return g;
}

// A GeoTIFF of cols x rows pixels of `size` metres in UTM zone 32N, its top-left corner at (x, y).
bool writeUtmTiff(const std::string& path, int cols, int rows, double x, double y, double size)
{
    GDALAllRegister();
    GDALDatasetH out = GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), cols, rows, 1, GDT_Byte, nullptr);
    if (!out)
        return false;
    double transform[6] = {x, size, 0.0, y, 0.0, -size};
    GDALSetGeoTransform(out, transform);
    OGRSpatialReference utm;
    utm.importFromEPSG(32632);
    char* wkt = nullptr;
    utm.exportToWkt(&wkt);
    GDALSetProjection(out, wkt);
    CPLFree(wkt);
    std::vector<unsigned char> pixels(std::size_t(cols) * rows, 100);
    const bool ok = GDALRasterIO(GDALGetRasterBand(out, 1), GF_Write, 0, 0, cols, rows, pixels.data(), cols, rows, GDT_Byte, 0, 0) == CE_None;
    GDALClose(out);
    return ok;
}

// A UTM point as GDAL's own transformation gives it in WGS 84 (latitude, longitude).
LatLng wgs84Of(double x, double y)
{
    OGRSpatialReference utm, wgs84;
    utm.importFromEPSG(32632);
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> transform(OGRCreateCoordinateTransformation(&utm, &wgs84));
    double lon = x, lat = y;
    transform->Transform(1, &lon, &lat);
    return {lat, lon};
}

} // namespace

class ItemUploadAPITest : public MyJohnDeereServerTest {
protected:
    std::pair<GenericStatus, QString> waitLocation(const std::function<void(ItemUploadAPI::LocationCallback)>& call)
    {
        std::optional<std::pair<GenericStatus, QString>> result;
        call([&](GenericStatus s, QString l) { result.emplace(s, l); });
        EXPECT_TRUE(cloudtest::waitFor([&] { return result.has_value(); }));
        return result.value_or(std::make_pair(GenericStatus::CANCELED, QString()));
    }
    QObject context;
    ItemUploadAPI upload{&auth};
    const QUuid field{"aaaaaaaa-1111-4222-8333-444455556666"};
};

TEST_F(ItemUploadAPITest, MapLayerChainPassesEachLocationToTheNextCall)
{
    UploadLayer entry("org1", field);
    entry.setMapLayerSummaryName("Title");
    entry.setMapLayerSummaryDescription("Text");
    entry.setAcquisitionDateTime(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    entry.setTempFilePath("/tmp/x/layer.png");
    tillora::testing::TempDir dir;
    const std::string tiff = (dir / "working.tif").string();
    ASSERT_TRUE(writeUtmTiff(tiff, 40, 20, 500000.0, 6100000.0, 0.5));
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(QString::fromStdString(tiff)));

    const auto summary = waitLocation([&](auto cb) {
        upload.createMapLayerSummary("org1", field, mjdapi::mapLayerSummaryBody(entry), &context, cb);
    });
    ASSERT_EQ(summary.first, GenericStatus::SUCCESS);
    const auto layer = waitLocation([&](auto cb) {
        upload.createMapLayer(summary.second, mjdapi::mapLayerBody(entry, image, ""), &context, cb);
    });
    ASSERT_EQ(layer.first, GenericStatus::SUCCESS);
    EXPECT_TRUE(layer.second.startsWith(summary.second + "/mapLayers/")) << layer.second.toStdString();
    const auto resource = waitLocation([&](auto cb) {
        upload.createMapLayerFileResource(layer.second, mjdapi::mapLayerFileResourceBody(entry), &context, cb);
    });
    ASSERT_EQ(resource.first, GenericStatus::SUCCESS);

    const auto posts = center.requestsWith("POST", "");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].target, "/platform/organizations/org1/fields/aaaaaaaa-1111-4222-8333-444455556666/mapLayerSummaries");
    const QJsonObject body = mjdtest::parse(posts[0].body);
    EXPECT_EQ(body.value("title").toString(), "Title");
    EXPECT_EQ(body.value("text").toString(), "Text");
    EXPECT_EQ(body.value("mapType").toString(), "OTHER") << "an entry without an orthomosaic layer";
    EXPECT_EQ(body.value("dateCreated").toString(), "2024-01-02T03:04:05Z");
    const QJsonArray links = body.value("links").toArray();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toObject().value("rel").toString(), "owningOrganization");
    EXPECT_EQ(links[0].toObject().value("uri").toString(), QString::fromStdString(center.baseUrl()) + "/platform/organizations/org1");
    EXPECT_EQ(links[1].toObject().value("uri").toString(),
              QString::fromStdString(center.baseUrl()) + "/platform/contributionDefinitions/0c1d2e3f-0000-4000-8000-000000000001");
    const QJsonObject layerBody = mjdtest::parse(posts[1].body);
    EXPECT_EQ(layerBody.value("legends").toObject().value("unitId").toString(), "seeds1ha-1");
    // The corners of the image as GDAL's transformation puts them: the top-left pixel's corner and
    // the outer edge of the bottom-right pixel.
    const QJsonObject extent = layerBody.value("extent").toObject();
    const LatLng topLeft = wgs84Of(500000.0, 6100000.0);
    const LatLng bottomRight = wgs84Of(500020.0, 6099990.0);
    EXPECT_NEAR(extent.value("maximumLatitude").toDouble(), topLeft.latitude, 1e-9);
    EXPECT_NEAR(extent.value("minimumLongitude").toDouble(), topLeft.longitude, 1e-9);
    EXPECT_NEAR(extent.value("minimumLatitude").toDouble(), bottomRight.latitude, 1e-9);
    EXPECT_NEAR(extent.value("maximumLongitude").toDouble(), bottomRight.longitude, 1e-9);
    const QJsonArray metadata = layerBody.value("metadata").toArray();
    ASSERT_EQ(metadata.size(), 2) << "no layer: its creation and the GSD";
    EXPECT_EQ(metadata[0].toObject().value("name").toString(), "Layer created at ");
    EXPECT_EQ(metadata[1].toObject().value("name").toString(), "GSD");
    EXPECT_EQ(metadata[1].toObject().value("value").toString(), "0.5");
    const QJsonObject resourceBody = mjdtest::parse(posts[2].body);
    EXPECT_EQ(resourceBody.value("mimeType").toString(), "image/png");
    EXPECT_EQ(resourceBody.value("metadata").toArray()[0].toObject().value("value").toString(), "layer.png");
}

TEST_F(ItemUploadAPITest, LocationsOffTheApiHostAreNeverUsed)
{
    tillora::testing::LoopbackHttpServer other([](const tillora::testing::HttpRequest&) { return tillora::testing::HttpResponse(); });
    center.locationOverride = other.baseUrl() + "/platform/mapLayerSummaries/1";
    const auto summary = waitLocation([&](auto cb) {
        upload.createMapLayerSummary("org1", field, QJsonObject{}, &context, cb);
    });
    ASSERT_EQ(summary.first, GenericStatus::SUCCESS);
    const auto layer = waitLocation([&](auto cb) { upload.createMapLayer(summary.second, QJsonObject{}, &context, cb); });
    EXPECT_EQ(layer, std::make_pair(GenericStatus::OTHER_ERROR, QString()));
    std::optional<GenericStatus> put;
    tillora::testing::TempDir dir;
    const auto file = dir.writeFile("a.zip", "zip bytes");
    upload.uploadFile(summary.second, QString::fromStdString(file.string()), &context, [&](GenericStatus s) { put = s; }, {});
    ASSERT_TRUE(cloudtest::waitFor([&] { return put.has_value(); }));
    EXPECT_EQ(*put, GenericStatus::OTHER_ERROR);
    EXPECT_TRUE(other.requests().empty());
}

TEST_F(ItemUploadAPITest, FileBytesArePutWithProgress)
{
    tillora::testing::TempDir dir;
    std::string bytes(3 * 1024 * 1024 + 17, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 131) & 0xff);
    const auto file = dir.writeFile("Rx.zip", bytes);
    const QString location = QString::fromStdString(center.baseUrl()) + "/platform/files/f-1";
    std::optional<GenericStatus> status;
    std::vector<float> progress;
    upload.uploadFile(location, QString::fromStdString(file.string()), &context, [&](GenericStatus s) { status = s; },
                      [&](float f) { progress.push_back(f); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, GenericStatus::SUCCESS);
    const auto puts = center.requestsWith("PUT", "/platform/files/f-1");
    ASSERT_EQ(puts.size(), 1u);
    EXPECT_EQ(puts[0].body, bytes);
    EXPECT_EQ(puts[0].headers.at("content-type"), "application/octet-stream");
    EXPECT_EQ(puts[0].headers.at("authorization"), "Bearer bearer-token");
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
}

// An empty file has no fraction to report: whatever the reply says of it, the progress seen is a
// number between 0 and 1, never the not-a-number of 0 / 0.
TEST_F(ItemUploadAPITest, EmptyFileIsPutWithoutNonsenseProgress)
{
    tillora::testing::TempDir dir;
    const auto file = dir.writeFile("empty.zip", "");
    const QString location = QString::fromStdString(center.baseUrl()) + "/platform/files/f-2";
    std::optional<GenericStatus> status;
    std::vector<float> progress;
    upload.uploadFile(location, QString::fromStdString(file.string()), &context, [&](GenericStatus s) { status = s; },
                      [&](float f) { progress.push_back(f); });
    ASSERT_TRUE(cloudtest::waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, GenericStatus::SUCCESS);
    for (const float f : progress)
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f) << f;
}

TEST_F(ItemUploadAPITest, BoundaryRingsFollowHoleAndObstacleStyles)
{
    struct Case {
        BoundaryHoleStyle holes;
        ObstacleStyle obstacles;
        bool holePassable;
        bool obstaclePassable;
    };
    const Geometry boundary = polygonWithHoles(2);
    std::vector<Geometry> obstacles{polygonWithHoles(1), polygonWithHoles(0)};
    for (const Case& c : {Case{BoundaryHoleStyle::HOLE, ObstacleStyle::IMPASSABLE, true, false},
                          Case{BoundaryHoleStyle::HOLE, ObstacleStyle::PASSABLE, true, true},
                          Case{BoundaryHoleStyle::OBSTACLE, ObstacleStyle::IMPASSABLE, false, false},
                          Case{BoundaryHoleStyle::OBSTACLE, ObstacleStyle::PASSABLE, true, true}}) {
        const QJsonArray polygons = mjdapi::boundaryMultipolygons(boundary, obstacles, c.holes, c.obstacles);
        ASSERT_EQ(polygons.size(), 3);
        const QJsonArray rings = polygons[0].toObject().value("rings").toArray();
        ASSERT_EQ(rings.size(), 3);
        EXPECT_EQ(rings[0].toObject().value("type").toString(), "exterior");
        EXPECT_TRUE(rings[0].toObject().value("passable").toBool());
        for (int i = 1; i < 3; ++i) {
            EXPECT_EQ(rings[i].toObject().value("type").toString(), "interior");
            EXPECT_EQ(rings[i].toObject().value("passable").toBool(), c.holePassable);
        }
        for (int i = 1; i < 3; ++i) {
            const QJsonArray obstacleRings = polygons[i].toObject().value("rings").toArray();
            ASSERT_EQ(obstacleRings.size(), 1);  // holes of obstacles are not sent
            EXPECT_EQ(obstacleRings[0].toObject().value("type").toString(), "interior");
            EXPECT_EQ(obstacleRings[0].toObject().value("passable").toBool(), c.obstaclePassable);
        }
        const QJsonObject first = rings[0].toObject().value("points").toArray()[1].toObject();
        EXPECT_EQ(first.value("@type").toString(), "Point");
        EXPECT_EQ(first.value("lat").toDouble(), 55.0);
        EXPECT_EQ(first.value("lon").toDouble(), 10.0);
    }
    UploadBoundaryItem entry("org1", field);
    entry.setBoundaryName("B");
    const QJsonObject body = mjdapi::boundaryBody(entry);
    EXPECT_EQ(body.value("name").toString(), "B");
    EXPECT_EQ(body.value("@type").toString(), "Boundary");
    EXPECT_TRUE(body.value("multipolygons").toArray().isEmpty()) << "an entry without a boundary item";
    std::optional<GenericStatus> status;
    upload.uploadBoundary("org1", field, body, &context, [&](GenericStatus s) { status = s; });
    ASSERT_TRUE(cloudtest::waitFor([&] { return status.has_value(); }));
    EXPECT_EQ(*status, GenericStatus::SUCCESS);
    EXPECT_EQ(center.requestsWith("POST", "/fields/aaaaaaaa-1111-4222-8333-444455556666/boundaries").size(), 1u);
}

TEST(ItemUploadBodies, MediaTypeFromTheCompleteSuffix)
{
    struct Case {
        const char* file;
        MapLayerMimeType type;
    };
    for (const Case& c : {Case{"/t/a.png", MapLayerMimeType::PNG}, Case{"/t/a.tif", MapLayerMimeType::TIF},
                          Case{"/t/a.TIFF", MapLayerMimeType::TIFF}, Case{"/t/a.zip", MapLayerMimeType::ZIP},
                          Case{"/t/a.b.tif", MapLayerMimeType::PNG}, Case{"/t/noext", MapLayerMimeType::PNG}})
        EXPECT_EQ(mjdapi::mimeTypeOfFile(c.file), c.type) << c.file;
    UploadPrescriptionItem prescription("org1", QUuid::createUuid());
    prescription.setShapefileName("Rx 1");
    EXPECT_EQ(mjdapi::fileIdBody(&prescription), (QJsonObject{{"name", "Rx 1.zip"}}));
    EXPECT_EQ(mjdapi::fileIdBody(nullptr), QJsonObject()) << "no entry, an empty object";
}

class APIProviderTest : public MyJohnDeereServerTest {
protected:
    std::vector<bool> probe(int timeoutMs, int waitMs)
    {
        myjohndeere::services::MyJohnDeereAPIProvider provider(&auth);
        EXPECT_TRUE(provider.uploadTargetAPI());
        EXPECT_TRUE(provider.itemUploadAPI());
        myjohndeere::services::MyJohnDeereAPIProviderTestAccess::setAliveTimeoutMs(provider, timeoutMs);
        std::vector<bool> answers;
        QObject context;
        provider.isAlive(&context, [&](bool alive) { answers.push_back(alive); });
        cloudtest::waitFor([] { return false; }, waitMs);
        return answers;
    }
};

TEST_F(APIProviderTest, EveryProbeAnswersExactlyOnce)
{
    center.route("/platform", "{}");
    EXPECT_EQ(probe(300, 700), std::vector<bool>{true});
    center.failPrefix("/platform", 401);
    EXPECT_EQ(probe(300, 700), std::vector<bool>{false});  // not a second time when the timer fires
    center.clearFailures();
    center.delayMs = 600;
    EXPECT_EQ(probe(200, 1200), std::vector<bool>{false});  // the aborted request stays silent
    center.delayMs = 0;
    EXPECT_TRUE(center.requestsWith("GET", "/platform").size() >= 2u);
}

TEST_F(APIProviderTest, DefaultInterfaceNeverAnswers)
{
    myjohndeere::interfaces::MyJohnDeereAPIProviderInterface none;
    EXPECT_FALSE(none.uploadTargetAPI());
    EXPECT_FALSE(none.itemUploadAPI());
    bool called = false;
    none.isAlive(nullptr, [&](bool) { called = true; });
    EXPECT_FALSE(called);
}
