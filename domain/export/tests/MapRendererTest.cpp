// The offscreen map renderer against outside references: the layer raster and basemap tiles cut
// from the same orthophoto by gdal2tiles (phase correlation), a gdalwarp rendering of the same
// Web Mercator view, cs2cs for the view's corners, the Web Mercator ground resolution for the
// scale bar; missing and broken tiles, the tile cache, cancellation and degenerate requests.
#include "RenderTestSupport.h"

#include "core/ProgressService.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwmap/MapSettings.h"
#include "kwmapview/TileFetcher.h"
#include "imageio/Metadata.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/ProjectService.h"
#include "common/storage/Layer.h"

#include "testing/Command.h"
#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>

#include <gdal.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace rendertest;

// The renderer's tile helpers, which only the renderer and its subclasses call.
struct RendererInternals : MapRenderer {
    using MapRenderer::cropToViewport;
    using MapRenderer::tileLogPrefix;
};

namespace {

constexpr int kTileZoom = 19;
constexpr double kEarth = 6378137.0;

struct Fixture {
    std::filesystem::path ortho;
    QGeoRectangle region;
    std::unique_ptr<TileServer> tiles;
};

Fixture& fixture()
{
    static Fixture f = [] {
        Fixture made;
        if (const auto path = orthophoto()) {
            made.ortho = *path;
            made.region = orthophotoBounds(*path);
            made.tiles = std::make_unique<TileServer>(*path, kTileZoom);
        }
        return made;
    }();
    return f;
}

// An output whose aspect is the region's in Web Mercator, so that the fitted view is the region.
QSize matchingSize(const QGeoRectangle& region, int width)
{
    const auto m = toWebMercator({region.topLeft(), region.bottomRight()});
    const double aspect = std::abs(m[1].y() - m[0].y()) / std::abs(m[1].x() - m[0].x());
    return QSize(width, int(std::lround(width * aspect)));
}

MapRenderer::Settings plainSettings(const QGeoRectangle& region, QSize size)
{
    MapRenderer::Settings s;
    s.geoRectangle = region;
    s.size = size;
    s.showCompass = false;
    return s;
}

double groundResolution(double latitude, double zoom)
{
    return 2.0 * std::numbers::pi * kEarth * std::cos(latitude * std::numbers::pi / 180.0) / (256.0 * std::exp2(zoom));
}

} // namespace

class MapRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        if (!orthophoto())
            GTEST_SKIP() << "shared data 'webodm_fixtures/orthophoto.tif' is not present";
        if (!tillora::testing::hasCommand("gdal2tiles.py") || !tillora::testing::hasCommand("cs2cs"))
            GTEST_SKIP() << "gdal2tiles.py or cs2cs missing";
        f = &fixture();
        service.setMapType(application::MapType::SATELLITE);
    }

    // A renderer whose satellite tiles come from the loopback server and a cache of its own.
    std::unique_ptr<ProbeRenderer> renderer()
    {
        auto r = std::make_unique<ProbeRenderer>(&service);
        MapRendererTestAccess::tileSource(*r).setTemplate(BasemapTileSource::Style::SatelliteMapDay, f->tiles->urlTemplate());
        MapRendererTestAccess::tileSource(*r).setCacheDirectory(QString::fromStdString((cache.path() / "tiles").string()));
        return r;
    }

    Fixture* f = nullptr;
    MapService service;
    tillora::testing::TempDir cache;
};

