// The raster display chain end to end: GeoTIFF layers opened by the image manager, overviews
// built, visible windows read and converted on the worker, served through the image provider and
// placed by MapImageData in a map view over loopback basemap tiles, moved by map-service requests.
#include "TestProduct.h"

#include "agIndex/ColorMapping.h"
#include "kwimage/ImageManager.h"
#include "kwimage/ImageProvider.h"
#include "kwimage/ImageUrls.h"
#include "kwmap/MapImageData.h"
#include "kwmap/MapService.h"
#include "kwmap/MapViewConnector.h"
#include "kwmapview/MapView.h"
#include "kwproject/DynamicMapImageRequester.h"
#include "qtgenerics/services/BackgroundService.h"

#include "testing/LoopbackHttpServer.h"
#include "testing/SharedData.h"
#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickView>
#include <QTest>

#include <gdal.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

// Holds what the whole test process shares: a temporary home, the application object and the
// product instance. googletest runs SetUp before the first test and TearDown after the last, so
// the tests can create views and open rasters without preparing anything themselves.
class Environment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The directories are redirected before the application object exists, so configuration
        // and cache files looked up through these variables land in the temporary directory and
        // not in the user's home.
        home = std::make_unique<tillora::testing::TempDir>();
        ::setenv("XDG_CONFIG_HOME", (home->path() / "config").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home->path() / "cache").c_str(), 1);
        // QGuiApplication keeps referring to argc and argv for as long as it lives, so they must
        // outlast this function; locals would leave it with dangling references.
        static int argc = 1;
        static char name[] = "kwproject_tests";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        QCoreApplication::setOrganizationName(Product::organizationName());
        Product::setInstance(std::make_unique<TestProduct>());
        QCoreApplication::setApplicationName(Product::instance()->name());
        // Without registered drivers GDAL cannot open any file, so this has to come before the
        // first raster is read.
        GDALAllRegister();
        registerMapViewTypes();
    }
    void TearDown() override
    {
        // Worker threads of the images end before the application object goes.
        auto* background = qtgenerics::services::BackgroundService::instance();
        background->stop();
        waitForIdle(background);
        Product::setInstance(nullptr);
        app.reset();
    }
    // Waits until the background work has ended, but no longer than 10 seconds, and then returns
    // without reporting which of the two happened. qWait keeps the event loop running, so that
    // events posted to this thread are still delivered meanwhile; a plain sleep would hold them
    // up.
    static void waitForIdle(qtgenerics::services::BackgroundService* background)
    {
        QElapsedTimer t;
        t.start();
        while (background->hasRunningWork() && t.elapsed() < 10000)
            QTest::qWait(20);
    }
    std::unique_ptr<tillora::testing::TempDir> home;
    std::unique_ptr<QGuiApplication> app;
};
// The initializer registers the environment before main starts the tests. googletest takes over
// the object and deletes it, so nothing here may do so.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new Environment);

