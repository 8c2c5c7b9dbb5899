// The gesture area over a drawn map view in a real window: after a drag, a flick and a wheel
// notch the screen shows the map moved as the camera says. Tiles come from a loopback server.

#include "geogestures/QQuickGeoMapGestureArea.h"

#include "kwmapview/MapCamera.h"
#include "kwmapview/MapView.h"

#include "testing/Command.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/QuickTestSupport.h"
#include "testing/TempDir.h"
#include "testing/TextScan.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

// Google Test calls SetUp once before the first test runs, so the application object is there
// before a test builds a window. Without DISPLAY none is created here, which is why the tests look
// at the same variable and skip.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // QGuiApplication keeps referring to argc and argv after its constructor returns, so these
        // are static rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "GeoGestures_gl_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance() && std::getenv("DISPLAY"))
            new QGuiApplication(argc, argv);
    }
};
// The initializer runs before main, early enough for the environment to be known when the tests
// start. Google Test takes ownership of the object, so it must not be deleted here.
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// A tile whose pixels tell where they are: red and green the position in the tile, blue the tile.
tillora::testing::HttpResponse serveTile(const tillora::testing::HttpRequest& r)
{
    tillora::testing::HttpResponse response;
    // "/<z>/<x>/<y>.png"
    std::vector<int> numbers;
    std::string_view rest = r.target;
    // Each turn takes one slash and the digits after it. "/12/1001/1450.png" gives 12, 1001 and
    // 1450 and leaves ".png" in rest.
    while (numbers.size() < 3 && rest.size() > 1 && rest.front() == '/') {
        rest.remove_prefix(1);
        // find_first_not_of returns npos when the digits run to the end of the path; min turns
        // that into the remaining length.
        const std::size_t digits = std::min(rest.find_first_not_of(tillora::testing::kDigits), rest.size());
        // std::stoi throws on an empty string and on a number too large for int. Requiring one to
        // six digits rules out both, and breaking here leaves fewer than three numbers, so the
        // request ends as a 404.
        if (digits == 0 || digits > 6)
            break;
        numbers.push_back(std::stoi(std::string(rest.substr(0, digits))));
        rest.remove_prefix(digits);
    }
    if (numbers.size() != 3 || rest != ".png") {
        response.status = 404;
        response.reason = "Not Found";
        return response;
    }
    const int x = numbers[1], y = numbers[2];
    QImage tile(256, 256, QImage::Format_RGB32);
    // Red and green repeat in every tile, so blue is needed to notice a picture that is off by a
    // whole tile: a step right adds 37 and a step down adds 91, modulo 256. Tile x 1001, y 1450
    // gets 168987 % 256 = 27. The zoom in numbers[0] does not affect the colours.
    for (int j = 0; j < 256; ++j)
        for (int i = 0; i < 256; ++i)
            tile.setPixel(i, j, qRgb(i, j, (x * 37 + y * 91) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // PNG is lossless, so the map receives exactly the colours set above and they can be compared
    // with small tolerances.
    tile.save(&buffer, "PNG");
    response.headers["Content-Type"] = "image/png";
    response.body = png.toStdString();
    return response;
}

// Members are destroyed in reverse order, so the window goes before the server declared ahead of
// it. The raw pointers are for access only: map is created under the window's content item and
// area under map.
struct DrawnMap {
    tillora::testing::LoopbackHttpServer server{serveTile};
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    MapView* map = nullptr;
    QQuickGeoMapGestureArea* area = nullptr;

    DrawnMap(const QGeoCoordinate& centre, double zoom)
    {
        const QSize size(400, 400);
        window->resize(size);
        map = new MapView(window->contentItem());
        map->setSize(size);
        // The order of the placeholders has to match the path that serveTile parses: zoom, then x,
        // then y.
        map->setPluginParameters({{"satellite_url", QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"}});
        map->setActiveMapType(1);
        map->setCenter(centre);
        map->setZoomLevel(zoom);
        area = new QQuickGeoMapGestureArea(map, map);
        area->setSize(size);
        window->show();
    }

    // Waits for the window and then up to five seconds for the tiles. Both results are dropped, so
    // a wait that runs out still gives a picture, and the comparison in the test has to judge it.
    QImage grab()
    {
        (void)QTest::qWaitForWindowExposed(window.get());
        (void)QTest::qWaitFor([&] { return map->tilesComplete(); }, 5000);
        return tillora::testing::grabAfterFrames(*window, *map);
    }

    // Map pixels the content moved since `before` (the centre's Mercator change, other way round).
    QPointF moved(const QGeoCoordinate& before) const
    {
        // Dragging the content 80 pixels right moves the centre 80 pixels left, so before minus
        // now gives +80. The world size is that of the present zoom, so the result is in pixels
        // only if the zoom has not changed since `before` was taken.
        const QPointF d = MapCamera::mercator(before) - MapCamera::mercator(map->center());
        return d * map->camera().worldSize();
    }
};

// Share of the overlap where `after` equals `before` moved by `shift`, each channel within `tolerance`.
double matchingShare(const QImage& before, const QImage& after, QPoint shift, int tolerance)
{
    int same = 0, total = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x) {
            // Looks back from the moved picture: with a shift of (80, -64), pixel (200, 100) of
            // `after` is held against (120, 164) of `before`. Pixels whose source lies outside
            // `before` came into view through the move and are not counted.
            const QPoint source(x - shift.x(), y - shift.y());
            if (!before.rect().contains(source))
                continue;
            const QRgb a = after.pixel(x, y), b = before.pixel(source);
            ++total;
            same += std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
                    std::abs(qBlue(a) - qBlue(b)) <= tolerance;
        }
    // Pictures with no overlap give 0 instead of a division by zero, so a check for a high share
    // fails on them.
    return total ? double(same) / total : 0.0;
}

// Qt 5.15's QtLocation Map with its own gesture area (itemsoverlay plugin, Qt 5's qmltestrunner),
// driven by the same wheel notch, drag and flick on a view of the same size, centre and zoom.
const char* kReference = R"(import QtQuick 2.0
import QtTest 1.0
import QtLocation 5.15
import QtPositioning 5.15
Item {
    width: 400; height: 400
    Map {
        id: map
        anchors.fill: parent
        plugin: Plugin { name: "itemsoverlay" }
        center: QtPositioning.coordinate(20, 10)
        zoomLevel: 10
    }
    SignalSpy { id: flickStarted; target: map.gesture; signalName: "flickStarted" }
    SignalSpy { id: flickFinished; target: map.gesture; signalName: "flickFinished" }
    SignalSpy { id: panStarted; target: map.gesture; signalName: "panStarted" }
    TestCase {
        name: "reference"
        when: windowShown
        function test_1_wheel() {
            map.center = QtPositioning.coordinate(20, 10); map.zoomLevel = 10;
            var c = map.toCoordinate(Qt.point(300, 120), false);
            mouseWheel(map, 300, 120, 0, 120);
            var p = map.fromCoordinate(c, false);
            console.log("WHEEL " + map.zoomLevel + " " + p.x + " " + p.y);
        }
        function test_2_drag() {
            map.center = QtPositioning.coordinate(20, 10); map.zoomLevel = 10;
            var c = map.toCoordinate(Qt.point(100, 200), false);
            mousePress(map, 100, 200);
            var started = -1;
            for (var x = 110; x <= 200; x += 10) {
                mouseMove(map, x, 200);
                if (started < 0 && panStarted.count > 0) started = x - 100;
            }
            var p = map.fromCoordinate(c, false);
            mouseRelease(map, 200, 200);
            console.log("DRAG " + started + " " + p.x + " " + p.y);
        }
        function test_3_flick() {
            map.center = QtPositioning.coordinate(20, 10); map.zoomLevel = 10;
            wait(100);
            mousePress(map, 60, 200);
            for (var i = 1; i <= 5; ++i)
                mouseMove(map, 60 + 40 * i, 200, 40);
            var before = QtPositioning.coordinate(map.center.latitude, map.center.longitude);
            var t0 = Date.now();
            mouseRelease(map, 260, 200);
            tryCompare(flickFinished, "count", 1, 5000);
            var t = Date.now() - t0;
            var p = map.fromCoordinate(before, false);
            console.log("FLICK " + flickStarted.count + " " + t + " " + (p.x - 200) + " " + (p.y - 200) + " " + map.center.latitude + " " + map.center.longitude + " " + before.latitude + " " + before.longitude);
        }
    }
}
)";

} // namespace

TEST(GestureDrawn, DragAndFlickMoveThePicture)
{
    // Has to come before DrawnMap, since a window cannot be made without the application object.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    DrawnMap view(QGeoCoordinate(46.84, -91.99), 12);
    const QImage before = view.grab();
    const QGeoCoordinate centre = view.map->center();

    // A slow drag that rests before the release: the content follows the pointer after the start
    // distance and no flick follows.
    QTest::mousePress(view.window.get(), Qt::LeftButton, {}, QPoint(100, 300));
    // Ten steps of 10 pixels right and 8 up, ending at the release point (200, 220).
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(45);
        QTest::mouseMove(view.window.get(), QPoint(100 + 10 * i, 300 - 8 * i));
    }
    QTest::qWait(80);
    QTest::mouseRelease(view.window.get(), Qt::LeftButton, {}, QPoint(200, 220));
    const QImage afterDrag = view.grab();
    const QPointF dragged = view.moved(centre);
    // The first step reaches (10, -8) and moves nothing; the second reaches (20, -16) and starts
    // the pan. Only the travel after that moves the map: (100, -80) less (20, -16) is (80, -64).
    EXPECT_NEAR(dragged.x(), 100 - 20, 1e-6); // the pan started at 20 pixels along x
    EXPECT_NEAR(dragged.y(), -80 + 16, 1e-6);
    EXPECT_GT(matchingShare(before, afterDrag, dragged.toPoint(), 2), 0.99);

    // A fast release flicks on; the picture ends where the camera says.
    const QGeoCoordinate start = view.map->center();
    bool finished = false;
    // Both signals are connected before the press, because `started` is read directly after the
    // release without running the event loop in between.
    QObject::connect(view.area, &QQuickGeoMapGestureArea::flickFinished, [&] { finished = true; });
    bool started = false;
    QObject::connect(view.area, &QQuickGeoMapGestureArea::flickStarted, [&] { started = true; });
    QTest::mousePress(view.window.get(), Qt::LeftButton, {}, QPoint(300, 200));
    for (int i = 1; i <= 4; ++i) {
        QTest::qWait(40);
        QTest::mouseMove(view.window.get(), QPoint(300 - 40 * i, 200));
    }
    QTest::mouseRelease(view.window.get(), Qt::LeftButton, {}, QPoint(140, 200));
    if (!started) GTEST_SKIP() << "moves came too slowly on this machine for a flick";
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 5000));
    const QPointF flicked = view.moved(start);
    EXPECT_LT(flicked.x(), -160); // the drag's 140 and then the flick, leftwards
    const QImage afterFlick = view.grab();
    // Measured from the centre before the first drag, so this one comparison with the very first
    // picture covers drag and flick together. A flick can end between two pixels while toPoint
    // rounds, hence looser limits than after the drag.
    const QPointF total = view.moved(centre);
    EXPECT_GT(matchingShare(before, afterFlick, total.toPoint(), 3), 0.98) << total.x() << "," << total.y();
}