TEST_F(MapRendererTest, LayerRasterAgreesWithTilesAndGdalWarp)
{
    const QSize size = matchingSize(f->region, 800);
    std::shared_ptr<ImageManager> manager;
    auto layer = orthophotoLayer(f->ortho, manager);
    ASSERT_NE(layer, nullptr);

    auto r = renderer();
    MapRenderer::Settings basemapOnly = plainSettings(f->region, size);
    const QImage tiles = r->render(basemapOnly, 1.0f, {});
    ASSERT_FALSE(tiles.isNull());
    EXPECT_EQ(tiles.format(), QImage::Format_RGBA8888);
    EXPECT_GT(f->tiles->requestCount(), 0);

    MapRenderer::Settings rasterOnly = plainSettings(f->region, size);
    rasterOnly.showBasemap = false;
    rasterOnly.layer = layer.get();
    const QImage raster = r->render(rasterOnly, 1.0f, {});
    ASSERT_FALSE(raster.isNull());

    // The view's corners are the region's corners in Web Mercator (cs2cs).
    const MapCamera& camera = r->lastData.projection;
    const QGeoCoordinate viewTopLeft = camera.toCoordinate(QPointF(0, 0));
    const QGeoCoordinate viewBottomRight = camera.toCoordinate(QPointF(size.width(), size.height()));
    const auto expected = toWebMercator({f->region.topLeft(), f->region.bottomRight()});
    const auto actual = toWebMercator({viewTopLeft, viewBottomRight});
    ASSERT_EQ(expected.size(), 2u);
    ASSERT_EQ(actual.size(), 2u);
    const double pixel = (expected[1].x() - expected[0].x()) / size.width();
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(actual[i].x(), expected[i].x(), pixel * 0.25);
        EXPECT_NEAR(actual[i].y(), expected[i].y(), pixel); // height rounded to whole pixels
    }

    // Raster and tiles cut from the same file coincide (inside the image, away from the furniture).
    const QRect inner(size.width() / 8, size.height() / 8, size.width() * 3 / 4, size.height() * 5 / 8);
    double response = 0;
    EXPECT_LT(phaseShift(raster, tiles, inner, &response), 1.0);
    EXPECT_GT(response, 0.2);

    // And coincide with GDAL's own warp of the same view.
    const std::string warped = (cache.path() / "warped.tif").string();
    std::ostringstream command;
    command.precision(12);
    command << "gdalwarp -q -overwrite -t_srs EPSG:3857 -r bilinear -te " << actual[0].x() << ' ' << actual[1].y() << ' '
            << actual[1].x() << ' ' << actual[0].y() << " -ts " << size.width() << ' ' << size.height() << " '"
            << f->ortho.string() << "' '" << warped << "'";
    ASSERT_TRUE(tillora::testing::runCommandChecked(command.str()));
    const QImage reference = readWithGdal(warped);
    ASSERT_FALSE(reference.isNull());
    EXPECT_LT(phaseShift(raster, reference, inner, &response), 1.0);
    EXPECT_GT(response, 0.3);
    raster.save(QString::fromStdString((cache.path() / "raster.png").string()));
}

TEST_F(MapRendererTest, TileCacheIsEmptiedAfterEachRender)
{
    const QSize size = matchingSize(f->region, 400);
    auto r = renderer();
    const int before = f->tiles->requestCount();
    ASSERT_FALSE(r->render(plainSettings(f->region, size), 1.0f, {}).isNull());
    const int first = f->tiles->requestCount() - before;
    EXPECT_GT(first, 0);
    const QDir folder(MapRendererTestAccess::tileSource(*r).cacheDirectory());
    EXPECT_TRUE(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty()) << "nothing is kept between renders";
    auto again = renderer();
    ASSERT_FALSE(again->render(plainSettings(f->region, size), 1.0f, {}).isNull());
    EXPECT_EQ(f->tiles->requestCount() - before, 2 * first);
    // Cache files are named by map id and integer tile coordinates only.
    const QString path = MapRendererTestAccess::tileSource(*again).cachePath(1, 19, 12, 34);
    EXPECT_TRUE(path.endsWith("/1/19/12/34.tile"));
}

