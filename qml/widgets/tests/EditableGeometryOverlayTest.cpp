// The overlay that draws or reshapes one area on a map, driven by mouse events on a real map:
// clicks add vertices (one per spot, also for the two clicks of a double click), a double click
// finishes the shape once it has three vertices, and a dragged vertex moves.

#include "kwfwidgets/KwfMap.h"
#include "kwproject/models/EditableGeometryItem.h"

#include "testing/QmlTestSupport.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Sets up a window with a map and the overlay, hands the overlay a shape to edit, and checks how
// mouse events change that shape. OverlayWindow does the setup in its constructor; the tests then
// send events to its window and read vertices and size back from the shape it owns. Window points
// and coordinates are converted through the map, so the map has to exist before a shape can be
// built. Two helpers further down walk the visual item tree to see what the overlay put on screen.
// A failed setup leaves the pointers null, so tests assert on the window first.
struct OverlayWindow {
    // Declared before the window and therefore destroyed after it: the QML objects in the window
    // need a living engine until they are gone.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<EditableGeometryItem> shape;
    KwfMap* map = nullptr;
    QObject* overlay = nullptr;
    QString errors;

    explicit OverlayWindow(bool drawing, application::GeometryType type = application::GeometryType::POLYGON,
                           bool dashed = false)
    {
        tillora::testing::guiApplication();
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        // The overlay is the program's, beside the map overlays that use it.
        const QByteArray overlays =
            QUrl::fromLocalFile(QStringLiteral(TILLORA_SOURCE_ROOT "/application/desktop_tellan_assembly/qml/MapOverlays"))
                .toEncoded();
        // The overlay directory is imported by URL, encoded beforehand so that a space in the path
        // becomes %20 inside the import string. The two aliases on the window are how the
        // constructor reaches the map and the overlay afterwards.
        component.setData(R"(
            import QtQuick
            import QtPositioning
            import KwfWidgets 1.0
            import ")" + overlays + R"(" as MapOverlays
            Window {
                width: 600; height: 400
                property alias map: map
                property alias overlay: overlay
                KwfMap { id: map; anchors.fill: parent
                    center: QtPositioning.coordinate(50.005, 8.005); zoomLevel: 15
                    MapOverlays.EditableGeometryMapOverlay { id: overlay; map: map } }
            })", QUrl(QStringLiteral("qrc:/overlay_test.qml")));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        // create() yields null when the QML does not load. The component dies with this
        // constructor, so its error text is copied out for the tests' failure messages.
        if (!window) {
            errors = component.errorString();
            return;
        }
        map = window->property("map").value<KwfMap*>();
        overlay = window->property("overlay").value<QObject*>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        // A shape being drawn starts with one vertex at (200, 100), so vertex counts in the
        // drawing tests begin at 1, not 0.
        if (drawing) {
            shape = std::make_unique<EditableGeometryItem>(type, at(QPoint(200, 100)));
        } else if (type == application::GeometryType::LINE) {
            // The constructor supplies vertex 0, so the added points take positions 1 and 2. The
            // result is two legs of 200 px each.
            shape = std::make_unique<EditableGeometryItem>(type, at(QPoint(200, 100)));
            shape->addPoint(1, at(QPoint(400, 100)), 0, -1);
            shape->addPoint(2, at(QPoint(400, 300)), 0, -1);
            shape->setCompleted(true);
        } else {
            // A square of 200 px a side, with its corners given clockwise from the top left. Tests
            // pick a corner by its index in this order.
            shape = std::make_unique<EditableGeometryItem>(application::GeometryType::POLYGON);
            shape->setGeoPolygons({QGeoPolygon({at(QPoint(200, 100)), at(QPoint(400, 100)), at(QPoint(400, 300)),
                                                at(QPoint(200, 300))})});
            shape->setCompleted(true);
        }
        // Both flags are set before the item, because writing the item is what starts the
        // controller; it then finds them in place.
        overlay->setProperty("dashed", dashed);
        overlay->setProperty("drawing", drawing);
        overlay->setProperty("editableGeometryItem", QVariant::fromValue(shape.get()));
        // Runs the event loop for a while, so that work the overlay has queued is done before a
        // test sends its first event.
        QTest::qWait(50);
    }
    QGeoCoordinate at(const QPoint& point) const { return map->toCoordinate(QPointF(point), false); }
    // Inverse of at(), but rounded to whole pixels. A coordinate that went through both can be off
    // by a pixel on each axis, hence the tolerance of 2 in the comparisons.
    QPoint screen(const QGeoCoordinate& coordinate) const { return map->fromCoordinate(coordinate, false).toPoint(); }
    void click(const QPoint& point) const
    {
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, point);
        QTest::qWait(20);
    }
    // Counts the points of the edited shape, not the items drawn for them. Needs a successful
    // setup, since shape is null otherwise.
    qsizetype vertices() const { return shape->geoPoints().size(); }
};

} // namespace

