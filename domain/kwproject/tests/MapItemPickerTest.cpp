/*
 * Checks how map input is routed: a pointer event at a coordinate is tested against shape
 * outlines, then offered to registered listeners, and ends as a signal or a cursor change on the
 * map service. The picker reads project state and shapes through callbacks, so the tests steer it
 * by changing plain fields of a fixture between events. Listeners write to a shared log, which
 * makes both who was called and in what order visible. Distances are given in screen pixels and
 * converted to metres at one fixed latitude and zoom.
 */
#include "kwproject/services/MapItemPicker.h"

#include "kwmap/MapService.h"
#include "kwproject/models/LayerItem.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using application::GeometryType;
using application::MapPosition;

namespace {
constexpr double kZoom = 18.0;
const QGeoCoordinate kOrigin(55.0, 9.0);

double pixels(double n) { return n * helpers::geometry::metersPerPixel(float(kOrigin.latitude()), float(kZoom)); }

// A square of the given side (metres) whose south-west corner is `corner`.
std::unique_ptr<LayerItem> square(const QGeoCoordinate& corner, double side, GeometryType type = GeometryType::POLYGON)
{
    auto item = std::make_unique<LayerItem>();
    auto* geometry = new GeometryItem(type);
    const QGeoCoordinate north = corner.atDistanceAndAzimuth(side, 0);
    const QGeoCoordinate east = corner.atDistanceAndAzimuth(side, 90);
    // The ring is left open: four corners, with the first not repeated at the end. A point
    // geometry keeps just the corner.
    QList<QGeoCoordinate> ring{corner, north, QGeoCoordinate(north.latitude(), east.longitude()), east};
    if (type == GeometryType::POINT) {
        ring = {corner};
    }
    geometry->setGeoPolygonsSilently({QGeoPolygon(ring)});
    item->setGeometry(geometry);
    return item;
}

// A point west of the square's western edge, `n` pixels away, half-way up.
QGeoCoordinate westOf(const QGeoCoordinate& corner, double side, double n)
{
    // The first step goes north to the middle of the western edge, the second goes west from
    // there. A negative n goes east instead, so -100 lands about 34 m inside a 200 m square.
    return corner.atDistanceAndAzimuth(side / 2, 0).atDistanceAndAzimuth(pixels(n), 270);
}

// Logs each event as "name:kind" and answers with a fixed value. The tests flip consume between
// events to let an event pass or to claim it.
struct Listener : MapItemPickerListener {
    Listener(QList<QString>* log, QString name, bool consume) : consume(consume), log(log), name(std::move(name)) {}
    bool consume;
    QList<QString>* log;
    QString name;
    bool onClick(MapPosition, double, const QGeoCoordinate&, int) override { return record("click"); }
    bool onClickCtrlPressed(MapPosition, double, const QGeoCoordinate&, int) override { return record("ctrl"); }
    bool onDoubleClick(double, const QGeoCoordinate&) override { return record("double"); }
    bool onPositionChanged(double, const QGeoCoordinate&) override { return record("hover"); }
    bool record(const QString& what)
    {
        log->append(name + ":" + what);
        return consume;
    }
};

// The map must be declared before the picker, which takes its address on construction and is
// destroyed first.
struct Fixture {
    MapService map;
    MapItemPicker picker{&map};
    QList<LayerItem*> boundaries;
    QList<LayerItem*> annotations;
    bool editing = false;
    application::ProjectState state = application::ProjectState::DEFAULT;
    Fixture()
    {
        // The callbacks capture this and read the fields anew at each call, so a test changes a
        // field and the next event sees it. For the same reason a fixture must stay where it was
        // built.
        picker.setProjectAccess({[this] { return state; }, [this] { return editing; }, [] { return true; },
                                 [this] { return boundaries; }, [] { return true; }, [this] { return annotations; }});
    }
};
} // namespace

TEST(MapItemPickerTest, NearestOutlineWithinFivePixelsIsHitAndTheFirstWinsATie)
{
    const auto a = square(kOrigin, 200);
    const auto b = square(kOrigin, 200); // same outline, later in the model
    const auto c = square(kOrigin.atDistanceAndAzimuth(1000, 90), 200);
    const QList<LayerItem*> items{a.get(), b.get(), c.get()};
    // Items a and b are equally far away, about 1 m, so the result shows that the earlier one in
    // the list is kept. The third square lies 1 km east, out of reach.
    EXPECT_EQ(MapItemPicker::pickLayerItem(items, kZoom, westOf(kOrigin, 200, 3)), a.get());
    EXPECT_EQ(MapItemPicker::pickLayerItem(items, kZoom, westOf(kOrigin, 200, 6)), nullptr);
    // The interior, away from the outline, is no hit.
    EXPECT_EQ(MapItemPicker::pickLayerItem(items, kZoom, westOf(kOrigin, 200, -100)), nullptr);
    EXPECT_EQ(MapItemPicker::pickLayerItem({}, kZoom, kOrigin), nullptr);
    // Points are never hit, even right on them.
    const auto point = square(kOrigin, 0, GeometryType::POINT);
    EXPECT_EQ(MapItemPicker::pickLayerItem({point.get()}, kZoom, kOrigin), nullptr);
}

