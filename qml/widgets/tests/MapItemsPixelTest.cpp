// What the scene-graph map items draw, read back from the window under a real scene graph (GL
// on Xvfb, or Vulkan with QSG_RHI_BACKEND=vulkan): fills, holes, border widths, the editable
// polygon's own style, the dashed frame, point discs and texture tiling at two zooms.
//
// The view: a 400 x 400 window at zoom 7.1357 around (0, 0), where one degree is 100 pixels.

#include "mapwidgets/MapGeometryItems.h"
#include "spatial/RTree.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "MapTestSupport.h"
#include "testing/QmlTestSupport.h"
#include "testing/QuickTestSupport.h"

#include <QQmlProperty>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

// The plugin is linked statically, so it has to be referenced here; without this line the engine
// could not resolve the com.kwarel.Widgets import in the scenes below.
Q_IMPORT_QML_PLUGIN(com_kwarel_WidgetsPlugin)

using tillora::testing::near;
using tillora::testing::text;
using tillora::testing::triangleArea;

namespace {

// In Web Mercator the world is 256 x 2^zoom pixels wide. 360 degrees x 100 pixels = 36000 = 2^8 x
// 2^zoom, hence zoom = log2(36000) - 8. Near the equator latitude has almost the same scale, so
// the tests can turn degrees into pixels by hand.
const double zoomFor100PixelsPerDegree = std::log2(36000.0) - 8.0;

// Members are destroyed in reverse order, so the window goes before the engine that its QML
// objects and bindings depend on. Keep the engine declared first.
struct Scene {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    // Filled only when the component yields no window. A window that is not exposed in time also
    // makes show() return false, but leaves this empty.
    QString errors;

    // The snippet is pasted into an Item at the window's centre, so coordinate (0, 0) lands on
    // pixel (200, 200), longitude 1 on x = 300 and latitude 1 on y = 100. Snippets reach the
    // shared view through root.origin, root.zoom and root.region.
    bool show(const QByteArray& items)
    {
        QQmlComponent component(&engine);
        // 17 significant digits carry the double into QML unchanged. The region reaches 2 degrees
        // each way, which matches the 400 pixel window.
        component.setData(QByteArray(R"(
            import QtQuick
            import QtPositioning
            import com.kwarel.Widgets 1.0
            import com.kwarel.CommonUI
            Window {
                id: root
                width: 400; height: 400
                color: "black"
                property real zoom: )") + QByteArray::number(zoomFor100PixelsPerDegree, 'g', 17) + R"(
                property var origin: QtPositioning.coordinate(0, 0)
                property var region: QtPositioning.rectangle(QtPositioning.coordinate(2, -2), QtPositioning.coordinate(-2, 2))
                Item {
                    x: 200; y: 200
                    )" + items + R"(
                }
            })",
                          QUrl("qrc:/mapitems.qml"));
        // The cast gives null both when creation fails and when the root object is not a window,
        // so either case ends in the error branch.
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return false;
        }
        window->show();
        return QTest::qWaitForWindowExposed(window.get());
    }