TEST(EditableGeometryOverlay, ClicksDrawAnAreaAndADoubleClickFinishesIt)
{
    OverlayWindow w(true);
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    // Connected before the first event, so the count covers the whole test. The string form of the
    // signal is needed because overlay is known here only as a QObject.
    QSignalSpy finished(w.overlay, SIGNAL(finished()));
    ASSERT_EQ(w.vertices(), 1);

    // Two vertices are no area yet: a double click adds its vertex and finishes nothing.
    QTest::mouseDClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 100));
    QTest::qWait(50);
    EXPECT_EQ(w.vertices(), 2) << "the double click's two clicks make one vertex";
    EXPECT_EQ(finished.count(), 0);
    w.click(QPoint(400, 300));
    EXPECT_EQ(w.vertices(), 3);
    // A click on a vertex adds none.
    w.click(QPoint(400, 300));
    EXPECT_EQ(w.vertices(), 3);
    // The third vertex came from a plain click, so having enough vertices does not finish the
    // shape by itself.
    EXPECT_EQ(finished.count(), 0);

    // The fourth corner with a double click: one vertex more, and the shape is finished.
    QTest::mouseDClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 300));
    QTest::qWait(50);
    EXPECT_EQ(w.vertices(), 4);
    EXPECT_EQ(finished.count(), 1);
    // The corners are those clicked, within a pixel.
    for (const QPoint& corner : {QPoint(200, 100), QPoint(400, 100), QPoint(400, 300), QPoint(200, 300)}) {
        bool found = false;
        // The corner may match any vertex, so the check does not depend on the order in which the
        // shape stores them.
        for (const QGeoCoordinate& vertex : w.shape->geoPoints())
            found = found || (w.screen(vertex) - corner).manhattanLength() <= 2;
        EXPECT_TRUE(found) << corner.x() << "," << corner.y();
    }
}

TEST(EditableGeometryOverlay, ADraggedVertexOfAFinishedAreaMoves)
{
    OverlayWindow w(false);
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    const double before = w.shape->sizeInMetric();
    // Taken from the shape instead of written as (400, 300), so that the press hits the vertex
    // wherever the map has placed it.
    const QPoint from = w.screen(w.shape->geoPoints().at(2));
    const QPoint to = from + QPoint(60, 40);
    QTest::mousePress(w.window.get(), Qt::LeftButton, Qt::NoModifier, from);
    for (int step = 1; step <= 6; ++step) {
        // Multiplying before dividing makes the last step land exactly on the target: step 1 adds
        // (10, 7), step 6 adds (60, 40).
        QTest::mouseMove(w.window.get(), from + (to - from) * step / 6);
        QTest::qWait(10);
    }
    QTest::mouseRelease(w.window.get(), Qt::LeftButton, Qt::NoModifier, to);
    QTest::qWait(50);
    // Stops the test if the drag added or dropped a vertex, because index 2 below would then mean
    // another corner.
    ASSERT_EQ(w.vertices(), 4);
    EXPECT_LE((w.screen(w.shape->geoPoints().at(2)) - to).manhattanLength(), 2);
    // The bottom right corner moves outwards, so the area must grow: from 40000 to 50000 square
    // pixels on screen.
    EXPECT_GT(w.shape->sizeInMetric(), before);
    EXPECT_TRUE(w.shape->modified());
}

TEST(EditableGeometryOverlay, ALineIsDrawnTheSameWay)
{
    OverlayWindow w(true, application::GeometryType::LINE);
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    QSignalSpy finished(w.overlay, SIGNAL(finished()));
    w.click(QPoint(400, 100));
    EXPECT_EQ(w.vertices(), 2);
    QTest::mouseDClick(w.window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
    QTest::qWait(50);
    // The double click itself brings the last vertex: 1 at the start, 2 after the click, 3 now.
    EXPECT_EQ(w.vertices(), 3);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_GT(w.shape->sizeInMetric(), 0.0);
}

namespace {

// The tool of the bar that draws a hole, when it shows.
bool holeToolShown(const OverlayWindow& w)
{
    // Breadth first over childItems(), the visual tree, which can differ from the tree of QObject
    // parents.
    QList<QQuickItem*> pending{w.window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == QLatin1String("holeTool"))
            return item->isVisible();
        pending << item->childItems();
    }
    // A tool that was not created counts the same as one that is hidden.
    return false;
}

} // namespace