TEST_F(MapRendererTest, MissingAndBrokenTilesStayTransparentAndAreLogged)
{
    const QSize size = matchingSize(f->region, 600);
    // The tile under the region's centre answers 404, the one under its top-left corner is no image.
    const QPoint centreTile = MapRenderer::tileAt(f->region.center(), kTileZoom);
    const QPoint cornerTile = MapRenderer::tileAt(f->region.topLeft(), kTileZoom);
    ASSERT_NE(centreTile, cornerTile);
    const auto pathOf = [](QPoint t) {
        return "/" + std::to_string(kTileZoom) + "/" + std::to_string(t.x()) + "/" + std::to_string(t.y()) + ".png";
    };
    f->tiles->missing = {pathOf(centreTile)};
    f->tiles->garbage = {pathOf(cornerTile)};
    LogCapture log;
    auto r = renderer();
    const QImage image = r->render(plainSettings(f->region, size), 1.0f, {});
    f->tiles->missing.clear();
    f->tiles->garbage.clear();
    ASSERT_FALSE(image.isNull());
    const std::string prefix = RendererInternals::tileLogPrefix(centreTile.x(), centreTile.y(), kTileZoom, 1).toStdString();
    EXPECT_EQ(log.count(prefix + "Tile could not be found"), 1) << log.text();
    EXPECT_GE(log.count(prefix), 2); // the HTTP error, then the assembly
    EXPECT_EQ(log.count("Tile image data could not be decoded"), 1);
    // The centre of the missing tile's area is transparent.
    const QPointF centre = r->lastData.projection.fromCoordinate(
        MapRenderer::tileGeoRectangle(centreTile, kTileZoom).center());
    if (QRect(QPoint(0, 0), size).contains(centre.toPoint())) {
        EXPECT_EQ(image.pixelColor(centre.toPoint()).alpha(), 0);
    }
    EXPECT_TRUE(MapRendererTestAccess::tileSource(*r).supportedMapTypes().size() >= 1);
}

TEST_F(MapRendererTest, CancelDuringTheTileWaitGivesANullImage)
{
    const QSize size = matchingSize(f->region, 300);
    f->tiles->hangMs = 1500;
    QSignalSpy cancelSpy(ProgressService::instance(), &ProgressService::requestCancelProgress);
    auto r = renderer();
    QElapsedTimer clock;
    clock.start();
    const QImage image = r->render(plainSettings(f->region, size), 1.0f, [&clock] { return clock.elapsed() > 200; });
    f->tiles->hangMs = 0;
    EXPECT_TRUE(image.isNull());
    EXPECT_LT(clock.elapsed(), 1400); // the 500 ms poll ended the wait, not the server
    EXPECT_EQ(cancelSpy.count(), 1);
}

TEST_F(MapRendererTest, CancelledFromTheStartRequestsNothing)
{
    const int before = f->tiles->requestCount();
    auto r = renderer();
    EXPECT_TRUE(r->render(plainSettings(f->region, QSize(200, 200)), 1.0f, [] { return true; }).isNull());
    EXPECT_EQ(f->tiles->requestCount(), before);
}

