// The map shapes of the control library on a real map: the carriers follow the map's centre and
// zoom so that the native items draw where the map shows the coordinates, before and after a pan.

#include "kwfwidgets/KwfMap.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "MapTestSupport.h"
#include "testing/QmlTestSupport.h"
#include "testing/QuickTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Loads a QML window with a polygon, a plain line and a highlighted line on one map, then compares
// single pixels of the grabbed window with the expected colours. The sample points come from the
// map's own fromCoordinate(), so a shape passes only if it lands where the map puts its
// coordinates. The same checks run before and after the map is recentred, and a last grab covers
// the highlight. The plugins are linked statically, so they must be imported here for the engine
// to find their modules.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)
Q_IMPORT_QML_PLUGIN(KwfWidgetsPlugin)

using tillora::testing::near;
using tillora::testing::text;
using tillora::testing::triangleArea;

namespace {

// At zoom 14 the world is 256 * 2^14 = 4194304 pixels wide, so 0.01 degrees of longitude is about
// 116.5 pixels. The polygon's east side therefore lies inside the 400-pixel window, while its
// north and south sides, about 203 pixels from the centre, fall outside it. toPixels returns
// offsets from the origin with y growing downwards, and both line types get it as their projection
// callback.
const QByteArray scene = R"(
    import QtQuick
    import QtPositioning
    import KwfWidgets 1.0
    Window {
        id: window
        width: 400; height: 400
        color: "black"
        property alias map: kwfMap
        property alias polygons: polygons
        property alias line: line
        property alias highlighted: highlighted
        // Pixels of coordinates relative to an origin at a zoom level (256-pixel tiles).
        function toPixels(zoom, origin, coordinates) {
            var size = 256 * Math.pow(2, zoom)
            function mercator(c) {
                var s = Math.sin(c.latitude * Math.PI / 180)
                return Qt.point((c.longitude + 180) / 360 * size,
                                (0.5 - Math.log((1 + s) / (1 - s)) / (4 * Math.PI)) * size)
            }
            var o = mercator(origin)
            var result = []
            for (var i = 0; i < coordinates.length; ++i) {
                var p = mercator(coordinates[i])
                result.push(Qt.point(p.x - o.x, p.y - o.y))
            }
            return result
        }
        KwfMap {
            id: kwfMap
            anchors.fill: parent
            center: QtPositioning.coordinate(55.0, 12.0)
            zoomLevel: 14
            KwfComplexMapPolygon {
                id: polygons
                map: kwfMap
                filled: true
                fillType: 1
                color: "#ff0000"
                border.color: "#00ff00"
                border.width: 4
                editableIndex: -1
                geoPolygons: [QtPositioning.polygon([QtPositioning.coordinate(55.01, 11.99), QtPositioning.coordinate(55.01, 12.01),
                                                     QtPositioning.coordinate(54.99, 12.01), QtPositioning.coordinate(54.99, 11.99)])]
            }
            KwfMapPolyline {
                id: line
                map: kwfMap
                coordinateToPixelFn: window.toPixels
                lineColor: "#0000ff"
                lineWidth: 6
                path: [QtPositioning.coordinate(55.005, 11.98), QtPositioning.coordinate(55.005, 12.02)]
            }
            KwfHighlightedMapPolyline {
                id: highlighted
                map: kwfMap
                coordinateToPixelFn: window.toPixels
                line.width: 2
                line.color: "#ffffff"
                path: [QtPositioning.coordinate(54.995, 11.98), QtPositioning.coordinate(54.995, 12.02)]
            }
        }
    })";

} // namespace

TEST(MapShapesPixels, CarriersDrawWhereTheMapShowsTheCoordinates)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The text is compiled from memory; the URL only serves as its base address and in error
    // messages.
    component.setData(scene, QUrl("qrc:/mapshapes.qml"));
    // Declared after the engine, so the window and the items in it are destroyed first.
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
    ASSERT_TRUE(window) << component.errorString().toStdString();
    window->show();
    // Nothing can be grabbed reliably until the window is exposed on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The map belongs to the window, so this pointer must not be deleted.
    auto* map = window->property("map").value<KwfMap*>();
    ASSERT_TRUE(map);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        if (pass == 1) // a pan: everything moves with the map
            map->setCenter(QGeoCoordinate(55.003, 12.004));
        const QImage image = tillora::testing::grabAfterFrames(*window, *map, 3);
        // The positions are computed anew in each pass because the pan moves them. Passing false
        // turns off clipping to the viewport, so a point outside it would still get a position.
        const QPoint inside = map->fromCoordinate(QGeoCoordinate(55.0, 12.0), false).toPoint();
        const QPoint edge = map->fromCoordinate(QGeoCoordinate(55.0, 12.01), false).toPoint();
        // Longitude 12.015 is about 175 pixels right of the first centre: beyond the polygon's
        // side at 12.01, but still within the window's 200-pixel half width.
        const QPoint outside = map->fromCoordinate(QGeoCoordinate(55.0, 12.015), false).toPoint();
        // This point is also inside the polygon, so finding blue there shows that the line is
        // drawn above the red fill.
        const QPoint onLine = map->fromCoordinate(QGeoCoordinate(55.005, 12.005), false).toPoint();
        const QPoint onWhite = map->fromCoordinate(QGeoCoordinate(54.995, 12.005), false).toPoint();
        EXPECT_TRUE(near(image.pixelColor(inside), QColor("#ff0000"))) << image.pixelColor(inside).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(edge), QColor("#00ff00"))) << image.pixelColor(edge).name().toStdString();
        // Only red is ruled out, since the map's own background decides what shows here.
        EXPECT_FALSE(near(image.pixelColor(outside), QColor("#ff0000")));
        EXPECT_TRUE(near(image.pixelColor(onLine), QColor("#0000ff"))) << image.pixelColor(onLine).name().toStdString();
        EXPECT_TRUE(near(image.pixelColor(onWhite), Qt::white)) << image.pixelColor(onWhite).name().toStdString();
    }

    // Highlighted: a halo 4 pixels wider than the 2-pixel stroke, in the highlight colour.
    QObject* highlighted = window->property("highlighted").value<QObject*>();
    highlighted->setProperty("highlightColor", QColor("#ffff00"));
    highlighted->setProperty("highlightEnabled", true);
    const QImage image = tillora::testing::grabAfterFrames(*window, *map, 3);
    const QPoint onWhite = map->fromCoordinate(QGeoCoordinate(54.995, 12.005), false).toPoint();
    EXPECT_TRUE(near(image.pixelColor(onWhite), Qt::white));
    // The halo is 2 + 4 = 6 pixels wide, so it reaches 3 pixels from the centre line while the
    // white stroke reaches 1. Two pixels down is thus in the halo only.
    EXPECT_TRUE(near(image.pixelColor(onWhite + QPoint(0, 2)), QColor("#ffff00")))
        << image.pixelColor(onWhite + QPoint(0, 2)).name().toStdString();
}