TEST(EditableGeometryOverlay, BoundaryWhereHolesMayNotBeDrawnOffersNoHoleTool)
{
    for (const bool disabled : {false, true}) {
        OverlayWindow w(false);
        ASSERT_TRUE(w.window) << w.errors.toStdString();
        w.overlay->setProperty("addingHolesDisabled", disabled);
        // A boundary allows holes; the item is written anew so that the controller starts afresh.
        w.overlay->setProperty("editableGeometryItem", QVariant());
        w.shape->setVisualType(geometry::VisualGeometryType::BOUNDARY);
        // The empty value written before makes this a real change; QML reports nothing when a
        // property receives the value it already has.
        w.overlay->setProperty("editableGeometryItem", QVariant::fromValue(w.shape.get()));
        QTest::qWait(100);
        auto* controller = w.overlay->property("controller").value<QObject*>();
        ASSERT_TRUE(controller);
        auto* settings = controller->property("editingToolsSettings").value<QObject*>();
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->property("addingHoleEnabled").toBool(), !disabled) << disabled;
        // Checks the bar on screen as well as the setting, so a setting that is right but not
        // bound to the tool still fails.
        EXPECT_EQ(holeToolShown(w), !disabled) << disabled;
    }
}

namespace {

// The first item under the window's content item with that object name, or null.
QQuickItem* findItem(const OverlayWindow& w, const QString& name)
{
    // Same walk as in holeToolShown, but a match is returned whether or not it is visible.
    QList<QQuickItem*> pending{w.window->contentItem()};
    while (!pending.isEmpty()) {
        QQuickItem* item = pending.takeFirst();
        if (item->objectName() == name)
            return item;
        pending << item->childItems();
    }
    return nullptr;
}

} // namespace

TEST(EditableGeometryOverlay, DashedOverlayDrawsAndReshapesWithTheDashedShapes)
{
    struct Case {
        bool dashed;
        bool drawing;
        application::GeometryType type;
        const char* objectName;
        // Start of the expected class name. QML appends a generated suffix after an underscore, so
        // the underscore here ends the type name: "KwfEditableMapPolygon_" does not match a class
        // that starts with "KwfEditableMapPolygonEnclosed_".
        const char* shapeType;
    };
    // The eight combinations of dashed, drawing and type. Areas use a different shape for drawing
    // than for reshaping, lines use the same one for both.
    const Case cases[] = {
        {true, true, application::GeometryType::POLYGON, "drawnGeometry", "KwfEditableMapDashedPolygon_"},
        {true, true, application::GeometryType::LINE, "drawnGeometry", "KwfEditableMapDashedLine_"},
        {true, false, application::GeometryType::POLYGON, "reshapedGeometry", "KwfEditableMapDashedPolygonEnclosed_"},
        {true, false, application::GeometryType::LINE, "reshapedGeometry", "KwfEditableMapDashedLine_"},
        {false, true, application::GeometryType::POLYGON, "drawnGeometry", "KwfEditableMapPolygon_"},
        {false, true, application::GeometryType::LINE, "drawnGeometry", "KwfEditableMapLine_"},
        {false, false, application::GeometryType::POLYGON, "reshapedGeometry", "KwfEditableMapPolygonEnclosed_"},
        {false, false, application::GeometryType::LINE, "reshapedGeometry", "KwfEditableMapLine_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shapeType);
        OverlayWindow w(c.drawing, c.type, c.dashed);
        ASSERT_TRUE(w.window) << w.errors.toStdString();
        QQuickItem* shape = findItem(w, QString::fromLatin1(c.objectName));
        ASSERT_TRUE(shape);
        EXPECT_TRUE(QByteArray(shape->metaObject()->className()).startsWith(c.shapeType))
            << shape->metaObject()->className();
    }

    // A dashed area draws its own body: the solid body under it stays hidden.
    OverlayWindow w(true, application::GeometryType::POLYGON, true);
    ASSERT_TRUE(w.window) << w.errors.toStdString();
    w.click(QPoint(400, 100));
    w.click(QPoint(400, 300));
    // One starting vertex and two clicks make three, the fewest that enclose an area and so could
    // show a body.
    ASSERT_EQ(w.vertices(), 3);
    auto* body = w.window->findChild<QObject*>(QStringLiteral("drawnGeometryBody"));
    ASSERT_TRUE(body);
    EXPECT_FALSE(body->property("visible").toBool());
    auto* outline = w.window->findChild<QObject*>(QStringLiteral("outline"));
    ASSERT_TRUE(outline);
    // One path point per vertex: the first point is not repeated at the end to close the outline.
    EXPECT_EQ(outline->property("path").toList().size(), 3);
}
