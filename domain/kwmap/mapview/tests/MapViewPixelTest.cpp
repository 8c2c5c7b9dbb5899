/*
 * Renders the map in a real window and checks the pixels. Tiles are cut from test rasters with
 * GDAL, served by a local HTTP server and fetched by the view as from any provider; the grabbed
 * frame is then compared with a mosaic painted directly from the same PNG files. Further tests
 * draw polygons and lines without a basemap and probe single pixels at known coordinates. Tests
 * that compare tiles must wait for tilesComplete() before they grab, as downloads finish
 * asynchronously.
 */
#include "kwmapview/MapQuickItem.h"
#include "kwmapview/MapShapeItems.h"
#include "kwmapview/MapView.h"

#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/SharedData.h"
#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// Sets up the GUI application and the QML types once, before the first test runs.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps a reference to argc and uses argv for its whole life, so these
        // must not be locals of the call.
        static int argc = 1;
        static char name[] = "kwmapview_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance())
            app = new QGuiApplication(argc, argv);
        registerMapViewTypes();
    }
    QGuiApplication* app = nullptr;
};
// Registered during static initialisation, so that the environment is in place before the tests
// are started. GoogleTest takes ownership of it.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// Binary mode keeps the PNG bytes as they are. A file that cannot be opened gives an empty string.
std::string readBinary(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Serves a gdal2tiles --xyz folder as a tile server does: tiles outside the raster are empty
// transparent PNGs; all may be cached for a day.
tillora::testing::HttpResponse serveTiles(const std::filesystem::path& root, const tillora::testing::HttpRequest& r)
{
    // Built on the first request and reused for later ones.
    static const std::string empty = [] {
        QImage blank(256, 256, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "PNG");
        return png.toStdString();
    }();
    tillora::testing::HttpResponse response;
    // The leading slash is cut off because appending an absolute path would replace the root
    // instead of extending it.
    const std::filesystem::path file = root / r.target.substr(1);
    if (r.target.find("..") != std::string::npos) {
        response.status = 404;
        response.reason = "Not Found";
        return response;
    }
    response.headers["Content-Type"] = "image/png";
    // The response must be storable, or the test that opens a second view would find nothing in
    // its disk cache.
    response.headers["Cache-Control"] = "max-age=86400";
    // A missing file is still a success with a blank image, so the view records a loaded tile and
    // not a failure.
    response.body = std::filesystem::is_regular_file(file) ? readBinary(file) : empty;
    return response;
}

// A window holding one map that fills it. The map is a child of the window's content item and goes
// with the window, so the raw pointer is valid as long as this object lives.
struct MapWindow {
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    MapView* map = nullptr;

    MapWindow(QSize size, const QVariantMap& parameters, const QGeoCoordinate& centre, double zoom, double bearing)
    {
        window->setColor(Qt::white);
        window->resize(size);
        map = new MapView(window->contentItem());
        // The size comes first: with an empty view there are no visible tiles, and the setters
        // below would request nothing.
        map->setSize(size);
        map->setPluginParameters(parameters);
        // Type 1 selects the satellite_url template from the parameters.
        map->setActiveMapType(1);
        map->setCenter(centre);
        map->setZoomLevel(zoom);
        map->setBearing(bearing);
        window->show();
    }

    // After the tiles are in: two frames drawn with them, then the window's pixels.
    QImage grab() { return tillora::testing::grabAfterFrames(*window, *map); }
};

// The mosaic of the served PNGs over white, at the view's pixel positions.
QImage expectedMosaic(const MapView& map, const std::filesystem::path& tiles, QSize size, double extraScale = 1.0)
{
    // Uses the view only for its camera and its list of tiles; positions and pixels are worked out
    // here anew. No rotation is applied, so the result is meaningful for bearing 0 only.
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    // At scale 1 pixels are copied one to one, and smoothing could only alter them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, extraScale != 1.0);
    const int z = map.tileZoom();
    // World width in pixels: 256 = 2^8 at zoom 0, doubled with each level.
    const double world = std::exp2(map.zoomLevel() + 8);
    const QPointF o = MapCamera::mercator(map.center());
    for (const TileKey& key : map.visibleTiles()) {
        const auto file = tiles / std::to_string(key.z) / std::to_string(key.x) / (std::to_string(key.y) + ".png");
        QImage tile;
        // Tiles outside the raster have no file. The server sends them as transparent images, so
        // leaving the white background gives the same picture.
        if (!tile.load(QString::fromStdString(file.string())))
            continue;
        const double left = size.width() / 2.0 + (key.x / std::exp2(z) - o.x()) * world;
        const double top = size.height() / 2.0 + (key.y / std::exp2(z) - o.y()) * world;
        // The caller passes 2 to the power of the zoom's fraction: at zoom 9.5 that is about
        // 1.414, and a tile becomes some 362 pixels wide.
        const double side = 256 * extraScale;
        if (extraScale == 1.0)
            painter.drawImage(QPointF(std::round(left), std::round(top)), tile);
        else
            painter.drawImage(QRectF(left, top, side, side), tile);
    }
    return out;
}

// Counts pixels whose largest channel difference exceeds the tolerance, and can also return the
// mean of that difference. For (10, 20, 30) against (12, 20, 25) it is 5. The loops follow the
// size of the first image, so the second must be at least as large.
int differingPixels(const QImage& a, const QImage& b, int tolerance, double* meanDifference = nullptr)
{
    int count = 0;
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                    std::abs(qBlue(p) - qBlue(q))});
            total += d;
            if (d > tolerance)
                ++count;
        }
    if (meanDifference)
        *meanDifference = total / (a.width() * a.height());
    return count;
}