    // Searches the window's object tree by objectName and type. The result is null when nothing
    // matches, so callers assert on it, and it stays owned by the window.
    template<typename T>
    T* item(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    QImage grab()
    {
        // The frames are asked for through the map item itself (the content item draws nothing).
        QQuickItem* root = window->contentItem();
        // Follows the first child at each level down to a leaf: the content item, the centred
        // Item, then the first item of the snippet. With several items in a scene, the one
        // declared first is therefore the one that drives the frames.
        while (!root->childItems().isEmpty())
            root = root->childItems().first();
        QImage image = tillora::testing::grabAfterFrames(*window, *root, 3);
        // For a look at what was drawn: MAP_ITEMS_PIXELS_DIR=<folder>.
        if (const QString dir = qEnvironmentVariable("MAP_ITEMS_PIXELS_DIR"); !dir.isEmpty())
            image.save(dir + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        return image;
    }
};

// Geographic square from (top, left) with the given size in degrees.
QByteArray square(double top, double left, double size)
{
    const auto c = [](double lat, double lon) {
        return QByteArray("QtPositioning.coordinate(") + QByteArray::number(lat) + ", " + QByteArray::number(lon) + ")";
    };
    // Clockwise from the top-left corner, without repeating the first point. Latitude falls as y
    // grows, hence top - size. square(1, -1, 2) gives (1, -1), (1, 1), (-1, 1), (-1, -1), the
    // pixel square from 100 to 300 on both axes.
    return "[" + c(top, left) + ", " + c(top, left + size) + ", " + c(top - size, left + size) + ", " +
           c(top - size, left) + "]";
}

// addHole() is a call on an existing polygon, so a function run on the spot builds the value
// inside the list binding. The exterior covers pixels 100 to 300 and the hole 170 to 230.
QByteArray polygonWithHole()
{
    return "(function() { var p = QtPositioning.polygon(" + square(1, -1, 2) + "); p.addHole(" + square(0.3, -0.3, 0.6) +
           "); return p; })()";
}

// Leading edge of `color` along a row, from x0 rightwards.
int runLength(const QImage& image, int x0, int y, QColor color)
{
    // Stays 0 when the pixel at x0 already differs, and the count ends at the right side of the
    // image. x0 must not be negative.
    int n = 0;
    while (x0 + n < image.width() && near(image.pixelColor(x0 + n, y), color))
        ++n;
    return n;
}

} // namespace

// The probes lie on y = 200, which is latitude 0: x = 200 is in the hole, 230 on its edge, 260
// between hole and exterior, 300 on the outer edge and 350 outside. holeType asks for a colour
// too, but with filled: true the hole has to stay open.
TEST(MapItemPixels, FilledPolygonWithHoleAndBorder)
{
    Scene scene;
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPolygon {
            objectName: "polygons"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [)" + polygonWithHole() + R"(]
            filled: true
            fillType: GeometryEnum.VisualGeometryFillType.COLORED
            holeType: GeometryEnum.VisualGeometryFillType.COLORED
            fillTexturePath: ""; holeTexturePath: ""
            color: "#ff0000"
            border.color: "#00ff00"
            border.width: 6
        })")) << scene.errors.toStdString();
    const QImage image = scene.grab();
    EXPECT_TRUE(near(image.pixelColor(260, 200), QColor("#ff0000"))) << text(image.pixelColor(260, 200));
    EXPECT_TRUE(near(image.pixelColor(200, 200), Qt::black)) << "the hole is left open, " << text(image.pixelColor(200, 200));
    EXPECT_TRUE(near(image.pixelColor(350, 200), Qt::black)) << text(image.pixelColor(350, 200));
    // The border straddles the edge at x = 300: line width 6 plus 2 x 1 pixel of antialiasing.
    int green = 0;
    // Adds one for each pixel that is mostly green and not red, so neither the red fill on the
    // left nor the black window on the right counts. The 20 pixels are centred on the edge and
    // reach past the border on both sides.
    for (int x = 290; x < 310; ++x)
        green += image.pixelColor(x, 200).green() > 128 && image.pixelColor(x, 200).red() < 128;
    EXPECT_GE(green, 5);
    EXPECT_LE(green, 8);
    EXPECT_TRUE(near(image.pixelColor(300, 200), QColor("#00ff00"))) << text(image.pixelColor(300, 200));
    // The hole has its own border.
    EXPECT_TRUE(near(image.pixelColor(230, 200), QColor("#00ff00"))) << text(image.pixelColor(230, 200));
}

