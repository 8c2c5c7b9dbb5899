// The editable map item on a KwfMap in a window, driven with the mouse as a user would: node
// drags and drops, plus-node clicks and drags of the whole shape by its handle. The item only
// asks for edits; the test plays the owner where a step needs the edit applied.

#include "kwfwidgets/KwfMap.h"

#include <QColor>
#include <QGeoCoordinate>
#include <QGeoPolygon>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

// Builds a small map with one KwfEditableMapItem, sends it mouse events and checks which signals
// come out. A test passes a snippet of QML properties to EditFixture, attaches spies, and aims at
// window points worked out from the item's own coordinates. Spies on the map's clicked and
// panStarted signals show whether the item kept a press or let it through. As the item leaves its
// coordinates alone during a node drag, they still give the starting position afterwards. The two
// plugin imports link in QML modules that a static build would not find by itself.
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

namespace {

// A 400 x 400 map at zoom 16 with one editable item on it.
struct EditFixture {
    // First member, so it is destroyed last, after the window whose QML objects depend on it.
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    KwfMap* map = nullptr;
    // Like map, a plain pointer into the window's QML tree: the window owns the object, and the
    // pointer stays null if loading failed.
    QQuickItem* item = nullptr;
    QString errors;

    // The text is pasted unchanged into the body of the editable item, so it must be valid QML
    // there, with a newline between two properties.
    explicit EditFixture(const QByteArray& itemProperties)
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import QtPositioning
            import KwfWidgets 1.0
            Window {
                width: 400; height: 400
                property alias map: kwfMap
                property alias item: editable
                KwfMap {
                    id: kwfMap
                    anchors.fill: parent
                    center: QtPositioning.coordinate(55.0, 12.0)
                    zoomLevel: 16
                    KwfEditableMapItem {
                        id: editable
                        map: kwfMap
                        )") + itemProperties + R"(
                    }
                }
            }
        )", QUrl("qrc:/editable_test.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        // Without a window there is nothing to look up. The tests assert on window and print
        // errors, which is filled here while the component still exists.
        if (!window) {
            errors = component.errorString();
            return;
        }
        map = window->property("map").value<KwfMap*>();
        item = window->property("item").value<QQuickItem*>();
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    // Window point of a coordinate.
    QPoint at(const QGeoCoordinate& c) const { return map->fromCoordinate(c, false).toPoint(); }
    QGeoCoordinate coordinateAt(QPoint p) const { return map->toCoordinate(QPointF(p), false); }
    QVariantList coordinates() const { return item->property("coordinates").toList(); }
    // The index must be below the number of coordinates; the list is not checked here.
    QGeoCoordinate coordinate(int i) const { return coordinates().at(i).value<QGeoCoordinate>(); }

    // Presses on p, moves in steps to q and releases there.
    void drag(QPoint p, QPoint q, int steps = 8)
    {
        // The pointer goes to the start first, so that the item sees it arrive before the button
        // goes down.
        QTest::mouseMove(window.get(), p);
        QTest::mousePress(window.get(), Qt::LeftButton, {}, p);
        // Example: from (30, 370) to (130, 370) in 8 steps, the first move goes to (43, 370),
        // since 12.5 rounds to 13, and the last exactly to (130, 370).
        for (int s = 1; s <= steps; ++s)
            QTest::mouseMove(window.get(), p + (q - p) * s / steps);
        QTest::mouseRelease(window.get(), Qt::LeftButton, {}, q);
    }
};

// Four corners of a square about 200 px wide around the map centre, as a coordinates list.
QByteArray square()
{
    // Order is top left, top right, bottom right, bottom left, and the tests rely on these
    // indexes. The sides differ in degrees but not on screen: at latitude 55 a degree of longitude
    // is about 0.574 times as long as one of latitude, and 0.0028 * 0.574 is about 0.0016.
    return "coordinates: [QtPositioning.coordinate(55.0008, 11.9986), QtPositioning.coordinate(55.0008, 12.0014),"
           " QtPositioning.coordinate(54.9992, 12.0014), QtPositioning.coordinate(54.9992, 11.9986)]";
}

} // namespace