TEST_F(MapRendererTest, ScaleBarSpansTheWebMercatorGroundResolution)
{
    const QSize size(640, 480);
    auto r = renderer();
    MapRenderer::Settings s = plainSettings(f->region, size);
    s.showBasemap = false;
    const QImage image = r->render(s, 1.0f, {});
    ASSERT_FALSE(image.isNull());
    const double zoom = r->lastSettings.zoomLevel;
    const double latitude = r->lastSettings.geoRectangle.center().latitude();
    const double resolution = groundResolution(latitude, zoom);

    // The bracket stands upright in the lower left: its stroke is the tallest run of light opaque
    // pixels in a column of the left half. The ticks' centres stand B + 3 apart and the 3-pixel pen
    // adds 3: the stroke is B + 6 pixels tall.
    const auto light = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 200 && c.red() > 200 && c.green() > 200;
    };
    // The translucent dark background of the label and of the bar's box.
    const auto dark = [&image](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 60 && c.red() < 60 && c.green() < 60;
    };
    const int H = size.height();
    int tallest = 0;
    int column = -1;
    int lowest = -1;
    for (int x = 0; x < size.width() / 2; ++x) {
        int run = 0;
        for (int y = 0; y < H; ++y) {
            run = light(x, y) ? run + 1 : 0;
            if (run > tallest) {
                tallest = run;
                column = x;
                lowest = y;
            }
        }
    }
    ASSERT_GT(tallest, 50);
    // The first of the pen's three columns: the line's centre is one to the right.
    const int lineX = column + 1;
    EXPECT_TRUE(light(lineX + 1, lowest - tallest / 2));
    EXPECT_FALSE(light(lineX + 2, lowest - tallest / 2));
    // The line ends 10 pixels above the bottom edge (its last row is that edge's half pen under).
    EXPECT_NEAR(lowest, H - 9, 1);
    const int B = tallest - 6;
    // Both ticks point left from the line, P - 8 long, none to the right.
    const int P = s.scaleBarBoxWidth;
    for (const int tickY : {H - 10, H - 13 - B}) {
        EXPECT_TRUE(light(lineX - (P - 8), tickY)) << tickY;
        EXPECT_FALSE(light(lineX - (P - 8) - 3, tickY)) << tickY;
        EXPECT_FALSE(light(lineX + 3, tickY)) << tickY;
    }
    // The box is P wide, ends 4 pixels right of the line and reaches 5 pixels above the bottom.
    int boxLeft = lineX;
    while (boxLeft > 0 && dark(boxLeft - 1, H - 7))
        --boxLeft;
    int boxRight = lineX + 2;
    while (dark(boxRight + 1, H - 7))
        ++boxRight;
    EXPECT_EQ(boxRight, lineX + 3);
    EXPECT_EQ(boxRight - boxLeft + 1, P);
    EXPECT_TRUE(dark(lineX, H - 6));
    EXPECT_FALSE(dark(lineX, H - 5));
    EXPECT_TRUE(dark(lineX, H - 18 - B));
    // The label stands above the box, from x = 10 to the box's right edge, one row over it.
    const int labelRow = H - 20 - B;
    int labelLeft = boxRight;
    while (labelLeft > 0 && (dark(labelLeft - 1, labelRow) || light(labelLeft - 1, labelRow)))
        --labelLeft;
    EXPECT_EQ(labelLeft, 10);
    EXPECT_TRUE(dark(boxRight, labelRow));
    EXPECT_FALSE(dark(boxRight + 1, labelRow));
    EXPECT_FALSE(dark(lineX, H - 19 - B));

    const QVariantList parameters =
        MeasurementSystemHelper::instance()->computeScaleBarParameters(float(latitude), float(zoom), 100, 1.0, resolution);
    const QString label = parameters.value(0).toString();
    bool ok = false;
    double metres = label.section(' ', 0, 0).toDouble(&ok);
    ASSERT_TRUE(ok) << label.toStdString();
    if (label.endsWith(" km"))
        metres *= 1000.0;
    else if (label.endsWith(" cm"))
        metres /= 100.0;
    EXPECT_NEAR(B * resolution, metres, 1.5 * resolution) << label.toStdString();
}

TEST_F(MapRendererTest, DegenerateRequestsGiveANullImage)
{
    auto r = renderer();
    LogCapture log;
    MapRenderer::Settings noSize;
    noSize.geoRectangle = f->region;
    EXPECT_TRUE(r->render(noSize, 1.0f, {}).isNull());

    MapRenderer::Settings flat = plainSettings(
        QGeoRectangle(f->region.topLeft(), QGeoCoordinate(f->region.topLeft().latitude(), f->region.bottomRight().longitude())),
        QSize(100, 100));
    EXPECT_TRUE(r->render(flat, 1.0f, {}).isNull());
    EXPECT_EQ(log.count("MapRenderer: nothing to render"), 0);

    // A layer without a GeoTIFF and no size: the layer's error line.
    std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    ImageLayer layer(record, manager);
    MapRenderer::Settings withLayer;
    withLayer.geoRectangle = f->region;
    withLayer.layer = &layer;
    EXPECT_TRUE(r->render(withLayer, 1.0f, {}).isNull());
    EXPECT_EQ(log.count("No geoTiffImage available for layer with id: "), 1);
}