TEST(MapItemPickerTest, ClickGoesToBoundaryThenAnnotationThenListenersNewestFirstThenMap)
{
    Fixture f;
    QList<QString> log;
    Listener older(&log, "older", false);
    Listener newer(&log, "newer", false);
    // Registration order matters here: clicks are offered in reverse of it, double clicks in the
    // same order.
    f.picker.addListener(&older);
    f.picker.addListener(&newer);
    const auto boundary = square(kOrigin, 200);
    const auto annotation = square(kOrigin, 200);
    f.boundaries = {boundary.get()};
    f.annotations = {annotation.get()};
    QSignalSpy boundaryClicks(&f.picker, &MapItemPicker::clickBoundary);
    QSignalSpy annotationClicks(&f.picker, &MapItemPicker::clickAnnotation);
    QSignalSpy mapClicks(&f.picker, &MapItemPicker::clickMap);
    const QGeoCoordinate near = westOf(kOrigin, 200, 2);

    f.picker.processClick(MapPosition::LEFT, kZoom, near, 1);
    // Both outlines lie under this point, yet the boundary takes the click. Once the boundary list
    // is emptied, the same point reaches the annotation.
    ASSERT_EQ(boundaryClicks.count(), 1);
    EXPECT_EQ(boundaryClicks.first().at(0).toUuid(), boundary->id());
    f.boundaries.clear();
    f.picker.processClick(MapPosition::LEFT, kZoom, near, 2);
    ASSERT_EQ(annotationClicks.count(), 1);
    EXPECT_EQ(annotationClicks.first().at(1).toInt(), 2);
    // A click that hits a shape ends there, so neither listener has heard of the two clicks so
    // far.
    EXPECT_TRUE(log.isEmpty());

    // While a geometry is edited the shapes are skipped.
    f.editing = true;
    f.picker.processClick(MapPosition::RIGHT, kZoom, near, 1);
    // The annotation is still under the pointer but is passed over. Neither listener consumes the
    // click, so it goes on to the map signal.
    EXPECT_EQ(log, (QList<QString>{"newer:click", "older:click"}));
    ASSERT_EQ(mapClicks.count(), 1);
    EXPECT_EQ(mapClicks.first().at(0).value<MapPosition>(), MapPosition::RIGHT);
    log.clear();
    f.picker.processDoubleClick(kZoom, near);
    // Double clicks are dropped altogether during editing, unlike single clicks.
    EXPECT_TRUE(log.isEmpty());

    f.editing = false;
    newer.consume = true;
    f.picker.processClick(MapPosition::LEFT, kZoom, westOf(kOrigin, 200, 50), 1);
    // The newest listener consumes the click, so the older one is not asked and the map signal
    // count stays at 1. The point is 50 pixels from the outline, which rules out a shape hit.
    EXPECT_EQ(log, QList<QString>{"newer:click"});
    EXPECT_EQ(mapClicks.count(), 1);
    log.clear();
    f.picker.processDoubleClick(kZoom, westOf(kOrigin, 200, 50));
    // Double clicks run from the oldest listener to the newest, the opposite of single clicks.
    EXPECT_EQ(log, (QList<QString>{"older:double", "newer:double"}));
    log.clear();
    f.picker.processClickCtrlPressed(MapPosition::LEFT, kZoom, near, 1);
    // A click with Ctrl reaches the listeners although an annotation outline is 2 pixels away, and
    // stops at the first one that consumes it.
    EXPECT_EQ(log, QList<QString>{"newer:ctrl"});
    // The listeners are declared after the fixture and so are destroyed before the picker. They
    // are taken out while they still exist.
    f.picker.removeListener(&newer);
    f.picker.removeListener(&older);
}

TEST(MapItemPickerTest, SetCursorShapeShowsTheShapeAndAnnouncesOnlyChanges)
{
    Fixture f;
    QSignalSpy cursorChanges(&f.picker, &MapItemPicker::cursorShapeChanged);
    f.picker.setCursorShape(Qt::CrossCursor);
    f.picker.setCursorShape(Qt::CrossCursor);
    EXPECT_EQ(f.map.mapCursor(), Qt::CrossCursor);
    EXPECT_EQ(cursorChanges.count(), 1);
    f.picker.setCursorShape(Qt::PointingHandCursor);
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);
    EXPECT_EQ(cursorChanges.count(), 2);
}