TEST(EditableMapItem, OneNodeAndOnePlusNodePerCoordinate)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_EQ(f.item->property("nodesCount").toInt(), 4);
    // The reach for deleting a node is kept squared: 32 px * 32 px = 1024.
    EXPECT_EQ(f.item->property("squaredSizeToDeleteNode").toInt(), 1024);
    auto* nodes = f.item->property("nodes").value<QObject*>();
    ASSERT_NE(nodes, nullptr);
    for (int i = 0; i < 4; ++i) {
        QQuickItem* node = nullptr;
        // itemAt is called by name because nodes is known only as a QObject. If the call fails,
        // node stays null and the next assertion stops the test.
        QMetaObject::invokeMethod(nodes, "itemAt", Q_RETURN_ARG(QQuickItem*, node), Q_ARG(int, i));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->property("coordinate").value<QGeoCoordinate>(), f.coordinate(i));
        // Drawn centred on its coordinate.
        const QPointF centre = node->mapToItem(f.map, QPointF(0, 0));
        // Nodes are children of the map, not of the editable item. The label tests below therefore
        // search the map's child items.
        EXPECT_EQ(node->parentItem(), f.map);
        EXPECT_NEAR(centre.x(), f.map->fromCoordinate(f.coordinate(i), false).x(), 1.0);
        EXPECT_NEAR(centre.y(), f.map->fromCoordinate(f.coordinate(i), false).y(), 1.0);
    }
}

// Each node casts a cached dark glow of radius 6 from 12 samples behind its circle.
TEST(EditableMapItem, NodesGlowInTheHalfTransparentDarkerOverlayColour)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QString errors;
    // Reads the theme colour through the same engine, so the expected value comes from the theme
    // and not from a copy in the test.
    auto theme = tillora::testing::createQml(
        f.engine, "import QtQuick\nimport Theme 1.0\nQtObject { property color c: Theme.overlayBackgroundDarkerColor }",
        &errors);
    ASSERT_TRUE(theme) << errors.toStdString();
    QColor expected = theme->property("c").value<QColor>();
    // The glow uses the theme's red, green and blue but an opacity of its own, so the theme's
    // alpha is replaced before comparing.
    expected.setAlphaF(0.5);
    auto* nodes = f.item->property("nodes").value<QObject*>();
    ASSERT_NE(nodes, nullptr);
    for (int i = 0; i < 4; ++i) {
        QQuickItem* node = nullptr;
        QMetaObject::invokeMethod(nodes, "itemAt", Q_RETURN_ARG(QQuickItem*, node), Q_ARG(int, i));
        ASSERT_NE(node, nullptr);
        auto* glow = node->findChild<QQuickItem*>("nodeGlow");
        ASSERT_NE(glow, nullptr) << i;
        EXPECT_DOUBLE_EQ(glow->property("radius").toDouble(), 6.0);
        EXPECT_EQ(glow->property("samples").toInt(), 12);
        EXPECT_TRUE(glow->property("cached").toBool());
        const QColor colour = glow->property("color").value<QColor>();
        EXPECT_EQ(colour.rgb(), expected.rgb());
        // One step of an 8-bit alpha channel is allowed, as 0.5 has no exact value there.
        EXPECT_NEAR(colour.alphaF(), 0.5, 1.0 / 255);
        // Behind the circle, covering it.
        const QQuickItem* source = glow->property("source").value<QQuickItem*>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(glow->size(), source->size());
        const auto siblings = glow->parentItem()->childItems();
        // Siblings with equal z are painted in list order, so the glow must come earlier in the
        // list to lie behind the circle.
        EXPECT_LT(siblings.indexOf(glow), siblings.indexOf(const_cast<QQuickItem*>(source)));
    }
}

