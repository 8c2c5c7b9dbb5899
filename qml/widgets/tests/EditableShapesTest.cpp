// The drawing shapes on a KwfMap in a window: where a click adds the next node, which end grows,
// what the preview shows and which pans add a node. The shapes only ask for nodes; the test plays
// the owner and applies them.

#include "kwfwidgets/KwfMap.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

// Puts one drawing shape on a map in a real window and drives it with mouse events. A click makes
// the shape emit coordinateAdded, the handler in the QML text splices the node into coordinates,
// and the test reads that list back. Expected places are written as window pixels and converted
// through the same map, so they hold as long as the map does not move in between. Preview,
// outline, glow and marker objects are looked up by object name, so renaming them in QML breaks
// these tests.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

namespace {

// The window owns the map and the shape, which are borrowed here. The engine is declared first and
// so outlives the window. When creation fails, map and shape stay null, so a test must assert
// window before it calls the helpers.
struct ShapeFixture {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    KwfMap* map = nullptr;
    QQuickItem* shape = nullptr;
    QString errors;

    // The type is pasted into the QML source as the element name and the properties as extra lines
    // inside that element. An unknown type therefore shows up as a null window with the
    // component's error text.
    ShapeFixture(const QByteArray& type, const QByteArray& properties = {})
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import QtPositioning
            import KwfWidgets 1.0
            Window {
                width: 400; height: 400
                property alias map: kwfMap
                property alias shape: shape
                KwfMap {
                    id: kwfMap
                    anchors.fill: parent
                    center: QtPositioning.coordinate(55.0, 12.0)
                    zoomLevel: 16
                    )") + type + R"( {
                        id: shape
                        map: kwfMap
                        coordinates: []
                        // The owner: apply every requested node.
                        onCoordinateAdded: (index, coordinate) => {
                            const list = Array.from(coordinates)
                            list.splice(index, 0, coordinate)
                            coordinates = list
                        }
                        )" + properties + R"(
                    }
                }
            }
        )", QUrl("qrc:/shapes_test.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        map = window->property("map").value<KwfMap*>();
        shape = window->property("shape").value<QQuickItem*>();
        // The exposure result is dropped, so a window that was not exposed leaves errors empty and
        // shows up later as failed expectations.
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    QVariantList coordinates() const { return shape->property("coordinates").toList(); }
    // Reads the list afresh on each call and needs an index in range, so check the size first.
    QGeoCoordinate coordinate(int i) const { return coordinates().at(i).value<QGeoCoordinate>(); }
    // Writes the list directly, as an owner would, without passing through coordinateAdded.
    void setCoordinates(const QVariantList& list) { shape->setProperty("coordinates", list); }
    QGeoCoordinate at(QPoint p) const { return map->toCoordinate(QPointF(p), false); }
    void click(QPoint p, Qt::MouseButton button = Qt::LeftButton)
    {
        // Press and release fall on the same pixel, so the map gets a click and not a drag. The
        // short wait lets queued events run before the test reads the result.
        QTest::mouseClick(window.get(), button, {}, p);
        QTest::qWait(20);
    }
    void hover(QPoint p)
    {
        QTest::mouseMove(window.get(), p);
        QTest::qWait(20);
    }
    // The values seen in these tests are 0 for no growing end, 1 for the start and 2 for the end.
    int previewNode() const { return shape->property("previewNode").toInt(); }
};

bool samePlace(const QGeoCoordinate& a, const QGeoCoordinate& b)
{
    // Compares by distance in metres, since a position that went through pixels and back need not
    // be bit-identical.
    return a.distanceTo(b) < 0.5;
}

} // namespace

TEST(EditableShapes, LineGrowsAtItsStartThenAtItsEnd)
{
    ShapeFixture f("KwfEditableMapLine");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.setCoordinates({QVariant::fromValue(f.at({100, 200}))});
    // A line with a single node grows at its start, so the next node is inserted at index 0 and
    // pushes the existing one back.
    EXPECT_EQ(f.previewNode(), 1); // START
    EXPECT_EQ(f.shape->property("previewNodeIndex").toInt(), 0);

    // A click inserts before node 0.
    f.click({150, 120});
    ASSERT_EQ(f.coordinates().size(), 2);
    EXPECT_TRUE(samePlace(f.coordinate(0), f.at({150, 120})));

    // A right click adds nothing.
    f.click({250, 250}, Qt::RightButton);
    EXPECT_EQ(f.coordinates().size(), 2);

    f.click({300, 120});
    // The list now runs (300, 120), (150, 120), (100, 200), newest first, which puts the original
    // node at index 2.
    ASSERT_EQ(f.coordinates().size(), 3);
    EXPECT_TRUE(samePlace(f.coordinate(0), f.at({300, 120})));
    // A click on the last node: now the line grows at its end, after that node.
    QObject* nodes = f.shape->property("nodes").value<QObject*>();
    ASSERT_TRUE(nodes);
    QQuickItem* last = nullptr;
    // The call is resolved by name at run time. If it does not match, last stays null and the
    // assertion below stops the test.
    QMetaObject::invokeMethod(nodes, "itemAt", Q_RETURN_ARG(QQuickItem*, last), Q_ARG(int, 2));
    ASSERT_TRUE(last);
    // Emits the node's signal directly, so the step does not depend on where the node is drawn or
    // how large its hit area is.
    QMetaObject::invokeMethod(last, "clicked");
    EXPECT_EQ(f.previewNode(), 2); // END
    EXPECT_EQ(f.shape->property("previewNodeIndex").toInt(), 2);
    // Growing at the end inserts after node 2, at index 3. The next click goes to index 4, which
    // shows that the growing end moves on with the new node.
    f.click({60, 300});
    ASSERT_EQ(f.coordinates().size(), 4);
    EXPECT_TRUE(samePlace(f.coordinate(3), f.at({60, 300})));
    f.click({60, 350});
    EXPECT_TRUE(samePlace(f.coordinate(4), f.at({60, 350})));

    // End markers: the start one shows while the line grows at its end.
    auto* start = f.window->findChild<QObject*>("startMarker");
    auto* end = f.window->findChild<QObject*>("endMarker");
    ASSERT_TRUE(start && end);
    EXPECT_TRUE(start->property("visible").toBool());
    EXPECT_FALSE(end->property("visible").toBool());

    // Without the preview nothing is added.
    f.shape->setProperty("previewEnabled", false);
    EXPECT_EQ(f.previewNode(), 0);
    // The count stays at the five nodes reached above.
    f.click({200, 200});
    EXPECT_EQ(f.coordinates().size(), 5);
}