// Opaque fills are drawn without blending, so the scene graph orders them by depth: each one must
// stand in front of what was declared before it and behind what follows, whether that is another
// fill or a plain rectangle.
TEST(MapItemPixels, OpaqueFillsKeepTheStackingOrderOfTheirItems)
{
    // An opaque colour fill of one square, its border in the same colour.
    const auto fill = [](double top, double left, double size, const QByteArray& colour) {
        // The border takes the fill's colour, so a probe near an edge cannot read a third colour.
        return R"(
        KwfMultiPolygon {
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [QtPositioning.polygon()" + square(top, left, size) + R"()]
            filled: true
            fillType: GeometryEnum.VisualGeometryFillType.COLORED
            fillTexturePath: ""; holeTexturePath: ""
            color: ")" + colour + R"("
            border.color: ")" + colour + R"("
        })";
    };
    Scene scene;
    // In window pixels: blue x 50 to 150, y 50 to 350; red 100 to 300 on both axes; green x 250 to
    // 350, y 150 to 250; yellow x 180 to 220, y 100 to 300; magenta x 190 to 210, y 260 to 280.
    // Rectangles and fills are mixed so that the order is checked between the two kinds as well.
    ASSERT_TRUE(scene.show(R"(
        Rectangle { x: -150; y: -150; width: 100; height: 300; color: "#0000ff" })" + fill(1, -1, 2, "#ff0000") +
                           fill(0.5, 0.5, 1, "#00ff00") + R"(
        Rectangle { x: -20; y: -100; width: 40; height: 200; color: "#ffff00" })" + fill(-0.6, -0.1, 0.2, "#ff00ff")))
        << scene.errors.toStdString();
    const QImage image = scene.grab();
    // The first two fills are probed both alone and where they overlap something, which tells a
    // fill that is missing from one that is merely hidden.
    const struct {
        int x, y;
        const char* colour;
        const char* what;
    } cases[] = {
        {60, 200, "#0000ff", "the rectangle declared first, where nothing covers it"},
        {120, 200, "#ff0000", "the first fill over the rectangle before it"},
        {170, 130, "#ff0000", "the first fill alone"},
        {275, 200, "#00ff00", "the second fill over the first"},
        {330, 200, "#00ff00", "the second fill alone"},
        {200, 130, "#ffff00", "the rectangle over the first fill"},
        {200, 200, "#ffff00", "the rectangle declared after both fills"},
        {200, 270, "#ff00ff", "the last fill over the rectangle"},
        {30, 30, "#000000", "the window, where nothing is drawn"},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(near(image.pixelColor(c.x, c.y), QColor(c.colour)))
            << c.what << " at " << c.x << ", " << c.y << ": " << text(image.pixelColor(c.x, c.y));
}

// With filled: false the roles turn round: the area between hole and exterior stays empty, black
// at (260, 200), and the hole takes the colour, blue at (200, 200).
TEST(MapItemPixels, UnfilledPolygonShowsOnlyItsHolesAndEditableStyle)
{
    Scene scene;
    // editableIndex counts from 0, so 1 picks the second polygon, the half-degree square at x 320
    // to 370. No other style in the scene is white, so white on its edge can come only from
    // editableBorder.
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPolygon {
            objectName: "polygons"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [)" + polygonWithHole() + ", QtPositioning.polygon(" + square(1.8, 1.2, 0.5) + R"()]
            filled: false
            fillType: GeometryEnum.VisualGeometryFillType.COLORED
            holeType: GeometryEnum.VisualGeometryFillType.COLORED
            fillTexturePath: ""; holeTexturePath: ""
            color: "#0000ff"
            border.color: "#00ff00"
            border.width: 4
            editableIndex: 1
            editableBorder.color: "#ffffff"
            editableBorder.width: 4
        })")) << scene.errors.toStdString();
    const QImage image = scene.grab();
    EXPECT_TRUE(near(image.pixelColor(200, 200), QColor("#0000ff"))) << text(image.pixelColor(200, 200));
    EXPECT_TRUE(near(image.pixelColor(260, 200), Qt::black)) << text(image.pixelColor(260, 200));
    // The editable square's left edge at x = 320 (y from 20 to 70) in the editable style.
    EXPECT_TRUE(near(image.pixelColor(320, 45), Qt::white)) << text(image.pixelColor(320, 45));
}