TEST(EditableMapItem, PlusNodeClickAsksForACoordinateInTheSegmentMiddle)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy added(f.item, SIGNAL(coordinateAdded(int, QVariant)));
    // Plus node 1 stands for the segment from coordinate 0 to coordinate 1.
    const QGeoCoordinate b = f.coordinate(0), a = f.coordinate(1);
    // Half the distance along the bearing from one end to the other. This follows the earth's
    // surface and is not the average of the two latitudes and longitudes.
    const QGeoCoordinate middle = b.atDistanceAndAzimuth(b.distanceTo(a) / 2, b.azimuthTo(a));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(middle));
    ASSERT_EQ(added.count(), 1);
    EXPECT_EQ(added.at(0).at(0).toInt(), 1);
    const auto reported = added.at(0).at(1).value<QGeoCoordinate>();
    // The click went to a whole pixel, and a pixel is about 2e-5 degrees of longitude at this
    // zoom. Agreement to 1e-9 shows that the signal carries the computed middle, not the clicked
    // spot.
    EXPECT_NEAR(reported.latitude(), middle.latitude(), 1e-9);
    EXPECT_NEAR(reported.longitude(), middle.longitude(), 1e-9);
}

// The closing segment's plus node is offered only on closed shapes that allow edge editing.
TEST(EditableMapItem, ClosingPlusNodeFollowsTheShapeKind)
{
    struct Case {
        const char* properties;
        bool offered;
    };
    // The empty entry tests the defaults: a closed shape with visible nodes and editable edges.
    // The other rows switch off one condition each.
    const Case cases[] = {
        {"", true},
        {"isClosedShape: false", false},
        {"allowEditEdgeNodesInClosedShape: false", false},
        {"nodesVisible: false", false},
    };
    for (const Case& c : cases) {
        EditFixture f(square() + "\n" + c.properties);
        ASSERT_TRUE(f.window) << f.errors.toStdString();
        QSignalSpy added(f.item, SIGNAL(coordinateAdded(int, QVariant)));
        QSignalSpy clicked(f.map, &KwfMap::clicked);
        // The closing segment runs from the last coordinate, 3, back to the first, so its plus
        // node has index 0.
        const QGeoCoordinate b = f.coordinate(3), a = f.coordinate(0);
        const QGeoCoordinate middle = b.atDistanceAndAzimuth(b.distanceTo(a) / 2, b.azimuthTo(a));
        QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(middle));
        EXPECT_EQ(added.count(), c.offered ? 1 : 0) << c.properties;
        // Reading the first signal is valid only if one was recorded, so the index is checked just
        // for the offered case.
        if (c.offered) {
            EXPECT_EQ(added.at(0).at(0).toInt(), 0);
        }
        // Otherwise the click goes through to the map.
        EXPECT_EQ(clicked.count(), c.offered ? 0 : 1) << c.properties;
    }
}

TEST(EditableMapItem, HoverOverANodeIsReported)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy hovered(f.item, SIGNAL(hoveredChanged(bool)));
    // Starts on an empty part of the map below the shape, so that the next move is a real entry
    // into the node.
    QTest::mouseMove(f.window.get(), QPoint(200, 390));
    QTest::mouseMove(f.window.get(), f.at(f.coordinate(1)));
    // How many signals arrive is left open; the last one must say true over the node and false
    // after leaving it.
    ASSERT_GE(hovered.count(), 1);
    EXPECT_TRUE(hovered.last().at(0).toBool());
    QTest::mouseMove(f.window.get(), QPoint(200, 390));
    EXPECT_FALSE(hovered.last().at(0).toBool());
}

TEST(EditableMapItem, NodeDragReportsMovesAndTheReleasedCoordinate)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy moving(f.item, SIGNAL(singleCoordinateMoving(int, QVariant)));
    QSignalSpy moved(f.item, SIGNAL(singleCoordinateMoved(int, QVariant)));
    QSignalSpy removed(f.item, SIGNAL(coordinateRemoved(int, int)));
    QSignalSpy panned(f.map, &KwfMap::panStarted);
    const QPoint start = f.at(f.coordinate(2));
    const QPoint end = start + QPoint(-40, 30);
    f.drag(start, end);
    // The count of moves depends on how events are delivered, so at least one is asked for, while
    // the release must report exactly once.
    EXPECT_GE(moving.count(), 1);
    EXPECT_EQ(moving.last().at(0).toInt(), 2);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
    const auto released = moved.at(0).at(1).value<QGeoCoordinate>();
    // The node keeps its offset to the pointer.
    const QPointF exact = f.map->fromCoordinate(f.coordinate(2), false);
    const QGeoCoordinate expected = f.map->toCoordinate(exact + QPointF(end - start), false);
    EXPECT_NEAR(released.latitude(), expected.latitude(), 2e-6);
    EXPECT_NEAR(released.longitude(), expected.longitude(), 2e-6);
    EXPECT_EQ(removed.count(), 0);
    // The item must hold on to the press; otherwise the map would pan under the node.
    EXPECT_EQ(panned.count(), 0);
}