// Cuts a raster into a z/x/y folder of PNGs within a temporary directory. ok stays false if a GDAL
// command fails, and tests must check it before they use the folder.
struct TileFolder {
    tillora::testing::TempDir dir;
    std::filesystem::path tiles;
    bool ok = false;

    TileFolder(const std::filesystem::path& source, const std::string& zooms, bool threeBandVrt = false)
    {
        tiles = dir.path() / "tiles";
        std::string input = source.string();
        if (threeBandVrt) {
            // The virtual raster holds no pixels of its own; it only presents bands 3, 2 and 1 of
            // the source as red, green and blue.
            input = (dir.path() / "rgb.vrt").string();
            if (!tillora::testing::runCommandChecked("gdal_translate -q -of VRT -b 3 -b 2 -b 1 " + source.string() +
                                                     " " + input))
                return;
        }
        ok = tillora::testing::runCommandChecked("gdal2tiles.py -q --xyz -z " + zooms + " -w none " + input + " " +
                                                 tiles.string())
                 .has_value();
    }
};

} // namespace

// At a whole zoom each tile pixel should land on one screen pixel, so the frame must match the
// mosaic almost exactly. A second view then has to produce the same frame from the disk cache
// alone.
TEST(MapViewPixels, IntegerZoomEqualsTheServedMosaicAndUsesTheDiskCache)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    if (!tillora::testing::hasCommand("gdal2tiles.py")) GTEST_SKIP() << "gdal2tiles.py missing";
    // The views open at zoom 19, so level 19 has to be among those cut.
    TileFolder folder(ortho, "18-19");
    ASSERT_TRUE(folder.ok);
    tillora::testing::LoopbackHttpServer server(
        [&](const tillora::testing::HttpRequest& r) { return serveTiles(folder.tiles, r); });
    const QVariantMap parameters{
        {"satellite_url", QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"},
        {"cache_directory", QString::fromStdString((folder.dir.path() / "cache").string())},
        {"maximum_zoom_level", 22}};
    const QGeoCoordinate centre(46.84265, -91.99379); // the orthophoto's centre area
    const QSize size(640, 480);
    QImage first;
    std::size_t requestsAfterFirst = 0;
    {
        // The block ends this view before the next one opens. Its in-memory tiles go with it, and
        // only the cache folder is left to serve the second view.
        MapWindow view(size, parameters, centre, 19, 0);
        // Without a size there are no visible tiles and tilesComplete() would be true at once, so
        // mapReady() is asked for as well.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.map->tilesComplete() && view.map->mapReady(); }));
        first = view.grab();
        const QImage expected = expectedMosaic(*view.map, folder.tiles, size);
        // One level per channel is allowed for rounding in blending.
        EXPECT_EQ(differingPixels(first, expected, 1), 0);
        requestsAfterFirst = server.requests().size();
        EXPECT_GT(requestsAfterFirst, 0u);
        // Each tile once.
        std::set<std::string> targets;
        for (const auto& r : server.requests())
            targets.insert(r.target);
        // A set drops duplicates, so equal sizes mean that no tile was requested twice.
        EXPECT_EQ(targets.size(), server.requests().size());
        first.save("/tmp/i27_first.png");
        expected.save("/tmp/i27_expected.png");
    }
    {
        // A new view with the same cache folder: nothing goes over the network.
        MapWindow view(size, parameters, centre, 19, 0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.map->tilesComplete(); }));
        const QImage second = view.grab();
        // The server saw no further request, so the tiles came from the folder.
        EXPECT_EQ(server.requests().size(), requestsAfterFirst);
        // Same tiles and same camera, hence no tolerance at all.
        EXPECT_EQ(differingPixels(first, second, 0), 0);
    }
}