// The polygon's border is thin and black on a black window, so yellow outside the square can come
// only from the frame.
TEST(MapItemPixels, DashedFrameKeepsItsWidthAndMargin)
{
    Scene scene;
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPolygon {
            objectName: "polygons"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [QtPositioning.polygon()" + square(1, -1, 2) + R"()]
            filled: true
            fillTexturePath: ""; holeTexturePath: ""
            border.width: 0.5
            border.color: "black"
            boundingBox.visible: true
            boundingBox.margin: 10
            boundingBox.width: 4
            boundingBox.dashSize: 10
            boundingBox.gapSize: 10
            boundingBox.color: "#ffff00"
        })")) << scene.errors.toStdString();
    const QImage image = scene.grab();
    // The right edge: box at x = 300, frame from 310 to 314.
    int yellowRow = -1;
    // Where the dashes start is not assumed: the first yellow row from y = 150 on is taken. Gaps
    // are 10 rows long, so 100 rows hold a dash if the frame is drawn at all.
    for (int y = 150; y < 250 && yellowRow < 0; ++y)
        if (near(image.pixelColor(312, y), QColor("#ffff00")))
            yellowRow = y;
    // The test must stop here when nothing was found, because yellowRow is then -1 and the probes
    // below would read outside the image.
    ASSERT_GE(yellowRow, 0) << "no frame on the right edge";
    const int width = runLength(image, 309, yellowRow, QColor("#ffff00")) + runLength(image, 310, yellowRow, QColor("#ffff00"));
    EXPECT_NEAR(runLength(image, 310, yellowRow, QColor("#ffff00")), 4, 1);
    // x = 305 is halfway across the margin; black here shows that the frame keeps its distance
    // from the box and does not grow inwards.
    EXPECT_TRUE(near(image.pixelColor(305, yellowRow), Qt::black));
    (void)width;
    // Dashes of 10 pixels with gaps of 10 along the vertical edge.
    int changes = 0;
    bool previous = near(image.pixelColor(312, 150), QColor("#ffff00"));
    // The start and the end of a dash each count as a change. 100 rows hold 5 periods of 20
    // pixels, so 10 changes are expected, with 2 either way for the phase and for blended dash
    // ends.
    for (int y = 151; y < 250; ++y) {
        const bool current = near(image.pixelColor(312, y), QColor("#ffff00"));
        changes += current != previous;
        previous = current;
    }
    EXPECT_GE(changes, 8);
    EXPECT_LE(changes, 12);
}

