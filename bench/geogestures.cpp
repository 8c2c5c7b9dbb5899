// Cost per input event of the map gesture area over the map view, beside Qt Quick's pointer
// handlers (DragHandler, PinchHandler, WheelHandler) moving a rectangle, on the same synthetic
// streams: mouse drags, two-finger moves and wheel notches. And the frame time of a flick on the
// map view beside the same CoordinateAnimation run on the centre of a map without gesture area.
// Run with QT_QPA_PLATFORM=xcb under Xvfb (the event figures also run offscreen). Rough figures:
// the machine is shared.
#include "geogestures/QQuickGeoMapGestureArea.h"
#include "kwmapview/MapView.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

QGuiApplication* app()
{
    static int argc = 1;
    static char name[] = "geogestures_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = [] {
        qputenv("QML_NO_TOUCH_COMPRESSION", "1"); // every move is delivered, as a stream of frames would
        return new QGuiApplication(argc, argv);
    }();
    return instance;
}

QPointingDevice* touchDevice()
{
    static QPointingDevice* device = QTest::createTouchDevice();
    return device;
}

constexpr QSize kSize(800, 600);

// The map view with its gesture area, in a shown window.
struct GestureScene {
    QGuiApplication* application = app();
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    MapView* map = nullptr;
    QQuickGeoMapGestureArea* area = nullptr;
    explicit GestureScene(bool withArea = true)
    {
        app();
        window->resize(kSize);
        map = new MapView(window->contentItem());
        map->setSize(kSize);
        map->setCenter(QGeoCoordinate(46.84, -91.99));
        map->setZoomLevel(12);
        if (withArea) {
            area = new QQuickGeoMapGestureArea(map, map);
            area->setSize(kSize);
        }
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
};

// A rectangle moved by Qt Quick's own handlers.
struct HandlerScene {
    QGuiApplication* application = app();
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
    QQuickItem* item = nullptr;
    HandlerScene()
    {
        app();
        window->resize(kSize);
        QQmlComponent component(&engine);
        component.setData("import QtQuick\n"
                          "Rectangle { width: 800; height: 600; color: 'green'\n"
                          "  DragHandler {}\n  PinchHandler {}\n  WheelHandler { property: 'scale' } }\n",
                          QUrl());
        item = qobject_cast<QQuickItem*>(component.create());
        if (!item)
            qFatal("%s", qPrintable(component.errorString()));
        item->setParentItem(window->contentItem());
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
};

constexpr int kMovesPerGesture = 10;

// One drag: press, moves, release: kMovesPerGesture + 2 events.
void drag(QQuickWindow* window)
{
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(200, 300));
    for (int i = 1; i <= kMovesPerGesture; ++i)
        QTest::mouseMove(window, QPoint(200 + 8 * i, 300 + 3 * i));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(200 + 8 * kMovesPerGesture, 300 + 3 * kMovesPerGesture));
}

// Two fingers pressed, spread and turned, lifted: kMovesPerGesture + 2 events.
void twoFingerMoves(QQuickWindow* window)
{
    QTest::touchEvent(window, touchDevice()).press(0, QPoint(300, 300), window).press(1, QPoint(500, 300), window);
    for (int i = 1; i <= kMovesPerGesture; ++i)
        QTest::touchEvent(window, touchDevice())
            .move(0, QPoint(300 - 6 * i, 300 + 2 * i), window)
            .move(1, QPoint(500 + 6 * i, 300 - 2 * i), window);
    const int i = kMovesPerGesture;
    QTest::touchEvent(window, touchDevice())
        .release(0, QPoint(300 - 6 * i, 300 + 2 * i), window)
        .release(1, QPoint(500 + 6 * i, 300 - 2 * i), window);
}

void wheelNotch(QQuickWindow* window, int sign)
{
    const QPointF at(350, 250);
    QWheelEvent event(at, window->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, 120 * sign), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QGuiApplication::sendEvent(window, &event);
}