// At zoom 9.5 the view shows level 9 tiles enlarged by the square root of 2. It is compared by
// mean difference, since the graphics filter and QPainter interpolate slightly differently.
TEST(MapViewPixels, HalfZoomStepsScaleTheMosaic)
{
    TILLORA_REQUIRE_SHARED_DATA(satellite, "satellite/L7_ETMs.tif");
    if (!tillora::testing::hasCommand("gdal2tiles.py")) GTEST_SKIP() << "gdal2tiles.py missing";
    TileFolder folder(satellite, "9-10", true);
    ASSERT_TRUE(folder.ok);
    tillora::testing::LoopbackHttpServer server(
        [&](const tillora::testing::HttpRequest& r) { return serveTiles(folder.tiles, r); });
    const QVariantMap parameters{{"satellite_url", QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"}};
    const auto info = tillora::testing::runCommand("gdalinfo -json " + satellite.string());
    // Centre of the Landsat subset from gdalinfo's WGS 84 extent.
    const auto pos = info.find("\"wgs84Extent\"");
    ASSERT_NE(pos, std::string::npos);
    std::vector<double> numbers;
    std::string tail = info.substr(pos);
    for (std::size_t i = 0; i < tail.size() && numbers.size() < 10;) {
        if (std::isdigit(static_cast<unsigned char>(tail[i])) || tail[i] == '-') {
            std::size_t used = 0;
            numbers.push_back(std::stod(tail.substr(i), &used));
            i += used;
        } else {
            ++i;
        }
    }
    ASSERT_GE(numbers.size(), 4u);
    double lonSum = 0, latSum = 0;
    for (int k = 0; k < 4; ++k) {
        lonSum += numbers[2 * k];
        latSum += numbers[2 * k + 1];
    }
    const QGeoCoordinate centre(latSum / 4, lonSum / 4);
    const QSize size(512, 512);
    MapWindow exact(size, parameters, centre, 9, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return exact.map->tilesComplete(); }));
    EXPECT_EQ(differingPixels(exact.grab(), expectedMosaic(*exact.map, folder.tiles, size), 1), 0);

    MapWindow half(size, parameters, centre, 9.5, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return half.map->tilesComplete(); }));
    double mean = 0;
    // No channel can differ by more than 255, so the count is of no use here and only the mean is
    // taken.
    differingPixels(half.grab(), expectedMosaic(*half.map, folder.tiles, size, std::sqrt(2.0)), 255, &mean);
    EXPECT_LT(mean, 3.0);
}