// Dashes keep their period along every edge of a ring, whichever way the ring was given and for
// its holes too (which are walked the other way round): the edge from a ring's first point to its
// second included, where the length along the ring starts again.
TEST(MapItemPixels, DashedBorderKeepsItsPeriodOnEveryEdgeOfRingsAndHoles)
{
    // Exterior x, y from 100 to 300; hole from 140 to 260.
    const QByteArray hole = square(0.6, -0.6, 1.2);
    // This ring sets out along the top edge and the reversed one below along the left edge, so the
    // edge from first to second point is a different one in each pass.
    const QByteArray clockwise = square(1, -1, 2);
    // The same square from its top-left corner the other way round.
    const QByteArray counterClockwise =
        "[QtPositioning.coordinate(1, -1), QtPositioning.coordinate(-1, -1), QtPositioning.coordinate(-1, 1), "
        "QtPositioning.coordinate(1, 1)]";
    // Counts the dashes along one line of pixels, the row y = at or the column x = at. Only a step
    // from off to on counts, and previous starts as false, so a dash already under way at the
    // first pixel is included.
    const auto dashes = [](const QImage& image, bool horizontal, int at, int from, int to) {
        int runs = 0;
        bool previous = false;
        for (int t = from; t < to; ++t) {
            const QColor pixel = horizontal ? image.pixelColor(t, at) : image.pixelColor(at, t);
            // The limits are loose so that a partly covered pixel at the end of a dash can still
            // belong to it.
            const bool on = pixel.green() > 100 && pixel.red() < 100 && pixel.blue() < 100;
            runs += on && !previous;
            previous = on;
        }
        return runs;
    };
    for (const QByteArray& exterior : {clockwise, counterClockwise}) {
        SCOPED_TRACE(exterior.constData());
        Scene scene;
        ASSERT_TRUE(scene.show(R"(
            KwfMultiPolygon {
                objectName: "polygons"
                width: 400; height: 400
                origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
                geoPolygons: [(function() { var p = QtPositioning.polygon()" + exterior + R"(); p.addHole()" + hole + R"(); return p; })()]
                filled: false
                fillTexturePath: ""; holeTexturePath: ""
                border.color: "#00ff00"
                border.width: 4
                border.highlightEnabled: false
                border.dashSize: 10
                border.dashGapSize: 10
            })")) << scene.errors.toStdString();
        const QImage image = scene.grab();
        // Edge (horizontal?, line, from, to): 160 pixels of the exterior's edges hold 8 periods of
        // 20 pixels, 80 of the hole's 4; the corners are left out.
        const struct {
            const char* name;
            bool horizontal;
            int at, from, to, periods;
        } edges[] = {{"top", true, 100, 120, 280, 8},        {"right", false, 300, 120, 280, 8},
                     {"bottom", true, 300, 120, 280, 8},     {"left", false, 100, 120, 280, 8},
                     {"hole top", true, 140, 160, 240, 4},   {"hole right", false, 260, 160, 240, 4},
                     {"hole bottom", true, 260, 160, 240, 4}, {"hole left", false, 140, 160, 240, 4}};
        for (const auto& edge : edges) {
            const int runs = dashes(image, edge.horizontal, edge.at, edge.from, edge.to);
            // One dash more or less is allowed, since the range may cut a dash at either end: 160
            // / 20 = 8 accepts 7 to 9, and 80 / 20 = 4 accepts 3 to 5. A solid edge gives one run
            // and an empty edge none, so both fail.
            EXPECT_GE(runs, edge.periods - 1) << edge.name;
            EXPECT_LE(runs, edge.periods + 1) << edge.name;
        }
    }
}

TEST(MapItemPixels, PointDiscsAndClusterMarks)
{
    Scene scene;
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPoint {
            objectName: "points"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            radius: 6
            color: "#ffff00"
            highlightEnabled: true
            highlightWidth: 3
            highlightColor: "#0000ff"
            cluster.radius: 1
        })")) << scene.errors.toStdString();
    auto* points = scene.item<mapwidgets::KwfMultiPoint>("points");
    ASSERT_TRUE(points);
    // Coordinates are latitude first, so (0, 1) is one degree east and the discs are centred on
    // pixels (200, 200) and (300, 200).
    auto tree = std::make_shared<helpers::trees::RTree>();
    tree->insert(QGeoCoordinate(0, 0), 1);
    tree->insert(QGeoCoordinate(0, 1), 2);
    points->setMultiPointTree(tree);
    const QImage image = scene.grab();
    EXPECT_TRUE(near(image.pixelColor(200, 200), QColor("#ffff00"))) << text(image.pixelColor(200, 200));
    // 3 pixels from the second centre is still inside the radius of 6, so the disc's own colour
    // must show, not the highlight.
    EXPECT_TRUE(near(image.pixelColor(303, 200), QColor("#ffff00"))) << text(image.pixelColor(303, 200));
    // Highlight ring between 6 and 9 pixels, nothing beyond 10.
    EXPECT_TRUE(near(image.pixelColor(300 + 8, 200), QColor("#0000ff"), 90)) << text(image.pixelColor(308, 200));
    EXPECT_TRUE(near(image.pixelColor(300 + 11, 200), Qt::black)) << text(image.pixelColor(311, 200));
    // Halfway between the points and 50 pixels from each, where nothing may be drawn.
    EXPECT_TRUE(near(image.pixelColor(250, 200), Qt::black));
    // A narrower highlight repaints at once: the ring now ends at 7 pixels.
    ASSERT_TRUE(QQmlProperty::write(points, QStringLiteral("highlightWidth"), 1));
    const QImage thinner = scene.grab();
    // The ring now reaches 6 + 1 = 7 pixels, so 9 pixels out, at the old ring's outer edge, must
    // be black again. The disc inside keeps its size.
    EXPECT_TRUE(near(thinner.pixelColor(300 + 9, 200), Qt::black)) << text(thinner.pixelColor(309, 200));
    EXPECT_TRUE(near(thinner.pixelColor(303, 200), QColor("#ffff00"))) << text(thinner.pixelColor(303, 200));
}