TEST_F(MapRendererTest, ProgressAddsUpToItsShare)
{
    QSignalSpy spy(ProgressService::instance(), &ProgressService::requestIncrementProgress);
    auto r = renderer();
    MapRenderer::Settings s = plainSettings(f->region, QSize(256, 256));
    ASSERT_FALSE(r->render(s, 0.5f, {}).isNull());
    double sum = 0;
    for (const auto& call : spy)
        sum += call.at(0).toFloat();
    // No layer: 22 of the 32 weights, times the share.
    EXPECT_NEAR(sum, 0.5 * 22.0 / 32.0, 1e-4);
    EXPECT_FLOAT_EQ(MapRenderer::stepWeight(MapRenderer::ProgressStep::TILE_REQUEST), 20.0f / 32.0f);
}

TEST(MapRendererTiles, ZoomCapTileNumbersAndCrop)
{
    // A rectangle 10 km wide: cap 17.
    const QGeoCoordinate origin(46.84, -91.99);
    const QGeoRectangle tenKm(origin, origin.atDistanceAndAzimuth(10000, 90).atDistanceAndAzimuth(1000, 180));
    EXPECT_EQ(MapRenderer::maximumZoomLevel(tenKm), 17);
    EXPECT_EQ(MapRenderer::maximumZoomLevel(QGeoRectangle(origin, origin.atDistanceAndAzimuth(1, 135))), 19);

    // Tile numbers against the standard scheme (checked with the gdal2tiles layout above).
    EXPECT_EQ(MapRenderer::tileAt(QGeoCoordinate(0.0, 0.0), 1), QPoint(1, 1));
    EXPECT_EQ(MapRenderer::tileAt(QGeoCoordinate(85.0, -179.9), 3), QPoint(0, 0));
    const QPoint tile = MapRenderer::tileAt(origin, 15);
    const QGeoRectangle r = MapRenderer::tileGeoRectangle(tile, 15);
    EXPECT_TRUE(r.contains(origin));

    // Crop of a mosaic to a view.
    QImage mosaic(1024, 512, QImage::Format_RGBA8888);
    QSize out(2048, 1024);
    QPointF position(-500, -100);
    const QImage cropped = RendererInternals::cropToViewport(mosaic, QSize(800, 600), out, position, QPointF(0, 0));
    ASSERT_FALSE(cropped.isNull());
    EXPECT_LE(position.x(), 0.0);
    EXPECT_LE(position.y(), 0.0);
    EXPECT_GE(position.x() + out.width(), 800.0);
    EXPECT_LT(cropped.width(), 1024);
}

TEST(BasemapTileSourceTest, OnlyHttpTemplatesWithTileNumbersAndMaskedKeys)
{
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://t.example/{z}/{x}/{y}.png", true},
        {"http://127.0.0.1:8080/{z}/{x}/{y}.png?key={key}", true},
        {"file:///etc/{z}/{x}/{y}", false},
        {"ftp://t.example/{z}/{x}/{y}.png", false},
        {"https://t.example/{z}/{x}.png", false},
        {"https:///{z}/{x}/{y}", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BasemapTileSource::acceptsTemplate(c.url), c.accepted) << c.url;

    BasemapTileSource source;
    source.setKey("s3cr3t");
    source.setTemplate(BasemapTileSource::Style::StreetMap, "https://t.example/s3cr3t/{z}/{x}/{y}.png?key={key}");
    source.setTemplate(BasemapTileSource::Style::SatelliteMapDay, "file:///{z}/{x}/{y}");
    ASSERT_EQ(source.supportedMapTypes().size(), 1);
    const auto builder = source.urlBuilder(source.supportedMapTypes().first().urlTemplate);
    const QUrl url = builder->tileUrl({5, 3, 7});
    EXPECT_EQ(url.path(), "/s3cr3t/5/3/7.png");
    const QString masked = source.maskedUrl(url);
    EXPECT_FALSE(masked.contains("s3cr3t")) << masked.toStdString();
    // A tile that fails with an HTTP error: Qt's text quotes the whole URL, key and all.
    const QString error =
        source.maskedText("Error transferring " + url.toString() + " - server replied: Forbidden", url);
    EXPECT_FALSE(error.contains("s3cr3t")) << error.toStdString();
    EXPECT_TRUE(error.startsWith("Error transferring https://t.example/")) << error.toStdString();
    EXPECT_TRUE(error.endsWith(" - server replied: Forbidden")) << error.toStdString();
}