// Checks that shapes are drawn where fromCoordinate() says, both north-up and turned by 30
// degrees.
TEST(MapViewPixels, PolygonAndPolylineLandWhereTheCoordinatesAre)
{
    for (const double bearing : {0.0, 30.0}) {
        MapWindow view(QSize(400, 300), {}, QGeoCoordinate(46.8427, -91.9944), 17, bearing);
        view.map->setActiveMapType(0); // no basemap: white background
        auto* polygon = new MapPolygon(view.map);
        polygon->setColor(Qt::red);
        // Without a border the probes near the corners meet either the fill or the background.
        polygon->setBorderWidth(0);
        const QList<QGeoCoordinate> area = {{46.8435, -91.9955}, {46.8435, -91.9935}, {46.8420, -91.9935},
                                            {46.8420, -91.9955}};
        polygon->setPath(area);
        auto* line = new MapPolyline(view.map);
        line->setLineColor(Qt::blue);
        line->setLineWidth(3);
        // The line runs 0.0002 degrees south of the polygon, about 27 pixels at this zoom, so it
        // stays clear of the corner probes.
        line->setPath({{46.8418, -91.9960}, {46.8418, -91.9930}});
        const QImage shot = view.grab();
        // Reads the grabbed pixel that contains a coordinate, shifted by an optional pixel offset.
        // Flooring picks the containing pixel, whereas rounding could pick its neighbour.
        const auto at = [&](const QGeoCoordinate& c, double dx = 0, double dy = 0) {
            const QPointF p = view.map->fromCoordinate(c) + QPointF(dx, dy);
            return shot.pixel(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
        };
        // The middle of the area: halfway between latitudes 46.8435 and 46.8420, and between
        // longitudes -91.9955 and -91.9935.
        EXPECT_EQ(at({46.84275, -91.9945}), qRgb(255, 0, 0)) << bearing;
        EXPECT_EQ(at({46.8418, -91.9945}), qRgb(0, 0, 255)) << bearing;
        // Around each corner: red just inside, white just outside (within a pixel or two).
        const QPointF centre = view.map->fromCoordinate({46.84275, -91.9945});
        for (const auto& corner : area) {
            const QPointF p = view.map->fromCoordinate(corner);
            QPointF towards = centre - p;
            // Reduced to length 1, so that the factor 3 below means three pixels towards or away
            // from the middle at either bearing.
            towards /= std::hypot(towards.x(), towards.y());
            EXPECT_EQ(at(corner, 3 * towards.x(), 3 * towards.y()), qRgb(255, 0, 0)) << bearing;
            EXPECT_EQ(at(corner, -3 * towards.x(), -3 * towards.y()), qRgb(255, 255, 255)) << bearing;
        }
    }
}

// A dashed border: along the top edge the line alternates between the border colour and the
// background in runs of the pattern's lengths; a solid border covers the edge throughout.
TEST(MapViewPixels, DashedBorderLeavesGapsOfItsPattern)
{
    MapWindow view(QSize(400, 300), {}, QGeoCoordinate(46.8427, -91.9944), 17, 0);
    view.map->setActiveMapType(0); // no basemap: white background
    auto* polygon = new MapPolygon(view.map);
    polygon->setColor(Qt::transparent);
    polygon->setBorderColor(Qt::black);
    polygon->setBorderWidth(2);
    polygon->setPath({{46.8435, -91.9955}, {46.8435, -91.9935}, {46.8420, -91.9935}, {46.8420, -91.9955}});
    // Walks along the top edge and returns the dark columns, the light ones and the number of
    // changes between them.
    const auto edgeRuns = [&](const QImage& shot) {
        // Starts and ends 0.0002 degrees inside the corners, about 19 pixels, so that the vertical
        // borders are not counted as part of the edge.
        const QPointF left = view.map->fromCoordinate({46.8435, -91.9953});
        const QPointF right = view.map->fromCoordinate({46.8435, -91.9937});
        const int y = int(std::lround(left.y()));
        int dark = 0, light = 0, switches = 0;
        bool previous = false;
        for (int x = int(left.x()); x < int(right.x()); ++x) {
            // A border 2 pixels wide is centred on the edge and may fall on the row above, so a
            // column is dark if either row is.
            const bool isDark = qGray(shot.pixel(x, y)) < 128 || qGray(shot.pixel(x, y - 1)) < 128;
            (isDark ? dark : light) += 1;
            // The first column has no predecessor and must not count as a change.
            switches += x > int(left.x()) && isDark != previous;
            previous = isDark;
        }
        return std::array<int, 3>{dark, light, switches};
    };
    const auto solid = edgeRuns(view.grab());
    EXPECT_EQ(solid[1], 0) << "a solid border has no gaps";
    polygon->setBorderDashPattern({8, 5});
    const auto dashed = edgeRuns(view.grab());
    const int length = dashed[0] + dashed[1];
    // The walk covers 0.0016 degrees, about 149 pixels at zoom 17, which leaves enough dashes for
    // the averages below to mean something.
    ASSERT_GT(length, 100);
    // 8 on, 5 off: about 8/13 of the edge is dark, with a change every 6.5 pixels on average.
    EXPECT_NEAR(double(dashed[0]) / length, 8.0 / 13.0, 0.1);
    // For 149 columns that is about 23 changes, with 11 either way allowed for where the pattern
    // starts and for soft dash ends.
    EXPECT_NEAR(double(dashed[2]), 2.0 * length / 13.0, length / 13.0);
}