// The second pass doubles the scale to 200 pixels per degree, so the square grows from 160 to 320
// pixels while its stripes must not grow with it.
TEST(MapItemPixels, TexturedFillTilesInPixelsAtEveryZoom)
{
    // The directory and the pattern file in it are deleted when this object goes, so it has to
    // outlive the scenes that load the file.
    QTemporaryDir dir;
    QImage pattern(16, 16, QImage::Format_ARGB32);
    pattern.fill(Qt::white);
    // Left half magenta, right half white: tiled side by side this makes stripes of 8 pixels with
    // a period of 16.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x)
            pattern.setPixelColor(x, y, QColor("#ff00ff"));
    const QString path = dir.filePath("stripes.png");
    ASSERT_TRUE(pattern.save(path));

    for (double extraZoom : {0.0, 1.0}) {
        SCOPED_TRACE(extraZoom);
        Scene scene;
        ASSERT_TRUE(scene.show(QByteArray(R"(
            KwfMultiPolygon {
                objectName: "polygons"
                width: 400; height: 400
                origin: root.origin; zoomLevel: root.zoom + )") +
                               QByteArray::number(extraZoom) + R"(; visibleRegion: root.region
                geoPolygons: [QtPositioning.polygon()" + square(0.8, -0.8, 1.6) + R"()]
                filled: true
                fillType: GeometryEnum.VisualGeometryFillType.TEXTURED
                fillTexturePath: ")" + path.toUtf8() + R"("
                holeTexturePath: ""
                border.width: 0.5
            })")) << scene.errors.toStdString();
        const QImage image = scene.grab();
        // Stripes 8 pixels wide whatever the zoom: count colour changes along 64 pixels.
        int changes = 0;
        bool previous = near(image.pixelColor(170, 210), QColor("#ff00ff"));
        // x from 170 to 234 lies inside the square at both zooms, 120 to 280 and then 40 to 360.
        // 64 / 8 = 8 changes are expected, one either way for where the tiling starts. Stripes
        // scaled with the map would be 16 pixels wide and give about 4.
        for (int x = 171; x < 235; ++x) {
            const bool current = near(image.pixelColor(x, 210), QColor("#ff00ff"));
            changes += current != previous;
            previous = current;
        }
        EXPECT_GE(changes, 7);
        EXPECT_LE(changes, 9);
    }
}

// The path names no loadable picture, and the fill must then be left out rather than replaced by a
// plain colour.
TEST(MapItemPixels, TexturedFillWithoutUsableTextureIsHidden)
{
    Scene scene;
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPolygon {
            objectName: "polygons"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [QtPositioning.polygon()" + square(1, -1, 2) + R"()]
            filled: true
            fillType: GeometryEnum.VisualGeometryFillType.TEXTURED
            fillTexturePath: "/nonexistent/pattern.png"
            holeTexturePath: ""
            border.width: 0.5
        })")) << scene.errors.toStdString();
    const QImage image = scene.grab();
    // The probe is well inside the square and far from its thin border, so black here is the
    // window showing through.
    EXPECT_TRUE(near(image.pixelColor(250, 200), Qt::black)) << text(image.pixelColor(250, 200));
}