TEST(EditableShapes, PreviewFollowsTheMouseAndClearsOnNewNodes)
{
    ShapeFixture f("KwfEditableMapLine");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.setCoordinates({QVariant::fromValue(f.at({100, 200}))});
    auto* preview = f.window->findChild<QObject*>("preview");
    ASSERT_TRUE(preview);
    f.hover({200, 100});
    // The second position differs from the first, so the path check below shows that the preview
    // follows the mouse and does not keep its first point.
    f.hover({210, 110});
    QVariantList path = preview->property("path").toList();
    ASSERT_EQ(path.size(), 2);
    // The mouse comes first in the path because the line grows at its start: the preview has the
    // order the nodes would have after a click.
    EXPECT_TRUE(samePlace(path[0].value<QGeoCoordinate>(), f.at({210, 110})));
    EXPECT_TRUE(samePlace(path[1].value<QGeoCoordinate>(), f.coordinate(0)));
    f.click({210, 110});
    // The old segment must go once its node is real. The mouse has not moved since, so nothing has
    // drawn a new one.
    EXPECT_TRUE(preview->property("path").toList().isEmpty());
}

TEST(EditableShapes, PolygonPreviewIsATriangleAndTwoNodesShowAnOutline)
{
    ShapeFixture f("KwfEditableMapPolygon");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    f.setCoordinates({QVariant::fromValue(f.at({100, 100}))});
    auto* preview = f.window->findChild<QObject*>("preview");
    auto* outline = f.window->findChild<QObject*>("outline");
    ASSERT_TRUE(preview && outline);
    f.hover({150, 150});
    f.hover({160, 160});
    EXPECT_EQ(preview->property("path").toList().size(), 2); // one node: one segment
    f.click({300, 100});
    ASSERT_EQ(f.coordinates().size(), 2);
    EXPECT_EQ(outline->property("path").toList().size(), 2);
    f.hover({200, 300});
    f.hover({210, 310});
    const QVariantList triangle = preview->property("path").toList();
    ASSERT_EQ(triangle.size(), 3);
    // The triangle begins at the first node and ends at the last, with one point between them,
    // matching a new node that closes the polygon.
    EXPECT_TRUE(samePlace(triangle[0].value<QGeoCoordinate>(), f.coordinate(0)));
    EXPECT_TRUE(samePlace(triangle[2].value<QGeoCoordinate>(), f.coordinate(1)));
    f.click({210, 310});
    ASSERT_EQ(f.coordinates().size(), 3);
    EXPECT_TRUE(outline->property("path").toList().isEmpty()); // the owner draws the body now
}

TEST(EditableShapes, EnclosedAndDashedShapesAreCreatable)
{
    // A failed ASSERT leaves the whole test, so the types after it are not tried. SCOPED_TRACE
    // puts the type in the failure message.
    for (const char* type : {"KwfEditableMapPolygonEnclosed", "KwfEditableMapDashedPolygonEnclosed",
                             "KwfEditableMapDashedPolygon", "KwfEditableMapDashedLine"}) {
        SCOPED_TRACE(type);
        ShapeFixture f(type);
        ASSERT_TRUE(f.window) << f.errors.toStdString();
        f.setCoordinates({QVariant::fromValue(f.at({100, 100})), QVariant::fromValue(f.at({300, 100})),
                          QVariant::fromValue(f.at({200, 300}))});
        auto* outline = f.window->findChild<QObject*>("outline");
        ASSERT_TRUE(outline);
        // These variants keep their outline at three nodes, unlike KwfEditableMapPolygon, whose
        // outline is emptied by the third.
        EXPECT_EQ(outline->property("path").toList().size(), 3);
    }
}

TEST(EditableShapes, SolidShapesBackTheirLinesWithATransparentGlow)
{
    // A glow is paired with the object it must take as its source, both given by object name.
    struct Case {
        const char* type;
        const char* glow;
        const char* source;
    };
    for (const Case& c : {Case{"KwfEditableMapPolygon", "previewGlow", "preview"},
                          Case{"KwfEditableMapPolygon", "outlineGlow", "outline"},
                          Case{"KwfEditableMapLine", "outlineGlow", "outline"}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.glow);
        ShapeFixture f(c.type);
        ASSERT_TRUE(f.window) << f.errors.toStdString();
        auto* glow = f.window->findChild<QObject*>(c.glow);
        auto* source = f.window->findChild<QObject*>(c.source);
        ASSERT_TRUE(glow && source);
        EXPECT_EQ(glow->property("source").value<QObject*>(), source);
        // A missing property would read as a default QColor, whose alpha is 255, so a 0 here means
        // a transparent colour was really set.
        EXPECT_EQ(glow->property("color").value<QColor>().alpha(), 0);
    }
}
