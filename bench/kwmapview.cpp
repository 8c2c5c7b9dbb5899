// Frame time of the map view panning a 1920 x 1080 window over tiles already loaded, beside a
// QML Grid of Image elements showing the same tiles moved by the same amount. Run under a
// display (for example Xvfb with QT_QPA_PLATFORM=xcb). Rough figures on a loaded machine.
#include "kwmapview/MapView.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <cmath>
#include <memory>

namespace {

constexpr int Zoom = 6;
constexpr int Side = 1 << Zoom; // tiles per side at that zoom

QGuiApplication* app()
{
    static int argc = 1;
    static char name[] = "kwmapview_bench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* instance = new QGuiApplication(argc, argv);
    return instance;
}

// Textured tiles of one zoom level on disk, written once.
const QString& tileFolder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        for (int x = 0; x < Side; ++x) {
            QDir().mkpath(dir.path() + QStringLiteral("/%1/%2").arg(Zoom).arg(x));
            for (int y = 0; y < Side; ++y) {
                QImage tile(256, 256, QImage::Format_RGB32);
                tile.fill(QColor((x * 37) % 255, (y * 53) % 255, ((x + y) * 11) % 255));
                QPainter painter(&tile);
                painter.drawText(20, 40, QStringLiteral("%1/%2").arg(x).arg(y));
                tile.save(dir.path() + QStringLiteral("/%1/%2/%3.png").arg(Zoom).arg(x).arg(y));
            }
        }
        return dir.path();
    }();
    return path;
}

void waitFrames(QQuickWindow& window, int count)
{
    int frames = 0;
    const auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    QElapsedTimer t;
    t.start();
    while (frames < count && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(c);
}

void BM_MapViewPanFrame(benchmark::State& state)
{
    app();
    QQuickView view;
    view.resize(1920, 1080);
    auto* map = new MapView(view.contentItem());
    map->setSize(QSizeF(1920, 1080));
    map->setPluginParameters({{"satellite_url", QUrl::fromLocalFile(tileFolder()).toString() + "/{z}/{x}/{y}.png"}});
    map->setActiveMapType(1);
    map->setZoomLevel(Zoom);
    map->setCenter(QGeoCoordinate(0, 0));
    view.show();
    QElapsedTimer t;
    t.start();
    while (!map->tilesComplete() && t.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    waitFrames(view, 2);
    double step = 0;
    for (auto _ : state) {
        step += 1.0;
        // A pan of 8 pixels per frame, back and forth over the cached area.
        const double dx = std::sin(step / 40.0) * 300.0;
        map->alignCoordinateToPoint(QGeoCoordinate(0, 0), QPointF(960 + dx, 540));
        waitFrames(view, 1);
    }
}

void BM_Peer_QmlGridOfImagesPanFrame(benchmark::State& state)
{
    app();
    QQuickView view;
    view.resize(1920, 1080);
    const QString base = QUrl::fromLocalFile(tileFolder()).toString();
    // The tiles that cover the view (and the pan's reach): 10 x 7 around the centre.
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
Item {
    property real shift: 0
    Grid {
        x: -5 * 256 + 960 + shift
        y: -4 * 256 + 540
        columns: 10
        Repeater {
            model: 70
            Image {
                width: 256; height: 256
                asynchronous: false
                source: "%2/%3/" + (%1 / 2 - 5 + index % 10) + "/" + (%1 / 2 - 4 + Math.floor(index / 10)) + ".png"
            }
        }
    }
})").arg(Side).arg(base).arg(Zoom).toUtf8();
    QQmlComponent component(view.engine());
    component.setData(qml, QUrl());
    auto* root = qobject_cast<QQuickItem*>(component.create());
    root->setParentItem(view.contentItem());
    view.show();
    waitFrames(view, 3);
    double step = 0;
    for (auto _ : state) {
        step += 1.0;
        root->setProperty("shift", std::sin(step / 40.0) * 300.0);
        waitFrames(view, 1);
    }
}

} // namespace

BENCHMARK(BM_MapViewPanFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Peer_QmlGridOfImagesPanFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