namespace {

// Horner's scheme: coefficients come constant term first, so they are taken from the back. For c =
// 2 and {1, 2, 3} the result goes 3, then 2 + 2 x 3 = 8, then 1 + 2 x 8 = 17, the same as 1 + 2 x
// 2 + 3 x 4. An empty list gives 0.
double polynomial(double c, std::initializer_list<double> k)
{
    double result = 0;
    for (auto it = std::rbegin(k); it != std::rend(k); ++it)
        result = *it + c * result;
    return result;
}

// The rainbow ramp of the index colouring, computed here in double precision.
QColor rainbow(double c)
{
    // c is the position on the ramp, from 0 to 1. Hue has two pieces, and the limit itself belongs
    // to the upper one. For 128 / 255 = 0.502 the second piece gives about 0.179, a hue close to
    // yellow.
    const double h = c < 0.27058818
                         ? polynomial(c, {0.63303309, -1.1883460, 38.322849, -918.54779, 10204.030, -57401.218, 156623.09, -164767.5})
                         : polynomial(c, {2.1101930, -16.879850, 65.265586, -136.47500, 157.40139, -94.073112, 22.679880});
    // The constant stands where no branch matches, from 0.85882347 up. Each branch tests only its
    // upper limit, so their order matters. A ramp value of 40 gives c = 0.157 and takes the second
    // branch; 220 gives 0.863 and keeps the constant.
    double s = 0.99999868;
    if (c < 0.13725489)
        s = 0.99990898;
    else if (c < 0.27058818)
        s = polynomial(c, {9.2548522, -135.61140, 801.99468, -2132.8190, 2157.2460});
    else if (c < 0.35686269)
        s = polynomial(c, {9.1607074, -102.91290, 387.48959, -459.10769});
    else if (c < 0.85882347)
        s = polynomial(c, {7.9845070, -80.039436, 373.41839, -909.48852, 1208.625, -828.83691, 229.72149});
    // Built the same way with its own limits: 0.157 falls into the first piece, 0.502 into the
    // second, and 0.863 keeps the constant.
    double v = 0.99997711;
    if (c < 0.17254899)
        v = polynomial(c, {0.97906768, -3.1104469, 1.9107799});
    else if (c < 0.53333330)
        v = polynomial(c, {0.47041100, -1.3483849, 13.407560, -30.669120, 23.054010});
    else if (c < 0.69803917)
        v = polynomial(c, {97.281478, -633.43908, 1540.875, -1647.3909, 654.51928});
    // A fitted piece may run slightly past 1, and QColor::fromHsvF accepts only 0 to 1.
    const auto unit = [](double x) { return std::clamp(x, 0.0, 1.0); };
    return QColor::fromHsvF(float(unit(h)), float(unit(s)), float(unit(v)));
}

} // namespace

// Both input images are one solid colour, so the effect's output is uniform and a single probe in
// the middle stands for all of it.
TEST(ShaderEffectPixels, IndexColouringTerrainAndRainbow)
{
    QTemporaryDir dir;
    // The layer pixel: opaque white (g = 1); the colour ramp position comes from the conversion
    // image's single red value.
    QImage layer(4, 4, QImage::Format_ARGB32);
    layer.fill(Qt::white);
    ASSERT_TRUE(layer.save(dir.filePath("layer.png")));
    struct Case {
        int mode;
        int ramp; // 0..255
        QColor expected;
    };
    // The red value divided by 255 is the position, so 128 means 0.502. Mode 3 is compared with
    // rainbow() above, and mode -1 expects the position itself as grey: 100 in, (100, 100, 100)
    // out.
    const std::vector<Case> cases = {
        {2, 255, QColor(158, 1, 66)},
        {3, 128, rainbow(128 / 255.0)},
        {3, 40, rainbow(40 / 255.0)},
        {3, 220, rainbow(220 / 255.0)},
        {-1, 100, QColor(100, 100, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " at " + std::to_string(c.ramp));
        QImage ramp(4, 4, QImage::Format_ARGB32);
        ramp.fill(QColor(c.ramp, 0, 0));
        // Qt Quick caches pictures by URL, so the ramp value goes into the name; a shared name
        // could bring back the picture of an earlier case.
        const QString rampPath = dir.filePath(QString("ramp%1.png").arg(c.ramp));
        ASSERT_TRUE(ramp.save(rampPath));
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The two images are invisible because they serve only as texture sources. Both value
        // ranges run from 0 to 1, so the ramp position is not rescaled on the way.
        component.setData(QByteArray(R"(
            import QtQuick
            Window {
                width: 100; height: 100
                color: "black"
                Image { id: layer; source: "file://)") + dir.filePath("layer.png").toUtf8() + R"("; visible: false }
                Image { id: ramp; source: "file://)" + rampPath.toUtf8() + R"("; visible: false }
                ShaderEffect {
                    anchors.fill: parent
                    property variant grayscaleImage: layer
                    property variant colorConversionImage: ramp
                    property int colorMode: )" + QByteArray::number(c.mode) + R"(
                    property real colorMapMinValue: 0
                    property real colorMapMaxValue: 1
                    property real colorMapImageMinValue: 0
                    property real colorMapImageMaxValue: 1
                    property vector4d colorMapOutOfBoundsColor: Qt.vector4d(-1, 0, 0, 0)
                    property real widthInMeters: 10
                    property real heightInMeters: 10
                    property real altitudeScale: 1
                    fragmentShader: "qrc:/shaders/indexFragmentShader.frag"
                }
            })",
                          QUrl("qrc:/effect.qml"));
        // Declared after the engine and the component, so the window is destroyed before them at
        // the end of each case.
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
        ASSERT_TRUE(window) << component.errorString().toStdString();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The effect is declared after the two images and is therefore the last child. If the QML
        // were reordered, the frames would be asked for through an invisible image.
        QQuickItem* effect = window->contentItem()->childItems().last();
        const QImage image = tillora::testing::grabAfterFrames(*window, *effect, 3);
        const QColor pixel = image.pixelColor(50, 50);
        // The tolerance of 3 leaves room for 8-bit rounding and for shader arithmetic that is less
        // precise than double.
        EXPECT_TRUE(near(pixel, c.expected, 3)) << text(pixel) << " vs " << text(c.expected);
    }
}