namespace {

// A 4 x 4 GeoTIFF made by gdal_create whose file then records the time it was taken (seconds
// since the epoch, UTC).
bool writeAcquiredRaster(const std::string& path, std::int64_t acquisitionTimeUtc)
{
    if (!tillora::testing::runCommandChecked("gdal_create -q -of GTiff -ot Float32 -outsize 4 4 -bands 1 -a_srs EPSG:32632 "
                                             "-a_ullr 500000 5000040 500040 5000000 '" + path + "'"))
        return false;
    corv::image::Metadata record;
    if (!corv::imageio::readImageMetadata(path, record, true))
        return false;
    record.tiffMetadata.acquisitionTimeUtc = acquisitionTimeUtc;
    return corv::imageio::writeImageMetadata(path, record);
}

} // namespace

TEST(MapRendererAttribution, CreditsFollowMapTypeAndSatelliteSource)
{
    tillora::testing::guiApplication();
    if (!tillora::testing::hasCommand("gdal_create"))
        GTEST_SKIP() << "gdal_create missing";
    GDALAllRegister();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Credits", {}));
    const std::shared_ptr<Project> project = ProjectService::instance()->currentProject();
    ASSERT_TRUE(project);
    tillora::testing::TempDir rasters;
    // A satellite layer of the open project that came in in 2023; `acquired` > 0: its raster was
    // taken then.
    const auto satelliteLayer = [&](int provider, std::int64_t acquired) -> ImageLayer* {
        data::storage::Layer record;
        record.setUuid(QUuid::createUuid());
        record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
        record.setCreationType(static_cast<int>(application::LayerCreationType::SATELLITE));
        record.satelliteOptions().setSatelliteProviderType(provider);
        record.setCreationDate(QDateTime(QDate(2023, 6, 15), QTime(12, 0), Qt::UTC));
        if (acquired > 0) {
            const std::string path =
                (rasters.path() / (record.uuid().toString(QUuid::WithoutBraces).toStdString() + ".tif")).string();
            EXPECT_TRUE(writeAcquiredRaster(path, acquired));
            EXPECT_TRUE(project->imageManager()->addGeoTiffImage(record.uuid(), QString::fromStdString(path)));
        }
        auto* layer = new ImageLayer(record, project->imageManager());
        project->addLayer(layer);
        return layer;
    };
    constexpr std::int64_t kJuly2021 = 1625140800;   // 2021-07-01 12:00 UTC
    constexpr std::int64_t kMarch2019 = 1552651200;  // 2019-03-15 12:00 UTC
    struct Case {
        application::MapType map;
        int provider; // -1: a plain orthomosaic
        QString expected;
        bool basemap = true;
        bool tiles = true; // the map type's tiles have an address
        std::int64_t acquired = 0; // the raster's acquisition time; 0: no raster
    };
    const QString credit = " | © MapTiler © OpenStreetMap contributors";
    const Case cases[] = {
        {application::MapType::NONE, -1, "Kwarel"},
        {application::MapType::CUSTOM, -1, "Kwarel"},
        // Without an acquisition time the year the layer came in.
        {application::MapType::STREET, 0,
         "Kwarel" + credit + " | Contains modified Copernicus Sentinel data (2023) processed by Sentinel Hub"},
        {application::MapType::SATELLITE, 1, "Kwarel" + credit + " | Satellite imagery © 2023 Vantor"},
        {application::MapType::SATELLITE, 2, "Kwarel" + credit},
        // Imagery taken in another year than it was imported is credited with the year it was taken.
        {application::MapType::STREET, 0,
         "Kwarel" + credit + " | Contains modified Copernicus Sentinel data (2021) processed by Sentinel Hub", true, true,
         kJuly2021},
        {application::MapType::SATELLITE, 1, "Kwarel" + credit + " | Satellite imagery © 2019 Vantor", true, true,
         kMarch2019},
        // The map's credit follows the map type alone, also where no tile was drawn.
        {application::MapType::SATELLITE, -1, "Kwarel" + credit, false},
        {application::MapType::STREET, 1, "Kwarel" + credit + " | Satellite imagery © 2023 Vantor", false},
        {application::MapType::SATELLITE, -1, "Kwarel" + credit, true, false},
        {application::MapType::STREET, 0,
         "Kwarel" + credit + " | Contains modified Copernicus Sentinel data (2023) processed by Sentinel Hub", true, false},
    };
    const auto attribution = [](application::MapType map, bool basemap, AbstractLayer* layer) {
        MapService service;
        service.setMapType(map);
        rendertest::ProbeRenderer renderer(&service);
        MapRenderer::Settings s;
        s.showBasemap = basemap;
        s.layer = layer;
        return renderer.attributionText(s).toStdString();
    };
    for (const auto& c : cases) {
        for (const char* key : {"SatelliteTileUrl", "StreetTileUrl"})
            MapSettings::instance()->setValue("Deployment", key,
                                              c.tiles ? QStringLiteral("https://tiles.invalid/{z}/{x}/{y}.png") : QString());
        ImageLayer* layer = c.provider >= 0 ? satelliteLayer(c.provider, c.acquired) : nullptr;
        EXPECT_EQ(attribution(c.map, c.basemap, layer), c.expected.toStdString());
    }

    // With no project open the credit ends after the map's.
    for (const char* key : {"SatelliteTileUrl", "StreetTileUrl"})
        MapSettings::instance()->setValue("Deployment", key, QStringLiteral("https://tiles.invalid/{z}/{x}/{y}.png"));
    ImageLayer* sentinel = satelliteLayer(0, kJuly2021);
    const std::string withProject = attribution(application::MapType::STREET, true, sentinel);
    EXPECT_NE(withProject.find("Sentinel"), std::string::npos) << withProject;
    ProjectService::instance()->unloadCurrentProject();
    EXPECT_FALSE(ProjectService::instance()->currentProject());
    EXPECT_EQ(attribution(application::MapType::STREET, true, sentinel), ("Kwarel" + credit).toStdString());
    for (const char* key : {"SatelliteTileUrl", "StreetTileUrl"})
        MapSettings::instance()->remove("Deployment", key);
}

