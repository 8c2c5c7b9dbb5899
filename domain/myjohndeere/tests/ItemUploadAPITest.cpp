#include "MyJohnDeereTestSupport.h"

#include "myjohndeere/api/ItemUploadAPI.h"
#include "myjohndeere/services/MyJohnDeereAPIProvider.h"

#include <QElapsedTimer>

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
    const auto summary = waitLocation([&](auto cb) {
        upload.createMapLayerSummary("org1", field, mjdapi::mapLayerSummaryBody("org1", "Title", "Text", MapLayerType::DRONE, "2024-01-02T03:04:05Z"),
                                     &context, cb);
    });
    ASSERT_EQ(summary.first, GenericStatus::SUCCESS);
    const auto layer = waitLocation([&](auto cb) {
        upload.createMapLayer(summary.second, mjdapi::mapLayerBody("ORTHOMOSAIC", "", {}, {1, 2, 3, 4}), &context, cb);
    });
    ASSERT_EQ(layer.first, GenericStatus::SUCCESS);
    EXPECT_TRUE(layer.second.startsWith(summary.second + "/mapLayers/")) << layer.second.toStdString();
    const auto resource = waitLocation([&](auto cb) {
        upload.createMapLayerFileResource(layer.second, mjdapi::mapLayerFileResourceBody("org1", "/tmp/x/layer.png", QDateTime::currentDateTimeUtc()),
                                          &context, cb);
    });
    ASSERT_EQ(resource.first, GenericStatus::SUCCESS);

    const auto posts = center.requestsWith("POST", "");
    ASSERT_EQ(posts.size(), 3u);
    EXPECT_EQ(posts[0].target, "/platform/organizations/org1/fields/aaaaaaaa-1111-4222-8333-444455556666/mapLayerSummaries");
    const QJsonObject body = mjdtest::parse(posts[0].body);
    EXPECT_EQ(body.value("mapType").toString(), "DRONE");
    EXPECT_EQ(body.value("dateCreated").toString(), "2024-01-02T03:04:05Z");
    const QJsonArray links = body.value("links").toArray();
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(links[0].toObject().value("rel").toString(), "owningOrganization");
    EXPECT_EQ(links[0].toObject().value("uri").toString(), QString::fromStdString(center.baseUrl()) + "/platform/organizations/org1");
    EXPECT_EQ(links[1].toObject().value("uri").toString(),
              QString::fromStdString(center.baseUrl()) + "/platform/contributionDefinitions/0c1d2e3f-0000-4000-8000-000000000001");
    const QJsonObject layerBody = mjdtest::parse(posts[1].body);
    EXPECT_EQ(layerBody.value("legends").toObject().value("unitId").toString(), "seeds1ha-1");
    EXPECT_EQ(layerBody.value("extent").toObject().value("maximumLatitude").toDouble(), 2);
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
        const QJsonObject body = mjdapi::boundaryBody("Field 7", boundary, obstacles, c.holes, c.obstacles);
        const QJsonArray polygons = body.value("multipolygons").toArray();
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
    std::optional<GenericStatus> status;
    upload.uploadBoundary("org1", field, mjdapi::boundaryBody("B", boundary, {}, BoundaryHoleStyle::HOLE, ObstacleStyle::PASSABLE),
                          &context, [&](GenericStatus s) { status = s; });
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
    EXPECT_EQ(mjdapi::fileIdBody("Rx 1"), (QJsonObject{{"name", "Rx 1.zip"}}));
}

class APIProviderTest : public MyJohnDeereServerTest {
protected:
    std::vector<bool> probe(int timeoutMs, int waitMs)
    {
        myjohndeere::services::MyJohnDeereAPIProvider provider(&auth);
        EXPECT_TRUE(provider.uploadTargetAPI());
        EXPECT_TRUE(provider.itemUploadAPI());
        provider.setAliveTimeoutMs(timeoutMs);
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