// One scene is changed twice while on screen, with a grab after each change. The second change
// touches nothing but the dashes, so the border has to be repainted for their sake alone.
TEST(MapItemPixels, ChangedTexturePathAndDashesTakeEffect)
{
    QTemporaryDir dir;
    // Writes a solid 16 x 16 picture and returns its path. Each colour gets its own file, so
    // switching patterns is a real change of path.
    const auto pattern = [&](const char* name, QColor color) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(color);
        const QString path = dir.filePath(name);
        image.save(path);
        return path;
    };
    const QString magenta = pattern("magenta.png", QColor("#ff00ff"));
    const QString cyan = pattern("cyan.png", QColor("#00ffff"));
    Scene scene;
    ASSERT_TRUE(scene.show(R"(
        KwfMultiPolygon {
            objectName: "polygons"
            width: 400; height: 400
            origin: root.origin; zoomLevel: root.zoom; visibleRegion: root.region
            geoPolygons: [QtPositioning.polygon()" + square(1, -1, 2) + R"()]
            filled: true
            fillType: GeometryEnum.VisualGeometryFillType.TEXTURED
            fillTexturePath: ")" + magenta.toUtf8() + R"("
            holeTexturePath: ""
            border.width: 6
            border.color: "#00ff00"
        })")) << scene.errors.toStdString();
    auto* polygons = scene.item<mapwidgets::KwfMultiPolygon>("polygons");
    ASSERT_TRUE(polygons);
    QImage image = scene.grab();
    EXPECT_TRUE(near(image.pixelColor(250, 200), QColor("#ff00ff"))) << text(image.pixelColor(250, 200));

    // A new pattern replaces the first one.
    polygons->setFillTexturePath(cyan);
    image = scene.grab();
    EXPECT_TRUE(near(image.pixelColor(250, 200), QColor("#00ffff"))) << text(image.pixelColor(250, 200));

    // Dashes alone repaint the border: gaps appear along the right edge.
    const auto gaps = [](const QImage& shot) {
        // Column 300 is the middle of the right border, and rows 110 to 289 stay clear of the
        // corners. A pixel counts as a gap when it is not green even with a tolerance of 60.
        int n = 0;
        for (int y = 110; y < 290; ++y)
            n += !near(shot.pixelColor(300, y), QColor("#00ff00"), 60);
        return n;
    };
    // The border has to be solid at first, so that the gaps counted afterwards can only come from
    // the new dash settings.
    EXPECT_EQ(gaps(image), 0);
    polygons->border()->setDashSize(10);
    polygons->border()->setDashGapSize(10);
    image = scene.grab();
    // 180 rows with 10 on and 10 off hold about 90 gap rows. Asking for more than 40 proves the
    // dashes without depending on their phase or on blended ends.
    EXPECT_GT(gaps(image), 40);
}