TEST(EditableMapItem, ClickOnANodeReportsItsUnchangedCoordinate)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy moved(f.item, SIGNAL(singleCoordinateMoved(int, QVariant)));
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(f.coordinate(1)));
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
    // The press point is rounded to a pixel, so equality holds only if the item reports its stored
    // coordinate and does not convert the pointer position back.
    EXPECT_EQ(moved.at(0).at(1).value<QGeoCoordinate>(), f.coordinate(1));
}

// Dropping a node within 32 px of a neighbour asks to remove it, by the rules of the shape.
TEST(EditableMapItem, DroppingANodeOnANeighbour)
{
    struct Case {
        const char* name;
        QByteArray properties;
        int node;
        int target; // the neighbour it is dropped near
        // Index of the neighbour that the removal signal names as its second argument.
        int expectedClosest; // -1: no removal, a move instead
    };
    // No other property is given, so this shape is closed by default. Removing one of its three
    // nodes would leave two, which is no area, so a move is expected.
    const QByteArray three = "coordinates: [QtPositioning.coordinate(55.0008, 11.9986), "
                             "QtPositioning.coordinate(55.0008, 12.0014), QtPositioning.coordinate(54.9992, 12.0014)]";
    // An open line may go down to a single node, so both of its ends can be dropped on the other.
    const QByteArray line = "isClosedShape: false\ncoordinates: [QtPositioning.coordinate(55.0008, 11.9986), "
                            "QtPositioning.coordinate(54.9992, 12.0014)]";
    const Case cases[] = {
        {"closed, four nodes, node 0 onto node 3", square(), 0, 3, 3},
        {"closed, four nodes, node 1 onto node 2", square(), 1, 2, 2},
        {"closed, three nodes, never", three, 0, 2, -1},
        {"open line, node 1 onto node 0", line, 1, 0, 0},
        {"open line, node 0 onto node 1", line, 0, 1, 1},
    };
    for (const Case& c : cases) {
        EditFixture f(c.properties);
        ASSERT_TRUE(f.window) << c.name << ": " << f.errors.toStdString();
        QSignalSpy moved(f.item, SIGNAL(singleCoordinateMoved(int, QVariant)));
        QSignalSpy removed(f.item, SIGNAL(coordinateRemoved(int, int)));
        const QPoint from = f.at(f.coordinate(c.node));
        // 20 * 20 = 400 is below the limit of 1024. The offset also shows that an exact hit is not
        // needed.
        const QPoint onto = f.at(f.coordinate(c.target)) + QPoint(20, 0); // 20 px away: within reach
        f.drag(from, onto);
        if (c.expectedClosest < 0) {
            EXPECT_EQ(removed.count(), 0) << c.name;
            EXPECT_EQ(moved.count(), 1) << c.name;
        } else {
            ASSERT_EQ(removed.count(), 1) << c.name;
            EXPECT_EQ(removed.at(0).at(0).toInt(), c.node) << c.name;
            EXPECT_EQ(removed.at(0).at(1).toInt(), c.expectedClosest) << c.name;
            // One drag leads to one request: a removal replaces the move report and does not come
            // on top of it.
            EXPECT_EQ(moved.count(), 0) << c.name;
        }
    }
}

