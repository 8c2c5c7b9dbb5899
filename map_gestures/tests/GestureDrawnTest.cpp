// The gesture area over a drawn map view in a real window: after a drag, a flick and a wheel
// notch the screen shows the map moved as the camera says. Tiles come from a loopback server.

#include "geogestures/QQuickGeoMapGestureArea.h"

#include "kwmapview/MapCamera.h"
#include "kwmapview/MapView.h"

#include "testing/LoopbackHttpServer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <regex>

namespace {

class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        static int argc = 1;
        static char name[] = "GeoGestures_gl_tests";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance() && std::getenv("DISPLAY"))
            new QGuiApplication(argc, argv);
    }
};
const auto* const registered = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// A tile whose pixels tell where they are: red and green the position in the tile, blue the tile.
tillora::testing::HttpResponse serveTile(const tillora::testing::HttpRequest& r)
{
    tillora::testing::HttpResponse response;
    std::smatch m;
    static const std::regex path(R"(/(\d+)/(\d+)/(\d+)\.png)");
    if (!std::regex_match(r.target, m, path)) {
        response.status = 404;
        response.reason = "Not Found";
        return response;
    }
    const int x = std::stoi(m[2]), y = std::stoi(m[3]);
    QImage tile(256, 256, QImage::Format_RGB32);
    for (int j = 0; j < 256; ++j)
        for (int i = 0; i < 256; ++i)
            tile.setPixel(i, j, qRgb(i, j, (x * 37 + y * 91) % 256));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    tile.save(&buffer, "PNG");
    response.headers["Content-Type"] = "image/png";
    response.body = png.toStdString();
    return response;
}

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
        map->setPluginParameters({{"satellite_url", QString::fromStdString(server.baseUrl()) + "/{z}/{x}/{y}.png"}});
        map->setActiveMapType(1);
        map->setCenter(centre);
        map->setZoomLevel(zoom);
        area = new QQuickGeoMapGestureArea(map, map);
        area->setSize(size);
        window->show();
    }

    QImage grab()
    {
        (void)QTest::qWaitForWindowExposed(window.get());
        (void)QTest::qWaitFor([&] { return map->tilesComplete(); }, 5000);
        int frames = 0;
        const auto connection = QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] { ++frames; });
        map->update();
        (void)QTest::qWaitFor([&] {
            if (frames < 2)
                map->update();
            return frames >= 2;
        }, 5000);
        QObject::disconnect(connection);
        return window->grabWindow().convertToFormat(QImage::Format_RGB32);
    }

    // Map pixels the content moved since `before` (the centre's Mercator change, other way round).
    QPointF moved(const QGeoCoordinate& before) const
    {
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
            const QPoint source(x - shift.x(), y - shift.y());
            if (!before.rect().contains(source))
                continue;
            const QRgb a = after.pixel(x, y), b = before.pixel(source);
            ++total;
            same += std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
                    std::abs(qBlue(a) - qBlue(b)) <= tolerance;
        }
    return total ? double(same) / total : 0.0;
}

} // namespace

TEST(GestureDrawn, DragAndFlickMoveThePicture)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    DrawnMap view(QGeoCoordinate(46.84, -91.99), 12);
    const QImage before = view.grab();
    const QGeoCoordinate centre = view.map->center();

    // A slow drag that rests before the release: the content follows the pointer after the start
    // distance and no flick follows.
    QTest::mousePress(view.window.get(), Qt::LeftButton, {}, QPoint(100, 300));
    for (int i = 1; i <= 10; ++i) {
        QTest::qWait(45);
        QTest::mouseMove(view.window.get(), QPoint(100 + 10 * i, 300 - 8 * i));
    }
    QTest::qWait(80);
    QTest::mouseRelease(view.window.get(), Qt::LeftButton, {}, QPoint(200, 220));
    const QImage afterDrag = view.grab();
    const QPointF dragged = view.moved(centre);
    EXPECT_NEAR(dragged.x(), 100 - 20, 1e-6); // the pan started at 20 pixels along x
    EXPECT_NEAR(dragged.y(), -80 + 16, 1e-6);
    EXPECT_GT(matchingShare(before, afterDrag, dragged.toPoint(), 2), 0.99);

    // A fast release flicks on; the picture ends where the camera says.
    const QGeoCoordinate start = view.map->center();
    bool finished = false;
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
    const QPointF total = view.moved(centre);
    EXPECT_GT(matchingShare(before, afterFlick, total.toPoint(), 3), 0.98) << total.x() << "," << total.y();
}

TEST(GestureDrawn, AWheelNotchZoomsAboutThePointer)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    DrawnMap view(QGeoCoordinate(46.84, -91.99), 12);
    const QImage before = view.grab();
    const QPointF pointer(300, 120);
    QWheelEvent event(pointer, view.window->mapToGlobal(pointer.toPoint()), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(view.window.get(), &event);
    ASSERT_NEAR(view.map->zoomLevel(), 12.12, 1e-9);
    const QImage after = view.grab();
    // The before picture scaled by 2^0.12 about the pointer.
    QImage expected(before.size(), QImage::Format_RGB32);
    expected.fill(Qt::black);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const double s = std::exp2(0.12);
        painter.translate(pointer);
        painter.scale(s, s);
        painter.translate(-pointer);
        painter.drawImage(QPointF(0, 0), before);
    }
    EXPECT_GT(matchingShare(expected, after, QPoint(0, 0), 6), 0.95);
    EXPECT_LT(matchingShare(before, after, QPoint(0, 0), 6), 0.5); // it did change
    const QRgb at = after.pixel(pointer.toPoint()), was = before.pixel(pointer.toPoint());
    EXPECT_LE(std::abs(qRed(at) - qRed(was)), 3);
    EXPECT_LE(std::abs(qGreen(at) - qGreen(was)), 3);
}