// The basemap: every tile one flat magenta PNG, so that transparent raster pixels show it.
QByteArray magentaTile()
{
    // The format has no alpha and PNG is lossless, so the tests can compare basemap pixels with
    // exactly (255, 0, 255).
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(QColor(255, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    return png;
}

// The scene draws one map item for each object in the context property "layers". Position, zoom,
// visibility, picture and matrix are bindings on that object, so filling a MapImageData is enough
// to move or replace the raster. With the cache off, Qt Quick does not keep the pictures by their
// source address.
const char* kScene = R"(
import QtQuick
import Tillora.MapView
Map {
    objectName: "map"
    Repeater {
        model: layers
        delegate: MapQuickItem {
            coordinate: modelData.coordinate
            zoomLevel: modelData.zoomLevel
            visible: modelData.visible
            sourceItem: Image {
                source: modelData.imageSource
                cache: false
                smooth: true
                transform: Matrix4x4 { matrix: modelData.transform }
            }
        }
    }
})";

// One raster layer: its image, requester and placement, the layer's side of the display chain.
struct Layer {
    application::Uuid id = QUuid::createUuid();
    std::shared_ptr<GeoTiffImage> image;
    std::unique_ptr<DynamicMapImageRequester> requester;
    // Unset: the raster is shown plainly; a single-band raster's colour map otherwise.
    ColorMapSettings colorMap;
    // Declared after the requester and therefore destroyed before it. As the context object of the
    // connection below it cuts the connection when it goes, so no result can reach a
    // half-destroyed Layer.
    MapImageData data;
    int results = 0;

    // Opens the raster and wires its results to the placement. The connection captures this and
    // the manager by reference: a Layer must stay at its address, and the manager has to outlive
    // it. If the file cannot be added, image and requester stay null, which is why the tests
    // assert image before using the layer.
    Layer(ImageManager& manager, const std::filesystem::path& path)
    {
        if (!manager.addGeoTiffImage(id, QString::fromStdString(path.string())))
            return;
        image = manager.geoTiffImage(id);
        requester = std::make_unique<DynamicMapImageRequester>();
        data.setZoomLevel(19);
        QObject::connect(requester.get(), &DynamicMapImageRequester::updateMapImageDone, &data,
                         [this, &manager](const readImage::Result& result, const QGeoShape&) {
                             // Failed reads are counted too. Otherwise refresh would wait its full
                             // 30 seconds for a result that has already come back as an error.
                             ++results;
                             if (result.error != readImage::Error::NONE)
                                 return;
                             // The order matters: the picture is stored under its id and the
                             // placement updated before the id is handed to the scene. Once the id
                             // is set, the scene may ask the provider for that picture.
                             manager.addQImage(result.imageId, result.image);
                             data.populate(result.transform);
                             data.setImageId(result.imageId);
                         });
    }
};

// Puts a map into a window, with its basemap served from this process and a map service steering
// it. The server's handler captures this, so a Fixture must not be moved. A scene that fails to
// load leaves map and connector null, so tests have to check map first.
struct Fixture {
    tillora::testing::TempDir dir;
    QByteArray tile = magentaTile();
    // The path of the request is ignored: every tile at every zoom level is the same picture, so
    // the expected basemap colour does not depend on where the map stands.
    tillora::testing::LoopbackHttpServer server{[this](const tillora::testing::HttpRequest&) {
        tillora::testing::HttpResponse r;
        r.headers["Content-Type"] = "image/png";
        r.body = tile.toStdString();
        return r;
    }};
    // Only a first value. The tests register their layers with a manager of their own before the
    // Fixture exists, then put that one here and into the provider, because the provider can serve
    // only pictures its manager holds.
    std::shared_ptr<ImageManager> manager = std::make_shared<ImageManager>();
    // A raw pointer because the QML engine takes ownership in addImageProvider.
    ImageProvider* provider = new ImageProvider;
    QQuickView view;
    MapView* map = nullptr;
    MapService service;
    std::unique_ptr<MapViewConnector> connector;

    Fixture(const QList<QObject*>& layers)
    {
        provider->setImageManager(manager);
        view.engine()->addImageProvider(imageurls::imageProviderName(), provider);
        // Has to be set before the component is created, since the Repeater reads "layers" while
        // the scene is being built.
        view.rootContext()->setContextProperty("layers", QVariant::fromValue(layers));
        view.setColor(Qt::white);
        view.setResizeMode(QQuickView::SizeRootObjectToView);
        view.resize(1280, 720);
        // The view gets no root object. The map is created by hand below and sized to the same
        // 1280 x 720, because the resize mode has no root to act on.
        view.setContent(QUrl(), nullptr, nullptr);
        QQmlComponent component(view.engine());
        component.setData(kScene, QUrl());
        map = qobject_cast<MapView*>(component.create(view.rootContext()));
        if (!map)
            return;
        map->setParentItem(view.contentItem());
        map->setSize(QSizeF(1280, 720));
        map->setPluginParameters({{"satellite_url", QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"}});
        service.setMapType(application::MapType::SATELLITE);
        // Joins the service to this map under the position LEFT. The tests pass the same position
        // with each request to the service, which is how the requests reach this map.
        connector = std::make_unique<MapViewConnector>(&service, map, application::MapPosition::LEFT);
        view.show();
    }

    // Asks every layer for the map's visible window at its zoom, as the layer does on map changes.
    bool refresh(std::vector<Layer*> layers)
    {
        // The counters are never reset, so their values are noted before the requests go out. A
        // result from an earlier view is then not taken for an answer to this one.
        std::vector<int> before;
        for (auto* l : layers)
            before.push_back(l->results);
        service.withViewport(application::MapPosition::LEFT, &service,
                             [&](const QGeoShape& region, QSize, const QGeoCoordinate&, double zoom) {
                                 // Not interactive: the overviews are built without the low-disk
                                 // question, and a failure shows no notification.
                                 for (auto* l : layers)
                                     l->requester->requestUpdateMapImage(l->image, l->id, region, zoom, false,
                                                                         {1, 0.0f}, {}, false, l->colorMap);
                             });
        // Finished when each layer has at least one new result and the basemap tiles are complete.
        // The wait keeps the event loop running so that results can be delivered. If a layer gets
        // no answer, or the viewport callback is not run, it gives up after 30 seconds with false,
        // and the tests stop there.
        const bool done = QTest::qWaitFor([&] {
            for (std::size_t i = 0; i < layers.size(); ++i)
                if (layers[i]->results == before[i])
                    return false;
            return map->tilesComplete();
        }, 30000);
        return done;
    }

    QImage grab()
    {
        // refresh waits for results and tiles, not for drawing, so the picture is taken only after
        // further frames.
        return tillora::testing::grabAfterFrames(view, *map, 3);
    }
};

// GDAL's own read of the whole raster, band by band (bands 1-based).
std::vector<std::vector<double>> gdalBands(const std::filesystem::path& path, int& width, int& height)
{
    // Gives the tests reference values that do not pass through the display chain. A file that
    // cannot be opened yields no bands and leaves width and height untouched. A band that cannot
    // be read stays in the list as an empty vector, so the number of bands alone does not prove
    // that all were read.
    GDALDatasetH ds = GDALOpen(path.c_str(), GA_ReadOnly);
    std::vector<std::vector<double>> bands;
    if (!ds)
        return bands;
    width = GDALGetRasterXSize(ds);
    height = GDALGetRasterYSize(ds);
    for (int b = 1; b <= GDALGetRasterCount(ds); ++b) {
        // Values lie row after row, so row r and column c are found at r * width + c. The cast
        // comes before the multiplication so that a large raster does not overflow int.
        std::vector<double> values(static_cast<std::size_t>(width) * height);
        if (GDALRasterIO(GDALGetRasterBand(ds, b), GF_Read, 0, 0, width, height, values.data(), width, height,
                         GDT_Float64, 0, 0) != CE_None)
            values.clear();
        bands.push_back(std::move(values));
    }
    GDALClose(ds);
    return bands;
}

std::filesystem::path artifactPath(const std::string& name)
{
    // Without the variable the pictures go to the working directory. The directory is not created
    // here, and the callers ignore the result of save, so a picture that cannot be written does
    // not fail a test.
    const char* dir = std::getenv("TILLORA_ARTIFACT_DIR");
    return std::filesystem::path(dir ? dir : ".") / name;
}

// Two pairs of counters: raster pixels compared and those off in colour, then the same for pixels
// where the basemap should show. The totals let a test notice that too few pixels were in view for
// the error counts to mean anything.
struct ColourCheck {
    int checked = 0;
    int far = 0;
    int basemapChecked = 0;
    int basemapFar = 0;
};

// Every 5th source pixel whose 3 x 3 neighbourhood is all opaque must show a colour inside the
// neighbourhood's range (interpolation); every pixel inside a transparent neighbourhood the basemap.
ColourCheck checkOrthophoto(const QImage& shot, const MapView& map, const corv::geoimage::GeoImageTransform& t,
                            const std::vector<std::vector<double>>& bands, int width, int height)
{
    ColourCheck check;
    // Bands count from 0 here, and index 3 is read as the alpha channel. The caller has to make
    // sure that there are four bands.
    const auto at = [&](int b, int r, int c) { return bands[b][static_cast<std::size_t>(r) * width + c]; };
    // The outermost rows and columns are left out because their 3 x 3 neighbourhood would reach
    // beyond the raster.
    for (int r = 1; r < height - 1; ++r)
        for (int c = 1; c < width - 1; ++c) {
            // A neighbourhood mixing opaque and transparent pixels ends with both flags false and
            // is skipped, since raster and basemap may blend there.
            bool opaque = true, clear = true;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) {
                    opaque = opaque && at(3, r + dr, c + dc) == 255;
                    clear = clear && at(3, r + dr, c + dc) == 0;
                }
            // Transparent pixels are all checked, opaque ones only on a grid, such as (2, 2), (2,
            // 7) and (7, 2), one in 25.
            if (!clear && !(opaque && r % 5 == 2 && c % 5 == 2))
                continue;
            // The half pixel leads to the centre of the source pixel; whole numbers would give its
            // corner, where four pixels meet.
            const auto ll = t.pixelToLatLng(r + 0.5, c + 0.5);
            const QPointF p = map.fromCoordinate(QGeoCoordinate(ll.latitude, ll.longitude));
            if (std::isnan(p.x()))
                continue;
            const QRgb screen = shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
            if (clear) {
                ++check.basemapChecked;
                if (screen != qRgb(255, 0, 255))
                    ++check.basemapFar;
                continue;
            }
            ++check.checked;
            const int channel[3] = {qRed(screen), qGreen(screen), qBlue(screen)};
            for (int b = 0; b < 3; ++b) {
                // The limits start crossed over so that the first value replaces both. If a
                // channel runs from 100 to 120 in the neighbourhood, screen values from 97 to 123
                // are accepted.
                double lo = 255, hi = 0;
                for (int dr = -1; dr <= 1; ++dr)
                    for (int dc = -1; dc <= 1; ++dc) {
                        lo = std::min(lo, at(b, r + dr, c + dc));
                        hi = std::max(hi, at(b, r + dr, c + dc));
                    }
                if (channel[b] < lo - 3 || channel[b] > hi + 3) {
                    ++check.far;
                    // A pixel counts as far once, however many of its channels are off.
                    break;
                }
            }
        }
    return check;
}

} // namespace

TEST(MapDisplayChain, OrthophotoAndLandsatOverLoopbackTiles)
{
    TILLORA_REQUIRE_SHARED_DATA(orthoSource, "webodm_fixtures/orthophoto.tif");
    TILLORA_REQUIRE_SHARED_DATA(landsatSource, "satellite/L7_ETMs.tif");
    Fixture* fixture = nullptr;
    tillora::testing::TempDir copies;
    // Overview builds write into the files: the layers work on copies.
    const auto ortho = copies.path() / "orthophoto.tif";
    const auto landsat = copies.path() / "L7_ETMs.tif";
    std::filesystem::copy_file(orthoSource, ortho);
    std::filesystem::copy_file(landsatSource, landsat);

    auto manager = std::make_shared<ImageManager>();
    // The layers are declared before the Fixture because the scene binds to their data. Being
    // destroyed in reverse order, the scene goes first and the layers afterwards.
    Layer orthoLayer(*manager, ortho);
    Layer landsatLayer(*manager, landsat);
    ASSERT_TRUE(orthoLayer.image && landsatLayer.image);
    Fixture f({&orthoLayer.data, &landsatLayer.data});
    f.manager = manager;
    f.provider->setImageManager(manager);
    fixture = &f;
    ASSERT_TRUE(f.map);

    int width = 0, height = 0;
    const auto bands = gdalBands(ortho, width, height);
    ASSERT_EQ(bands.size(), 4u);
    const auto& t = orthoLayer.image->geoImageTransform();

    struct View {
        double zoom;
        double bearing;
    };
    for (const View v : {View{19, 0}, View{20, 0}, View{20, 30}}) {
        const auto centre = t.pixelToLatLng(106, 106);
        f.service.moveMapToCoordinate(application::MapPosition::LEFT, QGeoCoordinate(centre.latitude, centre.longitude));
        // zoomMap takes a difference, not a level: going from 19 to 20 passes 1, and the third
        // view, already at 20, passes 0.
        f.service.zoomMap(application::MapPosition::LEFT, static_cast<float>(v.zoom - f.map->zoomLevel()));
        f.map->setBearing(v.bearing);
        // The windows are requested only after position, zoom and bearing are set, because what is
        // read depends on the viewport.
        ASSERT_TRUE(f.refresh({&orthoLayer, &landsatLayer}));
        const QImage shot = f.grab();
        const auto check = checkOrthophoto(shot, *f.map, t, bands, width, height);
        // Guards the next check: with hardly any pixel in view, a small number of wrong ones would
        // prove nothing. Up to one in a hundred may be off, by integer division, so 250 checked
        // pixels allow 2.
        EXPECT_GT(check.checked, 200) << v.zoom << " " << v.bearing;
        EXPECT_LE(check.far, check.checked / 100) << v.zoom << " " << v.bearing << ": " << check.far;
        if (v.zoom == 19) {
            EXPECT_GT(check.basemapChecked, 4); // the transparent corner is in view
        }
        EXPECT_EQ(check.basemapFar, 0) << v.zoom << " " << v.bearing;
        if (v.bearing != 0)
            shot.save(QString::fromStdString(artifactPath("map_display_chain_orthophoto.png").string()));
    }

    // The Landsat subset: moved there by the map service, its footprint covered by its pixels.
    const auto& lt = landsatLayer.image->geoImageTransform();
    // From (0, 0) to (rows, cols) spans the outer edges of the raster, so the whole footprint is
    // brought into view and not just the area between pixel centres.
    const auto tl = lt.pixelToLatLng(0, 0), br = lt.pixelToLatLng(static_cast<double>(lt.rows), static_cast<double>(lt.cols));
    // The loop above left the map turned by 30 degrees.
    f.map->setBearing(0);
    f.service.moveMapToBounds(application::MapPosition::LEFT,
                              QGeoRectangle(QGeoCoordinate(tl.latitude, tl.longitude),
                                            QGeoCoordinate(br.latitude, br.longitude)),
                              false);
    ASSERT_TRUE(f.refresh({&orthoLayer, &landsatLayer}));
    const QImage shot = f.grab();
    shot.save(QString::fromStdString(artifactPath("map_display_chain_landsat.png").string()));
    int inside = 0, magenta = 0;
    // Nine points at a quarter, half and three quarters of each side, well away from the edges.
    // Unlike in checkOrthophoto, a point without a screen position is an error here, because the
    // map was just moved to these bounds.
    for (double fr : {0.25, 0.5, 0.75})
        for (double fc : {0.25, 0.5, 0.75}) {
            const auto ll = lt.pixelToLatLng(fr * lt.rows, fc * lt.cols);
            const QPointF p = f.map->fromCoordinate(QGeoCoordinate(ll.latitude, ll.longitude));
            ASSERT_FALSE(std::isnan(p.x()));
            ++inside;
            if (shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y())) == qRgb(255, 0, 255))
                ++magenta;
        }
    EXPECT_EQ(magenta, 0) << inside;
    // Outside the raster the basemap shows.
    const QPointF outside = f.map->fromCoordinate(QGeoCoordinate(tl.latitude + (tl.latitude - br.latitude) * 0.2, tl.longitude));
    // The point lies a fifth of the raster's height above its top edge: with edges at 10 and 5
    // degrees it would be at 11. If it has no screen position, the check is left out.
    if (!std::isnan(outside.x())) {
        EXPECT_EQ(shot.pixel(static_cast<int>(outside.x()), static_cast<int>(outside.y())), qRgb(255, 0, 255));
    }
    (void)fixture;
}