TEST(EditableMapItem, DeletionReachIsInScreenPixels)
{
    // The same geographic drop: within reach at zoom 16, out of reach at zoom 18.
    const QByteArray small = "coordinates: [QtPositioning.coordinate(55.0004, 11.9994), "
                             "QtPositioning.coordinate(55.0004, 12.0006), QtPositioning.coordinate(54.9996, 12.0006), "
                             "QtPositioning.coordinate(54.9996, 11.9994)]";
    for (const auto& [zoom, expectRemoval] : {std::pair{16.0, true}, std::pair{18.0, false}}) {
        EditFixture f(small);
        ASSERT_TRUE(f.window) << f.errors.toStdString();
        f.map->setZoomLevel(zoom);
        QSignalSpy removed(f.item, SIGNAL(coordinateRemoved(int, int)));
        // Offset of 20 px at zoom 16 in longitude.
        const QGeoCoordinate target = f.coordinate(3);
        // At zoom 16 the world is 256 * 65536 pixels wide, which makes about 2.15e-5 degrees of
        // longitude per pixel.
        const double degreesPerPixelAt16 = 360.0 / (256.0 * (1 << 16));
        // At zoom 16 this lies 20 px from node 3, squared 400, within 1024. Two zoom levels
        // further the same distance is 80 px, squared 6400, and out of reach.
        const QGeoCoordinate dropAt(target.latitude(), target.longitude() + 20 * degreesPerPixelAt16);
        // Node 0 sits straight above node 3; keep both on screen at zoom 18 by centring on them.
        f.map->setCenter(QGeoCoordinate(55.0, 11.9994));
        const QRect window(QPoint(0, 0), f.window->size());
        // Guards the setup: events outside the window would make the case without removal pass for
        // the wrong reason. At zoom 18 both points are about 130 px above or below the centre,
        // inside the 400 px window.
        ASSERT_TRUE(window.contains(f.at(f.coordinate(0))) && window.contains(f.at(dropAt)));
        f.drag(f.at(f.coordinate(0)), f.at(dropAt), 12);
        EXPECT_EQ(removed.count(), expectRemoval ? 1 : 0) << "zoom " << zoom;
    }
}

TEST(EditableMapItem, ReadonlyHasNoNodesAndLetsPressesThrough)
{
    EditFixture f(square() + "\nisReadonly: true");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // The four coordinates are still set; only the nodes for them are left out.
    EXPECT_EQ(f.item->property("nodesCount").toInt(), 0);
    QSignalSpy clicked(f.map, &KwfMap::clicked);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, f.at(f.coordinate(0)));
    EXPECT_EQ(clicked.count(), 1);
}

TEST(EditableMapItem, PressOutsideTheShapeReachesTheMap)
{
    EditFixture f(square());
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy clicked(f.map, &KwfMap::clicked);
    QSignalSpy panned(f.map, &KwfMap::panStarted);
    QTest::mouseClick(f.window.get(), Qt::LeftButton, {}, QPoint(30, 370));
    EXPECT_EQ(clicked.count(), 1);
    // Stored after the click and before the drag, so the comparison below sees the effect of the
    // drag alone.
    const QGeoCoordinate centre = f.map->center();
    f.drag(QPoint(30, 370), QPoint(130, 370));
    EXPECT_EQ(panned.count(), 1);
    EXPECT_NE(f.map->center(), centre);
}

TEST(EditableMapItem, HandleDragReportsDeltasThatSumToTheMovement)
{
    // Uses geoPolygon in place of coordinates; the node count below confirms that the item takes
    // its four corners from it.
    EditFixture f("geoPolygon: QtPositioning.polygon([QtPositioning.coordinate(55.0008, 11.9986), "
                  "QtPositioning.coordinate(55.0008, 12.0014), QtPositioning.coordinate(54.9992, 12.0014), "
                  "QtPositioning.coordinate(54.9992, 11.9986)])");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    EXPECT_EQ(f.item->property("nodesCount").toInt(), 4);
    QSignalSpy moving(f.item, SIGNAL(coordinatesMoving(double, double)));
    QSignalSpy panned(f.map, &KwfMap::panStarted);
    // The handle sits at the centre of the polygon, which here is also the centre of the map.
    const QPoint handle = f.at(QGeoCoordinate(55.0, 12.0));
    const QPoint end = handle + QPoint(60, -45);
    f.drag(handle, end, 6);
    // With a single signal, a delta and a total could not be told apart, so at least two are
    // required.
    ASSERT_GE(moving.count(), 2);
    double latitude = 0, longitude = 0;
    // Each signal must hold the movement since the previous one. Were they totals, the six steps
    // of 10 px would add up to 10 + 20 + ... + 60 = 210 px instead of 60.
    for (const auto& args : moving) {
        latitude += args.at(0).toDouble();
        longitude += args.at(1).toDouble();
    }
    const QGeoCoordinate from = f.coordinateAt(handle), to = f.coordinateAt(end);
    EXPECT_NEAR(latitude, to.latitude() - from.latitude(), 1e-9);
    EXPECT_NEAR(longitude, to.longitude() - from.longitude(), 1e-9);
    EXPECT_EQ(panned.count(), 0);
}