TEST(MapItemPickerTest, HoverSetsThePointingHandAndRestoresTheDefaultCursor)
{
    Fixture f;
    QList<QString> log;
    Listener listener(&log, "points", true);
    f.picker.addListener(&listener);
    f.picker.setDefaultMapCursor(Qt::CrossCursor);
    // The spy starts after the default cursor is set, so that step does not add to the count.
    QSignalSpy cursorChanges(&f.picker, &MapItemPicker::cursorShapeChanged);

    f.picker.processPositionChanged(kZoom, kOrigin);
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);
    listener.consume = false;
    f.picker.processPositionChanged(kZoom, kOrigin);
    EXPECT_EQ(f.map.mapCursor(), Qt::CrossCursor);
    f.picker.processPositionChanged(kZoom, kOrigin);
    // Three hovers give two changes, to the hand and back to the cross. The third finds the cross
    // already shown and announces nothing.
    EXPECT_EQ(cursorChanges.count(), 2);

    // Measuring ignores hover; editing calls every listener and leaves the cursor.
    log.clear();
    f.state = application::ProjectState::MEASURE;
    f.picker.processPositionChanged(kZoom, kOrigin);
    EXPECT_TRUE(log.isEmpty());
    f.state = application::ProjectState::DEFAULT;
    f.editing = true;
    listener.consume = true;
    f.picker.processPositionChanged(kZoom, kOrigin);
    // The listener is called and consumes the event, but during editing its answer does not turn
    // the cursor into a hand.
    EXPECT_EQ(log.size(), 1);
    EXPECT_EQ(f.map.mapCursor(), Qt::CrossCursor);

    // An annotation outline under the pointer shows the hand without asking the listeners.
    f.editing = false;
    listener.consume = false;
    const auto annotation = square(kOrigin, 200);
    f.annotations = {annotation.get()};
    log.clear();
    f.picker.processPositionChanged(kZoom, westOf(kOrigin, 200, 1));
    // The listener would not consume the event, so the hand can come only from the annotation.
    EXPECT_TRUE(log.isEmpty());
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);
    f.picker.removeListener(&listener);
}

TEST(MapItemPickerTest, PansAreForwarded)
{
    Fixture f;
    QSignalSpy started(&f.picker, &MapItemPicker::panStarted);
    QSignalSpy finished(&f.picker, &MapItemPicker::panFinished);
    f.picker.processPanStarted(QPoint(3, 4), kOrigin);
    f.picker.processPanFinished(QPoint(5, 6), kOrigin);
    ASSERT_EQ(started.count(), 1);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.first().at(0).toPoint(), QPoint(5, 6));
}

TEST(MapItemPickerTest, MovedAddedAndRemovedShapesAreSeenAtTheNextHover)
{
    Fixture f;
    auto moving = std::make_unique<LayerItem>();
    // The constructor supplies the first vertex, at index 0, so the added points start at index 1.
    // The corners match those of the 200 m square that westOf expects.
    auto* shape = new EditableGeometryItem(GeometryType::POLYGON, kOrigin);
    shape->addPoint(1, kOrigin.atDistanceAndAzimuth(200, 0));
    shape->addPoint(2, kOrigin.atDistanceAndAzimuth(200, 0).atDistanceAndAzimuth(200, 90));
    shape->addPoint(3, kOrigin.atDistanceAndAzimuth(200, 90));
    moving->setGeometry(shape);
    f.annotations = {moving.get()};
    const QGeoCoordinate near = westOf(kOrigin, 200, 1);
    f.picker.processPositionChanged(kZoom, near);
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);

    // Moved 1 km north: the old place is bare, the new one is hit.
    shape->movePoints(0.009, 0.0);
    f.picker.processPositionChanged(kZoom, near);
    // No default cursor was set in this test, so a miss shows the arrow.
    EXPECT_EQ(f.map.mapCursor(), Qt::ArrowCursor);
    f.picker.processPositionChanged(kZoom, QGeoCoordinate(near.latitude() + 0.009, near.longitude()));
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);

    // A new item in the list is found; an emptied list finds nothing.
    const auto added = square(kOrigin.atDistanceAndAzimuth(2000, 90), 100);
    f.annotations.append(added.get());
    f.picker.processPositionChanged(kZoom, westOf(kOrigin.atDistanceAndAzimuth(2000, 90), 100, 2));
    EXPECT_EQ(f.map.mapCursor(), Qt::PointingHandCursor);
    // Just the list is emptied while both items stay alive, so the miss shows that the picker
    // follows the list and keeps no hit from an earlier hover.
    f.annotations.clear();
    f.picker.processPositionChanged(kZoom, westOf(kOrigin.atDistanceAndAzimuth(2000, 90), 100, 2));
    EXPECT_EQ(f.map.mapCursor(), Qt::ArrowCursor);
}