TEST_F(MapRendererTest, GivenZoomIsAtLeastThree)
{
    auto r = renderer();
    MapRenderer::Settings s = plainSettings(f->region, QSize(64, 64));
    s.zoomLevel = 2.5;
    s.showBasemap = false;
    ASSERT_FALSE(r->render(s, 1.0f, {}).isNull());
    EXPECT_DOUBLE_EQ(r->lastSettings.zoomLevel, 3.0);
    EXPECT_DOUBLE_EQ(r->lastData.projection.zoomLevel, 3.0);
}

TEST(MapRendererTiles, MosaicRepeatsAlongItsRowAndColumn)
{
    tillora::testing::guiApplication();
    // A mosaic 300 wide at x = 100 in an output 1000 wide: copies at -200, 400 and 700.
    QImage mosaic(300, 50, QImage::Format_ARGB32_Premultiplied);
    mosaic.fill(Qt::blue);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 150; ++x)
            mosaic.setPixelColor(x, y, Qt::red);
    QImage output(1000, 50, QImage::Format_ARGB32_Premultiplied);
    output.fill(Qt::transparent);
    QPainter painter(&output);
    rendertest::ProbeRenderer renderer(nullptr);
    MapRenderer::Settings settings;
    settings.size = output.size();
    renderer.renderBasemap(painter, {mosaic, QPointF(100, 0)}, settings);
    painter.end();
    const std::pair<int, QColor> expected[] = {{50, Qt::blue}, {120, Qt::red}, {300, Qt::blue}, {450, Qt::red},
                                               {620, Qt::blue}, {750, Qt::red}, {900, Qt::blue}};
    for (const auto& [x, colour] : expected)
        EXPECT_EQ(output.pixelColor(x, 25), colour) << x;
}