TEST(EditableMapItem, SegmentLabelsCarryTheLengthAndStayOnTheOpenGap)
{
    EditFixture f(square() + "\nisClosedShape: false\nshowLineDistance: true\n"
                             "formatLineDistanceFn: function(d) { return Math.round(d) + \" m\" }");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    std::vector<QQuickItem*> labelled;
    for (QQuickItem* child : f.map->childItems())
        if (child->property("distanceText").isValid())
            labelled.push_back(child);
    // Four labels for an open shape with three segments: the gap between the last and the first
    // coordinate has one too.
    ASSERT_EQ(labelled.size(), 4u);
    int gapNodes = 0;
    for (QQuickItem* node : labelled) {
        const auto c = node->property("coordinate").value<QGeoCoordinate>();
        // Find the segment this node stands for by its middle.
        for (int i = 0; i < 4; ++i) {
            // The segment of node i starts at the coordinate before it, wrapping at the front: i =
            // 0 gives 3, i = 1 gives 0.
            const QGeoCoordinate b = f.coordinate((i + 3) % 4), a = f.coordinate(i);
            const QGeoCoordinate middle = b.atDistanceAndAzimuth(b.distanceTo(a) / 2, b.azimuthTo(a));
            // Child items come in no promised order, so a node is matched by place, to within one
            // centimetre.
            if (c.distanceTo(middle) > 0.01)
                continue;
            // The text comes from the formatting function passed in above: a side of 0.0016
            // degrees of latitude is about 177.9 m and reads "178 m".
            EXPECT_EQ(node->property("distanceText").toString(),
                      QString::number(qRound(b.distanceTo(a))) + " m") << i;
            EXPECT_NEAR(node->property("angle").toDouble(), b.azimuthTo(a), 1e-9) << i;
            EXPECT_TRUE(node->isVisible()) << i;
            // The gap, i = 0, shows its length but no plus sign, as an open shape takes no new
            // node there.
            EXPECT_EQ(node->property("nodeVisible").toBool(), i > 0) << i;
            gapNodes += i == 0;
        }
    }
    EXPECT_EQ(gapNodes, 1);

    // Without the gap label the closing segment's node goes away.
    f.item->setProperty("showOpenShapeSpaceLineDistance", false);
    int visible = 0;
    for (QQuickItem* node : labelled)
        visible += node->isVisible();
    EXPECT_EQ(visible, 3);
}