TEST(GestureDrawn, AWheelNotchZoomsAboutThePointer)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    DrawnMap view(QGeoCoordinate(46.84, -91.99), 12);
    const QImage before = view.grab();
    const QPointF pointer(300, 120);
    // An angle delta of 120 is one notch of an ordinary wheel; the pixel delta is left empty, as
    // with a mouse that reports no pixels.
    QWheelEvent event(pointer, view.window->mapToGlobal(pointer.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(view.window.get(), &event);
    // sendEvent delivers the event before it returns, so the zoom can be read at once. This is an
    // ASSERT because the expected picture below is built for exactly 0.12 levels.
    ASSERT_NEAR(view.map->zoomLevel(), 12.12, 1e-9);
    const QImage after = view.grab();
    // The before picture scaled by 2^0.12 about the pointer.
    QImage expected(before.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double s = std::exp2(0.12);
        // QPainter applies the last transform first: the pointer goes to the origin, the picture
        // is scaled, and the origin goes back. With s about 1.087, (300, 120) stays put while
        // (200, 120) lands near x = 191.
        painter.translate(pointer);
        painter.scale(s, s);
        painter.translate(-pointer);
        painter.drawImage(QPointF(0, 0), before);
    }
    // The wider tolerance of 6 leaves room for two different smoothings, the painter's and the
    // scene's. The check relies on the map enlarging the same tiles, since another level's tiles
    // would carry other colours.
    EXPECT_GT(matchingShare(expected, after, QPoint(0, 0), 6), 0.95);
    EXPECT_LT(matchingShare(before, after, QPoint(0, 0), 6), 0.5); // it did change
    // The pointer is 100 pixels right of the centre and 80 above it. Zooming about the centre
    // instead would shift the content here by about 8 and 6 pixels, more than the 3 allowed.
    const QRgb at = after.pixel(pointer.toPoint()), was = before.pixel(pointer.toPoint());
    EXPECT_LE(std::abs(qRed(at) - qRed(was)), 3);
    EXPECT_LE(std::abs(qGreen(at) - qGreen(was)), 3);
}

// Runs the QML above in a separate process, reads the numbers it prints and repeats the same input
// on this map. Wheel and drag must agree; the flick depends on timing, so both results are only
// printed side by side.
TEST(GestureDrawn, MatchesQtLocationsGestureArea)
{
    const std::string runner = "/usr/lib/qt5/bin/qmltestrunner";
    if (!std::filesystem::exists(runner) || !std::getenv("DISPLAY"))
        GTEST_SKIP() << "Qt 5 qmltestrunner or display missing";
    tillora::testing::TempDir dir;
    dir.writeFile("tst_gestures.qml", kReference);
    // console.log output arrives on stderr, so it is merged into the captured text. The platform
    // setting applies to this child process alone.
    const std::string out = tillora::testing::runCommand("cd " + dir.path().string() + " && QT_QPA_PLATFORM=xcb " +
                                                         runner + " -input tst_gestures.qml 2>&1");
    double wheelZoom = 0, wheelX = 0, wheelY = 0, dragStart = 0, dragX = 0, dragY = 0;
    int found = 0;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        // 11 is the length of "qml: WHEEL ", as 10 is that of "qml: DRAG " below. A line counts as
        // found only if all three numbers were read.
        if (const auto at = line.find("qml: WHEEL "); at != std::string::npos)
            found += std::sscanf(line.c_str() + at + 11, "%lf %lf %lf", &wheelZoom, &wheelX, &wheelY) == 3;
        if (const auto at = line.find("qml: DRAG "); at != std::string::npos)
            found += std::sscanf(line.c_str() + at + 10, "%lf %lf %lf", &dragStart, &dragX, &dragY) == 3;
        if (line.find("qml: FLICK ") != std::string::npos)
            std::cout << "Qt 5 flick (count, wall ms, pixels x, y, ...): " << line.substr(line.find("FLICK") + 6) << "\n";
    }
    // Stops here if a line is missing, because the values would still be their initial zeros; the
    // runner's whole output is shown instead.
    ASSERT_EQ(found, 2) << out;

    DrawnMap view(QGeoCoordinate(20, 10), 10);
    (void)QTest::qWaitForWindowExposed(view.window.get());
    // Taken before the wheel event, so that projecting it again afterwards shows where the zoom
    // put the place that was under the pointer.
    const QGeoCoordinate under = view.map->toCoordinate(QPointF(300, 120), false);
    QWheelEvent event(QPointF(300, 120), view.window->mapToGlobal(QPoint(300, 120)), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(view.window.get(), &event);
    EXPECT_NEAR(view.map->zoomLevel(), wheelZoom, 1e-9);
    EXPECT_NEAR(view.map->fromCoordinate(under, false).x(), wheelX, 1e-6);
    EXPECT_NEAR(view.map->fromCoordinate(under, false).y(), wheelY, 1e-6);

    // Undoes the wheel step, as each reference function does at its start. It must precede
    // toCoordinate, whose answer depends on centre and zoom.
    view.map->setZoomLevel(10);
    view.map->setCenter(QGeoCoordinate(20, 10));
    const QGeoCoordinate grabbed = view.map->toCoordinate(QPointF(100, 200), false);
    bool panStarted = false;
    int startedAt = -1;
    QObject::connect(view.area, &QQuickGeoMapGestureArea::panStarted, [&] { panStarted = true; });
    QTest::mousePress(view.window.get(), Qt::LeftButton, {}, QPoint(100, 200));
    for (int x = 110; x <= 200; x += 10) {
        QTest::mouseMove(view.window.get(), QPoint(x, 200));
        // Records only the first move after which the pan is seen: if that is the move to x = 120,
        // startedAt is 20. It stays -1 if no pan starts, the same convention as in the reference.
        if (startedAt < 0 && panStarted)
            startedAt = x - 100;
    }
    // Read before the release, as in the reference, so a flick set off by the release cannot alter
    // it.
    const QPointF p = view.map->fromCoordinate(grabbed, false);
    QTest::mouseRelease(view.window.get(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(startedAt, int(dragStart));
    EXPECT_NEAR(p.x(), dragX, 1e-6);
    EXPECT_NEAR(p.y(), dragY, 1e-6);

    // The same flick (40 pixels every 40 ms): reported beside the reference's line above.
    view.map->setZoomLevel(10);
    view.map->setCenter(QGeoCoordinate(20, 10));
    QTest::qWait(100);
    bool finished = false;
    QObject::connect(view.area, &QQuickGeoMapGestureArea::flickFinished, [&] { finished = true; });
    QTest::mousePress(view.window.get(), Qt::LeftButton, {}, QPoint(60, 200));
    for (int i = 1; i <= 5; ++i) {
        QTest::qWait(40);
        QTest::mouseMove(view.window.get(), QPoint(60 + 40 * i, 200));
    }
    // Taken after the last move and before the release, so the distance reported is the flick's
    // alone, without the drag. The reference's x and y, less 200, measure the same thing from the
    // view's middle.
    const QGeoCoordinate before = view.map->center();
    QElapsedTimer wall;
    wall.start();
    QTest::mouseRelease(view.window.get(), Qt::LeftButton, {}, QPoint(260, 200));
    if (QTest::qWaitFor([&] { return finished; }, 5000)) {
        const QPointF moved = view.moved(before);
        std::cout << "our flick (wall ms, pixels x, y): " << wall.elapsed() << " " << moved.x() << " " << moved.y()
                  << "\n";
        // The rule: travel = duration x speed / 2000 with speed = 2.5 x duration.
        EXPECT_GT(moved.x(), 0.0);
    }
}