template <typename Scene>
void runStream(benchmark::State& state, int kind)
{
    Scene scene;
    QQuickWindow* window = scene.window.get();
    int events = 0;
    int n = 0;
    for (auto _ : state) {
        // 1,000 gestures or notches per iteration.
        for (int g = 0; g < 1000; ++g) {
            if (kind == 0) {
                drag(window);
                events += kMovesPerGesture + 2;
            } else if (kind == 1) {
                twoFingerMoves(window);
                events += kMovesPerGesture + 2;
            } else {
                wheelNotch(window, (n++ % 2) ? 1 : -1);
                events += 1;
            }
        }
    }
    // Seconds per event, shown by the counter as 1/rate.
    state.counters["s_per_event"] =
        benchmark::Counter(double(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_GestureArea_MouseDrags(benchmark::State& s) { runStream<GestureScene>(s, 0); }
void BM_DragHandler_MouseDrags(benchmark::State& s) { runStream<HandlerScene>(s, 0); }
void BM_GestureArea_TwoFingerMoves(benchmark::State& s) { runStream<GestureScene>(s, 1); }
void BM_PinchHandler_TwoFingerMoves(benchmark::State& s) { runStream<HandlerScene>(s, 1); }
void BM_GestureArea_WheelNotches(benchmark::State& s) { runStream<GestureScene>(s, 2); }
void BM_WheelHandler_WheelNotches(benchmark::State& s) { runStream<HandlerScene>(s, 2); }

BENCHMARK(BM_GestureArea_MouseDrags)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DragHandler_MouseDrags)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GestureArea_TwoFingerMoves)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PinchHandler_TwoFingerMoves)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GestureArea_WheelNotches)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WheelHandler_WheelNotches)->Unit(benchmark::kMillisecond)->Iterations(3);

QObject* findAnimation(QObject* area)
{
    for (QObject* child : area->findChildren<QObject*>())
        if (QByteArray(child->metaObject()->className()).contains("CoordinateAnimation"))
            return child;
    return nullptr;
}

// Mean milliseconds between swapped frames while `running` holds (at most 3 s).
double meanFrameMs(QQuickWindow* window, const std::function<bool()>& running)
{
    int frames = 0;
    QElapsedTimer timer;
    const auto c = QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (frames++ == 0)
            timer.start();
    });
    QElapsedTimer limit;
    limit.start();
    while (running() && limit.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
    return frames > 1 ? double(timer.elapsed()) / (frames - 1) : 0.0;
}

// A flick started by a fast drag (about 1500 px/s: 600 ms, 450 pixels).
void BM_GestureArea_FlickFrames(benchmark::State& state)
{
    GestureScene scene;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("frame times need QT_QPA_PLATFORM=xcb and a display");
        return;
    }
    QObject* animation = findAnimation(scene.area);
    for (auto _ : state) {
        QTest::mousePress(scene.window.get(), Qt::LeftButton, {}, QPoint(100, 300));
        for (int i = 1; i <= 5; ++i) {
            QTest::qWait(40);
            QTest::mouseMove(scene.window.get(), QPoint(100 + 60 * i, 300));
        }
        QTest::mouseRelease(scene.window.get(), Qt::LeftButton, {}, QPoint(400, 300));
        const double ms = meanFrameMs(scene.window.get(), [&] { return animation->property("running").toBool(); });
        state.SetIterationTime(ms / 1000.0);
        state.counters["duration_ms"] = animation->property("duration").toDouble();
    }
}

void BM_CoordinateAnimation_FlickFrames(benchmark::State& state)
{
    GestureScene scene(false);
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("frame times need QT_QPA_PLATFORM=xcb and a display");
        return;
    }
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtPositioning\nCoordinateAnimation {}\n", QUrl());
    std::unique_ptr<QObject> animation(component.create());
    animation->setProperty("target", QVariant::fromValue<QObject*>(scene.map));
    animation->setProperty("property", QStringLiteral("center"));
    animation->setProperty("easing", QEasingCurve(QEasingCurve::OutQuad));
    for (auto _ : state) {
        // The same travel as the flick above: 1500 px/s for 600 ms, 450 pixels west of the centre.
        const QGeoCoordinate from = scene.map->center();
        const QGeoCoordinate to = scene.map->toCoordinate(QPointF(400 - 450, 300), false);
        animation->setProperty("duration", 600);
        animation->setProperty("direction", 1);
        animation->setProperty("from", QVariant::fromValue(from));
        animation->setProperty("to", QVariant::fromValue(to));
        QMetaObject::invokeMethod(animation.get(), "start");
        const double ms = meanFrameMs(scene.window.get(), [&] { return animation->property("running").toBool(); });
        state.SetIterationTime(ms / 1000.0);
    }
}

BENCHMARK(BM_GestureArea_FlickFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CoordinateAnimation_FlickFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