TEST(EditableMapItem, SegmentLabelsStandBesideTheirSegmentClearOfThePlusSign)
{
    EditFixture f(square() + "\nisClosedShape: true\nshowLineDistance: true\n"
                             "formatLineDistanceFn: function(d) { return Math.round(d) + \" m\" }");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // Counts the nodes compared, so that a loop that finds no labels cannot pass unnoticed.
    int checked = 0;
    for (QQuickItem* node : f.map->childItems()) {
        if (!node->property("distanceText").isValid())
            continue;
        QQuickItem* label = node->findChild<QQuickItem*>("segmentLengthLabel");
        ASSERT_TRUE(label);
        const QPointF plus = node->mapToScene(QPointF(node->width() / 2, node->height() / 2));
        // Mapped to the scene as a whole rectangle, so a rotation of the label or its parents is
        // included.
        const QRectF box = label->mapRectToScene(QRectF(0, 0, label->width(), label->height()));
        // The square's sides run along the screen axes: the label's centre is 20 px across the
        // side from the plus node, and it leaves the node's whole circle free.
        const double angle = node->property("angle").toDouble();
        // The angle is a compass bearing: near 0 or 180 the sine is close to 0 and the side runs
        // up the screen, near 90 or 270 it is close to 1 in size and the side runs across.
        const bool upright = std::abs(std::sin(angle * M_PI / 180.0)) < 0.5;
        const double along = upright ? box.center().y() - plus.y() : box.center().x() - plus.x();
        const double across = upright ? box.center().x() - plus.x() : box.center().y() - plus.y();
        EXPECT_NEAR(along, 0.0, 1.0) << angle;
        // The absolute value leaves open on which side of the segment the label stands.
        EXPECT_NEAR(std::abs(across), 20.0, 1.0) << angle;
        // The node's bounding square around the plus sign. It is shrunk by 2 px on each edge in
        // the check below, so a label that just touches it still passes.
        const QRectF circle(plus - QPointF(node->width() / 2, node->height() / 2), node->boundingRect().size());
        EXPECT_FALSE(box.intersects(circle.adjusted(2, 2, -2, -2))) << angle;
        ++checked;
    }
    EXPECT_EQ(checked, 4);
}

TEST(EditableMapItem, RotationFollowsThePointerAroundTheCentre)
{
    EditFixture f("calculateRotation: true\n"
                  "geoPolygon: QtPositioning.polygon([QtPositioning.coordinate(55.0008, 11.9986), "
                  "QtPositioning.coordinate(55.0008, 12.0014), QtPositioning.coordinate(54.9992, 12.0014), "
                  "QtPositioning.coordinate(54.9992, 11.9986)])");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    QSignalSpy panned(f.map, &KwfMap::panStarted);
    const QPointF centre = f.map->fromCoordinate(
        f.item->property("geoPolygon").value<QGeoPolygon>().center(), false);
    auto around = [&](double degrees) {
        // Degrees run clockwise from the top, and y grows downwards on screen: 0 gives (0, -45)
        // and 90 gives (45, 0) from the centre.
        const double r = 45, t = qDegreesToRadians(degrees);
        return (centre + QPointF(r * std::sin(t), -r * std::cos(t))).toPoint();
    };
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, around(0));
    for (int d = 10; d <= 90; d += 10)
        QTest::mouseMove(f.window.get(), around(d));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, around(90));
    // Rounding to whole pixels can move a point by 0.7 px, about 0.9 degrees at this radius, hence
    // the tolerance of 1.5.
    EXPECT_NEAR(f.item->property("angle").toDouble(), 90.0, 1.5);
    EXPECT_EQ(panned.count(), 0);
    // Counter-clockwise past the start wraps into (0, 360].
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, around(90));
    for (int d = 80; d >= -40; d -= 10)
        QTest::mouseMove(f.window.get(), around(d));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, around(-40));
    // The pointer ends 40 degrees before the top, and -40 + 360 = 320.
    EXPECT_NEAR(f.item->property("angle").toDouble(), 320.0, 1.5);
}

TEST(EditableMapItem, TrackedMouseCoordinateFollowsHover)
{
    EditFixture f(square() + "\ntrackMouseCoordinate: true");
    ASSERT_TRUE(f.window) << f.errors.toStdString();
    // Before the pointer has been over the map there is no position, and the property holds an
    // invalid coordinate instead of a default place.
    EXPECT_FALSE(f.item->property("mouseCoordinate").value<QGeoCoordinate>().isValid());
    QTest::mouseMove(f.window.get(), QPoint(60, 330));
    const auto tracked = f.item->property("mouseCoordinate").value<QGeoCoordinate>();
    const QGeoCoordinate expected = f.coordinateAt(QPoint(60, 330));
    // Both values come from the same whole pixel, so no rounding separates them and the tolerance
    // can be very small.
    EXPECT_NEAR(tracked.latitude(), expected.latitude(), 1e-9);
    EXPECT_NEAR(tracked.longitude(), expected.longitude(), 1e-9);
}