TEST(MapDisplayChain, SurfaceModelThroughAColourRamp)
{
    TILLORA_REQUIRE_SHARED_DATA(dsmSource, "fieldimager_dsm/EX_DSM0.tif");
    tillora::testing::TempDir copies;
    const auto dsm = copies.path() / "EX_DSM0.tif";
    std::filesystem::copy_file(dsmSource, dsm);
    auto manager = std::make_shared<ImageManager>();
    Layer layer(*manager, dsm);
    ASSERT_TRUE(layer.image);
    ASSERT_TRUE(layer.image->isSingleBandFloat());
    // The layer's colour map over the raster's whole value range, as an image layer sets it up.
    const double lo = layer.image->displayMinValue(), hi = layer.image->displayMaxValue();
    // Values outside lo to hi are made transparent, so the basemap shows there. The comparison
    // below therefore skips them.
    ColorMapData colorMap(application::ColorMode::TURBO, application::ColorMapEqualizationMode::DISABLED,
                          application::ColorMapOutOfBoundsMode::TRANSPARENT, {lo, hi});
    colorMap.updateImageBasedProperties({lo, hi}, {lo, hi}, layer.image->pixelSizeInMeters(),
                                        static_cast<double>(layer.image->height()),
                                        static_cast<double>(layer.image->width()));
    ASSERT_TRUE(colorMap.isValid());
    const auto range = colorMap.renderRange(true);
    // Has to be filled before refresh, which passes it along with the request; left unset, the
    // raster would be shown plainly.
    layer.colorMap = {colorMap.mode(), colorMap.equalizationMode(), colorMap.outOfBoundsMode(), range.min, range.max};
    Fixture f({&layer.data});
    f.manager = manager;
    f.provider->setImageManager(manager);
    ASSERT_TRUE(f.map);
    const auto& t = layer.image->geoImageTransform();
    const auto tl = t.pixelToLatLng(0, 0), br = t.pixelToLatLng(static_cast<double>(t.rows), static_cast<double>(t.cols));
    f.service.moveMapToBounds(application::MapPosition::LEFT,
                              QGeoRectangle(QGeoCoordinate(tl.latitude, tl.longitude),
                                            QGeoCoordinate(br.latitude, br.longitude)),
                              false);
    ASSERT_TRUE(f.refresh({&layer}));
    const QImage shot = f.grab();
    shot.save(QString::fromStdString(artifactPath("map_display_chain_dsm.png").string()));

    int width = 0, height = 0;
    const auto bands = gdalBands(dsm, width, height);
    ASSERT_EQ(bands.size(), 1u);
    // The expected colour comes straight from the ramp, and the value it is computed from comes
    // from GDAL's own read, so what is compared is the picture as drawn against the raster's own
    // values.
    const auto stops = corv::agIndex::colorRampStops(static_cast<std::int32_t>(application::ColorMode::TURBO));
    int checked = 0, far = 0;
    // Samples a coarse grid that keeps 20 pixels away from the raster's edges.
    for (int r = 20; r < height - 20; r += 37)
        for (int c = 20; c < width - 20; c += 23) {
            const double v = bands[0][static_cast<std::size_t>(r) * width + c];
            // Written as a negated range test so that NaN is skipped as well: every comparison
            // with NaN is false, and a test for v < lo or v > hi would let it through.
            if (!(v >= lo && v <= hi))
                continue;
            const auto ll = t.pixelToLatLng(r + 0.5, c + 0.5);
            const QPointF p = f.map->fromCoordinate(QGeoCoordinate(ll.latitude, ll.longitude));
            if (std::isnan(p.x()))
                continue;
            // The value is scaled to the ramp's 0 to 1: lo gives 0, hi gives 1 and a value halfway
            // gives 0.5.
            const auto expected = corv::agIndex::rampColor(stops, static_cast<float>((v - lo) / (hi - lo)));
            const QRgb screen = shot.pixel(static_cast<int>(p.x()), static_cast<int>(p.y()));
            ++checked;
            // The view shows the raster reduced several times: neighbouring values mix in.
            if (std::abs(qRed(screen) - expected[0]) > 40 || std::abs(qGreen(screen) - expected[1]) > 40 ||
                std::abs(qBlue(screen) - expected[2]) > 40)
                ++far;
        }
    // As with the orthophoto, a minimum number of samples keeps the share below meaningful. Fewer
    // than one in twenty may be off: with 400 checked, at most 19.
    EXPECT_GT(checked, 300);
    EXPECT_LT(far, checked / 20) << far << " of " << checked;
}
